/*
 * Records what the updater sends to the footswitches and compares it with the expected texts,
 * formats, colours and tempos. Two signal handlers write into one map keyed by footswitch index,
 * each overwriting its own fields, so a test sees the latest state and not the history. The tests
 * change the UI model, the presets, the assignments or the looper, DAW and tempo state. Where a
 * change is not expected to redraw on its own, they call refreshDisplay() before reading the map.
 */
#include "front-panel/tests/FootswitchFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// The numeric defaults differ from the values the tests expect: tempo starts at -2, so an expected
// 0 proves that a light update arrived. The texts start as null strings, which compare equal to
// QString().
struct Shown
{
    QString top;
    QString bottom;
    int format = -1;
    int color = -1;
    int tempo = -2;
};

class FootswitchDisplayUpdaterTest : public FootswitchFixture
{
protected:
    // The handlers are connected before the layout changes, so whatever that change sends is
    // already recorded.
    void SetUp() override
    {
        connect();
        uiModel.onPresetModeLayoutChanged(PresetModeLayout::SixPresets);
    }

    void connect()
    {
        // The call is qualified because this member function hides the name connect. Passing the
        // context object ties the lambda to its lifetime.
        QObject::connect(&updater, &FootswitchDisplayUpdater::displayUpdated, &context,
                         [this](int index, const QString& top, const QString& bottom, int format) {
                             shown[index].top = top;
                             shown[index].bottom = bottom;
                             shown[index].format = format;
                         });
        QObject::connect(&updater, &FootswitchDisplayUpdater::ledUpdated, &context,
                         [this](int index, int color, int tempo) {
                             shown[index].color = color;
                             shown[index].tempo = tempo;
                         });
    }

    std::map<int, Shown> shown;
    // Declared after the map and so destroyed before it: the connections are gone by the time the
    // map they write to is destroyed.
    QObject context;
};

TEST_F(FootswitchDisplayUpdaterTest, PresetFootswitchesShowTheirBankAfterTheFirstLoad)
{
    presetLists.fill(Selection::My, 7);
    // Entry 3 is the fourth preset, which footswitch 1 shows in this layout; footswitch 6 shows
    // the bank's first.
    presetLists.lists[Selection::My][3].activeColor = FootswitchColors::GreenFull;
    presetLists.lists[Selection::My][3].inactiveColor = FootswitchColors::Dim;
    updater.refreshDisplay();
    EXPECT_EQ(shown[6].top, QString()) << "nothing before the first load";
    EXPECT_EQ(shown[6].color, FootswitchColors::Off);

    currentPreset.activeColor = FootswitchColors::Default;
    currentPreset.inactiveColor = FootswitchColors::Default;
    loadUserPreset(1);
    EXPECT_EQ(shown[6].top, "01");
    EXPECT_EQ(shown[6].bottom, "PRESET 1");
    EXPECT_EQ(shown[6].format, 1);
    EXPECT_EQ(shown[6].color, FootswitchColors::BlueFull) << "the loaded preset, in the default colour";
    EXPECT_EQ(shown[1].top, "04");
    EXPECT_EQ(shown[1].color, FootswitchColors::GreenDimmed) << "its own colours, inactive";
    EXPECT_EQ(shown[0].top, "BANK UP");
    EXPECT_EQ(shown[4].top, "FS: PRESETS");
    EXPECT_EQ(shown[4].bottom, "HOLD: LOOPER");

    // Bank 1 holds only the seventh preset.
    uiModel.setCurrentBankNumber(1);
    // Bank 1 starts at entry 1 * 6 = 6, numbered from one as "07". The other footswitches of the
    // bank would need entries past the end of the seven and stay blank.
    EXPECT_EQ(shown[6].top, "07");
    EXPECT_EQ(shown[7].top, QString());
    EXPECT_EQ(shown[1].top, QString());

    // The factory list shows names only, small and centred.
    presetLists.fill(Selection::Factory, 3);
    uiModel.setCurrentBankNumber(0);
    uiModel.setSelectedPresetType(Selection::Factory);
    EXPECT_EQ(shown[6].top, "PRESET 1");
    EXPECT_EQ(shown[6].format, 6);

    // A renamed current preset is redrawn at once.
    uiModel.setSelectedPresetType(Selection::My);
    // No refreshDisplay() follows, so the signal alone has to cause the redraw. Preset names are
    // shown in capitals.
    emit currentPreset.presetNameChanged("Lead tone");
    EXPECT_EQ(shown[6].bottom, "LEAD TONE");
}

TEST_F(FootswitchDisplayUpdaterTest, EffectFootswitchesShowLabelsKindsAndLights)
{
    uiModel.onModeLayoutChanged(ModeLayout::Effect);
    // The key joins the group and node ids with a "$"; the functions below name the same unit by
    // its two separate ids.
    currentPreset.nodes["G1$Drive"] = {"Drv", false, {{"gain", "Gain"}}};
    zorv::FtswOnOffFunction one;
    one.nodes = {{"G1", "Drive"}};
    one.colorA = zorv::RgbColor::RedFull;
    // Dim as the second colour stands for a dimmed form of the first, so RedFull with Dim is
    // expected as RedDimmed while the function is inactive.
    one.colorB = zorv::RgbColor::Dim;
    one.isActive = false;
    zorv::FtswOnOffFunction two = one;
    // Still a single function, but with two units, which shows "MULTI" just as two functions do on
    // footswitch 7.
    two.nodes.push_back({"G1", "Delay"});
    zorv::FtswParameterChangeFunction param;
    param.groupId = "G1";
    param.nodeId = "Drive";
    param.parameterId = "gain";
    zorv::FtswMidiFunction labelled;
    labelled.customLabel = "Solo";
    assign(1, {one});
    assign(2, {two});
    assign(3, {param});
    assign(6, {labelled, zorv::FtswMidiFunction{}});
    assign(7, {zorv::FtswMidiFunction{}, zorv::FtswMidiFunction{}});
    // Whole-set reports come with a preset load, which redraws everything.
    updater.refreshDisplay();

    EXPECT_EQ(shown[1].top, "DRV");
    EXPECT_EQ(shown[1].color, FootswitchColors::RedDimmed);
    EXPECT_EQ(shown[2].top, "MULTI");
    EXPECT_EQ(shown[3].top, "DRV");
    EXPECT_EQ(shown[3].bottom, "GAIN");
    EXPECT_EQ(shown[3].format, 1);
    EXPECT_EQ(shown[6].top, "Solo") << "a label keeps its letter case";
    EXPECT_EQ(shown[7].top, "MULTI");
    EXPECT_EQ(shown[8].top, QString()) << "no functions";
    EXPECT_EQ(shown[4].top, "FS: EFFECTS");

    // The device's report of a switched-on function lights it.
    one.isActive = true;
    // The assignment was made from a copy of this function, so changing the local variable has no
    // effect until it is reported for the slot.
    emit assignmentsManager.assignmentReported(AssignmentSlot{zorv::FootswitchAddress::Footswitch1, 0}, one);
    updater.refreshDisplay();
    EXPECT_EQ(shown[1].color, FootswitchColors::RedFull);
}

TEST_F(FootswitchDisplayUpdaterTest, LooperLayoutAndTheEzLooperFollowTheLooperState)
{
    uiModel.setLooperIsActive(true);
    reportLooper(zorv::LooperState::S_PLAY);
    EXPECT_EQ(shown[7].top, "PLAYING");
    EXPECT_EQ(shown[7].bottom, "STOP");
    EXPECT_EQ(shown[7].format, 4);
    EXPECT_EQ(shown[7].color, FootswitchColors::PurpleFull);
    reportLooper(zorv::LooperState::S_STOP);
    EXPECT_EQ(shown[7].bottom, "STOPPED");
    EXPECT_EQ(shown[7].format, 5);
    EXPECT_EQ(shown[4].top, "EXIT");
    EXPECT_EQ(shown[4].bottom, "HOLD : POSITION");

    // While recording the record footswitch flashes.
    QSignalSpy lights(&updater, &FootswitchDisplayUpdater::ledUpdated);
    reportLooper(zorv::LooperState::S_RECORD);
    EXPECT_EQ(shown[6].top, "RECORDING");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& call : lights) {
                if (call.at(0).toInt() == 6 && call.at(1).toInt() == FootswitchColors::PurpleFull) {
                    return true;
                }
            }
            return false;
        },
        5000));

    uiModel.setLooperIsActive(false);
    uiModel.onModeLayoutChanged(ModeLayout::Effect);
    zorv::FtswLooperFunction ez;
    assign(1, {ez});
    updater.refreshDisplay();
    reportLooper(zorv::LooperState::S_PLAY);
    EXPECT_EQ(shown[1].top, "EZ LOOPER");
    EXPECT_EQ(shown[1].bottom, "PLAYING");
    EXPECT_EQ(shown[1].color, FootswitchColors::GreenFull);
    // The cleared flag outranks the last reported state: the looper still reports S_PLAY, yet the
    // footswitch offers "RECORD" and its light goes off without another report.
    uiModel.setLoopCleared(true);
    EXPECT_EQ(shown[1].bottom, "RECORD");
    EXPECT_EQ(shown[1].color, FootswitchColors::Off);
}

TEST_F(FootswitchDisplayUpdaterTest, TapFootswitchShowsTempoTunerAndNeverAnEndlessPeriod)
{
    uiModel.onTapLedChanged(TapLed::On);
    EXPECT_EQ(shown[9].top, QStringLiteral("TAP \u2013 BPM")) << "no tempo yet reads as unknown";
    // A beat period is 60000 / tempo, which has no finite value at zero, so 0 is sent instead.
    EXPECT_EQ(shown[9].tempo, 0) << "no tempo yet: a steady light";
    emit device.tempo(120.0f);
    EXPECT_EQ(shown[9].top, "TAP 120 BPM");
    EXPECT_EQ(shown[9].bottom, "HOLD: TUNER");
    EXPECT_EQ(shown[9].color, FootswitchColors::BlueFull);
    // The period in milliseconds: 60000 / 120 = 500.
    EXPECT_EQ(shown[9].tempo, 500);

    // The open tuner takes over text, colour and tempo, so the light stays steady although 120 BPM
    // is still known.
    uiModel.onTunerActiveChanged(true);
    EXPECT_EQ(shown[9].top, "EXIT TUNER");
    EXPECT_EQ(shown[9].color, FootswitchColors::RedFull);
    EXPECT_EQ(shown[9].tempo, 0);

    uiModel.onTunerActiveChanged(false);
    uiModel.onTapLedChanged(TapLed::Off);
    EXPECT_EQ(shown[9].color, FootswitchColors::Off);
}

TEST_F(FootswitchDisplayUpdaterTest, SongAndDawFootswitches)
{
    presetLists.fill(Selection::My, 4);
    // Entry 0 appears on footswitch 1 in this layout, with "Verse" on top and "Clean" below.
    songs.footswitches[0] = {false, 2, "Clean", "Verse", FootswitchColors::Default, FootswitchColors::Dim, false};
    uiModel.onSongsModeLayoutChanged(SongsModeLayout::SixPresetsLowerLeft);
    uiModel.setSongsModeActive(true);
    EXPECT_EQ(shown[1].top, "VERSE");
    EXPECT_EQ(shown[1].bottom, "CLEAN");
    EXPECT_EQ(shown[1].color, FootswitchColors::BlueDimmed) << "the default preset colour, dimmed";
    EXPECT_EQ(shown[0].top, "PREV SONG");
    EXPECT_EQ(shown[5].top, "NEXT SONG");

    uiModel.onModeLayoutChanged(ModeLayout::Daw);
    EXPECT_EQ(shown[7].top, "PLAY");
    EXPECT_EQ(shown[7].color, FootswitchColors::Off);
    // The change of the DAW state must reach the light without a refresh.
    daw.setPlayActive(true);
    EXPECT_EQ(shown[7].color, FootswitchColors::GreenFull);
}

TEST_F(FootswitchDisplayUpdaterTest, AnUnexpectedIndexIsLoggedAndShowsNothing)
{
    LogCapture capture;
    QSignalSpy displays(&updater, &FootswitchDisplayUpdater::displayUpdated);
    // Valid indices run from 0 to 9, so 10 is the first one outside. The capture and the spy are
    // set up first in order to see this call's effects.
    updater.updateDisplay(10);
    EXPECT_EQ(displays.count(), 0);
    EXPECT_EQ(capture.linesContaining("Unexpected index given to updateDisplay()"), 1);
}

} // namespace
