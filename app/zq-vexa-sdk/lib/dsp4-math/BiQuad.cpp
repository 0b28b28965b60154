/*
 * Turns gain, frequency and Q into the five normalised coefficients of a second-order section. The
 * filter classes keep gain as a factor and frequency as the angle w0; their gain, frequency and Q
 * setters update those values and rerun calcCoefs. That writes the class's own mCoefs, which hides
 * the base member of the same name, and then copies the result into the base array through
 * setCoefs. The getters convert the stored values back to dB and Hz, so the two directions have to
 * change together.
 */
#include "dsp4-math/BiQuad.h"

#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;

// Radians per sample: 0 Hz maps to 0 and Nyquist to pi, e.g. 8000 Hz at 32000 Hz gives pi/2.
// sampleRate must not be zero.
float angularFrequency(float freqHz, float sampleRate)
{
    return 2.0f * kPi * freqHz / sampleRate;
}

float frequencyOf(float w0, float sampleRate)
{
    return w0 * sampleRate * 0.5f / kPi;
}

float dbToGain(float gainDb)
{
    return std::pow(10.0f, gainDb / 20.0f);
}

// Half the dB exponent of dbToGain, because the peak and shelf formulas reach A squared at full
// effect: +12 dB gives A of about 1.995, and A * A is about 3.98, which is +12 dB.
float dbToShelfGain(float gainDb)
{
    return std::pow(10.0f, gainDb / 40.0f);
}

// The low-pass, high-pass and peak constructors accept anything below Nyquist unchanged.
float clampedAtNyquist(float freqHz, float sampleRate)
{
    // The test is against Nyquist but the replacement lies 1 % below it. At 32000 Hz, 15900 Hz
    // passes unchanged while 16000 Hz becomes 15840 Hz.
    if (freqHz >= 0.5f * sampleRate) {
        const double limit = static_cast<double>(sampleRate) * 0.99 * 0.5;
        QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "truncating freqHz=%fHz to %fHz",
                                  static_cast<double>(freqHz), limit);
        return static_cast<float>(limit);
    }
    return freqHz;
}

float shelfLimit(float sampleRate)
{
    return 0.99f * sampleRate * 0.5f;
}

// Unlike clampedAtNyquist, the threshold and the replacement are the same value here, so at 32000
// Hz both 15900 Hz and 16000 Hz become 15840 Hz.
float clampedForShelfWithWarning(float freqHz, float sampleRate)
{
    const float limit = shelfLimit(sampleRate);
    if (freqHz > limit) {
        QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "truncating freqHz=%fHz to %fHz",
                                  static_cast<double>(freqHz), static_cast<double>(limit));
        return limit;
    }
    return freqHz;
}

// Normalises by a0 into the stored order {a1, a2, b2, b1, b0}.
void normalise(BiQuad::Coefs& out, float b0, float b1, float b2, float a0, float a1, float a2)
{
    out = {a1 / a0, a2 / a0, b2 / a0, b1 / a0, b0 / a0};
}

} // namespace

void BiQuad::setAllParameters(float, float, float)
{
    QuarneDebug::standardInfo("Warn", __FILE__, __LINE__,
                              "setAllParameters : No implementation for BiQuad base class.");
}

void BiQuad::getCoefs(Coefs& out)
{
    out = mCoefs;
}

float BiQuad::getGain()
{
    QuarneDebug::standardInfo("Warn", __FILE__, __LINE__,
                              "getGain : No implementation for BiQuad base class.");
    return 0.0f;
}

float BiQuad::getFreq()
{
    QuarneDebug::standardInfo("Warn", __FILE__, __LINE__,
                              "getFreq : No implementation for BiQuad base class.");
    return 0.0f;
}

float BiQuad::getQ()
{
    QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "getQ : No implementation for BiQuad base class.");
    return 0.0f;
}

// Reads five floats, already normalised and in the stored order; nothing is checked or rescaled.
// It fills the base array, not the one a subclass returns from getCoefs.
void BiQuad::setCoefs(const float* coefs)
{
    std::copy(coefs, coefs + mCoefs.size(), mCoefs.begin());
}

// Coefficients stay as they are; only the two state values return to zero.
void BiQuad::clearState()
{
    mState.fill(0.0f);
}

// ---- Low- and high-pass

BqPassFilter::BqPassFilter(Kind kind, float sampleRate) : mKind(kind), mSampleRate(sampleRate) {}

// Members initialise in declaration order, where mSampleRate comes last, so w0 must be computed
// from the parameter and not from the member.
BqPassFilter::BqPassFilter(Kind kind, float gainDb, float freqHz, float q, float sampleRate)
    : mKind(kind), mGain(dbToGain(gainDb)),
      mW0(angularFrequency(clampedAtNyquist(freqHz, sampleRate), sampleRate)), mQ(q), mSampleRate(sampleRate)
{
    calcCoefs();
}

// Takes a linear gain, while setGain takes dB: 0.5 here equals about -6.02 dB there. The frequency
// is not limited as it is in the constructor. All three values are stored before the single
// recomputation.
void BqPassFilter::setAllParameters(float gain, float freqHz, float q)
{
    mGain = gain;
    mW0 = angularFrequency(freqHz, mSampleRate);
    mQ = q;
    calcCoefs();
}

void BqPassFilter::getCoefs(Coefs& out)
{
    out = mCoefs;
}

// Inverse of dbToGain; a gain of 0 yields minus infinity.
float BqPassFilter::getGain()
{
    return 20.0f * std::log10(mGain);
}

float BqPassFilter::getFreq()
{
    return frequencyOf(mW0, mSampleRate);
}

float BqPassFilter::getQ()
{
    return mQ;
}

void BqPassFilter::setGain(float gainDb)
{
    mGain = dbToGain(gainDb);
    calcCoefs();
}

void BqPassFilter::setFreq(float freqHz)
{
    mW0 = angularFrequency(freqHz, mSampleRate);
    calcCoefs();
}

void BqPassFilter::setQ(float q)
{
    mQ = q;
    calcCoefs();
}

void BqPassFilter::calcCoefs()
{
    const float cs = std::cos(mW0);
    const float sn = std::sin(mW0);
    // q must be non-zero. A larger q makes alpha smaller and the resonance sharper.
    const float alpha = sn / (2.0f * mQ);
    if (mKind == Kind::LowPass) {
        // The numerator is b1/2 * (1, 2, 1), a double zero at Nyquist. At DC it sums to 2 * mGain
        // * (1 - cs) against 2 * (1 - cs) in the denominator, so the passband gain is exactly
        // mGain.
        const float b1 = mGain * (1.0f - cs);
        normalise(mCoefs, b1 / 2.0f, b1, b1 / 2.0f, 1.0f + alpha, -2.0f * cs, 1.0f - alpha);
    } else {
        // Mirror of the low-pass: the middle coefficient changes sign, which puts the double zero
        // at DC and leaves a gain of mGain at Nyquist.
        const float onePlusCs = mGain * (1.0f + cs);
        normalise(mCoefs, onePlusCs / 2.0f, -onePlusCs, onePlusCs / 2.0f, 1.0f + alpha, -2.0f * cs,
                  1.0f - alpha);
    }
    setCoefs(mCoefs.data());
}

// ---- Peak

BqPeak::BqPeak() : mGain(0.0f), mW0(angularFrequency(100.0f, 32000.0f)), mQ(1.0f), mSampleRate(32000.0f) {}

BqPeak::BqPeak(float sampleRate) : mSampleRate(sampleRate) {}

BqPeak::BqPeak(float gainDb, float freqHz, float q, float sampleRate)
    : mGain(dbToShelfGain(gainDb)), mW0(angularFrequency(clampedAtNyquist(freqHz, sampleRate), sampleRate)),
      mQ(q), mSampleRate(sampleRate)
{
    calcCoefs();
}

// The first argument is A, not dB. For +6 dB pass about 1.413, or use setGain, which converts.
void BqPeak::setAllParameters(float gainCoefficient, float freqHz, float q)
{
    mGain = gainCoefficient;
    mW0 = angularFrequency(freqHz, mSampleRate);
    mQ = q;
    calcCoefs();
}

void BqPeak::getCoefs(Coefs& out)
{
    out = mCoefs;
}

// The factor is 40 and not 20 because mGain holds A, the square root of the linear peak gain.
float BqPeak::getGain()
{
    return 40.0f * std::log10(mGain);
}

float BqPeak::getFreq()
{
    return frequencyOf(mW0, mSampleRate);
}

float BqPeak::getQ()
{
    return mQ;
}

void BqPeak::setGain(float gainDb)
{
    mGain = dbToShelfGain(gainDb);
    calcCoefs();
}

void BqPeak::setGainCoefficient(float a)
{
    mGain = a;
    calcCoefs();
}

void BqPeak::setFreq(float freqHz)
{
    mW0 = angularFrequency(freqHz, mSampleRate);
    calcCoefs();
}

void BqPeak::setQ(float q)
{
    mQ = q;
    calcCoefs();
}

// The stored angle is not rescaled, so to set a frequency in Hz at the new rate call this before
// setFreq or setAllParameters.
void BqPeak::setFs(float sampleRate)
{
    mSampleRate = sampleRate;
}

void BqPeak::calcCoefs()
{
    const float cs = std::cos(mW0);
    const float sn = std::sin(mW0);
    const float alpha = sn / (2.0f * mQ);
    const float a = mGain;
    // A multiplies alpha in the numerator and divides it in the denominator, so the gain at w0 is
    // A * A. With A = 1 both sides are equal and the response is flat. A must be non-zero.
    normalise(mCoefs, 1.0f + alpha * a, -2.0f * cs, 1.0f - alpha * a, 1.0f + alpha / a, -2.0f * cs,
              1.0f - alpha / a);
    setCoefs(mCoefs.data());
}

// ---- Low and high shelf

BqShelfSVQ::BqShelfSVQ(Kind kind, float gainDb, float freqHz, float q, float sampleRate)
    : mKind(kind), mGain(dbToShelfGain(gainDb)),
      mW0(angularFrequency(clampedForShelfWithWarning(freqHz, sampleRate), sampleRate)), mQ(q),
      mSampleRate(sampleRate)
{
    calcCoefs();
}

// Takes A, not dB, and uses freqHz as given: the shelf limit is applied in the constructor and in
// setFreq, not here.
void BqShelfSVQ::setAllParameters(float gainCoefficient, float freqHz, float q)
{
    mGain = gainCoefficient;
    mW0 = angularFrequency(freqHz, mSampleRate);
    mQ = q;
    calcCoefs();
}

void BqShelfSVQ::getCoefs(Coefs& out)
{
    out = mCoefs;
}

float BqShelfSVQ::getGain()
{
    return 40.0f * std::log10(mGain);
}

float BqShelfSVQ::getFreq()
{
    return frequencyOf(mW0, mSampleRate);
}

float BqShelfSVQ::getQ()
{
    return mQ;
}

void BqShelfSVQ::setGain(float gainDb)
{
    mGain = dbToShelfGain(gainDb);
    calcCoefs();
}

void BqShelfSVQ::setGainCoefficient(float a)
{
    mGain = a;
    calcCoefs();
}

void BqShelfSVQ::setFreq(float freqHz)
{
    // Limits silently, without the constructor's warning, so repeated calls with a high frequency
    // do not fill the log.
    mW0 = angularFrequency(std::min(freqHz, shelfLimit(mSampleRate)), mSampleRate);
    calcCoefs();
}

void BqShelfSVQ::setFc(float freqHz)
{
    setFreq(freqHz);
}

void BqShelfSVQ::setQ(float q)
{
    mQ = q;
    calcCoefs();
}

// Converts dB to A and then follows setAllParameters, so the coefficients are computed once
// instead of three times.
void BqShelfSVQ::setAll(float gainDb, float freqHz, float q)
{
    setAllParameters(dbToShelfGain(gainDb), freqHz, q);
}

void BqShelfSVQ::calcCoefs()
{
    const float cs = std::cos(mW0);
    const float sn = std::sin(mW0);
    const float alpha = sn / (2.0f * mQ);
    const float a = mGain;
    // The square root needs A >= 0, which the dB conversion guarantees but setGainCoefficient and
    // setAllParameters leave to the caller.
    const float twoSqrtAAlpha = 2.0f * std::sqrt(a) * alpha;
    if (mKind == Kind::Low) {
        // Low shelf: at DC the sums reduce to 4 * A * A * (1 - cs) over 4 * (1 - cs), a gain of A
        // * A; at Nyquist they cancel to 1.
        const float b0 = a * ((a + 1.0f) - (a - 1.0f) * cs + twoSqrtAAlpha);
        const float b1 = 2.0f * a * ((a - 1.0f) - (a + 1.0f) * cs);
        const float b2 = a * ((a + 1.0f) - (a - 1.0f) * cs - twoSqrtAAlpha);
        const float a0 = (a + 1.0f) + (a - 1.0f) * cs + twoSqrtAAlpha;
        const float a1 = -2.0f * ((a - 1.0f) + (a + 1.0f) * cs);
        const float a2 = (a + 1.0f) + (a - 1.0f) * cs - twoSqrtAAlpha;
        normalise(mCoefs, b0, b1, b2, a0, a1, a2);
    } else {
        // High shelf: the low-shelf terms with the sign of cs flipped and b1 and a1 negated, which
        // swaps the ends: gain 1 at DC and A * A at Nyquist.
        const float b0 = a * ((a + 1.0f) + (a - 1.0f) * cs + twoSqrtAAlpha);
        const float b1 = -2.0f * a * ((a - 1.0f) + (a + 1.0f) * cs);
        const float b2 = a * ((a + 1.0f) + (a - 1.0f) * cs - twoSqrtAAlpha);
        const float a0 = (a + 1.0f) - (a - 1.0f) * cs + twoSqrtAAlpha;
        const float a1 = 2.0f * ((a - 1.0f) - (a + 1.0f) * cs);
        const float a2 = (a + 1.0f) - (a - 1.0f) * cs - twoSqrtAAlpha;
        normalise(mCoefs, b0, b1, b2, a0, a1, a2);
    }
    setCoefs(mCoefs.data());
}
