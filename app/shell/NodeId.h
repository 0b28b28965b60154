#pragma once

#include "Shared/PresetTypes.h"
#include "shell/GroupType.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The groups of a preset's signal graph: the split/mix section (always number 0), the guitar groups
// G1..G7 (numbers 0..6) and the mic groups M1..M4 (numbers 0..3).
struct SplitMixGroupId
{
    uint32_t number = 0;
};

struct GuitarGroupId
{
    uint32_t number = 0;
};

struct MicGroupId
{
    uint32_t number = 0;
};

using GroupIdVariant = std::variant<SplitMixGroupId, GuitarGroupId, MicGroupId>;

bool operator==(const GroupIdVariant& left, const GroupIdVariant& right);
bool operator!=(const GroupIdVariant& left, const GroupIdVariant& right);

// The number of a group value, whichever kind it is.
uint32_t groupNumber(const GroupIdVariant& group);

// A group value hashes as its number alone; groups of different kinds with one number collide and are told
// apart by equality.
template <>
struct std::hash<GroupIdVariant>
{
    size_t operator()(const GroupIdVariant& group) const noexcept { return groupNumber(group); }
};

// A node of the current preset's graph: the node-id string the graph gave it and the group that holds it.
// The node-id string is often the unit id, but the graph adds a suffix when that name is already taken.
// Prints as "<group name>$<id>", for example "M2$ACD_CabSimZQV" or "SplitMix$split1".
struct NodeId
{
    NodeId() = default;
    NodeId(std::string nodeId, GroupIdVariant group);
    // The group comes from its name ("SplitMix", "G1".."G7", "M1".."M4"); an unknown name throws
    // std::out_of_range.
    NodeId(std::string nodeId, const std::string& groupName);
    // Parses the printed form; throws std::runtime_error "malformed node id: <text>" unless the text has
    // exactly one "$", and std::out_of_range for an unknown group name.
    explicit NodeId(const QString& text);

    // Throws std::out_of_range for a group without a name.
    operator QString() const;

    // Whether the node holds a user impulse response: the id contains the user-IR unit id (case-sensitive).
    bool containQuarneIrId() const;

    std::string id;
    GroupIdVariant group;
};

bool operator==(const NodeId& left, const NodeId& right);
bool operator!=(const NodeId& left, const NodeId& right);

// The printed form for the views and the models' signals, which must not throw: empty for a node of a group
// without a name.
QString nodeIdText(const NodeId& nodeId);

template <>
struct std::hash<NodeId>
{
    // The group's kind does not enter the hash: a guitar and a mic group of the same number collide and
    // are told apart by equality.
    size_t operator()(const NodeId& node) const noexcept
    {
        return std::hash<std::string>{}(node.id) ^ (static_cast<size_t>(groupNumber(node.group)) << 1);
    }
};

// Group names and device group ids. Every lookup of a group without a row (a guitar group above 6, a mic
// group above 3, a split/mix group other than 0) throws std::out_of_range.
std::string groupToString(const GroupIdVariant& group);
zorv::GroupId groupToSdkGroup(const GroupIdVariant& group);

// Guitar gives a guitar group of that number; every other kind, Split and Mix included, a mic group.
GroupIdVariant getGroupId(GroupType::Type type, unsigned index);
// The line kind and number of a guitar or mic group; a split/mix group throws std::bad_variant_access.
std::pair<GroupType::Type, unsigned> parseGroupId(const GroupIdVariant& group);

// NodeId and its lists travel in queued signals and view properties; start-up registers them by name.
// QVector<NodeId> is declared by Qt's container support.
Q_DECLARE_METATYPE(NodeId)
Q_DECLARE_METATYPE(std::vector<NodeId>)
