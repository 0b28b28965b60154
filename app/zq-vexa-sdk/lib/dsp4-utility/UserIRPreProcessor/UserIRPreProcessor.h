#pragma once

#include "dsp4-utility/UserIRPreProcessor/UserIRError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// Turns an impulse-response file chosen by the user (WAV or AIFF, any channel count, rate and common
// sample format) into what the device stores: one channel at the target rate, exactly `length` samples,
// scaled so that its largest magnitude is `peak`, its tail faded out over about a millisecond and
// zeroed, written as a 32-bit float WAV file.
//
// The constructor reads and checks the input; calc() converts and writes. A conversion that cannot
// succeed leaves no output file (a file already at the output path stays as it was), logs why, and
// reports it through calc()'s result and error(). Nothing here throws but std::bad_alloc.
//
// One object serves one conversion on one thread.
class UserIRPreProcessor
{
public:
    // Refused before any of the file is read.
    static constexpr uint64_t kMaxInputFileBytes = 50ull * 1024 * 1024;
    // Magnitudes at or below this, after normalisation, count as silence when the tail is found.
    static constexpr double kSilenceThreshold = 0.00001;

    UserIRPreProcessor(std::string inputPath, std::string outputPath, float sampleRate, float length,
                       float peak);

    // Converts and writes the output file. False, with error() telling why, when the input was not
    // loaded or the conversion or the write failed.
    bool calc();

    // The input holds at least one channel with at least one sample and passed every check.
    bool isLoaded() const { return mLoaded; }
    UserIRError error() const { return mError; }

    // What the input file holds, once loaded.
    double inputSampleRate() const { return mInputSampleRate; }
    int64_t inputLength() const { return mInputLength; } // frames per channel
    int channelCount() const { return mChannelCount; }

private:
    void fail(UserIRError error, const char* logText, const std::string& detail);
    bool resample();
    void normalize();
    bool fadeAndZeroPad();
    bool writeToFile();

    std::string mInputPath;
    double mInputSampleRate = 0.0;
    int64_t mInputLength = 0;
    int mChannelCount = 0;
    std::vector<double> mMonoInput; // the channels' mean, as far as the conversion can use it
    std::vector<double> mOutputBuffer;
    std::string mOutputPath;
    float mTargetSampleRate = 0.0f;
    int mLength = 0;
    int mFadeLength = 0;
    float mPeak = 0.0f;
    bool mLoaded = false;
    UserIRError mError = UserIRError::None;
};

} // namespace zorv
