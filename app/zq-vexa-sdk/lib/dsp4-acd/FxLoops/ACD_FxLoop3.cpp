/*
 * Sets up the mono loop unit with the return and send buffers of loop 3 and adds one parameter of
 * its own, the jack detection. Loading and storing run the shared part first, then this parameter.
 */
#include "dsp4-acd/FxLoops/ACD_FxLoop3.h"

#include "dsp4-acd/FxLoops/FxLoopEntries.h"
#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/EffectsLoops/FxLoopAudioBufferStorage.h"

#include <utility>

namespace {

constexpr const char* kUnitId = "ACD_FxLoop3";

using JackSlot = PropertySlot<bool, ACD_FxLoop3>;

IDspUnit* createUnit(std::string quarneId, int blockSize, float sampleRate)
{
    return new ACD_FxLoop3(std::move(quarneId), blockSize, sampleRate);
}

} // namespace

// Ties the id to createUnit in the form AcdDspUnitDatabase::add() takes; once added, create() with
// this id calls createUnit.
const AcdDatabaseEntry dbACD_FxLoop3{kUnitId, &createUnit};

// The slot binds the parameter to this object's getter, setter and init method, so it holds a
// pointer to the unit it is a member of.
ACD_FxLoop3::ACD_FxLoop3(std::string quarneId, int blockSize, float sampleRate)
    : FxLoopMonoUnit(std::move(quarneId), blockSize, sampleRate, kUnitId,
                     FxLoopAudioBufferStorage::FX_LOOP3_RETURN, FxLoopAudioBufferStorage::FX_LOOP3_SEND),
      mJackDetect3Parameter("jackdetect3",
                            JackSlot(this, &ACD_FxLoop3::getJackDetect3, &ACD_FxLoop3::setJackDetect3,
                                     &ACD_FxLoop3::initJackDetect3))
{
    addParameter(mJackDetect3Parameter);
}

ACD_FxLoop3::~ACD_FxLoop3() = default;

void ACD_FxLoop3::loadDspUnitStereo(DspArchive& archive)
{
    loadCommon(archive);
    loadBool(archive, mJackDetect3Parameter);
}

void ACD_FxLoop3::storeDspUnitStereo(DspArchive& archive)
{
    storeCommon(archive);
    storeBool(archive, mJackDetect3Parameter);
}

void ACD_FxLoop3::setJackDetect3(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 3 set, %d", static_cast<int>(value));
    mJackDetect = value;
}

// Stores the value just as the setter does; only the log text differs, so a change to one usually
// belongs in both.
void ACD_FxLoop3::initJackDetect3(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 3 init, %d", static_cast<int>(value));
    mJackDetect = value;
}
