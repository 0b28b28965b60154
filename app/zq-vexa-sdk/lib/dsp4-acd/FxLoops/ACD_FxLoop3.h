#pragma once

#include "dsp4-acd/FxLoops/FxLoopMonoUnit.h"

#include <string>

// Effects loop 3 in mono.
class ACD_FxLoop3 : public FxLoopMonoUnit
{
public:
    ACD_FxLoop3(std::string quarneId, int blockSize, float sampleRate);
    ~ACD_FxLoop3() override;

    void loadDspUnitStereo(DspArchive& archive) override;
    void storeDspUnitStereo(DspArchive& archive) override;

    // Whether a cable is in the loop's send jack; without one the unit passes its input through.
    bool getJackDetect3() { return mJackDetect; }
    void setJackDetect3(const bool& value);
    void initJackDetect3(const bool& value);

private:
    Parameter<bool> mJackDetect3Parameter;
};
