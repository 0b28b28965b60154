#pragma once

#include "dsp4-core/Messaging/TransportStatus.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// The sending half of a transport: moves one frame at a time.
class ISender
{
public:
    virtual ~ISender() = default;

    // Sends one frame; the frame is consumed whatever the result.
    virtual TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) = 0;

    // The longest frame the transport carries.
    virtual uint16_t getMaxFrameSize() = 0;
};

} // namespace zorv
