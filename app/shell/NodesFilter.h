#pragma once

#include "shell/NodeId.h"

#include <QObject>

// Decides which nodes of the current chain the assignment views offer as targets. The views' node
// containers hold a filter without owning it and ask it about each candidate node.
class NodesFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the node may be offered.
    virtual bool check(const NodeId& node) const = 0;
};
