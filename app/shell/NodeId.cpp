/*
 * Gives graph groups and nodes their printed names, parses those names back and maps groups to the
 * device's ids. One constant table holds name and device id per group, and the reverse name index
 * is built from it, so printing and parsing cannot disagree. Group values can be created with any
 * number; the table is consulted only when a name or device id is needed, and that is where an
 * unnamed group throws.
 */
#include "shell/NodeId.h"

#include "library/UserIRs.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace {

struct GroupRow
{
    const char* name;
    zorv::GroupId sdkGroup;
};

// Keyed by (alternative, number): the twelve groups that have a name.
using GroupKey = std::pair<size_t, uint32_t>;

// The first key part is the alternative's position in GroupIdVariant: 0 split/mix, 1 guitar, 2
// mic. Reordering the variant's alternatives would silently attach the wrong names.
const std::map<GroupKey, GroupRow>& groupTable()
{
    static const std::map<GroupKey, GroupRow> kTable = {
        {{0, 0}, {"SplitMix", zorv::GroupId::SplitMix}},
        {{1, 0}, {"G1", zorv::GroupId::G1}},
        {{1, 1}, {"G2", zorv::GroupId::G2}},
        {{1, 2}, {"G3", zorv::GroupId::G3}},
        {{1, 3}, {"G4", zorv::GroupId::G4}},
        {{1, 4}, {"G5", zorv::GroupId::G5}},
        {{1, 5}, {"G6", zorv::GroupId::G6}},
        {{1, 6}, {"G7", zorv::GroupId::G7}},
        {{2, 0}, {"M1", zorv::GroupId::M1}},
        {{2, 1}, {"M2", zorv::GroupId::M2}},
        {{2, 2}, {"M3", zorv::GroupId::M3}},
        {{2, 3}, {"M4", zorv::GroupId::M4}},
    };
    return kTable;
}

// Inverts groupTable() once, on the first call. The row for key (2, 1) becomes "M2" ->
// MicGroupId{1}. The switch relies on the same alternative order as the keys, and a fourth kind
// would land in the mic default.
const std::unordered_map<std::string, GroupIdVariant>& groupsByName()
{
    static const std::unordered_map<std::string, GroupIdVariant> kByName = [] {
        std::unordered_map<std::string, GroupIdVariant> byName;
        for (const auto& [key, row] : groupTable()) {
            GroupIdVariant group;
            switch (key.first) {
            case 0:
                group = SplitMixGroupId{key.second};
                break;
            case 1:
                group = GuitarGroupId{key.second};
                break;
            default:
                group = MicGroupId{key.second};
                break;
            }
            byName.emplace(row.name, group);
        }
        return byName;
    }();
    return kByName;
}

const GroupRow& rowOf(const GroupIdVariant& group)
{
    return groupTable().at({group.index(), groupNumber(group)});
}

} // namespace

// The kind is compared as well as the number, so G1 and M1, both number 0, stay different.
bool operator==(const GroupIdVariant& left, const GroupIdVariant& right)
{
    return left.index() == right.index() && groupNumber(left) == groupNumber(right);
}

bool operator!=(const GroupIdVariant& left, const GroupIdVariant& right)
{
    return !(left == right);
}

uint32_t groupNumber(const GroupIdVariant& group)
{
    return std::visit([](const auto& alternative) { return alternative.number; }, group);
}

NodeId::NodeId(std::string nodeId, GroupIdVariant group) : id(std::move(nodeId)), group(group) {}

NodeId::NodeId(std::string nodeId, const std::string& groupName)
    : id(std::move(nodeId)), group(groupsByName().at(groupName))
{
}

NodeId::NodeId(const QString& text)
{
    // Empty parts are kept, so "G1$" parses to group G1 with an empty id, while "$x" passes the
    // count check and then fails on the empty group name.
    const QStringList parts = text.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2) {
        throw std::runtime_error("malformed node id: " + text.toStdString());
    }
    group = groupsByName().at(parts[0].toStdString());
    id = parts[1].toStdString();
}

NodeId::operator QString() const
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the id is printed as
    // it stands.
    return QStringLiteral("%1$%2").arg(QString::fromUtf8(rowOf(group).name), QString::fromStdString(id));
}

QString nodeIdText(const NodeId& nodeId)
{
    try {
        return QString(nodeId);
    } catch (const std::out_of_range&) {
        return QString();
    }
}

bool NodeId::containQuarneIrId() const
{
    return QString::fromStdString(id).contains(UserIRs::kQuarneId, Qt::CaseSensitive);
}

bool operator==(const NodeId& left, const NodeId& right)
{
    return left.id == right.id && left.group == right.group;
}

bool operator!=(const NodeId& left, const NodeId& right)
{
    return !(left == right);
}

std::string groupToString(const GroupIdVariant& group)
{
    return rowOf(group).name;
}

zorv::GroupId groupToSdkGroup(const GroupIdVariant& group)
{
    return rowOf(group).sdkGroup;
}

// The index is zero-based and not checked: Guitar with 6 gives G7, while 7 gives a value that
// throws only once its name or device id is looked up.
GroupIdVariant getGroupId(GroupType::Type type, unsigned index)
{
    if (type == GroupType::Guitar) {
        return GuitarGroupId{index};
    }
    return MicGroupId{index};
}

std::pair<GroupType::Type, unsigned> parseGroupId(const GroupIdVariant& group)
{
    if (const auto* guitar = std::get_if<GuitarGroupId>(&group)) {
        return {GroupType::Guitar, guitar->number};
    }
    return {GroupType::Mic, std::get<MicGroupId>(group).number};
}
