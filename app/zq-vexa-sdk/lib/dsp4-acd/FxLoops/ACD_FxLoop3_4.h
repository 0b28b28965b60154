#pragma once

#include "dsp4-acd/FxLoops/FxLoopUnit.h"

#include <string>

// Effects loops 3 and 4 as one stereo loop: the left channel through loop 3, the right through loop 4. Each
// side passes its input through when its send jack is empty, and then sends silence.
class ACD_FxLoop3_4 : public FxLoopUnit
{
public:
    ACD_FxLoop3_4(std::string quarneId, int blockSize, float sampleRate);
    ~ACD_FxLoop3_4() override;

    void processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight) override;
    void loadDspUnitStereo(DspArchive& archive) override;
    void storeDspUnitStereo(DspArchive& archive) override;

    bool getJackDetect3() { return mJackDetect3; }
    void setJackDetect3(const bool& value);
    void initJackDetect3(const bool& value);
    bool getJackDetect4() { return mJackDetect4; }
    void setJackDetect4(const bool& value);
    void initJackDetect4(const bool& value);

private:
    Parameter<bool> mJackDetect3Parameter;
    Parameter<bool> mJackDetect4Parameter;
    bool mJackDetect3 = true;
    bool mJackDetect4 = true;
    float* mReturn3Buffer = nullptr;
    float* mSend3Buffer = nullptr;
    float* mReturn4Buffer = nullptr;
    float* mSend4Buffer = nullptr;
    float** mReturn3Slot = nullptr;
    float** mSend3Slot = nullptr;
    float** mReturn4Slot = nullptr;
    float** mSend4Slot = nullptr;
};
