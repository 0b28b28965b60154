// Block presets: the saved settings of one unit, kept by the device per unit. The device's reports of them
// are translated with the current preset's settings; the favourite-only choice is a global setting.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "log/Logger.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// The device's block-preset indexes are unsigned; a negative one goes out with its bits unchanged, for the
// device to refuse.
unsigned int wireIndex(int value)
{
    return static_cast<unsigned int>(value);
}

} // namespace

using connection_manager_internal::subscribe;
using connection_manager_internal::toUtf8;

void ConnectionManager::requestPresetsForAllBlocks()
{
    if (mDevice) {
        mDevice->mPresetInterface.requestAllBlockPresets();
    }
}

void ConnectionManager::requestPresetsForBlock(const QString& quarneId)
{
    // The device answers a request for the unit's default names with the unit's block presets.
    if (mDevice) {
        mDevice->mPresetInterface.getNodeDefaultDisplayNames(toUtf8(quarneId));
    }
}

void ConnectionManager::requestSaveBlockPreset(const NodeId& nodeId, const QString& presetName)
{
    if (!mDevice) {
        return;
    }
    // A group without a device id cannot come from a chain the device reported; it is logged and dropped.
    try {
        mDevice->mPresetInterface.saveBlockPreset(toUtf8(presetName), nodeId.id,
                                                  groupToSdkGroup(nodeId.group));
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string("Saving a block preset failed: ") + error.what());
    }
}

void ConnectionManager::requestUpdateBlockPreset(const NodeId& nodeId, unsigned int index)
{
    if (!mDevice) {
        return;
    }
    try {
        mDevice->mPresetInterface.updateBlockPreset(index, nodeId.id, groupToSdkGroup(nodeId.group));
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string("Updating a block preset failed: ") + error.what());
    }
}

void ConnectionManager::requestRemoveBlockPreset(const QString& quarneId, int presetIndex)
{
    if (mDevice) {
        mDevice->mPresetInterface.removeBlockPreset(wireIndex(presetIndex), toUtf8(quarneId));
    }
}

void ConnectionManager::requestRenameBlockPreset(const QString& quarneId, int presetIndex,
                                                 const QString& newName)
{
    if (mDevice) {
        mDevice->mPresetInterface.renameBlockPreset(toUtf8(newName), wireIndex(presetIndex), toUtf8(quarneId));
    }
}

void ConnectionManager::moveBlockPreset(const QString& quarneId, int oldIndex, int newIndex)
{
    if (mDevice) {
        mDevice->mPresetInterface.moveBlockPreset(wireIndex(oldIndex), wireIndex(newIndex), toUtf8(quarneId));
    }
}

void ConnectionManager::setBlockPresetFavorite(const QString& quarneId, int presetIndex, bool favorite)
{
    if (mDevice) {
        mDevice->mPresetInterface.setBlockPresetFavorite(wireIndex(presetIndex), toUtf8(quarneId), favorite);
    }
}

void ConnectionManager::setShowOnlyFavoriteBlocks(bool showOnlyFavorites)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setShowFavoriteBlockPresets(showOnlyFavorites);
    }
}

QMetaObject::Connection ConnectionManager::callOnAllBlockPresetsReceived(
    const QObject* context,
    std::function<void(const std::map<std::string, std::vector<zorv::BlockPresetData>>&)> callback)
{
    return subscribe(this, &ConnectionManager::allBlockPresetsReceived, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnBlockPresetUpdated(
    const QObject* context,
    std::function<void(const QString& quarneId, const std::vector<zorv::BlockPresetData>&)> callback)
{
    return subscribe(this, &ConnectionManager::blockPresetUpdated, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnShowOnlyFavoriteBlocksChanged(const QObject* context,
                                                       std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::showOnlyFavoriteBlocksChanged, context, std::move(callback));
}
