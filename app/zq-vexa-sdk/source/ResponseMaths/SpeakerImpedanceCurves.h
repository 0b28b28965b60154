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
// Thread-safe: the table is built once and only read afterwards; a lookup while it is being built waits
// for it.
const SpeakerImpedanceCurve& getSpeakerImpedanceCurve(std::string const& sicId);

// Starts building the curve table on a thread of its own, so that a program can have it ready by the time
// a view first draws a curve without making its start-up wait for it. Later calls do nothing; the program's
// exit waits for a build still running. Without it, the first lookup builds the table.
void prepareSpeakerImpedanceCurves();

// The curve index of a frequency: 0 below 20 Hz and for NaN, the last index from 20 kHz up.
std::uint64_t frequencyToIndex(float hz);

} // namespace zorv
