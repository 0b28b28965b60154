#pragma once

#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-math/ParameterFilter.h"

#include <string>

// A split point of the signal-path templates: inputs 0-1 are the stereo source, outputs 0-1 path A (left,
// right), outputs 2-3 path B. The crossover values are kept and stored but not used by the processing.
class DU_ZQV_StereoSplit : public DspUnit
{
public:
    DU_ZQV_StereoSplit(std::string quarneId, int blockSize, float sampleRate);

    // Every parameter back to its default, with no glide.
    void initialize();

    void reset() override;
    void process() override;
    void load(DspArchive& archive) override;
    void store(DspArchive& archive) override;

    bool getEnableXover() { return mEnableXover; }
    void setEnableXover(const bool& value);
    void initEnableXover(const bool& value);
    float getXoverFreq() { return mXoverFreq; }
    void setXoverFreq(const float& value);
    void initXoverFreq(const float& value);
    float getBalanceA() { return mBalanceA; }
    void setBalanceA(const float& value);
    void initBalanceA(const float& value);
    float getBalanceB() { return mBalanceB; }
    void setBalanceB(const float& value);
    void initBalanceB(const float& value);
    float getLevelA() { return mLevelA; }
    void setLevelA(const float& value);
    void initLevelA(const float& value);
    float getLevelB() { return mLevelB; }
    void setLevelB(const float& value);
    void initLevelB(const float& value);

private:
    using FloatSlot = PropertySlot<float, DU_ZQV_StereoSplit>;
    using BoolSlot = PropertySlot<bool, DU_ZQV_StereoSplit>;

    int mBlockSize;
    float mSampleRate;
    bool mEnableXover;
    float mXoverFreq;
    float mBalanceA;
    float mBalanceB;
    float mLevelA;
    float mLevelB;
    ParameterFilter mXoverFreqSmoother;
    ParameterFilter mBalanceASmoother;
    ParameterFilter mBalanceBSmoother;
    ParameterFilter mLevelASmoother;
    ParameterFilter mLevelBSmoother;
    Parameter<bool> mEnableXoverParameter;
    Parameter<float> mXoverFreqParameter;
    Parameter<float> mBalanceAParameter;
    Parameter<float> mBalanceBParameter;
    Parameter<float> mLevelAParameter;
    Parameter<float> mLevelBParameter;
};
