/*
 * Renames the three cabinet-level hooks to reverb-level ones and passes their arguments on
 * unchanged, so a derived unit implements only the latter. It adds no parameters and no processing
 * of its own.
 */
#pragma once

#include "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmpCabsim.h"

#include <string>
#include <utility>

// An amp with cabinet and a built-in reverb: only the next hooks for the catalogue unit.
class DspUnitACDAmpCabsimReverb : public DspUnitACDAmpCabsim
{
public:
    DspUnitACDAmpCabsimReverb(std::string quarneId, int blockSize, float sampleRate)
        : DspUnitACDAmpCabsim(std::move(quarneId), blockSize, sampleRate), mBlockSize(blockSize),
          mSampleRate(sampleRate)
    {
    }

    void processAmpCabsim(float* inLeft, float* inRight, float* outLeft, float* outRight) override
    {
        // The same four pointers go through, so whatever the derived hook writes to the outputs is
        // what the cabinet layer gets back.
        processAmpCabsimReverb(inLeft, inRight, outLeft, outRight);
    }
    void loadAmpCabsimParameters(DspArchive& archive) override { loadAmpCabsimReverbParameters(archive); }
    void storeAmpCabsimParameters(DspArchive& archive) override { storeAmpCabsimReverbParameters(archive); }

    virtual void processAmpCabsimReverb(float* inLeft, float* inRight, float* outLeft, float* outRight) = 0;
    virtual void loadAmpCabsimReverbParameters(DspArchive& archive) = 0;
    virtual void storeAmpCabsimReverbParameters(DspArchive& archive) = 0;

protected:
    // Own copies, because the members of the same name in the base class are private and out of
    // reach for derived units.
    int mBlockSize;
    float mSampleRate;
};
