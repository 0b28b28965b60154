/*
 * Processes a mono loop: after the buffer check a block either copies input to output or sums,
 * filters and sends the signal while it reads the return. Both ways keep the base's fade state up
 * to date.
 */
#include "dsp4-acd/FxLoops/FxLoopMonoUnit.h"

#include <cmath>
#include <utility>

namespace {
constexpr float kDcBlockHz = 10.0f;
}

FxLoopMonoUnit::FxLoopMonoUnit(std::string quarneId, int blockSize, float sampleRate, const char* category,
                               int returnIndex, int sendIndex)
    : FxLoopUnit(std::move(quarneId), blockSize, sampleRate, category),
      mMonoBuffer(static_cast<size_t>(blockSize > 0 ? blockSize : 0), 0.0f),
      mReturnHpf(kDcBlockHz, sampleRate, 0.0f), mSendHpf(kDcBlockHz, sampleRate, 0.0f)
{
    mReturnSlot = takeSlot(returnIndex, mReturnBuffer);
    mSendSlot = takeSlot(sendIndex, mSendBuffer);
}

void FxLoopMonoUnit::processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight)
{
    if (!buffersLive({mReturnSlot, mSendSlot})) {
        fadeOut(outLeft, outRight);
        return;
    }
    if (!mJackDetect) {
        // Neither loop buffer nor either high-pass is touched here, so the filters keep the state
        // they had when the jack was last in.
        for (int i = 0; i < mBlockSize; ++i) {
            outLeft[i] = inLeft[i];
            outRight[i] = inRight[i];
            followOutput(outLeft[i], outRight[i]);
        }
        return;
    }
    for (int i = 0; i < mBlockSize; ++i) {
        // Inputs and outputs may be the same buffers: read before writing.
        const float mono = (inLeft[i] + inRight[i]) * 0.5f;
        mMonoBuffer[i] = mono;
        mSendBuffer[i] = mSendHpf.process(mono) * kSendGain;
        const float returned = mReturnBuffer[i];
        const float out = mReturnHpf.process(returned * kReturnGain);
        outLeft[i] = out;
        outRight[i] = out;
        if (std::fabs(mMonoBuffer[i]) >= 1.0f) {
            mClipCheckOut = true;
        }
        if (std::fabs(returned) >= 1.0f) {
            mClipCheckIn = true;
        }
        followOutput(outLeft[i], outRight[i]);
    }
}
