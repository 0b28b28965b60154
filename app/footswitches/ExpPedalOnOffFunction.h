#pragma once

#include "footswitches/ExpPedalAbstractFunction.h"
#include "shell/NodeId.h"

// Switches one unit of the signal chain on and off; the toe switch's own kind of function.
class ExpPedalOnOffFunction : public AbstractExpPedalFunction
{
    Q_OBJECT
    Q_PROPERTY(NodeId nodeId READ nodeId WRITE setNodeId NOTIFY nodeIdChanged)

public:
    explicit ExpPedalOnOffFunction(zorv::ExpOnOffFunction function);

    const zorv::ExpOnOffFunction& onOffFunction() const { return stored<zorv::ExpOnOffFunction>(); }

    // An empty NodeId when the reported group has no name the application knows.
    NodeId nodeId() const;
    // Announces the copy that switches the given node; a node whose group has no name is refused.
    void setNodeId(NodeId nodeId) const;

signals:
    void nodeIdChanged(NodeId nodeId);

protected:
    void handleUpdate() override;
};

// The node of a function's node id and group name; an empty NodeId for a group name that names no group.
NodeId expFunctionNode(const std::string& nodeId, const std::string& groupId);
