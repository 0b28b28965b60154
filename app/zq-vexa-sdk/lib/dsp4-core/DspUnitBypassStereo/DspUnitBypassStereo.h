#pragma once

#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"
#include "dsp4-core/DspUnitBypassStereo/MixTaper.h"

#include <string>
#include <vector>

// A stereo unit that can be bypassed. Bypass crossfades over 20 ms between the effect and the dry signal
// with an equal-power taper; the bypass type decides what is faded:
//   "Pre"           only the effect's input, so a delay or reverb tail rings on after bypass;
//   "Post"          the effect's input and output (the default);
//   "PostNoPreKill" only the effect's output.
// The global FX bypass always fades the output too, so tails stop.
class DspUnitBypassStereo : public DspUnitStereo
{
public:
    DspUnitBypassStereo(std::string quarneId, int blockSize, float sampleRate);

    void process() override;
    // "bypass" and "bypassType", then the layer above.
    void load(DspArchive& archive) override;
    void store(DspArchive& archive) override;
    void setGlobalFxBypass(bool bypass) override;

    // Fades to the new state over the following samples.
    virtual void setBypass(const bool& bypass);
    // Jumps to the new state, as when a preset is loaded.
    virtual void initBypass(const bool& bypass);
    // The input impedance that the graph host reports for the first active unit.
    virtual float getDspUnitResistanceOhms() const;
    virtual float getDspUnitCapacitancePf() const;

    bool getBypass() { return mBypass; }
    std::string getBypassType() { return mBypassTypeName; }
    // An unknown name selects "Post" with a warning but is kept as given, so it is stored back unchanged.
    void setBypassType(const std::string& type);
    void initBypassType(const std::string& type);

    // The same state as the stereo layer's, reached through this layer's own parameters.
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
    enum BypassMode
    {
        kPre = 0,
        kPost = 1,
        kPostNoPreKill = 2
    };

    int getBypassMode() const { return mBypassMode; }
    float getCrossfadePosition() const { return mCrossfade.getState(); }

private:
    using BoolSlot = PropertySlot<bool, DspUnitBypassStereo>;
    using StringSlot = PropertySlot<std::string, DspUnitBypassStereo>;

    int mBlockSize;
    float mSampleRate;
    bool mBypass = false;
    bool mGlobalFxBypass = false;
    int mBypassMode = kPost;
    std::string mBypassTypeName = "Post";
    Ramper mCrossfade;
    EqualPowerCrossfadeTaper mTaper;
    Parameter<bool> mBypassParameter;
    Parameter<std::string> mBypassTypeParameter;
    Parameter<bool> mClipStateParameter;
    Parameter<bool> mMuteInputParameter;
    Parameter<bool> mMuteOutputParameter;
    std::vector<float> mEffectLeft;
    std::vector<float> mEffectRight;
    std::vector<float> mWetGain;
    std::vector<float> mDryGain;
};
