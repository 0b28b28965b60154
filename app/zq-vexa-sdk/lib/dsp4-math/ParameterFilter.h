#pragma once

#include "dsp4-math/OnePole.h"

// Glides a level, mute or crossfade from its old to its new value so that a change does not jump. The
// rate is how often the owner steps it (the sample rate for per-sample smoothing, the block rate for
// per-block smoothing); each step is one calc().
class ParameterFilter
{
public:
    static constexpr float DEFAULT_KNOB_TC = 0.0032f;

    explicit ParameterFilter(float rate);
    ParameterFilter(float timeConstantSec, float rate);
    ParameterFilter(float initial, float timeConstantSec, float rate);

    void set(float target) { mFilter.set(target); }
    // The output jumps to the value and then glides back toward the unchanged target.
    void setState(float state) { mFilter.setState(state); }
    void setImmediate(float value)
    {
        mFilter.set(value);
        mFilter.setState(value);
    }
    void setTimeConstant(float timeConstantSec);

    float calc() { return mFilter.calc(); }
    float get() const { return mFilter.get(); }
    float getTarget() const { return mFilter.getTarget(); }

    // Owners step the embedded low-pass directly.
    LatchedInputLpf mFilter;
};

// A linear ramp between two bounds with separate rise and fall times: the whole range takes
// attack time * rate upward steps and release time * rate downward steps.
class Ramper
{
public:
    Ramper(float attackSec, float releaseSec, float rate, float min, float max, float initial);

    float calc(bool up);
    void setAttackTc(float attackSec);
    void setReleaseTc(float releaseSec);
    void setState(float state);
    float getState() const { return mState; }

private:
    float clamp(float value) const;

    float mRate;
    float mMin;
    float mMax;
    float mAttackStep;
    float mReleaseStep;
    float mState;
};

// A latched "exceeded full scale" flag: it rises in process() and falls only when read with getClipState().
// Exactly +-1.0 is not a clip.
class ClipChecker
{
public:
    void process(const float* x);
    void process(const float* left, const float* right);
    void process(const float* x, int count);
    void process(const float* left, const float* right, int count);

    bool getClipState();
    bool getClipStateNoClear() const { return mClipped; }

private:
    bool mClipped = false;
};
