#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "library/PresetsProvider.h"
#include "library/SetlistsUiManager.h"
#include "library/SongsManager.h"
#include "library/SongsModeLayoutProvider.h"
#include "notifications/testing/HeldNotices.h"

#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::SetlistMessageHelper;
using zorv::SongMessageHelper;

std::string u(unsigned value)
{
    return std::to_string(value);
}

// "<command> <arguments>" of a song or setlist command that reached the device; empty for any other.
std::string describe(const QuarneMessageZQV& m)
{
    if (m.has_songmessage()) {
        const auto& s = m.songmessage();
        switch (s.type_case()) {
        case SongMessage::kAddSong:
            return "addSong " + s.addsong().songname();
        case SongMessage::kRemoveSong:
            return "removeSong " + u(s.removesong().songslot());
        case SongMessage::kSongPresetListRequest:
            return "songPresets? " + u(s.songpresetlistrequest().songslot());
        case SongMessage::kSongBpmRequest:
            return "bpm? " + u(s.songbpmrequest().songslot());
        case SongMessage::kAssignSongPreset: {
            const auto& a = s.assignsongpreset();
            return "assign " + u(a.songslot()) + " " + u(a.songpresetslot()) + " " + u(a.userpresetslot()) +
                   " scene" + u(a.presetsceneslot()) + " [" + a.footswitchlabel() + "] " + u(a.footswitchcolor()) +
                   " " + u(a.footswitchcolorinactive());
        }
        case SongMessage::kClearSongPreset:
            return "clear " + u(s.clearsongpreset().songslot()) + " " + u(s.clearsongpreset().songpresetslot());
        case SongMessage::kSwapSongPreset:
            return "swap " + u(s.swapsongpreset().songslot()) + " " + u(s.swapsongpreset().songpresetslota()) + " " +
                   u(s.swapsongpreset().songpresetslotb());
        default:
            return {};
        }
    }
    if (m.has_setlistmessage()) {
        const auto& s = m.setlistmessage();
        switch (s.type_case()) {
        case SetlistMessage::kAddSetlist:
            return "addSetlist " + s.addsetlist().setlistname();
        case SetlistMessage::kMoveSetlist:
            return "moveSetlist " + u(s.movesetlist().oldsetlistslot()) + " " + u(s.movesetlist().newsetlistslot());
        case SetlistMessage::kRemoveSetlist:
            return "removeSetlist " + u(s.removesetlist().setlistslot());
        case SetlistMessage::kSetlistSongListRequest:
            return "setlistSongs? " + u(s.setlistsonglistrequest().setlistslot());
        case SetlistMessage::kAddSetlistSong:
            return "addSetlistSong " + u(s.addsetlistsong().setlistslot()) + " " + u(s.addsetlistsong().songslot());
        case SetlistMessage::kMoveSetlistSong:
            return "moveSetlistSong " + u(s.movesetlistsong().setlistslot()) + " " +
                   u(s.movesetlistsong().oldsetlistsongslot()) + " " + u(s.movesetlistsong().newsetlistsongslot());
        case SetlistMessage::kRemoveSetlistSong:
            return "removeSetlistSong " + u(s.removesetlistsong().setlistslot()) + " " +
                   u(s.removesetlistsong().setlistsongslot());
        default:
            return {};
        }
    }
    return {};
}

// The user presets the song footswitches name.
class UserPresets : public PresetsProvider
{
public:
    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override
    {
        QList<PresetListExchangeInfo> rows;
        if (choice == Selection::My) {
            for (const auto& [slot, name] : {std::pair{5, "Crunch"}, std::pair{14, "Clean"}}) {
                PresetListExchangeInfo row;
                row.name = QString::fromUtf8(name);
                row.displayIndex = slot;
                rows.append(row);
            }
        }
        return rows;
    }
    PresetsModel* getMyDownloadsList() override { return nullptr; }
};

class FixedLayout : public SongsModeLayoutProvider
{
public:
    SongsModeLayout::Layout getSongsModeLayout() const override { return layout; }
    SongsModeLayout::Layout layout = SongsModeLayout::SixPresetsOff;
};

zorv::SongListEntry song(const std::string& name)
{
    zorv::SongListEntry entry;
    entry.songName = name;
    return entry;
}

zorv::SetlistSongListEntry setlistSong(uint32_t songSlot)
{
    zorv::SetlistSongListEntry entry;
    entry.songSlot = songSlot;
    return entry;
}

// The song and setlist models over the bridge and the simulated device; the test speaks as the device for
// every song and setlist report (the simulated device answers none). The test's own subscriptions come
// after the models', so once the test has heard a report the models have handled it.
class SongsSetlistsModelsTest : public BridgeSubscriberTest
{
protected:
    SongsSetlistsModelsTest()
    {
        ISongsManager& s = *manager;
        ISetlistsManager& l = *manager;
        const auto heardIt = [this](const char* what) { return [this, what](auto&&...) { note(what); }; };
        s.callOnSongsListReceived(&context, heardIt("songs"));
        s.callOnSongAdded(&context, heardIt("songAdded"));
        s.callOnSongRemoved(&context, heardIt("songRemoved"));
        s.callOnSongPresetListReceived(&context, heardIt("songPresets"));
        s.callOnSongBpmReceived(&context, heardIt("bpm"));
        s.callOnSongPresetSwapped(&context, heardIt("swapped"));
        l.callOnSetlistsReceived(&context, heardIt("setlists"));
        l.callOnSetlistMoved(&context, heardIt("setlistMoved"));
        l.callOnSetlistRemoved(&context, heardIt("setlistRemoved"));
        l.callOnSetlistSongsReceived(&context, heardIt("setlistSongs"));
        l.callOnSetlistSongAdded(&context, heardIt("setlistSongAdded"));
        l.callOnSetlistSongMoved(&context, heardIt("setlistSongMoved"));
        l.callOnSetlistSongRemoved(&context, heardIt("setlistSongRemoved"));
    }

    // The described commands sent since the last call, read behind a marker that went through the device's
    // one command queue after them.
    Strings takeCommands()
    {
        return commandLog.take([this] { manager->renameSetlist(SlotNumber(4242), QString()); },
                               [](const QuarneMessageZQV& m) {
                                   return m.has_setlistmessage() && m.setlistmessage().has_renamesetlist() &&
                                          m.setlistmessage().renamesetlist().setlistslot() == 4242;
                               },
                               kTimeoutMs);
    }

    // Songs A to E in slots 1 to 5, listed by name.
    void startWithFiveSongs()
    {
        connectSimulated();
        hear(SongMessageHelper::getSongListResponse({song("E"), song("B"), song("D"), song("A"), song("C")}));
        takeCommands();
    }

    Strings songRows()
    {
        Strings rows;
        for (const SongDisplayInfo& info : songs.getSongsListModel()->getSongs()) {
            rows.push_back(info.name.toStdString() + ":" + u(info.slot));
        }
        return rows;
    }

    Strings setlistRows()
    {
        Strings rows;
        SetlistListModel* list = setlists.setlistList();
        for (int row = 0; row < list->rowCount(); ++row) {
            rows.push_back(list->getListItemName(row).toStdString());
        }
        return rows;
    }

    Strings setlistSongs()
    {
        Strings rows;
        SetlistSongListModel* model = setlists.getSetlistModel()->songsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.push_back(model->getListItemName(row).toStdString());
        }
        return rows;
    }

    UserPresets presets;
    FixedLayout layout;
    SongsManager songs{manager.get(), manager.get(), &presets, layout};
    SetlistsUiManager setlists{manager.get(), &songs};
    QAbstractItemModelTester songsTester{songs.getSongsListModel(),
                                         QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester setlistsTester{setlists.setlistList(),
                                            QAbstractItemModelTester::FailureReportingMode::Warning};
    QAbstractItemModelTester setlistSongsTester{setlists.getSetlistModel()->songsModel(),
                                                QAbstractItemModelTester::FailureReportingMode::Warning};
    RequestLog commandLog{tap, [](const QuarneMessageZQV& m) { return describe(m); }};
};

TEST_F(SongsSetlistsModelsTest, SongsAreAddedAndSeveralSelectedOnesRemovedOneAtATime)
{
    startWithFiveSongs();
    EXPECT_EQ(songRows(), (Strings{"A:4", "B:2", "C:5", "D:3", "E:1"}));

    // The device's new song takes slot 1 and is fetched without loading a preset.
    songs.addSong(QStringLiteral("Aa"));
    EXPECT_EQ(takeCommands(), Strings{"addSong Aa"});
    hear(SongMessageHelper::getSongAdded("Aa"));
    EXPECT_EQ(songRows(), (Strings{"A:5", "Aa:1", "B:3", "C:6", "D:4", "E:2"}));
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 1", "bpm? 1"}));
    hear(SongMessageHelper::getSongPresetListResponse(1, {}));
    EXPECT_EQ(songs.getActiveSongModel()->getSlot(), 1u);

    // B is loaded; B and D are selected besides it and removed.
    ASSERT_TRUE(songs.loadSong(3));
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 3", "bpm? 3"}));
    hear(SongMessageHelper::getSongPresetListResponse(3, {}));
    songs.getSongsSelection()->addSongToSelection(4);
    const std::vector<uint> chosen = songs.getSongsSelection()->selectedSongSlots();
    EXPECT_EQ(chosen, (std::vector<uint>{3, 4}));

    songs.removeSongs(chosen);
    EXPECT_EQ(takeCommands(), Strings{"removeSong 3"});
    hear(SongMessageHelper::getSongRemoved(3));
    // D moved down to slot 3: the next request names it there.
    EXPECT_EQ(songRows(), (Strings{"A:4", "Aa:1", "C:5", "D:3", "E:2"}));
    EXPECT_EQ(takeCommands(), Strings{"removeSong 3"});
    hear(SongMessageHelper::getSongRemoved(3));
    EXPECT_EQ(songRows(), (Strings{"A:3", "Aa:1", "C:4", "E:2"}));
    // The loaded song went: the one that followed it in the list is fetched.
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 4", "bpm? 4"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(SongsSetlistsModelsTest, FootswitchesAreAssignedAndReplacedWithTheirScenes)
{
    startWithFiveSongs();
    std::array<zorv::SongPresetListEntry, 6> presetsOfSong{};
    presetsOfSong[1].empty = false;
    presetsOfSong[1].userPresetSlot = 14;
    presetsOfSong[2].empty = false;
    presetsOfSong[2].userPresetSlot = 14;
    presetsOfSong[2].presetSceneSlot = zorv::SceneSlot::scene4;
    presetsOfSong[2].presetSceneName = "Lead";
    presetsOfSong[2].footswitchLabel = "Solo";
    ASSERT_TRUE(songs.loadSong(2));
    hear(SongMessageHelper::getSongPresetListResponse(2, presetsOfSong));
    takeCommands();

    SongUiModel* active = songs.getActiveSongModel();
    SongFootswitchAssignmentModel* first = active->getAssignment(0);
    SongFootswitchAssignmentModel* second = active->getAssignment(1);
    SongFootswitchAssignmentModel* third = active->getAssignment(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(active->getAssignment(6), nullptr);
    EXPECT_EQ(second->getPresetName(), QStringLiteral("Clean"));
    EXPECT_EQ(third->getPresetName(), QStringLiteral("Lead"));

    // An empty footswitch asks for the default colours; the same assignment again sends nothing.
    first->assignPresetToSong(5, PresetSceneSlot::BaseScene);
    second->assignPresetToSong(14, PresetSceneSlot::BaseScene);
    third->setFootswitchLabel(QStringLiteral("Solo"));
    const std::string defaults = u(static_cast<unsigned>(zorv::RgbColor::NotSet));
    EXPECT_EQ(takeCommands(), Strings{"assign 2 1 5 scene8 [] " + defaults + " " + defaults});

    // The empty first footswitch takes over the third one's preset: a swap, and nothing left to clear.
    emit first->replacedWith(third);
    EXPECT_EQ(takeCommands(), Strings{"swap 2 1 3"});
    hear(SongMessageHelper::getSongPresetSwapped(2, 1, 3));
    EXPECT_EQ(first->getPresetSlot(), 14u);
    EXPECT_EQ(first->getSceneSlot(), PresetSceneSlot::Scene4);
    EXPECT_EQ(first->getPresetName(), QStringLiteral("Lead"));
    EXPECT_EQ(first->getFootswitchLabel(), QStringLiteral("Solo"));
    EXPECT_TRUE(third->isEmpty());

    // A held footswitch replaced by another one hands its own over and clears the other.
    emit second->replacedWith(first);
    EXPECT_EQ(takeCommands(), (Strings{"swap 2 2 1", "clear 2 1"}));
}

TEST_F(SongsSetlistsModelsTest, SetlistsAreMovedAndSeveralSelectedOnesRemoved)
{
    startWithFiveSongs();
    songs.setSetlistActive(true);
    hear(SetlistMessageHelper::getSetlistListResponse({{0, "One"}, {0, "Two"}, {0, "Three"}, {0, "Four"}}));

    setlists.setCurrSetlistIndex(1);
    EXPECT_EQ(takeCommands(), Strings{"setlistSongs? 2"});
    EXPECT_EQ(setlists.currSetlistIndex(), -1);
    // The songs of a setlist not asked for open nothing.
    hear(SetlistMessageHelper::getSetlistSongListResponse(3, {setlistSong(1)}));
    EXPECT_EQ(setlists.currSetlistIndex(), -1);
    EXPECT_EQ(setlists.currSetlist(), nullptr);
    hear(SetlistMessageHelper::getSetlistSongListResponse(2, {setlistSong(4), setlistSong(2)}));
    EXPECT_EQ(setlists.currSetlistIndex(), 1);
    ASSERT_NE(setlists.currSetlist(), nullptr);
    EXPECT_EQ(setlistSongs(), (Strings{"A", "B"}));
    // Another setlist's songs neither move the index nor replace the open setlist's songs.
    hear(SetlistMessageHelper::getSetlistSongListResponse(3, {setlistSong(1)}));
    EXPECT_EQ(setlists.currSetlistIndex(), 1);
    EXPECT_EQ(setlistSongs(), (Strings{"A", "B"}));
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 4", "bpm? 4"}));
    hear(SongMessageHelper::getSongPresetListResponse(4, {}));

    // "Two" and "Four" are selected; a move renumbers both.
    setlists.selectedSetlists()->addIndexToSelection(3);
    setlists.setlistList()->move(1, 3);
    setlists.setlistList()->move(0, 2);
    EXPECT_EQ(takeCommands(), Strings{"moveSetlist 1 3"});
    hear(SetlistMessageHelper::getSetlistMoved(1, 3));
    EXPECT_EQ(setlistRows(), (Strings{"Two", "Three", "One", "Four"}));
    EXPECT_EQ(setlists.currSetlistIndex(), 0);
    EXPECT_EQ(setlists.selectedSetlists()->selectedIndices(), (std::vector<int>{0, 3}));

    std::vector<int> chosen;
    for (int row : setlists.selectedSetlists()->selectedIndices()) {
        chosen.push_back(row + 1);
    }
    setlists.setlistList()->removeSlots(chosen);
    EXPECT_EQ(takeCommands(), Strings{"removeSetlist 4"});
    hear(SetlistMessageHelper::getSetlistRemoved(4));
    EXPECT_EQ(takeCommands(), Strings{"removeSetlist 1"});
    hear(SetlistMessageHelper::getSetlistRemoved(1));
    EXPECT_EQ(setlistRows(), (Strings{"Three", "One"}));
    // The open setlist went: the one that followed it is opened.
    EXPECT_EQ(takeCommands(), Strings{"setlistSongs? 1"});
    EXPECT_EQ(setlists.getSetlistModel()->name(), QStringLiteral("Three"));
}

// The device holds at most 50 setlists: one short there is room and no notice, at the limit the setlist
// notice is posted.
TEST_F(SongsSetlistsModelsTest, FiftySetlistsFillTheListAndPostTheNotice)
{
    connectSimulated();
    mailbox().dispose(MailboxEventType::SetlistsFull);
    SetlistListModel* list = setlists.setlistList();
    for (const std::size_t count : {std::size_t{49}, std::size_t{50}}) {
        SCOPED_TRACE(count);
        hear(SetlistMessageHelper::getSetlistListResponse(
            std::vector<zorv::SetlistListEntry>(count, zorv::SetlistListEntry{0, "Set"})));
        ASSERT_EQ(list->rowCount(), static_cast<int>(count));
        EXPECT_EQ(list->hasEmptySlots(), count < 50);
        list->requestEmptySlotsCheck();
        EXPECT_EQ(heldNotices(), count < 50 ? Strings{} : Strings{"Setlist Limit Reached"});
    }
    mailbox().dispose(MailboxEventType::SetlistsFull);
}

TEST_F(SongsSetlistsModelsTest, SetlistSongsAreEditedOneRequestAtATime)
{
    startWithFiveSongs();
    songs.setSetlistActive(true);
    hear(SetlistMessageHelper::getSetlistListResponse({{0, "Gig"}}));
    setlists.setCurrSetlistIndex(0);
    hear(SetlistMessageHelper::getSetlistSongListResponse(1, {setlistSong(4), setlistSong(2), setlistSong(5)}));
    hear(SongMessageHelper::getSongPresetListResponse(4, {}));
    takeCommands();
    SetlistModel* setlist = setlists.currSetlist();
    ASSERT_NE(setlist, nullptr);
    EXPECT_EQ(setlistSongs(), (Strings{"A", "B", "C"}));

    // The first and third songs are selected and removed, the highest position first.
    setlist->songsSelection()->addIndexToSelection(2);
    std::vector<int> positions;
    for (int row : setlist->songsSelection()->selectedIndices()) {
        positions.push_back(row + 1);
    }
    setlist->removeSlots(positions);
    EXPECT_EQ(takeCommands(), Strings{"removeSetlistSong 1 3"});
    hear(SetlistMessageHelper::getSetlistSongRemoved({{1, 3}}));
    EXPECT_EQ(takeCommands(), Strings{"removeSetlistSong 1 1"});
    hear(SetlistMessageHelper::getSetlistSongRemoved({{1, 1}}));
    EXPECT_EQ(setlistSongs(), Strings{"B"});
    EXPECT_EQ(setlist->currSongIndex(), 0);
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 2", "bpm? 2"}));
    hear(SongMessageHelper::getSongPresetListResponse(2, {}));

    // A new set of songs: added in the order given, each after the previous answer.
    setlist->modify({2, 3, 1});
    EXPECT_EQ(takeCommands(), Strings{"addSetlistSong 1 3"});
    hear(SetlistMessageHelper::getSetlistSongAdded(1, 3));
    EXPECT_EQ(takeCommands(), Strings{"addSetlistSong 1 1"});
    hear(SetlistMessageHelper::getSetlistSongAdded(1, 1));
    EXPECT_EQ(setlistSongs(), (Strings{"B", "D", "E"}));
    EXPECT_EQ(setlist->currSongIndex(), 2);
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 1", "bpm? 1"}));
    hear(SongMessageHelper::getSongPresetListResponse(1, {}));

    // The selected first song moves to the end; the selection and the current song follow.
    setlist->songsSelection()->setCurrentIndex(0);
    setlist->songsSelection()->addIndexToSelection(2);
    setlist->move(1, 3);
    EXPECT_EQ(takeCommands(), Strings{"moveSetlistSong 1 1 3"});
    hear(SetlistMessageHelper::getSetlistSongMoved(1, 1, 3));
    EXPECT_EQ(setlistSongs(), (Strings{"D", "E", "B"}));
    EXPECT_EQ(setlist->songsSelection()->selectedIndices(), (std::vector<int>{2, 1}));
    EXPECT_EQ(setlist->currSongIndex(), 1);
}

TEST_F(SongsSetlistsModelsTest, ALostDeviceDoesNotLeaveTheSetlistsLocked)
{
    startWithFiveSongs();
    songs.setSetlistActive(true);
    hear(SetlistMessageHelper::getSetlistListResponse({{0, "One"}, {0, "Two"}}));
    setlists.setCurrSetlistIndex(0);
    EXPECT_EQ(takeCommands(), Strings{"setlistSongs? 1"});
    EXPECT_TRUE(setlists.getSetlistModel()->waitingForSelectionToBeCompleted());

    // The answer never comes: the device goes.
    manager->disconnectDevice();
    setlists.onDeviceConnectedChanged(false);
    songs.onDeviceConnectedChanged(false);
    EXPECT_FALSE(setlists.getSetlistModel()->waitingForSelectionToBeCompleted());

    connectSimulated();
    takeCommands();
    setlists.setCurrSetlistIndex(1);
    EXPECT_EQ(takeCommands(), Strings{"setlistSongs? 2"});
}

} // namespace
