#pragma once

#include <cstddef>
#include <cstdint>

// The device's global settings. Each enumerator's number is the value the device stores and sends, so the
// numbers must never be changed or reordered.
namespace zorv::GlobalSettings {

// Omni plus the sixteen MIDI channels; also the number of channel names the device keeps.
constexpr std::size_t NUM_MIDI_CHANNELS = 17;

enum class LooperPosition : uint32_t
{
    InstrumentPre = 0,
    InstrumentPost = 1,
    MicLinePre = 2,
    MicLinePost = 3,
};

enum class TunerDisplay : uint32_t
{
    Needle = 0,
    StrobeRGB = 1,
    StrobeRed = 2,
    StrobeGreen = 3,
    StrobeBlue = 4,
};

enum class PresetFootswitchModeLayout : uint32_t
{
    _6Presets = 0,
    _3Presets3Effects = 1,
    _3Effects3Presets = 2,
    _4Presets4Effects = 3,
    _4Effects4Presets = 4,
    _5Presets5Effects = 5,
    _5Effects5Presets = 6,
    _8Presets = 7,
    _10Presets = 8,
};

enum class EffectsFootswitchModeLayout : uint32_t
{
    _6Effects = 0,
    _8Effects = 1,
};

enum class SongsFootswitchModeLayoutAuto : uint32_t
{
    _6PresetsOff = 0,
    _6PresetsLowerLeft = 1,
    _6PresetsUpperLeft = 2,
    _3Effects3PresetsOff = 3,
    _3Effects3PresetsLowerLeft = 4,
    _3Presets3EffectsOff = 5,
    _3Presets3EffectsUpperLeft = 6,
};

// One colour set serves the active, inactive and both preset default footswitch colours.
enum class DefaultFootswitchColorActive : uint32_t
{
    Off = 0,
    Dim = 1,
    Pink = 2,
    Red = 3,
    Orange = 4,
    Yellow = 5,
    Green = 6,
    Cyan = 7,
    Blue = 8,
    Purple = 9,
};

enum class SongsLabelDisplay : uint32_t
{
    LabelAndPreset = 0,
    LabelOnly = 1,
};

enum class SceneChangeBehavior : uint32_t
{
    Retain = 0,
    Revert = 1,
};

enum class TapTempoMode : uint32_t
{
    Global = 0,
    Preset = 1,
};

enum class TapLed : uint32_t
{
    On = 0,
    Momentary = 1,
    Off = 2,
};

enum class Loop3Level : uint32_t
{
    Instrument = 0,
    Line = 1,
};

enum class Loop4Level : uint32_t
{
    Instrument = 0,
    Line = 1,
};

enum class Outputs1Level : uint32_t
{
    Instrument = 0,
    Line = 1,
};

enum class Outputs2Level : uint32_t
{
    Instrument = 0,
    Line = 1,
};

enum class Outputs1 : uint32_t
{
    Stereo = 0,
    Mono = 1,
};

enum class Outputs2 : uint32_t
{
    Stereo = 0,
    Mono = 1,
};

enum class ExpressionGlobalVolume : uint32_t
{
    Off = 0,
    ExpressionOne = 1,
    ExpressionTwo = 2,
};

enum class Expression1Polarity : uint32_t
{
    Normal = 0,
    Reverse = 1,
};

enum class Expression2Polarity : uint32_t
{
    Normal = 0,
    Reverse = 1,
};

enum class AmpControl1Polarity : uint32_t
{
    Normal = 0,
    Reverse = 1,
};

enum class AmpControl2Polarity : uint32_t
{
    Normal = 0,
    Reverse = 1,
};

enum class ExpressionToeSwitch : uint32_t
{
    Momentary = 0,
    Latching = 1,
};

enum class SampleRate : uint32_t
{
    _44100Hz = 0,
    _48000Hz = 1,
    _88200Hz = 2,
    _96000Hz = 3,
    _176400Hz = 4,
    _192000Hz = 5,
};

enum class MidiOutThruMerge : uint32_t
{
    Out = 0,
    Thru = 1,
    Merge = 2,
};

// Also the index of a MIDI channel name.
enum class MidiReceiveChannel : uint32_t
{
    Omni = 0,
    _1 = 1,
    _2 = 2,
    _3 = 3,
    _4 = 4,
    _5 = 5,
    _6 = 6,
    _7 = 7,
    _8 = 8,
    _9 = 9,
    _10 = 10,
    _11 = 11,
    _12 = 12,
    _13 = 13,
    _14 = 14,
    _15 = 15,
    _16 = 16,
};

enum class MidiReceiveClock : uint32_t
{
    Off = 0,
    MIDI = 1,
    USB = 2,
};

// Where the device sends or accepts clock, program and control changes.
enum class MidiOptions : uint32_t
{
    Off = 0,
    MIDI = 1,
    USB = 2,
    MIDIAndUSB = 3,
};

enum class ModeLayout : uint32_t
{
    Preset = 0,
    Effect = 1,
};

// The device alone gives meaning to the numbers of these three; the editor passes them through unchanged,
// so they have no named enumerators (any 32-bit value can be held).
enum class FootswitchLeds : uint32_t
{
};

enum class MidiMapping : uint32_t
{
};

enum class ProductId : uint32_t
{
};

} // namespace zorv::GlobalSettings
