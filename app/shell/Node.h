#pragma once

#include "shell/NodeId.h"

#include <QMetaType>

#include <string>

// A node of the current chain together with the unit it runs: what the editing models need to know about a
// block before they ask the assets and the device anything else.
struct Node
{
    NodeId nodeId;
    std::string quarneId;
};

inline bool operator==(const Node& left, const Node& right)
{
    return left.nodeId == right.nodeId && left.quarneId == right.quarneId;
}

inline bool operator!=(const Node& left, const Node& right)
{
    return !(left == right);
}

Q_DECLARE_METATYPE(Node)
