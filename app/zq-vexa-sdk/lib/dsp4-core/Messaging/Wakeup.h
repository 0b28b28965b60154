#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zorv {

// Wakes one waiting thread when there is work for it: a frame that arrived, a queued command, a state it
// waits for. A notification given while nobody waits is kept, so that work which arrives between a
// thread's last look and its wait is never slept through.
class Wakeup
{
public:
    void notify()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mPending = true;
        }
        mChanged.notify_all();
    }

    // Returns at a notification (true), kept or new, or after `timeout` (false). Takes the notification.
    bool waitFor(std::chrono::nanoseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const bool woken = mChanged.wait_for(lock, timeout, [this] { return mPending; });
        mPending = false;
        return woken;
    }

    // Takes a kept notification without waiting; true when there was one.
    bool take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const bool pending = mPending;
        mPending = false;
        return pending;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mPending = false;
};

} // namespace zorv
