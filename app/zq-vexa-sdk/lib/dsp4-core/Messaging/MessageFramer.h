#pragma once

#include "dsp4-core/Messaging/MessageComposer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// Cuts an encoded message into frames of at most maxFrameSize bytes: one End frame when the message fits,
// otherwise a Start frame, Continue frames and an End frame. Stateless: the caller keeps the frame index.
class MessageFramer
{
public:
    MessageFramer(uint32_t maxFrameSize, uint32_t maxMessageSize, MessageComposer::CompositionMode mode);

    // Frame number frameIndex (0 for the first) of the message; null when the message has no such frame.
    std::unique_ptr<std::vector<uint8_t>> getNextFrame(const std::unique_ptr<std::vector<uint8_t>>& message,
                                                       uint32_t frameIndex) const;

    // The same frame written into `frame`, whose storage is reused, so that cutting allocates nothing once
    // the buffer has grown to a frame; false (and `frame` untouched) when the message has no such frame.
    bool cutFrame(const std::vector<uint8_t>& message, uint32_t frameIndex, std::vector<uint8_t>& frame) const;

    uint32_t maxPayloadSize() const { return mMaxPayloadSize; }

private:
    uint32_t mMaxFrameSize;
    uint32_t mMaxPayloadSize;
    uint32_t mMaxMessageSize;
    MessageComposer::CompositionMode mMode;
};

} // namespace zorv
