#include "Models/TapButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct TapSequence
{
    const char* what;
    std::vector<float> taps;
    std::vector<float> intervals;
};

std::ostream& operator<<(std::ostream& out, const TapSequence& sequence)
{
    return out << sequence.what;
}

// The smoothed interval as the rule computes it, in float: the gap weighs 1 - 0.6f, not 0.4f.
float smoothed(float gap, float previous)
{
    return (1 - 0.6f) * gap + 0.6f * previous;
}

class TapButtonTest : public ::testing::TestWithParam<TapSequence>
{
};

TEST_P(TapButtonTest, TurnsTapsIntoIntervals)
{
    TapButton button;
    std::vector<float> intervals;
    for (const float tap : GetParam().taps) {
        intervals.push_back(button.buttonTapped(tap));
    }
    // Exact: the smoothing must give the very float the rule gives.
    EXPECT_EQ(intervals, GetParam().intervals);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TapButtonTest,
    ::testing::Values(
        TapSequence{"steady", {0.0f, 0.5f, 1.0f, 1.5f}, {-1.0f, 0.5f, 0.5f, 0.5f}},
        TapSequence{"slightly late tap is smoothed",
                    {0.5f, 1.0f, 1.55f},
                    {-1.0f, 0.5f, smoothed(1.55f - 1.0f, 0.5f)}},
        TapSequence{"clear change of pace becomes the reference",
                    {0.5f, 1.0f, 1.7f, 2.4f},
                    {-1.0f, 0.5f, 1.7f - 1.0f, smoothed(2.4f - 1.7f, 1.7f - 1.0f)}},
        TapSequence{"gap of exactly 2 s counts", {1.0f, 3.0f}, {-1.0f, 2.0f}},
        TapSequence{"gap over 2 s is ignored", {1.0f, 3.01f}, {-1.0f, -1.0f}},
        // The count is not reset by a pause: the tap after it is measured against the earlier reference.
        TapSequence{"after a pause", {0.0f, 0.5f, 5.0f, 5.5f}, {-1.0f, 0.5f, -1.0f, smoothed(0.5f, 0.5f)}},
        TapSequence{"ratio 1.25 is smoothed", {0.0f, 1.0f, 2.25f}, {-1.0f, 1.0f, smoothed(1.25f, 1.0f)}},
        TapSequence{"ratio 0.75 is smoothed", {0.0f, 1.0f, 1.75f}, {-1.0f, 1.0f, smoothed(0.75f, 1.0f)}}));

TEST(TapButtonSmoothingTest, WeighsTheGapWithOneMinusTheSmoothingFactor)
{
    TapButton button;
    button.buttonTapped(0.5f);
    button.buttonTapped(1.0f);
    const float interval = button.buttonTapped(1.55f);
    EXPECT_NEAR(interval, 0.52f, 1e-6f);
    EXPECT_EQ(interval, 0.39999998f * (1.55f - 1.0f) + 0.6f * 0.5f);
}

TEST(TapButtonResetTest, NextTapIsAFirstTapAgain)
{
    TapButton button;
    button.buttonTapped(0.0f);
    button.buttonTapped(0.5f);
    button.reset();
    EXPECT_EQ(button.buttonTapped(0.6f), -1.0f);
    // The reference from before the reset is gone: a new pace is taken as it is.
    EXPECT_EQ(button.buttonTapped(1.6f), 1.6f - 0.6f);
}

} // namespace
