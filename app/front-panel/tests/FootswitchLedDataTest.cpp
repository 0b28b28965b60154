/*
 * Checks how a footswitch light gets its colour: Dim in one state takes the other state's colour
 * dimmed, and Default passes the choice on to the next pair of colours.
 */
#include "front-panel/FootswitchLedData.h"

#include <gtest/gtest.h>

namespace {

using namespace FootswitchColors;

TEST(FootswitchLedDataTest, DimStandsForTheOtherColourDimmed)
{
    struct Case
    {
        Rgb active;
        Rgb inactive;
        bool on;
        Rgb expected;
    };
    // Default comes back unchanged here, since falling back is the work of ledColor. Dim on both
    // sides has no colour to dim and gives Off.
    const Case cases[] = {
        {RedFull, Dim, false, RedDimmed},   {Dim, GreenFull, true, GreenDimmed}, {Dim, GreenFull, false, GreenFull},
        {WhiteFull, Dim, false, WhiteDimmed}, {Default, BlueFull, true, Default}, {Dim, Off, true, Off},
        {Dim, Dim, true, Off},
        // A dimmed colour has no dimmer form: it stays as it is.
        {Dim, CyanDimmed, true, CyanDimmed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FootswitchLedData::getFootswitchLedColor(c.active, c.inactive, c.on), c.expected)
            << c.active << " " << c.inactive << " " << c.on;
    }
}

TEST(FootswitchLedDataTest, DefaultsFallBackToThePresetThenToTheGlobalColour)
{
    // Three active and inactive pairs, own, preset and global, then the state. With the light off
    // and the global pair Cyan and Dim, Dim resolves within that pair to CyanDimmed.
    EXPECT_EQ(FootswitchLedData::ledColor(Default, Default, Default, YellowFull, CyanFull, Dim, false), YellowFull);
    EXPECT_EQ(FootswitchLedData::ledColor(Default, Default, Default, Default, CyanFull, Dim, false), CyanDimmed);
    EXPECT_EQ(FootswitchLedData::ledColor(Default, Default, Default, Default, CyanFull, Dim, true), CyanFull);
    EXPECT_EQ(FootswitchLedData::ledColor(PinkFull, Default, RedFull, Default, CyanFull, Dim, true), PinkFull);
}

} // namespace
