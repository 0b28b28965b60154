#pragma once

#include "dsp4-utility/UserIRPreProcessor/UserIRError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// A WAV or AIFF file decoded and mixed down to one channel.
struct MonoAudio
{
    double sampleRate = 0.0;
    int channels = 0;
    int64_t frames = 0;       // frames in the file
    std::vector<double> mono; // the first frames, each the mean of its channels
    UserIRError error = UserIRError::None;
    std::string detail; // what the file or the decoder said, when there is more to tell
};

// Far beyond any real recording; keeps the resampler's filter design and work bounded.
constexpr int kMaxIRSampleRate = 3072000;

// Reads an impulse-response file: WAV (RIFF, RIFX, WAVE_FORMAT_EXTENSIBLE) or AIFF/AIFC holding 8, 16,
// 24 or 32-bit integer or 32 or 64-bit float samples, any channel count and rate.
//
// The file is refused when it is larger than maxFileBytes before any of it is read. It is then checked
// whole: a file that ends before the audio its header announces, or a float file holding NaN or
// infinity, is refused rather than converted in part. Integer samples are scaled to [-1, 1). Only the
// first keepSeconds of mixed frames are kept, since a conversion to a fixed length never needs more.
MonoAudio readMonoAudio(const std::string& path, uint64_t maxFileBytes, double keepSeconds);

// The same, for a file already in memory.
MonoAudio decodeMonoAudio(const std::vector<uint8_t>& file, double keepSeconds);

} // namespace zorv
