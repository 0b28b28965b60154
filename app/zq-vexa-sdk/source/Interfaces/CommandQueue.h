#pragma once

#include "Interfaces/ReaderWriterQueue.h"
#include "dsp4-core/Messaging/Wakeup.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace zorv {

// The device object's queue of commands for its worker.
//
// The lock-free queue underneath allows one producer only, but commands come from several threads: the
// application's, the import and restore threads and the worker itself (the data sync). Producers therefore
// take one mutex while they queue; the worker, the only consumer, takes commands without a lock.
class CommandQueue
{
public:
    using Command = std::function<void()>;

    CommandQueue() = default;
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // Any thread. The queue grows as needed, so this fails only when memory runs out.
    bool enqueue(Command command)
    {
        std::lock_guard<std::mutex> lock(mProducerMutex);
        const bool queued = mQueue.enqueue(std::move(command));
        if (queued && mWakeup) {
            mWakeup->notify();
        }
        return queued;
    }

    // Notifies `wakeup` after every command queued from now on, so that the consumer can wait for work.
    void notifyOnEnqueue(std::shared_ptr<Wakeup> wakeup)
    {
        std::lock_guard<std::mutex> lock(mProducerMutex);
        mWakeup = std::move(wakeup);
    }

    // The consumer only.
    bool tryDequeue(Command& command) { return mQueue.try_dequeue(command); }

    // An estimate while producers or the consumer run.
    std::size_t sizeApprox() const { return mQueue.size_approx(); }

private:
    std::mutex mProducerMutex;
    std::shared_ptr<Wakeup> mWakeup;
    moodycamel::ReaderWriterQueue<Command, 512> mQueue;
};

} // namespace zorv
