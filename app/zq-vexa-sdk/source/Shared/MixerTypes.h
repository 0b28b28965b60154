#pragma once

#include <cstdint>

namespace zorv {

// The numbers of these enumerations travel on the wire unchanged, so they must never be renumbered.

// One of the six output-mixer channels.
enum class MixerOutputID : uint32_t
{
    Channel1 = 0,
    Channel2 = 1,
    Channel3 = 2,
    Channel4 = 3,
    Channel5 = 4,
    Channel6 = 5,
};

// A source that can feed an output-mixer channel.
enum class StereoOutputChannelSource : uint32_t
{
    Instrument = 0,
    Mic = 1,
    Aux = 2,
    BT = 3,
};

// The ten bands of the global EQ, one octave apart.
enum class ZQVGlobalEQBands : uint32_t
{
    _31Hz = 0,
    _62Hz = 1,
    _125Hz = 2,
    _250Hz = 3,
    _500Hz = 4,
    _1kHz = 5,
    _2kHz = 6,
    _4kHz = 7,
    _8kHz = 8,
    _16kHz = 9,
};

// One of the four storable user EQs.
enum class UserEq : uint32_t
{
    UserEq1 = 0,
    UserEq2 = 1,
    UserEq3 = 2,
    UserEq4 = 3,
};

// The mixer request the device refused; codes count from 1, 0 reports no failure.
enum class MixerError : uint32_t
{
    None = 0,
    ClearMutes = 1,
    ClearSolos = 2,
    ResetChannelClipping = 3,
    SetChannelFaderLevel = 4,
    SetChannelGlobalEqState = 5,
    SetChannelMonoMixdown = 6,
    SetChannelMuteState = 7,
    SetChannelSoloState = 8,
    SetChannelSourceState = 9,
    SetGlobalEqBandLevel = 10,
    SetGlobalEqOverallGain = 11,
    SetReampMode = 12,
    MixerCommand13 = 13,
    MixerCommand14 = 14,
    MixerCommand15 = 15,
    MixerCommand16 = 16,
    SetChannelPreEnabled = 17,
};

} // namespace zorv
