/*
 * Works out what each of the ten footswitches does and tells listeners when to redraw. The layout
 * slots store their setting, call performLayoutPasses to rebuild mCodes and emit dataChanged last,
 * so that readers find finished codes. Tap changes skip the rebuild and announce the tap
 * footswitch alone. List index and bank number exist twice, once for presets and once for songs,
 * and the songs and setlist songs flags choose which index a lookup writes. Code that changes
 * several of these must therefore set the flags first, then store the index, then derive the bank.
 */
#include "front-panel/FootswitchUiModel.h"

#include "footswitches/PresetFootswitchAssignments.h"
#include "front-panel/FootswitchSources.h"
#include "front-panel/IFootswitchDevice.h"
#include "log/Logger.h"

namespace {

using Code = FootswitchFunctionCode;

// How a layout deals the preset list out to the footswitches. Row 8 of a list under kSixPresets,
// for example, lies in bank 1 (8 / 6) at offset 2, which is footswitch 8.
struct BankLayout
{
    int bankSize;
    // Indexed by footswitch number. Footswitches that play no preset hold 0 as well, so an offset
    // of 0 means the first preset of the bank only where the function code is a preset one.
    std::array<int, FootswitchUiModel::kFootswitchCount> offsets;
};

// Preset footswitches are numbered from the lower row (6, 7, 8) to the upper one (1, 2, 3).
constexpr BankLayout kSixPresets{6, {0, 3, 4, 5, 0, 0, 0, 1, 2, 0}};
// Footswitches 6, 7 and 8 play the three presets of the bank; setPresetCodes gives 1, 2 and 3 to
// effects in these layouts.
constexpr BankLayout kLowerThree{3, {0, 0, 0, 0, 0, 0, 0, 1, 2, 0}};
// The mirror case: 1, 2 and 3 play the bank, and 6, 7 and 8 go to effects.
constexpr BankLayout kUpperThree{3, {0, 0, 1, 2, 0, 0, 0, 0, 0, 0}};

// Null for a layout without a bank of its own; the callers then keep the size and offsets they
// had.
const BankLayout* bankLayoutOf(PresetModeLayout::Layout layout)
{
    switch (layout) {
    case PresetModeLayout::SixPresets:
        return &kSixPresets;
    case PresetModeLayout::ThreeEffectsThreePresets:
        return &kLowerThree;
    case PresetModeLayout::ThreePresetsThreeEffects:
        return &kUpperThree;
    default:
        return nullptr;
    }
}

// The Off, LowerLeft and UpperLeft variants of a split share one bank, because they do not change
// which preset a footswitch plays.
const BankLayout* bankLayoutOf(SongsModeLayout::Layout layout)
{
    switch (layout) {
    case SongsModeLayout::SixPresetsOff:
    case SongsModeLayout::SixPresetsLowerLeft:
    case SongsModeLayout::SixPresetsUpperLeft:
        return &kSixPresets;
    case SongsModeLayout::ThreeEffectsThreePresetsOff:
    case SongsModeLayout::ThreeEffectsThreePresetsLowerLeft:
        return &kLowerThree;
    case SongsModeLayout::ThreePresetsThreeEffectsOff:
    case SongsModeLayout::ThreePresetsThreeEffectsUpperLeft:
        return &kUpperThree;
    default:
        return nullptr;
    }
}

// No bank exists while no layout has given a bank size; the first bank is the answer then.
int bankOf(int listIndex, int bankSize)
{
    // Integer division drops the remainder: with a bank size of 6, rows 0 to 5 give bank 0 and row
    // 6 gives bank 1. The -1 of a preset missing from its list gives bank 0 too, since the
    // division rounds toward zero.
    return bankSize > 0 ? listIndex / bankSize : 0;
}

// Leaves 0, 4, 5 and 9 as they are, so the caller must have set those or set them afterwards.
void setUpperAndLower(std::array<Code, FootswitchUiModel::kFootswitchCount>& codes, Code upper, Code lower)
{
    codes[1] = codes[2] = codes[3] = upper;
    codes[6] = codes[7] = codes[8] = lower;
}

// Tabs 5 and 6 are the ones onPresetLoaded treats as songs and setlists. They map to the user
// presets because song footswitches refer to user preset slots. An unknown tab gets the same
// answer, but is logged.
Selection::Choice choiceOfTab(zorv::TabType tab)
{
    switch (static_cast<int>(tab)) {
    case 1:
        return Selection::My;
    case 2:
        return Selection::Favorite;
    case 3:
        return Selection::Cloud;
    case 4:
        return Selection::Factory;
    case 5:
    case 6:
        return Selection::My;
    default:
        Logger::get().write(LogCategory::Backend, spdlog::level::info,
                            "Unhandled enum: using Selection::Choice::My");
        return Selection::My;
    }
}

} // namespace

// Only subscribes and sets start values. No layout pass runs here, so each footswitch answers None
// until the first one, and both bank sizes stay 0 until a layout slot delivers a layout that has a
// bank.
FootswitchUiModel::FootswitchUiModel(IFootswitchDevice& device, IFootswitchPresetLists& presetLists,
                                     PresetFootswitchAssignments& assignments,
                                     FootswitchCurrentPreset& currentPreset, FootswitchSongs& songs,
                                     QObject* parent)
    : QObject(parent), mDevice(device), mPresetLists(presetLists), mAssignments(assignments),
      mCurrentPreset(currentPreset), mSongs(songs)
{
    mCodes.fill(Code::None);
    mLooperData.position = zorv::ZQVLooperPosition::InstrumentPost;
    mLooperData.volume = 0.0f;

    connect(&mCurrentPreset, &FootswitchCurrentPreset::footswitchColorsChanged, this,
            &FootswitchUiModel::onPresetFootswitchColorsChanged);
    connect(&mCurrentPreset, &FootswitchCurrentPreset::presetNameChanged, this,
            &FootswitchUiModel::onPresetNameChanged);
    connect(&mAssignments, &PresetFootswitchAssignments::assignmentsChanged, this,
            &FootswitchUiModel::onFtswAssignmentsChanged);
    connect(&mAssignments, &PresetFootswitchAssignments::pageIndexChanged, this,
            &FootswitchUiModel::onFtswAssignmentsPageIndexChanged);
    connect(&mSongs, &FootswitchSongs::songPresetAssignmentRequested, this,
            &FootswitchUiModel::onSongPresetAssignmentRequested);
    connect(&mSongs, &FootswitchSongs::songLoaded, this, &FootswitchUiModel::onSongLoaded);

    mDevice.callOnTapLedChanged(this, [this](zorv::GlobalSettings::TapLed value) {
        mTapLedMode = static_cast<TapLed::Value>(value);
        emit ftswDataChanged(kTapFootswitch);
    });
    mDevice.callOnTapTempoBpmChanged(this, [this](float bpm) {
        mTapTempoBpm = bpm;
        // In momentary mode each tempo report arms the flag, even one that repeats the same tempo.
        // It stays set until resetMomentaryTapTempoLedTriggered is called.
        if (mTapLedMode == TapLed::Momentary) {
            mMomentaryTapLedTriggered = true;
        }
        emit ftswDataChanged(kTapFootswitch);
    });
    mDevice.callOnLooperDataChanged(this, [this](const zorv::LooperInterface::LooperData& data) {
        mLooperData = data;
        emit dataChanged();
    });
    mDevice.callOnEffectsModeLayoutChanged(this, [this](zorv::GlobalSettings::EffectsFootswitchModeLayout layout) {
        mEffectsModeLayout = EffectsModeLayout::fromSDKLayout(layout);
    });
}

FootswitchFunctionCode FootswitchUiModel::getFootswitchFunction(unsigned index) const
{
    return mCodes.at(index);
}

int FootswitchUiModel::getPresetModeIndexOffset(unsigned index) const
{
    return mPresetModeOffsets.at(index);
}

int FootswitchUiModel::getSongsModeIndexOffset(unsigned index) const
{
    return mSongsModeOffsets.at(index);
}

// In Preset mode the footswitch number is itself the assignment index. In the other modes the
// assignments object translates it.
unsigned FootswitchUiModel::getEffectFootswitchAssignmentIndex(unsigned index) const
{
    return mCurrentMode == ModeLayout::Preset ? index : mAssignments.hwFootswitchIndexToAssignmentIndex(index);
}

QVariant FootswitchUiModel::getEffectFootswitchAssignmentFunctions(unsigned index) const
{
    return mAssignments.getFunctionsList(getEffectFootswitchAssignmentIndex(index));
}

FootswitchColors::Rgb FootswitchUiModel::getPresetFootswitchActiveColor() const
{
    return mCurrentPreset.footswitchActiveColor();
}

FootswitchColors::Rgb FootswitchUiModel::getPresetFootswitchInactiveColor() const
{
    return mCurrentPreset.footswitchInactiveColor();
}

void FootswitchUiModel::setCurrentMode(ModeLayout::Layout mode)
{
    if (mode == mCurrentMode) {
        return;
    }
    mCurrentMode = mode;
    performLayoutPasses();
    emit dataChanged();
}

// Moves the bank without touching the list index, so the bank can be one that does not hold the
// loaded preset. The next updateBankSizes returns it to the bank of the stored index.
void FootswitchUiModel::setCurrentBankNumber(int bank)
{
    if (bank != mCurrentBankNumber) {
        mCurrentBankNumber = bank;
        emit dataChanged();
    }
}

void FootswitchUiModel::setCurrentSongsBankNumber(int bank)
{
    if (bank != mCurrentSongsBankNumber) {
        mCurrentSongsBankNumber = bank;
        emit dataChanged();
    }
}

void FootswitchUiModel::updateFootswitchLayout(bool updateDisplay)
{
    performLayoutPasses();
    if (updateDisplay) {
        emit dataChanged();
    }
}

// Has no check for an unchanged value: each call rebuilds the codes and sends both signals.
void FootswitchUiModel::setLooperIsActive(bool active)
{
    mLooperActive = active;
    // Sent before the layout pass, so a directly connected listener already sees the new looper
    // flag but still reads the old footswitch codes. Listeners that need the codes should wait for
    // dataChanged.
    emit looperActivatedChanged();
    performLayoutPasses();
    emit dataChanged();
}

// Only setting the flag asks for a redraw, and it does so even if the flag was already set.
// Clearing it is silent.
void FootswitchUiModel::setLoopCleared(bool cleared)
{
    mLoopCleared = cleared;
    if (cleared) {
        emit dataChanged();
    }
}

// Arms a single switch to Effect mode, which the next full preset load carries out and disarms.
void FootswitchUiModel::setChangeModeOnPresetLoad()
{
    mChangeModeOnPresetLoad = true;
}

void FootswitchUiModel::resetMomentaryTapTempoLedTriggered()
{
    mMomentaryTapLedTriggered = false;
}

// Without a list the stored index stays as it was and only the return value is 0. A list that
// lacks the preset is different: -1 is stored and returned.
int FootswitchUiModel::updateCurrentListIndices(Selection::Choice choice, int displayIndex)
{
    const std::optional<int> row = mPresetLists.listIndexByDisplayIndex(choice, displayIndex);
    if (!row) {
        return 0;
    }
    (songsOrSetlistSongsMode() ? mCurrentSongsListIndex : mCurrentListIndex) = *row;
    return *row;
}

// The bank sizes themselves do not change here. A size of 0 means no layout has supplied one yet,
// and that bank number is left alone. With list index 8, a size of 3 gives bank 2 and a size of 6
// gives bank 1.
void FootswitchUiModel::updateBankSizes()
{
    if (mPresetModeBankSize != 0) {
        mCurrentBankNumber = bankOf(mCurrentListIndex, mPresetModeBankSize);
    }
    if (mSongsModeBankSize != 0) {
        mCurrentSongsBankNumber = bankOf(mCurrentSongsListIndex, mSongsModeBankSize);
    }
}

// Shared by the three mode setters. It changes only the flag it is given, so the other two modes
// stay as they were. Returns whether the flag changed; an unchanged flag costs neither a layout
// pass nor a redraw.
bool FootswitchUiModel::setModeFlag(bool& flag, bool active, bool updateDisplay)
{
    if (flag == active) {
        return false;
    }
    flag = active;
    performLayoutPasses();
    if (updateDisplay) {
        emit dataChanged();
    }
    return true;
}

bool FootswitchUiModel::setSongsModeActive(bool active, bool updateDisplay)
{
    return setModeFlag(mSongsModeActive, active, updateDisplay);
}

bool FootswitchUiModel::setSetlistSongsModeActive(bool active, bool updateDisplay)
{
    return setModeFlag(mSetlistSongsModeActive, active, updateDisplay);
}

bool FootswitchUiModel::setSetlistsModeActive(bool active, bool updateDisplay)
{
    return setModeFlag(mSetlistsModeActive, active, updateDisplay);
}

void FootswitchUiModel::storeListIndexOf(Selection::Choice choice, int displayIndex)
{
    updateCurrentListIndices(choice, displayIndex);
}

// Used when another preset list is chosen without loading from it, so mCurrentPresetType keeps the
// list of the last full load.
void FootswitchUiModel::setSelectedPresetType(Selection::Choice type)
{
    if (type == mSelectedPresetType) {
        return;
    }
    mSelectedPresetType = type;
    // Looks the loaded preset's slot up in the newly chosen list. The bank is derived from the
    // result, so this has to come before updateBankSizes.
    storeListIndexOf(type, static_cast<int>(mPresetLists.loadedPresetInfo().presetSlot));
    updateBankSizes();
    performLayoutPasses();
    emit dataChanged();
}

// A changed favourites list can move the loaded preset to another row, so its index and bank are
// looked up again. While another list is selected the stored index does not refer to the
// favourites.
void FootswitchUiModel::onFavoritePresetsListChanged()
{
    if (mSelectedPresetType != Selection::Favorite) {
        return;
    }
    storeListIndexOf(mSelectedPresetType, static_cast<int>(mPresetLists.loadedPresetInfo().presetSlot));
    updateBankSizes();
    performLayoutPasses();
    emit dataChanged();
}

// The list index survives a layout change and the bank is derived again from it, so the stored
// preset stays within the bank: index 8 moves from bank 1 to bank 2 when the size drops from 6 to
// 3.
void FootswitchUiModel::onPresetModeLayoutChanged(PresetModeLayout::Layout layout)
{
    mPresetModeLayout = layout;
    if (const BankLayout* bank = bankLayoutOf(layout)) {
        mPresetModeBankSize = bank->bankSize;
        mPresetModeOffsets = bank->offsets;
    }
    if (mPresetModeBankSize != 0) {
        mCurrentBankNumber = bankOf(mCurrentListIndex, mPresetModeBankSize);
    }
    performLayoutPasses();
    emit dataChanged();
}

// The same steps as for the preset mode layout, on the songs' own size, offsets and bank number.
void FootswitchUiModel::onSongsModeLayoutChanged(SongsModeLayout::Layout layout)
{
    mSongsModeLayout = layout;
    if (const BankLayout* bank = bankLayoutOf(layout)) {
        mSongsModeBankSize = bank->bankSize;
        mSongsModeOffsets = bank->offsets;
    }
    if (mSongsModeBankSize != 0) {
        mCurrentSongsBankNumber = bankOf(mCurrentSongsListIndex, mSongsModeBankSize);
    }
    performLayoutPasses();
    emit dataChanged();
}

void FootswitchUiModel::onSongsLabelDisplayChanged(SongsLabelDisplay::Display display)
{
    mSongsLabelDisplay = display;
    performLayoutPasses();
    emit dataChanged();
}

void FootswitchUiModel::onEffectsModeLayoutChanged(EffectsModeLayout::Layout layout)
{
    mEffectsModeLayout = layout;
    performLayoutPasses();
    emit dataChanged();
}

void FootswitchUiModel::onModeLayoutChanged(ModeLayout::Layout layout)
{
    setCurrentMode(layout);
}

void FootswitchUiModel::onTapLedChanged(TapLed::Value value)
{
    mTapLedMode = value;
    emit ftswDataChanged(kTapFootswitch);
}

// Passes a song's preset request on to the device, through the setlist call while a setlist is
// being played. If one is being played but there is no current setlist, nothing is sent.
void FootswitchUiModel::onSongPresetAssignmentRequested(uint songSlot, uint songPresetSlot, uint userPresetSlot)
{
    if (!mSongs.setlistActive()) {
        mDevice.loadSongPreset(songSlot, songPresetSlot, userPresetSlot);
        return;
    }
    if (mSongs.hasCurrentSetlist()) {
        // The indices are zero-based and the device call gets them one-based: setlist index 0 with
        // song index 2 is sent as 1 and 3.
        mDevice.loadSetlistSongPreset(static_cast<unsigned>(mSongs.currentSetlistIndex() + 1),
                                      static_cast<unsigned>(mSongs.currentSetlistSongIndex() + 1), songSlot,
                                      songPresetSlot, userPresetSlot);
    }
}

void FootswitchUiModel::onSongPresetAssigned()
{
    updateFootswitchLayout(true);
}

void FootswitchUiModel::onSetlistsSongsReceived()
{
    updateFootswitchLayout(true);
}

void FootswitchUiModel::onDefaultPresetFootswitchColorChanged(FootswitchColors::Rgb color)
{
    mDefaultPresetColor = color;
    emit dataChanged();
}

void FootswitchUiModel::onDefaultPresetFootswitchColorInactiveChanged(FootswitchColors::Rgb color)
{
    mDefaultPresetColorInactive = color;
    emit dataChanged();
}

void FootswitchUiModel::onCloseTunerOnPresetLoadChanged(bool close)
{
    mCloseTunerOnPresetLoad = close;
}

void FootswitchUiModel::onFtswAssignmentsChanged()
{
    emit dataChanged();
}

// The page matters only in Effect mode; in Preset mode the assignment index does not go through
// the assignments object.
void FootswitchUiModel::onFtswAssignmentsPageIndexChanged(uint /*pageIndex*/)
{
    if (mCurrentMode == ModeLayout::Effect) {
        emit dataChanged();
    }
}

// No layout pass is needed, since the codes do not depend on the tuner flag.
void FootswitchUiModel::onTunerActiveChanged(bool active)
{
    mTunerActive = active;
    emit dataChanged();
}

// Brings the model in line with a loaded preset. The order matters: the mode flags decide which
// list index is written, the index decides the bank, and the layout pass needs the flags and the
// mode settled.
void FootswitchUiModel::onPresetLoaded(LoadedPresetInfo info)
{
    mLoadedPresetInfo = info;
    // A partial load updates the stored info and nothing else. It does not use up a pending mode
    // change either.
    if (info.partially) {
        return;
    }

    const int tab = static_cast<int>(info.tab);
    const bool setlistSong = info.setlistSlot != 0 && info.setlistSongSlot != 0;
    // A sync report sets all three modes from the tab. Tab 6 with both setlist slots set means
    // setlist songs; with either slot 0 it means setlists. Any tab other than 5 and 6 switches all
    // three off.
    if (info.sync) {
        mSongsModeActive = tab == 5;
        mSetlistSongsModeActive = tab == 6 && setlistSong;
        mSetlistsModeActive = tab == 6 && !setlistSong;
    } else if (tab == 6 && mSetlistSongsModeActive) {
        // Without sync the modes normally stay. The exception is a tab 6 load during setlist songs
        // mode, which falls back to setlists mode when either slot is 0.
        mSongsModeActive = false;
        mSetlistSongsModeActive = setlistSong;
        mSetlistsModeActive = !setlistSong;
    }

    const Selection::Choice type = choiceOfTab(info.tab);
    mCurrentPresetType = type;
    mSelectedPresetType = type;
    storeListIndexOf(type, static_cast<int>(info.presetSlot));
    updateBankSizes();

    if (mTapLedMode == TapLed::Momentary) {
        mMomentaryTapLedTriggered = true;
    }
    // Assigned directly rather than through setCurrentMode, which would run a layout pass and send
    // a redraw of its own before the ones below.
    if (mChangeModeOnPresetLoad) {
        mCurrentMode = ModeLayout::Effect;
        mChangeModeOnPresetLoad = false;
    }
    mInitialPresetLoaded = true;
    performLayoutPasses();
    emit dataChanged();
}

// A partial load makes the song active without loading presets, and is not followed by a redraw
// here.
void FootswitchUiModel::onSongLoaded(uint /*slot*/, bool partially)
{
    if (!partially) {
        updateFootswitchLayout(true);
    }
}

void FootswitchUiModel::onPresetNameChanged(QString presetName)
{
    emit presetNameChanged(presetName);
}

void FootswitchUiModel::onPresetFootswitchColorsChanged()
{
    emit dataChanged();
}

// Expects the bank codes in 0 and 5 to be in place already. Outside the song modes they stay
// BankUp and BankDown; in them they become previous and next song. Then the layout hands one row
// over to effects if it is a split one.
void FootswitchUiModel::setPresetCodes(Codes& codes) const
{
    if (songsOrSetlistSongsMode()) {
        setUpperAndLower(codes, Code::SongPreset, Code::SongPreset);
        codes[0] = mSetlistSongsModeActive ? Code::PrevSetlistSong : Code::PrevSong;
        codes[5] = mSetlistSongsModeActive ? Code::NextSetlistSong : Code::NextSong;
        switch (mSongsModeLayout) {
        case SongsModeLayout::ThreeEffectsThreePresetsOff:
        case SongsModeLayout::ThreeEffectsThreePresetsLowerLeft:
            codes[1] = codes[2] = codes[3] = Code::Effect;
            break;
        case SongsModeLayout::ThreePresetsThreeEffectsOff:
        case SongsModeLayout::ThreePresetsThreeEffectsUpperLeft:
            codes[6] = codes[7] = codes[8] = Code::Effect;
            break;
        default:
            break;
        }
        return;
    }
    setUpperAndLower(codes, Code::Preset, Code::Preset);
    if (mPresetModeLayout == PresetModeLayout::ThreePresetsThreeEffects) {
        codes[6] = codes[7] = codes[8] = Code::Effect;
    } else if (mPresetModeLayout == PresetModeLayout::ThreeEffectsThreePresets) {
        codes[1] = codes[2] = codes[3] = Code::Effect;
    }
}

// Footswitches 0 and 5 are effects only in the EightEffects layout, which takes precedence over
// the song modes. With another layout and no song or setlist mode they keep the bank codes
// performLayoutPasses wrote.
void FootswitchUiModel::setEffectCodes(Codes& codes) const
{
    setUpperAndLower(codes, Code::Effect, Code::Effect);
    if (mEffectsModeLayout == EffectsModeLayout::EightEffects) {
        codes[0] = codes[5] = Code::Effect;
    } else if (mSongsModeActive) {
        codes[0] = Code::PrevSong;
        codes[5] = Code::NextSong;
    } else if (mSetlistSongsModeActive) {
        codes[0] = Code::PrevSetlistSong;
        codes[5] = Code::NextSetlistSong;
    } else if (mSetlistsModeActive) {
        codes[0] = codes[5] = Code::None;
    }
}

// Rebuilds mCodes from the current state and sends no signal, which is left to the caller. The
// cases are in order of precedence: the looper overrides any mode, and setlists take over only in
// Preset mode. Footswitch 9 is TapTuner in all of them.
void FootswitchUiModel::performLayoutPasses()
{
    if (mLooperActive) {
        mCodes = {Code::LooperVolumeUp, Code::LooperUndo,       Code::LooperHalfSpeed, Code::LooperReverse,
                  Code::LooperExit,     Code::LooperVolumeDown, Code::LooperRecDub,    Code::LooperPlayStop,
                  Code::LooperOneShot,  Code::TapTuner};
        return;
    }
    // While setlists are active there is no preset to play from the footswitches, so only the mode
    // and tap footswitches keep a function.
    if (mCurrentMode == ModeLayout::Preset && mSetlistsModeActive) {
        mCodes.fill(Code::None);
        mCodes[4] = Code::Mode;
        mCodes[9] = Code::TapTuner;
        return;
    }
    if (mCurrentMode == ModeLayout::Daw) {
        mCodes = {Code::DawClick,        Code::DawPreRoll, Code::DawPunchIn, Code::DawLoop,   Code::DawExit,
                  Code::DawReturnToZero, Code::DawStop,    Code::DawPlay,    Code::DawRecord, Code::TapTuner};
        return;
    }
    // Defaults for the four outer footswitches, written before the mode's own codes because
    // setPresetCodes and setEffectCodes overwrite 0 and 5 only in some cases.
    mCodes[0] = Code::BankUp;
    mCodes[4] = Code::Mode;
    mCodes[5] = Code::BankDown;
    mCodes[9] = Code::TapTuner;
    if (mCurrentMode == ModeLayout::Preset) {
        setPresetCodes(mCodes);
    } else if (mCurrentMode == ModeLayout::Effect) {
        setEffectCodes(mCodes);
    }
}
