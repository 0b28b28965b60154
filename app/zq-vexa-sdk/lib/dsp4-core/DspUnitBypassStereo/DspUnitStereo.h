#pragma once

#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-math/ParameterFilter.h"

#include <string>

// A unit with a stereo input and output (ports 0 left, 1 right): input and output mutes that fade in 1 ms,
// a clip indicator, and the tap-tempo hooks through which a host hands the unit the preset tempo. The
// layers above implement processDspUnitStereo, loadDspUnitStereo and storeDspUnitStereo.
class DspUnitStereo : public DspUnit
{
public:
    DspUnitStereo(std::string quarneId, int blockSize, float sampleRate);

    void process() override;
    void load(DspArchive& archive) override;
    void store(DspArchive& archive) override;

    virtual void setTapTimeBPM(const float& bpm);
    virtual void initTapTimeBPM(const float& bpm);
    virtual float getTapTimeBPM();
    virtual void setTapTimeBPMSeamless(const float& bpm);
    virtual void initTapTimeBPMSeamless(const float& bpm);
    virtual float getTapTimeBPMSeamless();
    virtual void setTapTime(const float& seconds);
    virtual void initTapTime(const float& seconds);
    virtual float getTapTime();

    // Left in, right in, left out, right out.
    virtual void processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight) = 0;
    virtual void loadDspUnitStereo(DspArchive& archive) = 0;
    virtual void storeDspUnitStereo(DspArchive& archive) = 0;

    // Returns the flag and clears it. The clip state cannot be written.
    bool getClipState();
    void setClipState(const bool& clipped);
    void initClipState(const bool& clipped);
    bool getMuteInput() { return mMuteInput; }
    void setMuteInput(const bool& mute);
    void initMuteInput(const bool& mute);
    bool getMuteOutput() { return mMuteOutput; }
    void setMuteOutput(const bool& mute);
    void initMuteOutput(const bool& mute);

protected:
    // Shared with the bypass layer, whose own parameters and accessors reach the same state.
    void applyMuteInput(const char* category, bool mute, bool init);
    void applyMuteOutput(const char* category, bool mute, bool init);
    void rejectClipState(bool init);

    ClipChecker mClipChecker;
    bool mMuteInput = false;
    bool mMuteOutput = false;
    ParameterFilter mMuteInputGain;
    ParameterFilter mMuteOutputGain;

private:
    using FloatSlot = PropertySlot<float, DspUnitStereo>;
    using BoolSlot = PropertySlot<bool, DspUnitStereo>;

    Parameter<float> mTapTimeBPMParameter;
    Parameter<float> mTapTimeBPMSeamlessParameter;
    Parameter<float> mTapTimeParameter;
    int mBlockSize;
    Parameter<bool> mClipStateParameter;
    Parameter<bool> mMuteInputParameter;
    Parameter<bool> mMuteOutputParameter;
    float mTapTimeBPM = 0.0f;
};
