/*
 * Converts time constants to cut-offs for the parameter smoother, and implements the linear ramp
 * and the latched clip flag.
 */
#include "dsp4-math/ParameterFilter.h"

#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;

// Chosen so the pole becomes exp(-1 / (timeConstantSec * rate)), covering about 63 % of a step in
// one time constant. The default 0.0032 s gives about 49.7 Hz. Zero is not a valid time.
float cutoffForTimeConstant(float timeConstantSec)
{
    return 1.0f / (kTwoPi * timeConstantSec);
}

bool exceedsFullScale(float sample)
{
    return std::fabs(sample) > 1.0f;
}

} // namespace

ParameterFilter::ParameterFilter(float rate) : mFilter(cutoffForTimeConstant(DEFAULT_KNOB_TC), rate) {}

ParameterFilter::ParameterFilter(float timeConstantSec, float rate)
    : mFilter(cutoffForTimeConstant(timeConstantSec), rate)
{
}

ParameterFilter::ParameterFilter(float initial, float timeConstantSec, float rate)
    : mFilter(initial, cutoffForTimeConstant(timeConstantSec), rate)
{
}

// Goes through the approximate exponential, unlike the constructors; the target and current value
// are kept.
void ParameterFilter::setTimeConstant(float timeConstantSec)
{
    mFilter.setFc(cutoffForTimeConstant(timeConstantSec));
}

// With bounds 0 and 1, 0.5 s and a rate of 100, the step is 0.02, or 50 calls. The initial value
// is not clamped until the first calc().
Ramper::Ramper(float attackSec, float releaseSec, float rate, float min, float max, float initial)
    : mRate(rate), mMin(min), mMax(max), mAttackStep((max - min) / (attackSec * rate)),
      mReleaseStep((max - min) / (releaseSec * rate)), mState(initial)
{
}

float Ramper::clamp(float value) const
{
    // fmin returns the other operand when one is NaN, so a NaN value comes out as mMax.
    value = std::fmin(mMax, value);
    return std::fmax(mMin, value);
}

float Ramper::calc(bool up)
{
    mState = clamp(up ? mState + mAttackStep : mState - mReleaseStep);
    return mState;
}

void Ramper::setAttackTc(float attackSec)
{
    mAttackStep = (mMax - mMin) / (attackSec * mRate);
}

void Ramper::setReleaseTc(float releaseSec)
{
    mReleaseStep = (mMax - mMin) / (releaseSec * mRate);
}

void Ramper::setState(float state)
{
    mState = clamp(state);
}

void ClipChecker::process(const float* x)
{
    if (exceedsFullScale(x[0])) {
        mClipped = true;
    }
}

void ClipChecker::process(const float* left, const float* right)
{
    if (exceedsFullScale(left[0]) || exceedsFullScale(right[0])) {
        mClipped = true;
    }
}

void ClipChecker::process(const float* x, int count)
{
    for (int i = 0; i < count; ++i) {
        if (exceedsFullScale(x[i])) {
            mClipped = true;
            // Nothing in process() lowers the flag, so the remaining samples cannot change the
            // outcome.
            return;
        }
    }
}

void ClipChecker::process(const float* left, const float* right, int count)
{
    process(left, count);
    process(right, count);
}

bool ClipChecker::getClipState()
{
    // Copied before the reset so the caller still sees the clip that this read clears.
    const bool clipped = mClipped;
    mClipped = false;
    return clipped;
}
