/*
 * Sends one stereo source to two stereo paths, each with its own balance and level. Control values
 * are clamped, kept in members and passed to smoothers that step once per block; process turns the
 * smoothed balances into cross-feed weights and writes four output channels. Setters glide and
 * initialisers jump, except for the on/off value, which has no smoother. load and store address
 * the archive by parameter id and handle that boolean apart from the float values.
 */
#include "dsp4-core/DspUnit/DU_ZQV_StereoSplit.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"

#include <algorithm>
#include <utility>

namespace {

constexpr bool kDefaultEnableXover = false;
constexpr float kDefaultXoverFreq = 1000.0f;
constexpr float kMinXoverFreq = 20.0f;
constexpr float kMaxXoverFreq = 15000.0f;
constexpr float kDefaultBalance = 0.5f;
// Full level on both paths, so with centred balances each path gets an exact copy of the source.
constexpr float kDefaultLevel = 1.0f;

float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Keeps the frequency within 20 to 15000: a value of 5 becomes 20 and 20000 becomes 15000.
float clampFrequency(float value)
{
    return std::clamp(value, kMinXoverFreq, kMaxXoverFreq);
}

} // namespace

// Two input and four output channels, the reverse of the mixer. The smoothers are built with
// blocks per second as their rate, because process steps them once per block.
DU_ZQV_StereoSplit::DU_ZQV_StereoSplit(std::string quarneId, int blockSize, float sampleRate)
    : DspUnit(std::move(quarneId), 2, 4, blockSize), mBlockSize(blockSize), mSampleRate(sampleRate),
      mEnableXover(kDefaultEnableXover), mXoverFreq(kDefaultXoverFreq), mBalanceA(kDefaultBalance),
      mBalanceB(kDefaultBalance), mLevelA(kDefaultLevel), mLevelB(kDefaultLevel),
      mXoverFreqSmoother(sampleRate / static_cast<float>(blockSize)),
      mBalanceASmoother(sampleRate / static_cast<float>(blockSize)),
      mBalanceBSmoother(sampleRate / static_cast<float>(blockSize)),
      mLevelASmoother(sampleRate / static_cast<float>(blockSize)),
      mLevelBSmoother(sampleRate / static_cast<float>(blockSize)),
      mEnableXoverParameter("enableXover", BoolSlot(this, &DU_ZQV_StereoSplit::getEnableXover,
                                                    &DU_ZQV_StereoSplit::setEnableXover,
                                                    &DU_ZQV_StereoSplit::initEnableXover)),
      mXoverFreqParameter("xoverFreq",
                          FloatSlot(this, &DU_ZQV_StereoSplit::getXoverFreq,
                                    &DU_ZQV_StereoSplit::setXoverFreq, &DU_ZQV_StereoSplit::initXoverFreq)),
      mBalanceAParameter("balanceA",
                         FloatSlot(this, &DU_ZQV_StereoSplit::getBalanceA, &DU_ZQV_StereoSplit::setBalanceA,
                                   &DU_ZQV_StereoSplit::initBalanceA)),
      mBalanceBParameter("balanceB",
                         FloatSlot(this, &DU_ZQV_StereoSplit::getBalanceB, &DU_ZQV_StereoSplit::setBalanceB,
                                   &DU_ZQV_StereoSplit::initBalanceB)),
      mLevelAParameter("levelA", FloatSlot(this, &DU_ZQV_StereoSplit::getLevelA,
                                           &DU_ZQV_StereoSplit::setLevelA, &DU_ZQV_StereoSplit::initLevelA)),
      mLevelBParameter("levelB", FloatSlot(this, &DU_ZQV_StereoSplit::getLevelB,
                                           &DU_ZQV_StereoSplit::setLevelB, &DU_ZQV_StereoSplit::initLevelB))
{
    addParameter(mEnableXoverParameter);
    addParameter(mXoverFreqParameter);
    addParameter(mBalanceAParameter);
    addParameter(mBalanceBParameter);
    addParameter(mLevelAParameter);
    addParameter(mLevelBParameter);
    // Brings the smoothers to the defaults too, which the initialiser list does not do.
    initialize();
}

void DU_ZQV_StereoSplit::initialize()
{
    initEnableXover(kDefaultEnableXover);
    initXoverFreq(kDefaultXoverFreq);
    initBalanceA(kDefaultBalance);
    initBalanceB(kDefaultBalance);
    initLevelA(kDefaultLevel);
    initLevelB(kDefaultLevel);
}

void DU_ZQV_StereoSplit::setEnableXover(const bool& value)
{
    mEnableXover = value;
}

// Same effect as the setter, since a boolean has nothing to glide; it exists because the parameter
// slot takes a separate initialiser.
void DU_ZQV_StereoSplit::initEnableXover(const bool& value)
{
    mEnableXover = value;
}

// As in the mixer, but the clamping function is an argument, because the frequency has another
// range than the balances and levels. Clamping comes before the smoother is fed, so the smoother
// never receives a target outside the range.
#define ZQ_SPLIT_VALUE(Name, member, smoother, clampValue)                                                   \
    void DU_ZQV_StereoSplit::set##Name(const float& value)                                                   \
    {                                                                                                        \
        member = clampValue(value);                                                                          \
        smoother.set(member);                                                                                \
    }                                                                                                        \
    void DU_ZQV_StereoSplit::init##Name(const float& value)                                                  \
    {                                                                                                        \
        member = clampValue(value);                                                                          \
        smoother.setImmediate(member);                                                                       \
    }

ZQ_SPLIT_VALUE(XoverFreq, mXoverFreq, mXoverFreqSmoother, clampFrequency)
ZQ_SPLIT_VALUE(BalanceA, mBalanceA, mBalanceASmoother, clampUnit)
ZQ_SPLIT_VALUE(BalanceB, mBalanceB, mBalanceBSmoother, clampUnit)
ZQ_SPLIT_VALUE(LevelA, mLevelA, mLevelASmoother, clampUnit)
ZQ_SPLIT_VALUE(LevelB, mLevelB, mLevelBSmoother, clampUnit)

#undef ZQ_SPLIT_VALUE

void DU_ZQV_StereoSplit::reset() {}

// Call once per block, as each calc() moves its smoother one step.
void DU_ZQV_StereoSplit::process()
{
    const float balanceA = mBalanceASmoother.calc();
    const float balanceB = mBalanceBSmoother.calc();
    const float levelA = mLevelASmoother.calc();
    const float levelB = mLevelBSmoother.calc();

    // 0.5 passes the source unchanged; 0 sends the left input to both channels of the path, 1 the right.
    const float a = std::clamp(2.0f - 2.0f * balanceA, 0.0f, 1.0f);
    // a and b are the shares that path A's left and right channels keep of their own side; c and d
    // do the same for path B. At most one of a pair is below 1: balance 0.25 gives a = 1 and b =
    // 0.5, balance 0.75 gives a = 0.5 and b = 1.
    const float b = std::clamp(2.0f * balanceA, 0.0f, 1.0f);
    const float c = std::clamp(2.0f - 2.0f * balanceB, 0.0f, 1.0f);
    const float d = std::clamp(2.0f * balanceB, 0.0f, 1.0f);

    const float* inLeft = getInputBuffer(0);
    const float* inRight = getInputBuffer(1);
    float* outALeft = getOutputBuffer(0);
    float* outARight = getOutputBuffer(1);
    float* outBLeft = getOutputBuffer(2);
    float* outBRight = getOutputBuffer(3);
    for (int i = 0; i < mBlockSize; ++i) {
        // Both samples are read before any output at this index is written, so the four results
        // use the same source pair even if an output shares memory with an input.
        const float left = inLeft[i];
        const float right = inRight[i];
        // The weights add up to 1, so a channel moves towards the other side instead of fading
        // out, unlike the balance in the mixer. With left 1, right 0, balance 0.25 and level 1,
        // path A gets 1 on the left and 0.5 * 0 + 0.5 * 1 = 0.5 on the right.
        outALeft[i] = levelA * (a * left + (1.0f - a) * right);
        outARight[i] = levelA * (b * right + (1.0f - b) * left);
        outBLeft[i] = levelB * (c * left + (1.0f - c) * right);
        outBRight[i] = levelB * (d * right + (1.0f - d) * left);
    }
}

// Each current value goes into archive.get first and stays in force if the call does not change
// it. init is used so that loaded values apply without a glide. The boolean is handled on its own
// because the loop works on Parameter<float> pointers.
void DU_ZQV_StereoSplit::load(DspArchive& archive)
{
    bool enable = mEnableXover;
    archive.get(mEnableXoverParameter.getId(), enable);
    mEnableXoverParameter.init(enable);
    for (Parameter<float>* parameter : {&mXoverFreqParameter, &mBalanceAParameter, &mBalanceBParameter,
                                        &mLevelAParameter, &mLevelBParameter}) {
        float value = parameter->get();
        archive.get(parameter->getId(), value);
        parameter->init(value);
    }
}

// Mirrors load in keys and order and saves the targets, not the gliding values. A new float
// parameter belongs in both lists.
void DU_ZQV_StereoSplit::store(DspArchive& archive)
{
    archive.set(mEnableXoverParameter.getId(), mEnableXoverParameter.get());
    for (Parameter<float>* parameter : {&mXoverFreqParameter, &mBalanceAParameter, &mBalanceBParameter,
                                        &mLevelAParameter, &mLevelBParameter}) {
        archive.set(parameter->getId(), parameter->get());
    }
}
