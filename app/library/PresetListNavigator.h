#pragma once

#include "Shared/PresetTypes.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "library/PresetListExchangeInfo.h"
#include "shell/Selection.h"

#include <QList>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <vector>

class IPresetsManager;

// Which preset is loaded (its list, display index, song and setlist slots, and whether the load was only
// partial), and the presets the user has selected in that list for operations on several at once. Loads go
// to the device through it; the loaded state comes back only through onPresetLoaded, whoever asked for the
// load. The selection changes on the native side only when another preset is loaded; otherwise the views
// keep it in step with the lists through the operations below. GUI thread only.
class PresetListNavigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentDisplayIndex READ currentDisplayIndex NOTIFY currentDisplayIndexChanged)
    Q_PROPERTY(std::vector<int> selectedDisplayIndices READ selectedDisplayIndices NOTIFY
                   selectedDisplayIndicesChanged)
    Q_PROPERTY(Selection::Choice currentPresetType READ currentPresetType NOTIFY currentPresetTypeChanged)
    Q_PROPERTY(uint songSlot READ songSlot NOTIFY songSlotChanged)
    Q_PROPERTY(uint songPresetSlot READ songPresetSlot NOTIFY songPresetSlotChanged)
    Q_PROPERTY(uint setlistSlot READ setlistSlot NOTIFY setlistSlotChanged)
    Q_PROPERTY(uint setlistSongSlot READ setlistSongSlot NOTIFY setlistSongSlotChanged)
    Q_PROPERTY(bool presetPartiallyLoaded READ presetPartiallyLoaded NOTIFY presetPartiallyLoadedChanged)
    // The user slot of the loaded preset when it is a user preset, loaded from the user list or from the
    // favourites (which point into it); -1 otherwise. Saving and exporting treat both alike.
    Q_PROPERTY(int loadedUserSlot READ loadedUserSlot NOTIFY loadedUserSlotChanged)

public:
    // The manager is not owned and must outlive the navigator.
    explicit PresetListNavigator(IPresetsManager& presetsManager, QObject* parent = nullptr);

    int currentDisplayIndex() const;
    std::vector<int> selectedDisplayIndices() const;
    Selection::Choice currentPresetType() const;
    uint songSlot() const;
    uint songPresetSlot() const;
    uint setlistSlot() const;
    uint setlistSongSlot() const;
    bool presetPartiallyLoaded() const;
    int loadedUserSlot() const;

    // Unknown tabs count as the user presets, with a log line.
    static Selection::Choice tabTypeToSelection(zorv::TabType tab);

    // The next change of the loaded preset's display index (the one a move causes) keeps the selection.
    Q_INVOKABLE void presetsAboutToBeMoved();
    Q_INVOKABLE void loadPreset(Selection::Choice presetType, int displayIndex, bool partially = false);
    // Whether the preset of that list and display index is the one loaded; a user preset loaded from the
    // favourites is loaded in the user list too, and the other way round.
    Q_INVOKABLE bool isLoaded(Selection::Choice presetType, int displayIndex) const;
    // A toggling click. In another list than the loaded preset's it loads the preset instead. The first
    // entry, the preset the selection started from, stays.
    Q_INVOKABLE void addPresetToSelection(Selection::Choice presetType, int displayIndex);
    // A range click from the anchor to `displayIndex` over the list as the view shows it. Falls back to a
    // load when the click cannot be placed in that list.
    Q_INVOKABLE void addManyPresetsToSelection(Selection::Choice presetType, int displayIndex,
                                               QList<PresetListExchangeInfo> presets);
    Q_INVOKABLE void updateSelectedIndex(int prevIndex, int newIndex);
    // After a preset moved from `fromIndex` to `toIndex`, the selected presets between follow it; the
    // moved preset's own index is changed with updateSelectedIndex.
    Q_INVOKABLE void updateSelectedIndicesAfterMovement(int fromIndex, int toIndex);
    // The loaded preset alone.
    Q_INVOKABLE void resetPresetSelection();

signals:
    void presetLoaded(bool sync, bool partially);
    void presetPartiallyLoadedChanged(bool partially);
    void currentDisplayIndexChanged(int displayIndex);
    void selectedDisplayIndicesChanged(std::vector<int> selectedDisplayIndices);
    void currentPresetTypeChanged(Selection::Choice presetType);
    void songSlotChanged(uint slot);
    void songPresetSlotChanged(uint slot);
    void setlistSlotChanged(uint slot);
    void setlistSongSlotChanged(uint slot);
    void loadedUserSlotChanged(int userSlot);

public slots:
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);
    // The device moved a user preset: the selected user presets keep pointing to the same presets.
    void onPresetMoved(uint oldSlot, uint newSlot);

private:
    bool isSelected(int displayIndex) const;
    std::size_t selectionMaximum() const;
    void emitSelection();
    void emitLoadedUserSlotChange(int before);

    IPresetsManager& mPresetsManager;
    Selection::Choice mCurrentPresetType = Selection::Undefined;
    uint32_t mSongSlot = 0;
    uint32_t mSongPresetSlot = 0;
    uint32_t mSetlistSlot = 0;
    uint32_t mSetlistSongSlot = 0;
    bool mPresetsAboutToBeMoved = false;
    bool mPresetPartiallyLoaded = false;
    int32_t mCurrentDisplayIndex = -1;
    int32_t mSelectionAnchor = -1;
    std::vector<int> mSelectedDisplayIndices;
    const std::size_t mSelectionLimit = 50;
    const bool mSelectionLimited = true;
};
