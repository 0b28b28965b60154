#pragma once

#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"

#include <string>
#include <vector>

// Base of every amp model: an output level (smoothed over 10 ms, once per block), a noise-gate preset, and a
// mono sum of the stereo input for the model to read. Loads and stores "outputLevel" and "gatePreset", then
// hands over to loadAmpParameters and storeAmpParameters.
class DspUnitACDAmp : public DspUnitBypassStereo
{
public:
    DspUnitACDAmp(std::string quarneId, int blockSize, float sampleRate);

    void processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight) override;
    void loadDspUnitStereo(DspArchive& archive) override;
    void storeDspUnitStereo(DspArchive& archive) override;

    virtual void processAmp(float* inLeft, float* inRight, float* outLeft, float* outRight) = 0;
    virtual void loadAmpParameters(DspArchive& archive) = 0;
    virtual void storeAmpParameters(DspArchive& archive) = 0;

    float getOutputLevel() { return mOutputLevel; }
    void setOutputLevel(const float& level);
    void initOutputLevel(const float& level);
    std::string getGatePreset() { return mGatePreset; }
    // One of "off", "low", "mid", "high", "super", "custom"; any other name is logged as an error and kept.
    void setGatePreset(const std::string& preset);
    void initGatePreset(const std::string& preset);

protected:
    // (left + right) / 2 of the current block.
    std::vector<float> mMonoBuffer;

private:
    using FloatSlot = PropertySlot<float, DspUnitACDAmp>;
    using StringSlot = PropertySlot<std::string, DspUnitACDAmp>;

    int mBlockSize;
    float mSampleRate;
    float mOutputLevel = 0.25f;
    ParameterFilter mOutputLevelSmoother;
    Parameter<float> mOutputLevelParameter;
    std::string mGatePreset = "off";
    Parameter<std::string> mGatePresetParameter;
};
