#pragma once

#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/Host/AudioConnection.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitRunlist.h"
#include "dsp4-core/DspUnitSystem/Host/PresetInfo.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationManager.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-math/ParameterFilter.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class DspUnitDatabase;

// A unit that contains a signal graph: nodes (units made by the unit database, or nested hosts), audio
// connections between node ports, and a run list that fixes the processing order. The host's own ports
// reach the graph through the I/O node, which is named by the host's node id.
//
// Every node operation either completes or throws before it changes anything: node map, connection map,
// run list and budget total are then exactly as they were. The budget total is always the cost of the
// units the host holds. Nothing here takes a lock; a host is used on one thread.
class DspUnitHost : public DspUnit
{
public:
    // The most ports a node of a loaded document may declare; more is taken as a corrupt document.
    static constexpr int kMaxNodePorts = 64;

    DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                DspUnitDatabase& database);
    DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                DspUnitDatabase& database, const std::string& budgetPath);
    DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                DspUnitDatabase& database, const DspArchive& budget);
    // Shares the budget table that was read once.
    DspUnitHost(std::string name, int blockSize, float sampleRate, int numInputs, int numOutputs,
                DspUnitDatabase& database, const ProcessorUtilizationData& budget);
    ~DspUnitHost() override;

    void reset() override {}
    void process() override;
    // Builds the document's graph aside and swaps it in only when every node could be made; a document that
    // fails throws and leaves the host as it was. So does a document whose connections feed one input of a
    // node from two different sources.
    void load(DspArchive& archive) override;
    void store(DspArchive& archive) override;
    std::string getNodeType() const override { return "preset"; }
    void setGlobalFxBypass(bool bypass) override;

    // Node operations. Ids of new nodes are made unique from the unit id, except for appendNodeWithId.
    virtual std::string addNode(DspArchive& archive);
    // In front of the location node; an empty location means in front of the host's outputs.
    virtual std::string insertNode(const std::string& location, DspArchive& archive);
    // In front of the host's outputs, under the object's "nodeId" unchanged. A node already holding that id
    // is removed first (its neighbours joined), so the later of two nodes with one id wins, as on load.
    virtual IDspUnit* appendNodeWithId(const nlohmann::ordered_json& node);
    // The same unit, with its id and parameters, spliced in front of the location; its former neighbours
    // are joined. The budget total does not change.
    virtual void moveNode(const std::string& nodeId, const std::string& location);
    virtual std::string replaceNode(const std::string& nodeId, DspArchive& archive);
    virtual void removeNode(const std::string& nodeId);
    virtual void removeNodeAndReconnect(std::string nodeId);
    // The id itself while free, else the first free of id_1 .. id_999; when all are taken, id_999 (in use)
    // after an error line. Adding operations refuse such an id.
    std::string makeNodeIdUnique(std::string id) const;
    void changeNodeId(const std::string& oldId, const std::string& newId);

    // Unknown ids throw std::out_of_range "map::at:  key not found".
    IDspUnit* getNodeDspUnit(std::string nodeId);
    bool nodeIdInUse(std::string nodeId) const;
    // In run order; the I/O node is not listed.
    std::vector<std::string> getNodeIds() const;
    void getLastDspUnits(std::set<IDspUnit*>& units);
    std::vector<std::string> getLastDspUnitQuarneIds();
    std::vector<std::string> getAllDspUnitQuarneIds() const;
    bool anyActiveEffects() const;
    // Resistance in ohms, capacitance in picofarads.
    std::pair<float, float> getFirstActiveDspUnitImpedance() const;
    float getPercentAvailable() const { return mUtilization->getPercentAvailable(); }
    float getPercentInUse() const { return mUtilization->getPercentInUse(); }

    void connectNodes(std::string source, std::string destination);
    void connectNodes(std::string source, int sourceOutput, std::string destination, int destinationInput);
    void disconnectNodes(std::string source, int sourceOutput, std::string destination, int destinationInput);
    void disconnectNodeOutputs(std::string nodeId);
    void disconnectNodeInputs(std::string nodeId);
    bool checkAudioConnectionValidity(AudioConnection* connection);
    // Wires a connection that passed the check into both nodes; entering it in the map is the caller's job.
    void connect(AudioConnection* connection);
    // Unwires the connection, takes it out of the map and deletes it.
    void disconnect(AudioConnection* connection);

    // A new node from the node object at the archive's cursor; the caller owns it. Throws zorv::Exception
    // for an unsupported node type, a unit the database cannot make, a "dspUnit" node without parameters
    // and a port count beyond kMaxNodePorts; the cursor is back at the node object either way.
    IDspUnit* createNode(int blockSize, float sampleRate, DspArchive& archive, DspUnitDatabase& database);
    static void storeNode(IDspUnit* unit, DspArchive& archive);

    void clearPreset();
    void clearPresetAndReconnect();
    void clearPresetAndReset();
    void clearPresetExceptLast();
    void syncNodesWithGlobalFxBypassSetting();

    bool getMuteInput() { return mMuteInput; }
    void setMuteInput(const bool& mute);
    void initMuteInput(const bool& mute);
    bool getMuteOutput() { return mMuteOutput; }
    void setMuteOutput(const bool& mute);
    void initMuteOutput(const bool& mute);

    void debugPrintConnectionList();
    void debugPrintNodeConnections(std::string nodeId);

    void setPresetName(const std::string& value) { mPresetInfo.displayName = value; }
    std::string getPresetName() const { return mPresetInfo.displayName; }
    void setPresetAuthor(const std::string& value) { mPresetInfo.author = value; }
    std::string getPresetAuthor() const { return mPresetInfo.author; }
    void setPresetProductId(const std::string& value) { mPresetInfo.product_id = value; }
    std::string getPresetProductId() const { return mPresetInfo.product_id; }
    void setPresetSourceId(const std::string& value) { mPresetInfo.source_id = value; }
    std::string getPresetSourceId() const { return mPresetInfo.source_id; }
    void setPresetId(const std::string& value) { mPresetInfo.preset_id = value; }
    std::string getPresetId() const { return mPresetInfo.preset_id; }
    void setPresetTimestamp(long long value) { mPresetInfo.timestamp = value; }
    long long getPresetTimestamp() const { return mPresetInfo.timestamp; }
    void setPresetCreatedAt(long long value) { mPresetInfo.created_at = value; }
    long long getPresetCreatedAt() const { return mPresetInfo.created_at; }
    void setPresetIsFactoryDefault(bool value) { mPresetInfo.is_factory_default = value; }
    bool getPresetIsFactoryDefault() const { return mPresetInfo.is_factory_default; }
    PresetInfoItem getPresetInfoItem() const { return mPresetInfo; }
    static std::vector<std::string> getPresetInfoParamIds();

    const PresetHeader& getPresetHeader() const { return mHeader; }
    const std::map<int, AudioConnection*>& getConnections() const { return mConnections; }
    std::string getIoNodeId() const { return mIoNode.getNodeId(); }

protected:
    using NodeMap = std::map<std::string, IDspUnit*>;
    using ConnectionMap = std::map<int, AudioConnection*>;

    // The unit of a node id; std::out_of_range "map::at:  key not found" when absent.
    IDspUnit* nodeAt(const std::string& nodeId) const;
    Runlist& runlist() { return mIoNode.getRunlist(); }
    const Runlist& runlist() const { return mIoNode.getRunlist(); }

    int mBlockSize;
    float mSampleRate;
    int mNumInputs;
    int mNumOutputs;
    DspUnitDatabase& mDatabase;
    ConnectionMap mConnections; // owned
    NodeMap mNodes;             // owned, except the I/O node
    DspUnitRunlist mIoNode;
    std::unique_ptr<ProcessorUtilizationManager> mUtilization;

private:
    struct Copy
    {
        std::string inputNode;
        int inputIndex;
        std::string outputNode;
        int outputIndex;
        int id;
    };

    using BoolSlot = PropertySlot<bool, DspUnitHost>;

    void construct();
    void storeDocument(DspArchive& archive, const std::string* asNodeId);
    std::unique_ptr<IDspUnit> makeNode(DspArchive& archive, bool skipWithoutParameters);
    std::vector<Copy> copyInputs(IDspUnit* unit, bool skipMissing) const;
    std::vector<Copy> copyOutputs(IDspUnit* unit) const;
    void spliceInFront(IDspUnit* unit, const std::string& nodeId, const std::string& location);
    void joinAround(const std::string& nodeId, const std::vector<Copy>& entering,
                    const std::vector<Copy>& leaving);
    void takeOut(const std::string& nodeId, IDspUnit* unit);
    AudioConnection* connectionAt(int connectionId) const;
    std::string freeIdFor(const std::string& base, const std::string& released) const;
    void admit(const std::string& quarneId);
    void traceBudget(bool added, const std::string& quarneId) const;
    void recountBudget();
    void deleteAside(NodeMap& nodes, ConnectionMap& connections);
    void refuseSharedInputs(const std::string& ioNodeId, const std::vector<std::unique_ptr<IDspUnit>>& built,
                            const std::vector<std::unique_ptr<AudioConnection>>& connections);

    bool mMuteInput = false;
    bool mMuteOutput = false;
    ParameterFilter mInputGainSmoother;
    ParameterFilter mOutputGainSmoother;
    PresetHeader mHeader;
    PresetInfoItem mPresetInfo;
    Parameter<bool> mMuteInputParameter;
    Parameter<bool> mMuteOutputParameter;
    bool mGlobalFxBypass = false;
    std::vector<float> mInputGain;
    std::vector<float> mOutputGain;
};
