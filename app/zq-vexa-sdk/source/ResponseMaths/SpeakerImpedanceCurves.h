#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// A speaker impedance curve: kSpeakerImpedanceCurveLength values in dB, entry i at about 20 + i Hz
// (frequencyToIndex gives the exact mapping), from 20 Hz to 20 kHz.
using SpeakerImpedanceCurve = std::vector<float>;

inline constexpr std::uint64_t kSpeakerImpedanceCurveLength = 19980;

// The curve of a "sicid" list item. The reference stays valid for the life of the program and the curve
// never changes. Ids without a curve of their own ("None", "", anything unknown) give a curve of zeros.
// Thread-safe: the table is built once, while the program starts, and only read afterwards.
const SpeakerImpedanceCurve& getSpeakerImpedanceCurve(std::string const& sicId);

// The curve index of a frequency: 0 below 20 Hz and for NaN, the last index from 20 kHz up.
std::uint64_t frequencyToIndex(float hz);

} // namespace zorv
