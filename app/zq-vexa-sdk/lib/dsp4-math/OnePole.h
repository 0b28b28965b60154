#pragma once

// First-order filters and the smoothers built on them. Single precision throughout; nothing allocates.

// exp(-2*pi*fc/fs) by the fastpow2 approximation, about 3e-5 off near 1 kHz at 44.1 kHz: the value the
// device's smoothers use when their time constant changes at run time.
float fastExpNegTwoPiFcOverFs(float fc, float sampleRate);

// One-pole low-pass: state <- state * b + input * a, with a + b = 1.
class Lpf
{
public:
    Lpf() = default;
    Lpf(float cutoffHz, float sampleRate);

    void setAccurateFc(float cutoffHz);
    // Cheaper than setAccurateFc; see fastExpNegTwoPiFcOverFs.
    void setFc(float cutoffHz);
    // Sets the pole b directly, kept within [0, 0.999] so the filter stays stable.
    void setCoeff(float pole);

    float calc(float input)
    {
        mState = mState * mFeedbackCoeff + input * mInputCoeff;
        return mState;
    }

    void clearState() { mState = 0.0f; }
    void setState(float state) { mState = state; }
    float getState() const { return mState; }
    float getInputCoeff() const { return mInputCoeff; }
    float getFeedbackCoeff() const { return mFeedbackCoeff; }
    float getSampleRate() const { return mSampleRate; }

private:
    float mSampleRate = 44100.0f;
    float mInputCoeff = 0.0f;
    float mFeedbackCoeff = 0.0f;
    float mState = 0.0f;
};

// A low-pass that follows a held target: set() latches the target, each calc() moves one step toward it.
class LatchedInputLpf
{
public:
    LatchedInputLpf(float cutoffHz, float rate);
    LatchedInputLpf(float initial, float cutoffHz, float rate);

    void set(float target) { mTarget = target; }
    void setTarget(float target) { mTarget = target; }
    void setState(float state) { mLpf.setState(state); }
    void setFc(float cutoffHz) { mLpf.setFc(cutoffHz); }

    float calc() { return mLpf.calc(mTarget); }

    float get() const { return mLpf.getState(); }
    float getState() const { return mLpf.getState(); }
    float getTarget() const { return mTarget; }
    const Lpf& getLpf() const { return mLpf; }

private:
    float mTarget = 0.0f;
    Lpf mLpf;
};

// One-pole high-pass: a low-pass tracks the input and the output is what the low-pass leaves over.
class Hpf
{
public:
    Hpf(float cutoffHz, float sampleRate, float initialState);

    void setFc(float cutoffHz);
    void setFastFc(float cutoffHz);
    void clearState() { mState = 0.0f; }
    void setState(float state) { mState = state; }

    float process(float input)
    {
        mState = mState + mCoeff * (input - mState);
        return input - mState;
    }

    float getCoeff() const { return mCoeff; }
    float getState() const { return mState; }

private:
    float mSampleRate;
    float mCoeff;
    float mState;
};
