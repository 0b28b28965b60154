/*
 * Pins the device's constant tables to fixed expectations: row counts, chosen rows, index maps,
 * the JSON template documents and the exact texts of failed lookups. The template tables are also
 * checked against each other, so a template's document, run order and path flags have to change
 * together. connectionsOf turns a document into a flat list of edges for those checks, and
 * outOfRangeText turns a thrown std::out_of_range into a string that can be compared. No test
 * writes to a table, so the order in which they run does not matter.
 */
#include "dsp4-core/Constants/CabinetTable.h"
#include "dsp4-core/Constants/MicrophoneTable.h"
#include "dsp4-core/Constants/PresetListTables.h"
#include "dsp4-core/Constants/TemplateTables.h"
#include "dsp4-core/Constants/UnitIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Runs the lookup and hands back the exception's message, copied into a string before the
// exception object goes away. A lookup that returns normally yields "no exception", which matches
// none of the expected texts. An exception of another type is not caught here and fails the
// calling test.
template <typename F>
std::string outOfRangeText(F&& lookup)
{
    try {
        lookup();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no exception";
}

TEST(CabinetTable, RowsAndNames)
{
    // Fatal on mismatch, because the fixed indexes 14 and 55 below rely on the table being long
    // enough.
    ASSERT_EQ(kCabinetTable.size(), 62u);
    std::set<std::string> ids;
    std::set<std::string> longNames;
    for (const CabinetEntry& row : kCabinetTable) {
        // insert reports false for a value already in the set, so a duplicate id or long name
        // fails and is printed.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_TRUE(longNames.insert(row.longName).second) << row.longName;
    }
    EXPECT_EQ(kCabinetTable.front().id, "Qrn57Velko");
    EXPECT_EQ(kCabinetTable.front().longName, kCabinetTable.front().shortName);
    EXPECT_EQ(kCabinetTable.back().id, "WubboTop");
    EXPECT_EQ(kCabinetTable[14].id, "BlsVzkIV_WickerantTypeA"); // the amp units' default cabinet

    // The one repeated short name: a name turned back into an id finds the first row that carries it.
    const auto first = std::find_if(kCabinetTable.begin(), kCabinetTable.end(),
                                    [](const CabinetEntry& row) { return row.shortName == "4x10 Orrick"; });
    // Has to stop the test when nothing is found, since the iterator is dereferenced two lines on.
    ASSERT_NE(first, kCabinetTable.end());
    EXPECT_EQ(first - kCabinetTable.begin(), 30);
    EXPECT_EQ(first->id, "QrnOrrick_Porrick_Special");
    EXPECT_EQ(kCabinetTable[55].shortName, "4x10 Orrick");
}

// The tables list microphones and axes in display order, while a unit numbers its choices in its
// own order; the list maps hold, per displayed row, the index into the unit's list. Row 2 shows
// "Dyn TG421" and maps to 4, the place of "tg421" in unitMics; row 6 shows "Ribbon J121" and maps
// to 3.
TEST(MicrophoneTable, ListMapsPointIntoTheUnitsOwnLists)
{
    const std::vector<std::string> unitMics = {"z414", "q23", "bo20", "j121", "tg421", "lu7b", "lu57"};
    ASSERT_EQ(kMicrophones.size(), kMicrophoneListMap.size());
    EXPECT_EQ(unitMics[kMicrophoneListMap[2]], "tg421");
    EXPECT_EQ(kMicrophones[2].first, "Dyn TG421");
    EXPECT_EQ(unitMics[kMicrophoneListMap[6]], "j121");
    EXPECT_EQ(kMicrophones[6].first, "Ribbon J121");
    // The reverse direction: to show unit choice 5, "lu7b", search the map for the value 5 and use
    // its position as the display row.
    const auto shownAt = std::find(kMicrophoneListMap.begin(), kMicrophoneListMap.end(), 5);
    EXPECT_EQ(kMicrophones[shownAt - kMicrophoneListMap.begin()].first, "Dyn LU7B");
    for (size_t i = 0; i < kMicrophones.size(); ++i) {
        // Each displayed microphone names the unit's choice it maps to.
        std::string shown = kMicrophones[i].first.substr(kMicrophones[i].first.find(' ') + 1);
        std::transform(shown.begin(), shown.end(), shown.begin(), ::tolower);
        // Takes the text after the first space in lower case, so "Dyn TG421" becomes "tg421". A
        // name with no space would be compared whole, because npos + 1 wraps to 0.
        EXPECT_EQ(shown, unitMics[kMicrophoneListMap[i]]);
        EXPECT_EQ(kMicrophones[i].second, "");
    }

    const std::vector<std::string> unitAxes = {"on_axis", "off_axis"};
    ASSERT_EQ(kMicAxes.size(), 2u);
    EXPECT_EQ(kMicAxes[0].first, "off");
    // The two axis lists run in opposite order: displayed row 0 is "off" and maps to unit index 1,
    // row 1 maps to unit index 0.
    EXPECT_EQ(unitAxes[kMicAxisListMap[0]], "off_axis");
    EXPECT_EQ(unitAxes[kMicAxisListMap[1]], "on_axis");

    EXPECT_EQ(kMicPositions.size(), 4u);
    EXPECT_EQ(kMicDistances.size(), 8u);
    EXPECT_EQ(kMicDistances[1].first, "0.5 in");
}

// One edge of a template graph, in the direction the signal flows. The JSON names the ends from
// the connection's own view: its "input" is the node that supplies the signal and becomes from,
// its "output" is the node that receives it and becomes to.
struct Connection
{
    std::string from;
    int fromIndex;
    std::string to;
    int toIndex;
};

// Keeps the document's order, which the checks on the last gtrSeries connection depend on. A
// missing key or a value of the wrong type makes the JSON library throw, so a malformed document
// fails the test instead of giving a shorter list.
std::vector<Connection> connectionsOf(const std::string& text)
{
    std::vector<Connection> result;
    const auto doc = nlohmann::ordered_json::parse(text);
    for (const auto& c : doc.at("audioGraph").at("connections")) {
        result.push_back({c.at("input").at("nodeId").get<std::string>(), c.at("input").at("index").get<int>(),
                          c.at("output").at("nodeId").get<std::string>(),
                          c.at("output").at("index").get<int>()});
    }
    return result;
}

const std::vector<std::string> kTemplateNames = {
    "gtrSeries",      "gtrParallel1", "gtrParallel2", "gtrMicSeries", "micSeries", "micParallel1",
    "gtrMicParallel", "gtrMicMix",    "gtrMicMix2",   "gtrMicMix3",   "gtrSplit",  "micSplit"};

TEST(TemplateTables, TextsAreCompactDocumentsNamedByTheirKey)
{
    ASSERT_EQ(kTemplateTexts.size(), 12u);
    // The totals can be cross-checked: gtrMicSeries has 26, the 16 of gtrSeries plus the 10 of
    // micSeries, and gtrMicParallel has 38, the 22 of gtrParallel1 plus the 16 of micParallel1.
    const std::map<std::string, size_t> connectionCounts = {
        {"gtrSeries", 16},  {"gtrParallel1", 22}, {"gtrParallel2", 28},   {"gtrMicSeries", 26},
        {"micSeries", 10},  {"micParallel1", 16}, {"gtrMicParallel", 38}, {"gtrMicMix", 28},
        {"gtrMicMix2", 34}, {"gtrMicMix3", 40},   {"gtrSplit", 20},       {"micSplit", 14}};
    for (const auto& [name, text] : kTemplateTexts) {
        SCOPED_TRACE(name);
        // ordered_json keeps keys in the order of the text. The default json type sorts them,
        // which would break both the dump comparison and the key order check below.
        const auto doc = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(doc.dump(), text);
        std::vector<std::string> keys;
        for (const auto& item : doc.items()) {
            keys.push_back(item.key());
        }
        EXPECT_THAT(keys, ElementsAre("nodeType", "nodeId", "templateName", "version", "numInputs",
                                      "numOutputs", "audioGraph"));
        EXPECT_EQ(doc["nodeType"], "zqvTemplate");
        EXPECT_EQ(doc["nodeId"], "zqvTemplate");
        EXPECT_EQ(doc["templateName"], name);
        EXPECT_EQ(doc["version"], "1.0");
        EXPECT_EQ(connectionsOf(text).size(), connectionCounts.at(name));
        const bool hasSplit1 = text.find("split1") != std::string::npos;
        const std::set<std::string> withSplit1 = {"gtrParallel1", "gtrParallel2", "gtrMicParallel",
                                                  "gtrMicMix2",   "gtrMicMix3",   "gtrSplit"};
        // Compares in both directions: the listed templates must mention split1 and the others,
        // micParallel1 and micSplit among them, must not.
        EXPECT_EQ(hasSplit1, withSplit1.count(name) == 1);
    }
    const auto series = connectionsOf(kTemplateTexts.at("gtrSeries"));
    EXPECT_EQ(
        nlohmann::ordered_json::parse(kTemplateTexts.at("gtrSeries"))["audioGraph"]["connections"][0].dump(),
        R"({"input":{"nodeId":"preset","index":0},"output":{"nodeId":"G1","index":0}})");
    EXPECT_EQ(series.back().from, "G7");
    EXPECT_EQ(series.back().fromIndex, 1);
    EXPECT_EQ(series.back().to, "preset");
    EXPECT_EQ(series.back().toIndex, 1);
    EXPECT_EQ(nlohmann::ordered_json::parse(kTemplateTexts.at("gtrMicMix"))["numInputs"], 4);
    EXPECT_EQ(nlohmann::ordered_json::parse(kTemplateTexts.at("gtrSplit"))["numOutputs"], 4);
}

TEST(TemplateTables, RunOrdersRunEachSlotAfterItsFeeders)
{
    // With twelve entries and twelve distinct names that are all looked up below, the table's keys
    // are exactly kTemplateNames.
    ASSERT_EQ(kTemplateRunOrders.size(), 12u);
    for (const std::string& name : kTemplateNames) {
        SCOPED_TRACE(name);
        const std::vector<std::string>& order = getTemplateRunOrder(name);
        std::set<std::string> connected;
        for (const Connection& c : connectionsOf(kTemplateTexts.at(name))) {
            for (const std::string* node : {&c.from, &c.to}) {
                if (*node != "preset") {
                    connected.insert(*node);
                }
            }
            // preset stands at both ends of the graph, as the source of the first slots and the
            // target of the last, so it has no place in a run order and its edges cannot be
            // ordered.
            if (c.from == "preset" || c.to == "preset") {
                continue;
            }
            const auto from = std::find(order.begin(), order.end(), c.from);
            const auto to = std::find(order.begin(), order.end(), c.to);
            ASSERT_NE(from, order.end()) << c.from;
            ASSERT_NE(to, order.end()) << c.to;
            // Strictly smaller positions, so a slot that fed itself would fail as well as one that
            // ran before its feeder.
            EXPECT_LT(from - order.begin(), to - order.begin()) << c.from << " feeds " << c.to;
        }
        std::set<std::string> run(order.begin(), order.end());
        // The set drops repeats, so equal sizes mean that no slot is run twice.
        EXPECT_EQ(run.size(), order.size());
        if (name == "gtrSplit") {
            EXPECT_EQ(run.count("M4"), 1u);
            // M4 is taken out after its presence is confirmed, because the comparison below wants
            // exactly the slots that have connections.
            run.erase("M4");
        }
        EXPECT_EQ(run, connected);

        // A mix joins the microphone path into the guitar path only in the gtrMicMix templates.
        const TemplatePaths& paths = getTemplatePaths(name);
        // The flags follow the connected slots, not the run order, so gtrSplit has no microphone
        // path although it runs M4.
        EXPECT_EQ(paths.guitar, connected.count("G1") == 1);
        EXPECT_EQ(paths.mic, connected.count("M1") == 1);
    }
    EXPECT_EQ(getTemplateRunOrder("gtrSplit").size(), 9u);
    EXPECT_THAT(getTemplateRunOrder("micSeries"), ElementsAre("M1", "M2", "M3", "M4"));
    EXPECT_FALSE(getTemplatePaths("gtrSplit").mic);

    EXPECT_EQ(kTemplateRunOrders.count("GtrSeries"), 0u);
    EXPECT_EQ(outOfRangeText([] { getTemplateRunOrder("GtrSeries"); }), "unordered_map::at: key not found");
    EXPECT_EQ(outOfRangeText([] { getTemplatePaths(""); }), "unordered_map::at: key not found");
}

// Tab numbers 0 to 6 index expected, so tab 2 shows list 1 and tab 4 shows list 4. The numbers
// just outside, 7 and -1, must throw, and their text has two spaces after the colon, unlike that
// of the template lookups.
TEST(PresetListTables, TabsShowTheirPresetList)
{
    EXPECT_EQ(kTabTypeToPresetListType.size(), 7u);
    const int expected[] = {0, 1, 1, 3, 4, 1, 1};
    for (int tab = 0; tab < 7; ++tab) {
        EXPECT_EQ(getPresetListTypeOfTab(tab), expected[tab]) << tab;
    }
    EXPECT_EQ(outOfRangeText([] { getPresetListTypeOfTab(7); }), "map::at:  key not found");
    EXPECT_EQ(outOfRangeText([] { getPresetListTypeOfTab(-1); }), "map::at:  key not found");
}

// Comparing a tab with a list asks which list the tab shows, not whether the names agree: the
// FavoritePresets tab equals UserPresets and differs from the FavoritePresets list. Both operand
// orders are covered. A tab value outside the table throws instead of comparing unequal.
TEST(PresetListTables, TabEqualsTheListItShows)
{
    using zorv::PresetListType;
    using zorv::TabType;
    EXPECT_TRUE(TabType::FavoritePresets == PresetListType::UserPresets);
    EXPECT_TRUE(PresetListType::UserPresets == TabType::Setlists);
    EXPECT_TRUE(TabType::CloudPresets == PresetListType::CloudPresets);
    EXPECT_FALSE(TabType::FavoritePresets == PresetListType::FavoritePresets);
    EXPECT_FALSE(PresetListType::FactoryPresets == TabType::Songs);
    EXPECT_EQ(outOfRangeText([] { (void)(static_cast<TabType>(7) == PresetListType::UserPresets); }),
              "map::at:  key not found");
}

// The literals are repeated here so that changing an id in the header alone is noticed.
TEST(UnitIds, Values)
{
    EXPECT_EQ(kUnknownUnitId, "PLOV_Unknown");
    EXPECT_EQ(kExternalCabUnitId, "ACD_ExternalCab");
    EXPECT_EQ(kCabSimUnitId, "ACD_CabSimZQV");
}

} // namespace
