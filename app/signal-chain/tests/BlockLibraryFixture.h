#pragma once

#include "signal-chain/BlockData.h"
#include "signal-chain/NodeListModel.h"

#include "RecordingBlockPresetManager.h"
#include "TestAssets.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blocklibrary {

inline zorv::BlockPresetData preset(std::string name, bool favorite = false)
{
    return zorv::BlockPresetData{std::move(name), false, "", "", favorite};
}

// A unit of the library whose block presets are named "<name> 1", "<name> 2", ...
inline BlockData unit(const QString& quarneId, const QString& name, int presets = 0, bool favorite = false)
{
    BlockData block;
    block.quarneId = quarneId;
    block.name = name;
    block.thumbnail = QStringLiteral("qrc:/vexaapp-assets/") + name;
    block.cabinetThumbnail = QStringLiteral("qrc:/vexaapp-assets/cab_") + name;
    block.favorite = favorite;
    for (int k = 1; k <= presets; ++k) {
        block.presets.push_back(preset((name + QStringLiteral(" %1").arg(k)).toStdString()));
    }
    return block;
}

// The device's list of a unit: the unit itself first, then its block presets.
inline RecordingBlockPresetManager::PresetList deviceList(bool unitFavorite,
                                                          std::vector<zorv::BlockPresetData> presets)
{
    presets.insert(presets.begin(), preset("unit", unitFavorite));
    return presets;
}

inline QStringList names(const NodeListModel& model)
{
    return model.getNodes();
}

inline QVariant role(const NodeListModel& model, int row, int role)
{
    return model.data(model.index(row), role);
}

// Posted answers of the recording manager are delivered here.
inline void deliver()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace blocklibrary
