#include "dsp4-core/DspUnit/NoteDivisionAndBPM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(NoteDivision, TimesOfDivisions)
{
    struct
    {
        float bpm;
        const char* division;
        float seconds;
    } cases[] = {
        {120.0f, "quarter", 0.5f},
        {120.0f, "dottedHalf", 1.5f},
        {120.0f, "eighthNoteTriplet", 0.1666667f},
        {120.0f, "sixtyFourthsNoteTriplet", 0.0208333f},
        {120.0f, "whole", 2.0f},
        {120.0f, "dottedSixteenthNote", 0.1875f},
        {100.0f, "half", 1.2f},
        {100.0f, "quarter", 0.6f},
        {100.0f, "dottedEighth", 0.45f},
        {100.0f, "thirtySecondsNoteTriplet", 0.05f},
    };
    for (const auto& c : cases) {
        NoteDivisionAndBPM time(c.bpm, 0.25f, 0.0f, 5.0f, c.division);
        EXPECT_EQ(time.getDivision(), c.division);
        EXPECT_NEAR(time.getTimeSec(), c.seconds, 1e-6f) << c.division << " at " << c.bpm;
    }
}

TEST(NoteDivision, BoundsApplyToDivisionsAndFreeTimes)
{
    NoteDivisionAndBPM time(120.0f, 1.0f, 0.03f, 1.5f, "whole");
    EXPECT_EQ(time.getTimeSec(), 1.5f);
    time.setDivision("sixtyFourthsNote");
    EXPECT_FLOAT_EQ(time.getTimeSec(), 0.03125f);

    NoteDivisionAndBPM free;
    EXPECT_EQ(free.getBpm(), 120.0f);
    EXPECT_EQ(free.getDivision(), "off");
    free.setTimeSec(-1.0f);
    EXPECT_EQ(free.getTimeSec(), 0.0f);
    free.setTimeSec(7.0f);
    EXPECT_EQ(free.getTimeSec(), 5.0f);

    // The upper bound is checked first.
    NoteDivisionAndBPM crossed(120.0f, 0.0f, 2.0f, 1.0f, "off");
    crossed.setTimeSec(3.0f);
    EXPECT_EQ(crossed.getTimeSec(), 1.0f);
    crossed.setTimeSec(0.5f);
    EXPECT_EQ(crossed.getTimeSec(), 2.0f);

    // The constructor keeps a time outside the bounds until something bounds it.
    NoteDivisionAndBPM unbounded(120.0f, 9.0f, 0.0f, 5.0f, "off");
    EXPECT_EQ(unbounded.getTimeSec(), 9.0f);
}

TEST(NoteDivision, NamesAreExact)
{
    NoteDivisionAndBPM time(120.0f, 0.3f, 0.0f, 5.0f, "Quarter");
    EXPECT_EQ(time.getDivision(), "off");
    EXPECT_EQ(time.getTimeSec(), 0.3f);
    EXPECT_EQ(NoteDivisionAndBPM::stringToDivision("quarter"), 5);
    EXPECT_EQ(NoteDivisionAndBPM::stringToDivision("sixtyFourthsNoteTriplet"), 19);
    EXPECT_EQ(NoteDivisionAndBPM::stringToDivision(""), 0);
}

TEST(NoteDivision, DivisionTimeStaysAsFreeTimeAfterSwitchingOff)
{
    NoteDivisionAndBPM time(100.0f, 0.3f, 0.0f, 5.0f, "off");
    time.setDivision("half");
    EXPECT_FLOAT_EQ(time.getTimeSec(), 1.2f);
    time.setDivision("off");
    EXPECT_FLOAT_EQ(time.getTimeSec(), 1.2f);

    // A free time leaves division mode.
    time.setDivision("quarter");
    time.setTimeSec(0.7f);
    EXPECT_EQ(time.getDivision(), "off");
    EXPECT_FLOAT_EQ(time.getTimeSec(), 0.7f);
}

TEST(NoteDivision, Tempo)
{
    NoteDivisionAndBPM time(100.0f, 0.3f, 0.0f, 5.0f, "quarter");
    time.setBpm(-10.0f);
    EXPECT_EQ(time.getBpm(), 100.0f);
    time.setBpm(0.0f);
    EXPECT_EQ(time.getBpm(), 0.0f);
    EXPECT_EQ(time.getTimeSec(), 5.0f); // an infinite time is bounded
}

TEST(NoteDivisionHz, RatesAreInverseTimes)
{
    NoteDivisionAndBpmHz rate(120.0f, 2.0f, 0.1f, 10.0f, "off");
    EXPECT_FLOAT_EQ(rate.getTimeHz(), 2.0f);
    rate.setTimeHz(20.0f); // 0.05 s is below the inner lower bound of 0.1 s
    EXPECT_FLOAT_EQ(rate.getTimeHz(), 10.0f);
    rate.setTimeHz(0.05f); // 20 s is above the inner upper bound of 10 s
    EXPECT_FLOAT_EQ(rate.getTimeHz(), 0.1f);

    rate.setDivision("quarter");
    EXPECT_EQ(rate.getDivision(), "quarter");
    EXPECT_FLOAT_EQ(rate.getTimeHz(), 2.0f);
    rate.setBpm(100.0f);
    EXPECT_EQ(rate.getBpm(), 100.0f);
    EXPECT_FLOAT_EQ(rate.getTimeHz(), 100.0f / 60.0f);

    rate.setDivision("Quarter");
    EXPECT_EQ(rate.getDivision(), "off");
}

} // namespace
