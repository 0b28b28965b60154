/*
 * Checks the taper codes by round trips, by the points that define each suffix and by known
 * values, then the piecewise-linear map and the logging of bad input. An unknown code falls back
 * to a linear taper that would pass the round-trip checks, so the captured log is what proves that
 * a code was recognised.
 */
#include "dsp4-math/Taper.h"

#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kFamilies[] = {5, 10, 15, 20, 25, 30, 35, 40, 45};

// Gives t50 plus 9 families with 8 suffixes each, 73 codes. t50 takes no suffix, and combined
// suffixes keep a fixed order: r, then s, then i.
std::vector<std::string> allCodes()
{
    std::vector<std::string> codes = {"t50"};
    for (int n : kFamilies) {
        const std::string t = "t" + std::to_string(n);
        for (const char* suffix : {"", "s", "r", "rs", "ri", "rsi", "i", "si"}) {
            codes.push_back(t + suffix);
        }
    }
    return codes;
}

TEST(StandardTaperTest, EveryCodeRunsFromZeroToOneAndInverts)
{
    const auto codes = allCodes();
    ASSERT_EQ(codes.size(), 73u);
    LogCapture capture(LogCapture::Lines::All);
    for (const std::string& code : codes) {
        StandardTaper taper(code.c_str());
        EXPECT_NEAR(taper.calc(0.0f), 0.0f, 1e-5f) << code;
        EXPECT_NEAR(taper.calc(1.0f), 1.0f, 1e-5f) << code;
        for (float x = 0.05f; x < 1.0f; x += 0.1f) {
            EXPECT_NEAR(taper.invert(taper.calc(x)), x, 2e-4f) << code << " at " << x;
        }
    }
    EXPECT_FALSE(contains(capture.finish(), "unrecognized")) << "every code of the table is known";
}

// Each code's defining point: the mid-travel value of its family, moved by its suffixes.
TEST(StandardTaperTest, EachSuffixPicksItsShape)
{
    for (int n : kFamilies) {
        const std::string t = "t" + std::to_string(n);
        const float low = static_cast<float>(n) / 100.0f; // tN at mid-travel
        const float high = 1.0f - low;                    // tNr at mid-travel
        struct Point
        {
            const char* suffix;
            float x;
            float y;
        };
        // For n = 20, low is 0.2. The S-curve turns x = 0.75 into the inner position 0.5, gets 0.2
        // and returns (0.2 + 1) / 2 = 0.6. Adding i swaps x and y, so t20si maps 0.6 back to 0.75.
        const Point points[] = {
            {"", 0.5f, low},
            {"r", 0.5f, high},
            {"i", low, 0.5f},                  // inverse of tN
            {"ri", high, 0.5f},                // inverse of tNr
            {"s", 0.75f, (low + 1.0f) * 0.5f}, // upper half of tN squeezed
            {"s", 0.25f, (1.0f - low) * 0.5f}, // lower half turned round
            {"rs", 0.75f, (high + 1.0f) * 0.5f},
            {"si", (low + 1.0f) * 0.5f, 0.75f},
            {"rsi", (high + 1.0f) * 0.5f, 0.75f},
            {"s", 0.5f, 0.5f},
        };
        for (const Point& p : points) {
            StandardTaper taper((t + p.suffix).c_str());
            EXPECT_NEAR(taper.calc(p.x), p.y, 1e-3f) << t << p.suffix << " at " << p.x;
        }
    }
}

TEST(StandardTaperTest, KnownValues)
{
    struct Case
    {
        const char* code;
        float x;
        float y;
        float tolerance;
    };
    // t20 has base 16, as 1 / (sqrt(16) + 1) = 0.2, so calc(0.5) is (4 - 1) / 15. t20s at 0.25
    // gives (1 - 0.2) / 2 = 0.4.
    const Case cases[] = {
        {"t20", 0.5f, 0.2f, 1e-6f},  {"t5", 0.5f, 0.05f, 1e-6f},   {"t20r", 0.5f, 0.8f, 1e-3f},
        {"t5r", 0.5f, 0.95f, 1e-3f}, {"t20i", 0.2f, 0.5f, 1e-5f},  {"t20s", 0.25f, 0.4f, 1e-6f},
        {"t20s", 0.5f, 0.5f, 1e-6f}, {"t20s", 0.75f, 0.6f, 1e-6f}, {"t50", 0.3f, 0.3f, 0.0f},
        {"t10", 1.5f, 9.1f, 1e-4f}, // (81^1.5 - 1) / 80: extrapolated, not clamped
    };
    for (const Case& c : cases) {
        StandardTaper taper(c.code);
        EXPECT_NEAR(taper.calc(c.x), c.y, c.tolerance) << c.code << " at " << c.x;
    }
    StandardTaper t20("t20");
    EXPECT_NEAR(t20.invert(0.2f), 0.5f, 1e-6f);
}

TEST(StandardTaperTest, UnknownCodesAreLoggedAndLinear)
{
    // Matching is exact: a capital letter, a space on either side, an extra letter or a number
    // outside the families makes a code unknown.
    for (const char* code : {"t55", "T20", "", " t20", "t20 ", "t20x", "t0"}) {
        LogCapture capture(LogCapture::Lines::All);
        StandardTaper taper(code);
        const std::string log = capture.finish();
        EXPECT_TRUE(contains(log, "Error")) << code;
        EXPECT_TRUE(contains(log, std::string("unrecognized taper type = ") + code)) << log;
        EXPECT_EQ(taper.calc(0.3f), 0.3f) << code;
        EXPECT_EQ(taper.invert(0.7f), 0.7f) << code;
    }
    LogCapture capture(LogCapture::Lines::All);
    StandardTaper linear("t50");
    StandardTaper missing(nullptr);
    const std::string log = capture.finish();
    // One line proves both halves: t50 logs nothing and the null code is logged once.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(missing.calc(0.4f), 0.4f);
}

TEST(TaperPiecewiseLinearTest, EqualWidthSegments)
{
    TaperPiecewiseLinear taper;
    taper.addSegmentEndpoints({0.0f, 1.0f, 3.0f});
    struct Case
    {
        float x;
        float y;
    };
    // Position 0.75 is halfway through the second segment, 1 + 0.5 * 2 = 2; 2.0 and -1.0 are
    // clamped to the ends of travel.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.25f, 0.5f}, Case{0.5f, 1.0f}, Case{0.75f, 2.0f},
                          Case{1.0f, 3.0f}, Case{2.0f, 3.0f}, Case{-1.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(taper.calc(c.x), c.y) << c.x;
    }

    // Further endpoints append segments: now {0,1}, {1,3}, {10,20}.
    taper.addSegmentEndpoints({10.0f, 20.0f});
    // With three segments, 0.5 * 3 = 1.5 lies halfway through {1, 3}. Position 1.0 scales to 3,
    // one past the last index, and must still give the end of the last segment. No segment joins 3
    // to 10.
    EXPECT_NEAR(taper.calc(0.5f), 2.0f, 1e-5f);
    EXPECT_NEAR(taper.calc(1.0f), 20.0f, 1e-5f);
}

TEST(TaperPiecewiseLinearTest, MisuseIsLoggedAndHarmless)
{
    TaperPiecewiseLinear unset;
    {
        LogCapture capture(LogCapture::Lines::All);
        EXPECT_EQ(unset.calc(0.5f), 0.0f);
        EXPECT_TRUE(contains(capture.finish(), "calc called before endpoints initialized"));
    }

    TaperPiecewiseLinear single;
    {
        LogCapture capture(LogCapture::Lines::All);
        // A single endpoint is not used as a value: the taper becomes the identity segment {0, 1}.
        single.addSegmentEndpoints({5.0f});
        const std::string log = capture.finish();
        EXPECT_TRUE(contains(log, "need at least 2 segment endpoints to use this class")) << log;
    }
    for (float x : {0.0f, 0.3f, 0.8f, 1.0f}) {
        EXPECT_FLOAT_EQ(single.calc(x), x);
    }

    TaperPiecewiseLinear logged;
    LogCapture capture(LogCapture::Lines::All);
    // Both messages are compared with their number formats, so changing the digits logged breaks
    // this test.
    logged.addSegmentEndpoints({0.0f, 2.0f});
    logged.calc(0.5f);
    const std::string log = capture.finish();
    EXPECT_TRUE(contains(log, "TaperPiecewiseLinear: added segment: min=0.000000, max=2.000000")) << log;
    EXPECT_TRUE(contains(log, "knob=0.5, index=0, offset=0.50, min=0.000, max=2.000, value=1.000")) << log;
}

} // namespace
