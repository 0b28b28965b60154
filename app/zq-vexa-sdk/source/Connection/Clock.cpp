/*
 * Implements the real-time clock behind the Clock interface, a stateless wrapper over the standard
 * library and Wakeup.
 */
#include "Connection/Clock.h"

#include <thread>

namespace zorv {

namespace {

class SteadyClock final : public Clock
{
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepFor(std::chrono::nanoseconds duration) override { std::this_thread::sleep_for(duration); }
    void waitFor(Wakeup& wakeup, std::chrono::nanoseconds timeout) override { wakeup.waitFor(timeout); }
};

} // namespace

std::shared_ptr<Clock> Clock::steady()
{
    // Initialised once even if threads race here; each caller shares ownership of the same
    // instance.
    static const std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    return clock;
}

} // namespace zorv
