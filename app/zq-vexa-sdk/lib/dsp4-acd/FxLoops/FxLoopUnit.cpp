/*
 * Holds the parameters, the buffer bookkeeping and the fade that the loop units build on. A
 * derived constructor calls takeSlot for its buffers, and its processing then calls buffersLive at
 * the start of each block. While that holds, it reports each output sample through followOutput;
 * once it fails, fadeOut takes over from the last reported sample. The load and store helpers let
 * a derived unit put its own switches after the common ones.
 */
#include "dsp4-acd/FxLoops/FxLoopUnit.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/EffectsLoops/FxLoopAudioBufferStorage.h"

#include <utility>

FxLoopUnit::FxLoopUnit(std::string quarneId, int blockSize, float sampleRate, const char* category)
    : DspUnitBypassStereo(std::move(quarneId), blockSize, sampleRate), mCategory(category),
      mClipCheckInParameter("clipcheckin",
                            BoolSlot(this, &FxLoopUnit::getClipCheckIn, &FxLoopUnit::setClipCheckIn,
                                     &FxLoopUnit::initClipCheckIn)),
      mClipCheckOutParameter("clipcheckout",
                             BoolSlot(this, &FxLoopUnit::getClipCheckOut, &FxLoopUnit::setClipCheckOut,
                                      &FxLoopUnit::initClipCheckOut)),
      mTrailsParameter(
          "trails", BoolSlot(this, &FxLoopUnit::getTrails, &FxLoopUnit::setTrails, &FxLoopUnit::initTrails)),
      mBlockSize(blockSize), mSampleRate(sampleRate), mFadeLeft(sampleRate), mFadeRight(sampleRate)
{
    addParameter(mClipCheckInParameter);
    addParameter(mClipCheckOutParameter);
    addParameter(mTrailsParameter);
}

void FxLoopUnit::setClipCheckIn(const bool& value)
{
    ZQ_INFO(mCategory, "Clip Check In set, %d", static_cast<int>(value));
    // The value is only logged: writing true does not raise the flag, which the derived units'
    // audio loops alone set.
    mClipCheckIn = false;
}

void FxLoopUnit::initClipCheckIn(const bool& value)
{
    ZQ_INFO(mCategory, "Clip Check In init, %d", static_cast<int>(value));
    mClipCheckIn = false;
}

void FxLoopUnit::setClipCheckOut(const bool& value)
{
    ZQ_INFO(mCategory, "Clip Check Out set, %d", static_cast<int>(value));
    mClipCheckOut = false;
}

void FxLoopUnit::initClipCheckOut(const bool& value)
{
    ZQ_INFO(mCategory, "Clip Check Out init, %d", static_cast<int>(value));
    mClipCheckOut = false;
}

void FxLoopUnit::setTrails(const bool& value)
{
    ZQ_INFO(mCategory, "Trails set, %d", static_cast<int>(value));
    mTrails = value;
    // The bypass type follows the switch in both accessors, so a loaded preset and a live change
    // end in the same state.
    setBypassType(value ? "Pre" : "Post");
}

void FxLoopUnit::initTrails(const bool& value)
{
    ZQ_INFO(mCategory, "Trails init, %d", static_cast<int>(value));
    mTrails = value;
    setBypassType(value ? "Pre" : "Post");
}

float** FxLoopUnit::takeSlot(int index, float*& buffer)
{
    float** slot = FxLoopAudioBufferStorage::getBufferAddress(index);
    // An index without a slot gives a null buffer and a null slot, both of which buffersLive
    // treats as not live.
    buffer = slot != nullptr ? *slot : nullptr;
    return slot;
}

bool FxLoopUnit::buffersLive(std::initializer_list<float* const*> slots)
{
    // The latch is tested before the slots, so a slot that is filled again later does not revive a
    // unit whose copied pointers date from construction.
    if (!mBuffersValid) {
        return false;
    }
    for (float* const* slot : slots) {
        if (slot == nullptr || *slot == nullptr) {
            mBuffersValid = false;
            return false;
        }
    }
    return true;
}

void FxLoopUnit::fadeOut(float* outLeft, float* outRight)
{
    // The target is set to zero on every call, while the state stays where followOutput or the
    // previous faded block left it. Successive blocks therefore continue one fade instead of
    // starting it again.
    mFadeLeft.set(0.0f);
    mFadeRight.set(0.0f);
    for (int i = 0; i < mBlockSize; ++i) {
        outLeft[i] = mFadeLeft.calc();
        outRight[i] = mFadeRight.calc();
    }
}

void FxLoopUnit::followOutput(float left, float right)
{
    mFadeLeft.setState(left);
    mFadeRight.setState(right);
}

void FxLoopUnit::loadBool(DspArchive& archive, Parameter<bool>& parameter)
{
    // The current value goes in as the fallback, so a key that the archive lacks initialises the
    // parameter with what it already had.
    bool value = parameter.get();
    archive.get(parameter.getId(), value);
    parameter.init(value);
}

void FxLoopUnit::storeBool(DspArchive& archive, Parameter<bool>& parameter)
{
    archive.set(parameter.getId(), parameter.get());
}

void FxLoopUnit::loadCommon(DspArchive& archive)
{
    // Both clip flags end up cleared by loading, because their init accessors ignore the value
    // that was read.
    loadBool(archive, mClipCheckInParameter);
    loadBool(archive, mClipCheckOutParameter);
    loadBool(archive, mTrailsParameter);
}

void FxLoopUnit::storeCommon(DspArchive& archive)
{
    storeBool(archive, mClipCheckInParameter);
    storeBool(archive, mClipCheckOutParameter);
    storeBool(archive, mTrailsParameter);
}
