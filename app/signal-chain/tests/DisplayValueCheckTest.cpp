#include "signal-chain/DisplayValueCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Typed
{
    const char* text;
    float low;
    float high;
    const char* units;
    bool accepted;
    float value;         // when accepted
    const char* problem; // when refused
};

class DisplayValueCheckTable : public testing::TestWithParam<Typed>
{};

TEST_P(DisplayValueCheckTable, ReadsTheDisplayUnitAndKeepsToTheRange)
{
    const Typed& c = GetParam();
    const DisplayValueCheck checked =
        DisplayValueCheck::check(QString::fromUtf8(c.text), c.low, c.high, QString::fromUtf8(c.units));
    EXPECT_EQ(checked.accepted, c.accepted) << c.text;
    if (c.accepted) {
        EXPECT_FLOAT_EQ(checked.value, c.value) << c.text;
        EXPECT_TRUE(checked.problem.isEmpty()) << checked.problem.toStdString();
    } else {
        EXPECT_EQ(checked.problem.toStdString(), std::string(c.problem)) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LowCutInHertzAndLevelInDecibels, DisplayValueCheckTable,
    testing::Values(
        // inside
        Typed{"250", 20, 500, "Hz", true, 250, ""}, Typed{"250 Hz", 20, 500, "Hz", true, 250, ""},
        Typed{" 99.5hz ", 20, 500, "Hz", true, 99.5f, ""}, Typed{"-12.5 dB", -36, 0, "dB", true, -12.5f, ""},
        Typed{"7.5", 0, 10, "", true, 7.5f, ""},
        // at the bounds, whichever way round the range is given
        Typed{"20", 20, 500, "Hz", true, 20, ""}, Typed{"500 Hz", 20, 500, "Hz", true, 500, ""},
        Typed{"-36", 0, -36, "dB", true, -36, ""}, Typed{"0 dB", -36, 0, "dB", true, 0, ""},
        Typed{"1000", 1000, 20000, "Hz", true, 1000, ""},
        // outside
        Typed{"19.9", 20, 500, "Hz", false, 0, "19.9 Hz is outside the parameter's range, 20 to 500 Hz."},
        Typed{"600 Hz", 20, 500, "Hz", false, 0, "600 Hz is outside the parameter's range, 20 to 500 Hz."},
        Typed{"3", -36, 0, "dB", false, 0, "3 dB is outside the parameter's range, -36 to 0 dB."},
        Typed{"10.1", 0, 10, "", false, 0, "10.1 is outside the parameter's range, 0 to 10."},
        // not a value in the display unit
        Typed{"250 ms", 20, 500, "Hz", false, 0, "Enter a number from 20 to 500 Hz."},
        Typed{"", 20, 500, "Hz", false, 0, "Enter a number from 20 to 500 Hz."},
        Typed{"loud", -36, 0, "dB", false, 0, "Enter a number from -36 to 0 dB."},
        Typed{"inf", 0, 10, "", false, 0, "Enter a number from 0 to 10."}));

// Controls whose definitions spell their units otherwise than the knob ("Sec", "Percent", "degrees", "db",
// "Q"): a value is typed as the knob shows it, or in the definition's spelling, and the lines speak as the knob.
INSTANTIATE_TEST_SUITE_P(
    UnitsSpeltAsTheKnobShowsThem, DisplayValueCheckTable,
    testing::Values(Typed{"2.5 s", 0.1f, 5, "Sec", true, 2.5f, ""}, Typed{"2.5 Sec", 0.1f, 5, "Sec", true, 2.5f, ""},
                    Typed{"2.5s", 0.1f, 5, "Sec", true, 2.5f, ""}, Typed{"50 %", 0, 100, "Percent", true, 50, ""},
                    Typed{"50%", 0, 100, "Percent", true, 50, ""},
                    Typed{"90\u00b0", 0, 90, "degrees", true, 90, ""},
                    Typed{"-6 dB", -36, 0, "db", true, -6, ""}, Typed{"2", 0.5f, 10, "Q", true, 2, ""},
                    Typed{"6 s", 0.1f, 5, "Sec", false, 0, "6 s is outside the parameter's range, 0.1 to 5 s."},
                    Typed{"fast", 0.1f, 5, "Sec", false, 0, "Enter a number from 0.1 to 5 s."},
                    Typed{"120", 0, 100, "Percent", false, 0, "120 % is outside the parameter's range, 0 to 100 %."},
                    Typed{"95", 0, 90, "degrees", false, 0,
                          "95\u00b0 is outside the parameter's range, 0 to 90\u00b0."},
                    Typed{"11", 0.5f, 10, "Q", false, 0, "11 is outside the parameter's range, 0.5 to 10."}));

// A range end the knob shows rounded, typed back as shown, is that end; a number past its rounding is not.
INSTANTIATE_TEST_SUITE_P(
    RangeEndsShownRounded, DisplayValueCheckTable,
    testing::Values(Typed{"8.75", 0.1f, 8.747f, "Hz", true, 8.747f, ""},
                    Typed{"8.75 Hz", 0.1f, 8.747f, "Hz", true, 8.747f, ""},
                    Typed{"0 ms", 0.1f, 200, "ms", true, 0.1f, ""}, Typed{"0", 0.1f, 200, "ms", true, 0.1f, ""},
                    Typed{"8.76", 0.1f, 8.747f, "Hz", false, 0,
                          "8.76 Hz is outside the parameter's range, 0.1 to 8.747 Hz."},
                    Typed{"0.0", 0.1f, 200, "ms", false, 0, "0 ms is outside the parameter's range, 0.1 to 200 ms."}));

TEST(DisplayValueCheck, RangeTextShowsTheBoundsAsTheKnobDoes)
{
    EXPECT_EQ(DisplayValueCheck::rangeText(20, 500, "Hz").toStdString(), "20 to 500 Hz");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.1f, 10, "").toStdString(), "0.1 to 10");
    EXPECT_EQ(DisplayValueCheck::rangeText(20000, 1000, "Hz").toStdString(), "1000 to 20000 Hz");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.1f, 5, "Sec").toStdString(), "0.1 to 5 s");
    EXPECT_EQ(DisplayValueCheck::rangeText(0, 90, "degrees").toStdString(), "0 to 90\u00b0");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.5f, 10, "Q").toStdString(), "0.5 to 10");
}

} // namespace
