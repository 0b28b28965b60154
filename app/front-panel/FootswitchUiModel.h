/*
 * Holds the footswitch state that readers poll through getters after a change signal. Setters and
 * slots change the state, the private layout pass turns it into one function code per footswitch,
 * and the signals say how much to redraw: everything, or a single footswitch. The signals carry
 * little data, so a listener reads the getters again. Some flags are merely kept here for other
 * objects and send no signal when set.
 */
#pragma once

#include "Interfaces/LooperInterface.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "footswitches/FootswitchEnums.h"
#include "front-panel/FootswitchFunctionCode.h"
#include "settings/FootswitchSettingsConverters.h"
#include "shell/Selection.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>

class FootswitchCurrentPreset;
class FootswitchSongs;
class IFootswitchDevice;
class IFootswitchPresetLists;
class PresetFootswitchAssignments;

// What each of the device's ten footswitches does right now, and the state the footswitch executor and the
// display updater read: the mode, the layouts, the banks, the loaded preset's list position, the tap light,
// the tuner and looper flags and the looper's last report. The settings reach it through its slots (the
// composition root connects the settings models); the device's reports through its own subscriptions.
// GUI thread only.
class FootswitchUiModel : public QObject
{
    Q_OBJECT

public:
    // Also the size of the code and offset arrays, so valid footswitch indices are 0 to 9.
    static constexpr int kFootswitchCount = 10;
    // The tap footswitch, redrawn alone when only the tap state changes.
    static constexpr int kTapFootswitch = 9;

    // The references must outlive this object.
    FootswitchUiModel(IFootswitchDevice& device, IFootswitchPresetLists& presetLists,
                      PresetFootswitchAssignments& assignments, FootswitchCurrentPreset& currentPreset,
                      FootswitchSongs& songs, QObject* parent = nullptr);

    // Throws std::out_of_range for an index of 10 or more.
    FootswitchFunctionCode getFootswitchFunction(unsigned index) const;
    // The footswitch's place within its bank, counted from 0. Throws std::out_of_range for an
    // index of 10 or more, as does the songs variant.
    int getPresetModeIndexOffset(unsigned index) const;
    int getSongsModeIndexOffset(unsigned index) const;
    // Depends on the current mode, so the result should not be kept across a mode change.
    unsigned getEffectFootswitchAssignmentIndex(unsigned index) const;
    // A FootswitchFunctionsList*, null when there is none.
    QVariant getEffectFootswitchAssignmentFunctions(unsigned index) const;
    // Both colours are read from the current preset at each call and are not stored here, unlike
    // the default preset colours below.
    FootswitchColors::Rgb getPresetFootswitchActiveColor() const;
    FootswitchColors::Rgb getPresetFootswitchInactiveColor() const;

    ModeLayout::Layout getCurrentMode() const { return mCurrentMode; }
    // Also reflects partial loads, which leave the list index, bank and preset type unchanged.
    // These can therefore belong to an earlier preset than this info.
    LoadedPresetInfo getLoadedPresetInfo() const { return mLoadedPresetInfo; }
    PresetModeLayout::Layout getPresetModeLayout() const { return mPresetModeLayout; }
    SongsModeLayout::Layout getSongsModeLayout() const { return mSongsModeLayout; }
    SongsLabelDisplay::Display getSongsLabelDisplay() const { return mSongsLabelDisplay; }
    FootswitchColors::Rgb getDefaultPresetColor() const { return mDefaultPresetColor; }
    FootswitchColors::Rgb getDefaultPresetColorInactive() const { return mDefaultPresetColorInactive; }
    // 0 until a layout with a bank has arrived; check for that before dividing by it.
    int getPresetModeBankSize() const { return mPresetModeBankSize; }
    int getSongsModeBankSize() const { return mSongsModeBankSize; }
    // Zero-based, or -1 when the looked-up list does not contain the preset.
    int getCurrentListIndex() const { return mCurrentListIndex; }
    int getCurrentSongsListIndex() const { return mCurrentSongsListIndex; }
    int getCurrentBankNumber() const { return mCurrentBankNumber; }
    int getCurrentSongsBankNumber() const { return mCurrentSongsBankNumber; }
    // The list of the last full preset load, whereas the selected type also follows
    // setSelectedPresetType.
    Selection::Choice getCurrentPresetType() const { return mCurrentPresetType; }
    Selection::Choice getSelectedPresetType() const { return mSelectedPresetType; }
    TapLed::Value getCurrentTapTempoLedMode() const { return mTapLedMode; }
    float getCurrentTapTempoBpm() const { return mTapTempoBpm; }
    // Stays true until resetMomentaryTapTempoLedTriggered is called; reading it does not clear it.
    bool getMomentaryTapTempoLedTriggered() const { return mMomentaryTapLedTriggered; }
    bool getTunerIsActive() const { return mTunerActive; }
    bool getLooperIsActive() const { return mLooperActive; }
    bool getSongsModeActive() const { return mSongsModeActive; }
    bool getSetlistSongsModeActive() const { return mSetlistSongsModeActive; }
    const zorv::LooperInterface::LooperData& getCurrentLooperData() const { return mLooperData; }
    bool getInitialPresetLoaded() const { return mInitialPresetLoaded; }
    bool getNodeSelectionPopupActive() const { return mNodeSelectionPopupActive; }
    bool getIgnoreFSMode() const { return mIgnoreFSMode; }
    bool getLoopCleared() const { return mLoopCleared; }
    bool getCloseTunerOnPresetLoad() const { return mCloseTunerOnPresetLoad; }

    // Does nothing when the mode is already current, so it cannot serve to force a redraw;
    // updateFootswitchLayout(true) does that.
    void setCurrentMode(ModeLayout::Layout mode);
    void setCurrentBankNumber(int bank);
    void setCurrentSongsBankNumber(int bank);
    // Always rebuilds the codes. Pass false to hold back the redraw, for instance when more
    // changes follow.
    void updateFootswitchLayout(bool updateDisplay);
    void setLooperIsActive(bool active);
    void setLoopCleared(bool cleared);
    void setChangeModeOnPresetLoad();
    void resetMomentaryTapTempoLedTriggered();
    // The list row of the display index in the list of `choice`, stored as the current (songs) list index;
    // 0 when that list does not exist.
    int updateCurrentListIndices(Selection::Choice choice, int displayIndex);
    // Recomputes both bank numbers from the list indices.
    void updateBankSizes();

    // The three mode setters return true when the flag changed. They do not clear one another, so
    // a switch from one mode to another takes two calls; updateDisplay = false on the first avoids
    // a redraw in between.
    bool setSongsModeActive(bool active, bool updateDisplay = true);
    bool setSetlistSongsModeActive(bool active, bool updateDisplay = true);
    bool setSetlistsModeActive(bool active, bool updateDisplay = true);
    void setSelectedPresetType(Selection::Choice type);
    // This flag and the next are only stored: they neither affect the codes nor send a signal.
    void setNodeSelectionPopupActive(bool active) { mNodeSelectionPopupActive = active; }
    void setIgnoreFSMode(bool active) { mIgnoreFSMode = active; }

signals:
    // Any footswitch may have changed, so all of them need to be read again.
    void dataChanged();
    // Only the footswitch with this index needs a redraw; the model sends it for the tap
    // footswitch.
    void ftswDataChanged(int indx);
    // Arrives before the codes are rebuilt; the dataChanged that follows marks them as ready.
    void looperActivatedChanged();
    void presetNameChanged(QString presetName);

public slots:
    void onPresetModeLayoutChanged(PresetModeLayout::Layout layout);
    void onSongsModeLayoutChanged(SongsModeLayout::Layout layout);
    void onSongsLabelDisplayChanged(SongsLabelDisplay::Display display);
    void onEffectsModeLayoutChanged(EffectsModeLayout::Layout layout);
    void onModeLayoutChanged(ModeLayout::Layout layout);
    void onTapLedChanged(TapLed::Value value);
    void onSongPresetAssignmentRequested(uint songSlot, uint songPresetSlot, uint userPresetSlot);
    void onSongPresetAssigned();
    void onSetlistsSongsReceived();
    // The default colours are kept apart from the current preset's own; a change of either kind
    // sends dataChanged.
    void onDefaultPresetFootswitchColorChanged(FootswitchColors::Rgb color);
    void onDefaultPresetFootswitchColorInactiveChanged(FootswitchColors::Rgb color);
    void onCloseTunerOnPresetLoadChanged(bool close);
    void onFtswAssignmentsChanged();
    void onFtswAssignmentsPageIndexChanged(uint pageIndex);
    void onTunerActiveChanged(bool active);
    // The one slot that can change mode, song flags, preset type, list index and bank together,
    // with a single dataChanged at the end.
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);
    void onFavoritePresetsListChanged();
    void onSongLoaded(uint slot, bool partially);
    void onPresetNameChanged(QString presetName);
    void onPresetFootswitchColorsChanged();

private:
    using Codes = std::array<FootswitchFunctionCode, kFootswitchCount>;
    using Offsets = std::array<int, kFootswitchCount>;

    // Must run after a change to the looper flag, the mode, a layout or one of the three song and
    // setlist flags, as the codes are cached and not worked out on reading.
    void performLayoutPasses();
    void setPresetCodes(Codes& codes) const;
    void setEffectCodes(Codes& codes) const;
    // Chooses the index that list lookups write: the songs one when true, the preset one
    // otherwise.
    bool songsOrSetlistSongsMode() const { return mSongsModeActive || mSetlistSongsModeActive; }
    void storeListIndexOf(Selection::Choice choice, int displayIndex);
    bool setModeFlag(bool& flag, bool active, bool updateDisplay);

    IFootswitchDevice& mDevice;
    IFootswitchPresetLists& mPresetLists;
    PresetFootswitchAssignments& mAssignments;
    FootswitchCurrentPreset& mCurrentPreset;
    FootswitchSongs& mSongs;

    // Written by the constructor and the layout pass alone.
    Codes mCodes{};
    ModeLayout::Layout mCurrentMode = ModeLayout::Preset;
    LoadedPresetInfo mLoadedPresetInfo;
    PresetModeLayout::Layout mPresetModeLayout = PresetModeLayout::SixPresets;
    SongsModeLayout::Layout mSongsModeLayout = SongsModeLayout::SixPresetsLowerLeft;
    SongsLabelDisplay::Display mSongsLabelDisplay = SongsLabelDisplay::LabelAndPreset;
    EffectsModeLayout::Layout mEffectsModeLayout = EffectsModeLayout::EightEffects;
    FootswitchColors::Rgb mDefaultPresetColor = FootswitchColors::BlueFull;
    FootswitchColors::Rgb mDefaultPresetColorInactive = FootswitchColors::Off;
    // The layouts above have defaults, but the sizes and offsets do not follow from them: they
    // stay 0 until the layout slots are called.
    int mPresetModeBankSize = 0;
    int mSongsModeBankSize = 0;
    Offsets mPresetModeOffsets{};
    Offsets mSongsModeOffsets{};
    // The preset and songs positions are separate, so going into a song mode and back does not
    // lose the preset position.
    int mCurrentListIndex = 0;
    int mCurrentSongsListIndex = 0;
    int mCurrentBankNumber = 0;
    int mCurrentSongsBankNumber = 0;
    Selection::Choice mCurrentPresetType = Selection::My;
    // Undefined differs from every real list, so the first selection is not dismissed as
    // unchanged.
    Selection::Choice mSelectedPresetType = Selection::Undefined;
    TapLed::Value mTapLedMode = TapLed::Off;
    float mTapTempoBpm = 0.0f;
    bool mMomentaryTapLedTriggered = false;
    bool mTunerActive = false;
    bool mLooperActive = false;
    bool mSongsModeActive = false;
    bool mSetlistSongsModeActive = false;
    // Has no getter; it shows only through the codes, where it blanks the preset footswitches and,
    // outside EightEffects, the two bank ones.
    bool mSetlistsModeActive = false;
    zorv::LooperInterface::LooperData mLooperData;
    // Set by request and cleared by the next full preset load.
    bool mChangeModeOnPresetLoad = false;
    // Becomes true with the first full preset load and is never reset.
    bool mInitialPresetLoaded = false;
    bool mNodeSelectionPopupActive = false;
    bool mIgnoreFSMode = false;
    bool mLoopCleared = false;
    bool mCloseTunerOnPresetLoad = true;
};
