/*
 * Runs the converter on real files and checks what lands on disk. The tests write their input into
 * a fresh TempDir, convert it, then read the output back through libsndfile or as raw bytes and
 * compare it with values worked out separately. Good input is checked for level, length, fade and
 * file layout; bad input is checked for its exact error and for an unchanged folder. Parameterised
 * suites hold the fade shapes, the sample formats and the refused inputs, so a new case is usually
 * one more table entry.
 */
#include "dsp4-utility/UserIRPreProcessor/UserIRPreProcessor.h"

#include "IRTestFiles.h"

#include <sndfile.h>
#include <soxr.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using irtest::Sound;
using irtest::TempDir;
using zorv::UserIRError;
using zorv::UserIRPreProcessor;

namespace {

// expectDeviceFormat() and several expected positions spell out 44100 and 4096 as literals, so a
// change to these two settings must be carried through the tests.
constexpr float kTargetRate = 44100.0f;
constexpr float kLength = 4096.0f;
constexpr float kPeak = 0.9772372f; // -0.2 dBFS
// The processor's own fade length at this rate: 0.001 * 44100 = 44.1, cut to 44.
constexpr int kFade = 44;
constexpr float kPi = 3.1415927f;

// Copies what a processor reported, because the processor itself ends with convert().
struct Conversion
{
    bool ok = false;
    bool loaded = false;
    UserIRError error = UserIRError::None;
};

// Calls calc() even when loading failed. It then returns false and keeps the constructor's error,
// so one result covers both loading and conversion failures.
Conversion convert(const std::string& input, const std::string& output)
{
    UserIRPreProcessor processor(input, output, kTargetRate, kLength, kPeak);
    Conversion result;
    result.loaded = processor.isLoaded();
    result.ok = processor.calc();
    result.error = processor.error();
    return result;
}

// Gives 0 for an empty vector, so a file that could not be read fails the peak checks instead of
// crashing them.
float peakOf(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

// Index of the last sample that is not exactly zero, or -1.
int lastNonZero(const std::vector<float>& samples)
{
    for (int i = static_cast<int>(samples.size()) - 1; i >= 0; --i) {
        if (samples[static_cast<size_t>(i)] != 0.0f) {
            return i;
        }
    }
    return -1;
}

// The EXPECT lines report and carry on, so a wrong file shows all its mismatches at once. The
// format is compared as a whole word, container and encoding together, so an extensible WAV would
// not pass as a plain one.
void expectDeviceFormat(const Sound& sound)
{
    EXPECT_EQ(sound.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.sampleRate, 44100);
    ASSERT_EQ(sound.frames, 4096);
}

// A decaying 1 kHz tone that closes smoothly to silence after `frames` samples, so that the response has
// a clear end; its largest magnitude lies near the start.
std::vector<double> decayingTone(int rate, int frames, double level)
{
    std::vector<double> tone(static_cast<size_t>(frames));
    for (int n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n);
        // Falls from 1 at the first sample to almost 0 at the last. On top of it the exponential
        // has a time constant of 10 ms, so a 50 ms tone has decayed by a factor of about 150 at
        // its end even without the window.
        const double window = 0.5 * (1.0 + std::cos(M_PI * t / frames));
        tone[static_cast<size_t>(n)] =
            level * std::sin(2.0 * M_PI * 1000.0 * t / rate) * std::exp(-t / (0.01 * rate)) * window;
    }
    return tone;
}

// Turns {a0, a1} and {b0, b1} into a0, b0, a1, b1. The first channel sets the frame count, so
// there must be at least one channel and no other may be shorter.
std::vector<double> interleave(const std::vector<std::vector<double>>& channels)
{
    std::vector<double> out;
    for (size_t frame = 0; frame < channels[0].size(); ++frame) {
        for (const auto& channel : channels) {
            out.push_back(channel[frame]);
        }
    }
    return out;
}

// Builds the number byte by byte, so the result does not depend on the host's byte order: 44 AC 00
// 00 in hexadecimal reads as 44100. Each byte is widened to unsigned before the shift, as shifting
// a plain int by 24 could reach its sign bit. The caller makes sure that four bytes are there.
uint32_t le32(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

uint16_t le16(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Reads a four-character chunk name, such as the one at the start of a RIFF file; it needs four
// bytes from the given offset.
std::string tag(const std::vector<uint8_t>& bytes, size_t at)
{
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
}

// ---- Conversion of good input ----------------------------------------------------------------------

TEST(UserIRPreProcessorTest, StereoAt48kHzBecomesNormalisedMonoWithSilentTail)
{
    TempDir dir;
    const auto tone = decayingTone(48000, 2400, 0.5);
    irtest::writeSound(dir.path("stereo.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 2,
                       interleave({tone, tone}));
    irtest::writeSound(dir.path("mono.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 1, tone);

    UserIRPreProcessor processor(dir.path("stereo.wav"), dir.path("stereo-out.wav"), kTargetRate, kLength,
                                 kPeak);
    // These three come from the constructor, so they can be checked before calc() has run.
    EXPECT_EQ(processor.inputSampleRate(), 48000.0);
    EXPECT_EQ(processor.inputLength(), 2400);
    EXPECT_EQ(processor.channelCount(), 2);
    ASSERT_TRUE(processor.calc()) << zorv::userIRErrorText(processor.error());
    const Sound out = irtest::readSound(dir.path("stereo-out.wav"));
    expectDeviceFormat(out);
    EXPECT_NEAR(peakOf(out.samples), kPeak, 1e-6);

    // 2400 samples at 48 kHz last 2205 samples at 44.1 kHz; everything after the response is zero.
    const int last = lastNonZero(out.samples);
    // The bounds are loose because the end is found by a threshold: the tone is almost silent near
    // its last sample, and the resampling filter spreads it a little.
    EXPECT_GT(last, 2000);
    EXPECT_LT(last, 2300);

    // Equal channels give the same output as either channel alone.
    ASSERT_TRUE(convert(dir.path("mono.wav"), dir.path("mono-out.wav")).ok);
    // Compared exactly, not within a tolerance: the mean of two equal samples is that sample, so
    // both runs work on the same numbers.
    EXPECT_EQ(irtest::readSound(dir.path("mono-out.wav")).samples, out.samples);
}

// The reference resamples all 72000 frames in one call, while the processor keeps only the first
// 20480 output periods, about 22291 input frames. Agreement within 1e-6 therefore also shows that
// the margin kept beyond the output is wide enough for the filter.
TEST(UserIRPreProcessorTest, ResamplingMatchesVeryHighQualityLinearPhaseOverTheWholeFile)
{
    // 1.5 s of decaying noise, different in each channel: far longer than the output, so the output is
    // cut and faded at its end, and the mix of unequal channels is checked too.
    TempDir dir;
    // The fixed seed makes runs repeatable, but normal_distribution may give other numbers with
    // another standard library. That is why the expected output is computed here and not stored.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.2);
    const int frames = 72000;
    std::vector<double> left(frames), right(frames), mix(frames);
    for (int n = 0; n < frames; ++n) {
        // The output ends near input frame 4458, where this is still about 0.8. The noise is thus
        // loud at the cut, and the fade is tested on real signal.
        const double envelope = std::exp(-n / 20000.0);
        left[n] = noise(random) * envelope;
        right[n] = noise(random) * envelope;
        mix[n] = (left[n] + right[n]) * 0.5;
    }
    // Stored as 64-bit floats so that the file holds the same values as left and right; an integer
    // format would round them and the reference made from mix would no longer match.
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 48000, 2,
                       interleave({left, right}));
    ASSERT_TRUE(convert(dir.path("in.wav"), dir.path("out.wav")).ok);
    const Sound out = irtest::readSound(dir.path("out.wav"));
    expectDeviceFormat(out);

    // 72000 * 44100 / 48000 = 66150 samples, the whole response at the target rate.
    const size_t fullLength = static_cast<size_t>(std::ceil(frames * 44100.0 / 48000.0));
    std::vector<double> reference(fullLength);
    size_t used = 0, made = 0;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, SOXR_LINEAR_PHASE);
    ASSERT_EQ(soxr_oneshot(48000, 44100, 1, mix.data(), mix.size(), &used, reference.data(), fullLength,
                           &made, &io, &quality, nullptr),
              nullptr);
    ASSERT_GE(made, 4096u);
    // Cut before the search for the largest sample, since normalize() sees only the output buffer;
    // a louder sample after the cut must not influence the gain.
    reference.resize(4096);
    double largest = 0.0;
    for (const double sample : reference) {
        largest = std::max(largest, std::fabs(sample));
    }
    // Rounded to single precision as in normalize(), so that the reference carries the same gain.
    const float gain = static_cast<float>(kPeak / largest);

    // The noise runs to the end: the last sample is cleared and the 44 before it fade out.
    const int fadeStart = 4095 - kFade;
    // The fade starts at sample 4051 with a factor of 1 and reaches sample 4094 with about 0.036.
    // Sample 4095 is set to exact zero because cos(pi / 2) in single precision is not quite zero.
    for (int i = 0; i < 4096; ++i) {
        double expected = reference[i] * gain;
        if (i >= fadeStart) {
            expected *= std::cos(kPi * static_cast<float>(i - fadeStart) / static_cast<float>(2 * kFade));
        }
        if (i == 4095) {
            expected = 0.0;
        }
        ASSERT_NEAR(out.samples[i], expected, 1e-6) << "sample " << i;
    }
}

TEST(UserIRPreProcessorTest, EqualRateKeepsTheSamplesUpToTheGain)
{
    TempDir dir;
    // Drawn as floats, so the 32-bit float file stores each value without rounding and the
    // comparison below can be exact.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> uniform(-0.5f, 0.5f);
    std::vector<double> input(10000);
    for (double& sample : input) {
        sample = uniform(random);
    }
    // Lies outside the range of the noise, so it is sure to be the peak and the gain is known:
    // kPeak / 0.75, about 1.303. Its negative sign checks that the peak is taken by magnitude.
    input[100] = -0.75;
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, input);
    ASSERT_TRUE(convert(dir.path("in.wav"), dir.path("out.wav")).ok);
    const Sound out = irtest::readSound(dir.path("out.wav"));
    expectDeviceFormat(out);

    const float gain = static_cast<float>(kPeak / 0.75);
    const int fadeStart = 4095 - kFade;
    // Stops where the fade begins. Before sample 4051 the only change to a sample is the gain,
    // since equal rates bypass the resampler.
    for (int i = 0; i < fadeStart; ++i) {
        ASSERT_EQ(out.samples[i], static_cast<float>(input[i] * gain)) << "sample " << i;
    }
    EXPECT_FLOAT_EQ(out.samples[100], -kPeak);
    EXPECT_EQ(out.samples[4095], 0.0f);
}

struct FadeCase
{
    const char* name;
    std::vector<double> input;   // at 44.1 kHz, mono
    std::vector<float> expected; // the first samples of the output; all later ones are zero
};

// GoogleTest finds this overload by argument type and prints the case's name in messages instead
// of a dump of its bytes.
void PrintTo(const FadeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The second list is appended after the constant part: constant(2, 0.5, {0.0}) gives 0.5, 0.5,
// 0.0. Nested calls build a loud part followed by a quiet one.
std::vector<double> constant(int count, double value, std::vector<double> after = {})
{
    std::vector<double> samples(static_cast<size_t>(count), value);
    samples.insert(samples.end(), after.begin(), after.end());
    return samples;
}

// Repeats the processor's fade formula, with the cosine in single precision and the product in
// double. It leaves out the cleared last sample, so faded(56, 44) has 100 values and describes a
// response of 101.
std::vector<float> faded(int flat, int fade)
{
    std::vector<float> samples(static_cast<size_t>(flat), kPeak);
    for (int j = 0; j < fade; ++j) {
        samples.push_back(static_cast<float>(
            double(kPeak) * std::cos(kPi * static_cast<float>(j) / static_cast<float>(2 * fade))));
    }
    return samples;
}

class FadeTest : public testing::TestWithParam<FadeCase>
{
};

// The input is already at the target rate, so no filter blurs its edges and the expected samples
// can be written down directly.
TEST_P(FadeTest, FadesBeforeTheLastAudibleSampleAndZeroesFromThere)
{
    TempDir dir;
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, GetParam().input);
    ASSERT_TRUE(convert(dir.path("in.wav"), dir.path("out.wav")).ok);
    const Sound out = irtest::readSound(dir.path("out.wav"));
    expectDeviceFormat(out);
    std::vector<float> expected = GetParam().expected;
    // Supplies the zeros from the last audible sample to the end of the output, so the loop checks
    // the silent part too.
    expected.resize(4096, 0.0f);
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NEAR(out.samples[i], expected[i], 1e-7) << "sample " << i;
    }
}

// In the fading cases flat part, fade and one cleared sample add up to the audible length: 56 + 44
// + 1 = 101, 0 + 10 + 1 = 11 and 4051 + 44 + 1 = 4096. The quiet tail reaches about 4.9e-6 after
// scaling, under the threshold of 1e-5, so sample 100 stays the last audible one. The function at
// the end names the tests and must give unique names.
INSTANTIATE_TEST_SUITE_P(
    UserIRPreProcessorTest, FadeTest,
    testing::Values(
        // Sample 100 is the last audible one: the 44 before it fade, it and all later ones are zero.
        FadeCase{"LongResponse", constant(101, 0.5), faded(56, 44)},
        // Only 10 samples precede the last audible one, so the fade is 10 long.
        FadeCase{"ShortResponse", constant(11, 0.5), faded(0, 10)},
        // A lone first sample is kept: there is nothing to fade over.
        FadeCase{"SingleSampleImpulse", constant(1, 0.5, constant(50, 0.0)), {kPeak}},
        // Below 1e-5 after normalisation counts as silence and is cleared.
        FadeCase{"QuietTailIsCleared", constant(101, 0.5, constant(500, 0.5 * 5e-6)), faded(56, 44)},
        // Longer than the output: cut to 4096 samples, the last one cleared.
        FadeCase{"CutToLength", constant(6000, 0.25), faded(4051, 44)}),
    [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

// The container written is set by format; the extension in file is only part of the name.
struct FormatCase
{
    const char* name;
    const char* file;
    int format;
    int rate;
    int channels;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatTest, Converts)
{
    const FormatCase& c = GetParam();
    TempDir dir;
    // A twentieth of a second at whatever rate the case uses, for example 400 frames at 8000 Hz or
    // 9600 at 192000 Hz. The converted length is therefore the same in all cases.
    const auto tone = decayingTone(c.rate, c.rate / 20, 0.6);
    irtest::writeSound(dir.path(c.file), c.format, c.rate, c.channels,
                       interleave(std::vector<std::vector<double>>(static_cast<size_t>(c.channels), tone)));
    const Conversion result = convert(dir.path(c.file), dir.path("out.wav"));
    ASSERT_TRUE(result.ok) << zorv::userIRErrorText(result.error);
    const Sound out = irtest::readSound(dir.path("out.wav"));
    expectDeviceFormat(out);
    EXPECT_NEAR(peakOf(out.samples), kPeak, 1e-6);
    // 50 ms of response: about 2205 samples, then silence.
    EXPECT_NEAR(lastNonZero(out.samples), 2205, 100);
}

// The rates lie below, at and above the target, so both the plain copy at 44100 Hz and resampling
// in either direction are covered along with the encodings.
INSTANTIATE_TEST_SUITE_P(
    UserIRPreProcessorTest, FormatTest,
    testing::Values(FormatCase{"Wav8Bit", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 44100, 1},
                    FormatCase{"Wav16Bit", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2},
                    FormatCase{"Wav24Bit", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 96000, 2},
                    FormatCase{"Wav32Bit", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 192000, 1},
                    FormatCase{"WavFloat", "a.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 88200, 1},
                    FormatCase{"WavDouble", "a.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 8000, 1},
                    FormatCase{"WavExtensible6Channels", "a.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 48000,
                               6},
                    FormatCase{"Aiff8Bit", "a.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 44100, 1},
                    FormatCase{"Aiff16Bit", "a.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 48000, 2},
                    FormatCase{"Aiff24Bit", "a.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 44100, 2},
                    FormatCase{"AiffFloat", "a.aifc", SF_FORMAT_AIFF | SF_FORMAT_FLOAT, 96000, 1}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(UserIRPreProcessorTest, OutputIsTheCanonicalFloatWavLayout)
{
    TempDir dir;
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, constant(300, 0.5));
    ASSERT_TRUE(convert(dir.path("in.wav"), dir.path("out.wav")).ok);
    const auto bytes = irtest::readBytes(dir.path("out.wav"));
    // Asserted first, because the reads below index straight into the bytes. 44 bytes of header
    // and 4096 samples of 4 bytes make 16428.
    ASSERT_EQ(bytes.size(), 44u + 4096u * 4u);
    EXPECT_EQ(tag(bytes, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 16428 - 8 = 16420.
    EXPECT_EQ(le32(bytes, 4), 36u + 16384u);
    EXPECT_EQ(tag(bytes, 8), "WAVE");
    EXPECT_EQ(tag(bytes, 12), "fmt ");
    EXPECT_EQ(le32(bytes, 16), 16u);
    EXPECT_EQ(le16(bytes, 20), 3u); // IEEE float
    EXPECT_EQ(le16(bytes, 22), 1u);
    EXPECT_EQ(le32(bytes, 24), 44100u);
    // Bytes per second, then bytes per frame: one channel of 4 bytes gives 176400 and 4.
    EXPECT_EQ(le32(bytes, 28), 44100u * 4u);
    EXPECT_EQ(le16(bytes, 32), 4u);
    EXPECT_EQ(le16(bytes, 34), 32u);
    EXPECT_EQ(tag(bytes, 36), "data");
    EXPECT_EQ(le32(bytes, 40), 16384u);
    const uint32_t first = le32(bytes, 44);
    float sample = 0.0f;
    // Copies the bit pattern into a float without breaking aliasing rules. The fade of a
    // 300-sample response starts at sample 255, so the first sample still stands at the full peak.
    std::memcpy(&sample, &first, sizeof sample);
    EXPECT_EQ(sample, kPeak);

    struct stat status
    {
    };
    ASSERT_EQ(::stat(dir.path("out.wav").c_str(), &status), 0);
    // The output can be read and written by its owner only.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// ---- Output file handling ----------------------------------------------------------------------------

TEST(UserIRPreProcessorTest, ReplacesAFilePreparedAtTheOutputPathOnlyOnSuccess)
{
    // The import creates both temporary files empty before converting.
    TempDir dir;
    irtest::writeSound(dir.path("good.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, constant(300, 0.5));
    irtest::writeBytes(dir.path("bad.wav"), {'n', 'o', 'p', 'e'});
    irtest::writeBytes(dir.path("out-bad"), {});
    irtest::writeBytes(dir.path("out-good"), {});

    EXPECT_EQ(convert(dir.path("bad.wav"), dir.path("out-bad")).error, UserIRError::NotAudio);
    // readBytes() also returns nothing for a missing file; the folder listing at the end of the
    // test is what shows that out-bad still exists.
    EXPECT_TRUE(irtest::readBytes(dir.path("out-bad")).empty());

    ASSERT_TRUE(convert(dir.path("good.wav"), dir.path("out-good")).ok);
    EXPECT_EQ(irtest::readSound(dir.path("out-good")).frames, 4096);
    // The full list also proves that no helper file from either conversion was left in the folder.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bad.wav", "good.wav", "out-bad", "out-good"}));
}

TEST(UserIRPreProcessorTest, NeverWritesThroughALinkAtTheOutputPath)
{
    TempDir dir;
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, constant(300, 0.5));
    irtest::writeBytes(dir.path("victim"), {'k', 'e', 'e', 'p'});
    // The link points at a file with known content. Opening the output path for writing in the
    // ordinary way would follow it and overwrite that file.
    ASSERT_EQ(::symlink(dir.path("victim").c_str(), dir.path("out.wav").c_str()), 0);

    ASSERT_TRUE(convert(dir.path("in.wav"), dir.path("out.wav")).ok);
    EXPECT_EQ(irtest::readBytes(dir.path("victim")), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    struct stat status
    {
    };
    // lstat() looks at the entry itself, where stat() would follow a link. A regular file here
    // means that the link was replaced.
    ASSERT_EQ(::lstat(dir.path("out.wav").c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(irtest::readSound(dir.path("out.wav")).frames, 4096);
}

TEST(UserIRPreProcessorTest, FailedWriteLeavesNothingBehind)
{
    TempDir dir;
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, constant(300, 0.5));
    // The folder named here does not exist. In the line below, an empty name leaves the path of
    // the folder itself with a slash at its end, which cannot become a file.
    EXPECT_EQ(convert(dir.path("in.wav"), dir.path("missing/out.wav")).error, UserIRError::WriteFailed);
    EXPECT_EQ(convert(dir.path("in.wav"), dir.path("")).error, UserIRError::WriteFailed);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.wav"});
}

TEST(UserIRPreProcessorTest, UnusableSettingsAreRefused)
{
    TempDir dir;
    // A good input, so that a refusal can come only from the settings.
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, constant(300, 0.5));
    for (const auto& [rate, length, peak] :
         std::vector<std::tuple<float, float, float>>{{0.0f, kLength, kPeak},
                                                      {NAN, kLength, kPeak},
                                                      {kTargetRate, 0.0f, kPeak},
                                                      {kTargetRate, -5.0f, kPeak},
                                                      {kTargetRate, 1e12f, kPeak},
                                                      {kTargetRate, kLength, 0.0f}}) {
        UserIRPreProcessor processor(dir.path("in.wav"), dir.path("out.wav"), rate, length, peak);
        EXPECT_FALSE(processor.isLoaded());
        EXPECT_FALSE(processor.calc());
        // Checked after calc(), which shows that calling it on an unloaded processor keeps the
        // constructor's error.
        EXPECT_EQ(processor.error(), UserIRError::InvalidSettings);
    }
    EXPECT_FALSE(irtest::exists(dir.path("out.wav")));
}

// ---- Bad input -----------------------------------------------------------------------------------------

struct BadInputCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get the
    // folder and the path as arguments.
    void (*make)(const TempDir& dir, const std::string& path);
    UserIRError error;
    bool loaded; // the input is fine and only the converted result is refused
};

void PrintTo(const BadInputCase& c, std::ostream* os)
{
    *os << c.name;
}

// The bytes are read before the scratch folder goes away at the end of the function, so the result
// needs no file. Callers then damage the copy in memory. With 0 frames it gives a valid header
// without audio.
std::vector<uint8_t> validWav(int frames)
{
    TempDir scratch;
    irtest::writeSound(scratch.path("w.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1,
                       constant(frames, 0.25));
    return irtest::readBytes(scratch.path("w.wav"));
}

std::vector<uint8_t> validAiff(int frames)
{
    TempDir scratch;
    irtest::writeSound(scratch.path("a.aiff"), SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 44100, 1,
                       constant(frames, 0.25));
    return irtest::readBytes(scratch.path("a.aiff"));
}

class BadInputTest : public testing::TestWithParam<BadInputCase>
{
};

TEST_P(BadInputTest, FailsWithItsErrorAndLeavesNoFile)
{
    TempDir dir;
    // Has no extension, so the expected errors must come from the content of the file.
    const std::string input = dir.path("input");
    GetParam().make(dir, input);
    // Taken after the input is made. Finding the same list after the conversion rules out a stray
    // helper file as well as an output file.
    const auto before = dir.entries();

    const Conversion result = convert(input, dir.path("out.wav"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.loaded, GetParam().loaded);
    EXPECT_EQ(result.error, GetParam().error) << zorv::userIRErrorText(result.error);
    EXPECT_FALSE(irtest::exists(dir.path("out.wav")));
    EXPECT_EQ(dir.entries(), before);
}

// The two OnlyZeros cases are the ones with loaded set to true: their input is fine, and calc()
// refuses the result. The others are refused by the constructor.
INSTANTIATE_TEST_SUITE_P(
    UserIRPreProcessorTest, BadInputTest,
    testing::Values(
        BadInputCase{"Missing", [](const TempDir&, const std::string&) {}, UserIRError::Unreadable, false},
        BadInputCase{"Folder", [](const TempDir&, const std::string& p) { ::mkdir(p.c_str(), 0700); },
                     UserIRError::Unreadable, false},
        // A pipe with no writer would block a plain open for ever.
        BadInputCase{"Fifo", [](const TempDir&, const std::string& p) { ::mkfifo(p.c_str(), 0600); },
                     UserIRError::Unreadable, false},
        BadInputCase{"Empty", [](const TempDir&, const std::string& p) { irtest::writeBytes(p, {}); },
                     UserIRError::NotAudio, false},
        BadInputCase{"Text",
                     [](const TempDir&, const std::string& p) {
                         const std::string text = "This is a note about my favourite cabinet, not audio.";
                         irtest::writeBytes(p, std::vector<uint8_t>(text.begin(), text.end()));
                     },
                     UserIRError::NotAudio, false},
        BadInputCase{"Flac",
                     [](const TempDir&, const std::string& p) {
                         irtest::writeSound(p, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1,
                                            constant(500, 0.5));
                     },
                     UserIRError::NotAudio, false},
        BadInputCase{"AdpcmWav",
                     [](const TempDir&, const std::string& p) {
                         irtest::writeSound(p, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 44100, 1,
                                            constant(2000, 0.5));
                     },
                     UserIRError::UnsupportedEncoding, false},
        BadInputCase{"TruncatedWavData",
                     [](const TempDir&, const std::string& p) {
                         auto bytes = validWav(1000);
                         // 1000 frames of 16 bits are 2000 bytes of audio. The header still
                         // announces all of them after 500 have been cut off.
                         bytes.resize(bytes.size() - 500);
                         irtest::writeBytes(p, bytes);
                     },
                     UserIRError::Truncated, false},
        BadInputCase{"TruncatedWavHeader",
                     [](const TempDir&, const std::string& p) {
                         auto bytes = validWav(1000);
                         // Ends inside the fmt chunk, whose content runs from byte 20 to byte 35,
                         // so not even the format is complete.
                         bytes.resize(30);
                         irtest::writeBytes(p, bytes);
                     },
                     UserIRError::Truncated, false},
        BadInputCase{"TruncatedAiff",
                     [](const TempDir&, const std::string& p) {
                         auto bytes = validAiff(1000);
                         // 1000 frames of 24 bits are 3000 bytes, which the header still announces
                         // after the cut.
                         bytes.resize(bytes.size() - 600);
                         irtest::writeBytes(p, bytes);
                     },
                     UserIRError::Truncated, false},
        BadInputCase{"ZeroFramesWav",
                     [](const TempDir&, const std::string& p) { irtest::writeBytes(p, validWav(0)); },
                     UserIRError::NoFrames, false},
        BadInputCase{"ZeroFramesAiff",
                     [](const TempDir&, const std::string& p) { irtest::writeBytes(p, validAiff(0)); },
                     UserIRError::NoFrames, false},
        BadInputCase{"ZeroChannelsWav",
                     [](const TempDir&, const std::string& p) {
                         auto bytes = validWav(100);
                         // The count is a 16-bit number, so both bytes are cleared.
                         bytes[22] = 0; // fmt channel count
                         bytes[23] = 0;
                         irtest::writeBytes(p, bytes);
                     },
                     UserIRError::NoChannels, false},
        BadInputCase{"ZeroChannelsAiff",
                     [](const TempDir&, const std::string& p) {
                         auto bytes = validAiff(100);
                         bytes[20] = 0; // COMM channel count
                         bytes[21] = 0;
                         irtest::writeBytes(p, bytes);
                     },
                     UserIRError::NoChannels, false},
        BadInputCase{"AboveSizeCap",
                     [](const TempDir&, const std::string& p) {
                         // Starts as a valid WAV file that is then extended to 52428801 bytes, one
                         // more than the cap.
                         irtest::writeBytes(p, validWav(100));
                         // Sparse: costs no disk space, and is refused before a byte is read.
                         ASSERT_EQ(::truncate(p.c_str(), UserIRPreProcessor::kMaxInputFileBytes + 1), 0);
                     },
                     UserIRError::FileTooLarge, false},
        BadInputCase{"SampleRateOutOfRange",
                     [](const TempDir&, const std::string& p) {
                         // Far above kMaxIRSampleRate, which is 3072000.
                         irtest::writeSound(p, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 50000000, 1,
                                            constant(100, 0.5));
                     },
                     UserIRError::InvalidSampleRate, false},
        BadInputCase{"NotANumber",
                     [](const TempDir&, const std::string& p) {
                         auto samples = constant(100, 0.5);
                         samples[40] = NAN;
                         // Needs a float encoding, because integer samples cannot hold NaN.
                         irtest::writeSound(p, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, samples);
                     },
                     UserIRError::NonFiniteSamples, false},
        BadInputCase{"Infinity",
                     [](const TempDir&, const std::string& p) {
                         auto samples = constant(100, 0.5);
                         // With two channels the 100 values make 50 frames, so this is the second
                         // channel of the very last frame. It shows that the check reaches the end
                         // of the file and does not stop at the first channel.
                         samples[99] = -INFINITY;
                         irtest::writeSound(p, SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 48000, 2, samples);
                     },
                     UserIRError::NonFiniteSamples, false},
        // Silence converts to silence, which is no impulse response.
        BadInputCase{"Silence",
                     [](const TempDir&, const std::string& p) {
                         // Runs through the resampler, as 48000 Hz differs from the target. Zeros
                         // stay zeros, normalize() leaves them alone, and fadeAndZeroPad() finds
                         // no audible sample.
                         irtest::writeSound(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2,
                                            constant(4000, 0.0));
                     },
                     UserIRError::OnlyZeros, true},
        // One click after 10 silent samples: the fade ends on the click, leaving nothing.
        BadInputCase{"ClickFadedAway",
                     [](const TempDir&, const std::string& p) {
                         // The click at index 10 is the last audible sample. The fade covers
                         // samples 0 to 9, which are zero already, and the click itself is
                         // cleared, so the second check for an empty buffer reports it.
                         irtest::writeSound(p, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1,
                                            constant(10, 0.0, {0.5}));
                     },
                     UserIRError::OnlyZeros, true}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

TEST(UserIRPreProcessorTest, ExtremeQuietResponseStillNormalises)
{
    // The gain for these magnitudes overflows single precision; the output must stay finite.
    TempDir dir;
    // Needs the 64-bit file below, since 1e-40 lies under the smallest normal single-precision
    // number. The gain is about 0.977 / 3e-40 = 3.3e39, above the single-precision limit of about
    // 3.4e38.
    auto samples = constant(200, 1e-40);
    samples[5] = 3e-40;
    irtest::writeSound(dir.path("in.wav"), SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 44100, 1, samples);
    ASSERT_TRUE(convert(dir.path("in.wav"), dir.path("out.wav")).ok);
    const Sound out = irtest::readSound(dir.path("out.wav"));
    expectDeviceFormat(out);
    EXPECT_NEAR(out.samples[5], kPeak, 1e-6);
    // The ratio of 1 to 3 survives the scaling. The fade starts at sample 155 of 200, so neither
    // of the two samples checked here is touched by it.
    EXPECT_NEAR(out.samples[0], kPeak / 3, 1e-6);
    EXPECT_TRUE(
        std::all_of(out.samples.begin(), out.samples.end(), [](float s) { return std::isfinite(s); }));
}

} // namespace
