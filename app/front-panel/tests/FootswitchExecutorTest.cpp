/*
 * Feeds presses, holds and releases to the executor and checks what comes out: changes in the UI
 * model and command lines recorded by the fixture's preset, song, looper, DAW and device objects.
 * A hold is sent between its press and release, as the executor decides at the release whether the
 * press still counts as a short one. take() returns the recorded lines and empties the record, so
 * each check covers just what happened since the previous one. Repeats and delayed loads run on
 * timers, and those tests wait with the event loop running.
 */
#include "front-panel/tests/FootswitchFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Lines = std::vector<std::string>;

class FootswitchExecutorTest : public FootswitchFixture
{
protected:
    // Thirteen presets in banks of six make two full banks and a third with a single preset, which
    // gives the tests both a wrap and empty footswitches.
    void SetUp() override
    {
        presetLists.fill(Selection::My, 13);
        uiModel.onPresetModeLayoutChanged(PresetModeLayout::SixPresets);
        loadUserPreset(1);
    }

    // A short press: no hold is reported between press and release.
    void click(unsigned index)
    {
        executor.footswitchPressed(index);
        executor.footswitchReleased(index);
    }
};

TEST_F(FootswitchExecutorTest, BanksWrapAtTheListEndsAndPresetsLoadFromTheBank)
{
    // 13 presets in banks of six: banks 0, 1 and 2.
    click(0);
    click(0);
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 2);
    click(0);
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 0) << "past the last bank comes the first";
    click(5);
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 2) << "before the first bank comes the last";

    // Footswitch 6 holds the bank's first preset, footswitch 1 its fourth; the last bank has one preset.
    click(6);
    click(1);
    // Bank 2 starts at entry 2 * 6 = 12, loaded as slot 13. Footswitch 1 would need entry 15, past
    // the end, so it loads nothing.
    EXPECT_EQ(presetLists.loads, Lines{"load 2 13"});
    click(0);
    click(1);
    // The press of footswitch 0 wraps to bank 0, where footswitch 1 holds entry 3, slot 4.
    EXPECT_EQ(presetLists.loads, (Lines{"load 2 13", "load 2 4"}));
}

TEST_F(FootswitchExecutorTest, BankPressesWithoutBanksDoNothing)
{
    // A second fixture, because SetUp has already given the test's own one a layout. GoogleTest
    // does not run SetUp on this local object, and TestBody is defined because it is pure virtual
    // in the base class.
    struct NoLayout : FootswitchFixture
    {
        void TestBody() override {}
    } fresh;
    fresh.presetLists.fill(Selection::My, 13);
    fresh.loadUserPreset(1);
    fresh.uiModel.updateFootswitchLayout(true);
    fresh.uiModel.onModeLayoutChanged(ModeLayout::Effect);
    fresh.uiModel.onModeLayoutChanged(ModeLayout::Preset);
    // Both conditions must hold for the presses to mean anything: footswitch 0 really is a bank
    // footswitch, and the bank size is zero, which cannot serve as a divisor for finding banks.
    ASSERT_EQ(fresh.uiModel.getFootswitchFunction(0), FootswitchFunctionCode::BankUp);
    ASSERT_EQ(fresh.uiModel.getPresetModeBankSize(), 0);
    fresh.executor.footswitchPressed(0);
    fresh.executor.footswitchPressed(5);
    fresh.executor.footswitchPressed(6);
    EXPECT_EQ(fresh.uiModel.getCurrentBankNumber(), 0);
    EXPECT_TRUE(fresh.presetLists.loads.empty());
}

TEST_F(FootswitchExecutorTest, HoldingABankFootswitchRepeatsUntilRelease)
{
    executor.footswitchPressed(0);
    executor.footswitchHeld(0);
    // No further press is sent, so the bank can only get this far through the repeats.
    QTRY_COMPARE_WITH_TIMEOUT(uiModel.getCurrentBankNumber(), 2, 5000);
    executor.footswitchReleased(0);
    // The looper opening stops any repeat as well; neither leaves a timer behind that moves the bank.
    QSignalSpy changed(&uiModel, &FootswitchUiModel::dataChanged);
    // wait() returns false when the time runs out without a signal, which is the wanted result
    // here.
    EXPECT_FALSE(changed.wait(400));
}

TEST_F(FootswitchExecutorTest, ABankPressInEffectsModeReturnsToPresetsUntilTheNextLoad)
{
    uiModel.onModeLayoutChanged(ModeLayout::Effect);
    uiModel.onEffectsModeLayoutChanged(EffectsModeLayout::SixEffects);
    click(0);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Preset);
    // The press just switches the mode and does not also step to bank 1.
    EXPECT_EQ(uiModel.getCurrentBankNumber(), 0);
    loadUserPreset(2);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Effect);
}

TEST_F(FootswitchExecutorTest, ModeFootswitchSwitchesPagesAndItsHoldOpensTheLooper)
{
    click(4);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Effect);
    click(4);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Preset) << "the second page is empty";

    // Footswitch 12 belongs to the second effects page. With a function there, the mode footswitch
    // goes from presets to page 0, then page 1, then back to presets.
    assign(12, {midi(1)});
    click(4);
    click(4);
    EXPECT_EQ(assignments.getPageIndex(), 1u);
    click(4);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Preset);

    executor.footswitchPressed(4);
    executor.footswitchHeld(4);
    executor.footswitchReleased(4);
    EXPECT_TRUE(uiModel.getLooperIsActive());
    EXPECT_TRUE(looper.getIsActive());
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Preset) << "the release after a hold does nothing";
}

TEST_F(FootswitchExecutorTest, TapTempoAndTuner)
{
    // The executor just asks for the tuner through this signal; the test reports the tuner's new
    // state to the UI model itself.
    QSignalSpy tuner(&executor, &FootswitchFunctionExecutor::tunerFunctionTriggered);
    click(9);
    EXPECT_EQ(device.take(), Lines{"tap"});

    executor.footswitchPressed(9);
    executor.footswitchHeld(9);
    executor.footswitchReleased(9);
    EXPECT_EQ(tuner.count(), 1) << "the hold opens the tuner";
    uiModel.onTunerActiveChanged(true);
    executor.footswitchPressed(9);
    executor.footswitchHeld(9);
    EXPECT_EQ(tuner.count(), 1) << "a hold while the tuner is open does nothing";
    executor.footswitchReleased(9);
    EXPECT_EQ(tuner.count(), 2) << "the release closes it";
    // Covers both holds, since the record was last emptied after the first click.
    EXPECT_TRUE(device.take().empty()) << "and taps nothing";
}

TEST_F(FootswitchExecutorTest, LooperLayoutCommands)
{
    uiModel.setLooperIsActive(true);
    // Clicked in index order, so each command can be matched to its footswitch: 1 gives "undo" and
    // 8 gives "oneShot".
    for (unsigned index : {1u, 2u, 3u, 6u, 7u, 8u}) {
        click(index);
    }
    EXPECT_EQ(looperBridge.commands, (Lines{"undo", "halfSpeed", "fwdRwd", "recDub", "playStop", "oneShot"}));
    looperBridge.commands.clear();

    uiModel.setLoopCleared(true);
    click(7);
    click(8);
    EXPECT_TRUE(looperBridge.commands.empty()) << "nothing to play while the loop is cleared";
    // The record footswitch still works on a cleared loop, and pressing it resets the cleared
    // flag.
    click(6);
    EXPECT_FALSE(uiModel.getLoopCleared());

    // Holding the exit footswitch moves the looper instead of closing it; the next release closes it.
    executor.footswitchPressed(4);
    executor.footswitchHeld(4);
    executor.footswitchReleased(4);
    EXPECT_TRUE(uiModel.getLooperIsActive());
    EXPECT_EQ(looperBridge.commands.back(), "position 0");
    click(4);
    EXPECT_FALSE(uiModel.getLooperIsActive());
}

TEST_F(FootswitchExecutorTest, DawModeIsEnteredByHoldingModeAndTapAndLeftByExit)
{
    // The pair is given once as (9, 4) and later as (4, 9). The second hold must leave DAW mode on
    // rather than toggle it.
    executor.dualFootswitchHeld(9, 4);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Daw);
    for (unsigned index : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u}) {
        click(index);
    }
    // Eight clicks give nine commands, because footswitch 5 sends both an "on" and an "off".
    EXPECT_EQ(dawBridge.commands, (Lines{"click", "preRoll", "punchIn", "loop", "returnToZero on",
                                         "returnToZero off", "stop", "play", "record"}));
    executor.dualFootswitchHeld(4, 9);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Daw);

    // The exit's own release reaches the mode footswitch it has become, and is ignored there.
    click(4);
    EXPECT_EQ(uiModel.getCurrentMode(), ModeLayout::Preset);
    // The flag that makes the mode footswitch ignore the release is used up by it, so the next
    // press works normally.
    EXPECT_FALSE(uiModel.getIgnoreFSMode());
}

TEST_F(FootswitchExecutorTest, SongStepsSelectAtOnceAndLoadAfterTheDelay)
{
    songs.songCount = 5;
    songs.activeSong = 2;
    uiModel.onSongsModeLayoutChanged(SongsModeLayout::SixPresetsLowerLeft);
    uiModel.setSongsModeActive(true);
    click(5);
    click(5);
    EXPECT_EQ(songs.take(), (Lines{"selectSong 3", "selectSong 4"}));
    // Two quick steps from song 2 select 3 and 4 at once but end in a single load, that of the
    // last selection.
    QTRY_COMPARE_WITH_TIMEOUT(songs.requests.size(), std::size_t(1), 5000);
    EXPECT_EQ(songs.take(), Lines{"loadSong 4"});
    click(0);
    // Two requests are awaited here: the immediate selection, which is still in the record, and
    // the load that follows it.
    QTRY_COMPARE_WITH_TIMEOUT(songs.requests.size(), std::size_t(2), 5000);
    EXPECT_EQ(songs.take(), (Lines{"selectSong 3", "loadSong 3"}));

    // A song preset footswitch loads its preset of the active song.
    songs.footswitches[3].empty = false;
    songs.footswitches[3].presetSlot = 9;
    click(6);
    // The second click happens while the preset is not marked as updated and sends nothing, so one
    // line is expected for two clicks.
    songs.presetUpdated = false;
    click(6);
    // Song 3, footswitch entry 3 counted from one as 4, and preset slot 9.
    EXPECT_EQ(device.take(), Lines{"songPreset 3 4 9"});
}

TEST_F(FootswitchExecutorTest, SetlistStepsStopAtTheEndAndStartAgainFromTheCurrentSong)
{
    songs.setlistIndex = 0;
    songs.setlistSongIndex = 1;
    songs.setlistSongs = 3;
    uiModel.onSongsModeLayoutChanged(SongsModeLayout::SixPresetsLowerLeft);
    uiModel.setSetlistSongsModeActive(true);
    click(5);
    // Selection counts setlist songs from zero and loading counts from one: the last of three
    // songs is selected as 2 and loaded as 3.
    EXPECT_EQ(songs.take(), Lines{"selectSetlistSong 2"});
    click(5);
    EXPECT_TRUE(songs.take().empty()) << "past the last song";
    QTRY_COMPARE_WITH_TIMEOUT(songs.requests.size(), std::size_t(1), 5000);
    EXPECT_EQ(songs.take(), Lines{"loadSetlistSong 3"});
    click(0);
    EXPECT_EQ(songs.take(), Lines{"selectSetlistSong 1"});

    // A song preset in a setlist goes to the setlist's song.
    songs.footswitches[0].empty = false;
    songs.footswitches[0].presetSlot = 5;
    songs.activeSong = 7;
    // Lets the delayed load of the step back arrive before the preset footswitch is clicked.
    QTRY_COMPARE_WITH_TIMEOUT(songs.requests.size(), std::size_t(1), 5000);
    click(1);
    // Setlist 0 and its song 1 are sent counted from one, as 1 and 2, followed by song 7,
    // footswitch entry 0 as 1, and slot 5.
    EXPECT_EQ(device.take(), Lines{"setlistSongPreset 1 2 7 1 5"});
}

TEST_F(FootswitchExecutorTest, UnexpectedIndicesAreLoggedAndIgnored)
{
    LogCapture capture;
    executor.footswitchPressed(10);
    // One bad index is enough to reject a pair: 1 is valid here, and the message names 12. When
    // both are out of range, as in the next call, the first one is named.
    executor.dualFootswitchPressed(1, 12);
    executor.dualFootswitchHeld(11, 12);
    EXPECT_EQ(capture.linesContaining("Unexpected index (10) given to footswitchPressed()"), 1);
    EXPECT_EQ(capture.linesContaining("Unexpected index (12) given to dualFootswitchPressed()"), 1);
    EXPECT_EQ(capture.linesContaining("Unexpected index (11) given to dualFootswitchHeld()"), 1);
    EXPECT_TRUE(device.take().empty());
}

} // namespace
