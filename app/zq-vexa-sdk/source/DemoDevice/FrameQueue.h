#pragma once

#include "Interfaces/ReaderWriterQueue.h"
#include "dsp4-core/Messaging/Wakeup.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zorv {

using FrameQueueBase = moodycamel::ReaderWriterQueue<std::unique_ptr<std::vector<uint8_t>>, 512>;

// One direction of the in-process link to the simulated device: whole frames, one producer thread and one
// consumer thread. The consumer may register a wakeup that every queued frame notifies, so that it waits
// for frames instead of polling for them.
class FrameQueue : public FrameQueueBase
{
public:
    using Frame = std::unique_ptr<std::vector<uint8_t>>;

    FrameQueue() = default;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    bool enqueue(Frame&& frame)
    {
        if (!FrameQueueBase::enqueue(std::move(frame))) {
            return false;
        }
        wakeReader();
        return true;
    }

    bool try_enqueue(Frame&& frame)
    {
        if (!FrameQueueBase::try_enqueue(std::move(frame))) {
            return false;
        }
        wakeReader();
        return true;
    }

    // Null stops the notifications.
    void setReaderWakeup(std::shared_ptr<Wakeup> wakeup)
    {
        std::lock_guard<std::mutex> lock(mReaderMutex);
        mReader = std::move(wakeup);
    }

    // Wakes the consumer without a frame, for example to let it see a stop request.
    void wakeReader()
    {
        std::shared_ptr<Wakeup> reader;
        {
            std::lock_guard<std::mutex> lock(mReaderMutex);
            reader = mReader;
        }
        if (reader) {
            reader->notify();
        }
    }

private:
    std::mutex mReaderMutex;
    std::shared_ptr<Wakeup> mReader;
};

} // namespace zorv
