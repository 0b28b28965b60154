/*
 * Turns footswitch gestures into device, looper, DAW and screen actions by asking the UI model
 * which function a footswitch has at that moment. Each public gesture method checks its index
 * before the matching switch in pressed(), held() or released() picks the action. Holds leave
 * state behind, as a running repeat timer or a flag, which the later release stops or consumes.
 * Song steps select a song at once and load it fully only when a short timer runs out. Requests
 * from the device enter through callbacks set up in the constructor and share these paths.
 */
#include "front-panel/FootswitchFunctionExecutor.h"

#include "footswitches/PresetFootswitchAssignments.h"
#include "front-panel/FootswitchSources.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/IFootswitchDevice.h"
#include "front-panel/SongFootswitches.h"
#include "log/Logger.h"
#include "looper/DawModeManager.h"
#include "looper/LooperManager.h"

#include <cmath>
#include <string>

namespace {

using Code = FootswitchFunctionCode;

} // namespace

// Stores the references, then connects the timers and device callbacks once for the object's
// lifetime. An empty std::function tests false, so leaving out the clock selects the steady clock.
FootswitchFunctionExecutor::FootswitchFunctionExecutor(const Dependencies& dependencies, Clock clock,
                                                       QObject* parent)
    : QObject(parent), mUiModel(dependencies.uiModel), mPresetLists(dependencies.presetLists),
      mAssignments(dependencies.assignments), mCurrentPreset(dependencies.currentPreset),
      mSongs(dependencies.songs), mLooper(dependencies.looper), mDaw(dependencies.daw),
      mDevice(dependencies.device),
      mClock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
    // Both stamps start from one clock reading, so they hold a real time before the first preset
    // load or execution; a default time_point would be the clock's epoch.
    mLastPresetLoad = mClock();
    mLastExecution = mLastPresetLoad;

    // These timers repeat until stopped: a held footswitch steps 250 ms after the hold is reported
    // and every 250 ms after that. Switching the looper on or off gives footswitches other
    // functions, so the release may no longer reach the stop() in released(); the connection to
    // looperActivatedChanged stops them instead.
    for (QTimer* timer : {&mBankUpTimer, &mBankDownTimer, &mVolumeUpTimer, &mVolumeDownTimer}) {
        timer->setInterval(kRepeatInterval);
        connect(&mUiModel, &FootswitchUiModel::looperActivatedChanged, timer, &QTimer::stop);
    }
    connect(&mBankUpTimer, &QTimer::timeout, this, [this] { executeBankOperation(BankStep::Up); });
    connect(&mBankDownTimer, &QTimer::timeout, this, [this] { executeBankOperation(BankStep::Down); });
    connect(&mVolumeUpTimer, &QTimer::timeout, this, [this] { changeLooperVolume(kLooperVolumeStep); });
    connect(&mVolumeDownTimer, &QTimer::timeout, this, [this] { changeLooperVolume(-kLooperVolumeStep); });

    // Each browsing step restarts this single shot, so three quick steps cause one full load, of
    // the last song reached. Afterwards browsing starts again from the active song.
    mSongLoadTimer.setSingleShot(true);
    mSongLoadTimer.setInterval(kSongLoadDelay);
    connect(&mSongLoadTimer, &QTimer::timeout, this, [this] {
        mSongs.loadSong(static_cast<unsigned>(mBrowsedSongSlot));
        mFirstSongBrowse = true;
    });
    mSetlistSongLoadTimer.setSingleShot(true);
    mSetlistSongLoadTimer.setInterval(kSongLoadDelay);
    // The setlist can go away during the delay, so it is checked again here and not only when the
    // step is made.
    connect(&mSetlistSongLoadTimer, &QTimer::timeout, this, [this] {
        if (mSongs.hasCurrentSetlist()) {
            mSongs.loadSetlistSong(mBrowsedSetlistPosition);
            mFirstSetlistBrowse = true;
        }
    });

    mUndoTimer.setSingleShot(true);
    mUndoTimer.setInterval(kLooperHoldDelay);
    connect(&mUndoTimer, &QTimer::timeout, this, [this] { mLooper.undo(); });
    mClearTimer.setSingleShot(true);
    mClearTimer.setInterval(kLooperHoldDelay);
    // The flag makes pressed() ignore play/stop and one-shot until the next record/overdub press
    // resets it.
    connect(&mClearTimer, &QTimer::timeout, this, [this] {
        mUiModel.setLoopCleared(true);
        mLooper.playStop();
    });

    // Executing the assignments toggles them, so a report that matches the state of the first
    // function (position 0) must be dropped; otherwise it would flip a footswitch that already
    // agrees with the device.
    mDevice.callOnFootswitchEffectsStateChanged(this, [this](zorv::FootswitchAddress address, bool active) {
        const auto index = static_cast<unsigned>(address);
        if (active != getFootswitchFunctionIsActive(index, 0)) {
            executeUserAssignments(index);
        }
    });
    mDevice.callOnFootswitchLinkGroupSet(
        this, [this](zorv::FootswitchAddress address, zorv::LinkGroup) { onLinkGroupSet(address); });
    // The device's song requests take the same route as the footswitches, including the step out
    // of effect mode. With neither song mode active the request is ignored.
    mDevice.callOnLoadNextSongReceived(this, [this] {
        if (mUiModel.getSongsModeActive()) {
            executeSongLoading(true);
        } else if (mUiModel.getSetlistSongsModeActive()) {
            executeSetlistSongLoading(true);
        }
    });
    mDevice.callOnLoadPrevSongReceived(this, [this] {
        if (mUiModel.getSongsModeActive()) {
            executeSongLoading(false);
        } else if (mUiModel.getSetlistSongsModeActive()) {
            executeSetlistSongLoading(false);
        }
    });
    // The next browsing step starts from the active song again. A full load still waiting reads
    // mBrowsedSongSlot when it fires, so it takes the slot received here.
    mDevice.callOnSongPresetListReceived(this, [this](unsigned songSlot) {
        mBrowsedSongSlot = static_cast<int>(songSlot);
        mFirstSongBrowse = true;
    });
}

// The gesture is the public method's name, giving for example "Unexpected index (12) given to
// footswitchHeld()".
void FootswitchFunctionExecutor::logUnexpectedFootswitchIndexError(const char* gesture, unsigned index) const
{
    Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                        "Unexpected index (" + std::to_string(index) + ") given to " + gesture + "()");
}

// Must pass before an index reaches mHeld, whose operator[] does no range check. A negative number
// converted to uint becomes very large and is refused as well.
bool FootswitchFunctionExecutor::validIndex(const char* gesture, unsigned index) const
{
    if (index < FootswitchUiModel::kFootswitchCount) {
        return true;
    }
    logUnexpectedFootswitchIndexError(gesture, index);
    return false;
}

void FootswitchFunctionExecutor::footswitchPressed(uint index)
{
    if (validIndex("footswitchPressed", index)) {
        pressed(index);
    }
}

void FootswitchFunctionExecutor::footswitchHeld(uint index)
{
    if (validIndex("footswitchHeld", index)) {
        held(index);
    }
}

void FootswitchFunctionExecutor::footswitchReleased(uint index)
{
    if (validIndex("footswitchReleased", index)) {
        released(index);
    }
}

void FootswitchFunctionExecutor::footswitchTurned(uint index, int /*encoderAngle*/)
{
    // No footswitch function acts on a turn yet; the index is still checked like every gesture's.
    if (validIndex("footswitchTurned", index)) {
        (void)mUiModel.getFootswitchFunction(index);
    }
}

// Both indices are checked before anything runs, so one bad index cancels the whole gesture. Only
// effect footswitches respond, first index1 and then index2; a pair with one effect footswitch
// runs just that one.
void FootswitchFunctionExecutor::dualFootswitchPressed(uint index1, uint index2)
{
    if (!validIndex("dualFootswitchPressed", index1) || !validIndex("dualFootswitchPressed", index2)) {
        return;
    }
    for (unsigned index : {index1, index2}) {
        if (mUiModel.getFootswitchFunction(index) == Code::Effect) {
            executeUserAssignments(mUiModel.getEffectFootswitchAssignmentIndex(index));
        }
    }
}

// The two footswitches may come in either order. When DAW mode is already on, nothing is set
// again.
void FootswitchFunctionExecutor::dualFootswitchHeld(uint index1, uint index2)
{
    if (!validIndex("dualFootswitchHeld", index1) || !validIndex("dualFootswitchHeld", index2)) {
        return;
    }
    const Code first = mUiModel.getFootswitchFunction(index1);
    const Code second = mUiModel.getFootswitchFunction(index2);
    const bool tapAndMode = (first == Code::TapTuner && second == Code::Mode) ||
                            (first == Code::Mode && second == Code::TapTuner);
    if (tapAndMode && mUiModel.getCurrentMode() != ModeLayout::Daw) {
        mUiModel.setCurrentMode(ModeLayout::Daw);
    }
}

// Handles the functions that act as soon as the footswitch goes down. Mode, tap/tuner and looper
// exit are left to released(), because a hold gives them another meaning that a press can't rule
// out yet.
void FootswitchFunctionExecutor::pressed(unsigned index)
{
    switch (mUiModel.getFootswitchFunction(index)) {
    case Code::BankUp:
        executeBankOperation(BankStep::Up);
        break;
    case Code::BankDown:
        executeBankOperation(BankStep::Down);
        break;
    case Code::Preset:
        executePresetLoad(index);
        break;
    case Code::Effect:
        executeUserAssignmentsAtFootswitch(index);
        break;
    case Code::LooperVolumeUp:
        changeLooperVolume(kLooperVolumeStep);
        closeTunerIfOpen();
        break;
    case Code::LooperVolumeDown:
        changeLooperVolume(-kLooperVolumeStep);
        closeTunerIfOpen();
        break;
    case Code::LooperUndo:
        mLooper.undo();
        closeTunerIfOpen();
        break;
    case Code::LooperHalfSpeed:
        mLooper.halfSpeedToggle();
        closeTunerIfOpen();
        break;
    case Code::LooperReverse:
        mLooper.fwdRwdToggle();
        closeTunerIfOpen();
        break;
    // Recording creates a loop again, so the cleared flag is reset and play/stop and one-shot work
    // from here on.
    case Code::LooperRecDub:
        mUiModel.setLoopCleared(false);
        mLooper.recDub();
        closeTunerIfOpen();
        break;
    case Code::LooperPlayStop:
        if (!mUiModel.getLoopCleared()) {
            mLooper.playStop();
            closeTunerIfOpen();
        }
        break;
    case Code::LooperOneShot:
        if (!mUiModel.getLoopCleared()) {
            mLooper.oneShot();
            closeTunerIfOpen();
        }
        break;
    case Code::SongPreset:
        executeSongPreset(index);
        break;
    case Code::NextSong:
        executeSongLoading(true);
        break;
    case Code::PrevSong:
        executeSongLoading(false);
        break;
    case Code::NextSetlistSong:
        executeSetlistSongLoading(true);
        break;
    case Code::PrevSetlistSong:
        executeSetlistSongLoading(false);
        break;
    case Code::DawClick:
        mDaw.sendDawModeClick();
        break;
    case Code::DawPreRoll:
        mDaw.sendDawModePreRoll();
        break;
    case Code::DawPunchIn:
        mDaw.sendDawModePunchIn();
        break;
    case Code::DawLoop:
        mDaw.sendDawModeLoop();
        break;
    case Code::DawStop:
        mDaw.sendDawModeStop();
        break;
    case Code::DawPlay:
        mDaw.sendDawModePlay();
        break;
    case Code::DawRecord:
        mDaw.sendDawModeRecord();
        break;
    // Return to zero follows the footswitch: true goes out on the press and false from released().
    case Code::DawReturnToZero:
        mDaw.sendDawModeReturnToZero(true);
        break;
    // Leaving DAW mode changes this footswitch's function before it is released. Without the
    // ignore flag that release would reach releaseMode() in preset mode and move straight on to
    // effect mode.
    case Code::DawExit:
        mUiModel.setCurrentMode(ModeLayout::Preset);
        mUiModel.setIgnoreFSMode(true);
        break;
    default:
        break;
    }
}

// Runs after the press of the same footswitch has been handled, so a held bank or volume
// footswitch has already made its first step and the timer only adds the repeats.
void FootswitchFunctionExecutor::held(unsigned index)
{
    switch (mUiModel.getFootswitchFunction(index)) {
    case Code::BankUp:
        mBankUpTimer.start();
        break;
    case Code::BankDown:
        mBankDownTimer.start();
        break;
    case Code::Effect:
        emit effectFootswitchHeld(index);
        executeSingleLooperHoldAssignments(index);
        break;
    // Switching the looper on can change what this footswitch does, so mHeld marks the coming
    // release to be swallowed whatever its function is by then.
    case Code::Mode:
        mUiModel.setLooperIsActive(true);
        mLooper.setActive(true);
        mHeld[index] = true;
        break;
    // A hold only opens the tuner. If it is already open, nothing is marked here and the release
    // closes it.
    case Code::TapTuner:
        if (!mUiModel.getTunerIsActive()) {
            emit tunerFunctionTriggered();
            mHeld[index] = true;
        }
        break;
    case Code::LooperVolumeUp:
        mVolumeUpTimer.start();
        break;
    case Code::LooperVolumeDown:
        mVolumeDownTimer.start();
        break;
    // A hold moves the looper between the position before and the one after the instrument. The
    // flag tells the release that the hold was meant, so the looper stays active.
    case Code::LooperExit:
        mLooper.setPosition(mLooper.getIsPre() ? zorv::ZQVLooperPosition::InstrumentPost
                                               : zorv::ZQVLooperPosition::InstrumentPre);
        mLooperPositionHeld = true;
        break;
    case Code::SongPreset:
        emit songPresetFootswitchHeld(index);
        break;
    default:
        break;
    }
}

// The held flag is tested before the function is looked up, because the hold itself may have
// changed the function. It is cleared at once, so exactly one release is swallowed.
void FootswitchFunctionExecutor::released(unsigned index)
{
    if (mHeld[index]) {
        mHeld[index] = false;
        return;
    }
    switch (mUiModel.getFootswitchFunction(index)) {
    case Code::BankUp:
        mBankUpTimer.stop();
        break;
    case Code::BankDown:
        mBankDownTimer.stop();
        break;
    case Code::Effect:
        releaseEffectFootswitch(index);
        break;
    case Code::Mode:
        releaseMode();
        break;
    // A short tap sets the tempo while the tuner is closed, and closes the tuner while it is open.
    case Code::TapTuner:
        if (mUiModel.getTunerIsActive()) {
            emit tunerFunctionTriggered();
        } else {
            mDevice.tempoButtonTap();
        }
        break;
    case Code::LooperVolumeUp:
        mVolumeUpTimer.stop();
        break;
    case Code::LooperVolumeDown:
        mVolumeDownTimer.stop();
        break;
    case Code::LooperExit:
        if (mLooperPositionHeld) {
            mLooperPositionHeld = false;
        } else {
            mUiModel.setLooperIsActive(false);
            mLooper.setActive(false);
        }
        break;
    case Code::DawReturnToZero:
        mDaw.sendDawModeReturnToZero(false);
        break;
    default:
        break;
    }
}

// Steps preset mode, effect page 0, the following pages, then preset mode again. The first empty
// page ends the round: with four pages of which page 2 is empty, the order is preset, page 0, page
// 1, preset. The remainder needs a page count above zero.
void FootswitchFunctionExecutor::releaseMode()
{
    if (mUiModel.getIgnoreFSMode()) {
        // The release of the DAW exit footswitch, which has become the mode footswitch meanwhile.
        mUiModel.setIgnoreFSMode(false);
        return;
    }
    if (mUiModel.getCurrentMode() == ModeLayout::Preset) {
        mAssignments.setPageIndex(0);
        mUiModel.setCurrentMode(ModeLayout::Effect);
        return;
    }
    const unsigned nextPage = (mAssignments.getPageIndex() + 1) % mAssignments.getPagesCount();
    if (nextPage != 0 && !mAssignments.isAssignmentsPageEmpty(nextPage)) {
        mAssignments.setPageIndex(nextPage);
    } else {
        mUiModel.setCurrentMode(ModeLayout::Preset);
    }
}

// In effect mode the first step only returns to preset mode, so that the user sees the banks
// before moving through them, and asks the model for a mode change on the next preset load.
void FootswitchFunctionExecutor::executeBankOperation(BankStep step)
{
    if (mUiModel.getCurrentMode() == ModeLayout::Effect) {
        mUiModel.setCurrentMode(ModeLayout::Preset);
        mUiModel.setChangeModeOnPresetLoad();
        return;
    }
    const int presets = mPresetLists.getPresetsList(mUiModel.getSelectedPresetType()).size();
    const int bankSize = mUiModel.getPresetModeBankSize();
    // Until a layout has given the banks a size there are no banks to step through.
    if (presets == 0 || bankSize <= 0) {
        return;
    }
    // Rounding up counts a partly filled last bank. Ten presets in banks of four make (10 + 3) / 4
    // = 3 banks, so Up from bank 2 wraps to 0 and Down from bank 0 wraps to 2.
    const int bank = mUiModel.getCurrentBankNumber();
    const int banks = (presets + bankSize - 1) / bankSize;
    if (step == BankStep::Up) {
        mUiModel.setCurrentBankNumber(banks > bank + 1 ? bank + 1 : 0);
    } else {
        mUiModel.setCurrentBankNumber(bank > 0 ? bank - 1 : banks - 1);
    }
}

// The row is the footswitch's offset plus the banks before it: offset 2 in bank 1 with four per
// bank gives row 6. In a partly filled last bank the row can pass the end, as offset 3 in bank 2
// gives 11 of ten presets, and the press does nothing. The list entry's displayIndex is what gets
// loaded, not the row.
void FootswitchFunctionExecutor::executePresetLoad(unsigned index)
{
    const Selection::Choice type = mUiModel.getSelectedPresetType();
    const bool songs = mUiModel.getSongsModeActive() || mUiModel.getSetlistSongsModeActive();
    const int bankSize = songs ? mUiModel.getSongsModeBankSize() : mUiModel.getPresetModeBankSize();
    const int offset = songs ? mUiModel.getSongsModeIndexOffset(index) : mUiModel.getPresetModeIndexOffset(index);
    const QList<PresetListExchangeInfo> presets = mPresetLists.getPresetsList(type);
    const int row = offset + bankSize * mUiModel.getCurrentBankNumber();
    // Before a layout has placed the presets every footswitch would stand for the first one.
    if (bankSize <= 0 || presets.isEmpty() || row < 0 || row >= presets.size()) {
        return;
    }
    mPresetLists.loadPreset(type, presets.at(row).displayIndex);
    mLastPresetLoad = mClock();
    if (mUiModel.getCloseTunerOnPresetLoad() && mUiModel.getTunerIsActive()) {
        emit tunerFunctionTriggered();
    }
}

// Ignored while a setlist song's full load is waiting, for a footswitch without a song position,
// and until the song's presets are updated. Positions and setlist indices count from 0 while the
// device calls take them from 1, so position 0 is song preset slot 1.
void FootswitchFunctionExecutor::executeSongPreset(unsigned index)
{
    const int position = songPresetPosition(static_cast<int>(index));
    if (mSetlistSongLoadTimer.isActive() || position < 0 || !mSongs.songPresetUpdated()) {
        return;
    }
    const SongFootswitch song = mSongs.songFootswitch(position);
    if (song.empty) {
        return;
    }
    const unsigned songSlot = mSongs.activeSongSlot();
    const auto songPresetSlot = static_cast<unsigned>(position + 1);
    if (mUiModel.getSetlistSongsModeActive()) {
        if (mSongs.hasCurrentSetlist()) {
            mDevice.loadSetlistSongPreset(static_cast<unsigned>(mSongs.currentSetlistIndex() + 1),
                                          static_cast<unsigned>(mSongs.currentSetlistSongIndex() + 1), songSlot,
                                          songPresetSlot, song.presetSlot);
        }
        return;
    }
    mDevice.loadSongPreset(songSlot, songPresetSlot, song.presetSlot);
}

// Returns true when the press was spent on leaving effect mode; the caller must then stop without
// changing the song.
bool FootswitchFunctionExecutor::leaveEffectsModeForSongOrBank()
{
    if (mUiModel.getCurrentMode() != ModeLayout::Effect) {
        return false;
    }
    mUiModel.setCurrentMode(ModeLayout::Preset);
    mUiModel.setChangeModeOnPresetLoad();
    return true;
}

// The first step starts from the active song and later ones from the last browsed slot, since the
// active song may lag behind until the full load. A target of -1 means there is no song that way,
// and nothing is loaded.
void FootswitchFunctionExecutor::executeSongLoading(bool next)
{
    if (leaveEffectsModeForSongOrBank()) {
        return;
    }
    int base = mBrowsedSongSlot;
    if (mFirstSongBrowse) {
        base = static_cast<int>(mSongs.activeSongSlot());
        mFirstSongBrowse = false;
    }
    const int target = next ? mSongs.songSlotAfter(base) : mSongs.songSlotBefore(base);
    if (target == -1) {
        return;
    }
    mBrowsedSongSlot = target;
    mSongLoadTimer.stop();
    mSongs.loadSongPartially(static_cast<unsigned>(target));
    mSongLoadTimer.start();
}

// Positions count from 1 and the current index from 0. With current index 3 (position 4), next
// gives 3 + 2 = 5 and previous gives 3 + 0 = 3; further steps add or subtract 1.
void FootswitchFunctionExecutor::executeSetlistSongLoading(bool next)
{
    if (leaveEffectsModeForSongOrBank() || !mSongs.hasCurrentSetlist()) {
        return;
    }
    int position = 0;
    if (mFirstSetlistBrowse) {
        position = mSongs.currentSetlistSongIndex() + (next ? 2 : 0);
        mFirstSetlistBrowse = false;
    } else {
        position = mBrowsedSetlistPosition + (next ? 1 : -1);
    }
    // Stepping past either end restarts browsing from the current song. The browsed position is
    // left as it was, so a load already waiting still takes the last valid one.
    if (!mSongs.setlistSongIndexValid(position - 1)) {
        mFirstSetlistBrowse = true;
        return;
    }
    mBrowsedSetlistPosition = position;
    mSetlistSongLoadTimer.stop();
    mSongs.selectSetlistSongPartially(position - 1);
    mSetlistSongLoadTimer.start();
}

// Reads the volume anew on each step, so repeats build on changes made elsewhere: 0.50 becomes
// 0.52, then 0.54.
void FootswitchFunctionExecutor::changeLooperVolume(float step)
{
    mLooper.setVolume(mLooper.getVolume() + step);
}

// The same signal opens and closes the tuner, so emitting it without this check would open a
// closed tuner.
void FootswitchFunctionExecutor::closeTunerIfOpen()
{
    if (mUiModel.getTunerIsActive()) {
        emit tunerFunctionTriggered();
    }
}
