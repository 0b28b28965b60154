/*
 * Checks the response maths against values known in closed form, mostly through tables of cases
 * run in a loop. The FilterUtil tests climb from single steps (alpha, z^-1, decibels) to whole
 * responses, where a filter from BiQuadCreator goes through computeBiQuadResponse and then
 * computeMagnitudeInDB. The last two tests look directly at the filters BiQuadCreator builds and
 * the values BiQuadQTaper returns. The tests share only constants and a comparison helper, so
 * their order does not matter.
 */
#include "ResponseMaths/BiQuadCreator.h"
#include "ResponseMaths/BiQuadQTaper.h"
#include "ResponseMaths/FilterUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>

namespace {

using zorv::BiQuadCreator;
using zorv::FilterUtil;

// Half of kResponseSampleRate, written out as a number, so it has to change along with that
// constant.
constexpr float kNyquist = 22050.0f;
// Repeats a constant that FilterUtil.cpp keeps in its unnamed namespace; a change there has to be
// made here too.
const std::complex<float> kPoleOnUnitCircle{-12.0f, 0.0f};

// Compares the parts separately, so a wrong phase fails even where the magnitude is right.
void expectComplexNear(std::complex<float> actual, std::complex<float> expected, float tolerance)
{
    EXPECT_NEAR(actual.real(), expected.real(), tolerance);
    EXPECT_NEAR(actual.imag(), expected.imag(), tolerance);
}

TEST(FilterUtilTest, BilinearAlphaOfACutoff)
{
    // For 1000 Hz the exponent is 2 pi * 1000 / 44100 = 0.142476, and 1 - exp(-0.142476) =
    // 0.132792.
    const struct
    {
        float cutoffHz;
        float alpha; // 1 - exp(-2 pi fc / 44100)
    } cases[] = {{0.0f, 0.0f}, {100.0f, 0.0141465692f}, {1000.0f, 0.132791509f}, {kNyquist, 0.956786082f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(FilterUtil::computeBilinearAlpha(c.cutoffHz), c.alpha, 1e-6f) << c.cutoffHz;
    }
}

TEST(FilterUtilTest, UnitDelayRunsClockwiseRoundTheCircle)
{
    const std::complex<float> atDc = FilterUtil::computeZDomain(0.0f);
    EXPECT_EQ(atDc.real(), 1.0f);
    EXPECT_EQ(atDc.imag(), 0.0f);
    // -0 compares equal to 0, so only the sign bit shows that the result at 0 Hz is +0.
    EXPECT_FALSE(std::signbit(atDc.imag()));
    // An eighth of the sample rate turns z^-1 by 45 degrees, a quarter by 90 and half by 180. The
    // tolerance is needed because pi is rounded in float, so the cosine at 90 degrees is not
    // exactly 0.
    expectComplexNear(FilterUtil::computeZDomain(5512.5f), {0.70710678f, -0.70710678f}, 1e-6f);
    expectComplexNear(FilterUtil::computeZDomain(11025.0f), {0.0f, -1.0f}, 1e-6f);
    expectComplexNear(FilterUtil::computeZDomain(kNyquist), {-1.0f, 0.0f}, 1e-6f);
}

TEST(FilterUtilTest, MagnitudeInDecibels)
{
    // 3 + 4j has length 5, and 20 log10 5 = 13.9794. The sign of -0.5 drops out, and the marker's
    // length of 12 gives 21.5836 dB.
    const struct
    {
        std::complex<float> h;
        float db;
    } cases[] = {
        {{1.0f, 0.0f}, 0.0f},      {{0.0f, -10.0f}, 20.0f},          {{3.0f, 4.0f}, 13.9794001f},
        {{-0.5f, 0.0f}, -6.0206f}, {kPoleOnUnitCircle, 21.5836249f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FilterUtil::computeMagnitudeInDB(c.h), c.db, 1e-4f) << c.h;
    }
    // Equal infinities satisfy EXPECT_EQ, whereas their difference would be NaN.
    EXPECT_EQ(FilterUtil::computeMagnitudeInDB({0.0f, 0.0f}), -std::numeric_limits<float>::infinity());
}

// Reference values worked out in double precision from the one-pole formulas.
TEST(FilterUtilTest, OnePoleResponses)
{
    // The last row can be followed by hand: at 11025 Hz z^-1 is -j, so the low-pass is 0.509524 /
    // (1 + 0.490476j) = 0.41072 - 0.20145j.
    const struct
    {
        float hz;
        float alpha;
        std::complex<float> lowPass;
        std::complex<float> highPass;
    } cases[] = {
        {0.0f, 0.132791509f, {1.0f, 0.0f}, {0.0f, 0.0f}},
        {100.0f, 0.132791509f, {0.990772f, -0.09212251f}, {0.01064102f, 0.1062288f}},
        {1000.0f, 0.132791509f, {0.5339875f, -0.4644385f}, {0.5373707f, 0.5355558f}},
        {5000.0f, 0.132791509f, {0.1038598f, -0.1712939f}, {1.033362f, 0.1975233f}},
        {kNyquist,
         0.132791509f,
         {0.07111767f, 0.0f},
         {1.071118f, 0.0f}}, // alpha / (2 - alpha), 2 / (2 - alpha)
        {1000.0f, 0.0141465692f, {0.01692089f, -0.0981399f}, {0.9971859f, 0.09954816f}},
        {11025.0f, 0.509524174f, {0.4107189f, -0.2014477f}, {1.201448f, 0.4107189f}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since the helper's own checks sit on the same lines for each
        // case.
        SCOPED_TRACE(testing::Message() << c.hz << " Hz, alpha " << c.alpha);
        expectComplexNear(FilterUtil::computeLPFResponse(c.hz, c.alpha), c.lowPass, 2e-5f);
        expectComplexNear(FilterUtil::computeHPFResponse(c.hz, c.alpha), c.highPass, 2e-5f);
    }
    // With alpha 0.5 the denominator at 0 Hz is 0.5, so this is a true zero of the filter and not
    // the marker case.
    EXPECT_EQ(FilterUtil::computeMagnitudeInDB(FilterUtil::computeHPFResponse(0.0f, 0.5f)),
              -std::numeric_limits<float>::infinity());
}

// A pole on the unit circle would make the response infinite; the curves get a fixed marker value instead.
TEST(FilterUtilTest, VanishingDenominatorGivesTheMarkerValue)
{
    EXPECT_EQ(FilterUtil::computeLPFResponse(0.0f, 0.0f), kPoleOnUnitCircle);
    // Here the numerator 1 - z^-1 is 0 as well, so without the check the division would be 0 / 0.
    EXPECT_EQ(FilterUtil::computeHPFResponse(0.0f, 0.0f), kPoleOnUnitCircle);
    EXPECT_NEAR(FilterUtil::computeMagnitudeInDB(FilterUtil::computeLPFResponse(0.0f, 0.0f)), 21.58f, 0.01f);

    // Away from the pole the same filter answers normally: alpha 0 passes nothing.
    EXPECT_EQ(FilterUtil::computeLPFResponse(1000.0f, 0.0f), std::complex<float>(0.0f, 0.0f));

    BiQuad doublePoleAtDc; // 1 / (1 - z^-1)^2
    // In the order computeBiQuadResponse reads them: a1, a2, b2, b1, b0. At 0 Hz the denominator
    // is 1 - 2 + 1, exactly 0 in float.
    const float coefs[] = {-2.0f, 1.0f, 0.0f, 0.0f, 1.0f};
    doublePoleAtDc.setCoefs(coefs);
    EXPECT_EQ(FilterUtil::computeBiQuadResponse(doublePoleAtDc, 0.0f), kPoleOnUnitCircle);
    EXPECT_NE(FilterUtil::computeBiQuadResponse(doublePoleAtDc, 1000.0f), kPoleOnUnitCircle);
}

// Points where the cookbook filters' magnitudes are known exactly: a peak's centre is its gain; a shelf is
// at its gain on its own side, 0 dB on the other and half way at its frequency; a pass filter is Q at its
// cut-off and 0 dB deep in its pass band.
TEST(FilterUtilTest, BiQuadResponsesAtKnownPoints)
{
    // At 0 Hz z^-1 is exactly 1, so a response there is simply (b0 + b1 + b2) / (1 + a1 + a2).
    const float lowEnd = 0.0f;
    // For the pass filters at their cut-off, the expected level is 20 log10 Q: 6.0206 dB for Q 2
    // and -6.0206 dB for Q 0.5.
    const struct
    {
        const char* label;
        std::unique_ptr<BiQuad> filter;
        float hz;
        float db;
    } cases[] = {
        {"peak +6 dB at its centre", BiQuadCreator::createBqPeak(6.0f, 1000.0f, 1.0f), 1000.0f, 6.0f},
        {"peak -9 dB at its centre", BiQuadCreator::createBqPeak(-9.0f, 250.0f, 2.0f), 250.0f, -9.0f},
        {"peak +12 dB at its centre", BiQuadCreator::createBqPeak(12.0f, 5000.0f, 0.7f), 5000.0f, 12.0f},
        {"peak far from its centre", BiQuadCreator::createBqPeak(12.0f, 5000.0f, 0.7f), lowEnd, 0.0f},
        {"low shelf below", BiQuadCreator::createBqLowShelf(8.0f, 200.0f, 0.7f), lowEnd, 8.0f},
        {"low shelf at its frequency", BiQuadCreator::createBqLowShelf(8.0f, 200.0f, 0.7f), 200.0f, 4.0f},
        {"low shelf above", BiQuadCreator::createBqLowShelf(8.0f, 200.0f, 0.7f), kNyquist, 0.0f},
        {"high shelf below", BiQuadCreator::createBqHighShelf(-6.0f, 4000.0f, 1.0f), lowEnd, 0.0f},
        {"high shelf at its frequency", BiQuadCreator::createBqHighShelf(-6.0f, 4000.0f, 1.0f), 4000.0f,
         -3.0f},
        {"high shelf above", BiQuadCreator::createBqHighShelf(-6.0f, 4000.0f, 1.0f), kNyquist, -6.0f},
        {"low-pass at its cut-off", BiQuadCreator::createBqLpf(1000.0f, 2.0f), 1000.0f, 6.0206f},
        {"low-pass in its pass band", BiQuadCreator::createBqLpf(1000.0f, 2.0f), lowEnd, 0.0f},
        {"high-pass at its cut-off", BiQuadCreator::createBqHpf(300.0f, 0.5f), 300.0f, -6.0206f},
        {"high-pass in its pass band", BiQuadCreator::createBqHpf(300.0f, 0.5f), kNyquist, 0.0f},
    };
    // Bound by reference because a case owns its filter through a unique_ptr and cannot be copied.
    for (const auto& c : cases) {
        const float db = FilterUtil::computeMagnitudeInDB(FilterUtil::computeBiQuadResponse(*c.filter, c.hz));
        EXPECT_NEAR(db, c.db, 2e-3f) << c.label;
    }
}

// With no gain, neither the centre frequency nor the Q may leave a trace; the points take in both
// ends of the range and the centre itself.
TEST(FilterUtilTest, FlatPeakIsFlatEverywhere)
{
    const auto peak = BiQuadCreator::createBqPeak(0.0f, 800.0f, 1.4f);
    for (float hz : {0.0f, 20.0f, 400.0f, 800.0f, 3000.0f, 15000.0f, kNyquist}) {
        EXPECT_NEAR(FilterUtil::computeMagnitudeInDB(FilterUtil::computeBiQuadResponse(*peak, hz)), 0.0f,
                    1e-4f)
            << hz;
    }
}

TEST(BiQuadCreatorTest, BuildsTheNamedFilterWithItsSettings)
{
    // Gain, frequency and Q differ from filter to filter, so exchanged arguments would show up in
    // the settings checked below.
    const auto highShelf = BiQuadCreator::createBqHighShelf(-4.0f, 6000.0f, 0.8f);
    const auto peak = BiQuadCreator::createBqPeak(5.0f, 700.0f, 3.0f);
    const auto lowShelf = BiQuadCreator::createBqLowShelf(2.5f, 90.0f, 0.6f);
    const auto lowPass = BiQuadCreator::createBqLpf(9000.0f, 0.707f);
    const auto highPass = BiQuadCreator::createBqHpf(80.0f, 1.2f);

    // The cast gives null when the object is of another type, which catches a function that builds
    // the wrong kind of filter.
    EXPECT_NE(dynamic_cast<BqHighShelfSVQ*>(highShelf.get()), nullptr);
    EXPECT_NE(dynamic_cast<BqPeak*>(peak.get()), nullptr);
    EXPECT_NE(dynamic_cast<BqLowShelfSVQ*>(lowShelf.get()), nullptr);
    EXPECT_NE(dynamic_cast<BqLpf*>(lowPass.get()), nullptr);
    EXPECT_NE(dynamic_cast<BqHpf*>(highPass.get()), nullptr);

    const struct
    {
        // Borrowed from the unique_ptrs above, which live until the test ends.
        BiQuad* filter;
        float gainDb;
        float hz;
        float q;
    } settings[] = {
        {highShelf.get(), -4.0f, 6000.0f, 0.8f}, {peak.get(), 5.0f, 700.0f, 3.0f},
        {lowShelf.get(), 2.5f, 90.0f, 0.6f},     {lowPass.get(), 0.0f, 9000.0f, 0.707f},
        {highPass.get(), 0.0f, 80.0f, 1.2f},
    };
    for (const auto& s : settings) {
        EXPECT_NEAR(s.filter->getGain(), s.gainDb, 1e-5f);
        // The tolerance grows with the value, as float spacing does: 0.09 Hz at 9000 Hz but 0.0008
        // Hz at 80 Hz.
        EXPECT_NEAR(s.filter->getFreq(), s.hz, s.hz * 1e-5f);
        EXPECT_FLOAT_EQ(s.filter->getQ(), s.q);
    }
}

TEST(BiQuadQTaperTest, MapsTheEqQRangeOntoTheFourthOrderRange)
{
    const zorv::BiQuadQTaper taper;
    // The eleven endpoints lie 0.99 apart in Q. Q 1.09 falls on the second, 0.9, while Q 0.595 is
    // half way along the first segment: (0.1 + 0.9) / 2 = 0.5.
    const struct
    {
        float q;
        float fourthOrderQ;
    } cases[] = {
        {0.1f, 0.1f},   {0.595f, 0.5f},  {1.09f, 0.9f},  {3.07f, 1.6f},
        {5.05f, 2.15f}, {7.525f, 2.65f}, {9.505f, 3.0f}, {10.0f, 3.1f},
        {0.0f, 0.1f},   {-3.0f, 0.1f},   {10.5f, 3.1f},  {40.0f, 3.1f}, // clamped
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(taper.calculateFourthOrderQ(c.q), c.fourthOrderQ, 1e-5f) << "Q " << c.q;
    }
    // NaN survives the scaling, so this fixes what the taper itself answers for it: the lowest
    // endpoint.
    EXPECT_FLOAT_EQ(taper.calculateFourthOrderQ(std::numeric_limits<float>::quiet_NaN()), 0.1f);
}

} // namespace
