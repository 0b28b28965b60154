#include "DemoDevice/DemoDevicePreset.h"
#include "DemoDevice/DemoDeviceProductProfile.h"
#include "DemoDevice/tests/DeviceFixture.h"
#include "DemoDevice/tests/TempDir.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/Envelope.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-utility/compression/Lz4.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;
using Helper = PresetMessageHelper;

const std::string kUserPresetList =
    " Guitar Mic Parallel/20/20; Guitar Series/20/20; Guitar Parallel 1/20/20;"
    " Guitar Parallel 2/20/20; Guitar Split/20/20; Mic Split/20/20;"
    " Mic Series/20/20; Guitar Mic Mix V1/20/20; Guitar Mic Mix V2/20/20;"
    " Guitar Mic Mix V3/20/20;";

std::string decompress(const std::string& data)
{
    std::string text(300000, '\0');
    text.resize(Lz4::decompress(data.data(), data.size(), text.data(), text.size()));
    return text;
}

class DemoDeviceMessages : public DeviceFixture
{
protected:
    Lines userPresetNames()
    {
        Lines names;
        sdk.send(Helper::getPresetListRequest(PresetListType::UserPresets));
        for (const auto& reply : settle()) {
            for (const auto& record : reply->presetmessage().presetlistresponse().record()) {
                names.push_back(record.displayname());
            }
        }
        return names;
    }
    Lines currentPreset() { return exchange(Helper::getCurrentPresetInfoRequest()); }
    Lines favorites() { return exchange(Helper::getFavoriteListRequest()); }
};

// The device outlives the SDK's device objects, each of which asks to connect once: a reconnect is
// answered like the first connection.
TEST_F(DemoDeviceMessages, AnswersEveryConnectionRequestLoopbacksAndNoHeartbeat)
{
    LogCapture log(LogCapture::Lines::All);
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionHeartbeat()), Lines{});
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
    EXPECT_EQ(exchange(TestMessageHelper::getLoopbackTest("abc")), Lines{"Loopback abc"});
    EXPECT_EQ(exchange(TestMessageHelper::getLoopbackTest("%s%n")), Lines{"Loopback %s%n"});

    EXPECT_EQ(log.count("Connection request received. Sending response to SDK."), 2u);
    EXPECT_TRUE(log.has("Connection message Type: 4"));
    EXPECT_TRUE(log.has("Heartbeat received from the SDK."));
    EXPECT_TRUE(log.has("Loopback received from the SDK: abc"));
    EXPECT_TRUE(log.has("Test message Type: 1"));
    EXPECT_FALSE(log.has("Error"));
}

TEST_F(DemoDeviceMessages, RefusesWhatItDoesNotHandle)
{
    struct Case
    {
        std::function<std::unique_ptr<QuarneMessageZQV>()> message;
        std::string logLine; // empty: no warning or error line at all
        int32_t batchStatus = 0;
    };
    const std::vector<Case> cases{
        {[] { return SettingsMessageHelper::getCurrentBPMRequest(); }, ""},
        {[] { return Helper::getPresetDataRequest(PresetListType::UserPresets, 1); }, ""},
        {[] { return Helper::getAddCloudPreset("{}"); }, ""},
        {[] { return Helper::getRemoveCloudPreset(1); }, ""},
        // A change without a value changes nothing, so no report of it is due.
        {[] {
             auto change = Helper::getChangeParameter("G1", "ACD_KV30Brilliant", "volume", 0.25f);
             change->mutable_presetmessage()->mutable_changeparameter()->clear_value();
             return change;
         },
         ""},
        {[] { return MixerMessageHelper::getClearMutes(); }, "Type: 5"},
        // Without a group and with batch status 0 an envelope has no bytes and cannot travel.
        {[] { return newEnvelope(); }, "Type: 0", 3},
        {[] { return TestMessageHelper::getCpuTemperatureRequest(); }, "Type: 6"},
        {[] { return ConnectionMessageHelper::getConnectionResponse(3); }, "Type: 2"},
        {[] { return ConnectionMessageHelper::getConnectionError(ConnectionErrorType::Unknown); }, "Type: 3"},
        {[] { return Helper::getPresetListRequest(PresetListType::FavoritePresets); },
         "Received invalid list type."},
        {[] { return Helper::getPresetListRequest(PresetListType::NotSet); }, "Received invalid list type."},
    };
    for (const Case& c : cases) {
        auto message = c.message();
        SCOPED_TRACE(message->ShortDebugString());
        LogCapture log;
        sdk.send(std::move(message), c.batchStatus);
        EXPECT_EQ(summaries(settle()), Lines{});
        const std::string text = log.text();
        if (c.logLine.empty()) {
            EXPECT_EQ(text, "");
        } else if (c.logLine.rfind("Type: ", 0) == 0) {
            EXPECT_TRUE(
                contains(text, "Received unexpected message type while waiting for control message. " +
                                   c.logLine + "\r\n"))
                << text;
        } else {
            EXPECT_TRUE(contains(text, c.logLine)) << text;
        }
    }
}

TEST_F(DemoDeviceMessages, AnswersTheDataSyncRequestsFromASeededStore)
{
    EXPECT_EQ(currentPreset(), (Lines{"Info Guitar Mic Parallel clean favorite", "Loaded tab 1 slot 1"}));
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 2 4 6 7"});
    EXPECT_EQ(exchange(Helper::getPresetListRequest(PresetListType::UserPresets)),
              Lines{"List 1:" + kUserPresetList});
    EXPECT_EQ(exchange(Helper::getPresetListRequest(PresetListType::CloudPresets)),
              Lines{"List 3:" + kUserPresetList});
    EXPECT_EQ(exchange(Helper::getPresetListRequest(PresetListType::FactoryPresets)),
              Lines{"List 4:" + kUserPresetList});
    EXPECT_EQ(exchange(Helper::getCurrentPresetDataRequest()), Lines{"Data"});
}

// The device offers the units of the catalogue that the editor can show, under the category words the editor
// knows, each unit once; the preset it keeps is among them.
TEST_F(DemoDeviceMessages, TheProductProfileOffersTheCatalogue)
{
    LogCapture log;
    sdk.send(Helper::getProductProfileRequest());
    const auto replies = settle();
    EXPECT_EQ(log.text().find("Error"), std::string::npos) << log.text();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_TRUE(replies[0]->presetmessage().has_productprofileresponse());
    const std::string& text = replies[0]->presetmessage().productprofileresponse().profilejson();
    EXPECT_EQ(text, demoProductProfileJson());

    const std::set<std::string> knownCategories{
        "combos",       "halfstacks", "bassAmps", "head",  "vexabox", "modulation", "delay", "reverb",
        "dynamicRange", "eq",         "filter",   "pitch", "synth",   "cabinets",   "IR",    "fxLoops"};
    std::map<std::string, std::string> categoryOf;
    Lines order;
    const auto profile = nlohmann::json::parse(text);
    for (const auto& category : profile.at("effectCategories")) {
        const std::string name = category.at("categoryName");
        order.push_back(name);
        EXPECT_EQ(knownCategories.count(name), 1u) << name;
        EXPECT_FALSE(category.at("dspUnits").empty()) << name;
        for (const auto& unit : category.at("dspUnits")) {
            const std::string quarneId = unit.at("QuarneId");
            EXPECT_TRUE(categoryOf.emplace(quarneId, name).second) << quarneId << " is listed twice";
        }
    }
    EXPECT_EQ(order, (Lines{"combos", "vexabox", "modulation", "delay", "reverb", "dynamicRange", "filter",
                            "pitch", "cabinets", "IR", "fxLoops"}));
    EXPECT_EQ(categoryOf["ACD_KV30Brilliant"], "combos");
    EXPECT_EQ(categoryOf["ACD_BoilerPlateMono"], "delay");
    EXPECT_EQ(categoryOf["ACD_UserIRZQV"], "IR");
    EXPECT_EQ(categoryOf["ACD_FxLoop3_4"], "fxLoops");
    // Every listed unit that the editor can show (it has a control definition), but the placeholder
    // unit, which is no block of its own. A unit without a control definition would stand nameless in the
    // block library.
    std::size_t shown = 0;
    for (const AcdDefinitionText& entry : kListedAcdTexts) {
        const bool described = cddDefinitionText(entry.quarneId) != nullptr;
        EXPECT_EQ(offersUnit(entry.quarneId), described) << entry.quarneId;
        const bool offered = described && std::string(entry.quarneId) != "PLOV_Unknown";
        EXPECT_EQ(categoryOf.count(entry.quarneId), offered ? 1u : 0u) << entry.quarneId;
        shown += offered ? 1 : 0;
    }
    for (const char* nameless :
         {"ACD_AcousticSimJVR", "ACD_BoilerPlateTapeLite", "ACD_Passthru", "ACD_SICZQV"}) {
        EXPECT_EQ(categoryOf.count(nameless), 0u) << nameless;
    }
    EXPECT_EQ(categoryOf.size(), shown + 3);
    EXPECT_EQ(categoryOf.size(), 374u);
    // It fits one message with room to spare, and a second request gets the same text.
    EXPECT_LT(text.size(), 48000u);
    EXPECT_EQ(exchange(Helper::getProductProfileRequest()), Lines{"Profile"});
}

TEST(DemoDeviceProductProfile, CatalogueCategoriesBecomeProfileCategories)
{
    struct Case
    {
        const char* catalogueCategory;
        const char* quarneId;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {"amp", "ACD_KV30Brilliant", "combos"},
        {"dist", "ACD_BigFuzz", "vexabox"},
        {"dynamicRange", "ACD_NoiseGate", "dynamicRange"},
        {"cabsim", "ACD_OrrickTV115", "cabinets"},
        {"fxloop", "ACD_FxLoop3", "fxLoops"},
        {"utility", "ACD_UserIRZQV", "IR"},
        {"utility", "ACD_ExternalCab", "cabinets"},
        {"utility", "ACD_Passthru", std::nullopt},
        {"utility", "PLOV_Unknown", std::nullopt},
        {"synthesis", "ACD_GuitarSynth", std::nullopt},
        {"", "ACD_KV30Brilliant", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(productProfileCategory(c.catalogueCategory, c.quarneId), c.expected)
            << c.catalogueCategory << " " << c.quarneId;
    }
}

// The preset data is the demo preset, LZ4-compressed as the SDK's preset loader expects, with every key
// that loader requires.
TEST_F(DemoDeviceMessages, PresetDataIsTheCompressedDemoPreset)
{
    sdk.send(Helper::getCurrentPresetDataRequest());
    const auto replies = settle();
    ASSERT_EQ(replies.size(), 1u);
    const std::string text = decompress(replies[0]->presetmessage().currentpresetdatachanged().presetjson());
    EXPECT_EQ(text, PresetKV30BrilliantV2_0);
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos);

    const auto preset = nlohmann::ordered_json::parse(text);
    Lines keys;
    for (const auto& item : preset.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (Lines{"info", "bpm", "outputMixerSettings", "audioGraph", "fxLoop", "ampControl", "ftsw",
                           "exp", "inputImpedanceMode", "onLoadMidiMsgs"}));
    EXPECT_EQ(preset["info"]["displayName"], "KV30Brilliant");
    EXPECT_EQ(preset["info"]["product_id"], "zqVexa");
    EXPECT_EQ(preset["bpm"], 120);
    EXPECT_EQ(preset["audioGraph"]["template"], "gtrMicSeries");
    EXPECT_EQ(preset["audioGraph"]["guitarNodes"]["G1"][0]["QuarneId"], "ACD_KV30Brilliant");
    EXPECT_EQ(preset["audioGraph"]["guitarNodes"]["G7"], nlohmann::ordered_json::parse("[{}]"));
    EXPECT_EQ(preset["audioGraph"]["micNodes"].size(), 4u);
    EXPECT_EQ(preset["audioGraph"]["splitMix"]["mixPoints"][2]["nodeId"], "mix3");
    for (const char* output : {"instrumentOutput", "comboOutput", "USB12Input"}) {
        EXPECT_EQ(preset["outputMixerSettings"][output]["out2"], true) << output;
    }
    ASSERT_EQ(preset["ftsw"].size(), 20u);
    EXPECT_EQ(preset["ftsw"][0], preset["ftsw"][10]);
    EXPECT_EQ(preset["ftsw"][1][0]["func"], "param");
    EXPECT_EQ(preset["ftsw"][1][0]["valueType"], 2);
    EXPECT_EQ(preset["ftsw"][19], nlohmann::ordered_json::parse("[{}]"));
    EXPECT_EQ(preset["exp"]["midiExp2"][0]["cc"], 7);
    EXPECT_TRUE(preset["onLoadMidiMsgs"].is_array());
}

TEST_F(DemoDeviceMessages, LoadingAPreset)
{
    EXPECT_EQ(exchange(Helper::getLoadPreset(TabType::UserPresets, 0, 0, 0, 0, 4)),
              (Lines{"Loaded tab 1 slot 4 sync", "Info Guitar Parallel 2 clean favorite", "Data"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info Guitar Parallel 2 clean favorite", "Loaded tab 1 slot 4"}));

    // The favourites tab names the preset by its user slot too.
    EXPECT_EQ(exchange(Helper::getLoadPreset(TabType::FavoritePresets, 0, 0, 0, 0, 7)),
              (Lines{"Loaded tab 2 slot 7 sync", "Info Mic Series clean favorite", "Data"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info Mic Series clean favorite", "Loaded tab 2 slot 7"}));

    // The factory tab shows the same presets: one loads with its name and data too.
    EXPECT_EQ(exchange(Helper::getLoadPreset(TabType::FactoryPresets, 0, 0, 0, 0, 3)),
              (Lines{"Loaded tab 4 slot 3 sync", "Info Guitar Parallel 1 clean", "Data"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info Guitar Parallel 1 clean", "Loaded tab 4 slot 3"}));
    exchange(Helper::getLoadPreset(TabType::FavoritePresets, 0, 0, 0, 0, 7));

    // From a song only the echo comes back; the current preset stays.
    EXPECT_EQ(exchange(Helper::getLoadPreset(TabType::Songs, 1, 2, 3, 4, 5)),
              Lines{"Loaded tab 5 slot 5 song 1/2/3/4 sync"});
    EXPECT_EQ(currentPreset(), (Lines{"Info Mic Series clean favorite", "Loaded tab 2 slot 7"}));

    // A slot without a preset is refused, and nothing changes.
    EXPECT_EQ(exchange(Helper::getLoadPreset(TabType::UserPresets, 0, 0, 0, 0, 11)), Lines{"Error 6"});
    EXPECT_EQ(currentPreset(), (Lines{"Info Mic Series clean favorite", "Loaded tab 2 slot 7"}));
}

TEST_F(DemoDeviceMessages, RenamingAndSavingOntoTheSameSlot)
{
    EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(1)), Lines{});
    EXPECT_EQ(exchange(Helper::getRenameCurrentPreset("Guitar Mic Parallel")), Lines{});

    const std::string name = "Bob's \"clean\"'); DROP TABLE UserPresets;--";
    EXPECT_EQ(exchange(Helper::getRenameCurrentPreset(name)), Lines{"Info " + name + " dirty favorite"});
    // The working name is what the device reports until the preset is saved.
    EXPECT_EQ(currentPreset(), (Lines{"Info " + name + " dirty favorite", "Loaded tab 1 slot 1"}));
    EXPECT_EQ(userPresetNames().at(0), "Guitar Mic Parallel");

    EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(1)),
              (Lines{"Changed 1: 1 " + name + "/20/20", "FavoriteChanged: 1<-1",
                     "Info " + name + " clean favorite"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info " + name + " clean favorite", "Loaded tab 1 slot 1"}));
    EXPECT_EQ(userPresetNames().at(0), name);
    EXPECT_EQ(userPresetNames().size(), 10u);
}

// A name longer than the device keeps is refused whole, and what was there stays: saved, it would make
// the preset list too large to send.
TEST_F(DemoDeviceMessages, RenamingRefusesANameTooLongToKeep)
{
    const std::string longest(255, 'n');
    EXPECT_EQ(exchange(Helper::getRenameCurrentPreset(longest)),
              Lines{"Info " + longest + " dirty favorite"});
    EXPECT_EQ(exchange(Helper::getRenameCurrentPreset(std::string(256, 'x'))), Lines{"Error 13"});
    EXPECT_EQ(exchange(Helper::getRenameCurrentPreset(std::string(60000, 'x'))), Lines{"Error 13"});
    EXPECT_EQ(currentPreset(), (Lines{"Info " + longest + " dirty favorite", "Loaded tab 1 slot 1"}));

    // Saved onto every slot, the longest name still lets the whole list travel.
    for (unsigned int slot = 1; slot <= 10; ++slot) {
        exchange(Helper::getSaveCurrentPreset(slot));
    }
    EXPECT_EQ(userPresetNames(), Lines(10, longest));
}

TEST_F(DemoDeviceMessages, SavingOntoAnotherSlotThatIsAFavorite)
{
    EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(4)),
              (Lines{"FavoriteRemoved 3<-4", "Loaded tab 1 slot 4", "Changed 1: 4 Guitar Mic Parallel/20/20",
                     "Info Guitar Mic Parallel clean"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info Guitar Mic Parallel clean", "Loaded tab 1 slot 4"}));
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 2 6 7"});
    EXPECT_EQ(userPresetNames().at(3), "Guitar Mic Parallel");

    EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(12)), Lines{"Error 15"});
}

TEST_F(DemoDeviceMessages, ClearingAFavoriteThatIsNotLoaded)
{
    exchange(Helper::getRenameCurrentPreset("Unsaved"));
    EXPECT_EQ(exchange(Helper::getClearUserPreset(4)),
              (Lines{"Changed 1: 4 Empty/20/20", "FavoriteRemoved 3<-4"}));
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 2 6 7"});
    EXPECT_EQ(userPresetNames().at(3), "Empty");
    // The loaded preset and its unsaved change are another slot's business.
    EXPECT_EQ(currentPreset(), (Lines{"Info Unsaved dirty favorite", "Loaded tab 1 slot 1"}));

    EXPECT_EQ(exchange(Helper::getClearUserPreset(0)), Lines{"Error 4"});
}

TEST_F(DemoDeviceMessages, ClearingTheLoadedPreset)
{
    exchange(Helper::getRenameCurrentPreset("Unsaved"));
    EXPECT_EQ(exchange(Helper::getClearUserPreset(1)),
              (Lines{"Changed 1: 1 Empty/20/20", "Info Empty clean", "FavoriteRemoved 1<-1"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info Empty clean", "Loaded tab 1 slot 1"}));
    EXPECT_EQ(favorites(), Lines{"Favorites: 2 4 6 7"});
    // Cleared, it is an empty preset named "Empty": saving it back changes nothing.
    EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(1)), Lines{});
}

TEST_F(DemoDeviceMessages, MovingAUserPreset)
{
    exchange(Helper::getLoadPreset(TabType::UserPresets, 0, 0, 0, 0, 3));
    EXPECT_EQ(exchange(Helper::getMoveUserPreset(2, 5)),
              (Lines{"UserPresetMoved 2->5", "Loaded tab 1 slot 2"}));
    EXPECT_EQ(userPresetNames(), (Lines{"Guitar Mic Parallel", "Guitar Parallel 1", "Guitar Parallel 2",
                                        "Guitar Split", "Guitar Series", "Mic Split", "Mic Series",
                                        "Guitar Mic Mix V1", "Guitar Mic Mix V2", "Guitar Mic Mix V3"}));
    EXPECT_EQ(currentPreset(), (Lines{"Info Guitar Parallel 1 clean", "Loaded tab 1 slot 2"}));
    // Favourites follow their presets.
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 5 3 6 7"});

    // The loaded preset outside the moved range is not restated.
    EXPECT_EQ(exchange(Helper::getMoveUserPreset(9, 7)), Lines{"UserPresetMoved 9->7"});
    EXPECT_EQ(userPresetNames().at(6), "Guitar Mic Mix V2");
    EXPECT_EQ(exchange(Helper::getMoveUserPreset(4, 4)), Lines{});
    EXPECT_EQ(exchange(Helper::getMoveUserPreset(4, 11)), Lines{"Error 9"});
    EXPECT_EQ(userPresetNames().size(), 10u);
}

TEST_F(DemoDeviceMessages, AddingAndRemovingFavorites)
{
    EXPECT_EQ(exchange(Helper::getAddFavorite(3)), (Lines{"FavoriteAdded 6<-3", "Loaded tab 1 slot 1",
                                                          "Info Guitar Mic Parallel clean favorite"}));
    EXPECT_EQ(exchange(Helper::getAddFavorite(3)), (Lines{"FavoriteAdded 6<-3", "Loaded tab 1 slot 1",
                                                          "Info Guitar Mic Parallel clean favorite"}));
    EXPECT_EQ(exchange(Helper::getAddFavorite(11)), Lines{"Error 2"});
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 2 4 6 7 3"});

    EXPECT_EQ(exchange(Helper::getRemoveFavorite(1)),
              (Lines{"FavoriteRemoved 1<-1", "Loaded tab 1 slot 1", "Info Guitar Mic Parallel clean"}));
    EXPECT_EQ(exchange(Helper::getRemoveFavorite(1)), Lines{"Error 11"});
    EXPECT_EQ(favorites(), Lines{"Favorites: 2 4 6 7 3"});
    EXPECT_EQ(exchange(Helper::getMoveFavorite(5, 1)), Lines{"FavoriteMoved 5->1"});
    EXPECT_EQ(favorites(), Lines{"Favorites: 3 2 4 6 7"});
}

TEST_F(DemoDeviceMessages, MovingFavorites)
{
    exchange(Helper::getLoadPreset(TabType::FavoritePresets, 0, 0, 0, 0, 4));
    // The preset loaded from the favourites moves from position 3 to 2: the SDK hears of it again.
    EXPECT_EQ(exchange(Helper::getMoveFavorite(2, 4)), (Lines{"FavoriteMoved 2->4", "Loaded tab 2 slot 4"}));
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 4 6 2 7"});
    EXPECT_EQ(exchange(Helper::getMoveFavorite(5, 4)), Lines{"FavoriteMoved 5->4"});
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 4 6 7 2"});

    EXPECT_EQ(exchange(Helper::getMoveFavorite(3, 3)), Lines{});
    EXPECT_EQ(exchange(Helper::getMoveFavorite(2, 6)), Lines{"Error 7"});
    EXPECT_EQ(exchange(Helper::getMoveFavorite(0, 2)), Lines{"Error 7"});
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 4 6 7 2"});
}

TEST_F(DemoDeviceMessages, TheStoreOutlivesTheDevice)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    buildDevice(dir.file("device.db"));
    exchange(Helper::getLoadPreset(TabType::UserPresets, 0, 0, 0, 0, 6));
    exchange(Helper::getRenameCurrentPreset("Kept"));
    exchange(Helper::getRemoveFavorite(2));

    buildDevice(dir.file("device.db"));
    EXPECT_EQ(currentPreset(), (Lines{"Info Kept dirty favorite", "Loaded tab 1 slot 6"}));
    EXPECT_EQ(favorites(), Lines{"Favorites: 1 4 6 7"});
    // A new device answers a connection request of its own.
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
}

// A store that cannot give a list back whole (a row too large to read, planted in its file) leaves the list
// requests unanswered, with an error line, instead of answering an empty or shortened list; the device goes
// on serving what it can.
TEST_F(DemoDeviceMessages, AListTheStoreCannotReadIsNotAnsweredAsAnEmptyOne)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const auto file = dir.file("device.db");
    buildDevice(file);
    device.reset();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE UserPresets SET displayName = printf('%.*c', 4087, 'x') WHERE slot = 2;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    buildDevice(file);
    const std::function<std::unique_ptr<QuarneMessageZQV>()> requests[] = {
        [] { return Helper::getPresetListRequest(PresetListType::UserPresets); },
        [] { return Helper::getFavoriteListRequest(); },
    };
    for (const auto& request : requests) {
        auto message = request();
        SCOPED_TRACE(message->ShortDebugString());
        LogCapture log;
        EXPECT_EQ(exchange(std::move(message)), Lines{});
        EXPECT_TRUE(contains(log.text(), "Preset request not served, the store failed")) << log.text();
    }
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
}

// The device reports each change it takes back with the originator id of this system's client, which is
// how the SDK recognises the echo of a change it already shows. Nothing is stored.
TEST_F(DemoDeviceMessages, ParameterChangesAreReportedBackAsTheClientsOwn)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> changes;
    changes.push_back(Helper::getChangeParameter("G1", "ACD_KV30Brilliant", "volume", 0.25f));
    changes.push_back(Helper::getChangeParameter("SplitMix", "split1", "enableXover", true));
    changes.push_back(Helper::getChangeParameter("G2", "delay", "division", -3));
    changes.push_back(Helper::getChangeParameter("M1", "cab", "file", std::string("Room \xC3\xA9")));
    for (auto& change : changes) {
        sdk.send(std::move(change));
    }
    const auto replies = settle();
    ASSERT_EQ(replies.size(), 4u);
    Lines reported;
    for (const auto& reply : replies) {
        const ParameterChanged& report = reply->presetmessage().parameterchanged();
        EXPECT_EQ(report.originatorid(), 1);
        std::string value;
        switch (report.value_case()) {
        case ParameterChanged::kIntVal:
            value = "int " + std::to_string(report.intval());
            break;
        case ParameterChanged::kFloatVal:
            value = "float " + std::to_string(report.floatval());
            break;
        case ParameterChanged::kStringVal:
            value = "string " + report.stringval();
            break;
        case ParameterChanged::kBoolVal:
            value = report.boolval() ? "bool true" : "bool false";
            break;
        case ParameterChanged::VALUE_NOT_SET:
            value = "none";
            break;
        }
        reported.push_back(report.groupid() + "," + report.nodeid() + "," + report.parameterid() + "=" +
                           value);
    }
    EXPECT_EQ(reported,
              (Lines{"G1,ACD_KV30Brilliant,volume=float 0.250000", "SplitMix,split1,enableXover=bool true",
                     "G2,delay,division=int -3", "M1,cab,file=string Room \xC3\xA9"}));
    // The demo preset stays what it was.
    const auto data = exchange(Helper::getCurrentPresetDataRequest());
    EXPECT_EQ(data.size(), 1u);
}

} // namespace
} // namespace zorv::test
