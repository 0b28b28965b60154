// The node operations of the graph host. Each one first does everything that can fail (look-ups, making the
// new unit, choosing its id, the budget check) and only then changes the graph, so a refusal leaves node
// map, connection map, run list and budget total exactly as they were.

#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"

#include "dsp4-core/DspUnit/QuarneWait.h"
#include "dsp4-core/DspUnitSystem/Host/HostLog.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/Exception.h"

#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>

namespace {
// Shared by makeNodeIdUnique and freeIdFor, so both give up at the same point: for an id that is
// taken they try id_1, id_2 and so on up to id_999.
constexpr int kMaxIdSuffix = 999;
// Serves as the log line and also as the text of the exception that a refused addNode, insertNode
// or replaceNode throws.
constexpr const char* kOverBudget = "over cpu budget";
} // namespace

// --- ids and budget ---------------------------------------------------------------------------------------

std::string DspUnitHost::makeNodeIdUnique(std::string id) const
{
    if (mNodes.count(id) == 0) {
        return id;
    }
    std::string candidate;
    for (int n = 1; n <= kMaxIdSuffix; ++n) {
        candidate = id + "_" + std::to_string(n);
        if (mNodes.count(candidate) == 0) {
            return candidate;
        }
    }
    HOST_ERROR("Every possible name from %s_%d to %s_%d is in use.", id.c_str(), 1, id.c_str(),
               kMaxIdSuffix + 1);
    return candidate;
}

// The id a new node of the unit id base would get once the node `released` is gone.
std::string DspUnitHost::freeIdFor(const std::string& base, const std::string& released) const
{
    // The node being replaced is still in the map when this runs, so its id has to be counted as
    // free explicitly. Replacing ACD_Stereo_1 by another ACD_Stereo while a node ACD_Stereo exists
    // finds ACD_Stereo taken and then ACD_Stereo_1 released, so the node keeps its id.
    auto free = [this, &released](const std::string& id) { return id == released || mNodes.count(id) == 0; };
    if (free(base)) {
        return base;
    }
    for (int n = 1; n <= kMaxIdSuffix; ++n) {
        const std::string candidate = base + "_" + std::to_string(n);
        if (free(candidate)) {
            return candidate;
        }
    }
    // Throwing, where makeNodeIdUnique hands back an id in use, keeps callers from overwriting a
    // map entry and losing the unit behind it.
    throw std::out_of_range(zorv::format("Every possible name from %s_%d to %s_%d is in use.", base.c_str(),
                                         1, base.c_str(), kMaxIdSuffix + 1));
}

// Counts the unit's cost or throws. In addNode and insertNode this has to stay behind makeNode and
// freeIdFor: if one of those threw after the cost was added, the total would include a unit the
// host does not hold.
void DspUnitHost::admit(const std::string& quarneId)
{
    if (!mUtilization->addItemCheckOk(quarneId)) {
        HOST_ERROR("%s", kOverBudget);
        throw std::out_of_range(kOverBudget);
    }
    traceBudget(true, quarneId);
}

// Call it after the total has changed, because the percentage left is read from the manager at the
// moment of the call.
void DspUnitHost::traceBudget(bool added, const std::string& quarneId) const
{
    const double share = mUtilization->getUtilizationPercentage(quarneId);
    const double left = mUtilization->getPercentAvailable();
    if (added) {
        ZQ_INFO("DspUnitHost-CPU", "added %s, %3.1f%%, %3.1f%% left", quarneId.c_str(), share,
                          left);
    } else {
        ZQ_INFO("DspUnitHost-CPU", "removed %s, %3.1f%%, %3.1f%% left", quarneId.c_str(), share,
                          left);
    }
}

// Rebuilds the total from the node map instead of adjusting it. The I/O node sits in the same map
// but has no cost; it is recognised by address, so the id it carries does not matter.
void DspUnitHost::recountBudget()
{
    mUtilization->removeAll();
    for (const auto& entry : mNodes) {
        if (entry.second != &mIoNode) {
            mUtilization->addItem(entry.second->getQuarneId());
        }
    }
}

// --- rewiring helpers -------------------------------------------------------------------------------------

std::vector<DspUnitHost::Copy> DspUnitHost::copyInputs(IDspUnit* unit, bool skipMissing) const
{
    // The copies are plain values and stay usable after disconnect() has deleted the connections
    // they describe. The names are seen from the connection: inputNode and inputIndex are its
    // source, outputNode and outputIndex its destination. For ACD_Stereo:0>G1:1, inputNode is
    // ACD_Stereo and outputIndex is 1.
    std::vector<Copy> copies;
    for (const std::list<int>& ids : unit->getInputConnectionIdLists()) {
        for (int id : ids) {
            const auto it = mConnections.find(id);
            if (it == mConnections.end()) {
                // spliceInFront passes true and carries on without an id the map lacks. The
                // operations that copy inputs themselves pass false, so the exception comes before
                // they have changed the graph.
                if (skipMissing) {
                    HOST_ERROR("connectionId %d doesn't exist", id);
                    continue;
                }
                throw std::out_of_range("map::at:  key not found");
            }
            const AudioConnection& c = *it->second;
            copies.push_back(
                {c.getInputNode(), c.getInputIndex(), c.getOutputNode(), c.getOutputIndex(), id});
        }
    }
    return copies;
}

// Here the unit is the source of each copied connection, so inputIndex is the unit's own output
// port and outputNode is the node it feeds.
std::vector<DspUnitHost::Copy> DspUnitHost::copyOutputs(IDspUnit* unit) const
{
    std::vector<Copy> copies;
    for (const std::list<int>& ids : unit->getOutputConnectionIdLists()) {
        for (int id : ids) {
            const AudioConnection& c = *connectionAt(id);
            copies.push_back(
                {c.getInputNode(), c.getInputIndex(), c.getOutputNode(), c.getOutputIndex(), id});
        }
    }
    return copies;
}

// Whatever fed input k of the location now feeds input k of the unit, and output k of the unit feeds input k
// of the location. The unit is already in the node map under nodeId.
void DspUnitHost::spliceInFront(IDspUnit* unit, const std::string& nodeId, const std::string& location)
{
    IDspUnit* target = nodeAt(location);
    const std::vector<Copy> feeds = copyInputs(target, true);
    // A feed whose port number the unit lacks is not taken over. With a unit of one input and two
    // outputs in front of a stereo node, feed 0 moves to the unit and feed 1 ends, yet both
    // outputs of the unit still reach the node through the second loop.
    for (const Copy& c : feeds) {
        if (c.outputIndex < unit->getNumInputs()) {
            connectNodes(c.inputNode, c.inputIndex, nodeId, c.outputIndex);
        }
    }
    runlist().insert(unit, target);
    runlist().toggle();
    // One connection per input of the location, even where two connections fed it.
    std::set<int> fed;
    // Only inputs of the location that were fed before receive an output of the unit; an input
    // that had no connection stays unconnected.
    for (const Copy& c : feeds) {
        if (c.outputIndex < unit->getNumOutputs() && fed.insert(c.outputIndex).second) {
            connectNodes(nodeId, c.outputIndex, location, c.outputIndex);
        }
    }
    // The old feeds are removed by id, because by now the location also has the new connections
    // from the unit, and those must stay.
    for (const Copy& c : feeds) {
        disconnect(connectionAt(c.id));
    }
}

// The feed of input k of the node is joined to every destination of its output k. A connection of the node to
// itself joins nothing.
void DspUnitHost::joinAround(const std::string& nodeId, const std::vector<Copy>& entering,
                             const std::vector<Copy>& leaving)
{
    // Ports are paired by number alone: one feed into input 0 and two connections out of output 0
    // give two joins, while an output without a fed input of the same number gives none. Working
    // on copies lets this run while the node itself is still wired.
    for (const Copy& a : entering) {
        if (a.inputNode == nodeId) {
            continue;
        }
        for (const Copy& b : leaving) {
            if (b.outputNode != nodeId && a.outputIndex == b.inputIndex) {
                connectNodes(a.inputNode, a.inputIndex, b.outputNode, b.outputIndex);
            }
        }
    }
}

// Unwires the node and takes it out of the run order; it stays in the node map.
void DspUnitHost::takeOut(const std::string& nodeId, IDspUnit* unit)
{
    // moveNode needs the map entry to survive this, since spliceInFront connects the node again by
    // its id; removeNodeAndReconnect erases the entry itself afterwards.
    disconnectNodeOutputs(nodeId);
    runlist().remove(unit);
    runlist().toggle();
    disconnectNodeInputs(nodeId);
}

// --- operations -------------------------------------------------------------------------------------------

std::string DspUnitHost::addNode(DspArchive& archive)
{
    // The unique_ptr owns the unit until release() below, so a failed id search or budget check
    // frees it. The node gets no connections here, only a place at the end of the run list.
    std::unique_ptr<IDspUnit> unit = makeNode(archive, false);
    const std::string nodeId = freeIdFor(unit->getQuarneId(), std::string());
    admit(unit->getQuarneId());
    unit->setNodeId(nodeId);
    mNodes[nodeId] = unit.get();
    runlist().push_back(unit.release());
    runlist().toggle();
    return nodeId;
}

std::string DspUnitHost::insertNode(const std::string& location, DspArchive& archive)
{
    const std::string target = location.empty() ? mIoNode.getNodeId() : location;
    // Checked before the unit is built and counted, so that the look-up of the location in
    // spliceInFront cannot fail halfway through the change.
    if (mNodes.count(target) == 0) {
        throw std::out_of_range("nodeIdInsertLocation doesn't exist");
    }
    std::unique_ptr<IDspUnit> unit = makeNode(archive, false);
    const std::string nodeId = freeIdFor(unit->getQuarneId(), std::string());
    admit(unit->getQuarneId());
    unit->setNodeId(nodeId);
    IDspUnit* placed = unit.release();
    // The map owns the unit from here on. The entry has to exist before the splice, which connects
    // nodes by id.
    mNodes[nodeId] = placed;
    spliceInFront(placed, nodeId, target);
    return nodeId;
}

IDspUnit* DspUnitHost::appendNodeWithId(const nlohmann::ordered_json& node)
{
    const std::string nodeId = node.at("nodeId").get<std::string>();
    // Writing the node out recurses once per level; a node too deep for that is refused first.
    zorv::checkJsonDepth(node);
    DspArchive archive(node.dump());
    std::unique_ptr<IDspUnit> unit = makeNode(archive, false);
    // The I/O node is in the node map too, but it is a member of the host and
    // removeNodeAndReconnect refuses to remove it. Without this check its map entry would be
    // overwritten below.
    if (nodeId == mIoNode.getNodeId()) {
        throw std::out_of_range(zorv::format("The node name %s is reserved", nodeId.c_str()));
    }
    // Nodes appended here come from a preset the device already holds, so they are placed even over the
    // budget, and counted so that the total stays the cost of the units present.
    if (!mUtilization->addItemCheckOk(unit->getQuarneId())) {
        HOST_ERROR("%s", kOverBudget);
        // A false result means the cost was not added, so it is added here without a limit.
        mUtilization->addItem(unit->getQuarneId());
    }
    traceBudget(true, unit->getQuarneId());
    if (mNodes.count(nodeId) != 0) {
        HOST_WARN("Node id %s is already in use; the earlier node is replaced", nodeId.c_str());
        // The qualified call runs this class's version even where a derived class overrides the
        // method. The earlier node has to go first, as the map holds one unit per id.
        DspUnitHost::removeNodeAndReconnect(nodeId);
    }
    unit->setNodeId(nodeId);
    IDspUnit* placed = unit.release();
    mNodes[nodeId] = placed;
    spliceInFront(placed, nodeId, mIoNode.getNodeId());
    return placed;
}

void DspUnitHost::moveNode(const std::string& nodeId, const std::string& location)
{
    if (mNodes.count(nodeId) == 0) {
        throw std::out_of_range("nodeIdToMove doesn't exist");
    }
    const std::string target = location.empty() ? mIoNode.getNodeId() : location;
    if (mNodes.count(target) == 0) {
        throw std::out_of_range("nodeIdInsertLocation doesn't exist");
    }
    if (nodeId == mIoNode.getNodeId()) {
        throw std::out_of_range(zorv::format("The node name %s is reserved", nodeId.c_str()));
    }
    // Once takeOut has unwired the node, a splice in front of itself would find no feeds and leave
    // the node unconnected.
    if (target == nodeId) {
        throw std::out_of_range(zorv::format("%s cannot be moved in front of itself", nodeId.c_str()));
    }
    IDspUnit* unit = nodeAt(nodeId);
    const std::vector<Copy> entering = copyInputs(unit, false);
    const std::vector<Copy> leaving = copyOutputs(unit);
    // The joins have to exist before the splice, which reads the feeds of the target afresh.
    // Moving C in front of B in A>B>C>out first joins B>out, then takes C out, and then turns A>B
    // into A>C and C>B, which gives A>C>B>out.
    joinAround(nodeId, entering, leaving);
    takeOut(nodeId, unit);
    spliceInFront(unit, nodeId, target);
}

// The new unit takes over the old one's connections and place in the run order directly; the
// neighbours are never joined in between. The old unit leaves the map before the new one enters
// it, so both may have the same id.
std::string DspUnitHost::replaceNode(const std::string& nodeId, DspArchive& archive)
{
    if (nodeId == mIoNode.getNodeId()) {
        ZQ_THROW("%s is an invalid replacement location.", nodeId.c_str());
    }
    IDspUnit* old = nodeAt(nodeId);
    std::unique_ptr<IDspUnit> unit = makeNode(archive, false);
    const std::string oldQuarneId = old->getQuarneId();
    const std::string newQuarneId = unit->getQuarneId();
    const std::string newId = freeIdFor(newQuarneId, nodeId);
    const std::vector<Copy> entering = copyInputs(old, false);
    const std::vector<Copy> leaving = copyOutputs(old);
    const float total = mUtilization->getPercentInUse() -
                        mUtilization->getUtilizationPercentage(oldQuarneId) +
                        mUtilization->getUtilizationPercentage(newQuarneId);
    // The net total is tested, since the old unit's cost is given back. Rounding to whole percent
    // lets a small excess pass: with a budget of 100, a total of 100.4 rounds to 100 and is
    // accepted, while 100.5 rounds to 101 and is refused.
    if (std::round(total) > mUtilization->getUtilizationBudget()) {
        HOST_ERROR("%s", kOverBudget);
        throw std::out_of_range(kOverBudget);
    }

    // Let the old unit's output fade out before it goes.
    try {
        // The cast gives null both for a null pointer and for a parameter of another type.
        // Throwing then leads to the same handler as any other failure, so muting is an attempt
        // that never stops the replacement.
        auto* mute = dynamic_cast<Parameter<bool>*>(old->getParameter("muteOutput"));
        if (mute == nullptr) {
            throw std::bad_cast();
        }
        mute->set(true);
        // During this wait the old unit is still wired and in the run order; unwiring starts
        // further down.
        QuarneWait::sleep(5 * DspUnit::DEFAULT_BYPASS_SMOOTHING_TC);
    } catch (const std::exception&) {
        HOST_WARN("Unsuccessfully tried to mute %s", oldQuarneId.c_str());
    }

    mUtilization->removeItem(oldQuarneId);
    mUtilization->addItem(newQuarneId);
    disconnectNodeOutputs(nodeId);
    disconnectNodeInputs(nodeId);
    // Read before the removal, while the old unit still has a position; the new unit is inserted
    // in front of this one at the end.
    IDspUnit* next = runlist().getNext(old);
    runlist().remove(old);
    runlist().toggle();
    mNodes.erase(nodeId);
    delete old;
    traceBudget(false, oldQuarneId);

    unit->setNodeId(newId);
    IDspUnit* placed = unit.release();
    mNodes[newId] = placed;
    // Connections to ports the new unit lacks are dropped. A stereo node replaced by a unit with
    // one input keeps feed 0 and loses feed 1.
    for (const Copy& c : entering) {
        if (c.outputIndex < placed->getNumInputs()) {
            // A connection of the old node to itself becomes one of the new node to itself.
            connectNodes(c.inputNode == nodeId ? newId : c.inputNode, c.inputIndex, newId, c.outputIndex);
        }
    }
    for (const Copy& c : leaving) {
        // A connection of the old node to itself was dealt with in the loop above, and its copy
        // here still names the old id as destination.
        if (c.outputNode != nodeId && c.inputIndex < placed->getNumOutputs()) {
            connectNodes(newId, c.inputIndex, c.outputNode, c.outputIndex);
        }
    }
    traceBudget(true, newQuarneId);
    runlist().insert(placed, next);
    runlist().toggle();
    return newId;
}

// The former neighbours stay unconnected, in contrast to removeNodeAndReconnect. The I/O node's id
// is only logged, while an unknown id throws from nodeAt before budget or wiring is touched.
void DspUnitHost::removeNode(const std::string& nodeId)
{
    if (nodeId == mIoNode.getNodeId()) {
        HOST_ERROR("The node name %s is reserved", nodeId.c_str());
        return;
    }
    IDspUnit* unit = nodeAt(nodeId);
    const std::string quarneId = unit->getQuarneId();
    mUtilization->removeItem(quarneId);
    traceBudget(false, quarneId);
    disconnectNodeOutputs(nodeId);
    disconnectNodeInputs(nodeId);
    runlist().remove(unit);
    runlist().toggle();
    mNodes.erase(nodeId);
    delete unit;
}

void DspUnitHost::removeNodeAndReconnect(std::string nodeId)
{
    if (nodeId == mIoNode.getNodeId()) {
        HOST_ERROR("%s cannot be removed.", nodeId.c_str());
        return;
    }
    IDspUnit* unit = nodeAt(nodeId);
    const std::vector<Copy> entering = copyInputs(unit, false);
    const std::vector<Copy> leaving = copyOutputs(unit);
    // With A:0>N:0 and N:0>B:0 around the node N, this adds A:0>B:0; takeOut then removes the two
    // connections of N.
    joinAround(nodeId, entering, leaving);
    takeOut(nodeId, unit);
    // Copied because the unit is already deleted when the budget manager and the trace need the
    // id.
    const std::string quarneId = unit->getQuarneId();
    mNodes.erase(nodeId);
    delete unit;
    mUtilization->removeItem(quarneId);
    traceBudget(false, quarneId);
}

void DspUnitHost::changeNodeId(const std::string& oldId, const std::string& newId)
{
    if (oldId == newId) {
        return;
    }
    if (mNodes.count(newId) != 0) {
        throw std::out_of_range("newId is not unique");
    }
    IDspUnit* unit = nodeAt(oldId);
    if (unit == &mIoNode) {
        throw std::out_of_range(zorv::format("The node name %s is reserved", oldId.c_str()));
    }
    // The copies are made first because they can throw. After them the id changes in the unit, in
    // the map key and in the connection ends; the run list is handed unit pointers, not ids, and
    // needs no change.
    const std::vector<Copy> entering = copyInputs(unit, false);
    const std::vector<Copy> leaving = copyOutputs(unit);
    unit->setNodeId(newId);
    mNodes.erase(oldId);
    mNodes[newId] = unit;
    // A connection of the node to itself is in both copies, so the two loops together rename both
    // of its ends.
    for (const Copy& c : entering) {
        mConnections.at(c.id)->setOutputNode(newId);
    }
    for (const Copy& c : leaving) {
        mConnections.at(c.id)->setInputNode(newId);
    }
}
