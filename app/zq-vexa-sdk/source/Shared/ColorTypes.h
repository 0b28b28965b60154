#pragma once

#include <cstdint>

namespace zorv {

// A footswitch light colour of the device. The numbers travel on the wire unchanged, so they must never be
// renumbered.
enum class RgbColor : uint32_t
{
    Off = 0,
    PinkFull = 1,
    PinkDimmed = 2,
    RedFull = 3,
    RedDimmed = 4,
    OrangeFull = 5,
    OrangeDimmed = 6,
    YellowFull = 7,
    YellowDimmed = 8,
    GreenFull = 9,
    GreenDimmed = 10,
    CyanFull = 11,
    CyanDimmed = 12,
    BlueFull = 13,
    BlueDimmed = 14,
    PurpleFull = 15,
    PurpleDimmed = 16,
    WhiteFull = 17,
    WhiteDimmed = 18,
    Dim = 19,
    NotSet = 20,
};

} // namespace zorv
