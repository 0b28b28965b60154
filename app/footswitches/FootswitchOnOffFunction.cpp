/*
 * Stores the nodes an on/off function switches as pairs of group name and id, and translates them
 * to and from NodeId for its callers. Edits of a single node are built on a copy of the whole list
 * and go through setNodes, which announces a change with nodesChanged and then dataChanged. Device
 * reports bypass setNodes and are stored in their raw form.
 */
#include "footswitches/FootswitchOnOffFunction.h"

#include <algorithm>
#include <stdexcept>

FootswitchOnOffFunction::FootswitchOnOffFunction(QObject* parent)
    : FootswitchOnOffFunction(zorv::FtswOnOffFunction{}, parent)
{
}

FootswitchOnOffFunction::FootswitchOnOffFunction(const zorv::FtswOnOffFunction& function, QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}

std::vector<NodeId> FootswitchOnOffFunction::nodes() const
{
    std::vector<NodeId> nodes;
    for (const auto& node : thisOnOffFunction().nodes) {
        try {
            // NodeId takes the id first and the group second. An unknown group name throws, and
            // the catch inside the loop lets the remaining nodes through.
            nodes.emplace_back(node.nodeId, node.groupId);
        } catch (const std::out_of_range&) {
            warnFootswitchFunction("on/off function: node " + node.nodeId + " of unknown group '" +
                                   node.groupId + "' left out");
        }
    }
    return nodes;
}

void FootswitchOnOffFunction::setNodes(const std::vector<NodeId>& nodes)
{
    std::vector<zorv::FtswOnOffFunction::UniqueId> next;
    next.reserve(nodes.size());
    try {
        for (const NodeId& node : nodes) {
            // UniqueId takes the group first, the reverse of the NodeId constructor. The list is
            // built aside, so one refused node leaves the stored list untouched.
            next.push_back({groupToString(node.group), node.id});
        }
    } catch (const std::out_of_range&) {
        warnFootswitchFunction("on/off function: a node of a group without a name refused");
        return;
    }
    auto& stored = thisOnOffFunction().nodes;
    if (stored == next) {
        return;
    }
    stored = std::move(next);
    emit nodesChanged(nodes);
    emit dataChanged(value());
}

QStringList FootswitchOnOffFunction::nodeTexts() const
{
    QStringList texts;
    for (const NodeId& node : nodes()) {
        texts.append(nodeIdText(node));
    }
    return texts;
}

void FootswitchOnOffFunction::setNodeIncluded(const NodeId& node, bool included)
{
    std::vector<NodeId> next = nodes();
    const auto found = std::find(next.begin(), next.end(), node);
    // Equal means nothing to do: including a node already present gives true == true, excluding an
    // absent one false == false.
    if (included == (found != next.end())) {
        return;
    }
    if (included) {
        next.push_back(node);
    } else {
        next.erase(found);
    }
    setNodes(next);
}

void FootswitchOnOffFunction::update(const zorv::FootswitchFunction& value)
{
    if (const auto* reported = std::get_if<zorv::FtswOnOffFunction>(&value)) {
        auto& stored = thisOnOffFunction().nodes;
        // The raw pairs are compared and copied, so nodes of unknown groups stay stored even
        // though the signal's list omits them.
        if (stored != reported->nodes) {
            stored = reported->nodes;
            emit nodesChanged(nodes());
        }
    }
    AbstractFootswitchFunction::update(value);
}

zorv::FtswOnOffFunction& FootswitchOnOffFunction::thisOnOffFunction()
{
    return std::get<zorv::FtswOnOffFunction>(value());
}

const zorv::FtswOnOffFunction& FootswitchOnOffFunction::thisOnOffFunction() const
{
    return std::get<zorv::FtswOnOffFunction>(value());
}
