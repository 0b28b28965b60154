#pragma once

#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-core/Parameter/IParameter.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// Base of every unit: keeps the parameter map, the audio buffers and the connection ids. Unit classes own
// their Parameter<T> members and register them here; the map only points at them.
//
// Eight parameter ids belong to the framework's own layers and may only be registered through
// addReservedParameter, each with its fixed value type: "bypass", "clipState", "muteInput", "muteOutput"
// (bool), "bypassType" (std::string), "tapTime", "tapTimeBPM", "tapTimeBPMSeamless" (float).
class DspUnit : public IDspUnit
{
public:
    // Time constant of the mute and bypass gain smoothers, in seconds.
    static constexpr float DEFAULT_BYPASS_SMOOTHING_TC = 0.001f;

    DspUnit(std::string quarneId, int numInputs, int numOutputs, int blockSize);
    ~DspUnit() override;

    DspUnit(const DspUnit&) = delete;
    DspUnit& operator=(const DspUnit&) = delete;

    // A later registration of an id replaces the earlier entry.
    void addParameter(IParameter& parameter);
    void addReservedParameter(IParameter& parameter);
    bool checkReservedParameter(IParameter& parameter, bool reserved);

    // Throws std::runtime_error "Unknown parameter <id>." for an id that is not registered.
    IParameter* getParameter(const std::string& id) override;
    // In id order (byte-wise).
    std::vector<std::string> getParameterIds() const override;
    std::string getQuarneId() const override;
    void setNodeId(std::string nodeId) override;
    std::string getNodeId() const override;
    std::string getNodeType() const override;
    void setGlobalFxBypass(bool bypass) override;

    int getNumInputs() const override;
    // The input reads the buffer from now on; the connection id goes to the front of the input's list.
    void connectInput(int index, float* buffer, int connectionId) override;
    // Removes every entry of the id; the input then reads the buffer of the newest connection left, or
    // silence once its list is empty, never the buffer of a connection that is gone.
    void disconnectInput(int index, int connectionId) override;
    void disconnectAllInputs() override;
    float* getInputBuffer(int index) override;
    std::list<int> getInputConnectionIdList(int index) const override;
    std::vector<std::list<int>> getInputConnectionIdLists() const override;

    int getNumOutputs() const override;
    // An output index out of range throws std::out_of_range.
    void connectOutput(int index, int connectionId) override;
    void disconnectOutput(int index, int connectionId) override;
    void disconnectAllOutputs() override;
    float* getOutputBuffer(int index) override;
    std::list<int> getOutputConnectionIdList(int index) const override;
    std::vector<std::list<int>> getOutputConnectionIdLists() const override;

private:
    std::string mQuarneId;
    std::vector<float*> mInputBuffers;              // borrowed: an upstream output, or mZeroBuffer
    std::vector<std::vector<float>> mOutputBuffers; // one block each, allocated once
    std::map<std::string, IParameter*> mParameters;
    std::string mNodeId;
    std::vector<std::list<int>> mInputConnectionIds;
    std::vector<std::list<float*>> mInputConnectionBuffers; // beside mInputConnectionIds, entry for entry
    std::vector<std::list<int>> mOutputConnectionIds;
    std::vector<float> mZeroBuffer;
};
