#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "DemoDevice/DemoDevice.h"
#include "Handlers/PresetHandler.h"
#include "Interfaces/PresetInterface.h"
#include "Interfaces/tests/PresetFacadeTest.h"
#include "Interfaces/tests/SimulatedDeviceSession.h"
#include "Models/PresetListModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Strings = std::vector<std::string>;

PresetListEntry listEntry(const std::string& name, int slot = 0)
{
    PresetListEntry entry;
    entry.slot = slot;
    entry.displayName = name;
    entry.activeColor = RgbColor::Off;
    entry.inactiveColor = RgbColor::Off;
    return entry;
}

// The list, favourite, cloud, export and import commands of the facade of a connected device object, with
// a scripted device at the other end of the link.
class PresetFacadeLists : public PresetFacadeTest
{
protected:
    void SetUp() override
    {
        startDevice();
        facade().UserPresetListUpdate.connect([this](const std::vector<PresetDisplayData>& list) {
            std::string text;
            for (const PresetDisplayData& entry : list) {
                text += "[" + entry.displayName + "]";
            }
            events.add("UserPresetListUpdate(" + text + ")");
        });
        facade().PresetMoved.connect(
            [this](unsigned from, unsigned to) { events.add(zorv::format("PresetMoved(%u,%u)", from, to)); });
        facade().PresetListEntriesChanged.connect([this](const std::vector<PresetSlot>& entries) {
            events.add(zorv::format("PresetListEntriesChanged(%zu)", entries.size()));
        });
        facade().FavoritePresetAdded.connect([this](unsigned favorite, unsigned user,
                                                    const PresetDisplayData& e) {
            events.add(zorv::format("FavoritePresetAdded(%u,%u,%s)", favorite, user, e.displayName.c_str()));
        });
        facade().NextEmptyPresetSlotReceived.connect(
            [this](int slot) { events.add(zorv::format("NextEmptyPresetSlotReceived(%d)", slot)); });
        facade().ExportPresetResponse.connect(
            [this](const std::string& json, PresetListType type, unsigned slot) {
                events.add("ExportPresetResponse(" + json +
                           zorv::format(",%u,%u)", static_cast<unsigned>(type), slot));
            });
        facade().ImportPresetFailed.connect([this] { events.add("ImportPresetFailed"); });
        facade().moveUserPresetFailed.connect([this] { events.add("moveUserPresetFailed"); });
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }
};

TEST_F(PresetFacadeLists, CommandsSendTheirFields)
{
    const std::vector<CommandRow> rows = {
        {[](PresetInterface& f) { f.getUserPresetList(); }, "presetListRequest { listEnum: 1 }"},
        {[](PresetInterface& f) { f.getFavoritePresetList(); }, "favoriteListRequest { dummy: true }"},
        {[](PresetInterface& f) { f.getFactoryPresetList(); }, "presetListRequest { listEnum: 4 }"},
        {[](PresetInterface& f) { f.getCloudPresetList(); }, "presetListRequest { listEnum: 3 }"},
        {[](PresetInterface& f) { f.saveCurrentPreset(11); }, "saveCurrentPreset { userSlot: 11 }"},
        {[](PresetInterface& f) { f.clearUserPreset(12); }, "clearUserPreset { userSlot: 12 }"},
        {[](PresetInterface& f) { f.moveUserPreset(2, 7); }, "moveUserPreset { oldSlot: 2 newSlot: 7 }"},
        {[](PresetInterface& f) { f.moveFavoritePreset(3, 1); }, "moveFavorite { oldSlot: 3 newSlot: 1 }"},
        {[](PresetInterface& f) { f.addFavoritePreset(5); }, "addFavorite { presetSlot: 5 }"},
        {[](PresetInterface& f) { f.removeFavoritePreset(6); }, "removeFavorite { presetSlot: 6 }"},
        {[](PresetInterface& f) { f.removeCloudPreset(4); }, "removeCloudPreset { cloudSlot: 4 }"},
        {[](PresetInterface& f) { f.renameCurrentPreset("Big Room"); },
         R"(renameCurrentPreset { displayName: "Big Room" })"},
        {[](PresetInterface& f) { f.getNextEmptyPresetSlot(9); },
         "requestNextEmptyPresetSlot { afterSlot: 9 }"},
        {[](PresetInterface& f) { f.exportPreset(PresetListType::UserPresets, 8); },
         "exportPresetRequest { listEnum: 1 presetSlot: 8 }"},
    };
    expectCommandsSend(rows);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(PresetFacadeLists, DocumentsGoOutCompressedAndOversizedOnesAreReported)
{
    // The caller's text may be gone before the worker runs: the command keeps its own copy.
    auto document = std::make_unique<std::string>(R"({"name":"Imported"})");
    const auto messages = commands([&] {
        facade().importPreset(*document);
        facade().addCloudPreset(*document);
        document.reset();
        facade().importPreset(std::string(PresetHandler::kMaxPresetJsonSize + 1, ' '));
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(expanded(messages[0]->presetmessage().importpresetrequest().presetjson()),
              R"({"name":"Imported"})");
    EXPECT_EQ(expanded(messages[1]->presetmessage().addcloudpreset().presetjson()), R"({"name":"Imported"})");
    EXPECT_EQ(events.take(), Strings{"ImportPresetFailed"});
}

TEST_F(PresetFacadeLists, TheDevicesReportsUpdateTheListsAndReachTheSignals)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> reports;
    reports.push_back(PresetMessageHelper::getPresetListResponse(
        PresetListType::UserPresets, {listEntry("A"), listEntry("B"), listEntry("C")}));
    reports.push_back(PresetMessageHelper::getUserPresetMoved(1, 3));
    reports.push_back(PresetMessageHelper::getUserPresetMoved(1, 4));
    reports.push_back(PresetMessageHelper::getFavoriteAdded(1, 3));
    reports.push_back(PresetMessageHelper::getNextEmptyPresetSlotResponse(4));
    reports.push_back(PresetMessageHelper::getExportPresetResponse(compressed(R"({"name":"A"})"),
                                                                   PresetListType::UserPresets, 3));
    EXPECT_EQ(report(std::move(reports)),
              (Strings{"UserPresetListUpdate([][A][B][C])", "PresetMoved(1,3)", "PresetListEntriesChanged(3)",
                       "moveUserPresetFailed", "FavoritePresetAdded(1,3,A)", "NextEmptyPresetSlotReceived(4)",
                       R"(ExportPresetResponse({"name":"A"},1,3))"}));
}

// The simulated device keeps its presets from slot 1 on, like the device: its reports land on the slots
// they name.
TEST(PresetFacadeListsSimulatedDevice, MovesAndFavouritesFollowTheDevicesSlots)
{
    SimulatedDeviceSession session(std::make_shared<FakeClock>());
    CalvexVexa* device = session.connect();
    ASSERT_NE(device, nullptr);

    EventLog events;
    PresetInterface& facade = device->mPresetInterface;
    facade.PresetMoved.connect(
        [&events](unsigned from, unsigned to) { events.add(zorv::format("PresetMoved(%u,%u)", from, to)); });
    facade.PresetListEntriesChanged.connect([&events](const std::vector<PresetSlot>& entries) {
        std::string text;
        for (const PresetSlot& entry : entries) {
            text += zorv::format("[%u:%s]", entry.slot, entry.presetData.displayName.c_str());
        }
        events.add("PresetListEntriesChanged(" + text + ")");
    });
    facade.FavoritePresetAdded.connect([&events](unsigned favorite, unsigned user,
                                                 const PresetDisplayData& entry) {
        events.add(zorv::format("FavoritePresetAdded(%u,%u,%s)", favorite, user, entry.displayName.c_str()));
    });
    device->mTestInterface.LoopbackReceived.connect(
        [&events](const std::string& text) { events.add("Loopback(" + text + ")"); });

    facade.moveUserPreset(2, 5);
    facade.addFavoritePreset(3);
    device->mTestInterface.loopback("done");
    EXPECT_EQ(events.takeUntil("Loopback(done)"),
              (Strings{"PresetMoved(2,5)",
                       "PresetListEntriesChanged([2:Guitar Parallel 1][3:Guitar Parallel 2][4:Guitar "
                       "Split][5:Guitar Series])",
                       "FavoritePresetAdded(3,3,Guitar Parallel 2)"}));
}

} // namespace
} // namespace zorv::test
