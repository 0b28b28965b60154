#pragma once

#include <cstdint>

namespace zorv {

// How a footswitch acts on its function. Stored in presets as its number.
enum class FtswSwitchType : int32_t
{
    Latching = 0,
    Momentary = 1,
};

// The looper action of a looper footswitch. Stored in presets as its number.
enum class FtswLooperType : int32_t
{
    Single = 0,
    PlayStop = 1,
    RecordDub = 2,
    OneShot = 3,
    Undo = 4,
    HalfSpeed = 5,
    Reverse = 6,
};

} // namespace zorv
