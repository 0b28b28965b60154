/*
 * Keeps the block size and sample rate within reach of derived convolution units and hands both to
 * the bypass layer, which holds its own private copies.
 */
#pragma once

#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"

#include <string>
#include <utility>

// Common base of the catalogue's convolution reverbs.
class DspUnitACDConvolutionEffect : public DspUnitBypassStereo
{
public:
    DspUnitACDConvolutionEffect(std::string quarneId, int blockSize, float sampleRate)
        : DspUnitBypassStereo(std::move(quarneId), blockSize, sampleRate), mBlockSize(blockSize),
          mSampleRate(sampleRate)
    {
    }

protected:
    int mBlockSize;
    float mSampleRate;
};
