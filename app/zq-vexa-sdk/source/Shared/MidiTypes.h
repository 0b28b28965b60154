#pragma once

#include <cstdint>

namespace zorv {

// The device's result of a MIDI message it was asked to send. Only Sent is acted on; other values are
// passed on as numbers.
enum class MidiMessageStatus : uint32_t
{
    None = 0,
    Sent = 1,
    Failed = 2,
};

} // namespace zorv
