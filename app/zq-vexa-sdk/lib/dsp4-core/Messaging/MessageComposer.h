#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace zorv {

// Rebuilds encoded messages from what a transport delivers.
//
// Fragmented mode (USB HID): every delivery is exactly one frame; a long message arrives as a Start frame,
// Continue frames and an End frame. Streaming mode (in-process link): deliveries are arbitrary pieces of a
// byte stream of frames, so a header or a payload may be split across calls.
//
// When a message breaks off (a Continue with no Start before it, a Start while another message is being
// composed, or any rejected Start or Continue frame) the rest of that message is still on its way. The
// composer then drops frames up to and including the next End frame, so that the tail of a broken message
// is never handed out as a message of its own. A Start frame ends the dropping early: it can only begin a
// new message.
class MessageComposer
{
public:
    enum class CompositionMode
    {
        Fragmented = 0,
        Streaming = 1,
    };

    MessageComposer(uint32_t maxFrameSize, uint32_t maxMessageSize, CompositionMode mode);

    // Consumes one delivery; true when at least one message was completed by it.
    bool addData(std::unique_ptr<std::vector<uint8_t>> data);
    bool addFragmentedData(std::unique_ptr<std::vector<uint8_t>> frame);
    bool addStreamingData(std::unique_ptr<std::vector<uint8_t>> data);
    // The same for bytes that stay the caller's: nothing is allocated per delivery.
    bool addData(const uint8_t* data, size_t size);
    bool addFragmentedData(const uint8_t* frame, size_t size);
    bool addStreamingData(const uint8_t* data, size_t size);

    // The oldest completed message, null when none.
    std::unique_ptr<std::vector<uint8_t>> retrieveCompletedMessage();
    // The oldest completed message swapped into `message`; the buffer `message` held before is kept for a
    // later message, so that a caller that reuses one buffer makes the composer allocate nothing once its
    // buffers have grown. False (and `message` untouched) when none.
    bool retrieveCompletedMessage(std::vector<uint8_t>& message);

    // Drops the composition, the dropping of a broken message, and every completed message not yet taken.
    void clear();

    bool isComposing() const { return mMessageLength != 0; }
    bool isDroppingBrokenMessage() const { return mDroppingBrokenMessage; }

private:
    enum class Admission
    {
        Compose,
        Drop,
        Rejected,
    };

    // Drops the partial message after a rejected frame and decides whether the frames that follow belong
    // to a broken message.
    void dropMessage(int frameTypeByte);
    // The checks on where a frame falls within a message; logs and drops on a rejection.
    Admission admitByPosition(uint8_t frameType);
    Admission leaveDropping(uint8_t frameType);
    void completeMessage();
    void resetStreamFrame();

    uint32_t mMaxFrameSize;
    uint32_t mMaxPayloadSize;
    uint32_t mMaxMessageSize;
    CompositionMode mMode;

    std::vector<uint8_t> mBuffer;
    // Payload bytes of the message composed so far.
    uint32_t mMessageLength = 0;
    bool mDroppingBrokenMessage = false;

    // Streaming only: position within the current frame (header bytes included), its header, and whether
    // its payload is being skipped.
    uint32_t mFrameIndex = 0;
    uint8_t mFrameType = 0;
    uint8_t mPayloadSizeHigh = 0;
    uint32_t mPayloadSize = 0;
    bool mSkipFrame = false;

    std::deque<std::vector<uint8_t>> mCompleted;
    // Buffers of messages already taken, ready for the next completed ones.
    std::vector<std::vector<uint8_t>> mSpare;
};

} // namespace zorv
