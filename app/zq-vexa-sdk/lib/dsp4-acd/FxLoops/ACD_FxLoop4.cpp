/*
 * Ties the mono loop processing of FxLoopMonoUnit to the return and send buffers of loop 4 and
 * adds the jack switch as a parameter. The switch has no field here: its accessors read and write
 * the base's mJackDetect, which the processing tests.
 */
#include "dsp4-acd/FxLoops/ACD_FxLoop4.h"

#include "dsp4-acd/FxLoops/FxLoopEntries.h"
#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/EffectsLoops/FxLoopAudioBufferStorage.h"

#include <utility>

namespace {

constexpr const char* kUnitId = "ACD_FxLoop4";

using JackSlot = PropertySlot<bool, ACD_FxLoop4>;

IDspUnit* createUnit(std::string quarneId, int blockSize, float sampleRate)
{
    return new ACD_FxLoop4(std::move(quarneId), blockSize, sampleRate);
}

} // namespace

const AcdDatabaseEntry dbACD_FxLoop4{kUnitId, &createUnit};

ACD_FxLoop4::ACD_FxLoop4(std::string quarneId, int blockSize, float sampleRate)
    : FxLoopMonoUnit(std::move(quarneId), blockSize, sampleRate, kUnitId,
                     FxLoopAudioBufferStorage::FX_LOOP4_RETURN, FxLoopAudioBufferStorage::FX_LOOP4_SEND),
      mJackDetect4Parameter("jackdetect4",
                            JackSlot(this, &ACD_FxLoop4::getJackDetect4, &ACD_FxLoop4::setJackDetect4,
                                     &ACD_FxLoop4::initJackDetect4))
{
    // The clip and trails parameters are already registered by the base constructor, so the jack
    // switch comes after them, as it does in load and store.
    addParameter(mJackDetect4Parameter);
}

ACD_FxLoop4::~ACD_FxLoop4() = default;

void ACD_FxLoop4::loadDspUnitStereo(DspArchive& archive)
{
    loadCommon(archive);
    loadBool(archive, mJackDetect4Parameter);
}

void ACD_FxLoop4::storeDspUnitStereo(DspArchive& archive)
{
    storeCommon(archive);
    storeBool(archive, mJackDetect4Parameter);
}

void ACD_FxLoop4::setJackDetect4(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 4 set, %d", static_cast<int>(value));
    // Processing tests this flag once per block, so a block that is past the test finishes in its
    // old mode.
    mJackDetect = value;
}

void ACD_FxLoop4::initJackDetect4(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 4 init, %d", static_cast<int>(value));
    mJackDetect = value;
}
