/*
 * Mixes two stereo paths down to one, with a level and a balance per path and a main level over
 * the sum. A control value is clamped, kept in its member and handed to a smoother; process takes
 * one smoothed value per block and applies it to all the samples of that block. Setters let the
 * smoother glide to the new value, while initialisers, which initialize uses too, make it jump.
 * load and store walk the same list of parameters and address the archive by parameter id.
 */
#include "dsp4-core/DspUnit/DU_ZQV_StereoMix.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kDefaultTone = 0.5f;
constexpr float kDefaultPan = 0.5f;
// Half level per path, so two identical signals at unity add up to unity again: 0.5 * s + 0.5 * s
// = s. This matches the splitter, whose path levels default to 1.
constexpr float kDefaultLevel = 0.5f;
constexpr float kDefaultMainLevel = 1.0f;

float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Gain of one channel of a path from its balance: 0.5 keeps both channels at unity, 0 only the left,
// 1 only the right.
float leftGain(float balance)
{
    // The slope of 2 puts the whole fade into the upper half of the range: 0.25 gives 1.5, clamped
    // to 1, and 0.75 gives 0.5.
    return std::clamp(2.0f - 2.0f * balance, 0.0f, 1.0f);
}

float rightGain(float balance)
{
    // Mirror image of leftGain: 0.25 gives 0.5, and anything from 0.5 up gives 1.
    return std::clamp(2.0f * balance, 0.0f, 1.0f);
}

} // namespace

// The base class is given four input and two output channels, the indexes that process uses. The
// smoothers get the rate of blocks, not of samples, because process advances them once per block:
// 48000 Hz with blocks of 64 makes 750 steps a second. Handing them the plain sample rate would
// stretch the glides by the block size.
DU_ZQV_StereoMix::DU_ZQV_StereoMix(std::string quarneId, int blockSize, float sampleRate)
    : DspUnit(std::move(quarneId), 4, 2, blockSize), mBlockSize(blockSize), mSampleRate(sampleRate),
      mToneA(kDefaultTone), mToneB(kDefaultTone), mPanA(kDefaultPan), mPanB(kDefaultPan),
      mLevelA(kDefaultLevel), mLevelB(kDefaultLevel), mMainLevel(kDefaultMainLevel),
      mToneASmoother(sampleRate / static_cast<float>(blockSize)),
      mToneBSmoother(sampleRate / static_cast<float>(blockSize)),
      mPanASmoother(sampleRate / static_cast<float>(blockSize)),
      mPanBSmoother(sampleRate / static_cast<float>(blockSize)),
      mLevelASmoother(sampleRate / static_cast<float>(blockSize)),
      mLevelBSmoother(sampleRate / static_cast<float>(blockSize)),
      mMainLevelSmoother(sampleRate / static_cast<float>(blockSize)),
      mToneAParameter("toneA", FloatSlot(this, &DU_ZQV_StereoMix::getToneA, &DU_ZQV_StereoMix::setToneA,
                                         &DU_ZQV_StereoMix::initToneA)),
      mToneBParameter("toneB", FloatSlot(this, &DU_ZQV_StereoMix::getToneB, &DU_ZQV_StereoMix::setToneB,
                                         &DU_ZQV_StereoMix::initToneB)),
      mPanAParameter("panA", FloatSlot(this, &DU_ZQV_StereoMix::getPanA, &DU_ZQV_StereoMix::setPanA,
                                       &DU_ZQV_StereoMix::initPanA)),
      mPanBParameter("panB", FloatSlot(this, &DU_ZQV_StereoMix::getPanB, &DU_ZQV_StereoMix::setPanB,
                                       &DU_ZQV_StereoMix::initPanB)),
      mLevelAParameter("levelA", FloatSlot(this, &DU_ZQV_StereoMix::getLevelA, &DU_ZQV_StereoMix::setLevelA,
                                           &DU_ZQV_StereoMix::initLevelA)),
      mLevelBParameter("levelB", FloatSlot(this, &DU_ZQV_StereoMix::getLevelB, &DU_ZQV_StereoMix::setLevelB,
                                           &DU_ZQV_StereoMix::initLevelB)),
      mMainLevelParameter("mainLevel",
                          FloatSlot(this, &DU_ZQV_StereoMix::getMainLevel, &DU_ZQV_StereoMix::setMainLevel,
                                    &DU_ZQV_StereoMix::initMainLevel))
{
    addParameter(mToneAParameter);
    addParameter(mToneBParameter);
    addParameter(mPanAParameter);
    addParameter(mPanBParameter);
    addParameter(mLevelAParameter);
    addParameter(mLevelBParameter);
    addParameter(mMainLevelParameter);
    // The initialiser list has set the members only; this also puts the smoothers at the defaults,
    // so the first block does not glide in from another value.
    initialize();
}

void DU_ZQV_StereoMix::initialize()
{
    initToneA(kDefaultTone);
    initToneB(kDefaultTone);
    initPanA(kDefaultPan);
    initPanB(kDefaultPan);
    initLevelA(kDefaultLevel);
    initLevelB(kDefaultLevel);
    initMainLevel(kDefaultMainLevel);
}

// Generates the setter and initialiser of one value. The member takes the clamped value first and
// the smoother is fed from the member, so both hold the same limited target. The getter therefore
// returns the target at once, even while the smoother is still on its way to it.
#define ZQ_MIX_VALUE(Name, member, smoother)                                                                 \
    void DU_ZQV_StereoMix::set##Name(const float& value)                                                     \
    {                                                                                                        \
        member = clampUnit(value);                                                                           \
        smoother.set(member);                                                                                \
    }                                                                                                        \
    void DU_ZQV_StereoMix::init##Name(const float& value)                                                    \
    {                                                                                                        \
        member = clampUnit(value);                                                                           \
        smoother.setImmediate(member);                                                                       \
    }

ZQ_MIX_VALUE(ToneA, mToneA, mToneASmoother)
ZQ_MIX_VALUE(ToneB, mToneB, mToneBSmoother)
ZQ_MIX_VALUE(PanA, mPanA, mPanASmoother)
ZQ_MIX_VALUE(PanB, mPanB, mPanBSmoother)
ZQ_MIX_VALUE(LevelA, mLevelA, mLevelASmoother)
ZQ_MIX_VALUE(LevelB, mLevelB, mLevelBSmoother)
ZQ_MIX_VALUE(MainLevel, mMainLevel, mMainLevelSmoother)

#undef ZQ_MIX_VALUE

void DU_ZQV_StereoMix::reset() {}

// Call once per block: each calc() moves its smoother one step, so an extra call would shorten the
// glides. The gains stay constant within a block.
void DU_ZQV_StereoMix::process()
{
    const float panA = mPanASmoother.calc();
    const float panB = mPanBSmoother.calc();
    const float levelA = mLevelASmoother.calc();
    const float levelB = mLevelBSmoother.calc();
    const float mainLevel = mMainLevelSmoother.calc();

    const float aLeft = leftGain(panA);
    const float aRight = rightGain(panA);
    const float bLeft = leftGain(panB);
    const float bRight = rightGain(panB);

    float* inALeft = getInputBuffer(0);
    float* inARight = getInputBuffer(1);
    float* inBLeft = getInputBuffer(2);
    float* inBRight = getInputBuffer(3);
    float* outLeft = getOutputBuffer(0);
    float* outRight = getOutputBuffer(1);
    for (int i = 0; i < mBlockSize; ++i) {
        // The levels are written back, so after the call the input buffers hold the levelled paths
        // instead of the original signal. With both levels at 0.5, centred pans and main level 1,
        // inputs of 0.8 and 0.4 become 0.4 and 0.2 and give 0.6. The sum is not limited and can
        // reach twice full scale when the levels are 1.
        inALeft[i] *= levelA;
        inARight[i] *= levelA;
        inBLeft[i] *= levelB;
        inBRight[i] *= levelB;
        outLeft[i] = mainLevel * (inALeft[i] * aLeft + inBLeft[i] * bLeft);
        outRight[i] = mainLevel * (inARight[i] * aRight + inBRight[i] * bRight);
    }
}

// Passes the current value into archive.get, so a value that the call leaves untouched keeps its
// present setting. The result goes through init and not set, so that a loaded preset starts at its
// values without gliding.
void DU_ZQV_StereoMix::load(DspArchive& archive)
{
    for (Parameter<float>* parameter :
         {&mPanAParameter, &mPanBParameter, &mLevelAParameter, &mLevelBParameter, &mMainLevelParameter,
          &mToneAParameter, &mToneBParameter}) {
        float value = parameter->get();
        archive.get(parameter->getId(), value);
        parameter->init(value);
    }
}

// Writes the target values, not the smoothed ones, so storing in the middle of a glide saves where
// it will end. A parameter added to this list also has to be added to the one in load.
void DU_ZQV_StereoMix::store(DspArchive& archive)
{
    for (Parameter<float>* parameter :
         {&mPanAParameter, &mPanBParameter, &mLevelAParameter, &mLevelBParameter, &mMainLevelParameter,
          &mToneAParameter, &mToneBParameter}) {
        archive.set(parameter->getId(), parameter->get());
    }
}
