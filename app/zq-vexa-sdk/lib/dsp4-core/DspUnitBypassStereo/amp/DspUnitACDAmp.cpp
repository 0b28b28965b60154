/*
 * Wraps an amp model with a mono sum before it and a smoothed output level after it. The bypass
 * layer calls processDspUnitStereo with input that is already muted and crossfaded; the model's
 * processAmp does the sound, and the level is applied to what it wrote. The gate preset is held as
 * a name for others to read, since nothing in this audio path uses it.
 */
#include "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmp.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace {

constexpr float kDefaultOutputLevel = 0.25f;
constexpr float kOutputLevelTimeConstantSec = 0.01f;
const char* const kGatePresets[] = {"off", "low", "mid", "high", "super", "custom"};

} // namespace

DspUnitACDAmp::DspUnitACDAmp(std::string quarneId, int blockSize, float sampleRate)
    : DspUnitBypassStereo(std::move(quarneId), blockSize, sampleRate),
      mMonoBuffer(static_cast<size_t>(blockSize > 0 ? blockSize : 0), 0.0f), mBlockSize(blockSize),
      mSampleRate(sampleRate),
      mOutputLevelSmoother(kOutputLevelTimeConstantSec, sampleRate / static_cast<float>(blockSize)),
      mOutputLevelParameter("outputLevel",
                            FloatSlot(this, &DspUnitACDAmp::getOutputLevel, &DspUnitACDAmp::setOutputLevel,
                                      &DspUnitACDAmp::initOutputLevel)),
      mGatePresetParameter("gatePreset",
                           StringSlot(this, &DspUnitACDAmp::getGatePreset, &DspUnitACDAmp::setGatePreset,
                                      &DspUnitACDAmp::initGatePreset))
{
    addParameter(mOutputLevelParameter);
    addParameter(mGatePresetParameter);
    // Init places the smoother directly on the level, so a new unit does not glide up to it.
    initOutputLevel(kDefaultOutputLevel);
    setGatePreset("off");
}

void DspUnitACDAmp::processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight)
{
    for (int i = 0; i < mBlockSize; ++i) {
        // The sum must be taken before processAmp: the bypass layer passes the same buffers as
        // input and output, so the model's writes replace the input.
        mMonoBuffer[static_cast<size_t>(i)] = (inLeft[i] + inRight[i]) * 0.5f;
    }
    processAmp(inLeft, inRight, outLeft, outRight);
    // Stepping this inside the sample loop would make the level settle a whole block size too
    // fast.
    const float level = mOutputLevelSmoother.mFilter.calc();
    for (int i = 0; i < mBlockSize; ++i) {
        outLeft[i] *= level;
        outRight[i] *= level;
    }
}

void DspUnitACDAmp::loadDspUnitStereo(DspArchive& archive)
{
    float level = mOutputLevel;
    archive.get("outputLevel", level);
    mOutputLevelParameter.init(level);
    std::string gate = mGatePreset;
    archive.get("gatePreset", gate);
    mGatePresetParameter.init(gate);
    // The model loads last and so finds the output level and gate preset already in place.
    loadAmpParameters(archive);
}

void DspUnitACDAmp::storeDspUnitStereo(DspArchive& archive)
{
    archive.set("outputLevel", mOutputLevel);
    archive.set("gatePreset", mGatePreset);
    storeAmpParameters(archive);
}

void DspUnitACDAmp::setOutputLevel(const float& level)
{
    ZQ_INFO("DspUnitACDAmp", "OutputLevel set, %f", static_cast<double>(level));
    mOutputLevel = level;
    mOutputLevelSmoother.set(level);
}

void DspUnitACDAmp::initOutputLevel(const float& level)
{
    ZQ_INFO("DspUnitAmp", "OutputLevel init, %f", static_cast<double>(level));
    mOutputLevel = level;
    mOutputLevelSmoother.setImmediate(level);
}

void DspUnitACDAmp::setGatePreset(const std::string& preset)
{
    ZQ_INFO("DspUnitAmp", "Gate set, %s", preset.c_str());
    mGatePreset = preset;
    // The name is compared by content, and a match returns before the error is logged.
    for (const char* known : kGatePresets) {
        if (preset == known) {
            return;
        }
    }
    ZQ_ERROR("invalid gate preset value: %s", preset.c_str());
}

void DspUnitACDAmp::initGatePreset(const std::string& preset)
{
    setGatePreset(preset);
}
