#include "ResponseMaths/SpeakerImpedanceCurves.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

// The table built on a thread of its own while lookups on other threads already run: every lookup waits
// for the one build and gets the same curve, as it would after a build on the first lookup.
TEST(PreparedSpeakerImpedanceCurves, LookupsDuringTheBackgroundBuildWaitForIt)
{
    zorv::prepareSpeakerImpedanceCurves();
    std::array<const zorv::SpeakerImpedanceCurve*, 4> seen{};
    std::array<std::thread, 4> lookups;
    for (size_t i = 0; i < lookups.size(); ++i) {
        lookups[i] = std::thread([&seen, i] { seen[i] = &zorv::getSpeakerImpedanceCurve("User"); });
    }
    zorv::prepareSpeakerImpedanceCurves();
    for (std::thread& lookup : lookups) {
        lookup.join();
    }
    for (const auto* curve : seen) {
        EXPECT_EQ(curve, seen[0]);
    }
    ASSERT_EQ(seen[0]->size(), zorv::kSpeakerImpedanceCurveLength);
    EXPECT_NE((*seen[0])[0], 0.0f);
    EXPECT_EQ(&zorv::getSpeakerImpedanceCurve("User"), seen[0]);
}

} // namespace
