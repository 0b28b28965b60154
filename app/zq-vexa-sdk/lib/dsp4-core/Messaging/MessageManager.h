#pragma once

#include "dsp4-core/Messaging/Frame.h"
#include "dsp4-core/Messaging/ICodec.h"
#include "dsp4-core/Messaging/IReceiver.h"
#include "dsp4-core/Messaging/ISender.h"
#include "dsp4-core/Messaging/MessageComposer.h"
#include "dsp4-core/Messaging/MessageFramer.h"
#include "dsp4-core/Messaging/SpscRing.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// The message pipeline of one connection. Outgoing: encoder -> bounded ring of encoded messages -> framer
// -> sender, one frame per sendNextFrame(). Incoming: receiver -> composer -> decoder -> bounded ring of
// messages, taken by retrieveDecodedMessage().
//
// Each ring has one producer and one consumer: encodeAndSend() feeds the outgoing ring and sendNextFrame()
// drains it; retrieveNextFrame() feeds the incoming ring and retrieveDecodedMessage() drains it. The two
// sides may run on different threads. clearOldMessages() acts as the consumer of both rings and must not
// run while a consumer runs on another thread.
//
// Nothing is allocated per frame: each frame is cut into one reused buffer and handed to the sender as
// bytes, each received frame is taken into one reused buffer, and the composer and the encoder work in
// buffers that go round (a sent message's buffer returns to the encoding side through a third ring).
// What is still allocated per message is the decoded message itself, which the caller takes.
template <typename Message>
class MessageManager
{
public:
    MessageManager(std::unique_ptr<ISender> sender, std::unique_ptr<IReceiver> receiver,
                   std::unique_ptr<IEncoder<Message>> encoder, std::unique_ptr<IDecoder<Message>> decoder,
                   uint16_t maxMessageSize, uint16_t sendQueueSize, uint16_t receiveQueueSize,
                   MessageComposer::CompositionMode mode)
        : mSendQueueSize(sendQueueSize), mMessageSendQueue(sendQueueSize), mSpareEncoded(kSpareEncodedBuffers),
          mMaxMessageSize(maxMessageSize),
          mSender(std::move(sender)), mEncoder(std::move(encoder)),
          mFramer(maxFrameSizeOf(mSender.get()), maxMessageSize, mode), mReceiveQueueSize(receiveQueueSize),
          mMessageReceiveQueue(receiveQueueSize), mReceiver(std::move(receiver)),
          mDecoder(std::move(decoder)), mComposer(maxFrameSizeOf(mReceiver.get()), maxMessageSize, mode)
    {
        if (!mEncoder || !mDecoder) {
            ZQ_THROW("A message pipeline needs an encoder and a decoder.");
        }
    }

    virtual ~MessageManager() = default;

    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;

    // Producer of the outgoing ring. False when the ring is full or the message does not encode; the
    // message is consumed either way.
    bool encodeAndSend(std::unique_ptr<Message> message)
    {
        if (mMessageSendQueue.count() >= mSendQueueSize) {
            ZQ_WARN("Tried to send a message while queue is full.");
            return false;
        }
        std::unique_ptr<std::vector<uint8_t>> bytes = mSpareEncoded.pop();
        if (!bytes) {
            bytes = std::make_unique<std::vector<uint8_t>>();
        }
        if (!mEncoder->encodeInto(std::move(message), *bytes) || bytes->empty()) {
            ZQ_ERROR("Message failed to encode properly.");
            return false;
        }
        return mMessageSendQueue.push(std::move(bytes));
    }

    // Consumer of the outgoing ring: sends at most one frame. A frame the sender refuses is cut and sent
    // again by the next call.
    TransportStatus sendNextFrame()
    {
        if (!mMessageInFlight) {
            if (mMessageSendQueue.empty()) {
                return TransportStatus::NoData;
            }
            mMessageInFlight = mMessageSendQueue.pop();
            if (!mMessageInFlight) {
                ZQ_WARN("Popped a nullptr off messageSendQueue. Returning.");
                return TransportStatus::Error;
            }
            if (mMessageInFlight->empty() || mMessageInFlight->size() > mMaxMessageSize) {
                ZQ_ERROR("Tried to send an under or oversized message.");
                // Refused, so it must not go out on the next call either.
                mMessageInFlight.reset();
                return TransportStatus::Error;
            }
        }

        if (!mFramer.cutFrame(*mMessageInFlight, mFrameIndex, mFrameBuffer)) {
            ZQ_ERROR("Could not cut frame %u of the message in flight.", static_cast<unsigned>(mFrameIndex));
            mMessageInFlight.reset();
            mFrameIndex = 0;
            return TransportStatus::Error;
        }
        const bool isEnd = mFrameBuffer[0] == static_cast<uint8_t>(FrameType::End);
        const TransportStatus status = mSender->sendFrame(mFrameBuffer.data(), mFrameBuffer.size());
        if (status == TransportStatus::Success) {
            if (isEnd) {
                // Back to the encoding side; dropped when enough buffers wait there already.
                mSpareEncoded.push(std::move(mMessageInFlight));
                mMessageInFlight.reset();
                mFrameIndex = 0;
            } else {
                ++mFrameIndex;
            }
        }
        return status;
    }

    // Producer of the incoming ring: takes at most one frame from the receiver and decodes every message
    // it completes. True when a frame was taken.
    bool retrieveNextFrame()
    {
        if (!mReceiver->retrieveFrameInto(mReceivedFrame)) {
            return false;
        }
        if (mComposer.addData(mReceivedFrame.data(), mReceivedFrame.size())) {
            while (mComposer.retrieveCompletedMessage(mCompletedMessage)) {
                queueDecoded(mDecoder->decodeBytes(mCompletedMessage.data(), mCompletedMessage.size()));
            }
        }
        return true;
    }

    void decodeAndQueueMessage(std::unique_ptr<std::vector<uint8_t>> data)
    {
        queueDecoded(mDecoder->decode(std::move(data)));
    }

    // Consumer side of the outgoing ring: true while an encoded message waits or is partly sent.
    bool hasOutgoing() const { return mMessageInFlight != nullptr || !mMessageSendQueue.empty(); }

private:
    void queueDecoded(std::unique_ptr<Message> message)
    {
        if (!message) {
            ZQ_ERROR("Message failed to decode properly.");
            return;
        }
        if (mMessageReceiveQueue.count() >= mReceiveQueueSize ||
            !mMessageReceiveQueue.push(std::move(message))) {
            ZQ_ERROR("Tried to push message into full queue.");
        }
    }

public:
    // Consumer of the incoming ring; null when nothing is waiting.
    std::unique_ptr<Message> retrieveDecodedMessage()
    {
        if (mMessageReceiveQueue.empty()) {
            ZQ_WARN("Tried to retrieve a message while msgWaiting == false.");
            return nullptr;
        }
        auto message = mMessageReceiveQueue.pop();
        if (!message) {
            ZQ_ERROR("Nullptr message popped off queue.");
        }
        return message;
    }

    bool isMsgWaiting() const { return !mMessageReceiveQueue.empty(); }

    // Brings the pipeline back to empty and discards what the transport still holds from before.
    void clearOldMessages()
    {
        mMessageReceiveQueue.clear();
        mMessageSendQueue.clear();
        mMessageInFlight.reset();
        mFrameIndex = 0;
        mComposer.clear();
        mReceiver->clearQueue();
        mReceiver->clearOldMessages();
    }

    // The owner polls the transport itself, once per pass of its loop.
    IReceiver& getReceiver() { return *mReceiver; }
    TransportStatus pollAndQueueFrame() { return mReceiver->pollAndQueueFrame(); }

private:
    template <typename Transport>
    static uint32_t maxFrameSizeOf(Transport* transport)
    {
        if (transport == nullptr) {
            ZQ_THROW("A message pipeline needs a sender and a receiver.");
        }
        return transport->getMaxFrameSize();
    }

    // Encoded-message buffers that went out, waiting to be encoded into again.
    static constexpr uint64_t kSpareEncodedBuffers = 4;

    uint16_t mSendQueueSize;
    SpscRing<std::vector<uint8_t>> mMessageSendQueue;
    SpscRing<std::vector<uint8_t>> mSpareEncoded;
    std::vector<uint8_t> mFrameBuffer;
    uint16_t mMaxMessageSize;
    std::unique_ptr<std::vector<uint8_t>> mMessageInFlight;
    uint16_t mFrameIndex = 0;
    std::unique_ptr<ISender> mSender;
    std::unique_ptr<IEncoder<Message>> mEncoder;
    MessageFramer mFramer;

    uint16_t mReceiveQueueSize;
    SpscRing<Message> mMessageReceiveQueue;
    std::vector<uint8_t> mReceivedFrame;
    std::vector<uint8_t> mCompletedMessage;
    std::unique_ptr<IReceiver> mReceiver;
    std::unique_ptr<IDecoder<Message>> mDecoder;
    MessageComposer mComposer;
};

} // namespace zorv
