/*
 * Mirrors the device's preset lists into four list models and keeps the loaded preset's scene
 * names in them. List events arrive through the slots: whole lists replace a model's rows, while
 * entry, move, add and remove events patch the rows in place. Favourite rows are copies of user
 * preset rows whose display index is the user slot, so changes to user presets have to be carried
 * over to them. Scene callbacks name no preset; they apply to the one stored by onPresetLoaded,
 * which therefore has to run before the scene events of that preset.
 */
#include "library/PresetListSelector.h"

#include "device-bridge/IPresetsManager.h"
#include "device-bridge/IScenesManager.h"
#include "library/LibraryQmlTypes.h"
#include "log/Logger.h"

#include <QQmlEngine>
#include <QUuid>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

constexpr unsigned kFavoritesRetryLimit = 2;
constexpr unsigned long kMyDownloadsLimit = 100;

// The device's name text is what marks a free slot. The comparison is exact and case-sensitive, so
// "empty" or a blank name does not count.
bool isEmptyName(const std::string& displayName)
{
    return displayName == "Empty";
}

// Element k (from 1) of a device list becomes list index k - 1 and display index k.
QList<PresetListExchangeInfo> fromDeviceList(const std::vector<zorv::PresetDisplayData>& list)
{
    QList<PresetListExchangeInfo> presets;
    // Starting at 1 skips the element before slot 1, so a list of size 0 or 1 gives no rows. A
    // list of 4 elements gives three rows with list indices 0 to 2 and display indices 1 to 3.
    for (std::size_t k = 1; k < list.size(); ++k) {
        PresetListExchangeInfo info;
        // The id is generated here, not taken from the device, so the same preset gets another id
        // with each full list. Don't keep an id across a list refresh.
        info.id = QUuid::createUuid().toString();
        info.name = QString::fromStdString(list[k].displayName);
        info.isEmpty = isEmptyName(list[k].displayName);
        info.listIndex = static_cast<int32_t>(k - 1);
        info.displayIndex = static_cast<int32_t>(k);
        info.activeColor = list[k].activeColor;
        info.inactiveColor = list[k].inactiveColor;
        presets.append(info);
    }
    return presets;
}

// Writes just the fields that come from the device's display data. Id, indices and scenes stay as
// they are, so an existing row can be renamed or recoloured without losing them.
void applyDisplayData(PresetListExchangeInfo& info, const zorv::PresetDisplayData& data)
{
    info.name = QString::fromStdString(data.displayName);
    info.isEmpty = isEmptyName(data.displayName);
    info.activeColor = data.activeColor;
    info.inactiveColor = data.inactiveColor;
}

} // namespace

PresetListSelector::PresetListSelector(IPresetsManager& presetsManager, IScenesManager& scenesManager,
                                       QObject* parent)
    : QObject(parent), mPresetsManager(presetsManager), mScenesManager(scenesManager)
{
    registerLibraryMetaTypes();
    mMyDownloads.setListLimit(kMyDownloadsLimit);
    // The models are members of this object, yet getPresetsModel hands them to QML as parentless
    // objects. Without explicit C++ ownership the QML engine could take them over and delete them
    // during garbage collection.
    for (PresetsModel* model : {&mMyPresets, &mFavorites, &mFactoryPresets, &mMyDownloads}) {
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    }

    // Every change of the favourites' rows ends in `updated`, a reset included.
    connect(&mFavorites, &PresetsModel::updated, this, [this] { emit favoriteUserSlotsChanged(); });
    connect(&mFavorites, &QAbstractItemModel::modelReset, this, [this] { emit favoriteUserSlotsChanged(); });

    mPresetsManager.callOnNextEmptyPresetSlotReceived(this,
                                                      [this](int slot) { emit nextEmptySlotReceived(slot); });
    mPresetsManager.callOnPresetListCommandRefused(
        this, [this](zorv::PresetError error) { onPresetListCommandRefused(error); });
    mScenesManager.callOnSceneListResponse(
        this, [this](const std::vector<std::string>& names) { onSceneListReceived(names); });
    mScenesManager.callOnSceneCreated(
        this, [this](zorv::SceneSlot slot, const QString& name) { onSceneCreated(slot, name); });
    mScenesManager.callOnSceneNameChanged(
        this, [this](zorv::SceneSlot slot, const QString& name) { onSceneNameChanged(slot, name); });
    mScenesManager.callOnSceneDeleted(this, [this](zorv::SceneSlot slot) { onSceneDeleted(slot); });
}

int PresetListSelector::presetNameBytes(const QString& name) const
{
    // QString::size() counts UTF-16 units, which differs from the bytes the limit is set in. For
    // example 128 times "é" is 128 units but 256 bytes, one more than the 255 allowed.
    return name.toUtf8().size();
}

// Translates a device error into the signal for the matching control. The signals carry no
// arguments, so a receiver learns that its kind of command was refused but not for which slot.
void PresetListSelector::onPresetListCommandRefused(zorv::PresetError error)
{
    switch (error) {
    case zorv::PresetError::SaveCurrentPresetFailed:
        emit saveRefused();
        break;
    case zorv::PresetError::RenameCurrentPresetFailed:
        emit renameRefused();
        break;
    case zorv::PresetError::ClearUserPresetFailed:
        emit clearRefused();
        break;
    case zorv::PresetError::MoveUserPresetFailed:
        emit moveRefused();
        break;
    case zorv::PresetError::MoveFavoritePresetFailed:
        emit favoriteMoveRefused();
        break;
    case zorv::PresetError::AddFavoritePresetFailed:
        emit favoriteAddRefused();
        break;
    case zorv::PresetError::RemoveFavoritePresetFailed:
        emit favoriteRemoveRefused();
        break;
    default:
        // Refusals of other commands have subscribers of their own.
        break;
    }
}

// The result is a list by value, without scene rows, so changing it does not touch the model. A
// choice without a model gives an empty list, which also makes containsDisplayIndex answer false
// for it.
QList<PresetListExchangeInfo> PresetListSelector::getPresetsList(Selection::Choice choice) const
{
    const PresetsModel* model = modelOf(choice);
    return model ? model->getPresetsWithoutScenes() : QList<PresetListExchangeInfo>();
}

PresetsModel* PresetListSelector::getMyDownloadsList()
{
    return &mMyDownloads;
}

LoadedPresetInfo PresetListSelector::getLoadedPresetInfo() const
{
    return mLoadedPreset;
}

std::vector<int> PresetListSelector::favoriteUserSlots() const
{
    std::vector<int> userSlots;
    for (const PresetListExchangeInfo& favorite : mFavorites.rows()) {
        // Revealed scenes stand as rows of their own among the presets. They are skipped so that
        // the result has one entry per favourite, in the order of the rows.
        if (favorite.isPresetRow()) {
            userSlots.push_back(favorite.displayIndex);
        }
    }
    return userSlots;
}

void PresetListSelector::getNextEmptySlot(uint afterSlot)
{
    mPresetsManager.getNextEmptyPresetSlot(afterSlot);
}

PresetsModel* PresetListSelector::getPresetsModel(Selection::Choice selection)
{
    return modelOf(selection);
}

bool PresetListSelector::containsDisplayIndex(Selection::Choice presetType, int displayIndex)
{
    const QList<PresetListExchangeInfo> presets = getPresetsList(presetType);
    return std::any_of(presets.begin(), presets.end(), [displayIndex](const PresetListExchangeInfo& preset) {
        return preset.displayIndex == displayIndex;
    });
}

int PresetListSelector::favoritePosition(int userSlot) const
{
    // A slot of 0 or below is answered without a lookup, and a negative list index means not
    // found; both give 0. A favourite of user slot 7 at list index 2 gives position 3.
    const int listIndex = userSlot > 0 ? mFavorites.getListIndexByDisplayIndex(userSlot) : -1;
    return listIndex < 0 ? 0 : listIndex + 1;
}

// Replaces the user rows alone. The favourites hold copies made earlier and keep them until their
// own list or entry events arrive.
void PresetListSelector::onUserPresetListUpdated(std::vector<zorv::PresetDisplayData> userPresets)
{
    mMyPresets.resetList(fromDeviceList(userPresets));
}

void PresetListSelector::onFactoryPresetsListUpdated(std::vector<zorv::PresetDisplayData> factoryPresets)
{
    mFactoryPresets.resetList(fromDeviceList(factoryPresets));
}

void PresetListSelector::onCloudPresetListUpdated(std::vector<zorv::PresetDisplayData> cloudPresets)
{
    mMyDownloads.resetList(fromDeviceList(cloudPresets));
}

void PresetListSelector::onPresetListEntriesChanged(std::vector<zorv::PresetSlot> listEntries)
{
    for (const zorv::PresetSlot& entry : listEntries) {
        // The event can carry entries of several list types; those of other lists are passed over,
        // since their slot numbers would hit unrelated user presets.
        if (entry.listType != zorv::PresetListType::UserPresets) {
            continue;
        }
        const unsigned listIndex = entry.slot - 1;
        // Starting from the existing row keeps its id and scenes, which the device's entry does
        // not carry. An entry whose slot has no row is skipped, not added.
        auto preset = mMyPresets.getPresetByListIndex(listIndex);
        if (!preset) {
            continue;
        }
        applyDisplayData(*preset, entry.presetData);
        preset->displayIndex = static_cast<int32_t>(entry.slot);
        mMyPresets.updatePresetByListIndex(listIndex, *preset, false);
    }
    // The rows above are written one by one with false as the last argument, and the views are
    // told once here after the whole batch. This happens even when no entry matched a row.
    emit mMyPresets.updated(false);
    emit listEntriesChanged(Selection::My);
}

void PresetListSelector::onFavoriteListEntriesChanged(std::vector<zorv::FavoriteSlot> listEntries)
{
    for (const zorv::FavoriteSlot& entry : listEntries) {
        // An entry has two numbers: favoriteSlot is the position in the favourites, presetSlot the
        // user slot it points to. Position 3 pointing to slot 12 changes the row at list index 2
        // and gives it display index 12.
        const unsigned listIndex = entry.favoriteSlot - 1;
        auto favorite = mFavorites.getPresetByListIndex(listIndex);
        if (!favorite) {
            continue;
        }
        applyDisplayData(*favorite, entry.presetData);
        favorite->displayIndex = static_cast<int32_t>(entry.presetSlot);
        mFavorites.updatePresetByListIndex(listIndex, *favorite, false);
    }
    emit mFavorites.updated(false);
    emit listEntriesChanged(Selection::Favorite);
}

void PresetListSelector::onPresetMoved(uint oldSlot, uint newSlot)
{
    // Only a move between two slots of the list names presets the favourites can point to.
    const bool between = oldSlot != newSlot && mMyPresets.getPresetByDisplayIndex(oldSlot).has_value() &&
                         mMyPresets.getPresetByDisplayIndex(newSlot).has_value();
    // The source is named by display index but the target by list index, hence the - 1: a move
    // from slot 2 to slot 5 ends at list index 4.
    mMyPresets.movePresetByDisplayIndex(oldSlot, newSlot - 1, false);
    if (!between) {
        return;
    }
    // A favourite points to a user preset, which the move gave another slot: each favourite row follows its
    // preset at once, so that a click on it loads the preset it shows. The device's own numbers are asked
    // for as well; they replace these when they arrive.
    const auto from = static_cast<int32_t>(oldSlot);
    const auto to = static_cast<int32_t>(newSlot);
    // The loop reads from a copy, so each slot is judged by its value before the move and
    // updateRow can change the model meanwhile. Positions in this copy are row numbers, which
    // differ from list indices when scenes are revealed.
    const PresetsModel::Rows favorites = mFavorites.rows();
    for (std::size_t row = 0; row < favorites.size(); ++row) {
        PresetListExchangeInfo favorite = favorites[row];
        const int32_t slot = favorite.displayIndex;
        if (slot == from) {
            // Presets between the two slots shift by one towards the gap. Moving 2 to 5 turns
            // favourites of 2, 3, 4, 5 into 5, 2, 3, 4; moving 5 to 2 turns 2, 3, 4, 5 into 3, 4,
            // 5, 2. Slots outside that range keep their number.
            favorite.displayIndex = to;
        } else if (from < slot && slot <= to) {
            favorite.displayIndex = slot - 1;
        } else if (to <= slot && slot < from) {
            favorite.displayIndex = slot + 1;
        } else {
            continue;
        }
        mFavorites.updateRow(static_cast<int>(row), favorite, false);
    }
    emit mFavorites.updated(false);
    emit listEntriesChanged(Selection::Favorite);
    mPresetsManager.requestFavoritePresetList();
}

void PresetListSelector::onFavoritePresetMoved(uint oldSlot, uint newSlot)
{
    // Both arguments are positions in the favourites, while the model finds the row to move by
    // display index, here a user slot. The position is therefore first turned into the row's user
    // slot; with no row at that position nothing moves.
    const auto favorite = mFavorites.getPresetByListIndex(oldSlot - 1);
    if (!favorite) {
        return;
    }
    mFavorites.movePresetByDisplayIndex(static_cast<unsigned>(favorite->displayIndex), newSlot - 1, false);
}

void PresetListSelector::onFavoritePresetListUpdated(std::vector<uint> favoritePresets)
{
    if (mMyPresets.isEmpty()) {
        // With no user presets the favourites have nothing to copy from. The first two such
        // arrivals ask for the lists again and return; the third sets the counter back to 0 and
        // goes on, so its favourites become "Undefined" rows.
        const unsigned tried = mFavoritesRetries++;
        if (tried < kFavoritesRetryLimit) {
            Logger::get().write(
                LogCategory::Generic, spdlog::level::warn,
                "Favorite presets received, but My Presets list is empty. Requesting both lists "
                "again. Try " +
                    std::to_string(mFavoritesRetries) + "/" + std::to_string(kFavoritesRetryLimit));
            mPresetsManager.requestUserPresetLists();
            return;
        }
        mFavoritesRetries = 0;
    }

    QList<PresetListExchangeInfo> favorites;
    for (std::size_t k = 1; k < favoritePresets.size(); ++k) {
        const uint userSlot = favoritePresets[k];
        const auto listIndex = static_cast<int32_t>(k - 1);
        // User slot s stands at list index s - 1. The copied row keeps the user slot as its
        // display index and takes the favourite's place as its list index: element 1 with value 7
        // becomes list index 0, display index 7.
        if (auto preset = mMyPresets.getPresetByListIndex(userSlot - 1)) {
            preset->listIndex = listIndex;
            // The favourites show no scene rows yet, whatever my presets shows.
            preset->scenesRevealed = false;
            favorites.append(*preset);
            continue;
        }
        // A slot without a user preset still gets a row. Dropping it would shift the favourites
        // behind it, and their list index + 1 would no longer match the device's positions.
        PresetListExchangeInfo undefined;
        undefined.name = QStringLiteral("Undefined");
        undefined.listIndex = listIndex;
        undefined.displayIndex = static_cast<int32_t>(userSlot);
        favorites.append(undefined);
    }
    mFavorites.resetList(favorites);
}

void PresetListSelector::onFavoritePresetAdded(uint favoriteSlot, uint userSlot,
                                               zorv::PresetDisplayData displayData)
{
    PresetListExchangeInfo favorite;
    applyDisplayData(favorite, displayData);
    favorite.listIndex = static_cast<int32_t>(favoriteSlot - 1);
    favorite.displayIndex = static_cast<int32_t>(userSlot);
    // The event brings name and colours but no scenes, so scene names already known for the user
    // preset are copied into the new favourite.
    if (const auto preset = mMyPresets.getPresetByDisplayIndex(userSlot)) {
        favorite.scenes = preset->scenes;
    }
    mFavorites.appendPreset(favorite);
    if (userSlot == mLoadedPreset.presetSlot) {
        mFavorites.revealPresetScenes(userSlot);
    }
}

// The row is found by user slot, because that is the display index of a favourite row; the
// position is not needed.
void PresetListSelector::onFavoritePresetRemoved(uint /*favoriteSlot*/, uint userSlot)
{
    mFavorites.removePresetByDisplayIndex(userSlot, false);
    emit listEntriesChanged(Selection::Favorite);
}

void PresetListSelector::onCloudPresetAdded(zorv::PresetDisplayData displayData)
{
    PresetListExchangeInfo download;
    download.id = QUuid::createUuid().toString();
    applyDisplayData(download, displayData);
    download.listIndex = 0;
    download.displayIndex = 1;
    mMyDownloads.prependPreset(download, true);
}

void PresetListSelector::onCloudPresetRemoved(uint presetSlot)
{
    mMyDownloads.removePresetByDisplayIndex(presetSlot, true);
    emit listEntriesChanged(Selection::Cloud);
}

void PresetListSelector::onPresetLoaded(LoadedPresetInfo loadedPresetInfo)
{
    // A full load within the same list keeps the revealed scenes; anything else hides them.
    if (loadedPresetInfo.partially || loadedPresetInfo.tab != mLoadedPreset.tab) {
        for (PresetsModel* model : {&mMyPresets, &mFavorites, &mFactoryPresets, &mMyDownloads}) {
            model->hideAllPresetScenes();
        }
    }
    // Stored last, since the check above compares the new tab with the previous one. From here on
    // the scene handlers address this preset's slot.
    mLoadedPreset = loadedPresetInfo;
}

PresetsModel* PresetListSelector::modelOf(Selection::Choice choice)
{
    // The cast is sound because this overload runs on a non-const selector, whose models are
    // non-const too. It keeps the choice-to-model mapping in one place.
    return const_cast<PresetsModel*>(static_cast<const PresetListSelector*>(this)->modelOf(choice));
}

const PresetsModel* PresetListSelector::modelOf(Selection::Choice choice) const
{
    switch (choice) {
    case Selection::Factory:
        return &mFactoryPresets;
    case Selection::My:
        return &mMyPresets;
    case Selection::Favorite:
        return &mFavorites;
    case Selection::Cloud:
        return &mMyDownloads;
    default:
        return nullptr;
    }
}

std::vector<PresetsModel*> PresetListSelector::loadedPresetModels()
{
    switch (mLoadedPreset.tab) {
    case zorv::TabType::CloudPresets:
        return {&mMyDownloads};
    case zorv::TabType::FactoryPresets:
        return {&mFactoryPresets};
    default:
        // A user preset can appear in both lists, and both use the user slot as display index, so
        // the scene handlers can pass the same slot to either model.
        return {&mMyPresets, &mFavorites};
    }
}

void PresetListSelector::onSceneListReceived(const std::vector<std::string>& names)
{
    const unsigned slot = mLoadedPreset.presetSlot;
    for (PresetsModel* model : loadedPresetModels()) {
        // Names are stored before any reveal, so that the rows shown below are built from the new
        // scenes. Downloads get their names too but are not revealed automatically.
        model->resetPresetScenesByDisplayIndex(slot, names);
    }
    if (mRevealScenesOnPresetLoad && mLoadedPreset.tab != zorv::TabType::CloudPresets) {
        for (PresetsModel* model : loadedPresetModels()) {
            model->revealPresetScenes(slot);
        }
    }
}

void PresetListSelector::onSceneCreated(zorv::SceneSlot slot, const QString& name)
{
    for (PresetsModel* model : loadedPresetModels()) {
        model->addPresetSceneByDisplayIndex(mLoadedPreset.presetSlot, slot, name);
    }
}

void PresetListSelector::onSceneNameChanged(zorv::SceneSlot slot, const QString& name)
{
    for (PresetsModel* model : loadedPresetModels()) {
        model->updatePresetSceneByDisplayIndex(mLoadedPreset.presetSlot, slot, name);
    }
}

void PresetListSelector::onSceneDeleted(zorv::SceneSlot slot)
{
    for (PresetsModel* model : loadedPresetModels()) {
        model->removePresetSceneByDisplayIndex(mLoadedPreset.presetSlot, slot);
    }
}
