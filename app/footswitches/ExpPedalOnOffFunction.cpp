/*
 * Translates between the node id and group name the device function holds and the NodeId the views
 * use.
 */
#include "footswitches/ExpPedalOnOffFunction.h"

#include <stdexcept>

NodeId expFunctionNode(const std::string& nodeId, const std::string& groupId)
{
    try {
        // The constructor throws for a group name it does not know; catching that here keeps the
        // exception out of property reads.
        return NodeId(nodeId, groupId);
    } catch (const std::out_of_range&) {
        return NodeId();
    }
}

ExpPedalOnOffFunction::ExpPedalOnOffFunction(zorv::ExpOnOffFunction function)
    : AbstractExpPedalFunction(std::move(function))
{
}

NodeId ExpPedalOnOffFunction::nodeId() const
{
    return expFunctionNode(onOffFunction().nodeId, onOffFunction().groupId);
}

void ExpPedalOnOffFunction::setNodeId(NodeId nodeId) const
{
    zorv::ExpOnOffFunction edited = onOffFunction();
    try {
        // Converted on a copy before anything is announced, so a refused node leaves the stored
        // function as it was.
        edited.groupId = groupToString(nodeId.group);
    } catch (const std::out_of_range& error) {
        warnRefused("node", error.what());
        return;
    }
    edited.nodeId = nodeId.id;
    announceEdit(std::move(edited));
}

void ExpPedalOnOffFunction::handleUpdate()
{
    emit nodeIdChanged(nodeId());
}
