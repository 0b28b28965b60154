/*
 * Passes parameter edits to the device's preset interface and turns that interface's signals into
 * Qt signals for the views. setDevice swaps the device pointer and renews the subscriptions, whose
 * slots all run through mGate. Edits read the pointer atomically and send nothing when it is null.
 * In both directions the two effects loops take a path of their own, where a bypass flag is
 * translated from or to switch display data. Reports naming an unknown group are logged and
 * dropped.
 */
#include "device-bridge/ParameterOperationsAdapter.h"

#include "Connection/CalvexVexa.h"
#include "log/Logger.h"
#include "shell/FxLoopNodeIds.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

const zorv::ParameterId& bypassParameter()
{
    static const zorv::ParameterId parameter = "bypass";
    return parameter;
}

// The texts of the catalogue's usual off/on switch.
zorv::DisplayDataVariant bypassDisplayData(bool bypassed)
{
    zorv::TwoPositionSwitchDisplayData data;
    // The text describes the bypass switch and not the loop's effect: a bypassed loop reads "On".
    data.displayValue = zorv::DisplayNames{bypassed ? "On" : "Off", ""};
    data.state = bypassed;
    return data;
}

// The views' id of a reported node; none for a group the views do not have, where nothing of theirs can
// show the report.
std::optional<NodeId> nodeIdOf(const std::string& nodeId, const std::string& groupName)
{
    try {
        // The constructor throws for a group name it does not know. Catching that here keeps the
        // exception from passing through a slot into the code that raised the signal.
        return NodeId(nodeId, groupName);
    } catch (const std::out_of_range&) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Parameter change reported for an unknown group: " + groupName);
        return std::nullopt;
    }
}

} // namespace

ParameterOperationsAdapter::ParameterOperationsAdapter() : QObject(nullptr) {}

ParameterOperationsAdapter::~ParameterOperationsAdapter()
{
    mGate.close();
}

void ParameterOperationsAdapter::setDevice(zorv::CalvexVexa* device)
{
    // Edits go to the new device from here on, before its reports are subscribed. Setting the same
    // device again returns below with the subscriptions kept, so its reports are not delivered
    // twice.
    zorv::CalvexVexa* const previous = mDevice.exchange(device);
    if (device == previous) {
        return;
    }
    // Dropped before the null check, so that passing null also ends the old device's reports.
    mConnections.clear();
    if (!device) {
        return;
    }
    zorv::PresetInterface& preset = device->mPresetInterface;
    mConnections.emplace_back(preset.ParameterChanged.connect(mGate.guard(
        [this](const std::string& groupName, const std::string& nodeId, const std::string& parameterId,
               const zorv::DisplayDataVariant& value,
               bool isLocal) { onParameterChanged(groupName, nodeId, parameterId, value, isLocal); })));
    mConnections.emplace_back(preset.ParameterChangeConfirmed.connect(mGate.guard(
        [this](const std::string& groupName, const std::string& nodeId, const std::string& parameterId,
               bool settled) {
            if (const auto node = nodeIdOf(nodeId, groupName)) {
                emit parameterChangeConfirmed(*node, parameterId, settled);
            }
        })));
    mConnections.emplace_back(preset.FxLoop1BypassChanged.connect(
        mGate.guard([this](bool bypassed) { onFxLoopBypassChanged(kFxLoop1NodeId, bypassed); })));
    mConnections.emplace_back(preset.FxLoop2BypassChanged.connect(
        mGate.guard([this](bool bypassed) { onFxLoopBypassChanged(kFxLoop2NodeId, bypassed); })));
}

void ParameterOperationsAdapter::changeParameter(const NodeId& node, const zorv::ParameterId& parameter,
                                                 const zorv::DisplayDataVariant& value)
{
    // Loaded once, so that the null check and the calls below use the same pointer even if
    // setDevice swaps it meanwhile.
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    zorv::PresetInterface& preset = device->mPresetInterface;
    if (node == kFxLoop1NodeId || node == kFxLoop2NodeId) {
        // The device keeps the loops' bypass as preset settings, not as a node parameter: whatever the
        // parameter id, a switch is the loop's bypass, and anything else has nothing to change.
        const auto* bypass = std::get_if<zorv::TwoPositionSwitchDisplayData>(&value);
        if (!bypass) {
            return;
        }
        if (node == kFxLoop1NodeId) {
            preset.setFxLoop1Bypass(bypass->state);
        } else {
            preset.setFxLoop2Bypass(bypass->state);
        }
        return;
    }
    preset.changeParameter(groupToSdkGroup(node.group), node.id, parameter, value);
}

void ParameterOperationsAdapter::onParameterChanged(const std::string& groupName, const std::string& nodeId,
                                                    const std::string& parameterId,
                                                    const zorv::DisplayDataVariant& value, bool isLocal)
{
    if (auto node = nodeIdOf(nodeId, groupName)) {
        emit parameterUpdateReceived(std::move(*node), parameterId, value, isLocal);
    }
}

void ParameterOperationsAdapter::onFxLoopBypassChanged(const NodeId& loop, bool bypassed)
{
    // The loop signals carry only the bypass state and nothing about who changed it, so the report
    // goes out as not local.
    emit parameterUpdateReceived(loop, bypassParameter(), bypassDisplayData(bypassed), false);
}
