#pragma once

#include <string>

class DspArchive;

// One audio connection of a graph: from output "input index" of the source node ("input node") to input
// "output index" of the destination node ("output node"). The names describe the connection's own two ends.
// Every connection constructed takes the next id of one process-wide counter; copies keep the id.
class AudioConnection
{
public:
    AudioConnection(std::string inputNode, int inputIndex, std::string outputNode, int outputIndex);
    // Reads one connection object at the archive's cursor. An absent "index" reads as -1, which no node
    // accepts, so the host drops such a connection when it checks it.
    explicit AudioConnection(DspArchive& archive);

    const std::string& getInputNode() const { return mInputNode; }
    void setInputNode(const std::string& nodeId) { mInputNode = nodeId; }
    int getInputIndex() const { return mInputIndex; }
    const std::string& getOutputNode() const { return mOutputNode; }
    void setOutputNode(const std::string& nodeId) { mOutputNode = nodeId; }
    int getOutputIndex() const { return mOutputIndex; }
    int getUniqueId() const { return mUniqueId; }

    // Writes {"input": {"nodeId", "index"}, "output": {"nodeId", "index"}} at the archive's cursor.
    void getArchive(DspArchive& archive) const;

    // Zero at program start and never reset, so ids are unique across every host of a run.
    static int uniqueIdCounter;

private:
    std::string mInputNode;
    int mInputIndex = -1;
    std::string mOutputNode;
    int mOutputIndex = -1;
    int mUniqueId;
};
