/*
 * Builds biquad filters, reads their five coefficients back and compares them with known numbers,
 * with their values before a setter ran, or with the magnitude response they imply. Captured log
 * text shows which constructors report a frequency they had to lower. The expected numbers hang on
 * the shared Q and sample rate, so changing either constant invalidates the tables.
 */
#include "dsp4-math/BiQuad.h"

#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>

namespace {

// This is 1/sqrt(2), which puts the low-pass magnitude at its cut-off at sqrt(0.5), the value the
// response test expects.
constexpr float kQ = 0.70710677f;
// Nyquist is 22050 Hz here and 0.99 of it is 21829.5 Hz, the limit the clamp tests expect.
constexpr float kFs = 44100.0f;

void expectCoefs(const BiQuad::Coefs& actual, const BiQuad::Coefs& expected, float tolerance = 2e-5f)
{
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "coefficient " << i;
    }
}

BiQuad::Coefs coefsOf(BiQuad& filter)
{
    BiQuad::Coefs c{};
    filter.getCoefs(c);
    return c;
}

// |H(e^jw)| from the coefficients, read in the documented order.
double magnitudeAt(const BiQuad::Coefs& c, double freqHz, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * freqHz / fs);
    // The numerator is stored with the longest delay first, and the denominator's leading 1 is not
    // stored. For the quarter-rate low-pass at 0 Hz, z1 is 1 and the result is (0.292893 +
    // 0.585786 + 0.292893) / (1 + 0 + 0.171573), about 1.
    const std::complex<double> num = double(c[4]) + double(c[3]) * z1 + double(c[2]) * z1 * z1;
    const std::complex<double> den = 1.0 + double(c[0]) * z1 + double(c[1]) * z1 * z1;
    return std::abs(num / den);
}

// The factory lets one table hold filters of different classes, each built only when its test
// runs. The label becomes part of the test name, so it must be unique and contain only letters,
// digits and underscores.
struct CoefCase
{
    const char* label;
    std::function<std::unique_ptr<BiQuad>()> make;
    BiQuad::Coefs expected;
};

class BiQuadCoefTest : public ::testing::TestWithParam<CoefCase>
{
};

TEST_P(BiQuadCoefTest, ConstructorGivesTheKnownCoefficients)
{
    auto filter = GetParam().make();
    expectCoefs(coefsOf(*filter), GetParam().expected);
}

// At a quarter of the sample rate tan(pi/4) is 1, so the first feedback coefficient vanishes and
// the low-pass gets 1 / (2 + sqrt(2)) = 0.292893 as its outer numerator terms; the high-pass
// differs only in the sign of the middle one.
INSTANTIATE_TEST_SUITE_P(
    Known, BiQuadCoefTest,
    ::testing::Values(CoefCase{"LowPassQuarterRate",
                               [] { return std::make_unique<BqLpf>(0.0f, 11025.0f, kQ, kFs); },
                               {0.0f, 0.171573f, 0.292893f, 0.585786f, 0.292893f}},
                      CoefCase{"HighPassQuarterRate",
                               [] { return std::make_unique<BqHpf>(0.0f, 11025.0f, kQ, kFs); },
                               {0.0f, 0.171573f, 0.292893f, -0.585786f, 0.292893f}},
                      CoefCase{"Peak6dB",
                               [] { return std::make_unique<BqPeak>(6.0f, 1000.0f, 1.0f, kFs); },
                               {-1.88499f, 0.904286f, 0.856656f, -1.88499f, 1.04763f}},
                      CoefCase{"LowShelf6dB",
                               [] { return std::make_unique<BqLowShelfSVQ>(6.0f, 100.0f, kQ, kFs); },
                               {-1.98305f, 0.983189f, 0.979757f, -1.98298f, 1.0035f}},
                      CoefCase{"HighShelfMinus6dB",
                               [] { return std::make_unique<BqHighShelfSVQ>(-6.0f, 8000.0f, kQ, kFs); },
                               {-0.690872f, 0.257247f, 0.122772f, -0.204998f, 0.648601f}}),
    [](const ::testing::TestParamInfo<CoefCase>& info) { return std::string(info.param.label); });

TEST(BiQuadTest, CoefficientsDescribeTheIntendedResponse)
{
    BqLpf lpf(0.0f, 1000.0f, kQ, kFs);
    EXPECT_NEAR(magnitudeAt(coefsOf(lpf), 10.0, kFs), 1.0, 1e-4);
    EXPECT_NEAR(magnitudeAt(coefsOf(lpf), 1000.0, kFs), std::sqrt(0.5), 1e-3);
    EXPECT_LT(magnitudeAt(coefsOf(lpf), 10000.0, kFs), 0.02);

    BqPeak peak(6.0f, 1000.0f, 1.0f, kFs);
    EXPECT_NEAR(magnitudeAt(coefsOf(peak), 1000.0, kFs), std::pow(10.0, 6.0 / 20.0), 1e-3);

    // At 0 dB the numerator must equal the denominator 1, c[0], c[1], which makes the response 1
    // at every frequency.
    BqPeak flat(0.0f, 1000.0f, 1.0f, kFs);
    const auto c = coefsOf(flat);
    EXPECT_FLOAT_EQ(c[4], 1.0f);
    EXPECT_FLOAT_EQ(c[3], c[0]);
    EXPECT_FLOAT_EQ(c[2], c[1]);
}

TEST(BiQuadTest, FrequencyClampAtNyquist)
{
    struct Case
    {
        const char* label;
        std::function<std::unique_ptr<BiQuad>()> make;
        float reportedFreq;
        bool warns;
    };
    // The shelves are limited to 0.99 Nyquist as soon as they exceed it, the other filters only
    // from Nyquist upwards, though then to the same 21829.5 Hz. That is why 22000 Hz survives in
    // the low-pass but not in a shelf.
    const Case cases[] = {
        {"shelf above 0.99 Nyquist", [] { return std::make_unique<BqLowShelfSVQ>(0.0f, 22000.0f, kQ, kFs); },
         21829.5f, true},
        {"high shelf above 0.99 Nyquist",
         [] { return std::make_unique<BqHighShelfSVQ>(0.0f, 22000.0f, kQ, kFs); }, 21829.5f, true},
        {"low-pass just below Nyquist", [] { return std::make_unique<BqLpf>(0.0f, 22000.0f, kQ, kFs); },
         22000.0f, false},
        {"low-pass at Nyquist", [] { return std::make_unique<BqLpf>(0.0f, 22050.0f, kQ, kFs); }, 21829.5f,
         true},
        {"high-pass above Nyquist", [] { return std::make_unique<BqHpf>(0.0f, 30000.0f, kQ, kFs); }, 21829.5f,
         true},
        {"peak at Nyquist", [] { return std::make_unique<BqPeak>(0.0f, 22050.0f, 1.0f, kFs); }, 21829.5f,
         true},
    };
    for (const Case& c : cases) {
        // The capture must begin before make(), since the constructor writes the warning.
        LogCapture capture(LogCapture::Lines::All);
        auto filter = c.make();
        const std::string log = capture.finish();
        EXPECT_NEAR(filter->getFreq(), c.reportedFreq, 0.05f) << c.label;
        EXPECT_EQ(contains(log, "truncating freqHz="), c.warns) << c.label << ": " << log;
    }

    // The shelves' setters clamp silently; the others do not clamp at all.
    LogCapture capture(LogCapture::Lines::All);
    BqLowShelfSVQ shelf(0.0f, 1000.0f, kQ, kFs);
    shelf.setFreq(30000.0f);
    EXPECT_NEAR(shelf.getFreq(), 21829.5f, 0.05f);
    shelf.setFc(25000.0f);
    EXPECT_NEAR(shelf.getFreq(), 21829.5f, 0.05f);
    BqLpf lpf(0.0f, 1000.0f, kQ, kFs);
    lpf.setFreq(22050.0f);
    EXPECT_NEAR(lpf.getFreq(), 22050.0f, 0.05f);
    EXPECT_FALSE(contains(capture.finish(), "truncating"));
}

TEST(BiQuadTest, GainSettersAndGetters)
{
    BqLpf lpf(0.0f, 2000.0f, kQ, kFs);
    const auto before = coefsOf(lpf);
    lpf.setGain(6.0f);
    const auto after = coefsOf(lpf);
    const float g = std::pow(10.0f, 6.0f / 20.0f);
    EXPECT_NEAR(g, 1.99526f, 1e-5f);
    // Low-pass gain scales the output, so only the numerator at 2 to 4 grows by 10^(6/20); the
    // feedback terms set the poles and must stay as they were.
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_NEAR(after[i], before[i] * g, 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(after[0], before[0]);
    EXPECT_FLOAT_EQ(after[1], before[1]);
    EXPECT_NEAR(lpf.getGain(), 6.0f, 1e-5f);

    BqPeak peak(0.0f, 1000.0f, 1.0f, kFs);
    peak.setGain(6.0f);
    EXPECT_NEAR(peak.getGain(), 6.0f, 1e-5f);
    const auto viaDb = coefsOf(peak);
    // The coefficient is 10^(dB/40), the square root of the linear gain: 1.41254 for 6 dB, not
    // 1.99526. The setAllParameters call on the shelf below takes its first argument in the same
    // form.
    peak.setGainCoefficient(std::pow(10.0f, 6.0f / 40.0f));
    expectCoefs(coefsOf(peak), viaDb, 1e-7f);

    // setAllParameters takes the linear gain; setAll on a shelf takes decibels.
    BqLowShelfSVQ shelf(0.0f, 100.0f, kQ, kFs);
    shelf.setAll(6.0f, 100.0f, kQ);
    expectCoefs(coefsOf(shelf), {-1.98305f, 0.983189f, 0.979757f, -1.98298f, 1.0035f});
    shelf.setAllParameters(std::pow(10.0f, 6.0f / 40.0f), 100.0f, kQ);
    expectCoefs(coefsOf(shelf), {-1.98305f, 0.983189f, 0.979757f, -1.98298f, 1.0035f});
    EXPECT_NEAR(shelf.getGain(), 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(shelf.getQ(), kQ);

    BqHpf hpf(kFs);
    hpf.setAllParameters(1.0f, 11025.0f, kQ);
    expectCoefs(coefsOf(hpf), {0.0f, 0.171573f, 0.292893f, -0.585786f, 0.292893f});
}

TEST(BiQuadTest, PeakSampleRateAndDefaults)
{
    BqPeak peak(6.0f, 1000.0f, 1.0f, kFs);
    const auto before = coefsOf(peak);
    // Changing the sample rate leaves the coefficients alone, so the same filter now sits at 1000
    // * 88200 / 44100 = 2000 Hz until setFreq moves it.
    peak.setFs(88200.0f);
    expectCoefs(coefsOf(peak), before, 0.0f);
    EXPECT_NEAR(peak.getFreq(), 2000.0f, 0.01f);
    peak.setFreq(1000.0f);
    EXPECT_NEAR(peak.getFreq(), 1000.0f, 0.01f);

    BqPeak standard;
    EXPECT_NEAR(standard.getFreq(), 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(standard.getQ(), 1.0f);
    // A default peak reports 100 Hz and Q 1, yet its coefficients stay zero until parameters are
    // set.
    expectCoefs(coefsOf(standard), {0, 0, 0, 0, 0}, 0.0f);
    standard.setAllParameters(1.0f, 500.0f, 2.0f);
    EXPECT_FLOAT_EQ(coefsOf(standard)[4], 1.0f);
}

TEST(BiQuadTest, BaseClassReportsMissingImplementation)
{
    BiQuad base;
    std::string log;
    {
        LogCapture capture(LogCapture::Lines::All);
        base.setAllParameters(1.0f, 2.0f, 3.0f);
        EXPECT_EQ(base.getGain(), 0.0f);
        EXPECT_EQ(base.getFreq(), 0.0f);
        EXPECT_EQ(base.getQ(), 0.0f);
        log = capture.finish();
    }
    for (const char* name : {"setAllParameters", "getGain", "getFreq", "getQ"}) {
        EXPECT_TRUE(contains(log, std::string(name) + " : No implementation for BiQuad base class.")) << log;
    }
    const float values[5] = {1, 2, 3, 4, 5};
    // Raw coefficients work without a derived class and come back in the order given.
    base.setCoefs(values);
    expectCoefs(coefsOf(base), {1, 2, 3, 4, 5}, 0.0f);
}

} // namespace
