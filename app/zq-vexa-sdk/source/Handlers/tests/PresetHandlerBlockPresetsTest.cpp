/*
 * Feeds the preset handler device messages about block presets and compares what the facade
 * raises, written as text, with expected strings. SetUp connects the facade's signals to the rig's
 * event log; a test then builds a message with PresetMessageHelper, passes it through reported,
 * and gets the raised events back as a list of strings. A message that must be dropped shows up as
 * an empty list together with one more line in the log, so the failure tests check both.
 */
#include "Handlers/tests/PresetHandlerRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::test {
namespace {

// The one unit id here whose cabinet lists count. With ACD_ChromeGate the same lists are ignored
// and the cabinet ids come out empty.
const std::string kCab = "ACD_CabSimZQV";

// "name/dual/cab1/cab2/favourite" per block preset, joined by "; ".
std::string describe(const std::vector<BlockPresetData>& list)
{
    std::string text;
    for (const BlockPresetData& entry : list) {
        // The separator depends on whether text is still empty, so the first entry has none and an
        // empty list gives an empty string. Missing cabinet ids leave their slashes standing: A,
        // not dual, no cabinets, favourite gives "A/0///1".
        text += (text.empty() ? "" : "; ") + entry.name + "/" + (entry.dualCabsEnabled ? "1" : "0") + "/" +
                entry.cab1Id + "/" + entry.cab2Id + "/" + (entry.favorite ? "1" : "0");
    }
    return text;
}

class PresetBlockPresets : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        // This override hides the rig's own SetUp, which would not run without the explicit call.
        PresetHandlerRig::SetUp();
        facade.BlockPresetUpdated.connect(
            [this](const std::string& quarneId, const std::vector<BlockPresetData>& list) {
                events.add("BlockPresetUpdated(" + quarneId + "," + describe(list) + ")");
            });
        facade.onLoadDefaultChanged.connect([this](const std::string& quarneId, int index) {
            events.add(zorv::format("onLoadDefaultChanged(%s,%d)", quarneId.c_str(), index));
        });
        // A std::map iterates in key order, so the text lists units by id whatever their order in
        // the device's document. Units follow each other without a separator; the brackets keep a
        // unit with an empty list visible, as in "ACD_Empty:[]".
        facade.AllBlockPresetsReceived.connect(
            [this](const std::map<std::string, std::vector<BlockPresetData>>& all) {
                std::string text = "AllBlockPresetsReceived(";
                for (const auto& [quarneId, list] : all) {
                    text += quarneId + ":[" + describe(list) + "]";
                }
                events.add(text + ")");
            });
    }

    // The message carries one list per field, and index i of each list describes preset i. Here
    // "B" pairs with the second dual flag, the second cabinet ids and the second favourite flag.
    Strings updated(const std::string& quarneId, const Strings& names, const std::vector<bool>& dual,
                    const Strings& cab1, const Strings& cab2, const std::vector<bool>& favorites)
    {
        return reported(
            PresetMessageHelper::getBlockPresetUpdated(quarneId, names, dual, cab1, cab2, favorites));
    }

    // The payload goes into the message untouched, so a caller compresses its document first, or
    // passes bytes that cannot be expanded.
    Strings allReported(const std::string& payload)
    {
        return reported(PresetMessageHelper::getAllBlockPresetsResponse(payload));
    }
};

TEST_F(PresetBlockPresets, OneUnitsListIsPublishedWithCabinetsOnlyForTheCabinetUnit)
{
    EXPECT_EQ(updated(kCab, {"A", "B"}, {true, false}, {"c1", "c2"}, {"d1", "d2"}, {false, true}),
              Strings{"BlockPresetUpdated(" + kCab + ",A/1/c1/d1/0; B/0/c2/d2/1)"});
    // The dual flag is kept for a unit without cabinets: C comes out as "C/1///0".
    EXPECT_EQ(updated("ACD_ChromeGate", {"A", "B", "C"}, {false, false, true}, {}, {}, {true, false, false}),
              Strings{"BlockPresetUpdated(ACD_ChromeGate,A/0///1; B/0///0; C/1///0)"});
    // Cabinet lists of any other unit are not looked at, whatever their length.
    EXPECT_EQ(updated("ACD_ChromeGate", {"A"}, {false}, {"x", "y"}, {}, {false}),
              Strings{"BlockPresetUpdated(ACD_ChromeGate,A/0///0)"});
    // An empty list is consistent, so it is published as a list without entries and not dropped.
    EXPECT_EQ(updated("ACD_ChromeGate", {}, {}, {}, {}, {}), Strings{"BlockPresetUpdated(ACD_ChromeGate,)"});
}

TEST_F(PresetBlockPresets, AListWhoseColumnsDisagreeIsDropped)
{
    struct Row
    {
        std::string quarneId;
        std::vector<bool> dual;
        Strings cab1;
        Strings cab2;
        std::vector<bool> favorites;
        std::string logged;
    };
    const std::string namesOrFlags = "Mismatched block preset names and dual cab or favorite block data.";
    const std::string cabinets = "Mismatched block preset names and dual cab data.";
    // Three names are sent with each row. The flag columns are checked for any unit and share one
    // message; the cabinet columns have their own, and a longer list is refused like a shorter
    // one. In the fourth row only the second cabinet list is short, so both must be compared.
    const std::vector<Row> rows = {
        {"ACD_ChromeGate", {true, true, true}, {}, {}, {true, true}, namesOrFlags},
        {kCab, {true, true}, {"a", "b", "c"}, {"a", "b", "c"}, {true, true, true}, namesOrFlags},
        {kCab, {true, true, true}, {"a", "b"}, {"a", "b"}, {true, true, true}, cabinets},
        {kCab, {true, true, true}, {"a", "b", "c"}, {"a", "b"}, {true, true, true}, cabinets},
        {kCab, {true, true, true}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {true, true, true}, cabinets},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.quarneId + " " + row.logged);
        // Rows share log texts, so an earlier row's line would satisfy a plain search. Only a
        // count that grows by exactly one belongs to this row.
        const size_t before = log.count(row.logged);
        EXPECT_EQ(updated(row.quarneId, {"A", "B", "C"}, row.dual, row.cab1, row.cab2, row.favorites),
                  Strings{});
        EXPECT_EQ(log.count(row.logged), before + 1);
    }
}

TEST_F(PresetBlockPresets, TheOnLoadDefaultIsPassedOn)
{
    // No preset list was sent before, so index 4 is passed on without one to hold it against.
    EXPECT_EQ(reported(PresetMessageHelper::getOnLoadDefaultChanged(kCab, 4)),
              Strings{"onLoadDefaultChanged(" + kCab + ",4)"});
}

TEST_F(PresetBlockPresets, TheAllPresetsMapIsPublishedByUnitId)
{
    const std::string document = R"({
        "ACD_Z": [{"name": "Z1", "dualCabsEnabled": false, "cab1Id": "", "cab2Id": "", "favorite": true}],
        "ACD_CabSimZQV": [
            {"name": "Room", "dualCabsEnabled": true, "cab1Id": "c4x12", "cab2Id": "c1x12", "favorite": false},
            {"name": "Tight", "dualCabsEnabled": false, "cab1Id": "c2x12", "cab2Id": "", "favorite": true}],
        "ACD_Empty": []})";
    EXPECT_EQ(allReported(compressed(document)),
              Strings{"AllBlockPresetsReceived(ACD_CabSimZQV:[Room/1/c4x12/c1x12/0; Tight/0/c2x12//1]"
                      "ACD_Empty:[]ACD_Z:[Z1/0///1])"});
    // An empty object is a valid map and is still published, unlike the unreadable documents in
    // the next test.
    EXPECT_EQ(allReported(compressed("{}")), Strings{"AllBlockPresetsReceived()"});
}

TEST_F(PresetBlockPresets, AnUnreadableAllPresetsMapIsLoggedAndDropped)
{
    // The fields lack "cab2Id" and the closing brace, so each document below can finish the object
    // in its own way.
    const std::string entry = R"("name": "A", "dualCabsEnabled": false, "cab1Id": "", "favorite": false)";
    const Strings invalid = {
        R"({"ACD_X": [{)" + entry + "}]}",                       // no "cab2Id"
        R"({"ACD_X": [{)" + entry + R"(, "cab2Id": 7}]})",       // a number for a cabinet
        R"({"ACD_X": [{)" + entry + R"(, "cab2Id": ""}, "A"]})", // an element that is no object
        R"({"ACD_X": {"name": "A"}})",                           // an object for the list
        R"([{"ACD_X": []}])",                                    // no object at the top
        R"({"ACD_X": [)",                                        // no JSON
    };
    const std::string logged = "Invalid block preset map received: ";
    for (const std::string& document : invalid) {
        SCOPED_TRACE(document);
        const size_t before = log.count(logged);
        EXPECT_EQ(allReported(compressed(document)), Strings{});
        EXPECT_EQ(log.count(logged), before + 1);
    }

    // Payloads that do not expand, or would expand beyond the buffer, are refused before any parsing.
    const std::string oversized = "{}" + std::string(PresetHandler::kDecompressionCapacity, ' ');
    // The oversized text is valid JSON, an empty object followed by spaces, but two bytes longer
    // than the capacity. Only its size can therefore be the reason for the refusal.
    for (const std::string& payload : {std::string(), std::string("xyz"), compressed(oversized)}) {
        const size_t before = log.count("Failed to decompressed preset json.");
        EXPECT_EQ(allReported(payload), Strings{});
        EXPECT_EQ(log.count("Failed to decompressed preset json."), before + 1);
    }
}

} // namespace
} // namespace zorv::test
