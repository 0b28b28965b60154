#include "library/tests/SongsSetlistsFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace songs_setlists_test;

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
