/*
 * Frames a stereo effect with an input mute, an output mute and a clip check, and keeps the tempo
 * a host hands in. process() fades the input buffers in place, lets the derived class write the
 * output buffers, fades those and checks them last. The mute methods only set a target; the
 * filters move toward it as process() steps them. Saving and loading go straight to the derived
 * class, so mutes, tempo and clip state are not archived at this level.
 */
#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"

#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace {
constexpr const char* kCategory = "DspUnitStereo";
}

DspUnitStereo::DspUnitStereo(std::string quarneId, int blockSize, float sampleRate)
    : DspUnit(std::move(quarneId), 2, 2, blockSize), mMuteInputGain(DEFAULT_BYPASS_SMOOTHING_TC, sampleRate),
      mMuteOutputGain(DEFAULT_BYPASS_SMOOTHING_TC, sampleRate),
      mTapTimeBPMParameter("tapTimeBPM",
                           FloatSlot(this, &DspUnitStereo::getTapTimeBPM, &DspUnitStereo::setTapTimeBPM,
                                     &DspUnitStereo::initTapTimeBPM)),
      mTapTimeBPMSeamlessParameter("tapTimeBPMSeamless",
                                   FloatSlot(this, &DspUnitStereo::getTapTimeBPMSeamless,
                                             &DspUnitStereo::setTapTimeBPMSeamless,
                                             &DspUnitStereo::initTapTimeBPMSeamless)),
      mTapTimeParameter("tapTime", FloatSlot(this, &DspUnitStereo::getTapTime, &DspUnitStereo::setTapTime,
                                             &DspUnitStereo::initTapTime)),
      mBlockSize(blockSize),
      mClipStateParameter("clipState", BoolSlot(this, &DspUnitStereo::getClipState,
                                                &DspUnitStereo::setClipState, &DspUnitStereo::initClipState)),
      mMuteInputParameter("muteInput", BoolSlot(this, &DspUnitStereo::getMuteInput,
                                                &DspUnitStereo::setMuteInput, &DspUnitStereo::initMuteInput)),
      mMuteOutputParameter("muteOutput",
                           BoolSlot(this, &DspUnitStereo::getMuteOutput, &DspUnitStereo::setMuteOutput,
                                    &DspUnitStereo::initMuteOutput))
{
    // A new unit fades in: the gains start at 0 and rise toward 1.
    setMuteInput(false);
    setMuteOutput(false);

    addReservedParameter(mClipStateParameter);
    addReservedParameter(mMuteInputParameter);
    addReservedParameter(mMuteOutputParameter);
    addReservedParameter(mTapTimeBPMParameter);
    addReservedParameter(mTapTimeBPMSeamlessParameter);
    addReservedParameter(mTapTimeParameter);
}

void DspUnitStereo::process()
{
    float* inLeft = getInputBuffer(0);
    float* inRight = getInputBuffer(1);
    float* outLeft = getOutputBuffer(0);
    float* outRight = getOutputBuffer(1);
    for (int i = 0; i < mBlockSize; ++i) {
        // One filter step per sample serves both channels, so left and right fade alike and the
        // fade lasts equally long at any block size.
        const float gain = mMuteInputGain.mFilter.calc();
        inLeft[i] *= gain;
        inRight[i] *= gain;
    }
    // The effect receives the input after the mute, so muting the input silences what is fed in
    // but lets a tail already inside the effect play on.
    processDspUnitStereo(inLeft, inRight, outLeft, outRight);
    for (int i = 0; i < mBlockSize; ++i) {
        const float gain = mMuteOutputGain.mFilter.calc();
        outLeft[i] *= gain;
        outRight[i] *= gain;
    }
    mClipChecker.process(outLeft, outRight, mBlockSize);
}

void DspUnitStereo::load(DspArchive& archive)
{
    loadDspUnitStereo(archive);
}

void DspUnitStereo::store(DspArchive& archive)
{
    storeDspUnitStereo(archive);
}

void DspUnitStereo::setTapTimeBPM(const float& bpm)
{
    // Setting and initialising the tempo do the same here because this class smooths nothing; a
    // derived class that glides to a new tempo can override the two differently.
    mTapTimeBPM = bpm;
}

void DspUnitStereo::initTapTimeBPM(const float& bpm)
{
    mTapTimeBPM = bpm;
}

float DspUnitStereo::getTapTimeBPM()
{
    return mTapTimeBPM;
}

void DspUnitStereo::setTapTimeBPMSeamless(const float& bpm)
{
    // Goes through the virtual setTapTimeBPM, so a derived class that overrides only that method
    // also receives seamless changes.
    setTapTimeBPM(bpm);
}

void DspUnitStereo::initTapTimeBPMSeamless(const float& bpm)
{
    initTapTimeBPM(bpm);
}

float DspUnitStereo::getTapTimeBPMSeamless()
{
    return getTapTimeBPM();
}

// A hook without effect at this level: values are dropped and getTapTime returns 0 unless a
// derived class overrides them.
void DspUnitStereo::setTapTime(const float& seconds) {}

void DspUnitStereo::initTapTime(const float& seconds) {}

float DspUnitStereo::getTapTime()
{
    return 0.0f;
}

bool DspUnitStereo::getClipState()
{
    return mClipChecker.getClipState();
}

// Writing the clip state changes nothing and only logs a warning, worded by whether the call came
// as a set or an init.
void DspUnitStereo::rejectClipState(bool init)
{
    if (init) {
        ZQ_WARN("initClipState not implemented");
    } else {
        ZQ_WARN("setClipState not implemented");
    }
}

void DspUnitStereo::setClipState(const bool& clipped)
{
    rejectClipState(false);
}

void DspUnitStereo::initClipState(const bool& clipped)
{
    rejectClipState(true);
}

void DspUnitStereo::applyMuteInput(const char* category, bool mute, bool init)
{
    if (init) {
        ZQ_INFO(category, "MuteInput init, %d", mute ? 1 : 0);
    } else {
        ZQ_INFO(category, "MuteInput set, %d", mute ? 1 : 0);
    }
    mMuteInput = mute;
    mMuteInputGain.set(mute ? 0.0f : 1.0f);
    if (init) {
        // Init restarts from silence whichever state is asked for: unmuted rises from 0 to 1,
        // while muted has both gain and target at 0 and is silent from the first sample. A plain
        // set leaves the current gain alone, so unmuting during a fade-out at 0.4 climbs from 0.4
        // and does not jump.
        mMuteInputGain.setState(0.0f);
    }
}

void DspUnitStereo::applyMuteOutput(const char* category, bool mute, bool init)
{
    if (init) {
        ZQ_INFO(category, "MuteOutput init, %d", mute ? 1 : 0);
    } else {
        ZQ_INFO(category, "MuteOutput set, %d", mute ? 1 : 0);
    }
    mMuteOutput = mute;
    // The output gain follows the same rule as the input gain: set changes the target only, init
    // also drops the gain to 0.
    mMuteOutputGain.set(mute ? 0.0f : 1.0f);
    if (init) {
        mMuteOutputGain.setState(0.0f);
    }
}

void DspUnitStereo::setMuteInput(const bool& mute)
{
    applyMuteInput(kCategory, mute, false);
}

void DspUnitStereo::initMuteInput(const bool& mute)
{
    applyMuteInput(kCategory, mute, true);
}

void DspUnitStereo::setMuteOutput(const bool& mute)
{
    applyMuteOutput(kCategory, mute, false);
}

void DspUnitStereo::initMuteOutput(const bool& mute)
{
    applyMuteOutput(kCategory, mute, true);
}
