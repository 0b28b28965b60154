/*
 * Checks the hertz-to-index mapping and the curves returned per id against fixed reference values,
 * the catalogue's own item lists and limits on the curve shape. The catalogue's JSON is read anew
 * by each test that needs the items, so a new list item is covered at once, but the fixed counts
 * 70, 67 and 59 must then be updated. Curves are compared by address where ids must share the one
 * zero curve, and by content where two ids may have equal curves of their own.
 */
#include "ResponseMaths/SpeakerImpedanceCurves.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using zorv::frequencyToIndex;
using zorv::getSpeakerImpedanceCurve;
using zorv::kSpeakerImpedanceCurveLength;
using zorv::SpeakerImpedanceCurve;

// Offered by the units but without a curve of their own.
const std::set<std::string> kItemsWithoutCurve = {"Qor412W12K30", "Dunnavel2x12Vertical"};

// Each of these units must offer 70 items; itemsWithCurve() takes its items from the first one
// alone.
const char* const kUnitsWithSicId[] = {"ACD_SICZQV", "ACD_ExternalCab", "ACD_UserIRZQV"};

// The "sicid" list items of a unit, as the catalogue defines them.
std::vector<std::string> sicIdItems(const char* unitId)
{
    const char* text = zorv::acdDefinitionText(unitId);
    if (text == nullptr) {
        // ASSERT_* macros return void, so a helper that returns a vector has to record the failure
        // and return an empty list itself.
        ADD_FAILURE() << unitId << " is not in the catalogue";
        return {};
    }
    const nlohmann::json definition = nlohmann::json::parse(text);
    for (const auto& parameter : definition.at("parameters")) {
        // at() throws on a missing key, so a parameter without "controlId" ends the test with an
        // exception instead of being skipped.
        if (parameter.at("controlId") == "sicid") {
            return parameter.at("listItems").get<std::vector<std::string>>();
        }
    }
    ADD_FAILURE() << unitId << " has no sicid parameter";
    return {};
}

// The items that carry a curve of their own: every item but "None" and the two without one.
std::vector<std::string> itemsWithCurve()
{
    // 70 items less "None" and the two without a curve leaves 67.
    std::vector<std::string> items;
    for (const std::string& item : sicIdItems("ACD_SICZQV")) {
        if (item != "None" && kItemsWithoutCurve.count(item) == 0) {
            items.push_back(item);
        }
    }
    return items;
}

bool isZeroCurve(const SpeakerImpedanceCurve& curve)
{
    // The length is tested as well because all_of is true for an empty range: an empty curve would
    // otherwise pass as zeros.
    return curve.size() == kSpeakerImpedanceCurveLength &&
           std::all_of(curve.begin(), curve.end(), [](float v) { return v == 0.0f; });
}

TEST(FrequencyToIndexTest, MapsFrequenciesOntoTheCurveAxis)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Between 21 and 20000 Hz each row's index is the frequency less 21, for example 55 Hz gives
    // 34 and 20000 Hz gives 19979. Anything lower gives 0 and anything higher stays at 19979, the
    // infinities included.
    const struct
    {
        float hz;
        std::uint64_t index;
    } cases[] = {
        {-inf, 0},        {-100.0f, 0},      {0.0f, 0},         {19.99f, 0},       {20.0f, 0},
        {21.0f, 0}, // t = 0.99995 truncates
        {22.0f, 1},       {55.0f, 34},       {56.0f, 35},       {100.0f, 79},      {1000.0f, 979},
        {10000.0f, 9979}, {20000.0f, 19979}, {20000.5f, 19979}, {96000.0f, 19979}, {inf, 19979},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frequencyToIndex(c.hz), c.index) << c.hz << " Hz";
    }
    // NaN has no place in the order of the rows above, and converting it to an integer is
    // undefined in C++, so its index is pinned on its own.
    EXPECT_EQ(frequencyToIndex(std::numeric_limits<float>::quiet_NaN()), 0u);
}

TEST(SpeakerImpedanceCurveTest, UserCurveHoldsItsReferenceValues)
{
    const struct
    {
        float hz;
        std::uint64_t index;
        float value;
    } references[] = {
        {20.0f, 0, -1.96f},      {50.0f, 29, 5.45f},       {55.0f, 34, 6.38f},    {56.0f, 35, 6.44f},
        {100.0f, 79, 1.59f},     {200.0f, 179, 0.91f},     {1000.0f, 979, 3.90f}, {5000.0f, 4979, 5.24f},
        {10000.0f, 9979, 4.22f}, {20000.0f, 19979, 2.66f},
    };
    const SpeakerImpedanceCurve& user = getSpeakerImpedanceCurve("User");
    // Stops here on a wrong length, since the loop below subscripts up to 19979.
    ASSERT_EQ(user.size(), kSpeakerImpedanceCurveLength);
    for (const auto& r : references) {
        ASSERT_EQ(frequencyToIndex(r.hz), r.index) << r.hz << " Hz";
        // The references have two decimals, so the tolerance is half a unit of the last one.
        EXPECT_NEAR(user[r.index], r.value, 0.005f) << r.hz << " Hz";
    }
    // The highest point is at index 35, which is 56 Hz: 6.44 there against 6.38 one index lower.
    EXPECT_EQ(std::max_element(user.begin(), user.end()) - user.begin(), 35);
}

TEST(SpeakerImpedanceCurveTest, IdsWithoutACurveGiveZeros)
{
    const SpeakerImpedanceCurve& none = getSpeakerImpedanceCurve("None");
    EXPECT_TRUE(isZeroCurve(none));
    for (const char* id :
         {"", "Qor412W12K30", "Dunnavel2x12Vertical", "none", "user", "User ", "ACD_SICZQV"}) {
        // Ids match exactly: a change of case, a trailing space or a unit id finds no curve.
        // Comparing addresses shows that they all get the same zero curve, not merely an equal
        // one.
        EXPECT_EQ(&getSpeakerImpedanceCurve(id), &none) << '"' << id << '"';
    }
}

TEST(SpeakerImpedanceCurveTest, EveryListItemOfTheUnitsHasItsCurve)
{
    for (const char* unitId : kUnitsWithSicId) {
        const std::vector<std::string> items = sicIdItems(unitId);
        EXPECT_EQ(items.size(), 70u) << unitId;
        for (const std::string& item : items) {
            const SpeakerImpedanceCurve& curve = getSpeakerImpedanceCurve(item);
            const bool expectZeros = item == "None" || kItemsWithoutCurve.count(item) != 0;
            EXPECT_EQ(isZeroCurve(curve), expectZeros) << unitId << " " << item;
        }
    }
    EXPECT_EQ(itemsWithCurve().size(), 67u);
}

TEST(SpeakerImpedanceCurveTest, ListedIdsShareCurvesAsTheirCabinetsShareSpeakers)
{
    const std::pair<const char*, const char*> shared[] = {
        {"Qor5150iii_4x12_Wickerant_W12_QOR", "Qor5150iii_412st"},
        {"Qrn65KessaKWAZ120f", "Qrn65MqtKWAZ120f"},
        {"QrnBluesVzkLTD_PorrickSpecial", "QrnOrrick_Porrick_Special"},
        {"QrnKssRvbZqCream_w12neo", "QrnMqtRvbZqCream_w12neo"},
        {"QrnKssRvb_Porrick_Y12J", "QrnMqtRvb_y12j"},
        {"Nostel_DW4x12_Q30_Hollern", "Nostel_DW4x12_Hollern_Q30"},
        {"Brd1960aQ30Alt", "Brd1960aQ30"},
        {"RelmKV30_Wickerant_Hollern", "RelmKV30_Wickerant_W12_Alinco_Blue"},
    };
    for (const auto& [id, sameAs] : shared) {
        EXPECT_EQ(getSpeakerImpedanceCurve(id), getSpeakerImpedanceCurve(sameAs)) << id;
    }

    // Every other pair differs: 67 curves, 59 distinct.
    const auto byContent = [](const SpeakerImpedanceCurve* a, const SpeakerImpedanceCurve* b) {
        return *a < *b;
    };
    // Ordered by what the pointers refer to, so curves with equal content count once even at
    // different addresses. The eight pairs above name sixteen different ids and each pair saves
    // one curve: 67 - 8 = 59.
    std::set<const SpeakerImpedanceCurve*, decltype(byContent)> distinct(byContent);
    for (const std::string& item : itemsWithCurve()) {
        distinct.insert(&getSpeakerImpedanceCurve(item));
    }
    EXPECT_EQ(distinct.size(), 59u);
}

// Low at 20 Hz, the resonance peak between 50 and 100 Hz, a dip above it, a rise towards the top; smooth.
TEST(SpeakerImpedanceCurveTest, EveryCurveHasTheShapeOfASpeakerLoad)
{
    const std::size_t peakFrom = frequencyToIndex(50.0f);
    const std::size_t peakTo = frequencyToIndex(100.0f);
    const std::size_t dipTo = frequencyToIndex(2000.0f);
    for (const std::string& item : itemsWithCurve()) {
        SCOPED_TRACE(item);
        const SpeakerImpedanceCurve& curve = getSpeakerImpedanceCurve(item);
        // A wrong length ends the whole test, so the items after this one go unchecked; the EXPECT
        // checks below let the loop go on.
        ASSERT_EQ(curve.size(), kSpeakerImpedanceCurveLength);

        const auto [lowest, highest] = std::minmax_element(curve.begin(), curve.end());
        EXPECT_GE(*lowest, -7.0f);
        EXPECT_LE(*highest, 15.0f);

        const auto peak = highest; // the resonance stands above everything else
        const std::size_t peakIndex = static_cast<std::size_t>(peak - curve.begin());
        EXPECT_GE(peakIndex, peakFrom);
        EXPECT_LE(peakIndex, peakTo);
        EXPECT_LT(curve.front(), *peak - 2.0f);

        // The search starts at the peak because the low end near 20 Hz could otherwise be taken
        // for the dip.
        const auto dip = std::min_element(peak, curve.begin() + dipTo);
        EXPECT_LT(*dip, *peak - 2.0f);
        // Searched from the dip to the end of the axis, so the rise may come anywhere above the
        // dip and need not last up to 20 kHz.
        EXPECT_GT(*std::max_element(dip, curve.end()), *dip + 1.0f);

        // Neighbouring points lie about 1 Hz apart. Only the largest step is kept, which gives one
        // check per curve instead of one for each of its points.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < curve.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(curve[i] - curve[i - 1]));
        }
        EXPECT_LT(largestStep, 1.0f); // 1 Hz is a wide step at 20 Hz
    }
}

} // namespace
