#pragma once

#include <list>
#include <string>
#include <vector>

class DspArchive;
class IParameter;

// A node of the signal-graph model: named parameters, a fixed number of audio inputs and outputs, the ids
// of the graph connections on each of them, and load and store through the archive. Used on the thread
// that owns the graph only.
class IDspUnit
{
public:
    virtual ~IDspUnit() = default;

    virtual void reset() = 0;
    // One block of audio. Nothing in the editor drives audio; the arithmetic defines the unit's behaviour.
    virtual void process() = 0;
    // Parameter values, one member per parameter id, at the archive's cursor.
    virtual void load(DspArchive& archive) = 0;
    virtual void store(DspArchive& archive) = 0;

    virtual IParameter* getParameter(const std::string& id) = 0;
    virtual std::vector<std::string> getParameterIds() const = 0;
    virtual std::string getQuarneId() const = 0;
    virtual void setNodeId(std::string nodeId) = 0;
    virtual std::string getNodeId() const = 0;
    virtual std::string getNodeType() const = 0;
    virtual void setGlobalFxBypass(bool bypass) = 0;

    virtual int getNumInputs() const = 0;
    virtual void connectInput(int index, float* buffer, int connectionId) = 0;
    virtual void disconnectInput(int index, int connectionId) = 0;
    virtual void disconnectAllInputs() = 0;
    virtual float* getInputBuffer(int index) = 0;
    virtual std::list<int> getInputConnectionIdList(int index) const = 0;
    virtual std::vector<std::list<int>> getInputConnectionIdLists() const = 0;

    virtual int getNumOutputs() const = 0;
    virtual void connectOutput(int index, int connectionId) = 0;
    virtual void disconnectOutput(int index, int connectionId) = 0;
    virtual void disconnectAllOutputs() = 0;
    virtual float* getOutputBuffer(int index) = 0;
    virtual std::list<int> getOutputConnectionIdList(int index) const = 0;
    virtual std::vector<std::list<int>> getOutputConnectionIdLists() const = 0;
};
