#include "Handlers/tests/PresetHandlerRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

std::string describe(const PresetDisplayData& entry)
{
    return zorv::format("%s/%u/%u", entry.displayName.c_str(), entry.activeColor, entry.inactiveColor);
}

std::string describe(const std::vector<PresetDisplayData>& list)
{
    std::string text;
    for (const PresetDisplayData& entry : list) {
        text += (text.empty() ? "" : "; ") + describe(entry);
    }
    return text;
}

std::string describe(const std::vector<uint32_t>& slots)
{
    std::string text;
    for (uint32_t slot : slots) {
        text += (text.empty() ? "" : " ") + std::to_string(slot);
    }
    return text;
}

std::string expanded(const std::string& payload)
{
    std::string buffer(1 << 20, '\0');
    buffer.resize(Lz4::decompress(payload.data(), payload.size(), &buffer[0], buffer.size()));
    return buffer;
}

PresetListEntry listEntry(const std::string& name, RgbColor active = RgbColor::Off,
                          RgbColor inactive = RgbColor::Off, int slot = 0)
{
    PresetListEntry entry;
    entry.slot = slot;
    entry.displayName = name;
    entry.activeColor = active;
    entry.inactiveColor = inactive;
    return entry;
}

FavoriteListEntry favoriteEntry(int favoriteSlot, int presetSlot)
{
    FavoriteListEntry entry;
    entry.favoriteSlot = favoriteSlot;
    entry.presetSlot = presetSlot;
    return entry;
}

class PresetLists : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        PresetHandlerRig::SetUp();
        const auto list = [this](const char* name) {
            return [this, name](const std::vector<PresetDisplayData>& presets) {
                events.add(std::string(name) + "(" + describe(presets) + ")");
            };
        };
        facade.UserPresetListUpdate.connect(list("UserPresetListUpdate"));
        facade.FactoryPresetListUpdate.connect(list("FactoryPresetListUpdate"));
        facade.CloudPresetListUpdate.connect(list("CloudPresetListUpdate"));
        facade.FavoritePresetListUpdate.connect([this](const std::vector<unsigned int>& favorites) {
            events.add("FavoritePresetListUpdate(" +
                       describe(std::vector<uint32_t>(favorites.begin(), favorites.end())) + ")");
        });
        facade.PresetListEntriesChanged.connect([this](const std::vector<PresetSlot>& entries) {
            std::string text;
            for (const PresetSlot& entry : entries) {
                text += zorv::format("{%u,%u,%s}", static_cast<unsigned>(entry.listType), entry.slot,
                                     describe(entry.presetData).c_str());
            }
            events.add("PresetListEntriesChanged(" + text + ")");
        });
        facade.FavoriteListEntriesChanged.connect([this](const std::vector<FavoriteSlot>& entries) {
            std::string text;
            for (const FavoriteSlot& entry : entries) {
                text += zorv::format("{%u,%u,%s}", entry.favoriteSlot, entry.presetSlot,
                                     describe(entry.presetData).c_str());
            }
            events.add("FavoriteListEntriesChanged(" + text + ")");
        });
        facade.PresetMoved.connect(
            [this](unsigned from, unsigned to) { events.add(zorv::format("PresetMoved(%u,%u)", from, to)); });
        facade.FavoritePresetMoved.connect([this](unsigned from, unsigned to) {
            events.add(zorv::format("FavoritePresetMoved(%u,%u)", from, to));
        });
        facade.FavoritePresetAdded.connect([this](unsigned favorite, unsigned user,
                                                  const PresetDisplayData& e) {
            events.add(zorv::format("FavoritePresetAdded(%u,%u,%s)", favorite, user, describe(e).c_str()));
        });
        facade.FavoritePresetRemoved.connect([this](unsigned favorite, unsigned user) {
            events.add(zorv::format("FavoritePresetRemoved(%u,%u)", favorite, user));
        });
        facade.CloudPresetAdded.connect(
            [this](const PresetDisplayData& e) { events.add("CloudPresetAdded(" + describe(e) + ")"); });
        facade.CloudPresetRemoved.connect(
            [this](unsigned slot) { events.add(zorv::format("CloudPresetRemoved(%u)", slot)); });
        facade.NextEmptyPresetSlotReceived.connect(
            [this](int slot) { events.add(zorv::format("NextEmptyPresetSlotReceived(%d)", slot)); });
        facade.ExportPresetResponse.connect(
            [this](const std::string& json, PresetListType type, unsigned slot) {
                events.add(zorv::format("ExportPresetResponse(%zu,%u,%u)", json.size(),
                                        static_cast<unsigned>(type), slot));
            });
        facade.ImportPresetResponse.connect(
            [this](const std::string& json, PresetListType type, unsigned slot) {
                events.add("ImportPresetResponse(" + json +
                           zorv::format(",%u,%u)", static_cast<unsigned>(type), slot));
            });
        facade.moveUserPresetFailed.connect([this] { events.add("moveUserPresetFailed"); });
        facade.moveFavoritePresetFailed.connect([this] { events.add("moveFavoritePresetFailed"); });
        facade.ImportPresetFailed.connect([this] { events.add("ImportPresetFailed"); });
        facade.addCloudPresetFailed.connect([this] { events.add("addCloudPresetFailed"); });
    }

    // A user list of the placeholder and the presets U1 to U`count`.
    void receiveUserList(int count)
    {
        std::vector<PresetListEntry> entries;
        for (int index = 1; index <= count; ++index) {
            entries.push_back(listEntry("U" + std::to_string(index)));
        }
        receive(PresetMessageHelper::getPresetListResponse(PresetListType::UserPresets, entries));
        events.take();
    }

    void receiveFavorites(const std::vector<int>& userSlots)
    {
        std::vector<FavoriteListEntry> entries;
        for (int slot : userSlots) {
            entries.push_back(favoriteEntry(0, slot));
        }
        receive(PresetMessageHelper::getFavoriteListResponse(entries));
        events.take();
    }

    std::string userNames() const
    {
        std::string text;
        for (const PresetDisplayData& entry : presetListModel.userPresets) {
            text += (text.empty() ? "" : " ") + (entry.displayName.empty() ? "-" : entry.displayName);
        }
        return text;
    }
};

TEST_F(PresetLists, RequestsSendTheirFields)
{
    struct Row
    {
        std::function<void()> call;
        std::string sent;
    };
    const std::vector<Row> rows = {
        {[&] { handler.getPresetList(PresetListType::FactoryPresets); }, "presetListRequest { listEnum: 4 }"},
        {[&] { handler.getFavoritePresetList(); }, "favoriteListRequest { dummy: true }"},
        {[&] { handler.renameCurrentPreset("Crunch \"2\""); },
         R"(renameCurrentPreset { displayName: "Crunch \"2\"" })"},
        {[&] { handler.saveCurrentPreset(12); }, "saveCurrentPreset { userSlot: 12 }"},
        {[&] { handler.clearUserPreset(3); }, "clearUserPreset { userSlot: 3 }"},
        {[&] { handler.moveUserPreset(4, 9); }, "moveUserPreset { oldSlot: 4 newSlot: 9 }"},
        {[&] { handler.removeCloudPreset(2); }, "removeCloudPreset { cloudSlot: 2 }"},
        {[&] { handler.addFavoritePreset(7); }, "addFavorite { presetSlot: 7 }"},
        {[&] { handler.moveFavoritePreset(1, 3); }, "moveFavorite { oldSlot: 1 newSlot: 3 }"},
        {[&] { handler.removeFavoritePreset(7); }, "removeFavorite { presetSlot: 7 }"},
        {[&] { handler.getNextEmptyPresetSlot(40); }, "requestNextEmptyPresetSlot { afterSlot: 40 }"},
        {[&] { handler.exportPreset(PresetListType::CloudPresets, 5); },
         "exportPresetRequest { listEnum: 3 presetSlot: 5 }"},
    };
    for (const Row& row : rows) {
        row.call();
    }
    const auto messages = sent();
    ASSERT_EQ(messages.size(), rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(messages[index]->presetmessage().ShortDebugString(), rows[index].sent);
    }
    EXPECT_TRUE(events.take().empty());
    // Requests leave the lists to the device's reports.
    EXPECT_TRUE(presetListModel.userPresets.empty());
}

TEST_F(PresetLists, PresetDocumentsAreSentCompressed)
{
    const std::string presetJson = PresetKV30BrilliantV2_0;
    handler.addCloudPreset(presetJson);
    handler.importPreset(presetJson);
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    const std::string& cloud = messages[0]->presetmessage().addcloudpreset().presetjson();
    const std::string& import = messages[1]->presetmessage().importpresetrequest().presetjson();
    EXPECT_LT(cloud.size(), presetJson.size());
    EXPECT_EQ(expanded(cloud), presetJson);
    EXPECT_EQ(expanded(import), presetJson);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(PresetLists, DocumentsTooLargeForThePresetBufferAreRefusedAndReported)
{
    // The largest document fits; one byte more would not come back from the device either.
    const std::string largest = "{}" + std::string(PresetHandler::kMaxPresetJsonSize - 2, ' ');
    handler.importPreset(largest);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_TRUE(events.take().empty());

    EXPECT_EQ(raisedBy([&] { handler.importPreset(largest + " "); }), Strings{"ImportPresetFailed"});
    EXPECT_EQ(raisedBy([&] { handler.addCloudPreset(largest + " "); }), Strings{"addCloudPresetFailed"});
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log.contains("Failed to compress preset json to import."));
    EXPECT_TRUE(log.contains("Failed to compress cloud preset json."));
}

TEST_F(PresetLists, FullRepliesRebuildTheListsBehindAPlaceholder)
{
    EXPECT_EQ(reported(PresetMessageHelper::getPresetListResponse(
                  PresetListType::UserPresets,
                  {listEntry("Clean", RgbColor::RedFull, RgbColor::RedDimmed), listEntry("Lead")})),
              Strings{"UserPresetListUpdate(/20/20; Clean/3/4; Lead/0/0)"});
    EXPECT_TRUE(presetListModel.userPresetsReceived);
    EXPECT_EQ(presetListModel.userPresets.size(), 3u);

    EXPECT_EQ(reported(PresetMessageHelper::getPresetListResponse(PresetListType::FactoryPresets, {})),
              Strings{"FactoryPresetListUpdate(/20/20)"});
    EXPECT_EQ(reported(PresetMessageHelper::getPresetListResponse(PresetListType::CloudPresets,
                                                                  {listEntry("Shared")})),
              Strings{"CloudPresetListUpdate(/20/20; Shared/0/0)"});
    EXPECT_EQ(
        reported(PresetMessageHelper::getFavoriteListResponse({favoriteEntry(1, 5), favoriteEntry(2, 9)})),
        Strings{"FavoritePresetListUpdate(0 5 9)"});
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 5 9");
    EXPECT_TRUE(presetListModel.isFullyInitialized());

    // A later reply replaces the list rather than adding to it.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetListResponse(PresetListType::UserPresets,
                                                                  {listEntry("Solo")})),
              Strings{"UserPresetListUpdate(/20/20; Solo/0/0)"});
}

TEST_F(PresetLists, AReplyForNoPresetListChangesNothing)
{
    receiveUserList(2);
    for (PresetListType type :
         {PresetListType::NotSet, PresetListType::FavoritePresets, static_cast<PresetListType>(9)}) {
        EXPECT_TRUE(reported(PresetMessageHelper::getPresetListResponse(type, {listEntry("X")})).empty());
        EXPECT_TRUE(
            reported(PresetMessageHelper::getPresetChanged(type, {listEntry("X", {}, {}, 1)})).empty());
    }
    EXPECT_EQ(log.count("Received unexpected PresetListType: "), 6u);
    EXPECT_EQ(userNames(), "- U1 U2");
    EXPECT_FALSE(presetListModel.favoritePresetsReceived);
}

TEST_F(PresetLists, ChangedEntriesReplaceTheirSlotAndBadSlotsAreSkipped)
{
    receive(PresetMessageHelper::getPresetListResponse(
        PresetListType::FactoryPresets,
        {listEntry("F1"), listEntry("F2"), listEntry("F3"), listEntry("F4")}));
    events.take();
    EXPECT_EQ(reported(PresetMessageHelper::getPresetChanged(
                  PresetListType::FactoryPresets,
                  {listEntry("New3", RgbColor::BlueFull, RgbColor::Off, 3), listEntry("Beyond", {}, {}, 5),
                   listEntry("Placeholder", {}, {}, 0), listEntry("New4", {}, {}, 4)})),
              Strings{"PresetListEntriesChanged({4,3,New3/13/0}{4,4,New4/0/0})"});
    EXPECT_EQ(describe(presetListModel.factoryPresets), "/20/20; F1/0/0; F2/0/0; New3/13/0; New4/0/0");
    EXPECT_EQ(log.count("Failed to handle PresetChanged."), 2u);
}

TEST_F(PresetLists, UserPresetMovesReorderTheListAndReportTheSpan)
{
    receiveUserList(9);
    EXPECT_EQ(reported(PresetMessageHelper::getUserPresetMoved(2, 5)),
              (Strings{"PresetMoved(2,5)",
                       "PresetListEntriesChanged({1,2,U3/0/0}{1,3,U4/0/0}{1,4,U5/0/0}{1,5,U2/0/0})"}));
    EXPECT_EQ(userNames(), "- U1 U3 U4 U5 U2 U6 U7 U8 U9");
    EXPECT_EQ(reported(PresetMessageHelper::getUserPresetMoved(5, 2)),
              (Strings{"PresetMoved(5,2)",
                       "PresetListEntriesChanged({1,2,U2/0/0}{1,3,U3/0/0}{1,4,U4/0/0}{1,5,U5/0/0})"}));
    EXPECT_EQ(reported(PresetMessageHelper::getUserPresetMoved(9, 9)),
              (Strings{"PresetMoved(9,9)", "PresetListEntriesChanged({1,9,U9/0/0})"}));
    EXPECT_EQ(userNames(), "- U1 U2 U3 U4 U5 U6 U7 U8 U9");
}

TEST_F(PresetLists, MovesOutsideTheListsFailAndChangeNothing)
{
    receiveUserList(9);
    receiveFavorites({4, 6});
    const std::vector<std::pair<uint32_t, uint32_t>> userMoves = {{2, 10}, {10, 2}, {0, 3}, {3, 0}};
    for (const auto& [from, to] : userMoves) {
        SCOPED_TRACE(zorv::format("%u -> %u", from, to));
        EXPECT_EQ(reported(PresetMessageHelper::getUserPresetMoved(from, to)),
                  Strings{"moveUserPresetFailed"});
        EXPECT_TRUE(
            log.contains(zorv::format("Failed to handle UserPresetMoved oldSlot %u, newSlot %u", from, to)));
    }
    EXPECT_EQ(userNames(), "- U1 U2 U3 U4 U5 U6 U7 U8 U9");

    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteMoved(1, 3)), Strings{"moveFavoritePresetFailed"});
    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteMoved(0, 1)), Strings{"moveFavoritePresetFailed"});
    EXPECT_TRUE(log.contains("Failed to handle FavoriteMoved oldSlot 1, newSlot 3"));
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 4 6");
}

TEST_F(PresetLists, FavouriteMovesCarryTheUserEntries)
{
    receiveUserList(3);
    receiveFavorites({3, 1, 7});
    // Favourite 3 points beyond the user list: it moves all the same and is shown empty.
    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteMoved(3, 1)),
              (Strings{"FavoritePresetMoved(3,1)",
                       "FavoriteListEntriesChanged({1,7,/0/0}{2,3,U3/0/0}{3,1,U1/0/0})"}));
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 7 3 1");
    EXPECT_TRUE(log.contains("Favorite points to user slot 7 beyond the user list of 4 entries."));
}

TEST_F(PresetLists, FavouritesAddedAndRemoved)
{
    receiveUserList(3);
    receiveFavorites({2});
    // Appended whatever favourite slot the device names.
    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteAdded(9, 3)),
              Strings{"FavoritePresetAdded(9,3,U3/0/0)"});
    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteAdded(3, 8)),
              Strings{"FavoritePresetAdded(3,8,/0/0)"});
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 2 3 8");

    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteRemoved(1, 2)), Strings{"FavoritePresetRemoved(1,2)"});
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 3 8");
    // Slots that name no favourite are logged, change nothing, and are still reported.
    for (uint32_t slot : {3u, 0u}) {
        EXPECT_EQ(reported(PresetMessageHelper::getFavoriteRemoved(slot, 4)),
                  Strings{zorv::format("FavoritePresetRemoved(%u,4)", slot)});
    }
    EXPECT_EQ(log.count("Failed to handle FavoriteRemoved. Favorite slot: "), 2u);
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 3 8");
}

TEST_F(PresetLists, FavouriteChangesStopAtTheFirstBadRecord)
{
    receiveUserList(3);
    receiveFavorites({1, 2, 3});
    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteChanged(
                  {favoriteEntry(1, 3), favoriteEntry(2, 9), favoriteEntry(3, 1)})),
              Strings{"FavoriteListEntriesChanged({1,3,U3/0/0})"});
    // The record that failed on its user slot has set its favourite; the one after it was not read.
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 3 9 3");
    EXPECT_TRUE(log.contains("Failed to handle FavoriteChanged. Favorite slot: 2, User slot: 9"));

    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteChanged({favoriteEntry(4, 1)})),
              Strings{"FavoriteListEntriesChanged()"});
    EXPECT_EQ(reported(PresetMessageHelper::getFavoriteChanged({favoriteEntry(0, 1)})),
              Strings{"FavoriteListEntriesChanged()"});
    EXPECT_EQ(describe(presetListModel.favoritePresets), "0 3 9 3");
}

TEST_F(PresetLists, CloudPresetsAreAddedBehindThePlaceholderAndRemovedBySlot)
{
    receive(PresetMessageHelper::getPresetListResponse(PresetListType::CloudPresets,
                                                       {listEntry("C1"), listEntry("C2")}));
    events.take();
    EXPECT_EQ(reported(PresetMessageHelper::getCloudPresetAdded("New", RgbColor::CyanFull, RgbColor::Dim)),
              Strings{"CloudPresetAdded(New/11/19)"});
    EXPECT_EQ(describe(presetListModel.cloudPresets), "/20/20; New/11/19; C1/0/0; C2/0/0");

    EXPECT_EQ(reported(PresetMessageHelper::getCloudPresetRemoved(1)), Strings{"CloudPresetRemoved(1)"});
    EXPECT_EQ(describe(presetListModel.cloudPresets), "/20/20; C1/0/0; C2/0/0");
    for (uint32_t slot : {3u, 0u}) {
        EXPECT_EQ(reported(PresetMessageHelper::getCloudPresetRemoved(slot)),
                  Strings{zorv::format("CloudPresetRemoved(%u)", slot)});
    }
    EXPECT_EQ(log.count("Failed to handle CloudPresetRemoved. Cloud slot: "), 2u);
    EXPECT_EQ(describe(presetListModel.cloudPresets), "/20/20; C1/0/0; C2/0/0");
}

TEST_F(PresetLists, ACloudPresetBeforeTheCloudListStillLeavesSlotOneForIt)
{
    receive(PresetMessageHelper::getCloudPresetAdded("Early", RgbColor::Off, RgbColor::Off));
    EXPECT_EQ(describe(presetListModel.cloudPresets), "/20/20; Early/0/0");
    EXPECT_FALSE(presetListModel.cloudPresetsReceived);
}

TEST_F(PresetLists, NextEmptySlotIsPassedOnSigned)
{
    auto message = PresetMessageHelper::getNextEmptyPresetSlotResponse(0);
    message->mutable_presetmessage()->mutable_nextemptypresetslotresponse()->set_presetslot(-1);
    EXPECT_EQ(reported(std::move(message)), Strings{"NextEmptyPresetSlotReceived(-1)"});
    EXPECT_EQ(reported(PresetMessageHelper::getNextEmptyPresetSlotResponse(17)),
              Strings{"NextEmptyPresetSlotReceived(17)"});
}

TEST_F(PresetLists, ExportAndImportRepliesCarryTheExpandedTextAsSent)
{
    const std::string text(1234, 'x');
    EXPECT_EQ(reported(PresetMessageHelper::getExportPresetResponse(compressed(text),
                                                                    PresetListType::FactoryPresets, 8)),
              Strings{"ExportPresetResponse(1234,4,8)"});
    // Not parsed: the text is handed on as the device sent it, and a shorter one after a longer one is
    // exactly as long as itself.
    EXPECT_EQ(reported(PresetMessageHelper::getImportPresetResponse(compressed("{ \"a\" :1"),
                                                                    PresetListType::UserPresets, 3)),
              Strings{"ImportPresetResponse({ \"a\" :1,1,3)"});
}

TEST_F(PresetLists, ExportAndImportRepliesThatDoNotExpandAreLoggedAndDropped)
{
    const std::string oversized(PresetHandler::kDecompressionCapacity + 1, ' ');
    for (const std::string& payload : {std::string(), std::string("\xFF\xFF\xFF"), compressed(oversized)}) {
        EXPECT_TRUE(
            reported(PresetMessageHelper::getExportPresetResponse(payload, PresetListType::UserPresets, 1))
                .empty());
        EXPECT_TRUE(
            reported(PresetMessageHelper::getImportPresetResponse(payload, PresetListType::UserPresets, 1))
                .empty());
    }
    EXPECT_EQ(log.count("Failed to decompress exported preset json."), 3u);
    EXPECT_EQ(log.count("Failed to decompress imported preset json."), 3u);

    // The buffer is whole again for the next payload.
    const std::string largest(PresetHandler::kDecompressionCapacity, ' ');
    EXPECT_EQ(reported(PresetMessageHelper::getExportPresetResponse(compressed(largest),
                                                                    PresetListType::UserPresets, 1)),
              Strings{zorv::format("ExportPresetResponse(%zu,1,1)", largest.size())});
}

} // namespace
} // namespace zorv::test
