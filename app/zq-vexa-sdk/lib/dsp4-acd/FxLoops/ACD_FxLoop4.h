#pragma once

#include "dsp4-acd/FxLoops/FxLoopMonoUnit.h"

#include <string>

// Effects loop 4 in mono.
class ACD_FxLoop4 : public FxLoopMonoUnit
{
public:
    ACD_FxLoop4(std::string quarneId, int blockSize, float sampleRate);
    ~ACD_FxLoop4() override;

    void loadDspUnitStereo(DspArchive& archive) override;
    void storeDspUnitStereo(DspArchive& archive) override;

    // Whether a cable is in the loop's send jack; without one the unit passes its input through.
    bool getJackDetect4() { return mJackDetect; }
    void setJackDetect4(const bool& value);
    void initJackDetect4(const bool& value);

private:
    Parameter<bool> mJackDetect4Parameter;
};
