#pragma once

#include "dsp4-math/BiQuad.h"

#include <complex>

namespace zorv {

// Frequency responses of the editor's filters, evaluated at kResponseSampleRate in single precision.
// Nothing here allocates or keeps state. A response whose denominator vanishes (a pole on the unit circle)
// is reported as -12 + 0j, which the curves draw as a bounded spike (about +21.6 dB) rather than as infinity.
class FilterUtil
{
public:
    // The one-pole smoothing coefficient of a cut-off frequency.
    static float computeBilinearAlpha(float cutoffHz);
    // z^-1 = e^(-jw) at a frequency.
    static std::complex<float> computeZDomain(float hz);
    // 20 log10 |h|: -infinity for 0.
    static float computeMagnitudeInDB(std::complex<float> const& h);
    // alpha / (1 - (1 - alpha) z^-1)
    static std::complex<float> computeLPFResponse(float hz, float alpha);
    // (1 - z^-1) / (1 - (1 - alpha) z^-1)
    static std::complex<float> computeHPFResponse(float hz, float alpha);
    // H(z) of the filter's current coefficients.
    static std::complex<float> computeBiQuadResponse(BiQuad& filter, float hz);
};

} // namespace zorv
