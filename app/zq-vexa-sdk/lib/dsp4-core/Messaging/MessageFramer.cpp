#include "dsp4-core/Messaging/MessageFramer.h"

#include "dsp4-core/Messaging/Frame.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cstring>

namespace zorv {

MessageFramer::MessageFramer(uint32_t maxFrameSize, uint32_t maxMessageSize,
                             MessageComposer::CompositionMode mode)
    : mMaxFrameSize(maxFrameSize), mMaxPayloadSize(maxFrameSize - kFrameHeaderSize),
      mMaxMessageSize(maxMessageSize), mMode(mode)
{
    if (mMaxPayloadSize >= 65536u) {
        ZQ_ERROR("Max payload size too large to fit into 16-bit payloadSize field");
    } else if (mMode == MessageComposer::CompositionMode::Streaming && mMaxFrameSize < mMaxMessageSize) {
        ZQ_ERROR(
            "Composer is in streaming mode, but max frame size is smaller than max message size. This is "
            "illogical: see MessageComposer::CompositionMode.");
    }
}

std::unique_ptr<std::vector<uint8_t>>
MessageFramer::getNextFrame(const std::unique_ptr<std::vector<uint8_t>>& message, uint32_t frameIndex) const
{
    if (!message) {
        return nullptr;
    }
    auto frame = std::make_unique<std::vector<uint8_t>>();
    if (!cutFrame(*message, frameIndex, *frame)) {
        return nullptr;
    }
    return frame;
}

bool MessageFramer::cutFrame(const std::vector<uint8_t>& message, uint32_t frameIndex,
                             std::vector<uint8_t>& frame) const
{
    if (mMaxPayloadSize == 0 || mMaxPayloadSize >= 65536u) {
        return false;
    }
    const size_t size = message.size();
    if (size > mMaxMessageSize) {
        ZQ_ERROR("Tried to get frame from a too-large message.");
    }

    const size_t offset = static_cast<size_t>(frameIndex) * mMaxPayloadSize;
    // Past the last frame there is nothing to cut; an empty message still has its one End frame.
    if (frameIndex > 0 && offset >= size) {
        return false;
    }
    const size_t left = size - offset;
    FrameType type;
    size_t payload;
    if (left > mMaxPayloadSize) {
        type = frameIndex == 0 ? FrameType::Start : FrameType::Continue;
        payload = mMaxPayloadSize;
    } else {
        type = FrameType::End;
        payload = left;
    }

    // Resized, not cleared: a buffer that already holds a frame of this size is only overwritten.
    frame.resize(kFrameHeaderSize + payload);
    uint8_t* out = frame.data();
    out[0] = static_cast<uint8_t>(type);
    out[1] = static_cast<uint8_t>(payload >> 8);
    out[2] = static_cast<uint8_t>(payload & 0xFFu);
    if (payload > 0) {
        std::memcpy(out + kFrameHeaderSize, message.data() + offset, payload);
    }
    return true;
}

} // namespace zorv
