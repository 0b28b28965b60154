/*
 * Computes the coefficients of the one-pole filters from a cut-off and a sample rate, by an exact
 * exponential or a faster approximation. The per-sample steps in the header only read those
 * coefficients, so a cut-off can change between samples without disturbing the filter state.
 */
#include "dsp4-math/OnePole.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr float kTwoPi = 6.2831855f;

float exactExpNegTwoPiFcOverFs(float fc, float sampleRate)
{
    return std::exp(-kTwoPi * fc / sampleRate);
}

} // namespace

float fastExpNegTwoPiFcOverFs(float fc, float sampleRate)
{
    // The factor is 1/ln 2, turning e^x into 2^p: 1000 Hz at 44100 Hz gives p of about -0.2056 and
    // a result near 0.867.
    const float p = (-kTwoPi * fc / sampleRate) * 1.442695f;
    // Below -126 the result would leave the range of normal floats, so it stops at about 2^-126.
    const float clipped = p < -126.0f ? -126.0f : p;
    const float offset = p < 0.0f ? 1.0f : 0.0f;
    // trunc rounds toward zero, so a negative p needs the added 1 to give a positive fraction:
    // -0.2056 becomes 0.7944.
    const float z = clipped - std::trunc(clipped) + offset;
    // Scaling by 2^23 moves the sum into the exponent and mantissa fields, which the memcpy then
    // reads as a float.
    float v = (clipped + 121.274055f + 27.728024f / (4.8425255f - z) - 1.4901291f * z) * 8388608.0f;
    // A positive exponent (negative cut-off) can push v past the float's bit range; the conversion below
    // must stay defined, so such values saturate at +infinity's pattern (and NaN at 0).
    constexpr float kInfinityBits = 2139095040.0f; // 0x7F800000
    if (!(v >= 0.0f)) {
        v = 0.0f;
    } else if (v > kInfinityBits) {
        v = kInfinityBits;
    }
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    float result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

Lpf::Lpf(float cutoffHz, float sampleRate) : mSampleRate(sampleRate)
{
    setAccurateFc(cutoffHz);
}

void Lpf::setAccurateFc(float cutoffHz)
{
    mInputCoeff = 1.0f - exactExpNegTwoPiFcOverFs(cutoffHz, mSampleRate);
    // Derived from the input weight so that the two sum to 1 and a constant input settles at its
    // own value.
    mFeedbackCoeff = 1.0f - mInputCoeff;
}

void Lpf::setFc(float cutoffHz)
{
    mInputCoeff = 1.0f - fastExpNegTwoPiFcOverFs(cutoffHz, mSampleRate);
    mFeedbackCoeff = 1.0f - mInputCoeff;
}

void Lpf::setCoeff(float pole)
{
    if (pole >= 1.0f) {
        pole = 0.999f;
    } else if (pole < 0.0f) {
        pole = 0.0f;
    }
    mFeedbackCoeff = pole;
    mInputCoeff = 1.0f - pole;
}

LatchedInputLpf::LatchedInputLpf(float cutoffHz, float rate) : mLpf(cutoffHz, rate) {}

LatchedInputLpf::LatchedInputLpf(float initial, float cutoffHz, float rate)
    : mTarget(initial), mLpf(cutoffHz, rate)
{
    // State and target start equal, so calc() stays at the initial value until a new target is
    // set.
    mLpf.setState(initial);
}

Hpf::Hpf(float cutoffHz, float sampleRate, float initialState)
    : mSampleRate(sampleRate), mCoeff(1.0f - exactExpNegTwoPiFcOverFs(cutoffHz, sampleRate)),
      mState(initialState)
{
}

// Exact here, whereas Lpf::setFc is the approximate one; setFastFc is its counterpart.
void Hpf::setFc(float cutoffHz)
{
    mCoeff = 1.0f - exactExpNegTwoPiFcOverFs(cutoffHz, mSampleRate);
}

void Hpf::setFastFc(float cutoffHz)
{
    mCoeff = 1.0f - fastExpNegTwoPiFcOverFs(cutoffHz, mSampleRate);
}
