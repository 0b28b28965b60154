#pragma once

#include "dsp4-math/BiQuad.h"

#include <memory>

namespace zorv {

// Builds the filter of an EQ band or a cabinet's filter section for drawing its response (at
// kResponseSampleRate). Gains are in dB, frequencies in Hz.
class BiQuadCreator
{
public:
    static std::unique_ptr<BiQuad> createBqHighShelf(float gainDb, float freqHz, float q);
    static std::unique_ptr<BiQuad> createBqPeak(float gainDb, float freqHz, float q);
    static std::unique_ptr<BiQuad> createBqLowShelf(float gainDb, float freqHz, float q);
    // The pass filters have a flat (0 dB) pass band.
    static std::unique_ptr<BiQuad> createBqLpf(float freqHz, float q);
    static std::unique_ptr<BiQuad> createBqHpf(float freqHz, float q);
};

} // namespace zorv
