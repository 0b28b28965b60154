#pragma once

#include <cstdint>

namespace zorv {

// The numbers of these enumerations travel on the wire unchanged, so they must never be renumbered.

// Where the looper sits in the signal path.
enum class ZQVLooperPosition : uint32_t
{
    InstrumentPre = 0,
    InstrumentPost = 1,
    MicLinePre = 2,
    MicLinePost = 3,
};

// The looper's transport state as the device reports it.
enum class LooperState : uint32_t
{
    S_INIT = 0,
    S_RECORD = 1,
    S_PLAY = 2,
    S_DUB = 3,
    S_STOP = 4,
    S_ONE_SHOT = 5,
    S_NUM_STATES = 6,
};

// The device defines the values of the speed and direction modes; the editor only passes them on, so any
// 32-bit number can be held.
enum class LooperSpeedMode : uint32_t
{
    Normal = 0,
    Half = 1,
};

enum class LooperDirectionMode : uint32_t
{
    Forward = 0,
    Reverse = 1,
};

// The looper command the device refused; codes count from 1, 0 reports no failure.
enum class LooperError : uint32_t
{
    None = 0,
    Command1 = 1,
    Command2 = 2,
    Command3 = 3,
    Command4 = 4,
    Command5 = 5,
    Command6 = 6,
    Command7 = 7,
    Command8 = 8,
    Command9 = 9,
    Command10 = 10,
    Command11 = 11,
    Command12 = 12,
};

} // namespace zorv
