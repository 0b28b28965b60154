/*
 * Runs a graph of audio units inside one unit and keeps its nodes, connections and run order in
 * step. The host's own inputs and outputs appear in the graph as mIoNode, which shares the host's
 * node id: outside audio enters through its output buffers and leaves through its input buffers.
 * load builds nodes and connections aside, swaps them in, toggles the run list and only then
 * deletes the old graph; storeDocument writes the same layout back. Nested presets are hosts
 * themselves, so loading and storing recurse through createNode and storeNode. A connection lives
 * in mConnections and is also known by its id to the nodes at both ends, and all three must agree.
 */
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"

#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"
#include "dsp4-core/DspUnitSystem/DspUnitDatabase.h"
#include "dsp4-core/DspUnitSystem/Host/HostLog.h"
#include "dsp4-utility/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

constexpr float kGainSmoothingTc = 0.001f;
// The order is the priority: createNode uses the first key it can enter. A node holding both
// "dspUnitParameters" and "parameters" loads from the former, which is also the key storeNode
// writes.
constexpr const char* kParameterKeys[] = {"dspUnitParameters", "defaultDspUnitParameters", "parameters"};

// Enters a member for the life of the scope, so that an exception leaves the cursor where it was.
class ScopedEnter
{
public:
    // The result of enter is kept because leave must be called only for a member that was really
    // entered; otherwise the cursor would climb out of the enclosing object.
    ScopedEnter(DspArchive& archive, const std::string& key) : mArchive(archive), mEntered(archive.enter(key))
    {
    }
    ScopedEnter(DspArchive& archive, int index) : mArchive(archive), mEntered(archive.enterArrayObject(index))
    {
    }
    ~ScopedEnter()
    {
        if (mEntered) {
            mArchive.leave();
        }
    }
    // A copy would call leave a second time for a single enter.
    ScopedEnter(const ScopedEnter&) = delete;
    ScopedEnter& operator=(const ScopedEnter&) = delete;

    explicit operator bool() const { return mEntered; }

private:
    DspArchive& mArchive;
    bool mEntered;
};

// Documents carry times as floating numbers; out-of-range values are clamped rather than converted, which
// would be undefined.
long long truncateToInt64(double value)
{
    // NaN needs its own case: std::min(kLimit, NaN) returns its first argument, so the clamp below
    // would turn NaN into 9.2e18.
    if (std::isnan(value)) {
        return 0;
    }
    // Slightly below 2^63 (about 9.223e18), so both ends of the clamp fit in a long long.
    // Truncation goes toward zero: -1.7 becomes -1, while 1e30 becomes 9.2e18.
    constexpr double kLimit = 9.2e18;
    return static_cast<long long>(std::max(-kLimit, std::min(kLimit, std::trunc(value))));
}

void readInfoNumber(DspArchive& archive, const char* key, long long& value)
{
    // The current value is handed to get as the starting value, and whatever the double holds
    // afterwards is converted back.
    double number = static_cast<double>(value);
    archive.get(key, number);
    value = truncateToInt64(number);
}

} // namespace

// The name is copied rather than moved into the base because mIoNode is built from it as well. A
// negative block size is clamped to 0, which gives empty gain buffers instead of a huge size_t
// allocation; process then copies no samples.
DspUnitHost::DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                         DspUnitDatabase& database)
    : DspUnit(name, numInputs, numOutputs, blockSize), mBlockSize(blockSize), mSampleRate(sampleRate),
      mNumInputs(numInputs), mNumOutputs(numOutputs), mDatabase(database),
      mIoNode(name, numInputs, numOutputs, blockSize),
      mUtilization(std::make_unique<ProcessorUtilizationManager>(std::string())),
      mInputGainSmoother(kGainSmoothingTc, sampleRate), mOutputGainSmoother(kGainSmoothingTc, sampleRate),
      mMuteInputParameter("muteInput", BoolSlot(this, &DspUnitHost::getMuteInput, &DspUnitHost::setMuteInput,
                                                &DspUnitHost::initMuteInput)),
      mMuteOutputParameter("muteOutput", BoolSlot(this, &DspUnitHost::getMuteOutput,
                                                  &DspUnitHost::setMuteOutput, &DspUnitHost::initMuteOutput)),
      mInputGain(static_cast<size_t>(std::max(blockSize, 0)), 0.0f),
      mOutputGain(static_cast<size_t>(std::max(blockSize, 0)), 0.0f)
{
    construct();
}

// The delegated constructor has already run construct() with a manager made from an empty path;
// only the manager is replaced here, before any document is loaded. Because delegation has
// finished, an exception from the new manager runs the destructor, which frees the connections
// made so far.
DspUnitHost::DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                         DspUnitDatabase& database, const std::string& budgetPath)
    : DspUnitHost(std::move(name), blockSize, sampleRate, numInputs, numOutputs, database)
{
    mUtilization = std::make_unique<ProcessorUtilizationManager>(budgetPath);
}

DspUnitHost::DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                         DspUnitDatabase& database, const DspArchive& budget)
    : DspUnitHost(std::move(name), blockSize, sampleRate, numInputs, numOutputs, database)
{
    mUtilization = std::make_unique<ProcessorUtilizationManager>(budget);
}

DspUnitHost::DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                         DspUnitDatabase& database, const ProcessorUtilizationData& budget)
    : DspUnitHost(std::move(name), blockSize, sampleRate, numInputs, numOutputs, database)
{
    mUtilization = std::make_unique<ProcessorUtilizationManager>(budget);
}

// Leaves a new host as a plain pass-through: the I/O node is registered first, since connectNodes
// looks it up by name, and is then wired to itself. With 2 inputs and 1 output, that makes one
// connection, 0 to 0.
void DspUnitHost::construct()
{
    const std::string name = getQuarneId();
    setNodeId(name);
    mIoNode.setNodeId(name);
    mNodes[name] = &mIoNode;
    connectNodes(name, name);
    // These set the target gains to 1 before the parameters that expose the mutes are registered.
    setMuteInput(false);
    setMuteOutput(false);
    addReservedParameter(mMuteInputParameter);
    addReservedParameter(mMuteOutputParameter);
}

DspUnitHost::~DspUnitHost()
{
    deleteAside(mNodes, mConnections);
}

// Frees the units and connections of the given maps without telling the nodes, so it suits only a
// graph that is being dropped whole. mIoNode is a member of the host, not a heap object, and must
// be skipped.
void DspUnitHost::deleteAside(NodeMap& nodes, ConnectionMap& connections)
{
    for (auto& entry : nodes) {
        if (entry.second != &mIoNode) {
            delete entry.second;
        }
    }
    nodes.clear();
    for (auto& entry : connections) {
        delete entry.second;
    }
    connections.clear();
}

void DspUnitHost::process()
{
    // The gain buffers are as long as the block, so their size serves as the sample count.
    const size_t samples = mInputGain.size();
    // The smoothers advance once per sample, before the channel loops, so that all channels get
    // the same ramp. Calling calc inside the channel loops would make the ramp faster with more
    // channels and different on each.
    for (size_t i = 0; i < samples; ++i) {
        mInputGain[i] = mInputGainSmoother.calc();
        mOutputGain[i] = mOutputGainSmoother.calc();
    }
    for (int k = 0; k < mNumInputs; ++k) {
        const float* in = getInputBuffer(k);
        // An outside input is a source for the inner graph, so it is written to an output buffer
        // of the I/O node. These buffers must be filled before mIoNode.process(), and the node's
        // input buffers are read only after it.
        float* out = mIoNode.getOutputBuffer(k);
        for (size_t i = 0; i < samples; ++i) {
            out[i] = in[i] * mInputGain[i];
        }
    }
    mIoNode.process();
    for (int k = 0; k < mNumOutputs; ++k) {
        const float* in = mIoNode.getInputBuffer(k);
        float* out = getOutputBuffer(k);
        for (size_t i = 0; i < samples; ++i) {
            out[i] = in[i] * mOutputGain[i];
        }
    }
}

// --- mute -------------------------------------------------------------------------------------------------

void DspUnitHost::setMuteInput(const bool& mute)
{
    ZQ_INFO("DspUnitHost", "MuteInput set, %d", mute ? 1 : 0);
    mMuteInput = mute;
    // Only the target changes here; process moves the gain toward it sample by sample, which
    // avoids a jump in level.
    mInputGainSmoother.set(mute ? 0.0f : 1.0f);
}

void DspUnitHost::initMuteInput(const bool& mute)
{
    ZQ_INFO("DspUnitHost", "MuteInput init, %d", mute ? 1 : 0);
    mMuteInput = mute;
    mInputGainSmoother.set(mute ? 0.0f : 1.0f);
    // Unlike the setter, init also forces the current gain to 0. An unmuted start therefore fades
    // in from silence, and a muted start stays silent because the target is 0 too.
    mInputGainSmoother.setState(0.0f);
}

void DspUnitHost::setMuteOutput(const bool& mute)
{
    ZQ_INFO("DspUnitHost", "MuteOutput set, %d", mute ? 1 : 0);
    mMuteOutput = mute;
    mOutputGainSmoother.set(mute ? 0.0f : 1.0f);
}

void DspUnitHost::initMuteOutput(const bool& mute)
{
    ZQ_INFO("DspUnitHost", "MuteOutput init, %d", mute ? 1 : 0);
    mMuteOutput = mute;
    mOutputGainSmoother.set(mute ? 0.0f : 1.0f);
    // Starts the output from silence in the same way as the input gain.
    mOutputGainSmoother.setState(0.0f);
}

void DspUnitHost::setGlobalFxBypass(bool bypass)
{
    ZQ_INFO("DspUnitHost", "setGlobalFxBypass(%d)", bypass ? 1 : 0);
    mGlobalFxBypass = bypass;
    syncNodesWithGlobalFxBypassSetting();
}

// Reaches the nodes now in the map, mIoNode included. A node built later gets the flag from
// createNode, so the two places must stay in agreement.
void DspUnitHost::syncNodesWithGlobalFxBypassSetting()
{
    for (auto& entry : mNodes) {
        entry.second->setGlobalFxBypass(mGlobalFxBypass);
    }
}

// --- lookups and queries ----------------------------------------------------------------------------------

IDspUnit* DspUnitHost::nodeAt(const std::string& nodeId) const
{
    const auto it = mNodes.find(nodeId);
    if (it == mNodes.end()) {
        throw std::out_of_range("map::at:  key not found");
    }
    return it->second;
}

AudioConnection* DspUnitHost::connectionAt(int connectionId) const
{
    const auto it = mConnections.find(connectionId);
    if (it == mConnections.end()) {
        throw std::out_of_range("map::at:  key not found");
    }
    return it->second;
}

IDspUnit* DspUnitHost::getNodeDspUnit(std::string nodeId)
{
    return nodeAt(nodeId);
}

bool DspUnitHost::nodeIdInUse(std::string nodeId) const
{
    return mNodes.count(nodeId) != 0;
}

std::vector<std::string> DspUnitHost::getNodeIds() const
{
    // Turns the map round, from unit to id, so that the ids can be listed in run order instead of
    // the map's alphabetical order. storeDocument depends on this, because load fills the run list
    // in document order.
    std::map<const IDspUnit*, std::string> idsByUnit;
    for (const auto& entry : mNodes) {
        idsByUnit.emplace(entry.second, entry.first);
    }
    Runlist::UnitList live;
    runlist().getList(live);
    std::vector<std::string> ids;
    ids.reserve(live.size());
    for (const IDspUnit* unit : live) {
        // A unit in the run list without an entry in mNodes is passed over.
        const auto it = idsByUnit.find(unit);
        if (it != idsByUnit.end()) {
            ids.push_back(it->second);
        }
    }
    return ids;
}

void DspUnitHost::getLastDspUnits(std::set<IDspUnit*>& units)
{
    // The last units are the sources wired to the I/O node's inputs. In a pass-through graph the
    // I/O node feeds itself and so is in the set; the set also merges a unit that feeds several
    // inputs.
    for (const std::list<int>& ids : mIoNode.getInputConnectionIdLists()) {
        for (int id : ids) {
            units.insert(nodeAt(connectionAt(id)->getInputNode()));
        }
    }
}

std::vector<std::string> DspUnitHost::getLastDspUnitQuarneIds()
{
    std::set<IDspUnit*> units;
    getLastDspUnits(units);
    std::vector<std::string> ids;
    // The set is ordered by pointer, so the order of these ids says nothing about position in the
    // graph.
    for (IDspUnit* unit : units) {
        ids.push_back(unit->getQuarneId());
    }
    return ids;
}

std::vector<std::string> DspUnitHost::getAllDspUnitQuarneIds() const
{
    // Only units still held in mNodes are reported. One entry is made per unit, so two units with
    // the same QuarneId give that id twice.
    std::set<const IDspUnit*> held;
    for (const auto& entry : mNodes) {
        held.insert(entry.second);
    }
    Runlist::UnitList live;
    runlist().getList(live);
    std::vector<std::string> ids;
    for (const IDspUnit* unit : live) {
        if (held.count(unit) != 0) {
            ids.push_back(unit->getQuarneId());
        }
    }
    return ids;
}

bool DspUnitHost::anyActiveEffects() const
{
    Runlist::UnitList live;
    runlist().getList(live);
    // Only units that can be bypassed count as effects; others fail the cast and are ignored. An
    // empty run list gives false.
    return std::any_of(live.begin(), live.end(), [](IDspUnit* unit) {
        auto* bypassable = dynamic_cast<DspUnitBypassStereo*>(unit);
        return bypassable != nullptr && !bypassable->getBypass();
    });
}

std::pair<float, float> DspUnitHost::getFirstActiveDspUnitImpedance() const
{
    Runlist::UnitList live;
    runlist().getList(live);
    // Run order decides which unit is first. A bypassed unit is passed over, so the next one that
    // is not bypassed supplies the values.
    for (IDspUnit* unit : live) {
        auto* bypassable = dynamic_cast<DspUnitBypassStereo*>(unit);
        if (bypassable != nullptr && !bypassable->getBypass()) {
            return {bypassable->getDspUnitResistanceOhms(), bypassable->getDspUnitCapacitancePf()};
        }
    }
    // Used when no unit qualifies, including when the run list is empty.
    return {1000000.0f, 0.01f};
}

std::vector<std::string> DspUnitHost::getPresetInfoParamIds()
{
    return {"displayName", "preset_id",          "author", "source_id", "timestamp", "created_at",
            "product_id",  "is_factory_default", "bpm"};
}

// --- connections ------------------------------------------------------------------------------------------

void DspUnitHost::connectNodes(std::string source, std::string destination)
{
    IDspUnit* from = nodeAt(source);
    IDspUnit* to = nodeAt(destination);
    const int count = std::min(from->getNumOutputs(), to->getNumInputs());
    for (int i = 0; i < count; ++i) {
        auto connection = std::make_unique<AudioConnection>(source, i, destination, i);
        if (checkAudioConnectionValidity(connection.get())) {
            // The unique_ptr still owns the object while the nodes are being wired, so an
            // exception from connect frees it. The map takes over ownership afterwards.
            connect(connection.get());
            const int id = connection->getUniqueId();
            mConnections[id] = connection.release();
        }
    }
}

// The two kinds of bad argument are treated differently: an unknown node id throws, whereas an
// index out of range is only logged and leaves the graph unchanged. A caller therefore cannot take
// a normal return as proof that the connection exists.
void DspUnitHost::connectNodes(std::string source, int sourceOutput, std::string destination,
                               int destinationInput)
{
    const auto from = mNodes.find(source);
    if (from == mNodes.end()) {
        ZQ_THROW("inputNodeId is not in nodeList: %s", source.c_str());
    }
    const auto to = mNodes.find(destination);
    if (to == mNodes.end()) {
        ZQ_THROW("outputNodeId is not in nodeList: %s", destination.c_str());
    }
    if (sourceOutput < 0 || sourceOutput >= from->second->getNumOutputs() || destinationInput < 0 ||
        destinationInput >= to->second->getNumInputs()) {
        HOST_ERROR("Connection index out of bounds. connect %s %i %s %i", source.c_str(), sourceOutput,
                   destination.c_str(), destinationInput);
        return;
    }
    auto connection = std::make_unique<AudioConnection>(source, sourceOutput, destination, destinationInput);
    if (!checkAudioConnectionValidity(connection.get())) {
        return;
    }
    connect(connection.get());
    const int id = connection->getUniqueId();
    // For a new id, operator[] creates a null entry and deleting null does nothing; the next line
    // then fills that entry.
    delete mConnections[id];
    mConnections[id] = connection.release();
}

bool DspUnitHost::checkAudioConnectionValidity(AudioConnection* connection)
{
    const auto from = mNodes.find(connection->getInputNode());
    if (from == mNodes.end()) {
        HOST_ERROR("invalid input node in audio connection");
        return false;
    }
    const auto to = mNodes.find(connection->getOutputNode());
    if (to == mNodes.end()) {
        HOST_ERROR("invalid output node in audio connection");
        return false;
    }
    // The connection's "input" end is the source node, so its index is checked against that node's
    // outputs, and the "output" end against the destination's inputs. A source with 2 outputs
    // accepts 0 and 1; the default index -1 is refused.
    if (connection->getInputIndex() < 0 || connection->getInputIndex() >= from->second->getNumOutputs()) {
        HOST_ERROR("invalid input index in audio connection");
        return false;
    }
    if (connection->getOutputIndex() < 0 || connection->getOutputIndex() >= to->second->getNumInputs()) {
        HOST_ERROR("invalid output index in audio connection");
        return false;
    }
    return true;
}

// Gives the destination the address of the source's output buffer and registers the id at both
// ends. It checks no indices and does not touch mConnections: callers first run
// checkAudioConnectionValidity and afterwards store the connection under its id.
void DspUnitHost::connect(AudioConnection* connection)
{
    IDspUnit* to = nodeAt(connection->getOutputNode());
    IDspUnit* from = nodeAt(connection->getInputNode());
    // The destination holds a pointer into the source, so the source must not be deleted while the
    // destination may still be processed.
    to->connectInput(connection->getOutputIndex(), from->getOutputBuffer(connection->getInputIndex()),
                     connection->getUniqueId());
    from->connectOutput(connection->getInputIndex(), connection->getUniqueId());
}

// Undoes connect at both ends, then removes and frees the connection, so the caller's pointer is
// dead on return. Both nodes must still be in mNodes, which means a node has to be disconnected
// before it leaves the map.
void DspUnitHost::disconnect(AudioConnection* connection)
{
    IDspUnit* to = nodeAt(connection->getOutputNode());
    IDspUnit* from = nodeAt(connection->getInputNode());
    to->disconnectInput(connection->getOutputIndex(), connection->getUniqueId());
    from->disconnectOutput(connection->getInputIndex(), connection->getUniqueId());
    // The erase must come before the delete because it reads the id from the connection.
    mConnections.erase(connection->getUniqueId());
    delete connection;
}

void DspUnitHost::disconnectNodes(std::string source, int sourceOutput, std::string destination,
                                  int destinationInput)
{
    // A copy of the id list is taken because disconnect removes ids from the node while the loop
    // is running.
    const std::list<int> ids = nodeAt(destination)->getInputConnectionIdList(destinationInput);
    for (int id : ids) {
        AudioConnection* connection = connectionAt(id);
        if (connection->getInputNode() == source && connection->getInputIndex() == sourceOutput &&
            connection->getOutputNode() == destination && connection->getOutputIndex() == destinationInput) {
            disconnect(connection);
        } else {
            // A connection into the same input from another source is logged and kept.
            HOST_ERROR("invalid arguments");
        }
    }
}

void DspUnitHost::disconnectNodeOutputs(std::string nodeId)
{
    // An unknown node id throws from nodeAt before any connection is touched.
    for (const std::list<int>& ids : nodeAt(nodeId)->getOutputConnectionIdLists()) {
        for (int id : ids) {
            disconnect(connectionAt(id));
        }
    }
}

void DspUnitHost::disconnectNodeInputs(std::string nodeId)
{
    for (const std::list<int>& ids : nodeAt(nodeId)->getInputConnectionIdLists()) {
        for (int id : ids) {
            disconnect(connectionAt(id));
        }
    }
}

// --- nodes and documents ----------------------------------------------------------------------------------

IDspUnit* DspUnitHost::createNode(int blockSize, float sampleRate, DspArchive& archive,
                                  DspUnitDatabase& database)
{
    std::string nodeType;
    std::string nodeId;
    archive.get("nodeType", nodeType);
    archive.get("nodeId", nodeId);

    std::unique_ptr<IDspUnit> unit;
    if (nodeType == "dspUnit") {
        std::string quarneId;
        archive.get("QuarneId", quarneId);
        const char* parametersKey = nullptr;
        for (const char* key : kParameterKeys) {
            // The probe only tests for the member, and its scope ends before the unit is created.
            // The chosen key is entered again for the unit's own load.
            if (ScopedEnter probe{archive, key}) {
                parametersKey = key;
                break;
            }
        }
        if (parametersKey == nullptr) {
            HOST_WARN("No \"parameters\" archive for the dspUnit node %s", nodeId.c_str());
            ZQ_THROW("No \"parameters\" archive for the dspUnit node %s", nodeId.c_str());
        }
        unit.reset(database.create(quarneId, blockSize, sampleRate));
        if (!unit) {
            ZQ_THROW("dspUnit==0");
        }
        unit->setNodeId(nodeId);
        ScopedEnter parameters{archive, parametersKey};
        unit->load(archive);
    } else if (nodeType == "preset") {
        int numInputs = 0;
        int numOutputs = 0;
        archive.get("numInputs", numInputs);
        archive.get("numOutputs", numOutputs);
        // Checked before the nested host is constructed, since these numbers come from the
        // document and decide how many ports are made. A count of -1, for example, is refused
        // here.
        if (numInputs < 0 || numInputs > kMaxNodePorts || numOutputs < 0 || numOutputs > kMaxNodePorts) {
            ZQ_THROW("Node \"%s\" declares %d inputs and %d outputs", nodeId.c_str(), numInputs, numOutputs);
        }
        auto host =
            std::make_unique<DspUnitHost>(nodeId, blockSize, sampleRate, numInputs, numOutputs, database);
        // The nested host reads the same object from its start, with its own header, info and
        // graph, and builds its inner nodes through this same method.
        host->load(archive);
        unit = std::move(host);
    } else {
        ZQ_THROW("Node type \"%s\" is not supported", nodeType.c_str());
    }
    // Set after loading, so a node made while the global bypass is on joins the graph with it
    // already applied.
    unit->setGlobalFxBypass(mGlobalFxBypass);
    return unit.release();
}

std::unique_ptr<IDspUnit> DspUnitHost::makeNode(DspArchive& archive, bool skipWithoutParameters)
{
    // With the flag set, a dspUnit without any of the parameter objects gives a null result, and
    // load goes on with the other nodes. Without it, createNode throws for the same node. Other
    // failures throw in both cases.
    if (skipWithoutParameters) {
        std::string nodeType;
        archive.get("nodeType", nodeType);
        if (nodeType == "dspUnit") {
            const bool hasParameters = std::any_of(std::begin(kParameterKeys), std::end(kParameterKeys),
                                                   [&archive](const char* key) {
                                                       // The temporary enters and leaves within this
                                                       // expression, so the cursor is back at the node
                                                       // before the next key is tried.
                                                       return static_cast<bool>(ScopedEnter{archive, key});
                                                   });
            if (!hasParameters) {
                std::string nodeId;
                archive.get("nodeId", nodeId);
                HOST_WARN("No \"parameters\" archive for the dspUnit node %s", nodeId.c_str());
                return nullptr;
            }
        }
    }
    return std::unique_ptr<IDspUnit>(createNode(mBlockSize, mSampleRate, archive, mDatabase));
}

void DspUnitHost::storeNode(IDspUnit* unit, DspArchive& archive)
{
    const std::string nodeType = unit->getNodeType();
    archive.set("nodeId", unit->getNodeId());
    archive.set("nodeType", nodeType);
    if (nodeType == "dspUnit") {
        archive.set("QuarneId", unit->getQuarneId());
        archive.push("dspUnitParameters");
        // A unit without parameters still gets an object, not a null.
        if (archive.getTop().is_null()) {
            archive.getTop() = DspJson::object();
        }
        unit->store(archive);
        archive.pop();
    } else if (auto* host = dynamic_cast<DspUnitHost*>(unit); nodeType == "preset" && host != nullptr) {
        const std::string nodeId = unit->getNodeId();
        // The nested host is told the id it has in this graph, since its own header may still
        // carry another one.
        host->storeDocument(archive, &nodeId);
    } else {
        HOST_ERROR("getArchive doesn't support nodeType %s", nodeType.c_str());
    }
}

// Replaces the whole graph with the one in the document. An exception while nodes are built or
// inputs are checked leaves the current graph untouched, and the unique_ptrs free what was made.
void DspUnitHost::load(DspArchive& archive)
{
    PresetHeader header;
    archive.get("nodeType", header.nodeType);
    archive.get("nodeId", header.nodeId);
    archive.get("version", header.version);
    archive.get("numInputs", header.numInputs);
    archive.get("numOutputs", header.numOutputs);

    PresetInfoItem info;
    bool hasInfo = false;
    if (ScopedEnter infoObject{archive, "info"}) {
        hasInfo = true;
        archive.get("displayName", info.displayName);
        archive.get("preset_id", info.preset_id);
        archive.get("author", info.author);
        archive.get("source_id", info.source_id);
        readInfoNumber(archive, "timestamp", info.timestamp);
        readInfoNumber(archive, "created_at", info.created_at);
        archive.get("product_id", info.product_id);
        archive.get("is_factory_default", info.is_factory_default);
        readInfoNumber(archive, "bpm", info.bpm);
    } else {
        // The host then keeps its previous preset info, because hasInfo stays false.
        HOST_WARN("missing info array");
    }
    // A difference in port counts is only reported. The host keeps its real ports, and connections
    // to ports it lacks are dropped later by the validity check.
    if (header.numInputs != mNumInputs) {
        HOST_WARN("preset specifies different number of inputs than host node");
    }
    if (header.numOutputs != mNumOutputs) {
        HOST_WARN("preset specifies different number of outputs than host node");
    }

    // Everything that can fail happens before the host changes: nodes and connections are built aside.
    std::vector<std::unique_ptr<IDspUnit>> built;
    std::vector<std::unique_ptr<AudioConnection>> connections;
    if (ScopedEnter graph{archive, "audioGraph"}) {
        if (ScopedEnter nodes{archive, "nodes"}) {
            const int count = archive.getArraySize();
            for (int i = 0; i < count; ++i) {
                // The scope is one loop pass, so continue or an exception also returns the cursor
                // to the array.
                ScopedEnter element{archive, i};
                if (!element) {
                    continue;
                }
                std::unique_ptr<IDspUnit> unit = makeNode(archive, true);
                if (!unit) {
                    continue;
                }
                const std::string nodeId = unit->getNodeId();
                // The I/O node is registered under this id, so a node of the same name would take
                // its place in mNodes.
                if (nodeId == header.nodeId) {
                    HOST_WARN("Node id %s names the graph itself; the node is dropped", nodeId.c_str());
                    continue;
                }
                const auto earlier = std::find_if(built.begin(), built.end(), [&nodeId](const auto& other) {
                    return other->getNodeId() == nodeId;
                });
                if (earlier != built.end()) {
                    HOST_WARN("Node id %s appears more than once; the earlier node is dropped",
                              nodeId.c_str());
                    // The later node wins and also takes the later place in the run order: A, B, A
                    // becomes B, A.
                    built.erase(earlier);
                }
                built.push_back(std::move(unit));
            }
        }
        if (ScopedEnter list{archive, "connections"}) {
            const int count = archive.getArraySize();
            for (int i = 0; i < count; ++i) {
                if (ScopedEnter element{archive, i}) {
                    connections.push_back(std::make_unique<AudioConnection>(archive));
                }
            }
        }
    }

    // The last check that can refuse the document; it must stay ahead of the swaps below.
    refuseSharedInputs(header.nodeId, built, connections);

    NodeMap oldNodes;
    ConnectionMap oldConnections;
    // The old graph is kept in local maps because its units may still be in the live run list
    // until the toggle.
    oldNodes.swap(mNodes);
    oldConnections.swap(mConnections);
    runlist().erase();

    mHeader = header;
    setNodeId(header.nodeId);
    mIoNode.setNodeId(header.nodeId);
    if (hasInfo) {
        mPresetInfo = info;
    }
    // Entered before the connections are checked, since those that name the graph itself are
    // resolved through this entry.
    mNodes[header.nodeId] = &mIoNode;
    for (std::unique_ptr<IDspUnit>& unit : built) {
        IDspUnit* placed = unit.release();
        // Document order becomes run order. From release on, the host owns the unit through
        // mNodes.
        runlist().push_back(placed);
        mNodes[placed->getNodeId()] = placed;
    }
    // The I/O node outlives the swap and still lists ids of the old connections. Left there, they
    // would make connectionAt throw, for example in getLastDspUnits, because mConnections no
    // longer has them.
    mIoNode.disconnectAllInputs();
    mIoNode.disconnectAllOutputs();
    for (std::unique_ptr<AudioConnection>& connection : connections) {
        // Connections to skipped or unknown nodes, or with bad indices, are dropped one by one;
        // the rest of the preset still loads.
        if (checkAudioConnectionValidity(connection.get())) {
            connect(connection.get());
            const int id = connection->getUniqueId();
            mConnections[id] = connection.release();
        }
    }
    runlist().toggle();
    // Deleted only after the toggle, so the live list never holds a deleted node.
    deleteAside(oldNodes, oldConnections);

    // Counted from the units made, not from the document's ids: a unit id the database does not know gives
    // the fallback unit, and removing that unit later releases the fallback's cost.
    recountBudget();
    // The usage is rounded before the comparison: with a budget of 80, 80.4 passes and 80.5 warns.
    // The preset stays loaded either way.
    if (std::round(getPercentInUse()) > mUtilization->getUtilizationBudget()) {
        HOST_WARN("preset cpu usage is over budget, %4.1f%%", static_cast<double>(getPercentInUse()));
    }
}

// An input reads one buffer: of two connections into it only the later would be heard, and the earlier
// source would still count as wired. Such a document is refused whole, before the host changes. Only the
// connections that would be made count; the same connection twice is harmless and passes.
void DspUnitHost::refuseSharedInputs(const std::string& ioNodeId,
                                     const std::vector<std::unique_ptr<IDspUnit>>& built,
                                     const std::vector<std::unique_ptr<AudioConnection>>& connections)
{
    // The check runs before mNodes is replaced, so it needs its own map of the graph to come. The
    // I/O node is entered under the document's id, as load will do.
    std::map<std::string, IDspUnit*> nodes;
    for (const auto& unit : built) {
        nodes[unit->getNodeId()] = unit.get();
    }
    nodes[ioNodeId] = &mIoNode;
    std::map<std::pair<std::string, int>, const AudioConnection*> feeds;
    for (const auto& connection : connections) {
        const auto from = nodes.find(connection->getInputNode());
        const auto to = nodes.find(connection->getOutputNode());
        // Applies the same conditions as checkAudioConnectionValidity, but silently; load logs and
        // drops these connections later. The two sets of conditions must be kept alike.
        if (from == nodes.end() || to == nodes.end() || connection->getInputIndex() < 0 ||
            connection->getInputIndex() >= from->second->getNumOutputs() ||
            connection->getOutputIndex() < 0 || connection->getOutputIndex() >= to->second->getNumInputs()) {
            continue;
        }
        // Keyed by destination node and input; emplace keeps the first connection when the key
        // exists. A 0 to C 0 followed by B 0 to C 0 throws, while A 0 to C 0 given twice has the
        // same source and passes.
        const auto [it, first] = feeds.emplace(
            std::make_pair(connection->getOutputNode(), connection->getOutputIndex()), connection.get());
        const AudioConnection& earlier = *it->second;
        if (!first && (earlier.getInputNode() != connection->getInputNode() ||
                       earlier.getInputIndex() != connection->getInputIndex())) {
            ZQ_THROW("Input %d of node %s is fed by %s %d and by %s %d; an input takes one connection",
                     connection->getOutputIndex(), connection->getOutputNode().c_str(),
                     earlier.getInputNode().c_str(), earlier.getInputIndex(),
                     connection->getInputNode().c_str(), connection->getInputIndex());
        }
    }
}

void DspUnitHost::store(DspArchive& archive)
{
    storeDocument(archive, nullptr);
}

namespace {
void writeEnd(DspArchive& archive, const char* key, const std::string& nodeId, int index)
{
    archive.push(key);
    archive.set("nodeId", nodeId);
    archive.set("index", index);
    archive.pop();
}
} // namespace

// A nested graph is written under the id its node has in the enclosing graph, so a group that was renamed
// or made unique there reads back with its own connections intact.
void DspUnitHost::storeDocument(DspArchive& archive, const std::string* asNodeId)
{
    archive.set("nodeType", mHeader.nodeType);
    // A null asNodeId means the outermost document, which keeps its own id.
    archive.set("nodeId", asNodeId != nullptr ? *asNodeId : mHeader.nodeId);
    archive.set("version", mHeader.version);
    archive.set("numInputs", mHeader.numInputs);
    archive.set("numOutputs", mHeader.numOutputs);

    archive.push("info");
    archive.set("displayName", mPresetInfo.displayName);
    archive.set("preset_id", mPresetInfo.preset_id);
    archive.set("author", mPresetInfo.author);
    archive.set("source_id", mPresetInfo.source_id);
    // Times go out as doubles, matching readInfoNumber. A double holds whole numbers exactly up to
    // 2^53.
    archive.set("timestamp", static_cast<double>(mPresetInfo.timestamp));
    archive.set("created_at", static_cast<double>(mPresetInfo.created_at));
    archive.set("product_id", mPresetInfo.product_id);
    archive.set("is_factory_default", mPresetInfo.is_factory_default);
    archive.set("bpm", static_cast<double>(mPresetInfo.bpm));
    archive.pop();

    archive.push("audioGraph");
    archive.pushArray("nodes");
    // getNodeIds gives run order, which load restores by appending nodes as it reads them. The I/O
    // node needs no entry, as load registers it from the header's id.
    for (const std::string& nodeId : getNodeIds()) {
        const auto it = mNodes.find(nodeId);
        if (it == mNodes.end()) {
            HOST_ERROR("id not found in nodeList");
            continue;
        }
        archive.push("");
        storeNode(it->second, archive);
        archive.pop();
    }
    archive.popArray();
    archive.pushArray("connections");
    const std::string ioId = mIoNode.getNodeId();
    for (const auto& entry : mConnections) {
        const AudioConnection& c = *entry.second;
        archive.push("");
        if (asNodeId == nullptr) {
            c.getArchive(archive);
        } else {
            // Ends that name this graph must follow the new id. If "g" is stored as "g2", the
            // connection g 0 to amp 0 is written as g2 0 to amp 0; with the old name, load would
            // find no such node and drop it.
            writeEnd(archive, "input", c.getInputNode() == ioId ? *asNodeId : c.getInputNode(),
                     c.getInputIndex());
            writeEnd(archive, "output", c.getOutputNode() == ioId ? *asNodeId : c.getOutputNode(),
                     c.getOutputIndex());
        }
        archive.pop();
    }
    archive.popArray();
    archive.pop();
}

// --- clearing ---------------------------------------------------------------------------------------------

namespace {
std::vector<std::string> idsExcept(const std::map<std::string, IDspUnit*>& nodes, const IDspUnit* io)
{
    // Returns copies of the ids, so callers can remove nodes while looping without holding
    // iterators into the node map.
    std::vector<std::string> ids;
    for (const auto& entry : nodes) {
        if (entry.second != io) {
            ids.push_back(entry.first);
        }
    }
    return ids;
}
} // namespace

void DspUnitHost::clearPreset()
{
    for (const std::string& id : idsExcept(mNodes, &mIoNode)) {
        removeNode(id);
    }
}

void DspUnitHost::clearPresetAndReconnect()
{
    for (const std::string& id : idsExcept(mNodes, &mIoNode)) {
        removeNodeAndReconnect(id);
    }
}

void DspUnitHost::clearPresetExceptLast()
{
    // Collected before anything is removed, because removals can change what is wired to the I/O
    // node.
    std::set<IDspUnit*> last;
    getLastDspUnits(last);
    for (const std::string& id : idsExcept(mNodes, &mIoNode)) {
        if (last.count(nodeAt(id)) == 0) {
            removeNode(id);
        }
    }
}

// Drops the whole graph at once and returns to the pass-through wiring of a new host. The node id,
// header and preset info stay as they were.
void DspUnitHost::clearPresetAndReset()
{
    NodeMap oldNodes;
    ConnectionMap oldConnections;
    oldNodes.swap(mNodes);
    oldConnections.swap(mConnections);
    mUtilization->removeAll();
    runlist().erase();
    const std::string ioId = mIoNode.getNodeId();
    mNodes[ioId] = &mIoNode;
    // Old ids must be cleared before connectNodes, which adds the new pass-through connections to
    // these same lists.
    mIoNode.disconnectAllInputs();
    mIoNode.disconnectAllOutputs();
    connectNodes(ioId, ioId);
    runlist().toggle();
    // As in load, the old units are deleted only after the empty run list has gone live.
    deleteAside(oldNodes, oldConnections);
}

// --- debug printing ---------------------------------------------------------------------------------------

void DspUnitHost::debugPrintConnectionList()
{
    for (const auto& entry : mConnections) {
        const AudioConnection& c = *entry.second;
        // Prints the id, the source output and node, then the destination input and node, with
        // each node's QuarneId in brackets. Both ends must be in mNodes, otherwise nodeAt throws.
        std::printf("%d: %d %s(%s) -> %d %s(%s)\n", entry.first, c.getInputIndex(), c.getInputNode().c_str(),
                    nodeAt(c.getInputNode())->getQuarneId().c_str(), c.getOutputIndex(),
                    c.getOutputNode().c_str(), nodeAt(c.getOutputNode())->getQuarneId().c_str());
    }
}

void DspUnitHost::debugPrintNodeConnections(std::string nodeId)
{
    // Both lookups, of the node and of each connection id, report a missing key by out_of_range,
    // so a single handler covers them. Lines printed before the failure remain.
    try {
        IDspUnit* unit = nodeAt(nodeId);
        auto print = [this](int id) {
            const AudioConnection& c = *connectionAt(id);
            std::printf("%d: %d %s -> %d %s\n", id, c.getInputIndex(), c.getInputNode().c_str(),
                        c.getOutputIndex(), c.getOutputNode().c_str());
        };
        for (const std::list<int>& ids : unit->getInputConnectionIdLists()) {
            std::for_each(ids.begin(), ids.end(), print);
        }
        for (const std::list<int>& ids : unit->getOutputConnectionIdLists()) {
            std::for_each(ids.begin(), ids.end(), print);
        }
    } catch (const std::out_of_range&) {
        HOST_ERROR("Problem with printing node \"%s\".", nodeId.c_str());
    }
}
