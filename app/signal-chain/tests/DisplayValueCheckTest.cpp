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

TEST(DisplayValueCheck, RangeTextShowsTheBoundsAsTheKnobDoes)
{
    EXPECT_EQ(DisplayValueCheck::rangeText(20, 500, "Hz").toStdString(), "20 to 500 Hz");
    EXPECT_EQ(DisplayValueCheck::rangeText(0.1f, 10, "").toStdString(), "0.1 to 10");
    EXPECT_EQ(DisplayValueCheck::rangeText(20000, 1000, "Hz").toStdString(), "1000 to 20000 Hz");
}

} // namespace
