#pragma once

#include "dsp4-acd/FxLoops/FxLoopUnit.h"
#include "dsp4-math/OnePole.h"

#include <string>
#include <vector>

// An effects loop in mono: the stereo input summed to mono goes out through the loop's send, and the return
// comes back on both outputs, each way through a 10 Hz high-pass that keeps DC out of the loop. With no
// cable in the send jack the unit passes its input through and leaves the send alone.
class FxLoopMonoUnit : public FxLoopUnit
{
public:
    void processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight) override;

protected:
    // Takes the slots of the loop's return and send buffers, in this order.
    FxLoopMonoUnit(std::string quarneId, int blockSize, float sampleRate, const char* category,
                   int returnIndex, int sendIndex);

    bool mJackDetect = true;

private:
    std::vector<float> mMonoBuffer;
    Hpf mReturnHpf;
    Hpf mSendHpf;
    float* mReturnBuffer = nullptr;
    float* mSendBuffer = nullptr;
    float** mReturnSlot = nullptr;
    float** mSendSlot = nullptr;
};
