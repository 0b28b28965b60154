/*
 * Carries out the conversion as a fixed chain over one buffer of doubles. The constructor checks
 * the settings, loads the mixed-down input and sizes mOutputBuffer; calc() then runs resample(),
 * normalize(), fadeAndZeroPad() and writeToFile() on that buffer. The order matters: the silence
 * threshold is an absolute magnitude, so the tail can be found only after scaling. A step that
 * fails records and logs its error through fail() and returns false, so calc() stops before the
 * output is written.
 */
#include "dsp4-utility/UserIRPreProcessor/UserIRPreProcessor.h"

#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/UserIRPreProcessor/FloatWavWriter.h"
#include "dsp4-utility/UserIRPreProcessor/IRFileReader.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Longest output accepted: keeps the WAV sizes within 32 bits with a wide margin.
constexpr float kMaxLength = 16.0f * 1024 * 1024;
// Input kept beyond what maps onto the output, in output sample periods: covers the resampling filter's
// reach, so that the output matches a conversion of the whole file.
constexpr double kResamplerMarginPeriods = 16384.0;
// The fade curve is worked out in single precision with this value, and the tests rebuild it with
// the same constant; a more precise one could shift faded samples in their last bits.
constexpr float kPi = 3.1415927f;

// soxr_t is itself a pointer to soxr's opaque state, so unique_ptr can hold it directly and free
// it on the early returns of resample() as well.
struct SoxrDeleter
{
    void operator()(soxr_t resampler) const { soxr_delete(resampler); }
};

// Compares with exact zero, unlike the silence threshold: one tiny nonzero sample is enough to
// make this false. An empty vector gives true.
bool allZero(const std::vector<double>& samples)
{
    return std::all_of(samples.begin(), samples.end(), [](double sample) { return sample == 0.0; });
}

} // namespace

namespace zorv {

// Returns string literals, so the caller has nothing to free. The switch has no default, which
// lets compilers warn when a new enumerator lacks a text; a value outside the enumerators reaches
// the last return.
const char* userIRErrorText(UserIRError error)
{
    switch (error) {
    case UserIRError::None:
        return "no error";
    case UserIRError::InvalidSettings:
        return "the target rate, length or peak level is not usable";
    case UserIRError::FileTooLarge:
        // Repeats kMaxInputFileBytes by hand, so the two must change together.
        return "the file is larger than 50 MB";
    case UserIRError::Unreadable:
        return "the file cannot be read";
    case UserIRError::NotAudio:
        return "the file is not a WAV or AIFF audio file";
    case UserIRError::UnsupportedEncoding:
        return "the file's samples are neither 8, 16, 24 or 32-bit integers nor 32 or 64-bit floats";
    case UserIRError::Truncated:
        return "the file is truncated";
    case UserIRError::NoChannels:
        return "the file has no channels";
    case UserIRError::NoFrames:
        return "the file holds no samples";
    case UserIRError::InvalidSampleRate:
        return "the file's sample rate is out of range";
    case UserIRError::NonFiniteSamples:
        return "the file holds samples that are not numbers";
    case UserIRError::ResampleFailed:
        return "the response cannot be resampled";
    case UserIRError::OnlyZeros:
        return "the converted response is silent";
    case UserIRError::WriteFailed:
        return "the output file cannot be written";
    }
    return "unknown error";
}

UserIRPreProcessor::UserIRPreProcessor(std::string inputPath, std::string outputPath, float sampleRate,
                                       float length, float peak)
    : mInputPath(std::move(inputPath)), mOutputPath(std::move(outputPath)), mTargetSampleRate(sampleRate)
{
    // Checked before the casts to int below: a length of at most 16777216 fits an int, while NaN
    // and infinity would not convert to anything meaningful.
    const bool settingsUsable = std::isfinite(sampleRate) && sampleRate >= 1.0f &&
                                sampleRate <= static_cast<float>(kMaxIRSampleRate) && std::isfinite(length) &&
                                length >= 1.0f && length <= kMaxLength && std::isfinite(peak) && peak > 0.0f;
    if (!settingsUsable) {
        fail(UserIRError::InvalidSettings, "UserIRPreProcessor Error Loading Input File", {});
        return;
    }
    mLength = static_cast<int>(length);
    mPeak = peak;
    // About one millisecond in whole samples, rounded down: 44100 Hz gives 44. At a few hundred
    // hertz it is 0, and fadeAndZeroPad() then only clears the last audible sample.
    mFadeLength = static_cast<int>(0.001f * mTargetSampleRate);
    mOutputBuffer.assign(static_cast<size_t>(mLength), 0.0);

    // In seconds, because the input rate is not known yet. For 4096 samples at 44100 Hz this is
    // 20480 / 44100, about 0.464 s, or some 22291 frames of a 48 kHz file.
    const double keepSeconds = (mLength + kResamplerMarginPeriods) / mTargetSampleRate;
    MonoAudio audio = readMonoAudio(mInputPath, kMaxInputFileBytes, keepSeconds);
    if (audio.error != UserIRError::None) {
        fail(audio.error, "UserIRPreProcessor Error Loading Input File", audio.detail);
        return;
    }
    mInputSampleRate = audio.sampleRate;
    mInputLength = audio.frames;
    mChannelCount = audio.channels;
    mMonoInput = std::move(audio.mono);
    mLoaded = true;
}

// Only records and logs; the caller must still return by itself. The detail is passed as an
// argument to %s, so a percent sign in it is not read as a format.
void UserIRPreProcessor::fail(UserIRError error, const char* logText, const std::string& detail)
{
    mError = error;
    ZQ_WARN("%s", logText);
    if (detail.empty()) {
        ZQ_WARN("UserIRPreProcessor: %s", userIRErrorText(error));
    } else {
        ZQ_WARN("UserIRPreProcessor: %s (%s)", userIRErrorText(error), detail.c_str());
    }
}

bool UserIRPreProcessor::calc()
{
    if (!mLoaded) {
        return false;
    }
    // A run does not alter mMonoInput, so clearing the error and the buffer makes a second call
    // start from the same state as the first. The zeros also pad an input that is shorter than the
    // output.
    mError = UserIRError::None;
    std::fill(mOutputBuffer.begin(), mOutputBuffer.end(), 0.0);
    if (!resample()) {
        return false;
    }
    normalize();
    if (!fadeAndZeroPad()) {
        return false;
    }
    return writeToFile();
}

bool UserIRPreProcessor::resample()
{
    const size_t length = mOutputBuffer.size();
    // With equal rates the samples are copied without filtering, so they reach normalize()
    // unchanged.
    if (mInputSampleRate == static_cast<double>(mTargetSampleRate)) {
        const size_t count = std::min(length, mMonoInput.size());
        std::copy_n(mMonoInput.begin(), count, mOutputBuffer.begin());
        return true;
    }

    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, SOXR_LINEAR_PHASE);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    std::unique_ptr<soxr, SoxrDeleter> resampler(
        soxr_create(mInputSampleRate, mTargetSampleRate, 1, &error, &io, &quality, &runtime));
    if (!resampler || error != nullptr) {
        fail(UserIRError::ResampleFailed, "UserIRPreProcessor Error Resampling", error ? error : "");
        return false;
    }

    // Fed until the output is full; the end of the input is then signalled so that the filter's tail
    // comes out, and whatever is still missing stays zero.
    size_t consumed = 0;
    // soxr may take only part of the input, or give nothing at first, so both counters advance by
    // what it reports and not by what was offered.
    size_t produced = 0;
    while (produced < length) {
        const bool inputLeft = consumed < mMonoInput.size();
        const double* in = inputLeft ? mMonoInput.data() + consumed : nullptr;
        const size_t inLength = inputLeft ? mMonoInput.size() - consumed : 0;
        size_t inDone = 0;
        size_t outDone = 0;
        error = soxr_process(resampler.get(), in, inLength, &inDone, mOutputBuffer.data() + produced,
                             length - produced, &outDone);
        if (error != nullptr) {
            fail(UserIRError::ResampleFailed, "UserIRPreProcessor Error Resampling", error);
            return false;
        }
        consumed += inDone;
        produced += outDone;
        // Nothing taken and nothing given after the end of the input means that the filter is
        // drained. Without this exit a short input would loop for ever.
        if (inDone == 0 && outDone == 0 && !inputLeft) {
            break;
        }
    }
    return true;
}

void UserIRPreProcessor::normalize()
{
    double largest = 0.0;
    for (const double sample : mOutputBuffer) {
        largest = std::max(largest, std::fabs(sample));
    }
    // Avoids a division by zero. The silent buffer goes on to fadeAndZeroPad(), which reports
    // OnlyZeros.
    if (largest == 0.0) {
        return;
    }
    // The gain is rounded to single precision, as the stored samples are; a response so quiet that its
    // gain overflows single precision keeps the exact gain instead of turning into infinities.
    const double exactGain = static_cast<double>(mPeak) / largest;
    const float gain = static_cast<float>(exactGain);
    const double applied = std::isfinite(gain) ? static_cast<double>(gain) : exactGain;
    for (double& sample : mOutputBuffer) {
        sample *= applied;
    }
}

bool UserIRPreProcessor::fadeAndZeroPad()
{
    int last = static_cast<int>(mOutputBuffer.size()) - 1;
    while (last >= 0 && std::fabs(mOutputBuffer[static_cast<size_t>(last)]) <= kSilenceThreshold) {
        --last;
    }
    if (last < 0) {
        fail(UserIRError::OnlyZeros, "Processed IR buffer contains only zeroes", {});
        return false;
    }

    if (last == 0) {
        // A lone first sample has nothing to fade over; zeroing it would wipe the whole response.
        std::fill(mOutputBuffer.begin() + 1, mOutputBuffer.end(), 0.0);
    } else {
        // The half cosine reaches zero at the last audible sample, which is why that sample is cleared.
        const int fade = std::min(mFadeLength, last);
        // With last = 100 and mFadeLength = 44, samples 56 to 99 are scaled by cos(pi * j / 88),
        // from 1 down to about 0.036, and all from 100 on become zero. With last = 10 the fade
        // shrinks to 10 samples and starts at 0.
        const int start = last - fade;
        for (int j = 0; j < fade; ++j) {
            const float gain = std::cos(kPi * static_cast<float>(j) / static_cast<float>(2 * fade));
            mOutputBuffer[static_cast<size_t>(start + j)] *= gain;
        }
        std::fill(mOutputBuffer.begin() + last, mOutputBuffer.end(), 0.0);
    }

    // Catches a response whose only nonzero sample was the last audible one, which has just been
    // cleared.
    if (allZero(mOutputBuffer)) {
        fail(UserIRError::OnlyZeros, "Processed IR buffer contains only zeroes", {});
        return false;
    }
    return true;
}

bool UserIRPreProcessor::writeToFile()
{
    std::vector<float> samples(mOutputBuffer.size());
    std::transform(mOutputBuffer.begin(), mOutputBuffer.end(), samples.begin(),
                   [](double sample) { return static_cast<float>(sample); });
    // The WAV header holds a whole number of hertz, so a target of 44100.4 is stored as 44100.
    const auto rate = static_cast<uint32_t>(std::lround(mTargetSampleRate));
    std::string reason;
    if (!writeFileAtomically(mOutputPath, floatWavFile(rate, 1, samples), reason)) {
        fail(UserIRError::WriteFailed, "UserIRPreProcessor Error Writing File", reason);
        return false;
    }
    return true;
}

} // namespace zorv
