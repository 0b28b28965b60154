#include "Models/TapButton.h"

#include "dsp4-utility/QuarneDebug.h"

namespace {

constexpr const char* kCategory = "TapButton";
constexpr float kMaxGapSeconds = 2.0f;
constexpr float kSmoothing = 0.6f;
// A gap this far from the reference (as a ratio) is a new pace rather than unsteady tapping.
constexpr float kLowestSteadyRatio = 0.75f;
constexpr float kHighestSteadyRatio = 1.25f;

} // namespace

float TapButton::buttonTapped(float time)
{
    QuarneDebug::info(kCategory, "tap press recognized @ timestamp %fs", static_cast<double>(time));
    const float gap = time - mLastTapTime;
    mLastTapTime = time;
    const int previousTaps = mNumTaps++;
    if (gap > kMaxGapSeconds) {
        // A pause: the count goes on, so that the next tap is measured against the pace from before it.
        return -1.0f;
    }
    if (previousTaps <= 0) {
        mInterval = -1.0f;
        return mInterval;
    }
    QuarneDebug::info(kCategory, "tap interval =  %4.3fs, numTaps = %d", static_cast<double>(gap), mNumTaps);
    if (mNumTaps == 2) {
        mInterval = mSmoothedInterval = mReferenceInterval = gap;
        return mInterval;
    }
    const float ratio = gap / mReferenceInterval;
    if (ratio < kLowestSteadyRatio || ratio > kHighestSteadyRatio) {
        mInterval = mSmoothedInterval = mReferenceInterval = gap;
        return mInterval;
    }
    // Computed in float as written: the gap's weight is 1 - 0.6f, that is 0.39999998f, not the float nearest
    // 0.4, and the result can differ from 0.4f * gap + ... in the last bit.
    mSmoothedInterval = (1 - kSmoothing) * gap + kSmoothing * mSmoothedInterval;
    mInterval = mSmoothedInterval;
    QuarneDebug::info(kCategory, "new interval calculated = %4.3fs", static_cast<double>(mInterval));
    return mInterval;
}

void TapButton::reset()
{
    mNumTaps = 0;
    mLastTapTime = 0.0f;
    mInterval = 0.0f;
    mReferenceInterval = 0.0f;
    mSmoothedInterval = 0.0f;
}
