#pragma once

#include "dsp4-core/Messaging/TransportStatus.h"

#include <cstddef>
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

    // Sends one frame from a buffer that stays the caller's, so that a pipeline can cut every frame into
    // one reused buffer. A transport that copies the frame out (a USB report) overrides this and sends
    // without a heap allocation; the default hands send() an owned copy.
    virtual TransportStatus sendFrame(const uint8_t* data, size_t size)
    {
        return send(std::make_unique<std::vector<uint8_t>>(data, data + size));
    }

    // The longest frame the transport carries.
    virtual uint16_t getMaxFrameSize() = 0;
};

} // namespace zorv
