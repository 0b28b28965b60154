// What the connected device can run: the block types of its product profile, their display names, and the
// conversions between a parameter's wire value, its display value and its control position.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "library/UserIRs.h"
#include "log/Logger.h"
#include "shell/TaskAsEvent.h"

#include <QByteArray>
#include <QThread>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

const std::string kUnknownUnit = "PLOV_Unknown";
const std::string kCabinetSimulator = "ACD_CabSimZQV";

// The block library's view of a product profile: the first profile category that maps to a block category
// wins, user impulse responses always have a category, and the effects loops lead the effects-loop list.
std::map<NodeCategory, std::vector<std::string>> availableNodeTypesFrom(const zorv::ProductProfile& profile)
{
    std::map<NodeCategory, std::vector<std::string>> nodeTypes;
    for (const zorv::EffectCategory& category : profile.effectCategories) {
        nodeTypes.emplace(nodeCategoryFromSdkString(category.categoryName), category.dspUnits);
    }
    if (nodeTypes.count(NodeCategory::ImpulseResponse) == 0) {
        const QByteArray userIr = UserIRs::kQuarneId.toUtf8();
        nodeTypes.emplace(NodeCategory::ImpulseResponse,
                          std::vector<std::string>{
                              std::string(userIr.constData(), static_cast<std::size_t>(userIr.size()))});
    }
    const auto fxLoops = nodeTypes.find(NodeCategory::FxLoops);
    if (fxLoops != nodeTypes.end()) {
        fxLoops->second.insert(fxLoops->second.begin(), {"ACD_FxLoop1", "ACD_FxLoop2"});
    }
    return nodeTypes;
}

} // namespace

const std::map<NodeCategory, std::vector<std::string>>& ConnectionManager::getAvailableNodeTypes() const
{
    Q_ASSERT(QThread::currentThread() == thread());
    return mAvailableNodeTypes;
}

NodeCategory ConnectionManager::categoryForQuarneId(const std::string& quarneId) const
{
    Q_ASSERT(QThread::currentThread() == thread());
    // The views place these two even when the profile leaves them out or lists them elsewhere.
    if (quarneId == kUnknownUnit) {
        return NodeCategory::Unknown;
    }
    if (quarneId == kCabinetSimulator) {
        return NodeCategory::Cabinets;
    }
    for (const auto& [category, quarneIds] : mAvailableNodeTypes) {
        if (std::find(quarneIds.begin(), quarneIds.end(), quarneId) != quarneIds.end()) {
            return category;
        }
    }
    throw std::runtime_error("Could not find category for node: " + quarneId);
}

zorv::DisplayNames ConnectionManager::getDisplayNames(const std::string& quarneId) const
{
    if (!mDevice) {
        return zorv::DisplayNames{};
    }
    return mDevice->mPresetInterface.getDisplayNames(quarneId);
}

void ConnectionManager::storeProductProfile(const zorv::ProductProfile& profile)
{
    replaceAvailableNodeTypes(availableNodeTypesFrom(profile));
}

void ConnectionManager::replaceAvailableNodeTypes(NodeTypes nodeTypes)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!mAvailableNodeTypes.empty()) {
        // Every reconnection brings the profile again.
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Product profile already exists, reinitializing it.");
    }
    mAvailableNodeTypes = std::move(nodeTypes);
}

void ConnectionManager::onProductProfileReceived(const zorv::ProductProfile& profile, uint64_t attempt)
{
    // The adapter filters the chain reports that follow on this thread, so it takes the new units at once.
    // The map itself is swapped in on the thread of its readers, which hold references into it.
    NodeTypes nodeTypes = availableNodeTypesFrom(profile);
    mSignalChainOperationsAdapter.storeProductProfile(nodeTypes);
    // The swap is posted before the report goes out, so a subscriber, whose single queued hop lands on the
    // same thread after it, finds the new map complete.
    // A profile of a device that has gone since is dropped: it must not outlive the disconnection's reset.
    gui_thread::post(this, [this, attempt, nodeTypes = std::move(nodeTypes)]() mutable {
        if (mDevice && isOwnAttempt(attempt)) {
            replaceAvailableNodeTypes(std::move(nodeTypes));
        }
    });
    emit productProfileReceived();
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter, bool value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter, int value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter, float value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter,
                                                       const std::string& value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& /*quarneId*/,
                                                       const std::string& /*parameter*/,
                                                       const std::monostate& /*value*/) const
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug, "Uninitialized position value.");
    return zorv::WireValueVariant{};
}

zorv::DisplayDataVariant ConnectionManager::getDisplayValue(const zorv::QuarneId& quarneId,
                                                            const std::string& parameter,
                                                            const zorv::WireValueVariant& wireValue) const
{
    if (!mDevice) {
        return zorv::DisplayDataVariant{};
    }
    return mDevice->mPresetInterface.getDisplayValue(quarneId, parameter, wireValue);
}

zorv::DisplayDataVariant ConnectionManager::getDisplayValue(const zorv::QuarneId& /*quarneId*/,
                                                            const std::string& /*parameter*/,
                                                            const std::monostate& /*wireValue*/) const
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug, "Uninitialized wire value.");
    return zorv::DisplayDataVariant{};
}

float ConnectionManager::getPositionFromDisplayValue(const zorv::QuarneId& quarneId,
                                                     const std::string& parameter, float value) const
{
    if (!mDevice) {
        return 0.0f;
    }
    return mDevice->mPresetInterface.getPositionFromDisplayValue(quarneId, parameter, value);
}
