// Structure edits of the current preset: the requests go out as they are, and the graph is changed only
// when the device reports the edit, so that the local graph always follows the device's.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace zorv {

// Only a request: the id the node has after the move is learned in handleNodeMoved, from the local
// graph's own moveNode.
void PresetHandler::moveNode(GroupId sourceGroup, GroupId destinationGroup, const std::string& nodeId,
                             const std::string& insertLocation)
{
    sendPresetMessage(PresetMessageHelper::getMoveNode(toString(sourceGroup), toString(destinationGroup),
                                                       nodeId, insertLocation));
}

// Names just the wanted model; the content of the new node arrives as a JSON document in the
// NodeReplaced report.
void PresetHandler::replaceNode(GroupId groupId, const std::string& nodeId, const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getReplaceNode(toString(groupId), nodeId, quarneId));
}

void PresetHandler::replaceNodeWithBlock(GroupId groupId, const std::string& nodeId,
                                         const std::string& quarneId, unsigned int blockIndex)
{
    sendPresetMessage(
        PresetMessageHelper::getReplaceNodeWithBlock(toString(groupId), nodeId, quarneId, blockIndex));
}

// insertLocation is the id of the node to insert before; handleNodeInserted reads an empty one as
// the end of the group.
void PresetHandler::insertNode(GroupId groupId, const std::string& insertLocation,
                               const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getInsertNode(toString(groupId), insertLocation, quarneId));
}

void PresetHandler::insertNodeAtBlockIndex(GroupId groupId, const std::string& insertLocation,
                                           const std::string& quarneId, unsigned int blockIndex)
{
    sendPresetMessage(PresetMessageHelper::getInsertNodeAtBlockIndex(toString(groupId), insertLocation,
                                                                     quarneId, blockIndex));
}

void PresetHandler::removeNode(GroupId groupId, const std::string& nodeId)
{
    sendPresetMessage(PresetMessageHelper::getRemoveNode(toString(groupId), nodeId));
}

void PresetHandler::switchTemplate(const std::string& templateName)
{
    sendPresetMessage(PresetMessageHelper::getSwitchTemplate(templateName));
}

void PresetHandler::getNodeJson(GroupId groupId, const std::string& nodeId)
{
    sendPresetMessage(PresetMessageHelper::getNodeJsonRequest(toString(groupId), nodeId));
}

// originalNodeJson is passed on as text without being parsed here, and currentNodeId names the
// node that now stands in its place.
void PresetHandler::undoReplaceNode(const std::string& originalNodeJson, GroupId groupId,
                                    const std::string& currentNodeId)
{
    sendPresetMessage(
        PresetMessageHelper::getUndoReplaceNode(originalNodeJson, toString(groupId), currentNodeId));
}

void PresetHandler::pasteBlock(const std::string& nodeId, GroupId groupId, const std::string& nodeJson)
{
    sendPresetMessage(PresetMessageHelper::getPasteBlock(nodeId, toString(groupId), nodeJson));
}

// Keeps the order of the elements and drops those whose control id is in nonUiParameters: three
// elements with the second one listed there give the first and third id. The reserved size is thus
// an upper limit.
std::vector<std::string> PresetHandler::getUiParameterIds(const std::vector<UiElement>& elements)
{
    std::vector<std::string> ids;
    ids.reserve(elements.size());
    for (const UiElement& element : elements) {
        if (nonUiParameters.count(element.controlId) == 0) {
            ids.push_back(element.controlId);
        }
    }
    return ids;
}

// Takes the group as text, as the reports carry it. The reference points into the live graph, so
// edits made through the host show in it. The cast gives null both for a null unit and for a node
// that is no group, so one check covers both; the report handlers catch the exception.
DspUnitHost& PresetHandler::groupHost(const std::string& groupId)
{
    // The split and mix points, and the preset's I/O node, are nodes of the graph too, but not groups.
    auto* group = dynamic_cast<DspUnitHost*>(mModels.currentPresetModel.host.getNodeDspUnit(groupId));
    if (group == nullptr) {
        throw std::out_of_range("not a group of the graph: " + groupId);
    }
    return *group;
}

std::string PresetHandler::displayNameOf(const std::string& quarneId) const
{
    return mModels.currentPresetModel.translator.getCddDisplayData(quarneId).name32;
}

// The outputs are filled step by step, and the callers publish whatever is there after a failure.
// If the display name lookup throws, both outputs are still untouched; if the UI elements cannot
// be read, the name and both ids are set and only the parameters are missing.
void PresetHandler::describeNode(DspUnitHost& group, const std::string& nodeId, std::string& displayName,
                                 NodeData& node)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    IDspUnit* unit = group.getNodeDspUnit(nodeId);
    const std::string quarneId = unit->getQuarneId();
    displayName = displayNameOf(quarneId);
    node.nodeId = nodeId;
    node.quarneId = quarneId;
    for (const std::string& parameterId : getUiParameterIds(model.translator.getUiElements(quarneId))) {
        // The try sits inside the loop so that a failing parameter drops only itself: five ids
        // with one failure give four entries. Match entries by their parameter id, not by
        // position.
        try {
            node.parameters.push_back(
                {parameterId, model.getControlDataFromParam(unit, parameterId, quarneId)});
        } catch (const std::exception&) {
            // Untranslatable, or a control the unit itself lacks: the view cannot show it either.
            ZQ_WARN("UI parameter is not in CDD file: %s", parameterId.c_str());
        }
    }
}

// Every node report publishes exactly once, also after a failure, so that a view waiting for the edit is
// never left hanging; what could not be found stays empty. Besides the graph's std::out_of_range, a unit
// without a control definition (zorv::Exception) and a node document that is no JSON end up here: none may
// leave the worker.

void PresetHandler::handleNodeMoved(const NodeMoved& report)
{
    const std::string& sourceGroup = report.sourcegroup();
    const std::string& destGroup = report.destgroup();
    std::string newNodeId;
    std::string displayName;
    try {
        // Read before the move, because afterwards the node may no longer be found under its old
        // group and id.
        const std::string quarneId =
            groupHost(sourceGroup).getNodeDspUnit(report.movednodeid())->getQuarneId();
        newNodeId = mModels.currentPresetModel.host.moveNode(sourceGroup, destGroup, report.movednodeid(),
                                                             report.nodeidinsertlocation());
        // Looked up after the move, so a model without a display name still gets its node moved
        // and newNodeId published, with only the name left empty.
        displayName = displayNameOf(quarneId);
    } catch (const std::exception&) {
        ZQ_ERROR("Failed to handle Node Moved message.");
    }
    // The facade takes the destination group first, while the host's moveNode above takes the
    // source first.
    mFacade.NodeMoved(destGroup, sourceGroup, report.movednodeid(), report.nodeidinsertlocation(), newNodeId,
                      displayName);
}

void PresetHandler::handleNodeReplaced(const NodeReplaced& report)
{
    const std::string& destGroup = report.destgroup();
    const std::string& replacedNodeId = report.replacednodeid();
    std::string displayName;
    NodeData node;
    try {
        DspUnitHost& group = groupHost(destGroup);
        // The replacement may carry another id, so the node is found again by its place. With ids
        // a, b, c and b replaced by x, the position is 1 and the new list a, x, c gives x there.
        const std::vector<std::string> before = group.getNodeIds();
        const auto found = std::find(before.begin(), before.end(), replacedNodeId);
        if (found == before.end()) {
            ZQ_ERROR("Can't find replaced node.");
            // Publishes an empty node id with "?" as the name, and the return keeps the call at
            // the end from publishing a second time. The graph has not been touched at this point.
            mFacade.NodeReplaced(destGroup, std::string(), "?", NodeData{});
            return;
        }
        const size_t position = static_cast<size_t>(found - before.begin());

        // Built before the graph is edited, so a document that throws here leaves the old node in
        // place.
        DspArchive archive(report.nodejson());
        mModels.currentPresetModel.host.replaceNode(destGroup, replacedNodeId, archive);

        // The id list has to be fetched again, as the earlier one is a copy from before the edit.
        // at() turns a list that has become too short into an exception, which the handler below
        // catches; the graph stays edited in that case.
        describeNode(group, group.getNodeIds().at(position), displayName, node);
    } catch (const std::exception&) {
        ZQ_ERROR("Failed to handle NodeReplaced message.");
    }
    mFacade.NodeReplaced(destGroup, replacedNodeId, displayName, std::move(node));
}

void PresetHandler::handleNodeInserted(const NodeInserted& report)
{
    const std::string& groupId = report.groupid();
    const std::string& location = report.nodeidinsertlocation();
    std::string displayName;
    NodeData node;
    try {
        DspUnitHost& group = groupHost(groupId);
        DspArchive archive(report.nodejson());
        mModels.currentPresetModel.host.insertNode(groupId, location, archive);

        // The new node is the one now just before the location, or the last one for an insert at the end.
        const std::vector<std::string> ids = group.getNodeIds();
        std::string newNodeId;
        if (!location.empty()) {
            // Starts at 1 because the first node has none before it. Inserting n before b in a, b
            // gives a, n, b: the match is at k = 2 and the new id is ids[1], n.
            for (size_t k = 1; k < ids.size(); ++k) {
                if (ids[k] == location) {
                    newNodeId = ids[k - 1];
                }
            }
        } else if (!ids.empty()) {
            newNodeId = ids.back();
        }
        // Reached when the location is not in the group, or is its first node, or when the group
        // is still empty after the insert. The insert call has already returned by now, so only
        // the description is given up, and the return prevents a second publish.
        if (newNodeId.empty()) {
            ZQ_ERROR("Node Id not found");
            mFacade.NodeInserted(groupId, location, "?", NodeData{});
            return;
        }

        describeNode(group, newNodeId, displayName, node);
    } catch (const std::exception&) {
        ZQ_ERROR("Failed to handle NodeInserted message.");
    }
    mFacade.NodeInserted(groupId, location, displayName, std::move(node));
}

void PresetHandler::handleNodeRemoved(const NodeRemoved& report)
{
    const std::string& destGroup = report.destgroup();
    const std::string& removedNode = report.removednode();
    std::string displayName;
    try {
        // The model id is copied before the removal, since the node cannot be asked for it once it
        // has left the graph. The name lookup comes last, so its failure costs only the name and
        // not the removal.
        const std::string quarneId = groupHost(destGroup).getNodeDspUnit(removedNode)->getQuarneId();
        mModels.currentPresetModel.host.removeNodeAndReconnect(destGroup, removedNode);
        displayName = displayNameOf(quarneId);
    } catch (const std::exception&) {
        ZQ_ERROR("Failed to handle NodeRemoved messages.");
    }
    mFacade.NodeRemoved(destGroup, removedNode, displayName);
}

void PresetHandler::handleTemplateSwitched(const TemplateSwitched& report)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    try {
        model.host.switchTemplate(report.templatetype());
    } catch (const std::exception& e) {
        // The graph keeps its template; publishing it anyway lets the views drop what they assumed.
        ZQ_ERROR("%s", e.what());
    }
    // The signal chain is read from the model after the attempt, so it shows the new template
    // after a success and the kept one after a failure.
    mFacade.SignalChainUpdated(model.getCurrentSignalChain(), false);
}

} // namespace zorv
