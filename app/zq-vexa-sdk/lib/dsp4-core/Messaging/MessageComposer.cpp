/*
 * Rebuilds messages from typed, length-prefixed frames and queues them until they are taken. In
 * fragmented mode one call brings one whole frame; in streaming mode the bytes may be cut
 * anywhere, and the header state survives between calls. Both modes gather payloads in mBuffer and
 * share the same rules for breaking off a message and finding the next one. A message ends with an
 * End frame, which moves it to mCompleted. Buffers handed back by the caller are reused for later
 * messages.
 */
#include "dsp4-core/Messaging/MessageComposer.h"

#include "dsp4-core/Messaging/Frame.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>

namespace zorv {

namespace {

// Lies outside the range of a byte, so it cannot be confused with a received type; this is why
// dropMessage() takes an int.
constexpr int kUnknownFrameType = -1;
constexpr uint8_t kStart = static_cast<uint8_t>(FrameType::Start);
constexpr uint8_t kContinue = static_cast<uint8_t>(FrameType::Continue);
constexpr uint8_t kEnd = static_cast<uint8_t>(FrameType::End);
// Buffers kept for reuse; more than a few are only held while a burst of messages waits to be taken.
constexpr size_t kMaxSpareBuffers = 8;

} // namespace

// The working buffer gets its full size once, so adding payload never reallocates. The frame size
// must cover at least the 3 header bytes, because the subtraction is unsigned; a frame size of 64
// leaves 61 bytes of payload.
MessageComposer::MessageComposer(uint32_t maxFrameSize, uint32_t maxMessageSize, CompositionMode mode)
    : mMaxFrameSize(maxFrameSize), mMaxPayloadSize(maxFrameSize - kFrameHeaderSize),
      mMaxMessageSize(maxMessageSize), mMode(mode), mBuffer(maxMessageSize, 0)
{
    // The length field can express at most 65535, so the largest fitting frame size is 65538. A
    // larger one is only logged, and construction goes on.
    if (mMaxPayloadSize >= 65536u) {
        ZQ_ERROR("Max payload size too large to fit into 16-bit payloadSize field");
    }
}

// The bytes are copied during the call and the vector is freed on return. A null pointer counts as
// a malformed frame in fragmented mode, which breaks off the current message, but is ignored in
// streaming mode.
bool MessageComposer::addData(std::unique_ptr<std::vector<uint8_t>> data)
{
    return data ? addData(data->data(), data->size()) : addData(nullptr, 0);
}

bool MessageComposer::addFragmentedData(std::unique_ptr<std::vector<uint8_t>> frame)
{
    return frame ? addFragmentedData(frame->data(), frame->size()) : addFragmentedData(nullptr, 0);
}

bool MessageComposer::addStreamingData(std::unique_ptr<std::vector<uint8_t>> data)
{
    return data ? addStreamingData(data->data(), data->size()) : false;
}

bool MessageComposer::addData(const uint8_t* data, size_t size)
{
    switch (mMode) {
    case CompositionMode::Fragmented:
        return addFragmentedData(data, size);
    case CompositionMode::Streaming:
        return data != nullptr && addStreamingData(data, size);
    }
    ZQ_ERROR("Composer is in unexpected composition mode.");
    return false;
}

// Discards the collected payload and decides whether the following frames still belong to the
// broken message. After a Start or Continue frame they do, until an End or a new Start. After an
// unknown type they do only if a message was already under way; otherwise the next frame is judged
// afresh.
void MessageComposer::dropMessage(int frameTypeByte)
{
    // Must be read before the length is cleared, since a nonzero length is what marks an open
    // message.
    const bool midMessage = mMessageLength != 0 || mDroppingBrokenMessage;
    mMessageLength = 0;
    if (frameTypeByte == kEnd) {
        // The broken message ends with this frame; whatever follows is new.
        mDroppingBrokenMessage = false;
    } else {
        mDroppingBrokenMessage = frameTypeByte == kStart || frameTypeByte == kContinue || midMessage;
    }
}

// Applies the dropping state to a sound frame. Continue frames are swallowed, an End frame is
// swallowed too but closes the broken message, and a Start frame ends the dropping and is composed
// normally.
MessageComposer::Admission MessageComposer::leaveDropping(uint8_t frameType)
{
    if (!mDroppingBrokenMessage) {
        return Admission::Compose;
    }
    if (frameType == kContinue) {
        return Admission::Drop;
    }
    mDroppingBrokenMessage = false;
    return frameType == kEnd ? Admission::Drop : Admission::Compose;
}

// Checks that the frame fits the position in the message. A length of 0 can stand for "no message
// open" because callers reject empty payloads first. An End frame at length 0 is admitted, so a
// short message may consist of a single End frame. A Start inside an open message loses both
// messages, as its own remaining frames are dropped as well.
MessageComposer::Admission MessageComposer::admitByPosition(uint8_t frameType)
{
    if (frameType == kContinue && mMessageLength == 0) {
        ZQ_ERROR(
            "Received a continue frame while not composing a message. This could mean that a start frame "
            "wasdropped. Returning false.");
        dropMessage(frameType);
        return Admission::Rejected;
    }
    if (frameType == kStart && mMessageLength != 0) {
        ZQ_ERROR(
            "Received a start frame while already composing a message. This could mean that an end frame "
            "wasdropped. Returning false.");
        dropMessage(frameType);
        return Admission::Rejected;
    }
    return Admission::Compose;
}

void MessageComposer::completeMessage()
{
    std::vector<uint8_t> message;
    if (!mSpare.empty()) {
        message = std::move(mSpare.back());
        mSpare.pop_back();
    }
    // Assigning into a spare buffer reuses its capacity, so a message that fits needs no new
    // allocation.
    message.assign(mBuffer.begin(), mBuffer.begin() + mMessageLength);
    mCompleted.push_back(std::move(message));
    mMessageLength = 0;
}

// Returns true only when this frame completes a message. False therefore covers both a rejected
// frame and an accepted Start or Continue frame.
bool MessageComposer::addFragmentedData(const uint8_t* frame, size_t size)
{
    const size_t frameSize = frame != nullptr ? size : 0;
    // A frame of exactly 3 bytes is a header without payload and is refused as well. Past this
    // point the three header bytes can be read.
    if (frameSize <= kFrameHeaderSize) {
        ZQ_ERROR("Received a malformed or empty message.");
        dropMessage(frameSize > 0 ? frame[0] : kUnknownFrameType);
        return false;
    }
    const uint8_t* bytes = frame;
    const uint8_t type = bytes[0];
    // The high byte comes first: 0x01 followed by 0x02 gives 258.
    const uint32_t payloadSize = (static_cast<uint32_t>(bytes[1]) << 8) | bytes[2];

    if (frameSize > mMaxFrameSize) {
        ZQ_ERROR("Frame too large. Frame size: %u, max frame size: %u", static_cast<unsigned>(frameSize),
                 mMaxFrameSize);
        dropMessage(type);
        return false;
    }
    if (!isFrameType(type)) {
        ZQ_ERROR("Received message's type is not valid. (type = %u, size = %u).\nReturning false.", type,
                 payloadSize);
        dropMessage(kUnknownFrameType);
        return false;
    }
    // Comes before the size checks, so the remaining Continue frames of a broken message are
    // discarded without logging an error for each.
    if (leaveDropping(type) == Admission::Drop) {
        return false;
    }
    // This limit keeps the copy below inside mBuffer; a message of exactly the maximum size still
    // passes.
    if (mMessageLength + payloadSize > mMaxMessageSize) {
        ZQ_ERROR("Received message is too large. Returning false.");
        dropMessage(type);
        return false;
    }
    if (payloadSize > mMaxPayloadSize) {
        ZQ_ERROR("Payload size too large. Returning false.");
        dropMessage(type);
        return false;
    }
    if (payloadSize == 0) {
        ZQ_ERROR("Payload size is 0. Returning false.");
        dropMessage(type);
        return false;
    }
    if (admitByPosition(type) == Admission::Rejected) {
        return false;
    }
    // Only a frame that is too short is refused. Extra bytes after the payload are ignored: a
    // 64-byte frame with a payload size of 10 uses 13 bytes, and the other 51 are skipped.
    if (kFrameHeaderSize + payloadSize > frameSize) {
        ZQ_ERROR("Frame holds fewer bytes than its payload size. Frame size: %u, payload size: %u",
                 static_cast<unsigned>(frameSize), payloadSize);
        dropMessage(type);
        return false;
    }

    std::copy_n(bytes + kFrameHeaderSize, payloadSize, mBuffer.begin() + mMessageLength);
    mMessageLength += payloadSize;
    if (type != kEnd) {
        return false;
    }
    completeMessage();
    return true;
}

// Forgets the current frame only. The message collected so far and the dropping state must
// survive, since this also runs after each complete frame.
void MessageComposer::resetStreamFrame()
{
    mFrameIndex = 0;
    mFrameType = 0;
    mPayloadSizeHigh = 0;
    mPayloadSize = 0;
    mSkipFrame = false;
}

// Walks through the delivery with mFrameIndex as its position in the current frame: 0 is the type,
// 1 and 2 are the length, and payload starts at 3. Returns true when at least one message was
// completed, even if a later byte in the same delivery was bad.
bool MessageComposer::addStreamingData(const uint8_t* data, size_t size)
{
    if (data == nullptr) {
        return false;
    }
    bool completed = false;
    const size_t deliverySize = size;
    for (size_t i = 0; i < deliverySize; ++i) {
        const uint8_t b = data[i];

        if (mFrameIndex == 0) {
            if (!isFrameType(b)) {
                ZQ_ERROR("Wrong type received. Type: %u", b);
                dropMessage(kUnknownFrameType);
                resetStreamFrame();
                // Without a valid header the start of the next frame is unknown, so the rest of
                // this delivery is given up and the next one is expected to begin with a type
                // byte.
                return completed;
            }
            mFrameType = b;
            mFrameIndex = 1;
            continue;
        }
        if (mFrameIndex == 1) {
            mPayloadSizeHigh = b;
            mFrameIndex = 2;
            continue;
        }
        if (mFrameIndex == 2) {
            mFrameIndex = 3;
            mPayloadSize = (static_cast<uint32_t>(mPayloadSizeHigh) << 8) | b;
            if (mPayloadSize > mMaxPayloadSize) {
                ZQ_ERROR("Payload size is too large.");
                dropMessage(mFrameType);
                resetStreamFrame();
                return completed;
            }
            if (mPayloadSize == 0) {
                // Rejected when the next byte shows up (there is no payload byte to wait for).
                continue;
            }
            if (leaveDropping(mFrameType) == Admission::Drop) {
                mSkipFrame = true;
            } else if (mMessageLength + mPayloadSize > mMaxMessageSize) {
                ZQ_ERROR("Received message is too large. Returning false.");
                dropMessage(mFrameType);
                // The length is within the limit for a frame, so its payload can be counted off
                // without being stored, and the following header is found in the right place.
                mSkipFrame = true;
            } else if (admitByPosition(mFrameType) == Admission::Rejected) {
                // The header was sound, so the stream stays in step: skip this frame's payload only.
                mSkipFrame = true;
            }
            continue;
        }
        // The byte that brings the code here is lost along with the rest of the delivery.
        if (mPayloadSize == 0) {
            ZQ_ERROR("Unexpected situation during composition. compositionIndex: %u, data size: %u, byte: %x",
                     mFrameIndex, static_cast<unsigned>(deliverySize), b);
            dropMessage(mFrameType);
            resetStreamFrame();
            return completed;
        }

        // Payload bytes: take as many as this delivery holds for the current frame in one go.
        const uint32_t take = static_cast<uint32_t>(
            std::min<size_t>(mPayloadSize - (mFrameIndex - kFrameHeaderSize), deliverySize - i));
        if (!mSkipFrame) {
            std::copy_n(data + i, take, mBuffer.begin() + mMessageLength);
            mMessageLength += take;
        }
        mFrameIndex += take;
        // The loop's own increment adds the last byte. With a payload of 10, mFrameIndex at 7 and
        // i at 18 of 20, 6 bytes are still due but 2 are present: take is 2, i becomes 19 and the
        // loop ends with mFrameIndex at 9, ready for the next delivery.
        i += take - 1;
        if (mFrameIndex - kFrameHeaderSize == mPayloadSize) {
            // A skipped End frame must not complete anything, because its message was already
            // discarded.
            if (!mSkipFrame && mFrameType == kEnd) {
                completeMessage();
                completed = true;
            }
            resetStreamFrame();
        }
    }
    return completed;
}

// Hands the oldest message over together with its storage, so no buffer goes back to the spares on
// this path.
std::unique_ptr<std::vector<uint8_t>> MessageComposer::retrieveCompletedMessage()
{
    if (mCompleted.empty()) {
        return nullptr;
    }
    auto message = std::make_unique<std::vector<uint8_t>>(std::move(mCompleted.front()));
    mCompleted.pop_front();
    return message;
}

bool MessageComposer::retrieveCompletedMessage(std::vector<uint8_t>& message)
{
    if (mCompleted.empty()) {
        return false;
    }
    // The swap gives the caller the message and leaves the caller's old buffer in the queue slot.
    // If it has capacity and fewer than 8 spares are held, it is kept for completeMessage(); its
    // old contents are overwritten there.
    message.swap(mCompleted.front());
    if (mSpare.size() < kMaxSpareBuffers && mCompleted.front().capacity() > 0) {
        mSpare.push_back(std::move(mCompleted.front()));
    }
    mCompleted.pop_front();
    return true;
}

// Returns to the state before the first byte: the open message, a half-read frame header and
// messages not yet taken are all lost. The spare buffers are kept.
void MessageComposer::clear()
{
    mMessageLength = 0;
    mDroppingBrokenMessage = false;
    resetStreamFrame();
    // Swapping with a temporary also releases the queue's own storage, which clear() on the deque
    // need not do.
    std::deque<std::vector<uint8_t>>().swap(mCompleted);
}

} // namespace zorv
