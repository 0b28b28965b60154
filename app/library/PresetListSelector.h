#pragma once

#include "Models/PresetDisplayData.h"
#include "Shared/PresetListSlots.h"
#include "Shared/SceneTypes.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "library/PresetsModel.h"
#include "library/PresetsProvider.h"
#include "shell/Selection.h"

#include <QList>
#include <QObject>

#include <string>
#include <vector>

class IPresetsManager;
class IScenesManager;

// The four preset lists the library views browse (user presets, favourites, factory presets and the
// downloaded cloud presets), kept equal to the device's lists by its list events. It also keeps the scene
// names of the loaded preset in the lists and shows them under it. GUI thread only: the device's events
// reach the slots as signals of the GUI thread, the subscriptions run queued in this object's context.
class PresetListSelector : public QObject, public PresetsProvider
{
    Q_OBJECT
    Q_PROPERTY(PresetsModel* myDownloadsList READ getMyDownloadsList CONSTANT)
    Q_PROPERTY(bool revealScenesOnPresetLoad MEMBER mRevealScenesOnPresetLoad)
    // The user slots that are favourites, in favourite order, as the device last reported them.
    Q_PROPERTY(std::vector<int> favoriteUserSlots READ favoriteUserSlots NOTIFY favoriteUserSlotsChanged)
    // The longest preset name the device keeps, in bytes of UTF-8.
    Q_PROPERTY(int presetNameLimit READ presetNameLimit CONSTANT)

public:
    // A name travels in every preset list reply, ten to a message: the device refuses a longer one rather
    // than make its lists too large to send.
    static constexpr int kMaxPresetNameBytes = 255;

    // Neither manager is owned; both must outlive the selector.
    PresetListSelector(IPresetsManager& presetsManager, IScenesManager& scenesManager,
                       QObject* parent = nullptr);

    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override;
    PresetsModel* getMyDownloadsList() override;
    LoadedPresetInfo getLoadedPresetInfo() const;
    std::vector<int> favoriteUserSlots() const;

    // The answer arrives as nextEmptySlotReceived.
    Q_INVOKABLE void getNextEmptySlot(uint afterSlot = 0);
    // Null for a choice that is not a preset list.
    Q_INVOKABLE PresetsModel* getPresetsModel(Selection::Choice selection);
    Q_INVOKABLE bool containsDisplayIndex(Selection::Choice presetType, int displayIndex);
    // The device numbers its favourites by their position (from 1), while a favourite row shows the user
    // slot it points to: the position of the favourite of that user slot, 0 when there is none. Moves of
    // favourites name these positions.
    Q_INVOKABLE int favoritePosition(int userSlot) const;
    int presetNameLimit() const { return kMaxPresetNameBytes; }
    // The name's length as the device counts it: its bytes of UTF-8.
    Q_INVOKABLE int presetNameBytes(const QString& name) const;

signals:
    void listEntriesChanged(Selection::Choice listType);
    void nextEmptySlotReceived(int presetSlot);
    void favoriteUserSlotsChanged();
    // The device refused a command on its lists; each goes to the control the player used.
    void saveRefused();
    void renameRefused();
    void clearRefused();
    void moveRefused();
    void favoriteMoveRefused();
    void favoriteAddRefused();
    void favoriteRemoveRefused();

public slots:
    // Whole lists as the device sends them: the first element stands before slot 1 and is skipped.
    void onUserPresetListUpdated(std::vector<zorv::PresetDisplayData> userPresets);
    void onFactoryPresetsListUpdated(std::vector<zorv::PresetDisplayData> factoryPresets);
    void onPresetListEntriesChanged(std::vector<zorv::PresetSlot> listEntries);
    void onPresetMoved(uint oldSlot, uint newSlot);
    void onFavoritePresetMoved(uint oldSlot, uint newSlot);
    // User slots of the favourites.
    void onFavoritePresetListUpdated(std::vector<uint> favoritePresets);
    void onFavoritePresetAdded(uint favoriteSlot, uint userSlot, zorv::PresetDisplayData displayData);
    void onFavoritePresetRemoved(uint favoriteSlot, uint userSlot);
    void onFavoriteListEntriesChanged(std::vector<zorv::FavoriteSlot> listEntries);
    void onCloudPresetListUpdated(std::vector<zorv::PresetDisplayData> cloudPresets);
    void onCloudPresetRemoved(uint presetSlot);
    // The newest download takes cloud slot 1.
    void onCloudPresetAdded(zorv::PresetDisplayData displayData);
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);

private:
    PresetsModel* modelOf(Selection::Choice choice);
    const PresetsModel* modelOf(Selection::Choice choice) const;
    // The lists that hold the loaded preset's scenes, by the tab it was loaded from.
    std::vector<PresetsModel*> loadedPresetModels();

    void onPresetListCommandRefused(zorv::PresetError error);
    void onSceneListReceived(const std::vector<std::string>& names);
    void onSceneCreated(zorv::SceneSlot slot, const QString& name);
    void onSceneNameChanged(zorv::SceneSlot slot, const QString& name);
    void onSceneDeleted(zorv::SceneSlot slot);

    IPresetsManager& mPresetsManager;
    IScenesManager& mScenesManager;
    PresetsModel mMyPresets;
    PresetsModel mFavorites;
    PresetsModel mFactoryPresets;
    PresetsModel mMyDownloads;
    LoadedPresetInfo mLoadedPreset;
    bool mRevealScenesOnPresetLoad = true;
    // Favourites that arrive before the user presets they point to are asked for again, twice at most.
    unsigned mFavoritesRetries = 0;
};
