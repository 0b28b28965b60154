/*
 * Turns a footswitch's function code into texts, a screen format and a light, and sends them out.
 * The signals wired in the constructor lead to refreshDisplay or updateDisplay, which take their
 * values from displayDataOf; a preset rename takes a shortcut that sends text alone. displayDataOf
 * picks a case by function code and hands presets, songs, effects and tap/tuner to helpers filling
 * the same DisplayData, where a field left alone keeps its default. The tap blink and the
 * record/overdub flash outlast a call, so timers send ledUpdated for them later.
 */
#include "front-panel/FootswitchDisplayUpdater.h"

#include "footswitches/FootswitchFunctionsList.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "front-panel/FootswitchLedData.h"
#include "front-panel/FootswitchScreenFormats.h"
#include "front-panel/FootswitchSources.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/IFootswitchDevice.h"
#include "front-panel/SongFootswitches.h"
#include "log/Logger.h"
#include "looper/DawModeManager.h"

#include <cmath>
#include <variant>

namespace {

using Code = FootswitchFunctionCode;
using State = zorv::LooperState;
using FootswitchColors::Rgb;
using namespace footswitchscreen;

// Pads with a zero to at least two places and cuts nothing off: 7 gives "07", 123 gives "123".
QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The blink period of the tap light: one beat. Without a tempo there is no beat, and the light does not
// blink rather than blinking with an endless period.
int beatMs(float bpm)
{
    // The negated comparison also catches NaN, for which bpm <= 0 would be false.
    if (!(bpm > 0.0f) || !std::isfinite(bpm)) {
        return 0;
    }
    // The fraction is cut off: 120 BPM gives 500 ms, 140 BPM gives 428 ms.
    return static_cast<int>(60000.0f / bpm);
}

Rgb rgb(uint32_t value)
{
    return static_cast<Rgb>(value);
}

} // namespace

FootswitchDisplayUpdater::FootswitchDisplayUpdater(const Dependencies& dependencies, QObject* parent)
    : QObject(parent), mUiModel(dependencies.uiModel), mPresetLists(dependencies.presetLists),
      mAssignments(dependencies.assignments), mCurrentPreset(dependencies.currentPreset),
      mSongs(dependencies.songs), mDaw(dependencies.daw)
{
    // Single shot, because this timer only puts the tap light out once, at the end of its run.
    mTapLedTimer.setSingleShot(true);
    mRecDubOffTimer.setSingleShot(true);
    // Length of the lit part of a flash. The flash timer gets its interval later, in
    // setRecDubLedFlash, and keeps repeating until it is stopped.
    mRecDubOffTimer.setInterval(kRecDubFlashOnMs);
    connect(&mRecDubFlashTimer, &QTimer::timeout, this, &FootswitchDisplayUpdater::recDubFlashTick);

    dependencies.device.callOnSceneLoaded(this, [this] { refreshDisplay(); });
    connect(&mUiModel, &FootswitchUiModel::dataChanged, this, &FootswitchDisplayUpdater::refreshDisplay);
    connect(&mSongs, &FootswitchSongs::songAssignmentsUpdated, this, &FootswitchDisplayUpdater::refreshDisplay);
    connect(&mUiModel, &FootswitchUiModel::ftswDataChanged, this, &FootswitchDisplayUpdater::updateDisplay);
    connect(&mUiModel, &FootswitchUiModel::presetNameChanged, this, &FootswitchDisplayUpdater::setPresetName);
    // The DAW states show up only on the footswitches of the DAW layout, so a change in another
    // mode needs no refresh.
    connect(&mDaw, &DawModeManager::dawModeStateChanged, this, [this] {
        if (mUiModel.getCurrentMode() == ModeLayout::Daw) {
            refreshDisplay();
        }
    });
    // Ends a flash: the footswitches lit by recDubFlashTick get Off when the timer runs out,
    // unless the looper has left recording and overdubbing by then.
    connect(&mRecDubOffTimer, &QTimer::timeout, this, [this] { configureRecDubLedFlash(FootswitchColors::Off); });
}

void FootswitchDisplayUpdater::refreshDisplay()
{
    for (int index = 0; index < FootswitchUiModel::kFootswitchCount; ++index) {
        updateDisplay(index);
    }
    // Cleared only after the loop, because setTapTunerData reads the flag while its footswitch is
    // being worked out. Clearing it first would lose the momentary blink; leaving it set would
    // start the blink again at the next refresh.
    mUiModel.resetMomentaryTapTempoLedTriggered();
}

// Sends both signals whether or not anything changed, texts first and then the light.
void FootswitchDisplayUpdater::updateDisplay(int index)
{
    // The index is cast to unsigned further down, where a negative one would turn into a huge
    // number, so it has to be stopped here.
    if (index < 0 || index >= FootswitchUiModel::kFootswitchCount) {
        Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                            "Unexpected index given to updateDisplay()");
        return;
    }
    const DisplayData data = displayDataOf(index);
    emit displayUpdated(index, data.displayString1, data.displayString2, data.displayFormat);
    emit ledUpdated(index, data.ledColor, data.ledTempoMs);
}

// Announces nothing itself, yet is not free of effects: the record/dub case starts or stops the
// flash timers, and the tap case can restart the tap light timer. That is why it is not const.
FootswitchDisplayUpdater::DisplayData FootswitchDisplayUpdater::displayDataOf(int index)
{
    DisplayData data;
    const auto& looper = mUiModel.getCurrentLooperData();
    // The cast gives both branches the type int, which the light field has.
    const auto lit = [](bool on, int color) { return on ? color : static_cast<int>(FootswitchColors::Off); };
    // Fills the texts and the format only. A case that sets no light after it keeps colour 0 and
    // period -1.
    const auto text = [&data](const char* top, const char* bottom, int format) {
        data.displayString1 = QString::fromLatin1(top);
        data.displayString2 = QString::fromLatin1(bottom);
        data.displayFormat = format;
    };

    switch (mUiModel.getFootswitchFunction(static_cast<unsigned>(index))) {
    case Code::None:
        break;
    case Code::BankUp:
        text("BANK UP", "", kBigCentered);
        break;
    case Code::BankDown:
        text("BANK DOWN", "", kBigCentered);
        break;
    case Code::Preset:
        setPresetData(index, data);
        break;
    case Code::Effect:
        setEffectData(index, data);
        break;
    case Code::Mode:
        // The popup comes before the mode: while it is open the footswitch reads CANCEL in each
        // layout that has it.
        if (mUiModel.getNodeSelectionPopupActive()) {
            text("CANCEL", "", kBigCentered);
        } else if (mUiModel.getCurrentMode() == ModeLayout::Preset) {
            // Pages count from 0, so index 1 is shown as page 2. On the first page the number
            // appears only when the second page holds something; otherwise the text is just
            // EFFECTS.
            text("FS: PRESETS", "HOLD: LOOPER", kBigTopSmallBot);
        } else if (mAssignments.getPageIndex() == 1) {
            text("FS: FX PAGE 2", "HOLD: LOOPER", kBigTopSmallBot);
        } else if (mAssignments.isAssignmentsPageEmpty(1)) {
            text("FS: EFFECTS", "HOLD: LOOPER", kBigTopSmallBot);
        } else {
            text("FS: FX PAGE 1", "HOLD: LOOPER", kBigTopSmallBot);
        }
        break;
    case Code::TapTuner:
        setTapTunerData(index, data);
        break;
    case Code::LooperVolumeUp:
        text("LOOP VOLUME", "UP", kBigTopSmallBot);
        break;
    case Code::LooperVolumeDown:
        text("LOOP VOLUME", "DOWN", kBigTopSmallBot);
        break;
    case Code::LooperUndo:
        text("UNDO", "", kBigCentered);
        break;
    case Code::LooperHalfSpeed:
        text("1/2 SPEED", "", kBigCentered);
        data.ledColor = lit(looper.speed == zorv::LooperSpeedMode::Half, FootswitchColors::PurpleFull);
        break;
    case Code::LooperReverse:
        text("REVERSE", "", kBigCentered);
        data.ledColor = lit(looper.direction == zorv::LooperDirectionMode::Reverse, FootswitchColors::PurpleFull);
        break;
    // The light is left at its default here, since the flash timer drives it while the looper
    // records or overdubs. The inverted half of the screen marks the running action.
    case Code::LooperRecDub:
        if (looper.state == State::S_RECORD) {
            text("RECORDING", "OVERDUB", kBigTopInvertedSmallBot);
            setRecDubLedFlash(kRecDubFlashPeriodMs);
        } else if (looper.state == State::S_DUB) {
            text("RECORD", "OVERDUBBING", kSmallTopBigBotInverted);
            setRecDubLedFlash(kRecDubFlashPeriodMs);
        } else {
            text("RECORD", "OVERDUB", kSmallTopSmallBot);
            // Period 0 stops the flash; the light sent by updateDisplay after this is the default
            // one.
            setRecDubLedFlash(0);
        }
        break;
    // Any state other than stopped or playing, recording for instance, shows both words small with
    // neither marked.
    case Code::LooperPlayStop:
        if (looper.state == State::S_STOP) {
            text("PLAY", "STOPPED", kSmallTopBigBotInverted);
        } else if (looper.state == State::S_PLAY) {
            text("PLAYING", "STOP", kBigTopInvertedSmallBot);
        } else {
            text("PLAY", "STOP", kSmallTopSmallBot);
        }
        data.ledColor = lit(looper.state == State::S_PLAY, FootswitchColors::PurpleFull);
        break;
    case Code::LooperOneShot:
        text("1-SHOT", "", kBigCentered);
        data.ledColor = lit(looper.state == State::S_ONE_SHOT, FootswitchColors::PurpleFull);
        break;
    // The light tells the looper's position, not whether it runs: lit for either of the two Pre
    // positions.
    case Code::LooperExit:
        text("EXIT", "HOLD : POSITION", kBigTopSmallBot);
        data.ledColor = lit(looper.position == zorv::ZQVLooperPosition::InstrumentPre ||
                                looper.position == zorv::ZQVLooperPosition::MicLinePre,
                            FootswitchColors::PurpleFull);
        break;
    case Code::SongPreset:
        setSongData(index, data);
        break;
    case Code::NextSong:
    case Code::NextSetlistSong:
        text("NEXT SONG", "", kBigCentered);
        break;
    case Code::PrevSong:
    case Code::PrevSetlistSong:
        text("PREV SONG", "", kBigCentered);
        break;
    case Code::DawClick:
        text("CLICK", "", kBigCentered);
        data.ledColor = lit(mDaw.getClickActive(), FootswitchColors::BlueFull);
        break;
    case Code::DawPreRoll:
        text("PRE-ROLL", "", kBigCentered);
        data.ledColor = lit(mDaw.getPreRollActive(), FootswitchColors::RedFull);
        break;
    case Code::DawPunchIn:
        text("PUNCH IN", "", kBigCentered);
        data.ledColor = lit(mDaw.getPunchInActive(), FootswitchColors::RedFull);
        break;
    case Code::DawLoop:
        text("LOOP", "", kBigCentered);
        data.ledColor = lit(mDaw.getLoopActive(), FootswitchColors::BlueFull);
        break;
    case Code::DawExit:
        text("EXIT", "", kBigCentered);
        break;
    case Code::DawReturnToZero:
        text("RETURN ZERO", "", kBigCentered);
        data.ledColor = lit(mDaw.getReturnToZeroActive(), FootswitchColors::BlueFull);
        break;
    case Code::DawStop:
        text("STOP", "", kBigCentered);
        data.ledColor = lit(mDaw.getStopActive(), FootswitchColors::BlueFull);
        break;
    case Code::DawPlay:
        text("PLAY", "", kBigCentered);
        data.ledColor = lit(mDaw.getPlayActive(), FootswitchColors::GreenFull);
        break;
    case Code::DawRecord:
        text("RECORD", "", kBigCentered);
        data.ledColor = lit(mDaw.getRecordActive(), FootswitchColors::RedFull);
        break;
    }
    return data;
}

// Row in the preset list that a footswitch stands for, counted from 0. With a bank size of 4, bank
// 2 and offset 1 it is 1 + 4 * 2 = 9. The list length is not looked at, so a caller that reads the
// list must check the upper end itself.
int FootswitchDisplayUpdater::presetRow(int index) const
{
    const auto footswitch = static_cast<unsigned>(index);
    const int bank = mUiModel.getCurrentBankNumber();
    // Songs and setlist songs share one bank size and one set of offsets, separate from those of
    // the preset layout.
    const bool songs = mUiModel.getSongsModeActive() || mUiModel.getSetlistSongsModeActive();
    const int bankSize = songs ? mUiModel.getSongsModeBankSize() : mUiModel.getPresetModeBankSize();
    if (bankSize <= 0) {
        // No layout has placed the presets yet: no footswitch stands for one.
        return -1;
    }
    const int offset = songs ? mUiModel.getSongsModeIndexOffset(footswitch) : mUiModel.getPresetModeIndexOffset(footswitch);
    return offset + bankSize * bank;
}

// Each early return leaves the footswitch blank with the default light.
void FootswitchDisplayUpdater::setPresetData(int index, DisplayData& data) const
{
    if (!mUiModel.getInitialPresetLoaded()) {
        return;
    }
    const Selection::Choice type = mUiModel.getSelectedPresetType();
    const QList<PresetListExchangeInfo> presets = mPresetLists.getPresetsList(type);
    const int row = presetRow(index);
    // Covers both the -1 of presetRow and a last bank that is only partly filled: with 10 presets,
    // row 9 is shown and row 10 stays blank.
    if (row < 0 || row >= presets.size()) {
        return;
    }
    const PresetListExchangeInfo& preset = presets.at(row);
    switch (type) {
    case Selection::My:
    case Selection::Cloud:
        // These lists are numbered by position, so row 0 reads "01". Favourites carry their own
        // number in displayIndex, and the remaining lists show the name alone.
        data.displayString1 = twoDigits(row + 1);
        data.displayString2 = preset.name.toUpper();
        data.displayFormat = kBigTopSmallBot;
        break;
    case Selection::Favorite:
        data.displayString1 = twoDigits(preset.displayIndex);
        data.displayString2 = preset.name.toUpper();
        data.displayFormat = kBigTopSmallBot;
        break;
    default:
        data.displayString1 = preset.name.toUpper();
        data.displayFormat = kSmallCentered;
        break;
    }

    // For the current row the colours come from the model instead of the list entry.
    const bool current = row == mUiModel.getCurrentListIndex();
    Rgb activeColor = current ? mUiModel.getPresetFootswitchActiveColor() : rgb(preset.activeColor);
    Rgb inactiveColor = current ? mUiModel.getPresetFootswitchInactiveColor() : rgb(preset.inactiveColor);
    // Default is a marker, not a colour to show. It is replaced after the source has been chosen,
    // so it works the same for the model's colours and the list's.
    if (activeColor == FootswitchColors::Default) {
        activeColor = mUiModel.getDefaultPresetColor();
    }
    if (inactiveColor == FootswitchColors::Default) {
        inactiveColor = mUiModel.getDefaultPresetColorInactive();
    }
    data.ledColor = FootswitchLedData::getFootswitchLedColor(activeColor, inactiveColor, current);
}

// Puts a new name on screen without waiting for the preset list to carry it. Only texts go out,
// the light stays. Number, upper case and format must match what setPresetData builds for the same
// list, or the screen would change at the next refresh.
void FootswitchDisplayUpdater::setPresetName(const QString& name)
{
    if (!mUiModel.getInitialPresetLoaded() || mUiModel.getCurrentPresetType() != Selection::My) {
        return;
    }
    for (int index = 0; index < FootswitchUiModel::kFootswitchCount; ++index) {
        if (mUiModel.getFootswitchFunction(static_cast<unsigned>(index)) != Code::Preset) {
            continue;
        }
        const int row = presetRow(index);
        if (row == mUiModel.getCurrentListIndex()) {
            emit displayUpdated(index, twoDigits(row + 1), name.toUpper(), kBigTopSmallBot);
        }
    }
}

// Rounds to whole beats: 119.6 reads "TAP 120 BPM". The same text serves the tap/tuner footswitch
// and the tap functions of effect footswitches.
QString FootswitchDisplayUpdater::tapText() const
{
    // No tempo reported yet reads as unknown, as in the ribbon, not as 0 BPM.
    const float bpm = mUiModel.getCurrentTapTempoBpm();
    if (!(bpm > 0.0f)) {
        return QStringLiteral("TAP \u2013 BPM");
    }
    return QStringLiteral("TAP %1 BPM").arg(QString::number(bpm, 'f', 0));
}

void FootswitchDisplayUpdater::setSongData(int index, DisplayData& data) const
{
    const int position = songPresetPosition(index);
    if (position < 0) {
        return;
    }
    const SongFootswitch song = mSongs.songFootswitch(position);
    // An empty entry gets no text, but the code goes on to the light. A label takes the first
    // line; the preset name joins it below only if the display setting asks for both, and stands
    // alone if there is no label.
    if (!song.empty) {
        if (!song.label.isEmpty()) {
            data.displayString1 = song.label.toUpper();
            if (mUiModel.getSongsLabelDisplay() == SongsLabelDisplay::LabelAndPreset) {
                data.displayString2 = song.presetName.toUpper();
                data.displayFormat = kBigTopSmallBot;
            } else {
                data.displayFormat = kBigCentered;
            }
        } else {
            data.displayString1 = song.presetName.toUpper();
            data.displayFormat = kBigCentered;
        }
    }

    const QList<PresetListExchangeInfo> presets = mPresetLists.getPresetsList(Selection::My);
    // Slots count from 1, so slot 1 is entry 0 of the list and slot 0 means none. Out of range,
    // the texts set above remain and the light keeps its default.
    if (song.presetSlot < 1 || song.presetSlot > static_cast<unsigned>(presets.size())) {
        return;
    }
    const PresetListExchangeInfo& preset = presets.at(static_cast<int>(song.presetSlot) - 1);
    const LoadedPresetInfo loaded = mUiModel.getLoadedPresetInfo();
    const int tab = static_cast<int>(loaded.tab);
    // The slot number alone is not enough: on tabs 3 and 4 an equal number does not count as this
    // preset being loaded.
    const bool live = loaded.presetSlot == song.presetSlot && tab != 3 && tab != 4;
    // The song's own colours, the preset's and the defaults all go in; the choice between them is
    // made in FootswitchLedData.
    data.ledColor = FootswitchLedData::ledColor(
        song.activeColor, song.inactiveColor,
        live ? mUiModel.getPresetFootswitchActiveColor() : rgb(preset.activeColor),
        live ? mUiModel.getPresetFootswitchInactiveColor() : rgb(preset.inactiveColor),
        mUiModel.getDefaultPresetColor(), mUiModel.getDefaultPresetColorInactive(), song.active);
}

void FootswitchDisplayUpdater::setTapTunerData(int index, DisplayData& data)
{
    // The open tuner overrides the tap display and its light, whatever the light mode.
    if (mUiModel.getTunerIsActive()) {
        data.displayString1 = QStringLiteral("EXIT TUNER");
        data.displayFormat = kBigCentered;
        data.ledColor = FootswitchColors::RedFull;
        data.ledTempoMs = 0;
        return;
    }
    data.displayString1 = tapText();
    data.displayString2 = QStringLiteral("HOLD: TUNER");
    data.displayFormat = kBigTopSmallBot;
    const int beat = beatMs(mUiModel.getCurrentTapTempoBpm());
    switch (mUiModel.getCurrentTapTempoLedMode()) {
    case TapLed::On:
        data.ledColor = FootswitchColors::BlueFull;
        data.ledTempoMs = beat;
        break;
    case TapLed::Momentary:
        // A fresh trigger blinks for three beats: at 120 BPM the period is 500 ms and the light
        // goes out after 1500 ms.
        if (mUiModel.getMomentaryTapTempoLedTriggered()) {
            data.ledColor = FootswitchColors::BlueFull;
            data.ledTempoMs = beat;
            // The slot captures the index, so the old connection has to go first. Otherwise each
            // trigger would add one more slot, and a footswitch that had the tap function earlier
            // would be switched off too.
            mTapLedTimer.disconnect(this);
            connect(&mTapLedTimer, &QTimer::timeout, this, [this, index] {
                // If the tuner was opened during the blink, the light is now its red one and must
                // stay.
                if (!mUiModel.getTunerIsActive()) {
                    emit ledUpdated(index, FootswitchColors::Off, 0);
                }
            });
            // Starting a running timer begins its time anew, so another trigger prolongs the
            // blink.
            mTapLedTimer.start(3 * beat);
        } else if (mTapLedTimer.isActive()) {
            // A refresh in the middle of the three beats finds the trigger already cleared.
            // Keeping the colour here stops it from putting the light out early; the period stays
            // -1.
            data.ledColor = FootswitchColors::BlueFull;
        }
        break;
    default:
        data.ledColor = FootswitchColors::Off;
        data.ledTempoMs = 0;
        break;
    }
}
