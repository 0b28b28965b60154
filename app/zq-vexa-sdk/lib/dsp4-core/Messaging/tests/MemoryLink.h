#pragma once

#include "dsp4-core/Messaging/IReceiver.h"
#include "dsp4-core/Messaging/ISender.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zorv::test {

// One direction of an in-process frame link, like the queues to the simulated device.
struct FrameQueue
{
    std::mutex mutex;
    std::deque<std::vector<uint8_t>> frames;
    std::vector<std::vector<uint8_t>> sent;
    // Consulted for every frame sent: Success delivers it, anything else is returned without delivery.
    std::function<TransportStatus(const std::vector<uint8_t>&)> onSend;
    int clearQueueCalls = 0;
    int clearOldMessagesCalls = 0;
};

class QueueSender : public ISender
{
public:
    QueueSender(std::shared_ptr<FrameQueue> queue, uint16_t maxFrameSize)
        : mQueue(std::move(queue)), mMaxFrameSize(maxFrameSize)
    {
    }
    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) override
    {
        std::lock_guard<std::mutex> lock(mQueue->mutex);
        const TransportStatus status = mQueue->onSend ? mQueue->onSend(*frame) : TransportStatus::Success;
        if (status == TransportStatus::Success) {
            mQueue->sent.push_back(*frame);
            mQueue->frames.push_back(std::move(*frame));
        }
        return status;
    }
    uint16_t getMaxFrameSize() override { return mMaxFrameSize; }

private:
    std::shared_ptr<FrameQueue> mQueue;
    uint16_t mMaxFrameSize;
};

// Polling moves a frame from the link into the receiver's own queue, as a transport would.
class QueueReceiver : public IReceiver
{
public:
    QueueReceiver(std::shared_ptr<FrameQueue> queue, uint16_t maxFrameSize)
        : mQueue(std::move(queue)), mMaxFrameSize(maxFrameSize)
    {
    }
    std::unique_ptr<std::vector<uint8_t>> retrieveFrame() override
    {
        if (mWaiting.empty()) {
            return nullptr;
        }
        auto frame = std::make_unique<std::vector<uint8_t>>(std::move(mWaiting.front()));
        mWaiting.pop_front();
        return frame;
    }
    TransportStatus pollAndQueueFrame() override
    {
        std::lock_guard<std::mutex> lock(mQueue->mutex);
        if (mQueue->frames.empty()) {
            return TransportStatus::NoData;
        }
        mWaiting.push_back(std::move(mQueue->frames.front()));
        mQueue->frames.pop_front();
        return TransportStatus::Success;
    }
    bool clearOldMessages() override
    {
        std::lock_guard<std::mutex> lock(mQueue->mutex);
        ++mQueue->clearOldMessagesCalls;
        const bool any = !mQueue->frames.empty();
        mQueue->frames.clear();
        return any;
    }
    void clearQueue() override
    {
        std::lock_guard<std::mutex> lock(mQueue->mutex);
        ++mQueue->clearQueueCalls;
        mWaiting.clear();
    }
    uint16_t getMaxFrameSize() override { return mMaxFrameSize; }

private:
    std::shared_ptr<FrameQueue> mQueue;
    uint16_t mMaxFrameSize;
    std::deque<std::vector<uint8_t>> mWaiting;
};

} // namespace zorv::test
