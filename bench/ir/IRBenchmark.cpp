// Conversion of a 10-second 96 kHz stereo impulse response to the device's format, beside plain libsoxr
// resampling of the same samples. Run by hand:
//   build/<tree>/bench/ir/bench_ir
// "Ratio" runs both in each iteration and reports conversion time / plain resampling time.

#include "dsp4-utility/UserIRPreProcessor/UserIRPreProcessor.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <soxr.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Times a file-to-file conversion by `UserIRPreProcessor` against a single-threaded in-memory soxr
// resampling of the same signal. A shared `Fixture` generates the signal on first use, writes it
// to a temporary folder and reads it back, so both sides start from the same 24-bit values.
// `convert` and `plainResample` each do one pass and throw on failure. The ratio benchmark runs
// them back to back, so both meet much the same machine load.
constexpr int kRate = 96000;
constexpr int kChannels = 2;
constexpr int kFrames = 10 * kRate;

// A reverb-like response: decaying noise, different in each channel, written once as a 24-bit WAV.
class Fixture
{
public:
    // The function-local static is built by the first call and destroyed at normal exit, which
    // removes the folder.
    static Fixture& get()
    {
        static Fixture fixture;
        return fixture;
    }

    // The `error_code` overload reports failure without throwing; an exception leaving a
    // destructor would end the process.
    ~Fixture()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }

    const std::string& input() const { return mInput; }
    const std::string& output() const { return mOutput; }
    const std::vector<double>& samples() const { return mSamples; }

private:
    Fixture()
    {
        // `mkdtemp` replaces the six trailing X characters in place, so `pattern` holds the real
        // folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-ir-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        mFolder = pattern;
        mInput = mFolder + "/in.wav";
        mOutput = mFolder + "/out.wav";

        // A fixed seed repeats the same noise on each run with the same standard library.
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0.0, 0.25);
        std::vector<double> written(static_cast<size_t>(kFrames) * kChannels);
        for (int n = 0; n < kFrames; ++n) {
            // The envelope falls to 1/e (about 0.37) after 1.5 s, at n = 144000, and to about
            // 0.0013 by the end.
            const double envelope = std::exp(-static_cast<double>(n) / (1.5 * kRate));
            for (int c = 0; c < kChannels; ++c) {
                // Samples are interleaved: frame 2, channel 1 lands at index 5.
                written[static_cast<size_t>(n) * kChannels + c] = noise(random) * envelope;
            }
        }
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = kChannels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
        SNDFILE* file = sf_open(mInput.c_str(), SFM_WRITE, &info);
        if (file == nullptr) {
            throw std::runtime_error(sf_strerror(nullptr));
        }
        // Noise with a deviation of 0.25 can pass full scale at four deviations. Clipping has to
        // be on before the write, or such peaks would wrap round in the integer conversion.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
        sf_writef_double(file, written.data(), kFrames);
        sf_close(file);

        // The samples as the file holds them, for the plain resampling.
        info = SF_INFO{};
        file = sf_open(mInput.c_str(), SFM_READ, &info);
        mSamples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        sf_readf_double(file, mSamples.data(), info.frames);
        sf_close(file);
    }

    std::string mFolder;
    std::string mInput;
    std::string mOutput;
    std::vector<double> mSamples;
};

void convert()
{
    const Fixture& f = Fixture::get();
    // A new processor per call makes each pass repeat the whole job, its construction included.
    zorv::UserIRPreProcessor processor(f.input(), f.output(), 44100.0f, 4096.0f, 0.9772372f);
    if (!processor.calc()) {
        throw std::runtime_error(zorv::userIRErrorText(processor.error()));
    }
}

// Plain libsoxr: the whole stereo signal to 44.1 kHz, at the same quality setting.
size_t plainResample(std::vector<double>& out)
{
    const Fixture& f = Fixture::get();
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, SOXR_LINEAR_PHASE);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    size_t used = 0;
    size_t made = 0;
    // soxr counts lengths in frames per channel, not in single values, hence the division by
    // `kChannels`.
    soxr_error_t error = soxr_oneshot(kRate, 44100, kChannels, f.samples().data(), kFrames, &used, out.data(),
                                      out.size() / kChannels, &made, &io, &quality, &runtime);
    if (error != nullptr) {
        throw std::runtime_error(error);
    }
    return made;
}

std::vector<double> outputBuffer()
{
    // 960000 * 44100 / 96000 gives 441000 frames; with 16 spare that is 441016 frames, or 882032
    // doubles.
    return std::vector<double>(static_cast<size_t>(std::ceil(kFrames * 44100.0 / kRate) + 16) * kChannels);
}

void BM_Conversion(benchmark::State& state)
{
    // Builds the fixture ahead of the loop, so that generating and writing the input is not timed.
    Fixture::get();
    for (auto _ : state) {
        convert();
    }
}
BENCHMARK(BM_Conversion)->Unit(benchmark::kMillisecond);

void BM_PlainSoxr(benchmark::State& state)
{
    auto out = outputBuffer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainResample(out));
    }
}
BENCHMARK(BM_PlainSoxr)->Unit(benchmark::kMillisecond);

void BM_Ratio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto out = outputBuffer();
    double conversion = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        convert();
        // One reading ends the first span and starts the second.
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(plainResample(out));
        const auto t2 = Clock::now();
        conversion += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["conversion_ms"] = conversion * 1000.0 / static_cast<double>(state.iterations());
    state.counters["plain_soxr_ms"] = plain * 1000.0 / static_cast<double>(state.iterations());
    // Dividing the sums cancels the iteration count: totals of 600 ms and 400 ms give 1.5 however
    // many passes ran.
    state.counters["ratio"] = conversion / plain;
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond);

} // namespace
