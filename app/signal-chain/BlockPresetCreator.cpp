#include "signal-chain/BlockPresetCreator.h"

#include "device-bridge/IBlockPresetManager.h"
#include "log/Logger.h"

#include <exception>
#include <numeric>
#include <utility>

namespace {

// The device's list starts with the unit itself; only the entries after it are saved block presets.
QStringList savedPresetNames(const std::vector<zorv::BlockPresetData>& presets)
{
    QStringList names;
    for (std::size_t i = 1; i < presets.size(); ++i) {
        names.append(QString::fromStdString(presets[i].name));
    }
    return names;
}

// A request that fails must not escape into QML: the user's action is dropped and the reason logged.
template <typename Request>
void sendRequest(const char* what, Request&& request)
{
    try {
        std::forward<Request>(request)();
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string("BlockPresetCreator: ") + what + " failed: " + error.what());
    }
}

} // namespace

BlockPresetCreator::BlockPresetCreator(IBlockPresetManager* manager, QObject* parent)
    : QObject(parent), mManager(manager)
{
    mManager->callOnBlockPresetUpdated(
        this, [this](const QString& quarneId, const std::vector<zorv::BlockPresetData>& presets) {
            onBlockPresetUpdated(quarneId, presets);
        });
    mManager->callOnAllBlockPresetsReceived(
        this, [this](const std::map<std::string, std::vector<zorv::BlockPresetData>>& presets) {
            onAllBlockPresetsReceived(presets);
        });
}

void BlockPresetCreator::saveBlockPreset(NodeId nodeId, QString presetName)
{
    sendRequest("saving a block preset", [&] { mManager->requestSaveBlockPreset(nodeId, presetName); });
}

void BlockPresetCreator::updateBlockPreset(NodeId nodeId, uint index)
{
    sendRequest("updating a block preset", [&] { mManager->requestUpdateBlockPreset(nodeId, index); });
}

void BlockPresetCreator::renameBlockPreset(QString quarneId, int index, QString newName)
{
    sendRequest("renaming a block preset",
                [&] { mManager->requestRenameBlockPreset(quarneId, index, newName); });
}

void BlockPresetCreator::requestPresetsForBlock(QString quarneId)
{
    sendRequest("asking for block presets", [&] { mManager->requestPresetsForBlock(quarneId); });
}

bool BlockPresetCreator::blockPresetsLimitReached() const
{
    return getTotalBlockPresetsCount() >= getTotalBlockPresetsLimit();
}

QStringList BlockPresetCreator::getPresetsForBlock(QString quarneId) const
{
    const auto found = mBlockPresetNames.find(quarneId);
    return found == mBlockPresetNames.end() ? QStringList() : found->second;
}

int BlockPresetCreator::getTotalBlockPresetsLimit() const
{
    return kTotalBlockPresetsLimit;
}

int BlockPresetCreator::getTotalBlockPresetsCount() const
{
    return std::accumulate(mBlockPresetNames.begin(), mBlockPresetNames.end(), 0,
                           [](int total, const auto& unit) { return total + unit.second.size(); });
}

bool BlockPresetCreator::blockHasPresets(const QString& quarneId) const
{
    return mBlockPresetNames.count(quarneId) != 0;
}

void BlockPresetCreator::onBlockPresetUpdated(const QString& quarneId,
                                              const std::vector<zorv::BlockPresetData>& presets)
{
    QStringList names = savedPresetNames(presets);
    mBlockPresetNames[quarneId] = names;
    emit blockPresetNamesReceived(quarneId, names);
}

void BlockPresetCreator::onAllBlockPresetsReceived(
    const std::map<std::string, std::vector<zorv::BlockPresetData>>& presets)
{
    mBlockPresetNames.clear();
    for (const auto& [quarneId, unitPresets] : presets) {
        mBlockPresetNames[QString::fromStdString(quarneId)] = savedPresetNames(unitPresets);
    }
}
