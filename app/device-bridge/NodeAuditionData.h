#pragma once

#include "shell/GroupType.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <string>

// One try of a unit at a position of the current chain. The node adapter also keeps its audition state in
// this form, which is why it has room for a node's JSON that a request leaves empty.
struct NodeAuditionData
{
    // Empty in a request; for a replaced node, its settings as the device sent them.
    std::string nodeJson;
    // Guitar addresses the guitar groups, every other type the mic groups.
    GroupType::Type groupType = GroupType::Guitar;
    uint32_t groupIndex = 0;
    // The position within the group's node list.
    uint32_t nodeIndex = 0;
    // UTF-8 unit id.
    std::string quarneId;
    // The impulse response shown for a user impulse-response unit, and its index (-1: none).
    QString name;
    int irIndex = -1;
    // Which of the unit's block presets to load; negative for none.
    int blockIndex = -1;
    // Insert a new node at the position rather than replacing the node standing there.
    bool addMode = false;
};

inline bool operator==(const NodeAuditionData& left, const NodeAuditionData& right)
{
    return left.nodeJson == right.nodeJson && left.groupType == right.groupType &&
           left.groupIndex == right.groupIndex && left.nodeIndex == right.nodeIndex &&
           left.quarneId == right.quarneId && left.name == right.name && left.irIndex == right.irIndex &&
           left.blockIndex == right.blockIndex && left.addMode == right.addMode;
}

inline bool operator!=(const NodeAuditionData& left, const NodeAuditionData& right)
{
    return !(left == right);
}

Q_DECLARE_METATYPE(NodeAuditionData)
