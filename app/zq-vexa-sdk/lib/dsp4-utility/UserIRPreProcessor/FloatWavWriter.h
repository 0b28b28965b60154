#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// The canonical 44-byte RIFF header of an IEEE-float (format code 3) WAV file with 32-bit samples.
// Sizes are little-endian; the caller keeps frames * channels * 4 + 36 within 32 bits.
std::array<uint8_t, 44> floatWavHeader(uint32_t sampleRate, uint16_t channels, uint32_t frames);

// The whole file: header followed by the samples as little-endian 32-bit floats (interleaved when there
// is more than one channel).
std::vector<uint8_t> floatWavFile(uint32_t sampleRate, uint16_t channels, const std::vector<float>& samples);

// Writes bytes to path so that a reader never sees a partial file and nothing is written through a
// link planted at path: the bytes go to a new, exclusively created file (mode 0600) in the same folder,
// which is flushed to the disk and then replaces path in one rename, and the folder is flushed after it
// (replaceFileDurably). On failure before the rename nothing is left behind and a file already at path is
// untouched; the reason is put into error.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

} // namespace zorv
