#pragma once

#include <cstdint>

namespace zorv {

// The auto-on state of an expression-pedal function. Stored in presets and sent to the device as its
// number, so the values must never be renumbered.
enum class ExpAutoOnState : uint32_t
{
    Off = 0,
    On = 1,
    Auto = 2,
};

} // namespace zorv
