/*
 * Declares the unit that joins two stereo paths of a template into one. Each control value appears
 * in three forms that belong together: a plain member with the clamped target, a smoother that
 * moves towards it, and a Parameter that ties a text id to the accessors. Writes should go through
 * a setter or initialiser, as these keep member and smoother in step.
 */
#pragma once

#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-math/ParameterFilter.h"

#include <string>

// A mix point of the signal-path templates: inputs 0-1 are path A (left, right), inputs 2-3 path B, outputs
// 0-1 the mix. Every value is clamped to [0, 1] on each write; setters glide, initialisers jump.
class DU_ZQV_StereoMix : public DspUnit
{
public:
    DU_ZQV_StereoMix(std::string quarneId, int blockSize, float sampleRate);

    // Every parameter back to its default, with no glide.
    void initialize();

    void reset() override;
    void process() override;
    // load and store use the parameter ids as archive keys, so renaming an id cuts the link to
    // values stored earlier.
    void load(DspArchive& archive) override;
    void store(DspArchive& archive) override;

    float getToneA() { return mToneA; }
    void setToneA(const float& value);
    void initToneA(const float& value);
    float getToneB() { return mToneB; }
    void setToneB(const float& value);
    void initToneB(const float& value);
    float getPanA() { return mPanA; }
    void setPanA(const float& value);
    void initPanA(const float& value);
    float getPanB() { return mPanB; }
    void setPanB(const float& value);
    void initPanB(const float& value);
    float getLevelA() { return mLevelA; }
    void setLevelA(const float& value);
    void initLevelA(const float& value);
    float getLevelB() { return mLevelB; }
    void setLevelB(const float& value);
    void initLevelB(const float& value);
    float getMainLevel() { return mMainLevel; }
    void setMainLevel(const float& value);
    void initMainLevel(const float& value);

private:
    using FloatSlot = PropertySlot<float, DU_ZQV_StereoMix>;

    int mBlockSize;
    float mSampleRate;
    // Targets in [0, 1], not the momentary values that process applies.
    float mToneA;
    float mToneB;
    float mPanA;
    float mPanB;
    float mLevelA;
    float mLevelB;
    float mMainLevel;
    // Advanced at block rate, so they depend on the sample rate and block size given at
    // construction.
    ParameterFilter mToneASmoother;
    ParameterFilter mToneBSmoother;
    ParameterFilter mPanASmoother;
    ParameterFilter mPanBSmoother;
    ParameterFilter mLevelASmoother;
    ParameterFilter mLevelBSmoother;
    ParameterFilter mMainLevelSmoother;
    // These hold slots bound to this object and its accessors.
    Parameter<float> mToneAParameter;
    Parameter<float> mToneBParameter;
    Parameter<float> mPanAParameter;
    Parameter<float> mPanBParameter;
    Parameter<float> mLevelAParameter;
    Parameter<float> mLevelBParameter;
    Parameter<float> mMainLevelParameter;
};
