#pragma once

#include <cstdint>
#include <vector>

namespace zorv {

// The front panel's twelve rotary encoders: 0 to 9 sit under the footswitches, 10 and 11 are the knobs.
enum class EncoderAddress : uint32_t
{
    Encoder0 = 0,
    Encoder1 = 1,
    Encoder2 = 2,
    Encoder3 = 3,
    Encoder4 = 4,
    Encoder5 = 5,
    Encoder6 = 6,
    Encoder7 = 7,
    Encoder8 = 8,
    Encoder9 = 9,
    Encoder10 = 10,
    Encoder11 = 11,
};

// The screen above each encoder.
enum class ScreenAddress : uint32_t
{
    Screen0 = 0,
    Screen1 = 1,
    Screen2 = 2,
    Screen3 = 3,
    Screen4 = 4,
    Screen5 = 5,
    Screen6 = 6,
    Screen7 = 7,
    Screen8 = 8,
    Screen9 = 9,
    Screen10 = 10,
    Screen11 = 11,
};

// The light ring of each footswitch encoder.
enum class RgbAddress : uint32_t
{
    Rgb0 = 0,
    Rgb1 = 1,
    Rgb2 = 2,
    Rgb3 = 3,
    Rgb4 = 4,
    Rgb5 = 5,
    Rgb6 = 6,
    Rgb7 = 7,
    Rgb8 = 8,
    Rgb9 = 9,
};

// How a screen lays out its two lines of text.
enum class ScreenFormat : uint32_t
{
    OneLine = 0,
    TwoLines = 1,
};

// The front board's report as the encoder gestures read it: the pressed state of each encoder, in encoder
// order.
struct FromFrontBoard
{
    std::vector<bool> encoderPressed;
};

// One message of the front-panel protocol. The protocol is not spoken on this platform; only the front
// board's report is modelled.
struct FrontPanelMessageZQV
{
    FromFrontBoard fromFrontBoard;
};

} // namespace zorv
