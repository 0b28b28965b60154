/*
 * Checks the footswitch model through the shared fixture: which function code each of the ten
 * footswitches has, how a loaded preset sets list index and bank, and which signals announce a
 * change. Tests drive the model by direct calls or by emitting signals of the fake device and
 * songs, then read getters, signal spies or recorded device lines. Order matters in several tests,
 * because the model keeps earlier state, such as the last usable bank size or the mode underneath
 * the looper.
 */
#include "front-panel/tests/FootswitchFixture.h"

#include <QSignalSpy>

#include <stdexcept>

namespace {

// Adds nothing to the fixture; it gives the suite its name and is the type that each case's
// arrange function receives.
class FootswitchUiModelTest : public FootswitchFixture
{
};

// The codes of every footswitch over modes, layouts, the looper and songs and setlists.
TEST_F(FootswitchUiModelTest, CodesFollowModeLayoutLooperAndSongs)
{
    struct Case
    {
        const char* name;
        std::function<void(FootswitchUiModelTest&)> arrange;
        Codes expected;
    };
    // The numbers stand in footswitch order, 0 to 9. Index 9 has code 6 in every case, while index
    // 4 has 5 except under DAW (26) and the looper (15). Indices 0 and 5 change together: 1 and 2
    // for presets, 18 and 17 for songs, 21 and 20 for setlist songs, 0 and 0 while setlists are
    // open.
    const std::vector<Case> cases = {
        {"six presets", [](auto& t) { t.uiModel.onPresetModeLayoutChanged(PresetModeLayout::SixPresets); },
         {1, 3, 3, 3, 5, 2, 3, 3, 3, 6}},
        {"three effects over three presets",
         [](auto& t) { t.uiModel.onPresetModeLayoutChanged(PresetModeLayout::ThreeEffectsThreePresets); },
         {1, 4, 4, 4, 5, 2, 3, 3, 3, 6}},
        {"three presets over three effects",
         [](auto& t) { t.uiModel.onPresetModeLayoutChanged(PresetModeLayout::ThreePresetsThreeEffects); },
         {1, 3, 3, 3, 5, 2, 4, 4, 4, 6}},
        {"songs, six presets",
         [](auto& t) {
             t.uiModel.onSongsModeLayoutChanged(SongsModeLayout::SixPresetsLowerLeft);
             t.uiModel.setSongsModeActive(true);
         },
         {18, 16, 16, 16, 5, 17, 16, 16, 16, 6}},
        {"setlist songs, six presets",
         [](auto& t) {
             t.uiModel.onSongsModeLayoutChanged(SongsModeLayout::SixPresetsOff);
             t.uiModel.setSetlistSongsModeActive(true);
         },
         {21, 16, 16, 16, 5, 20, 16, 16, 16, 6}},
        {"songs, three effects over three presets",
         [](auto& t) {
             t.uiModel.onSongsModeLayoutChanged(SongsModeLayout::ThreeEffectsThreePresetsLowerLeft);
             t.uiModel.setSongsModeActive(true);
         },
         {18, 4, 4, 4, 5, 17, 16, 16, 16, 6}},
        {"songs, three presets over three effects",
         [](auto& t) {
             t.uiModel.onSongsModeLayoutChanged(SongsModeLayout::ThreePresetsThreeEffectsUpperLeft);
             t.uiModel.setSongsModeActive(true);
         },
         {18, 16, 16, 16, 5, 17, 4, 4, 4, 6}},
        {"setlists open", [](auto& t) { t.uiModel.setSetlistsModeActive(true); }, {0, 0, 0, 0, 5, 0, 0, 0, 0, 6}},
        {"effects, eight", [](auto& t) { t.uiModel.onModeLayoutChanged(ModeLayout::Effect); },
         {4, 4, 4, 4, 5, 4, 4, 4, 4, 6}},
        {"effects, six, songs",
         [](auto& t) {
             t.uiModel.onEffectsModeLayoutChanged(EffectsModeLayout::SixEffects);
             t.uiModel.setSongsModeActive(true);
             t.uiModel.onModeLayoutChanged(ModeLayout::Effect);
         },
         {18, 4, 4, 4, 5, 17, 4, 4, 4, 6}},
        {"effects, six, setlist songs",
         [](auto& t) {
             t.uiModel.onEffectsModeLayoutChanged(EffectsModeLayout::SixEffects);
             t.uiModel.setSetlistSongsModeActive(true);
             t.uiModel.onModeLayoutChanged(ModeLayout::Effect);
         },
         {21, 4, 4, 4, 5, 20, 4, 4, 4, 6}},
        {"effects, six, setlists",
         [](auto& t) {
             t.uiModel.onEffectsModeLayoutChanged(EffectsModeLayout::SixEffects);
             t.uiModel.setSetlistsModeActive(true);
             t.uiModel.onModeLayoutChanged(ModeLayout::Effect);
         },
         {0, 4, 4, 4, 5, 0, 4, 4, 4, 6}},
        {"effects, six, nothing playing",
         [](auto& t) {
             t.uiModel.onEffectsModeLayoutChanged(EffectsModeLayout::SixEffects);
             t.uiModel.onModeLayoutChanged(ModeLayout::Effect);
         },
         {1, 4, 4, 4, 5, 2, 4, 4, 4, 6}},
        {"daw", [](auto& t) { t.uiModel.onModeLayoutChanged(ModeLayout::Daw); },
         {22, 23, 24, 25, 26, 27, 28, 29, 30, 6}},
        {"looper over daw",
         [](auto& t) {
             t.uiModel.onModeLayoutChanged(ModeLayout::Daw);
             t.uiModel.setLooperIsActive(true);
         },
         {7, 9, 10, 11, 15, 8, 12, 13, 14, 6}},
        {"looper over songs",
         [](auto& t) {
             t.uiModel.setSongsModeActive(true);
             t.uiModel.setLooperIsActive(true);
         },
         {7, 9, 10, 11, 15, 8, 12, 13, 14, 6}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the one assertion below.
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh model of its own.
        struct Fresh : FootswitchUiModelTest
        {
            // testing::Test leaves TestBody pure virtual, so an empty body is needed to create the
            // fixture by hand. A fresh object per case keeps layouts and modes from carrying over
            // into the next.
            void TestBody() override {}
        } fresh;
        c.arrange(fresh);
        EXPECT_EQ(fresh.codes(), c.expected);
    }
}

TEST_F(FootswitchUiModelTest, NothingIsAssignedBeforeTheFirstLayoutAndIndicesAreChecked)
{
    // Parentheses matter: this is ten zeros, whereas braces would make the two elements 10 and 0.
    EXPECT_EQ(codes(), Codes(10, 0));
    // Index 10 is the first one past the last footswitch, so it pins the upper bound.
    EXPECT_THROW(uiModel.getFootswitchFunction(10), std::out_of_range);
    EXPECT_THROW(uiModel.getPresetModeIndexOffset(10), std::out_of_range);
    EXPECT_EQ(uiModel.getPresetModeBankSize(), 0);
}

TEST_F(FootswitchUiModelTest, APresetLoadSetsListIndexBankAndSongFlags)
{
    presetLists.fill(Selection::My, 13);
    uiModel.onPresetModeLayoutChanged(PresetModeLayout::SixPresets);
    // Created after the layout change, so that the counts below cover the loads alone.
    QSignalSpy changed(&uiModel, &FootswitchUiModel::dataChanged);

    loadUserPreset(8);
    // Slots count from 1 and list indices from 0, so slot 8 is index 7. With six presets in a
    // bank, 7 / 6 gives bank 1.
    EXPECT_EQ(uiModel.getCurrentListIndex(), 7);
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 1);
    EXPECT_TRUE(uiModel.getInitialPresetLoaded());
    EXPECT_EQ(uiModel.getSelectedPresetType(), Selection::My);
    // One load changes several values but is announced once.
    EXPECT_EQ(changed.count(), 1);

    // A partial report only replaces the stored info.
    LoadedPresetInfo partial = LoadedPresetInfo::simple(zorv::TabType::FavoritePresets, 2);
    uiModel.onPresetLoaded(partial);
    EXPECT_EQ(uiModel.getLoadedPresetInfo(), partial);
    EXPECT_EQ(uiModel.getCurrentListIndex(), 7);
    EXPECT_EQ(uiModel.getSelectedPresetType(), Selection::My);
    EXPECT_EQ(changed.count(), 1);

    // A song load turns songs mode on; a setlist song with its slots turns setlist songs mode on.
    LoadedPresetInfo song;
    song.tab = static_cast<zorv::TabType>(5);
    song.presetSlot = 3;
    song.sync = true;
    uiModel.onPresetLoaded(song);
    EXPECT_TRUE(uiModel.getSongsModeActive());
    // Song slot 3 becomes list index 2, by the same step from 1-based to 0-based.
    EXPECT_EQ(uiModel.getCurrentSongsListIndex(), 2);
    // Copied from the song so that the tab and the two setlist slots are what differs. The checks
    // below also show that the two modes exclude each other: setlist songs going on turns songs
    // off.
    LoadedPresetInfo setlistSong = song;
    setlistSong.tab = static_cast<zorv::TabType>(6);
    setlistSong.setlistSlot = 1;
    setlistSong.setlistSongSlot = 2;
    uiModel.onPresetLoaded(setlistSong);
    EXPECT_FALSE(uiModel.getSongsModeActive());
    EXPECT_TRUE(uiModel.getSetlistSongsModeActive());

    // An unknown tab is logged and shows the user list.
    LoadedPresetInfo odd;
    odd.tab = static_cast<zorv::TabType>(7);
    odd.sync = true;
    LogCapture log;
    uiModel.onPresetLoaded(odd);
    EXPECT_EQ(uiModel.getCurrentPresetType(), Selection::My);
    EXPECT_EQ(log.linesContaining("Unhandled enum: using Selection::Choice::My"), 1);
}

TEST_F(FootswitchUiModelTest, AnUnknownLayoutKeepsBanksAndAZeroBankSizeNeverDivides)
{
    presetLists.fill(Selection::My, 20);
    // Slot 15 is list index 14. It is loaded before any layout, so the bank has to be worked out
    // again when a layout arrives.
    loadUserPreset(15);
    // No layout yet: no bank size, and the bank stays the first.
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 0);
    uiModel.onPresetModeLayoutChanged(PresetModeLayout::Unknown);
    EXPECT_EQ(uiModel.getPresetModeBankSize(), 0);
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 0);
    uiModel.onPresetModeLayoutChanged(PresetModeLayout::ThreePresetsThreeEffects);
    // The layout brings a bank size of 3, and 14 / 3 gives bank 4 without another load.
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 4);
    // This layout has its presets on footswitches 1 to 3, so footswitch 2 is the second of them
    // and has offset 1.
    EXPECT_EQ(uiModel.getPresetModeIndexOffset(2), 1);
    uiModel.onPresetModeLayoutChanged(PresetModeLayout::Unknown);
    // Unknown after a known layout keeps the size 3. The 0 seen earlier was there because no size
    // had been set yet.
    EXPECT_EQ(uiModel.getPresetModeBankSize(), 3);
}

TEST_F(FootswitchUiModelTest, SignalsFollowTheirRules)
{
    QSignalSpy changed(&uiModel, &FootswitchUiModel::dataChanged);
    QSignalSpy looperChanged(&uiModel, &FootswitchUiModel::looperActivatedChanged);
    QSignalSpy tapChanged(&uiModel, &FootswitchUiModel::ftswDataChanged);

    uiModel.onModeLayoutChanged(ModeLayout::Preset);
    EXPECT_EQ(changed.count(), 0) << "the mode did not change";
    uiModel.setLooperIsActive(false);
    EXPECT_EQ(looperChanged.count(), 1) << "announced also when unchanged";
    EXPECT_EQ(changed.count(), 1);
    // The return value tells whether the mode changed; the repeated call returns false and adds no
    // dataChanged, which leaves the count at 2.
    EXPECT_TRUE(uiModel.setSongsModeActive(true));
    EXPECT_FALSE(uiModel.setSongsModeActive(true));
    EXPECT_EQ(changed.count(), 2);

    emit device.tapLed(zorv::GlobalSettings::TapLed::Momentary);
    emit device.tempo(120.0f);
    EXPECT_EQ(tapChanged.count(), 2);
    // The second emission, caused by the tempo, carries footswitch index 9 as its first argument.
    // The LED mode and the tempo each caused one emission.
    EXPECT_EQ(tapChanged.at(1).at(0).toInt(), 9);
    EXPECT_TRUE(uiModel.getMomentaryTapTempoLedTriggered());

    // The mode still changes under the looper, but the codes stay the looper's until it closes.
    uiModel.setLooperIsActive(true);
    // The mode is stored even though the looper hides it, which is why footswitch 4 turns from
    // LooperExit to DawExit once the looper closes, with no further mode change.
    uiModel.onModeLayoutChanged(ModeLayout::Daw);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Daw);
    EXPECT_EQ(uiModel.getFootswitchFunction(4), FootswitchFunctionCode::LooperExit);
    uiModel.setLooperIsActive(false);
    EXPECT_EQ(uiModel.getFootswitchFunction(4), FootswitchFunctionCode::DawExit);
}

TEST_F(FootswitchUiModelTest, SongPresetRequestsGoToTheSongOrTheSetlist)
{
    // No setlist is active, so the request goes to the song with its three numbers unchanged.
    emit songs.songPresetAssignmentRequested(3, 2, 17);
    songs.playingSetlist = true;
    // A setlist is active but setlistIndex is still -1, so there is no target and nothing is sent.
    // That is why three requests give two lines.
    emit songs.songPresetAssignmentRequested(3, 2, 17);
    songs.setlistIndex = 1;
    songs.setlistSongIndex = 4;
    // The 0-based setlist index 1 and song index 4 are sent as 2 and 5, ahead of the request's own
    // three numbers.
    emit songs.songPresetAssignmentRequested(3, 2, 17);
    EXPECT_EQ(device.take(), (std::vector<std::string>{"songPreset 3 2 17", "setlistSongPreset 2 5 3 2 17"}));
}

} // namespace
