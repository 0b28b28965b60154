/*
 * Rewrites each chain report before publishing it: the enabled effects loops are put in as nodes,
 * then nodes whose unit id is not in the stored product profile are taken out, and the result goes
 * out as currSignalChainChanged. storeProductProfile has to run before the first report, because
 * with an empty set only the units of isAlwaysKept remain. Device reports enter through the gate
 * that setDevice wraps around onSignalChainUpdated.
 */
#include "device-bridge/SignalChainOperationsAdapter.h"

#include "Connection/CalvexVexa.h"
#include "log/Logger.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace {

const std::string kFxLoop1 = "ACD_FxLoop1";
const std::string kFxLoop2 = "ACD_FxLoop2";
const std::string kBypassParameter = "bypass";

// Units the views place without the product profile, so they are never left out.
bool isAlwaysKept(const std::string& quarneId)
{
    return quarneId == "PLOV_Unknown" || quarneId == "ACD_CabSimZQV";
}

// The effects loop as a node of its own, its node id being its unit id, with one on/off "bypass" switch.
zorv::NodeData fxLoopNode(const std::string& quarneId, bool bypassed)
{
    zorv::TwoPositionSwitchControlData bypass;
    // The order matters: front() names the state false and back() the state true, so a bypassed
    // loop shows "On".
    bypass.controlList = {zorv::DisplayNames{"Off", ""}, zorv::DisplayNames{"On", ""}};
    bypass.displayData.state = bypassed;
    bypass.displayData.displayValue = zorv::DisplayNames{
        bypassed ? bypass.controlList.back().name32 : bypass.controlList.front().name32, ""};
    return zorv::NodeData{quarneId, quarneId, {zorv::ParameterData{kBypassParameter, std::move(bypass)}}};
}

} // namespace

SignalChainOperationsAdapter::SignalChainOperationsAdapter() : QObject(nullptr) {}

SignalChainOperationsAdapter::~SignalChainOperationsAdapter()
{
    // A report already being handled on the device worker finishes before the members go.
    mGate.close();
}

void SignalChainOperationsAdapter::setDevice(zorv::CalvexVexa* device)
{
    // A plain pointer without a lock, so setDevice and requestCurrentSignalChain must not run at
    // the same time on different threads.
    zorv::CalvexVexa* const previous = std::exchange(mDevice, device);
    if (device == previous) {
        return;
    }
    if (!device) {
        mSignalChainConnection.disconnect();
        return;
    }
    mSignalChainConnection = device->mPresetInterface.SignalChainUpdated.connect(
        mGate.guard([this](zorv::SignalChain chain, bool sceneLoaded) {
            onSignalChainUpdated(std::move(chain), sceneLoaded);
        }));
}

void SignalChainOperationsAdapter::requestCurrentSignalChain()
{
    if (mDevice) {
        mDevice->mPresetInterface.getCurrentSignalChain();
    }
}

void SignalChainOperationsAdapter::storeProductProfile(
    const std::map<NodeCategory, std::vector<std::string>>& availableNodeTypes)
{
    // Built before the lock is taken, so lookups wait only for the move. The new set replaces the
    // old one whole, and a unit listed in several categories is kept once.
    std::unordered_set<std::string> quarneIds;
    for (const auto& entry : availableNodeTypes) {
        quarneIds.insert(entry.second.begin(), entry.second.end());
    }
    std::lock_guard<std::mutex> lock(mAvailableQuarneIdsMutex);
    mAvailableQuarneIds = std::move(quarneIds);
}

bool SignalChainOperationsAdapter::isAvailable(const std::string& quarneId) const
{
    std::lock_guard<std::mutex> lock(mAvailableQuarneIdsMutex);
    return mAvailableQuarneIds.count(quarneId) != 0;
}

void SignalChainOperationsAdapter::onSignalChainUpdated(zorv::SignalChain chain, bool sceneLoaded)
{
    // front() needs a group to exist; a chain without guitar groups gets no loop nodes, whatever
    // its flags say.
    if (!chain.guitarGroups.empty()) {
        std::vector<zorv::NodeData> fxLoops;
        if (chain.fxLoop1Enabled) {
            fxLoops.push_back(fxLoopNode(kFxLoop1, chain.fxLoop1Bypassed));
        }
        if (chain.fxLoop2Enabled) {
            fxLoops.push_back(fxLoopNode(kFxLoop2, chain.fxLoop2Bypassed));
        }
        // With both loops enabled, a first group of A, B becomes loop 1, loop 2, A, B; the bypass
        // flags only set the switch.
        std::vector<zorv::NodeData>& firstGroup = chain.guitarGroups.front();
        firstGroup.insert(firstGroup.begin(), std::make_move_iterator(fxLoops.begin()),
                          std::make_move_iterator(fxLoops.end()));
    }

    // A node the device does not offer could be neither shown nor edited.
    const auto dropUnavailable = [this](std::vector<zorv::NodeData>& group) {
        // The remaining nodes keep their order. The loops added above are checked too, so they
        // stay only if the profile lists their ids. A group that loses every node stays in the
        // chain, empty, and the other groups keep their positions.
        group.erase(std::remove_if(group.begin(), group.end(),
                                   [this](const zorv::NodeData& node) {
                                       if (isAlwaysKept(node.quarneId) || isAvailable(node.quarneId)) {
                                           return false;
                                       }
                                       Logger::get().write(
                                           LogCategory::Generic, spdlog::level::info,
                                           node.quarneId +
                                               " has been removed from the current signal chain because "
                                               "it's missing in the Product Profile");
                                       return true;
                                   }),
                    group.end());
    };
    for (auto& group : chain.guitarGroups) {
        dropUnavailable(group);
    }
    for (auto& group : chain.micGroups) {
        dropUnavailable(group);
    }

    // For a device report this runs while the gate's mutex is held, so a directly connected
    // subscriber must not destroy the adapter.
    emit currSignalChainChanged(chain, sceneLoaded);
}
