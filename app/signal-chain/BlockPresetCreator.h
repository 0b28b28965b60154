#pragma once

#include "Shared/BlockPresetData.h"
#include "shell/NodeId.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class IBlockPresetManager;

// Saves, updates and renames block presets on the device and keeps the names of every unit's block
// presets as the device last reported them. The device holds at most 500 block presets over all units
// together; the views ask blockPresetsLimitReached() before they offer to save another. GUI thread only.
class BlockPresetCreator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalBlockPresetsLimit READ getTotalBlockPresetsLimit CONSTANT)

public:
    static constexpr int kTotalBlockPresetsLimit = 500;

    // The manager is not owned and must outlive this object.
    explicit BlockPresetCreator(IBlockPresetManager* manager, QObject* parent = nullptr);

    // The requests only ask the device; the stored names change when the device reports back.
    Q_INVOKABLE void saveBlockPreset(NodeId nodeId, QString presetName);
    Q_INVOKABLE void updateBlockPreset(NodeId nodeId, uint index);
    Q_INVOKABLE void renameBlockPreset(QString quarneId, int index, QString newName);
    Q_INVOKABLE void requestPresetsForBlock(QString quarneId);

    Q_INVOKABLE bool blockPresetsLimitReached() const;
    // Empty for a unit the device has not reported.
    Q_INVOKABLE QStringList getPresetsForBlock(QString quarneId) const;

    int getTotalBlockPresetsLimit() const;
    int getTotalBlockPresetsCount() const;
    // Also true for a unit reported with no block presets.
    bool blockHasPresets(const QString& quarneId) const;

signals:
    void blockPresetNamesReceived(QString quarneId, QStringList displayNames);

private:
    void onBlockPresetUpdated(const QString& quarneId, const std::vector<zorv::BlockPresetData>& presets);
    void onAllBlockPresetsReceived(const std::map<std::string, std::vector<zorv::BlockPresetData>>& presets);

    IBlockPresetManager* mManager;
    std::unordered_map<QString, QStringList> mBlockPresetNames;
};
