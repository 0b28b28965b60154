/*
 * Sends the left channel through one pair of shared loop buffers and the right through another,
 * and brings the two returns back as the stereo output. The constructor takes the four buffer
 * slots; every block first asks the base whether those slots still hold buffers and otherwise only
 * fades out. Two jack flags, written through their parameters, choose for each side between loop
 * and pass-through. Loading and storing run the base's common parameters first and the two jack
 * switches after them.
 */
#include "dsp4-acd/FxLoops/ACD_FxLoop3_4.h"

#include "dsp4-acd/FxLoops/FxLoopEntries.h"
#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/EffectsLoops/FxLoopAudioBufferStorage.h"

#include <cmath>
#include <utility>

namespace {

constexpr const char* kUnitId = "ACD_FxLoop3_4";

using JackSlot = PropertySlot<bool, ACD_FxLoop3_4>;

IDspUnit* createUnit(std::string quarneId, int blockSize, float sampleRate)
{
    return new ACD_FxLoop3_4(std::move(quarneId), blockSize, sampleRate);
}

} // namespace

const AcdDatabaseEntry dbACD_FxLoop3_4{kUnitId, &createUnit};

ACD_FxLoop3_4::ACD_FxLoop3_4(std::string quarneId, int blockSize, float sampleRate)
    : FxLoopUnit(std::move(quarneId), blockSize, sampleRate, kUnitId),
      mJackDetect3Parameter("jackdetect3",
                            JackSlot(this, &ACD_FxLoop3_4::getJackDetect3, &ACD_FxLoop3_4::setJackDetect3,
                                     &ACD_FxLoop3_4::initJackDetect3)),
      mJackDetect4Parameter("jackdetect4",
                            JackSlot(this, &ACD_FxLoop3_4::getJackDetect4, &ACD_FxLoop3_4::setJackDetect4,
                                     &ACD_FxLoop3_4::initJackDetect4))
{
    addParameter(mJackDetect3Parameter);
    addParameter(mJackDetect4Parameter);
    // takeSlot copies the buffer pointer as it stands now and returns the slot it came from. The
    // audio loop works on the copies, while the slots are kept only so that buffersLive can see
    // whether a buffer has been withdrawn.
    mReturn3Slot = takeSlot(FxLoopAudioBufferStorage::FX_LOOP3_RETURN, mReturn3Buffer);
    mSend3Slot = takeSlot(FxLoopAudioBufferStorage::FX_LOOP3_SEND, mSend3Buffer);
    mReturn4Slot = takeSlot(FxLoopAudioBufferStorage::FX_LOOP4_RETURN, mReturn4Buffer);
    mSend4Slot = takeSlot(FxLoopAudioBufferStorage::FX_LOOP4_SEND, mSend4Buffer);
}

ACD_FxLoop3_4::~ACD_FxLoop3_4() = default;

void ACD_FxLoop3_4::processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight)
{
    // Must come before the loop: takeSlot leaves a null pointer where no buffer was held, and the
    // loop dereferences all four pointers without testing them.
    if (!buffersLive({mReturn3Slot, mSend3Slot, mReturn4Slot, mSend4Slot})) {
        fadeOut(outLeft, outRight);
        return;
    }
    for (int i = 0; i < mBlockSize; ++i) {
        // Inputs and outputs may be the same buffers: read before writing.
        const float left = inLeft[i];
        const float right = inRight[i];
        // With the jack in, an input of 0.84 goes out as 0.84 / 4.2 = 0.2. With it out the buffer
        // is still written, with zeros, so that no samples of an earlier block stay in it.
        const float send3 = mJackDetect3 ? left * kSendGain : 0.0f;
        const float send4 = mJackDetect4 ? right * kSendGain : 0.0f;
        mSend3Buffer[i] = send3;
        mSend4Buffer[i] = send4;
        const float return3 = mReturn3Buffer[i];
        const float return4 = mReturn4Buffer[i];
        // A return of 0.2 comes back as 0.2 * 4.2 = 0.84, which undoes the send gain; the
        // pass-through side applies no gain at all.
        outLeft[i] = mJackDetect3 ? return3 * kReturnGain : left;
        outRight[i] = mJackDetect4 ? return4 * kReturnGain : right;
        // Whatever the jacks: an empty jack's send is silent, and its return is still watched.
        if (std::fabs(send3) >= 1.0f || std::fabs(send4) >= 1.0f) {
            mClipCheckOut = true;
        }
        if (std::fabs(return3) >= 1.0f || std::fabs(return4) >= 1.0f) {
            mClipCheckIn = true;
        }
        followOutput(outLeft[i], outRight[i]);
    }
}

void ACD_FxLoop3_4::loadDspUnitStereo(DspArchive& archive)
{
    loadCommon(archive);
    loadBool(archive, mJackDetect3Parameter);
    loadBool(archive, mJackDetect4Parameter);
}

void ACD_FxLoop3_4::storeDspUnitStereo(DspArchive& archive)
{
    storeCommon(archive);
    storeBool(archive, mJackDetect3Parameter);
    storeBool(archive, mJackDetect4Parameter);
}

void ACD_FxLoop3_4::setJackDetect3(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 3 set, %d", static_cast<int>(value));
    mJackDetect3 = value;
}

void ACD_FxLoop3_4::initJackDetect3(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 3 init, %d", static_cast<int>(value));
    mJackDetect3 = value;
}

void ACD_FxLoop3_4::setJackDetect4(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 4 set, %d", static_cast<int>(value));
    mJackDetect4 = value;
}

void ACD_FxLoop3_4::initJackDetect4(const bool& value)
{
    ZQ_INFO(kUnitId, "Jack Detect 4 init, %d", static_cast<int>(value));
    mJackDetect4 = value;
}
