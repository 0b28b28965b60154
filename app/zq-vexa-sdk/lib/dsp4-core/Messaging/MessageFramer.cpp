#include "dsp4-core/Messaging/MessageFramer.h"

#include "dsp4-core/Messaging/Frame.h"
#include "dsp4-utility/QuarneDebug.h"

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
    if (!message || mMaxPayloadSize == 0 || mMaxPayloadSize >= 65536u) {
        return nullptr;
    }
    const size_t size = message->size();
    if (size > mMaxMessageSize) {
        ZQ_ERROR("Tried to get frame from a too-large message.");
    }

    const size_t offset = static_cast<size_t>(frameIndex) * mMaxPayloadSize;
    // Past the last frame there is nothing to cut; an empty message still has its one End frame.
    if (frameIndex > 0 && offset >= size) {
        return nullptr;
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

    auto frame = std::make_unique<std::vector<uint8_t>>();
    frame->reserve(kFrameHeaderSize + payload);
    frame->push_back(static_cast<uint8_t>(type));
    frame->push_back(static_cast<uint8_t>(payload >> 8));
    frame->push_back(static_cast<uint8_t>(payload & 0xFFu));
    frame->insert(frame->end(), message->begin() + offset, message->begin() + offset + payload);
    return frame;
}

} // namespace zorv
