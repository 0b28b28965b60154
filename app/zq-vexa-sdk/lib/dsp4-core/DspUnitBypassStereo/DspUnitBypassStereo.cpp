/*
 * Runs a stereo effect inside a crossfade between its output and the unprocessed input, with a
 * mute at each end and a clip check on the final signal. The setters only change flags, a type
 * name and filter targets; process() turns them into per-sample gains. A block is muted at the
 * input, scaled into the effect buffers, handed to processDspUnitStereo, mixed with the dry
 * signal, muted again and then checked. Mute and clip state belong to the stereo layer, so the
 * parameters of both layers act on the same filters and checker.
 */
#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace {

constexpr const char* kCategory = "DspUnitBypassStereo";
constexpr float kCrossfadeSec = 0.02f;
constexpr float kDefaultResistanceOhms = 1000000.0f;
constexpr float kDefaultCapacitancePf = 0.01f;

} // namespace

// The work buffers hold one block, or nothing for a block size of zero or less, where the loops in
// process() do not run either. Three of them take their size from mEffectLeft, so it must stay
// declared before them.
DspUnitBypassStereo::DspUnitBypassStereo(std::string quarneId, int blockSize, float sampleRate)
    : DspUnitStereo(std::move(quarneId), blockSize, sampleRate), mBlockSize(blockSize),
      mSampleRate(sampleRate), mCrossfade(kCrossfadeSec, kCrossfadeSec, sampleRate, 0.0f, 1.0f, 0.0f),
      mBypassParameter("bypass", BoolSlot(this, &DspUnitBypassStereo::getBypass,
                                          &DspUnitBypassStereo::setBypass, &DspUnitBypassStereo::initBypass)),
      mBypassTypeParameter("bypassType", StringSlot(this, &DspUnitBypassStereo::getBypassType,
                                                    &DspUnitBypassStereo::setBypassType,
                                                    &DspUnitBypassStereo::initBypassType)),
      mClipStateParameter("clipState",
                          BoolSlot(this, &DspUnitBypassStereo::getClipState,
                                   &DspUnitBypassStereo::setClipState, &DspUnitBypassStereo::initClipState)),
      mMuteInputParameter("muteInput",
                          BoolSlot(this, &DspUnitBypassStereo::getMuteInput,
                                   &DspUnitBypassStereo::setMuteInput, &DspUnitBypassStereo::initMuteInput)),
      mMuteOutputParameter("muteOutput", BoolSlot(this, &DspUnitBypassStereo::getMuteOutput,
                                                  &DspUnitBypassStereo::setMuteOutput,
                                                  &DspUnitBypassStereo::initMuteOutput)),
      mEffectLeft(static_cast<size_t>(blockSize > 0 ? blockSize : 0), 0.0f),
      mEffectRight(mEffectLeft.size(), 0.0f), mWetGain(mEffectLeft.size(), 0.0f),
      mDryGain(mEffectLeft.size(), 0.0f)
{
    setBypassType("Post");
    DspUnitBypassStereo::setBypass(false);
    DspUnitBypassStereo::setGlobalFxBypass(false);
    // The set forms aim the gains at 1 without resetting them, which keeps the fade-in that the
    // stereo constructor began.
    setMuteInput(false);
    setMuteOutput(false);

    // These replace the stereo layer's entries of the same ids.
    addReservedParameter(mBypassParameter);
    addReservedParameter(mBypassTypeParameter);
    addReservedParameter(mClipStateParameter);
    addReservedParameter(mMuteInputParameter);
    addReservedParameter(mMuteOutputParameter);
}

void DspUnitBypassStereo::process()
{
    float* inLeft = getInputBuffer(0);
    float* inRight = getInputBuffer(1);
    float* outLeft = getOutputBuffer(0);
    float* outRight = getOutputBuffer(1);
    // Either bypass alone sends the crossfade toward dry; both must be off before it heads back to
    // wet.
    const bool engaged = !mBypass && !mGlobalFxBypass;
    const bool fadeInput = mBypassMode != kPostNoPreKill;

    for (int i = 0; i < mBlockSize; ++i) {
        const float inputGain = mMuteInputGain.mFilter.calc();
        // The muted samples go back into the input buffers because the dry mix further down reads
        // them again and has to be muted too.
        inLeft[i] *= inputGain;
        inRight[i] *= inputGain;
        float dry = 0.0f;
        float wet = 0.0f;
        EqualPowerCrossfadeTaper::gains(mCrossfade.calc(engaged), dry, wet);
        // The gains are kept per sample because the effect runs over the whole block before its
        // output is scaled. In "Post" the wet gain acts on both sides: halfway through, the effect
        // path gets 0.70335 * 0.70335, about 0.495, while the dry path gets 0.70335.
        mWetGain[i] = wet;
        mDryGain[i] = dry;
        mEffectLeft[i] = fadeInput ? wet * inLeft[i] : inLeft[i];
        mEffectRight[i] = fadeInput ? wet * inRight[i] : inRight[i];
    }

    // Input and output are the same buffers, so an effect must finish with an input sample before
    // writing over it. The call is made during bypass as well, which is how a "Pre" tail keeps
    // sounding on silent input.
    processDspUnitStereo(mEffectLeft.data(), mEffectRight.data(), mEffectLeft.data(), mEffectRight.data());

    const bool fadeOutput = mBypassMode != kPre || mGlobalFxBypass;
    for (int i = 0; i < mBlockSize; ++i) {
        const float effectGain = fadeOutput ? mWetGain[i] : 1.0f;
        outLeft[i] = effectGain * mEffectLeft[i] + mDryGain[i] * inLeft[i];
        outRight[i] = effectGain * mEffectRight[i] + mDryGain[i] * inRight[i];
    }
    for (int i = 0; i < mBlockSize; ++i) {
        const float outputGain = mMuteOutputGain.mFilter.calc();
        outLeft[i] *= outputGain;
        outRight[i] *= outputGain;
    }
    mClipChecker.process(outLeft, outRight, mBlockSize);
}

void DspUnitBypassStereo::load(DspArchive& archive)
{
    // The current values go in as defaults, and the init path applies the result without a fade.
    bool bypass = mBypass;
    archive.get("bypass", bypass);
    mBypassParameter.init(bypass);
    std::string type = mBypassTypeName;
    archive.get("bypassType", type);
    mBypassTypeParameter.init(type);
    loadDspUnitStereo(archive);
}

void DspUnitBypassStereo::store(DspArchive& archive)
{
    // The global bypass and the mutes are not written, so a stored preset carries only the unit's
    // own bypass state.
    archive.set("bypass", mBypass);
    archive.set("bypassType", mBypassTypeName);
    storeDspUnitStereo(archive);
}

void DspUnitBypassStereo::setGlobalFxBypass(bool bypass)
{
    ZQ_INFO(kCategory, "setGlobalFxBypass(%d)", bypass ? 1 : 0);
    mGlobalFxBypass = bypass;
}

void DspUnitBypassStereo::setBypass(const bool& bypass)
{
    ZQ_INFO(kCategory, "Bypass set, %d", bypass ? 1 : 0);
    mBypass = bypass;
}

void DspUnitBypassStereo::initBypass(const bool& bypass)
{
    ZQ_INFO(kCategory, "Bypass init, %d", bypass ? 1 : 0);
    mBypass = bypass;
    // Position 0 is fully dry and 1 fully wet. The global flag counts here too: a unit initialised
    // as active under a global bypass starts at 0, where process() would otherwise have to fade it
    // out first.
    mCrossfade.setState(mBypass || mGlobalFxBypass ? 0.0f : 1.0f);
}

float DspUnitBypassStereo::getDspUnitResistanceOhms() const
{
    ZQ_INFO(kCategory, "getDspUnitImpedance: (%i) Default value",
                      static_cast<int>(kDefaultResistanceOhms));
    return kDefaultResistanceOhms;
}

float DspUnitBypassStereo::getDspUnitCapacitancePf() const
{
    ZQ_INFO(kCategory, "getDspUnitCapacitance: (%f) Default value",
                      static_cast<double>(kDefaultCapacitancePf));
    return kDefaultCapacitancePf;
}

void DspUnitBypassStereo::setBypassType(const std::string& type)
{
    ZQ_INFO(kCategory, "BypassType set, %s", type.c_str());
    mBypassTypeName = type;
    // The name becomes a number here so that process() compares integers, not strings.
    if (type == "Pre") {
        mBypassMode = kPre;
    } else if (type == "Post") {
        mBypassMode = kPost;
    } else if (type == "PostNoPreKill") {
        mBypassMode = kPostNoPreKill;
    } else {
        ZQ_WARN("invalid type, defaulting to Post");
        mBypassMode = kPost;
    }
}

void DspUnitBypassStereo::initBypassType(const std::string& type)
{
    ZQ_INFO(kCategory, "BypassType init, %s", type.c_str());
    setBypassType(type);
}

bool DspUnitBypassStereo::getClipState()
{
    return mClipChecker.getClipState();
}

void DspUnitBypassStereo::setClipState(const bool& clipped)
{
    // The argument is ignored; the call only logs a warning.
    rejectClipState(false);
}

void DspUnitBypassStereo::initClipState(const bool& clipped)
{
    rejectClipState(true);
}

void DspUnitBypassStereo::setMuteInput(const bool& mute)
{
    // The category only labels the log line; the flag and gain that change are the stereo layer's.
    applyMuteInput(kCategory, mute, false);
}

void DspUnitBypassStereo::initMuteInput(const bool& mute)
{
    applyMuteInput(kCategory, mute, true);
}

void DspUnitBypassStereo::setMuteOutput(const bool& mute)
{
    applyMuteOutput(kCategory, mute, false);
}

void DspUnitBypassStereo::initMuteOutput(const bool& mute)
{
    applyMuteOutput(kCategory, mute, true);
}
