#pragma once

#include "Shared/BlockPresetData.h"
#include "shell/NodeId.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The device's block presets: named, saved settings of one unit. Every request returns at once and does
// nothing without a connected device. Each unit's list, as the device reports it, begins with an entry for
// the unit itself, followed by its saved block presets in the device's order.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IBlockPresetManager
{
public:
    virtual ~IBlockPresetManager() = default;

    // The answer arrives through callOnAllBlockPresetsReceived.
    virtual void requestPresetsForAllBlocks() = 0;
    // The answer arrives through callOnBlockPresetUpdated.
    virtual void requestPresetsForBlock(const QString& quarneId) = 0;
    // Saves the node's current settings as a new block preset of its unit.
    virtual void requestSaveBlockPreset(const NodeId& nodeId, const QString& presetName) = 0;
    // Overwrites block preset `index` of the node's unit with the node's current settings.
    virtual void requestUpdateBlockPreset(const NodeId& nodeId, unsigned int index) = 0;
    // `index` 1 is the unit's first block preset.
    virtual void requestRemoveBlockPreset(const QString& quarneId, int index) = 0;
    virtual void requestRenameBlockPreset(const QString& quarneId, int index, const QString& newName) = 0;
    virtual void moveBlockPreset(const QString& quarneId, int oldIndex, int newIndex) = 0;
    // `index` counts the unit's list as reported: 0 is the unit itself, k its k-th block preset.
    virtual void setBlockPresetFavorite(const QString& quarneId, int index, bool favorite) = 0;
    // The global setting that shows only favourite blocks.
    virtual void setShowOnlyFavoriteBlocks(bool showOnlyFavorites) = 0;

    // Every unit's list, keyed by unit id.
    virtual QMetaObject::Connection callOnAllBlockPresetsReceived(
        const QObject* context,
        std::function<void(const std::map<std::string, std::vector<zorv::BlockPresetData>>&)> callback) = 0;
    // One unit's changed list.
    virtual QMetaObject::Connection callOnBlockPresetUpdated(
        const QObject* context,
        std::function<void(const QString& quarneId, const std::vector<zorv::BlockPresetData>&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnShowOnlyFavoriteBlocksChanged(const QObject* context, std::function<void(bool)> callback) = 0;
};
