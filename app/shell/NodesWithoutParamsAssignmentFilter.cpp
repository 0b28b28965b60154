#include "shell/NodesWithoutParamsAssignmentFilter.h"

#include "library/UserIRs.h"

#include <variant>

namespace {

// Every block has the bypass switch; it alone does not make a block worth assigning.
const std::string& bypassParameterId()
{
    static const std::string kBypass = "bypass";
    return kBypass;
}

// Blocks never offered, whatever their parameters.
const std::unordered_set<std::string> kExcludedNodeIds = {"ACD_ExternalCab"};

bool isContinuous(const zorv::ParameterData& parameter)
{
    return std::holds_alternative<zorv::KnobControlData>(parameter.controlData) ||
           std::holds_alternative<zorv::SliderControlData>(parameter.controlData);
}

} // namespace

NodesWithoutParamsAssignmentFilter::NodesWithoutParamsAssignmentFilter(
    const INodeParameterKindsProvider& signalChain)
    : NodesFilter(nullptr), mSignalChain(signalChain)
{
}

bool NodesWithoutParamsAssignmentFilter::check(const NodeId& node) const
{
    if (node.containQuarneIrId() || kExcludedNodeIds.count(node.id) > 0) {
        return false;
    }
    if (mNodesWithoutParams.count(node) == 0) {
        return true;
    }
    return checkForDiscreteParams && mNodesWithoutDiscreteParams.count(node) == 0;
}

void NodesWithoutParamsAssignmentFilter::storeNodeWithoutParams(
    const NodeId& node, const std::vector<zorv::ParameterData>& parameters)
{
    if (parameters.empty()) {
        mNodesWithoutParams.insert(node);
        mNodesWithoutDiscreteParams.insert(node);
        return;
    }

    // Without the views' model of the node nothing is known about its cabinet and IR parameters, so they
    // count like any other.
    const INodeParameterKinds* kinds = mSignalChain.parameterKindsForNode(node);
    bool hasContinuous = false;
    bool hasDiscrete = false;
    for (const auto& parameter : parameters) {
        if (kinds != nullptr && (kinds->isCabinetSettingsParameter(parameter.parameterId) ||
                                 kinds->isIRParameter(parameter.parameterId))) {
            continue;
        }
        if (isContinuous(parameter)) {
            hasContinuous = true;
        } else if (parameter.parameterId != bypassParameterId()) {
            hasDiscrete = true;
        }
        if (hasContinuous && hasDiscrete) {
            return;
        }
    }
    if (!hasContinuous) {
        mNodesWithoutParams.insert(node);
    }
    if (!hasDiscrete) {
        mNodesWithoutDiscreteParams.insert(node);
    }
}

void NodesWithoutParamsAssignmentFilter::onCurrentSignalChainChanged(const zorv::SignalChain& chain)
{
    mNodesWithoutParams.clear();
    mNodesWithoutDiscreteParams.clear();
    // Groups are numbered by their place in the chain. The group value is built directly rather than from
    // its name, so that a chain with more groups than have names (G1..G7, M1..M4) is still classified
    // instead of throwing out of a slot.
    for (size_t i = 0; i < chain.guitarGroups.size(); ++i) {
        for (const auto& data : chain.guitarGroups[i]) {
            storeNodeWithoutParams(NodeId{data.nodeId, GuitarGroupId{static_cast<uint32_t>(i)}},
                                   data.parameters);
        }
    }
    for (size_t i = 0; i < chain.micGroups.size(); ++i) {
        for (const auto& data : chain.micGroups[i]) {
            storeNodeWithoutParams(NodeId{data.nodeId, MicGroupId{static_cast<uint32_t>(i)}},
                                   data.parameters);
        }
    }
}

void NodesWithoutParamsAssignmentFilter::onNodeInserted(const zorv::NodeData& data, const NodeId& position)
{
    storeNodeWithoutParams(NodeId{data.nodeId, position.group}, data.parameters);
}

void NodesWithoutParamsAssignmentFilter::onNodeRemoved(const NodeId& node)
{
    mNodesWithoutParams.erase(node);
    mNodesWithoutDiscreteParams.erase(node);
}

void NodesWithoutParamsAssignmentFilter::onNodeReplaced(const zorv::NodeData& data, const NodeId& replaced)
{
    onNodeRemoved(replaced);
    storeNodeWithoutParams(NodeId{data.nodeId, replaced.group}, data.parameters);
}
