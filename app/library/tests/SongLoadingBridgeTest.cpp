#include "library/tests/SongsSetlistsFixture.h"
#include "settings/FootswitchUiSettings.h"

#include "Shared/MessageHelpers/SettingsMessageHelper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace songs_setlists_test;

// Loading a song: its first preset, the wait for it, the footswitch shown as active, and songs and setlists
// the device switches to itself.
class SongLoadingTest : public SongsSetlistsModelsTest
{
protected:
    // A load as the device reports it, handed to the models in the composition root's order.
    void reportLoad(zorv::TabType tab, uint32_t setlistSlot, uint32_t setlistSongSlot, uint32_t songSlot,
                    uint32_t songPresetSlot, uint32_t presetSlot, bool sync = true)
    {
        const LoadedPresetInfo info = LoadedPresetInfo::reported(tab, setlistSlot, setlistSongSlot, songSlot,
                                                                 songPresetSlot, presetSlot, sync);
        songs.onPresetLoaded(info);
        songs.getActiveSongModel()->onPresetLoaded(info);
        setlists.onPresetLoaded(info);
    }

    // Footswitch 2 (top row) holds preset 14, footswitch 5 (bottom row) preset 5.
    static std::array<zorv::SongPresetListEntry, 6> twoPresets()
    {
        std::array<zorv::SongPresetListEntry, 6> entries{};
        entries[1].empty = false;
        entries[1].userPresetSlot = 14;
        entries[4].empty = false;
        entries[4].userPresetSlot = 5;
        return entries;
    }

    // Which footswitches of the active song show as active, as "1" or "0" each.
    std::string activeFootswitches()
    {
        std::string shown;
        for (int index = 0; index < SongUiModel::kFootswitchCount; ++index) {
            shown += songs.getActiveSongModel()->getAssignment(index)->isActive() ? '1' : '0';
        }
        return shown;
    }
};

TEST_F(SongLoadingTest, AChangedSongLoadsItsFirstPresetInTheLayoutsOrderAndHoldsOtherSongsBack)
{
    startWithFiveSongs();
    const std::string songsTab = u(static_cast<unsigned>(zorv::TabType::Songs));
    struct Case
    {
        SongsModeLayout::Layout layout;
        unsigned song;
        // The footswitch (from 1) whose preset loads first, 0 when the layout loads none.
        unsigned firstFootswitch;
        unsigned firstPreset;
    };
    const std::vector<Case> cases = {
        {SongsModeLayout::SixPresetsLowerLeft, 2, 5, 5},
        {SongsModeLayout::SixPresetsUpperLeft, 3, 2, 14},
        {SongsModeLayout::ThreePresetsThreeEffectsUpperLeft, 4, 2, 14},
        {SongsModeLayout::ThreeEffectsThreePresetsLowerLeft, 5, 5, 5},
        {SongsModeLayout::SixPresetsOff, 1, 0, 0},
        {SongsModeLayout::ThreeEffectsThreePresetsOff, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.song);
        layout.layout = c.layout;
        QSignalSpy ended(&songs, &SongsManager::waitingForPresetLoadEnded);
        ASSERT_TRUE(songs.loadSong(c.song));
        EXPECT_EQ(takeCommands(), (Strings{"songPresets? " + u(c.song), "bpm? " + u(c.song)}));
        EXPECT_FALSE(songs.getSongPresetUpdated());
        hear(SongMessageHelper::getSongPresetListResponse(c.song, twoPresets()));
        EXPECT_TRUE(songs.getSongPresetUpdated());
        EXPECT_EQ(songs.getActiveSongModel()->getSlot(), c.song);
        if (c.firstFootswitch == 0) {
            EXPECT_TRUE(takeCommands().empty());
            EXPECT_FALSE(songs.isWaitingForPresetLoad());
            EXPECT_EQ(ended.count(), 1);
            continue;
        }
        EXPECT_EQ(takeCommands(), Strings{"load " + songsTab + " 0 0 " + u(c.song) + " " + u(c.firstFootswitch) +
                                          " " + u(c.firstPreset)});
        ASSERT_TRUE(songs.isWaitingForPresetLoad());
        EXPECT_EQ(ended.count(), 0);

        // While the first preset is on its way, no other song is loaded.
        const unsigned other = c.song == 1 ? 2 : 1;
        EXPECT_FALSE(songs.loadSong(other));
        EXPECT_FALSE(songs.loadSongWithFirstPreset(other));
        EXPECT_TRUE(takeCommands().empty());

        // The device's report of the load ends the wait.
        reportLoad(zorv::TabType::Songs, 0, 0, c.song, c.firstFootswitch, c.firstPreset);
        EXPECT_FALSE(songs.isWaitingForPresetLoad());
        EXPECT_EQ(ended.count(), 1);
    }

    // Asked for it, a song loads its first preset whatever the layout.
    layout.layout = SongsModeLayout::SixPresetsOff;
    ASSERT_TRUE(songs.loadSongWithFirstPreset(3));
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 3", "bpm? 3"}));
    hear(SongMessageHelper::getSongPresetListResponse(3, twoPresets()));
    EXPECT_EQ(takeCommands(), Strings{"load " + songsTab + " 0 0 3 5 5"});
    EXPECT_TRUE(songs.isWaitingForPresetLoad());
    // A lost device ends the wait: no answer can come.
    songs.onDeviceConnectedChanged(false);
    EXPECT_FALSE(songs.isWaitingForPresetLoad());
    EXPECT_TRUE(songs.loadSong(4));
}

// The editor builds its songs over the global footswitch settings: the songs mode layout the device reports
// there decides whether a song loads its first preset, and which preset is first.
TEST_F(SongLoadingTest, TheSongsModeLayoutTheDeviceReportsDecidesTheFirstPreset)
{
    FootswitchUiSettings footswitchSettings(manager.get());
    SongsManager followingDevice(manager.get(), manager.get(), &presets, footswitchSettings);
    startWithFiveSongs();
    const std::string songsTab = u(static_cast<unsigned>(zorv::TabType::Songs));
    using Device = zorv::GlobalSettings::SongsFootswitchModeLayoutAuto;
    const struct
    {
        Device reported;
        unsigned song;
        const char* firstLoad;
    } cases[] = {
        {Device::_6PresetsUpperLeft, 2, " 0 0 2 2 14"},
        {Device::_6PresetsLowerLeft, 3, " 0 0 3 5 5"},
        {Device::_3Presets3EffectsOff, 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        tap.sendToSdk(zorv::SettingsMessageHelper::getSongsFootswitchModeLayoutAuto(c.reported));
        const auto shown = static_cast<SongsModeLayout::Layout>(static_cast<int>(c.reported) + 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return footswitchSettings.getSongsModeLayout() == shown; }, kTimeoutMs));

        ASSERT_TRUE(followingDevice.loadSong(c.song));
        // The fixture's own songs manager asks for nothing: both lists stay in step through the same reports.
        EXPECT_EQ(takeCommands(), (Strings{"songPresets? " + u(c.song), "bpm? " + u(c.song)}));
        hear(SongMessageHelper::getSongPresetListResponse(c.song, twoPresets()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return followingDevice.getActiveSongModel()->getSlot() == c.song; },
                                    kTimeoutMs));
        if (c.firstLoad == nullptr) {
            EXPECT_TRUE(takeCommands().empty());
            continue;
        }
        EXPECT_EQ(takeCommands(), Strings{"load " + songsTab + c.firstLoad});
        followingDevice.onDeviceConnectedChanged(false);
    }
}

TEST_F(SongLoadingTest, OnlyTheFootswitchOfTheLoadedSongPresetShowsAsActive)
{
    startWithFiveSongs();
    std::array<zorv::SongPresetListEntry, 6> entries = twoPresets();
    // Footswitch 4 holds preset 14 too: a preset held twice lights only the footswitch it was loaded from.
    entries[3].empty = false;
    entries[3].userPresetSlot = 14;
    ASSERT_TRUE(songs.loadSong(2));
    hear(SongMessageHelper::getSongPresetListResponse(2, entries));
    takeCommands();
    EXPECT_EQ(activeFootswitches(), "000000");

    const struct
    {
        const char* what;
        zorv::TabType tab;
        uint32_t song;
        uint32_t songPreset;
        uint32_t preset;
        const char* shown;
    } cases[] = {
        {"footswitch 2 of the song", zorv::TabType::Songs, 2, 2, 14, "010000"},
        {"footswitch 4, the same preset", zorv::TabType::Songs, 2, 4, 14, "000100"},
        {"footswitch 5", zorv::TabType::Songs, 2, 5, 5, "000010"},
        {"a footswitch whose preset is not the one loaded", zorv::TabType::Songs, 2, 2, 5, "000000"},
        {"the same footswitch of another song", zorv::TabType::Songs, 3, 5, 5, "000000"},
        {"a user preset, outside any song", zorv::TabType::UserPresets, 0, 0, 5, "000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reportLoad(c.tab, 0, 0, c.song, c.songPreset, c.preset, false);
        EXPECT_EQ(activeFootswitches(), c.shown);
    }
}

TEST_F(SongLoadingTest, ASongOrSetlistTheDeviceSwitchesToIsFetchedWithoutLoadingAPreset)
{
    startWithFiveSongs();
    layout.layout = SongsModeLayout::SixPresetsLowerLeft;
    ASSERT_TRUE(songs.loadSong(1, false));
    hear(SongMessageHelper::getSongPresetListResponse(1, twoPresets()));
    takeCommands();

    // The device moved to song 4 itself: the editor follows, and the device has already chosen its preset.
    reportLoad(zorv::TabType::Songs, 0, 0, 4, 5, 5);
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 4", "bpm? 4"}));
    hear(SongMessageHelper::getSongPresetListResponse(4, twoPresets()));
    EXPECT_EQ(songs.getActiveSongModel()->getSlot(), 4u);
    EXPECT_EQ(activeFootswitches(), "000010");
    EXPECT_TRUE(takeCommands().empty());

    // The active song again, a load the device did not make itself, or a preset outside songs: nothing.
    reportLoad(zorv::TabType::Songs, 0, 0, 4, 2, 14);
    reportLoad(zorv::TabType::Songs, 0, 0, 3, 2, 14, false);
    reportLoad(zorv::TabType::UserPresets, 0, 0, 0, 0, 7);
    EXPECT_TRUE(takeCommands().empty());

    // The device moved to the second song of setlist "Two": its songs are fetched, then that song, whose
    // preset the device has already loaded.
    songs.setSetlistActive(true);
    hear(SetlistMessageHelper::getSetlistListResponse({{0, "One"}, {0, "Two"}}));
    takeCommands();
    reportLoad(zorv::TabType::Setlists, 2, 2, 5, 2, 14);
    EXPECT_EQ(takeCommands(), Strings{"setlistSongs? 2"});
    hear(SetlistMessageHelper::getSetlistSongListResponse(2, {setlistSong(3), setlistSong(5)}));
    EXPECT_EQ(setlists.currSetlistIndex(), 1);
    EXPECT_EQ(setlistSongs(), (Strings{"D", "C"}));
    ASSERT_NE(setlists.currSetlist(), nullptr);
    EXPECT_EQ(setlists.currSetlist()->currSongIndex(), 1);
    EXPECT_EQ(takeCommands(), (Strings{"songPresets? 5", "bpm? 5"}));
    hear(SongMessageHelper::getSongPresetListResponse(5, twoPresets()));
    EXPECT_TRUE(takeCommands().empty());
    EXPECT_FALSE(offGuiThread);
}

} // namespace
