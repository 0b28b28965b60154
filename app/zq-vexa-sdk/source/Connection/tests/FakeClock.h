#pragma once

#include "Connection/Clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace zorv::test {

// A clock that stands still until the test moves it. Sleeping through it takes a short real pause (so
// that the loops that sleep keep turning) and is counted per thread and duration, so that a test can wait
// until a loop has come round a few times without guessing at real time.
class FakeClock : public Clock
{
public:
    TimePoint now() const override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mNow;
    }

    void sleepFor(std::chrono::nanoseconds duration) override
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mSleeps[{std::this_thread::get_id(), duration.count()}];
            mSleptChanged.notify_all();
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::nanoseconds>(duration, std::chrono::milliseconds(1)));
    }

    // Counted under kWaited, whatever the time-out, since the loops that wait compute it from the time.
    void waitFor(Wakeup& wakeup, std::chrono::nanoseconds timeout) override
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mSleeps[{std::this_thread::get_id(), kWaited.count()}];
            mSleptChanged.notify_all();
        }
        wakeup.waitFor(std::min<std::chrono::nanoseconds>(timeout, std::chrono::milliseconds(1)));
    }

    // The key of waitFor() calls in waitForSleepers().
    static constexpr std::chrono::nanoseconds kWaited{-1};

    void advance(std::chrono::nanoseconds duration)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mNow += duration;
    }

    // Waits until `threads` different threads have each slept for `duration` at least `times` times from
    // now on. False when that has not happened within a generous real-time bound.
    bool waitForSleepers(std::chrono::nanoseconds duration, size_t threads, size_t times)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const auto before = mSleeps;
        return mSleptChanged.wait_for(lock, std::chrono::seconds(30), [&] {
            size_t ready = 0;
            for (const auto& [key, count] : mSleeps) {
                if (key.second != duration.count()) {
                    continue;
                }
                const auto old = before.find(key);
                const uint64_t earlier = old == before.end() ? 0 : old->second;
                if (count - earlier >= times) {
                    ++ready;
                }
            }
            return ready >= threads;
        });
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mSleptChanged;
    TimePoint mNow{std::chrono::hours(1)};
    std::map<std::pair<std::thread::id, int64_t>, uint64_t> mSleeps;
};

} // namespace zorv::test
