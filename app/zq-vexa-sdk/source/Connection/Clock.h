#pragma once

#include "dsp4-core/Messaging/Wakeup.h"

#include <chrono>
#include <memory>

namespace zorv {

// The time source of the device link: heartbeats, frame pacing and the connection waits read it, and the
// waiting loops sleep through it, so that tests can replace it and control time themselves.
class Clock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    virtual void sleepFor(std::chrono::nanoseconds duration) = 0;

    // Waits until `wakeup` is notified or `timeout` has passed on this clock. The steady clock waits on the
    // notification; the default, for clocks that tests move by hand, takes a kept notification or sleeps.
    virtual void waitFor(Wakeup& wakeup, std::chrono::nanoseconds timeout)
    {
        if (!wakeup.take()) {
            sleepFor(timeout);
        }
    }

    // The process-wide steady clock with real sleeps.
    static std::shared_ptr<Clock> steady();
};

// Seconds from `from` to `to`, as the link measures them: steady-clock nanoseconds divided by 10^9.
inline double secondsBetween(Clock::TimePoint from, Clock::TimePoint to)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count()) / 1e9;
}

} // namespace zorv
