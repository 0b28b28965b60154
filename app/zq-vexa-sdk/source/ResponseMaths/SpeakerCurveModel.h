#pragma once

#include <cstddef>
#include <vector>

namespace zorv {

// The shape of one speaker impedance curve, in the few numbers that tell speakers apart: the impedance an
// amplifier sees (voice-coil resistance, cone resonance, coil inductance) in dB over the nominal load,
// narrowed by the cabinet's low end and the top roll-off.
struct SpeakerCurveShape
{
    double levelDb;         // offset of the whole curve
    double resonanceHz;     // free-air resonance of the cone
    double resonanceQ;      // sharpness of the resonance peak
    double resonancePeak;   // impedance at resonance over the coil's resistance (linear, > 1)
    double lowCutHz;        // corner of the second-order fall below the resonance
    double inductanceHz;    // where the coil's inductive rise reaches the coil's resistance
    double inductanceOrder; // 1 for an ideal inductor; lossy coils rise more slowly (0.6 to 0.85)
    double highCutHz;       // corner of the first-order fall at the top
};

// A value a curve must take exactly at one index, where a measured reference value is known.
struct CurvePin
{
    std::size_t index;
    float value;
};

inline constexpr std::size_t kSpeakerCurveLength = 19980;

// The frequency of a curve entry: 20 Hz at index 0 to 20 kHz at the last index, in equal steps.
double speakerCurveFrequency(std::size_t index);

// The shape's value at a frequency, in dB.
double speakerCurveValue(const SpeakerCurveShape& shape, double hz);

// The whole curve. Pins (ascending indices) are met exactly: the differences between the shape and the pins
// are spread between them by a monotone cubic over log-frequency, which adds no peak or dip of its own.
std::vector<float> makeSpeakerCurve(const SpeakerCurveShape& shape, const std::vector<CurvePin>& pins = {});

} // namespace zorv
