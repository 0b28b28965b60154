#pragma once

#include <cstdint>

// Result of one transport step: sending a frame, polling for one, or the message manager's frame pump.
enum class TransportStatus : uint8_t
{
    Error = 0,
    Success = 1,
    NoData = 2,
    CommunicationProblem = 3,
};

namespace zorv {
using ::TransportStatus;
} // namespace zorv
