// Trying units at one position of the chain, then keeping the last one tried or going back to what stood
// there before.
#include "device-bridge/NodesOperationsAdapter.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "library/UserIRs.h"
#include "shell/FxLoopNodeIds.h"

#include <QByteArray>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Auditioning treats these two ids apart from other units: a loop is switched on or off as a
// whole, with its state kept in mSignalChain, instead of being swapped in place.
const std::string kFxLoop1 = "ACD_FxLoop1";
const std::string kFxLoop2 = "ACD_FxLoop2";
const std::string kBypass = "bypass";

bool isLoop(const std::string& quarneId)
{
    return quarneId == kFxLoop1 || quarneId == kFxLoop2;
}

// Converted once, on the first call, so the value does not depend on the order in which the
// statics of different files are built. The returned reference stays valid for later comparisons.
const std::string& userIrQuarneId()
{
    static const std::string id = [] {
        const QByteArray utf8 = UserIRs::kQuarneId.toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }();
    return id;
}

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The state of a loop node's "bypass" switch; false when it has none.
bool bypassOf(const zorv::NodeData& node)
{
    const auto parameter =
        std::find_if(node.parameters.begin(), node.parameters.end(),
                     [](const zorv::ParameterData& candidate) { return candidate.parameterId == kBypass; });
    if (parameter == node.parameters.end()) {
        return false;
    }
    // get_if gives null when the parameter holds another kind of control data, which then counts
    // as not bypassed.
    const auto* bypass = std::get_if<zorv::TwoPositionSwitchControlData>(&parameter->controlData);
    return bypass && bypass->displayData.state;
}

// The node id at `index` of `list`, or an empty id past its end.
std::string nodeIdAt(const std::vector<zorv::NodeData>& list, uint32_t index)
{
    return index < list.size() ? list[index].nodeId : std::string();
}

} // namespace

std::optional<NodeAuditionData> NodesOperationsAdapter::auditionedNode() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mAuditionedNode;
}

// Any group type other than Guitar is looked up among the mic groups; an index past the end gives
// null. The pointer leads into mSignalChain, so code that has changed the chain must ask for it
// again.
NodesOperationsAdapter::NodeList* NodesOperationsAdapter::auditionList(const NodeAuditionData& audition)
{
    std::vector<NodeList>& lists =
        audition.groupType == GroupType::Guitar ? mSignalChain.guitarGroups : mSignalChain.micGroups;
    return audition.groupIndex < lists.size() ? &lists[audition.groupIndex] : nullptr;
}

// A first try in replace mode can pass through here twice. The first pass notes the node being
// replaced, asks for its settings and returns; onNodeJsonResponse then calls again with the same
// request, and since mReplacedNode is now set, that pass does the replacement.
void NodesOperationsAdapter::auditionNode(const NodeAuditionData& request)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    const bool userIr = request.quarneId == userIrQuarneId();
    // Read before mAuditionedNode is reset further down, because it decides whether the new unit
    // is inserted or replaces the tried one.
    const bool tryingLoop = mAuditionedNode && isLoop(mAuditionedNode->quarneId);
    NodeList* list = auditionList(request);
    if (!list) {
        return;
    }
    const GroupIdVariant group = getGroupId(request.groupType, request.groupIndex);

    // Holds only for the first try of a replacement. If A stands at the position and B and then C
    // are tried, A stays the recorded node, so a cancel goes back to A and not to B.
    if (!mAuditionedNode && !request.addMode && !mReplacedNode) {
        if (request.nodeIndex >= list->size()) {
            return;
        }
        const zorv::NodeData& replaced = (*list)[request.nodeIndex];
        mReplacedNode = request;
        mReplacedNode->quarneId = replaced.quarneId;
        mReplacedNodeId = replaced.nodeId;
        mExpFtswAssignmentOperationsAdapter->requestFootswitchAssignments(false);
        mExpFtswAssignmentOperationsAdapter->requestExpPedalAssignments(false);
        // For a loop the cancel needs only the bypass state, which is already in the chain, so the
        // try goes on in this same call without waiting for the device.
        if (!isLoop(replaced.quarneId)) {
            // The try goes on once the device has sent the replaced node's settings.
            mPendingAudition = request;
            mDevice->mPresetInterface.getNodeJson(groupToSdkGroup(group), replaced.nodeId);
            return;
        }
        mReplacedNodeBypass = bypassOf(replaced);
    }

    // This try supersedes one still waiting for the replaced node's settings: replayed later, the older
    // one would undo it.
    mPendingAudition.reset();
    // A negative index becomes -1, and so does any index given with a user IR: -4 gives -1, 3
    // stays 3, but 3 with a user IR gives -1.
    const int blockIndex = userIr || request.blockIndex < 0 ? -1 : request.blockIndex;
    bool insert = false;
    if (tryingLoop) {
        // An enabled loop stands at the front of "G1", not at the position: it goes, and the new unit is
        // inserted at the position.
        cancelFxLoopAuditioning();
        // Must follow the removal, which reads mAuditionedNode to find out which loop to take out.
        mAuditionedNode.reset();
        insert = true;
    } else if (!mAuditionedNode && request.addMode) {
        // Only the first try of an addition inserts. Adding at position 2 puts B there; trying C
        // next replaces B at 2, so the chain grows by one node however many units are tried.
        insert = true;
    }
    // Looked up again because removing the loop may have changed the chain since the first lookup.
    list = auditionList(request);
    if (!list) {
        return;
    }
    if (insert) {
        // An index at or past the end gives an empty id here and the insertion still goes ahead,
        // whereas the replacement below refuses such an index.
        const NodeId position(nodeIdAt(*list, request.nodeIndex), group);
        // insertNode takes neither the name nor the index of the impulse response, so both are
        // left here before the call. A pair that is already waiting is not overwritten.
        if (userIr && !mAwaitingParameter) {
            mAwaitingParameter = std::make_pair(utf8(request.name), request.irIndex);
        }
        insertNode(position, request.quarneId, blockIndex);
    } else {
        if (request.nodeIndex >= list->size()) {
            return;
        }
        const NodeId target((*list)[request.nodeIndex].nodeId, group);
        if (userIr) {
            replaceNodeWithIR(target, request.quarneId, utf8(request.name), request.irIndex);
        } else {
            replaceNode(target, request.quarneId, blockIndex);
        }
    }
    // Set last: during the insertion or replacement above, mAuditionedNode still describes the
    // previous try, or none. A return before this point records no new try.
    mAuditionedNode = request;
}

void NodesOperationsAdapter::onNodeJsonResponse(const std::string& nodeJson, const std::string& /*groupName*/,
                                                const std::string& nodeId)
{
    // The lock is recursive because auditionNode, called at the end, takes it again on the same
    // thread.
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // Settings of another node (asked for by someone else) are no use for bringing this one back.
    if (!mReplacedNode || nodeId != mReplacedNodeId || !mReplacedNode->nodeJson.empty()) {
        return;
    }
    mReplacedNode->nodeJson = nodeJson;
    if (!mPendingAudition) {
        // A newer try went ahead meanwhile; the settings still serve a cancel.
        return;
    }
    // Moved into a local first: auditionNode takes its request by reference and resets
    // mPendingAudition while it still reads from that request.
    const NodeAuditionData pending = std::move(*mPendingAudition);
    mPendingAudition.reset();
    auditionNode(pending);
}

// Takes no lock itself. mReplacedNodeId keeps its old value, but onNodeJsonResponse checks
// mReplacedNode first, so a late answer for that id is ignored.
void NodesOperationsAdapter::endAudition()
{
    mReplacedNode.reset();
    mAuditionedNode.reset();
    // A try still waiting for its settings ends too: replayed later it would start a try nobody wants.
    mPendingAudition.reset();
}

void NodesOperationsAdapter::applyAuditionedNode()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // The tried node already stands in the chain, so keeping it sends nothing; only the means of
    // going back are dropped.
    endAudition();
}

void NodesOperationsAdapter::onPresetLoaded()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // The recorded position and settings belong to the chain that the loaded preset replaces, so
    // they must not be used for a cancel any more.
    endAudition();
}

void NodesOperationsAdapter::cancelNodeAuditioning()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice || !mAuditionedNode) {
        return;
    }
    if (mAuditionedNode->addMode) {
        cancelAddModeAuditioning();
    } else {
        cancelReplaceModeAuditioning();
    }
    // Cleared only after the calls above, which read both records to know what to remove and what
    // to bring back.
    mReplacedNode.reset();
    mAuditionedNode.reset();
}

// Removes the tried loop only while the chain reports it as enabled, and does nothing when the
// tried unit is not a loop. The record of the try is left for the caller to clear.
void NodesOperationsAdapter::cancelFxLoopAuditioning()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice || !mAuditionedNode) {
        return;
    }
    if (mAuditionedNode->quarneId == kFxLoop1 && mSignalChain.fxLoop1Enabled) {
        removeNode(kFxLoop1NodeId);
    } else if (mAuditionedNode->quarneId == kFxLoop2 && mSignalChain.fxLoop2Enabled) {
        removeNode(kFxLoop2NodeId);
    }
}

void NodesOperationsAdapter::cancelAddModeAuditioning()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice || !mAuditionedNode) {
        return;
    }
    const NodeAuditionData audition = *mAuditionedNode;
    if (isLoop(audition.quarneId)) {
        cancelFxLoopAuditioning();
        return;
    }
    NodeList* list = auditionList(audition);
    if (!list) {
        endAudition();
        return;
    }
    if (audition.nodeIndex >= list->size()) {
        return;
    }
    removeNode(
        NodeId((*list)[audition.nodeIndex].nodeId, getGroupId(audition.groupType, audition.groupIndex)));
}

// Goes back by one of three routes. A replaced loop is inserted again and gets its bypass state
// back; a unit replaced by a loop is inserted once that loop is removed; a unit replaced by
// another unit is undone in place from its saved settings.
void NodesOperationsAdapter::cancelReplaceModeAuditioning()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice || !mAuditionedNode || !mReplacedNode) {
        return;
    }
    // Copies, so that the chain operations below may change or clear the members without altering
    // what this restore works from.
    const NodeAuditionData audition = *mAuditionedNode;
    const NodeAuditionData replaced = *mReplacedNode;
    try {
        NodeList* list = auditionList(audition);
        if (!list) {
            throw std::out_of_range("The auditioned group is gone");
        }
        const GroupIdVariant group = getGroupId(audition.groupType, audition.groupIndex);
        const std::string current = nodeIdAt(*list, audition.nodeIndex);
        zorv::PresetInterface& preset = mDevice->mPresetInterface;
        // Guards the removals below: a node is taken out only if it is still in the group and is
        // of the tried kind, so a chain that changed meanwhile does not lose some other unit.
        const auto holdsTried = [&](const std::string& nodeId) {
            const auto node = std::find_if(list->begin(), list->end(), [&](const zorv::NodeData& candidate) {
                return candidate.nodeId == nodeId;
            });
            return node != list->end() && node->quarneId == audition.quarneId;
        };

        if (replaced.quarneId == kFxLoop1) {
            // The loop was tried in its own place, so no node has to move; only its assignments
            // and bypass are put back.
            if (audition.quarneId == kFxLoop1) {
                mExpFtswAssignmentOperationsAdapter->restoreAssignments(groupToString(group), current,
                                                                        current);
            } else {
                const NodeId tried = insertPosition(audition.quarneId == kFxLoop2 ? kFxLoop1 : kFxLoop2);
                if (holdsTried(tried.id)) {
                    mRestoreAssignmentsPending = true;
                    removeNode(tried);
                    insertNode(kFxLoop1NodeId, kFxLoop1, -1);
                }
            }
            // Sent last and in each branch of this case, so that the state noted at the first try
            // comes after any new insertion of the loop.
            preset.setFxLoop1Bypass(mReplacedNodeBypass);
        } else if (replaced.quarneId == kFxLoop2) {
            if (audition.quarneId == kFxLoop2) {
                mExpFtswAssignmentOperationsAdapter->restoreAssignments(groupToString(group), current,
                                                                        current);
            } else if (holdsTried(current)) {
                mRestoreAssignmentsPending = true;
                removeNode(NodeId(current, group));
                insertNode(kFxLoop2NodeId, kFxLoop2, -1);
            }
            preset.setFxLoop2Bypass(mReplacedNodeBypass);
        } else if (isLoop(audition.quarneId)) {
            const bool enabled =
                audition.quarneId == kFxLoop1 ? mSignalChain.fxLoop1Enabled : mSignalChain.fxLoop2Enabled;
            if (!enabled) {
                return;
            }
            mRestoreAssignmentsPending = true;
            removeNode(audition.quarneId == kFxLoop1 ? kFxLoop1NodeId : kFxLoop2NodeId);
            // The id must be read after the removal. If the list was [L, A, B] and the loop L has
            // gone, index 1 names B and no longer A.
            list = auditionList(audition);
            if (!list) {
                throw std::out_of_range("The auditioned group is gone");
            }
            insertNode(NodeId(nodeIdAt(*list, audition.nodeIndex), group), replaced.quarneId, -1);
        } else if (audition.nodeIndex < list->size() &&
                   (*list)[audition.nodeIndex].quarneId == audition.quarneId) {
            mRestoreAssignmentsPending = true;
            preset.undoReplaceNode(replaced.nodeJson, groupToSdkGroup(group), current);
        }
    } catch (const std::exception&) {
        // Requests already sent stay sent; the try is over either way.
        endAudition();
    }
}

void NodesOperationsAdapter::resetDeviceState()
{
    endAudition();
    mReplacedNodeId.clear();
    mReplacedNodeBypass = false;
    mRestoreAssignmentsPending = false;
    mAwaitingParameter.reset();
    // A count left above zero would make auditionPositionOf and trackMoveBefore give nothing, and
    // the position of later tries would no longer be followed.
    mLocalOperationsInFlight = 0;
}

// Needs mAuditionedNode to be set, as it is read without a check. A group name that NodeId does
// not accept gives false instead of an exception.
bool NodesOperationsAdapter::isAuditionGroup(const std::string& groupName) const
{
    NodeId probe;
    try {
        probe = NodeId("", groupName);
    } catch (const std::out_of_range&) {
        return false;
    }
    const std::pair<GroupType::Type, unsigned> parsed = parseGroupId(probe.group);
    const GroupType::Type kind = parsed.first == GroupType::Guitar ? GroupType::Guitar : GroupType::Mic;
    const GroupType::Type auditionKind =
        mAuditionedNode->groupType == GroupType::Guitar ? GroupType::Guitar : GroupType::Mic;
    // The last condition is needed because any type other than Guitar was turned into Mic above;
    // without it, a group of a third type with the same index would match.
    return kind == auditionKind && parsed.second == mAuditionedNode->groupIndex &&
           (parsed.first == GroupType::Guitar || parsed.first == GroupType::Mic);
}

std::optional<uint32_t> NodesOperationsAdapter::auditionPositionOf(const std::string& groupName,
                                                                   const std::string& nodeId)
{
    // While local operations are in flight no position is given, so the trackers leave nodeIndex
    // alone.
    if (!mAuditionedNode || mLocalOperationsInFlight > 0 || !isAuditionGroup(groupName)) {
        return std::nullopt;
    }
    NodeList* list = auditionList(*mAuditionedNode);
    if (!list) {
        return std::nullopt;
    }
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&](const zorv::NodeData& node) { return node.nodeId == nodeId; });
    if (found == list->end()) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(found - list->begin());
}

// Expects the new node to be in the list already. With the tried node at 2, an insertion at 2
// pushes it to 3, while one at 3 leaves it at 2.
void NodesOperationsAdapter::trackInsertion(const std::string& groupName, const std::string& newNodeId)
{
    const std::optional<uint32_t> index = auditionPositionOf(groupName, newNodeId);
    if (index && mAuditionedNode->nodeIndex >= *index) {
        ++mAuditionedNode->nodeIndex;
    }
}

// Must run while the node is still in the list, since its position is looked up by id. With the
// tried node at 3, removing 1 makes it 2, and removing 4 changes nothing.
void NodesOperationsAdapter::trackRemoval(const std::string& groupName, const std::string& removedNodeId)
{
    const std::optional<uint32_t> index = auditionPositionOf(groupName, removedNodeId);
    if (!index) {
        return;
    }
    if (*index < mAuditionedNode->nodeIndex) {
        --mAuditionedNode->nodeIndex;
    } else if (*index == mAuditionedNode->nodeIndex) {
        // The tried node went elsewhere: there is nothing left to keep or to take back.
        mReplacedNode.reset();
        mAuditionedNode.reset();
    }
}

// Notes the tried node's id before a move, because its index may mean another node afterwards. The
// result goes to trackMoveAfter, which does nothing when it is empty.
std::optional<std::string> NodesOperationsAdapter::trackMoveBefore()
{
    if (!mAuditionedNode || mLocalOperationsInFlight > 0) {
        return std::nullopt;
    }
    NodeList* list = auditionList(*mAuditionedNode);
    if (!list || mAuditionedNode->nodeIndex >= list->size()) {
        return std::nullopt;
    }
    return (*list)[mAuditionedNode->nodeIndex].nodeId;
}

void NodesOperationsAdapter::trackMoveAfter(const std::string& destinationGroup,
                                            const std::string& sourceGroup, const std::string& movedNodeId,
                                            const std::string& newNodeId,
                                            const std::optional<std::string>& auditionedNodeId)
{
    if (!auditionedNodeId || !mAuditionedNode) {
        return;
    }
    const bool fromAuditionGroup = isAuditionGroup(sourceGroup);
    const bool toAuditionGroup = isAuditionGroup(destinationGroup);
    const bool movedIsAuditioned = movedNodeId == *auditionedNodeId;
    // Gives the list's size when the id is absent, which the range check at the end of this method
    // relies on.
    const auto positionIn = [](const NodeList& list, const std::string& nodeId) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const zorv::NodeData& node) { return node.nodeId == nodeId; });
        return static_cast<uint32_t>(found - list.begin());
    };
    // The tried node is in the audition group after the move, so its index is found again by id.
    // In [A, T, B] with T tried at 1, moving A to the end gives [T, B, A] and index 0. If T itself
    // moved, it is sought under its new id.
    if (toAuditionGroup || (fromAuditionGroup && !movedIsAuditioned)) {
        NodeList* list = auditionList(*mAuditionedNode);
        if (list) {
            mAuditionedNode->nodeIndex = positionIn(*list, movedIsAuditioned ? newNodeId : *auditionedNodeId);
        }
        return;
    }
    if (fromAuditionGroup && movedIsAuditioned) {
        NodeId destination;
        try {
            destination = NodeId("", destinationGroup);
        } catch (const std::out_of_range&) {
            return;
        }
        const std::pair<GroupType::Type, unsigned> parsed = parseGroupId(destination.group);
        // The tried node left for another group and the audition follows it. The change is made on
        // a copy and stored only once the node is found there, so a failed lookup leaves the
        // record whole.
        NodeAuditionData moved = *mAuditionedNode;
        moved.groupType = parsed.first;
        moved.groupIndex = parsed.second;
        NodeList* list = auditionList(moved);
        if (!list) {
            return;
        }
        const uint32_t index = positionIn(*list, newNodeId);
        if (index < list->size()) {
            moved.nodeIndex = index;
            mAuditionedNode = moved;
        }
    }
}
