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
    int decimals; // the knob's shown precision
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
        DisplayValueCheck::check(QString::fromUtf8(c.text), c.low, c.high, QString::fromUtf8(c.units), c.decimals);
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
        Typed{"250", 20, 500, "Hz", 0, true, 250, ""}, Typed{"250 Hz", 20, 500, "Hz", 0, true, 250, ""},
        Typed{" 99.5hz ", 20, 500, "Hz", 0, true, 99.5f, ""}, Typed{"-12.5 dB", -36, 0, "dB", 0, true, -12.5f, ""},
        Typed{"7.5", 0, 10, "", 0, true, 7.5f, ""},
        // at the bounds, whichever way round the range is given
        Typed{"20", 20, 500, "Hz", 0, true, 20, ""}, Typed{"500 Hz", 20, 500, "Hz", 0, true, 500, ""},
        Typed{"-36", 0, -36, "dB", 0, true, -36, ""}, Typed{"0 dB", -36, 0, "dB", 0, true, 0, ""},
        Typed{"1000", 1000, 20000, "Hz", 0, true, 1000, ""},
        // outside
        Typed{"19.4", 20, 500, "Hz", 0, false, 0, "19.4 Hz is outside the parameter's range, 20 to 500 Hz."},
        Typed{"600 Hz", 20, 500, "Hz", 0, false, 0, "600 Hz is outside the parameter's range, 20 to 500 Hz."},
        Typed{"3", -36, 0, "dB", 0, false, 0, "3 dB is outside the parameter's range, -36 to 0 dB."},
        Typed{"10.1", 0, 10, "", 1, false, 0, "10.1 is outside the parameter's range, 0.0 to 10.0."},
        // not a value in the display unit
        Typed{"250 ms", 20, 500, "Hz", 0, false, 0, "Enter a number from 20 to 500 Hz."},
        Typed{"", 20, 500, "Hz", 0, false, 0, "Enter a number from 20 to 500 Hz."},
        Typed{"loud", -36, 0, "dB", 0, false, 0, "Enter a number from -36 to 0 dB."},
        Typed{"inf", 0, 10, "", 0, false, 0, "Enter a number from 0 to 10."}));

// Controls whose definitions spell their units otherwise than the knob ("Sec", "Percent", "degrees", "db",
// "Q"): a value is typed as the knob shows it, or in the definition's spelling, and the lines speak as the knob.
INSTANTIATE_TEST_SUITE_P(
    UnitsSpeltAsTheKnobShowsThem, DisplayValueCheckTable,
    testing::Values(Typed{"2.5 s", 0.1f, 5, "Sec", 1, true, 2.5f, ""}, Typed{"2.5 Sec", 0.1f, 5, "Sec", 1, true, 2.5f, ""},
                    Typed{"2.5s", 0.1f, 5, "Sec", 1, true, 2.5f, ""}, Typed{"50 %", 0, 100, "Percent", 0, true, 50, ""},
                    Typed{"50%", 0, 100, "Percent", 0, true, 50, ""},
                    Typed{"90\u00b0", 0, 90, "degrees", 0, true, 90, ""},
                    Typed{"-6 dB", -36, 0, "db", 0, true, -6, ""}, Typed{"2", 0.5f, 10, "Q", 1, true, 2, ""},
                    Typed{"6 s", 0.1f, 5, "Sec", 1, false, 0, "6 s is outside the parameter's range, 0.1 to 5.0 s."},
                    Typed{"fast", 0.1f, 5, "Sec", 1, false, 0, "Enter a number from 0.1 to 5.0 s."},
                    Typed{"120", 0, 100, "Percent", 0, false, 0, "120 % is outside the parameter's range, 0 to 100 %."},
                    Typed{"95", 0, 90, "degrees", 0, false, 0,
                          "95\u00b0 is outside the parameter's range, 0 to 90\u00b0."},
                    Typed{"11", 0.5f, 10, "Q", 1, false, 0, "11 is outside the parameter's range, 0.5 to 10.0."}));

// A number beyond a range end is that end when it reads as the end at the knob's shown precision, however it
// is written; any other number outside the range is refused, and the range is written as the knob shows it.
INSTANTIATE_TEST_SUITE_P(
    RangeEndsAtTheShownPrecision, DisplayValueCheckTable,
    testing::Values(
        // 0.257 to 8.747 Hz, shown with two decimals: the top reads "8.75 Hz"
        Typed{"8.75", 0.257f, 8.747f, "Hz", 2, true, 8.747f, ""},
        Typed{"8.75 Hz", 0.257f, 8.747f, "Hz", 2, true, 8.747f, ""},
        Typed{"8.754", 0.257f, 8.747f, "Hz", 2, true, 8.747f, ""},
        Typed{"0.26", 0.257f, 8.747f, "Hz", 2, true, 0.26f, ""},
        Typed{"0.256", 0.257f, 8.747f, "Hz", 2, true, 0.257f, ""},
        Typed{"9", 0.257f, 8.747f, "Hz", 2, false, 0, "9 Hz is outside the parameter's range, 0.26 to 8.75 Hz."},
        Typed{"9 Hz", 0.257f, 8.747f, "Hz", 2, false, 0, "9 Hz is outside the parameter's range, 0.26 to 8.75 Hz."},
        Typed{"8.8", 0.257f, 8.747f, "Hz", 2, false, 0, "8.8 Hz is outside the parameter's range, 0.26 to 8.75 Hz."},
        Typed{"8.76", 0.257f, 8.747f, "Hz", 2, false, 0,
              "8.76 Hz is outside the parameter's range, 0.26 to 8.75 Hz."},
        // 0.1 to 200 ms shown whole: the bottom reads "0 ms", however the 0 is written
        Typed{"0 ms", 0.1f, 200, "ms", 0, true, 0.1f, ""}, Typed{"0", 0.1f, 200, "ms", 0, true, 0.1f, ""},
        Typed{"0.0", 0.1f, 200, "ms", 0, true, 0.1f, ""}, Typed{"-0.4", 0.1f, 200, "ms", 0, true, 0.1f, ""},
        Typed{"-1", 0.1f, 200, "ms", 0, false, 0, "-1 ms is outside the parameter's range, 0 to 200 ms."},
        // 0.1 to 5 s shown with one decimal: "0" and "0.0" alike are below the bottom's "0.1 s"
        Typed{"0", 0.1f, 5, "Sec", 1, false, 0, "0 s is outside the parameter's range, 0.1 to 5.0 s."},
        Typed{"0.0", 0.1f, 5, "Sec", 1, false, 0, "0 s is outside the parameter's range, 0.1 to 5.0 s."},
        Typed{"0.1", 0.1f, 5, "Sec", 1, true, 0.1f, ""},
        // 0.1 to 5 s shown whole: "0" and "0.0" alike read as the bottom, "0 s"
        Typed{"0", 0.1f, 5, "Sec", 0, true, 0.1f, ""}, Typed{"0.0", 0.1f, 5, "Sec", 0, true, 0.1f, ""},
        // 0 to 10 shown whole: a number reads the same in either form
        Typed{"-2e-1", 0, 10, "", 0, true, 0, ""}, Typed{"-0.2", 0, 10, "", 0, true, 0, ""},
        Typed{"1.04e1", 0, 10, "", 0, true, 10, ""}, Typed{"10.4", 0, 10, "", 0, true, 10, ""},
        Typed{"1.06e1", 0, 10, "", 0, false, 0, "10.6 is outside the parameter's range, 0 to 10."},
        Typed{"10.6", 0, 10, "", 0, false, 0, "10.6 is outside the parameter's range, 0 to 10."},
        Typed{"-0.6", 0, 10, "", 0, false, 0, "-0.6 is outside the parameter's range, 0 to 10."},
        // 0 to 10 shown with one decimal: 10.04 reads "10.0", 10.4 does not
        Typed{"10.04", 0, 10, "", 1, true, 10, ""},
        Typed{"10.4", 0, 10, "", 1, false, 0, "10.4 is outside the parameter's range, 0.0 to 10.0."}));

TEST(DisplayValueCheck, RangeTextShowsTheBoundsAsTheKnobDoes)
{
    EXPECT_EQ(DisplayValueCheck::rangeText(20, 500, "Hz", 0).toStdString(), "20 to 500 Hz");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.1f, 10, "", 1).toStdString(), "0.1 to 10.0");
    EXPECT_EQ(DisplayValueCheck::rangeText(20000, 1000, "Hz", 0).toStdString(), "1000 to 20000 Hz");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.1f, 5, "Sec", 1).toStdString(), "0.1 to 5.0 s");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.1f, 200, "ms", 0).toStdString(), "0 to 200 ms");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.257f, 8.747f, "Hz", 2).toStdString(), "0.26 to 8.75 Hz");
    EXPECT_EQ(DisplayValueCheck::rangeText(-0.2f, 10, "", 0).toStdString(), "0 to 10");
    EXPECT_EQ(DisplayValueCheck::rangeText(0, 90, "degrees", 0).toStdString(), "0 to 90\u00b0");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.5f, 10, "Q", 1).toStdString(), "0.5 to 10.0");
}

TEST(DisplayValueCheck, DecimalsShownAreThoseOfTheValueTextsNumber)
{
    EXPECT_EQ(DisplayValueCheck::decimalsShown("8.75 Hz"), 2);
    EXPECT_EQ(DisplayValueCheck::decimalsShown("8.75"), 2);
    EXPECT_EQ(DisplayValueCheck::decimalsShown("-36 dB"), 0);
    EXPECT_EQ(DisplayValueCheck::decimalsShown("-6.0"), 1);
    EXPECT_EQ(DisplayValueCheck::decimalsShown("?"), 0);
    EXPECT_EQ(DisplayValueCheck::decimalsShown(""), 0);
}

} // namespace
