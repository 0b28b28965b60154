#include "dsp4-core/DspUnit/QuarneWait.h"

#include <chrono>
#include <cmath>
#include <thread>

long long QuarneWait::toNanoseconds(float seconds)
{
    const float nanoseconds = seconds * 1e9f;
    // llround of NaN or of a value beyond long long has no defined result.
    if (!(nanoseconds > 0.0f)) {
        return 0;
    }
    if (nanoseconds >= 9.2e18f) {
        return 9'200'000'000'000'000'000LL;
    }
    return std::llround(nanoseconds);
}

void QuarneWait::sleep(float seconds)
{
    const long long nanoseconds = toNanoseconds(seconds);
    if (nanoseconds > 0) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
    }
}
