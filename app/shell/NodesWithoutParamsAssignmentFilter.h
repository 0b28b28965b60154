#pragma once

#include "shell/INodeParameterKinds.h"
#include "shell/NodesFilter.h"

#include "Shared/CurrentPresetStructs.h"

#include <string>
#include <unordered_set>
#include <vector>

// Keeps blocks without a parameter worth assigning out of the assignment views. Nodes are classified when
// the chain or a node changes, so that check() stays a few set lookups. GUI thread only.
class NodesWithoutParamsAssignmentFilter : public NodesFilter
{
    Q_OBJECT
    // Also offer blocks whose only assignable parameters are discrete (switches and selectors).
    Q_PROPERTY(bool checkForDiscreteParams MEMBER checkForDiscreteParams)

public:
    // The chain model is only read, and must outlive the filter.
    explicit NodesWithoutParamsAssignmentFilter(const INodeParameterKindsProvider& signalChain);

    bool check(const NodeId& node) const override;

    // Adds the node to the sets of the parameter kinds it lacks; never removes it from either.
    void storeNodeWithoutParams(const NodeId& node, const std::vector<zorv::ParameterData>& parameters);

    bool checkForDiscreteParams = false;

public slots:
    void onCurrentSignalChainChanged(const zorv::SignalChain& chain);
    void onNodeInserted(const zorv::NodeData& data, const NodeId& position);
    void onNodeRemoved(const NodeId& node);
    void onNodeReplaced(const zorv::NodeData& data, const NodeId& replaced);

private:
    const INodeParameterKindsProvider& mSignalChain;
    // No knob or slider.
    std::unordered_set<NodeId> mNodesWithoutParams;
    // No discrete parameter other than the bypass switch.
    std::unordered_set<NodeId> mNodesWithoutDiscreteParams;
};
