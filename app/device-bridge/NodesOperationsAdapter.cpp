/*
 * Sends chain edits to the device and, as its signals come back, applies them to the cached
 * mSignalChain, emits the matching Qt signal and settles the count of requests in flight. The
 * requests here leave the cached lists alone, except that switching an effects loop off erases its
 * node at once. A report goes through the cache first, then the Qt signal, then a waiting impulse
 * response, then the count; inserts and replacements restore assignments last. Loop on/off reports
 * are turned into ordinary insert and remove reports, so both share one path. setDevice comes
 * first, and setCurrentSignalChain must supply the groups before a report finds a list to change.
 */
#include "device-bridge/NodesOperationsAdapter.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "shell/FxLoopNodeIds.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

namespace {

const std::string kFxLoop1QuarneId = "ACD_FxLoop1";
const std::string kFxLoop2QuarneId = "ACD_FxLoop2";
const std::string kFirstGuitarGroup = "G1";
// Both the node built by fxLoopNodeData and the lookup in onFxLoopBypassChanged use this id; if
// the two differed, bypass reports would find no parameter and change nothing.
const std::string kBypassParameter = "bypass";
const std::string kIrFileParameter = "file";

// An effects loop as the views' node: its node id is its unit id, with one on/off "bypass" switch, off.
zorv::NodeData fxLoopNodeData(const std::string& quarneId)
{
    zorv::TwoPositionSwitchControlData bypass;
    bypass.controlList = {zorv::DisplayNames{"Off", ""}, zorv::DisplayNames{"On", ""}};
    bypass.displayData.displayValue = zorv::DisplayNames{"Off", ""};
    bypass.displayData.state = false;
    return zorv::NodeData{quarneId, quarneId, {zorv::ParameterData{kBypassParameter, std::move(bypass)}}};
}

// Objects at namespace scope are initialised in the order they are defined within one source file,
// so the id strings and kBypassParameter must stay above these two nodes, which copy them.
const zorv::NodeData kFxLoop1NodeData = fxLoopNodeData(kFxLoop1QuarneId);
const zorv::NodeData kFxLoop2NodeData = fxLoopNodeData(kFxLoop2QuarneId);

bool isFxLoop(const std::string& quarneId)
{
    return quarneId == kFxLoop1QuarneId || quarneId == kFxLoop2QuarneId;
}

// Returns the list's end when no node has the id, so callers compare before using the result.
// Inserting into or erasing from the list invalidates the iterator, so it has to be looked up
// again after such a change.
std::vector<zorv::NodeData>::iterator findNode(std::vector<zorv::NodeData>& list, const std::string& nodeId)
{
    return std::find_if(list.begin(), list.end(),
                        [&nodeId](const zorv::NodeData& node) { return node.nodeId == nodeId; });
}

} // namespace

// Nothing is subscribed here; reports start only with setDevice. The object has no Qt parent, so
// its creator owns it.
NodesOperationsAdapter::NodesOperationsAdapter(
    ExpFtswAssignmentOperationsAdapter* assignmentOperationsAdapter)
    : QObject(nullptr), mExpFtswAssignmentOperationsAdapter(assignmentOperationsAdapter)
{
    // Q_ASSERT checks in debug builds only, and restoreAssignmentsIfPending uses the pointer
    // without another check, so the caller has to keep to the non-null rule.
    Q_ASSERT(mExpFtswAssignmentOperationsAdapter);
}

NodesOperationsAdapter::~NodesOperationsAdapter()
{
    // The gate is closed before the mutex is taken, because the handlers behind it lock the same
    // mutex: waiting for a running handler with the mutex held would leave both stuck.
    mGate.close();
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // Popping from the back ends the newest subscription first, an order that the vector's own
    // destructor does not promise.
    while (!mConnections.empty()) {
        mConnections.pop_back();
    }
}

void NodesOperationsAdapter::setDevice(zorv::CalvexVexa* device)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    zorv::CalvexVexa* const previous = std::exchange(mDevice, device);
    // Setting the same device again keeps the subscriptions, the cached chain and the requests in
    // flight; going on would subscribe anew and forget them.
    if (device == previous) {
        return;
    }
    // The cached chain and the other state belong to the previous device. Until
    // setCurrentSignalChain brings groups again, reportedList returns null and node reports are
    // dropped.
    mSignalChain = zorv::SignalChain{};
    resetDeviceState();
    // Last made, first ended.
    while (!mConnections.empty()) {
        mConnections.pop_back();
    }
    if (!device) {
        return;
    }
    zorv::PresetInterface& preset = device->mPresetInterface;
    // The loops have separate device signals but share one handler, which gets the loop number 1
    // or 2 from the lambda. All handlers are wrapped by mGate, which the destructor relies on to
    // stop them.
    mConnections.emplace_back(preset.FxLoop1EnableChanged.connect(
        mGate.guard([this](bool enabled) { onFxLoopEnableChanged(1, enabled); })));
    mConnections.emplace_back(preset.FxLoop2EnableChanged.connect(
        mGate.guard([this](bool enabled) { onFxLoopEnableChanged(2, enabled); })));
    mConnections.emplace_back(preset.FxLoop1BypassChanged.connect(
        mGate.guard([this](bool bypassed) { onFxLoopBypassChanged(1, bypassed); })));
    mConnections.emplace_back(preset.FxLoop2BypassChanged.connect(
        mGate.guard([this](bool bypassed) { onFxLoopBypassChanged(2, bypassed); })));
    mConnections.emplace_back(preset.NodeJsonResponse.connect(
        mGate.guard([this](const std::string& nodeJson, const std::string& group, const std::string& nodeId) {
            onNodeJsonResponse(nodeJson, group, nodeId);
        })));
    mConnections.emplace_back(preset.NodeInserted.connect(
        mGate.guard([this](const std::string& group, const std::string& location, const std::string& name,
                           const zorv::NodeData& node) { onNodeInserted(group, location, name, node); })));
    mConnections.emplace_back(preset.NodeRemoved.connect(
        mGate.guard([this](const std::string& group, const std::string& removed, const std::string& name) {
            onNodeRemoved(group, removed, name);
        })));
    mConnections.emplace_back(preset.NodeReplaced.connect(
        mGate.guard([this](const std::string& group, const std::string& replaced, const std::string& name,
                           const zorv::NodeData& node) { onNodeReplaced(group, replaced, name, node); })));
    mConnections.emplace_back(preset.NodeMoved.connect(mGate.guard(
        [this](const std::string& destination, const std::string& source, const std::string& moved,
               const std::string& location, const std::string& newNodeId, const std::string& name) {
            onNodeMoved(destination, source, moved, location, newNodeId, name);
        })));
    // The failure signals carry no arguments, so the lambda adds which kind of edit was refused;
    // onNodeEditRefused needs that to decide about a waiting impulse response.
    mConnections.emplace_back(
        preset.insertNodeFailed.connect(mGate.guard([this] { onNodeEditRefused(NodeEdit::Insert); })));
    mConnections.emplace_back(
        preset.replaceNodeFailed.connect(mGate.guard([this] { onNodeEditRefused(NodeEdit::Replace); })));
    mConnections.emplace_back(
        preset.moveNodeFailed.connect(mGate.guard([this] { onNodeEditRefused(NodeEdit::Move); })));
    mConnections.emplace_back(
        preset.removeNodeFailed.connect(mGate.guard([this] { onNodeEditRefused(NodeEdit::Remove); })));
    mConnections.emplace_back(preset.PresetLoaded.connect(
        mGate.guard([this](zorv::TabType, unsigned int, unsigned int, unsigned int, unsigned int,
                           unsigned int, bool) { onPresetLoaded(); })));
}

// Replaces the whole copy, loop flags included, so references obtained from getNodes earlier no
// longer hold. The count of requests in flight is left as it is, since their reports are still to
// come.
void NodesOperationsAdapter::setCurrentSignalChain(const zorv::SignalChain& chain)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mSignalChain = chain;
}

// For an effects loop both the position and the block index are ignored; onFxLoopEnableChanged
// works out the place when the device reports the loop as on.
void NodesOperationsAdapter::insertNode(const NodeId& position, const std::string& quarneId, int blockIndex)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    // The loops are switched on, not inserted: they always stand at the front of "G1".
    if (quarneId == kFxLoop1QuarneId) {
        // Counted before the call, so that a report is matched to this request however early it
        // comes back.
        ++mLocalOperationsInFlight;
        preset.enableFxLoop1(true);
        return;
    }
    if (quarneId == kFxLoop2QuarneId) {
        ++mLocalOperationsInFlight;
        preset.enableFxLoop2(true);
        return;
    }
    // A group without a device id throws before anything is counted or sent.
    const zorv::GroupId group = groupToSdkGroup(position.group);
    ++mLocalOperationsInFlight;
    // A negative index must take this branch: cast to unsigned, -1 would become a huge block
    // index.
    if (blockIndex < 0) {
        preset.insertNode(group, position.id, quarneId);
    } else {
        preset.insertNodeAtBlockIndex(group, position.id, quarneId, static_cast<unsigned>(blockIndex));
    }
}

void NodesOperationsAdapter::insertIRNode(const NodeId& position, const std::string& quarneId,
                                          const std::string& irName, int irIndex)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    // Stored before the insert is sent, so that the selection is already waiting when
    // onNodeInserted calls applyAwaitingParameterIfAny.
    if (!mAwaitingParameter) {
        mAwaitingParameter = std::make_pair(irName, irIndex);
    }
    insertNode(position, quarneId, -1);
}

// The caller must hold the mutex, have checked mDevice and have counted the request, as removeNode
// does. The later report still passes through onNodeRemoved, which emits nodeRemoved and takes the
// request off the count although the node is already gone from the cache.
void NodesOperationsAdapter::removeFxLoop(int loop)
{
    // The device reports only the loop's flag, so the cache follows at once; its later report finds no node.
    // It is erased by its own id: when the copy does not hold it where the flags say (a report still on its
    // way, a chain without it), the node standing there is another one and stays.
    const bool firstLoop = loop == 1;
    if (!mSignalChain.guitarGroups.empty()) {
        NodeList& list = mSignalChain.guitarGroups.front();
        const auto node = findNode(list, firstLoop ? kFxLoop1QuarneId : kFxLoop2QuarneId);
        if (node != list.end()) {
            list.erase(node);
        }
    }
    // The flag is cleared at once along with the node, because insertPosition uses the flags as an
    // offset into the list. With the node gone and its flag still set, a position computed before
    // the report would lie one node too far back.
    if (firstLoop) {
        mDevice->mPresetInterface.enableFxLoop1(false);
        mSignalChain.fxLoop1Enabled = false;
        emit fxLoop1Removed();
    } else {
        mDevice->mPresetInterface.enableFxLoop2(false);
        mSignalChain.fxLoop2Enabled = false;
        emit fxLoop2Removed();
    }
}

void NodesOperationsAdapter::removeNode(const NodeId& node)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    if (node == kFxLoop1NodeId || node == kFxLoop2NodeId) {
        ++mLocalOperationsInFlight;
        removeFxLoop(node == kFxLoop1NodeId ? 1 : 2);
        return;
    }
    // Converted before counting: if the group has no device id this throws, and a request counted
    // but never sent would later hide an edit made elsewhere.
    const zorv::GroupId group = groupToSdkGroup(node.group);
    ++mLocalOperationsInFlight;
    mDevice->mPresetInterface.removeNode(group, node.id);
}

void NodesOperationsAdapter::moveNode(const NodeId& node, const NodeId& newPosition)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    // Both groups are converted before the count changes, so a failing conversion of either leaves
    // nothing counted or sent.
    const zorv::GroupId source = groupToSdkGroup(node.group);
    const zorv::GroupId destination = groupToSdkGroup(newPosition.group);
    ++mLocalOperationsInFlight;
    mDevice->mPresetInterface.moveNode(source, destination, node.id, newPosition.id);
}

void NodesOperationsAdapter::moveIR(const NodeId& node, const NodeId& newPosition, const std::string& irName,
                                    int irIndex)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    // Overwrites a selection that was already waiting, unlike insertIRNode and replaceNodeWithIR.
    // It has to be set before the move is sent, as onNodeMoved hands it to the node under its new
    // id.
    mAwaitingParameter = std::make_pair(irName, irIndex);
    moveNode(node, newPosition);
}

void NodesOperationsAdapter::replaceNode(const NodeId& node, const std::string& quarneId, int blockIndex)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    if (node == kFxLoop1NodeId || node == kFxLoop2NodeId) {
        // The new unit goes right after the loops still switched on.
        removeNode(node);
        // Depends on removeNode having updated the cache already. With both loops on and the list
        // loop 1, loop 2, A, replacing loop 1 leaves loop 2, A and one flag set; insertPosition
        // then picks index 1, so the new unit goes before A. The removal and the insert are two
        // requests, are counted as two and are settled by two reports. The block index is not used
        // on this path.
        insertNode(insertPosition(kFxLoop2QuarneId), quarneId, -1);
        return;
    }
    // The device has no replacement of a node by a loop, as loops are only switched on or off, so
    // the node is removed and the loop enabled. insertNode does not use the position passed for a
    // loop.
    if (isFxLoop(quarneId)) {
        removeNode(node);
        insertNode(insertPosition(quarneId), quarneId, -1);
        return;
    }
    const zorv::GroupId group = groupToSdkGroup(node.group);
    ++mLocalOperationsInFlight;
    if (blockIndex < 0) {
        mDevice->mPresetInterface.replaceNode(group, node.id, quarneId);
    } else {
        mDevice->mPresetInterface.replaceNodeWithBlock(group, node.id, quarneId,
                                                       static_cast<unsigned>(blockIndex));
    }
}

void NodesOperationsAdapter::replaceNodeWithIR(const NodeId& node, const std::string& quarneId,
                                               const std::string& irName, int irIndex)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mDevice) {
        return;
    }
    if (!mAwaitingParameter) {
        mAwaitingParameter = std::make_pair(irName, irIndex);
    }
    // A node that is already a user impulse-response node gets the selection straight away as a
    // parameter change. That is no structural edit, so nothing is counted and no chain report is
    // awaited.
    if (node.containQuarneIrId()) {
        applyAwaitingParameterIfAny(node);
    } else {
        // The selection stays stored until onNodeReplaced reports the new node and passes it on.
        replaceNode(node, quarneId, -1);
    }
}

NodeId NodesOperationsAdapter::insertPosition(const std::string& quarneId) const
{
    if (!isFxLoop(quarneId)) {
        throw std::invalid_argument("Invalid Quarne ID passed");
    }
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    const NodeList list = mSignalChain.guitarGroups.empty() ? NodeList{} : mSignalChain.guitarGroups.front();
    NodeId result("", GuitarGroupId{0});
    if (quarneId == kFxLoop1QuarneId) {
        if (!list.empty()) {
            result.id = list.front().nodeId;
        }
    } else {
        // The loops that are on fill the first places, so their number is the index of the first
        // node behind them. With loop 1 on and the list loop 1, A, B, that is index 1 and loop 2
        // goes before A. With loop 1 alone in the list, 1 is not below the size 1, and the id
        // stays empty for the end of the group.
        const size_t loops =
            (mSignalChain.fxLoop1Enabled ? 1u : 0u) + (mSignalChain.fxLoop2Enabled ? 1u : 0u);
        if (loops < list.size()) {
            result.id = list[loops].nodeId;
        }
    }
    return result;
}

void NodesOperationsAdapter::applyAwaitingParameterIfAny(const NodeId& node)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // A node of another kind leaves the selection waiting, so reports of unrelated nodes in
    // between do not use it up.
    if (!mDevice || !node.containQuarneIrId() || !mAwaitingParameter) {
        return;
    }
    // Taken out and cleared before it is sent, so that each selection goes to one node only, even
    // if the device call leads back into this adapter.
    const std::pair<std::string, int> selection = std::move(*mAwaitingParameter);
    mAwaitingParameter.reset();
    zorv::MultiDisplayData file;
    file.displayValue = zorv::DisplayNames{selection.first, ""};
    file.index = selection.second;
    mDevice->mPresetInterface.changeParameter(groupToSdkGroup(node.group), node.id, kIrFileParameter,
                                              zorv::DisplayDataVariant{std::move(file)});
}

std::vector<zorv::NodeData>& NodesOperationsAdapter::getNodes(GroupType::Type type, unsigned index)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // Any type other than Guitar is looked up among the mic groups. The lock covers only the
    // lookup, not the caller's later use of the reference.
    return type == GroupType::Guitar ? mSignalChain.guitarGroups.at(index) : mSignalChain.micGroups.at(index);
}

std::vector<zorv::NodeData>& NodesOperationsAdapter::getNodes(const GroupIdVariant& group)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (const auto* mic = std::get_if<MicGroupId>(&group)) {
        return mSignalChain.micGroups.at(mic->number);
    }
    return mSignalChain.guitarGroups.at(std::get<GuitarGroupId>(group).number);
}

void NodesOperationsAdapter::notifyIfSignalChainModifiedFromAnotherDevice()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // Reports are matched to requests by number, not by content. After two requests the next two
    // reports take the count from 2 to 1 to 0 without a signal, and a third one is announced as an
    // edit from elsewhere.
    if (mLocalOperationsInFlight <= 0) {
        mLocalOperationsInFlight = 0;
        emit signalChainModifiedFromAnotherDevice();
    } else {
        --mLocalOperationsInFlight;
    }
}

NodesOperationsAdapter::NodeList* NodesOperationsAdapter::reportedList(const std::string& groupName)
{
    // Built only to have the group name parsed by NodeId, whose std::out_of_range for an unknown
    // name becomes a null result here.
    NodeId probe;
    try {
        probe = NodeId("", groupName);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
    std::vector<NodeList>* lists = nullptr;
    uint32_t number = 0;
    if (const auto* guitar = std::get_if<GuitarGroupId>(&probe.group)) {
        lists = &mSignalChain.guitarGroups;
        number = guitar->number;
    } else if (const auto* mic = std::get_if<MicGroupId>(&probe.group)) {
        lists = &mSignalChain.micGroups;
        number = mic->number;
    } else {
        return nullptr;
    }
    // The number is a zero-based index: with one cached list, number 0 is found and number 1 gives
    // null. The pointer leads into mSignalChain, so it is good only while the mutex is held and
    // the chain is not replaced.
    return number < lists->size() ? &(*lists)[number] : nullptr;
}

void NodesOperationsAdapter::onNodeInserted(const std::string& groupName, const std::string& location,
                                            const std::string& displayName, const zorv::NodeData& node)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    NodeList* list = reportedList(groupName);
    if (!list) {
        return;
    }
    const NodeId pos(location, groupName);
    const NodeId newId(node.nodeId, groupName);
    if (location.empty()) {
        list->push_back(node);
    } else {
        const auto before = findNode(*list, location);
        // When the copy does not hold the location, the copy stays unchanged, but the signal, the
        // waiting selection and the count are still handled, because the device did make the edit.
        if (before != list->end()) {
            list->insert(before, node);
        }
    }
    // Comes after the list change, since the new node's position can be found only once it is in
    // the list, and before the count is settled, since a try's position is not adjusted while a
    // change of this adapter's own is in flight.
    trackInsertion(groupName, node.nodeId);
    emit nodeInserted(node, pos, displayName);
    applyAwaitingParameterIfAny(newId);
    notifyIfSignalChainModifiedFromAnotherDevice();
    restoreAssignmentsIfPending(groupName, node.nodeId);
}

void NodesOperationsAdapter::onNodeRemoved(const std::string& groupName, const std::string& removedNodeId,
                                           const std::string& displayName)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    NodeList* list = reportedList(groupName);
    if (!list) {
        return;
    }
    const NodeId node(removedNodeId, groupName);
    // Has to run before the erase: afterwards the removed node's position in the list could no
    // longer be found.
    trackRemoval(groupName, removedNodeId);
    const auto removed = findNode(*list, removedNodeId);
    if (removed != list->end()) {
        list->erase(removed);
    }
    emit nodeRemoved(node, displayName);
    notifyIfSignalChainModifiedFromAnotherDevice();
}

void NodesOperationsAdapter::onNodeReplaced(const std::string& groupName, const std::string& replacedNodeId,
                                            const std::string& displayName, const zorv::NodeData& node)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    NodeList* list = reportedList(groupName);
    if (!list) {
        return;
    }
    const NodeId replaced(replacedNodeId, groupName);
    const NodeId newId(node.nodeId, groupName);
    const auto found = findNode(*list, replacedNodeId);
    // The new node overwrites the old one in its place, so the order of the list stays as it was
    // and no position of a try needs adjusting.
    if (found != list->end()) {
        *found = node;
    }
    emit nodeReplaced(node, replaced, displayName);
    applyAwaitingParameterIfAny(newId);
    notifyIfSignalChainModifiedFromAnotherDevice();
    restoreAssignmentsIfPending(groupName, node.nodeId);
}

void NodesOperationsAdapter::onNodeMoved(const std::string& destinationGroup, const std::string& sourceGroup,
                                         const std::string& movedNodeId, const std::string& location,
                                         const std::string& newNodeId, const std::string& displayName)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    NodeList* source = reportedList(sourceGroup);
    NodeList* destination = reportedList(destinationGroup);
    if (!source || !destination) {
        return;
    }
    const NodeId moved(movedNodeId, sourceGroup);
    const NodeId position(location, destinationGroup);
    // Asked for before the lists change; trackMoveAfter gets the result once they have.
    const std::optional<std::string> auditioned = trackMoveBefore();
    const auto found = findNode(*source, movedNodeId);
    if (found != source->end()) {
        // Copied out before the erase, which invalidates the iterator. The copy keeps the node's
        // parameters and takes the new id, by which later reports will name it.
        zorv::NodeData copy = *found;
        copy.nodeId = newNodeId;
        source->erase(found);
        if (location.empty()) {
            destination->push_back(std::move(copy));
        } else {
            // Looked up only after the erase, because source and destination may be the same list.
            // Moving A before C in A, B, C first leaves B, C; then C is found and the result is B,
            // A, C.
            const auto before = findNode(*destination, location);
            if (before != destination->end()) {
                destination->insert(before, std::move(copy));
            }
        }
    }
    trackMoveAfter(destinationGroup, sourceGroup, movedNodeId, newNodeId, auditioned);
    emit nodeMoved(moved, position, newNodeId, displayName);
    applyAwaitingParameterIfAny(NodeId(newNodeId, destinationGroup));
    notifyIfSignalChainModifiedFromAnotherDevice();
}

void NodesOperationsAdapter::onNodeEditRefused(NodeEdit edit)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    // A refusal that matches no counted request must not push the count below zero.
    if (mLocalOperationsInFlight > 0) {
        --mLocalOperationsInFlight;
    }
    // A removal brings no new node, so a selection waiting at that moment belongs to another
    // request and is kept.
    if (edit != NodeEdit::Remove) {
        mAwaitingParameter.reset();
    }
    emit nodeEditRefused(edit);
}

void NodesOperationsAdapter::onFxLoopEnableChanged(int loop, bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    const bool firstLoop = loop == 1;
    if (enabled) {
        // The position is computed before this loop's own flag is set below. With loop 1 on and
        // the list loop 1, A, B, loop 2 goes before A; were its flag already set, the offset would
        // be 2 and it would land before B.
        const NodeId position = insertPosition(firstLoop ? kFxLoop1QuarneId : kFxLoop2QuarneId);
        onNodeInserted(kFirstGuitarGroup, position.id, firstLoop ? "FX Loop 1" : "FX Loop 2",
                       firstLoop ? kFxLoop1NodeData : kFxLoop2NodeData);
    } else {
        const std::string& quarneId = firstLoop ? kFxLoop1QuarneId : kFxLoop2QuarneId;
        // A loop's node id equals its unit id, so the unit id names the node to remove; it also
        // serves as the shown name. If this adapter switched the loop off itself, the cache has no
        // such node any more and only the signal and the count follow.
        onNodeRemoved(kFirstGuitarGroup, quarneId, quarneId);
    }
    (firstLoop ? mSignalChain.fxLoop1Enabled : mSignalChain.fxLoop2Enabled) = enabled;
}

void NodesOperationsAdapter::restoreAssignmentsIfPending(const std::string& groupName,
                                                         const std::string& newNodeId)
{
    if (!mRestoreAssignmentsPending) {
        return;
    }
    // Cleared before the call, so that one restore request is served by one report and later
    // inserts leave the assignments alone.
    mRestoreAssignmentsPending = false;
    mExpFtswAssignmentOperationsAdapter->restoreAssignments(groupName, mReplacedNodeId, newNodeId);
}

// Updates only the cached loop node: no Qt signal is emitted and the count is untouched, as a
// bypass change is not a structural edit. If the group, the node, the parameter or the expected
// switch type is absent, the report is ignored.
void NodesOperationsAdapter::onFxLoopBypassChanged(int loop, bool bypassed)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mSignalChain.guitarGroups.empty()) {
        return;
    }
    NodeList& list = mSignalChain.guitarGroups.front();
    const auto node = findNode(list, loop == 1 ? kFxLoop1QuarneId : kFxLoop2QuarneId);
    if (node == list.end()) {
        return;
    }
    const auto parameter = std::find_if(
        node->parameters.begin(), node->parameters.end(),
        [](const zorv::ParameterData& candidate) { return candidate.parameterId == kBypassParameter; });
    if (parameter == node->parameters.end()) {
        return;
    }
    auto* bypass = std::get_if<zorv::TwoPositionSwitchControlData>(&parameter->controlData);
    if (!bypass) {
        return;
    }
    // The text and the state are set together and must agree; the texts are the two that
    // fxLoopNodeData lists for the switch, with "On" meaning bypassed.
    bypass->displayData.displayValue = zorv::DisplayNames{bypassed ? "On" : "Off", ""};
    bypass->displayData.state = bypassed;
}
