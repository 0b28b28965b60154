// The preset side of the bridge: the current preset's and the preset lists' reports, the presets manager
// and the device model's preset commands.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "log/Logger.h"
#include "shell/TaskAsEvent.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// The views number slots from 0 up; the device's slot indexes are unsigned, and a negative number goes
// out with its bits unchanged, for the device to refuse.
uint32_t slotIndex(int slot)
{
    return static_cast<uint32_t>(slot);
}

// A slot is a boundary no exception may cross: the command is dropped with a log line instead.
template <typename Body>
void runCommand(const char* command, Body body)
{
    try {
        body();
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string(command) + " failed: " + error.what());
    }
}

} // namespace

using connection_manager_internal::fromUtf8;
using connection_manager_internal::toUtf8;

void ConnectionManager::setupPresetObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    // Each report is emitted here, on the device worker, and reaches its subscribers by one queued hop, as
    // every other device report does: two reports never reach the views in the opposite order.

    // The device's argument order is name, dirty, favourite; the views' is name, favourite, dirty.
    attachEventSlot(preset.CurrentPresetInfoChanged,
                    [this](const std::string& name, bool isDirty, bool isFavorite) {
                        emit currentPresetInfoChanged(fromUtf8(name), isFavorite, isDirty);
                    });
    attachEventSlot(preset.CurrentPresetDataReceived, [this](const std::string& presetJson) {
        emit currentPresetDSPChanged(fromUtf8(presetJson));
    });

    // The lists can be long: each is moved on, not copied again here.
    attachEventSlot(preset.UserPresetListUpdate, [this](std::vector<zorv::PresetDisplayData> presets) {
        emit userPresetListUpdated(std::move(presets));
    });
    attachEventSlot(preset.FavoritePresetListUpdate, [this](std::vector<unsigned int> favorites) {
        emit favoritePresetListUpdated(std::move(favorites));
    });
    attachEventSlot(preset.FactoryPresetListUpdate, [this](std::vector<zorv::PresetDisplayData> presets) {
        emit factoryPresetsListUpdated(std::move(presets));
    });
    attachEventSlot(preset.CloudPresetListUpdate, [this](std::vector<zorv::PresetDisplayData> presets) {
        emit cloudPresetsListUpdated(std::move(presets));
    });
    attachEventSlot(preset.PresetListEntriesChanged, [this](std::vector<zorv::PresetSlot> entries) {
        emit presetListEntriesChanged(std::move(entries));
    });
    attachEventSlot(preset.PresetMoved, [this](unsigned int oldSlot, unsigned int newSlot) {
        emit presetMoved(oldSlot, newSlot);
    });
    attachEventSlot(preset.FavoriteListEntriesChanged, [this](std::vector<zorv::FavoriteSlot> entries) {
        emit favoriteListEntriesChanged(std::move(entries));
    });
    attachEventSlot(preset.FavoritePresetAdded, [this](unsigned int favoriteSlot, unsigned int userSlot,
                                                       const zorv::PresetDisplayData& data) {
        emit favoritePresetAdded(favoriteSlot, userSlot, data);
    });
    attachEventSlot(preset.FavoritePresetRemoved, [this](unsigned int favoriteSlot, unsigned int userSlot) {
        emit favoritePresetRemoved(favoriteSlot, userSlot);
    });
    attachEventSlot(preset.FavoritePresetMoved, [this](unsigned int oldSlot, unsigned int newSlot) {
        emit favoritePresetMoved(oldSlot, newSlot);
    });
    attachEventSlot(preset.CloudPresetRemoved,
                    [this](unsigned int cloudSlot) { emit cloudPresetRemoved(cloudSlot); });
    attachEventSlot(preset.CloudPresetAdded,
                    [this](const zorv::PresetDisplayData& data) { emit cloudPresetAdded(data); });
    attachEventSlot(preset.NextEmptyPresetSlotReceived,
                    [this](int slot) { emit nextEmptyPresetSlotReceived(slot); });
    attachEventSlot(preset.ImportPresetResponse,
                    [this](std::string presetJson, zorv::PresetListType listType, unsigned int slot) {
                        emit importPresetResponseReceived(std::move(presetJson), listType, slot);
                    });
    attachEventSlot(preset.ExportPresetResponse,
                    [this](std::string presetJson, zorv::PresetListType listType, unsigned int slot) {
                        emit exportPresetResponseReceived(std::move(presetJson), listType, slot);
                    });
    attachEventSlot(preset.ImportPresetFailed, [this] { emit importPresetFailed(); });
    attachEventSlot(preset.PresetLimitReached, [this] { emit userPresetLimitReached(); });
    attachEventSlot(preset.loadPresetFailed, [this] { emit presetLoadFailed(); });

    // The views wait for these commands' outcome and say the device's refusal where the player acted.
    for (const zorv::PresetError refusal :
         {zorv::PresetError::SaveCurrentPresetFailed, zorv::PresetError::RenameCurrentPresetFailed,
          zorv::PresetError::ClearUserPresetFailed, zorv::PresetError::MoveUserPresetFailed,
          zorv::PresetError::MoveFavoritePresetFailed, zorv::PresetError::AddFavoritePresetFailed,
          zorv::PresetError::RemoveFavoritePresetFailed}) {
        const auto code = static_cast<uint32_t>(refusal);
        attachEventSlot(*preset.presetErrorSignal(code),
                        [this, code] { emit presetListCommandRefused(code); });
    }

    // The parameter changes the device refused: after the local echoes of those changes, on the same hop.
    attachEventSlot(preset.changeParameterFailed, [this] { emit parameterChangeFailed(); });
}

void ConnectionManager::importPreset(const std::string& presetJson)
{
    // The import thread calls this; the device pointer is read and the command queued on this object's
    // thread only. The caller learns the outcome from the subscriptions either way.
    gui_thread::post(this, [this, presetJson] {
        if (mDevice) {
            mDevice->mPresetInterface.importPreset(presetJson);
        }
    });
}

void ConnectionManager::exportPreset(zorv::PresetListType listType, unsigned int presetSlot)
{
    // As importPreset: the export thread calls this.
    gui_thread::post(this, [this, listType, presetSlot] {
        if (mDevice) {
            mDevice->mPresetInterface.exportPreset(listType, presetSlot);
        }
    });
}

void ConnectionManager::loadPreset(Selection::Choice choice, unsigned int slot, bool partially)
{
    // The adapter holds the device itself and does nothing without one.
    mPresetsLoadingAdapter.loadPreset(choice, static_cast<int>(slot), partially);
}

void ConnectionManager::getNextEmptyPresetSlot(unsigned int afterSlot)
{
    if (mDevice) {
        mDevice->mPresetInterface.getNextEmptyPresetSlot(afterSlot);
    }
}

void ConnectionManager::requestUserPresetLists()
{
    if (!mDevice) {
        return;
    }
    // The user list first: the favourites name its slots.
    mDevice->mPresetInterface.getUserPresetList();
    mDevice->mPresetInterface.getFavoritePresetList();
}

void ConnectionManager::requestFavoritePresetList()
{
    if (mDevice) {
        mDevice->mPresetInterface.getFavoritePresetList();
    }
}

QMetaObject::Connection ConnectionManager::callOnImportPresetResponseReceived(
    const QObject* context,
    std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback)
{
    return connect(this, &ConnectionManager::importPresetResponseReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExportPresetResponseReceived(
    const QObject* context,
    std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback)
{
    return connect(this, &ConnectionManager::exportPresetResponseReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnImportPresetFailed(const QObject* context,
                                                                    std::function<void()> callback)
{
    return connect(this, &ConnectionManager::importPresetFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnNextEmptyPresetSlotReceived(const QObject* context,
                                                                             std::function<void(int)> callback)
{
    return connect(this, &ConnectionManager::nextEmptyPresetSlotReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserPresetLimitReached(const QObject* context,
                                                                        std::function<void()> callback)
{
    return connect(this, &ConnectionManager::userPresetLimitReached, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnPresetListCommandRefused(
    const QObject* context, std::function<void(zorv::PresetError)> callback)
{
    return connect(
        this, &ConnectionManager::presetListCommandRefused, context,
        [callback = std::move(callback)](uint error) { callback(static_cast<zorv::PresetError>(error)); },
        Qt::QueuedConnection);
}

void ConnectionManager::onAuditionCloudPreset(QString cloudPresetData)
{
    runCommand("Auditioning a cloud preset",
               [&] { mPresetsLoadingAdapter.auditionCloudPreset(cloudPresetData); });
}

void ConnectionManager::onClearPreset(int presetSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Clearing a preset",
               [&] { mDevice->mPresetInterface.clearUserPreset(slotIndex(presetSlot)); });
}

void ConnectionManager::onSaveAsCurrentPreset(int presetSlot, QString ampName)
{
    if (!mDevice) {
        return;
    }
    runCommand("Saving the current preset", [&] {
        // The name first, so that the slot receives the preset under its new name.
        mDevice->mPresetInterface.renameCurrentPreset(toUtf8(ampName));
        mDevice->mPresetInterface.saveCurrentPreset(slotIndex(presetSlot));
    });
}

void ConnectionManager::onRenameCurrentPreset(QString presetName)
{
    if (!mDevice) {
        return;
    }
    runCommand("Renaming the current preset",
               [&] { mDevice->mPresetInterface.renameCurrentPreset(toUtf8(presetName)); });
}

void ConnectionManager::onMoveMyPreset(int oldSlot, int newSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Moving a preset", [&] {
        mDevice->mPresetInterface.moveUserPreset(slotIndex(oldSlot), slotIndex(newSlot));
    });
}

void ConnectionManager::onMoveFavoritePreset(int oldSlot, int newSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Moving a favourite", [&] {
        mDevice->mPresetInterface.moveFavoritePreset(slotIndex(oldSlot), slotIndex(newSlot));
    });
}

void ConnectionManager::onAddFavorite(int presetSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Adding a favourite",
               [&] { mDevice->mPresetInterface.addFavoritePreset(slotIndex(presetSlot)); });
}

void ConnectionManager::onRemoveFavorite(int presetSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Removing a favourite",
               [&] { mDevice->mPresetInterface.removeFavoritePreset(slotIndex(presetSlot)); });
}

void ConnectionManager::onCreatePreset(int presetSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Creating a preset", [&] {
        // The slot becomes the current preset first, so that the new name lands on it.
        mDevice->mPresetInterface.loadUserPreset(slotIndex(presetSlot));
        mDevice->mPresetInterface.renameCurrentPreset("New Preset");
    });
}

void ConnectionManager::onDeleteDownloadedPreset(int presetSlot)
{
    if (!mDevice) {
        return;
    }
    runCommand("Deleting a downloaded preset",
               [&] { mDevice->mPresetInterface.removeCloudPreset(slotIndex(presetSlot)); });
}

void ConnectionManager::onSaveDownloadedPreset(QString presetJson)
{
    if (!mDevice) {
        return;
    }
    runCommand("Saving a downloaded preset",
               [&] { mDevice->mPresetInterface.addCloudPreset(toUtf8(presetJson)); });
}

void ConnectionManager::onRequestCurrentPresetDSP()
{
    if (!mDevice) {
        return;
    }
    runCommand("Requesting the current preset", [&] { mDevice->mPresetInterface.getCurrentPresetData(); });
}

void ConnectionManager::onSwitchTemplate(SignalPathTemplate::Type type)
{
    if (!mDevice) {
        return;
    }
    try {
        mDevice->mPresetInterface.switchTemplate(SignalPathTemplate::toTemplateType(type));
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err, error.what());
    }
}
