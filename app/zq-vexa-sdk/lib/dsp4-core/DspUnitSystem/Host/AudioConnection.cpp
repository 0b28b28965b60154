/*
 * Builds a connection from arguments or from its archived form and writes it back in the same
 * layout. Either way of building draws a fresh id, and that id is not archived, so a connection
 * read back gets a new one.
 */
#include "dsp4-core/DspUnitSystem/Host/AudioConnection.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>

// Both constructors increment before use, so the first connection gets id 1.
int AudioConnection::uniqueIdCounter = 0;

AudioConnection::AudioConnection(std::string inputNode, int inputIndex, std::string outputNode,
                                 int outputIndex)
    : mInputNode(std::move(inputNode)), mInputIndex(inputIndex), mOutputNode(std::move(outputNode)),
      mOutputIndex(outputIndex), mUniqueId(++uniqueIdCounter)
{
}

AudioConnection::AudioConnection(DspArchive& archive) : mUniqueId(++uniqueIdCounter)
{
    // When "input" or "output" is absent, that end keeps its empty node id and index -1.
    if (archive.enter("input")) {
        archive.get("nodeId", mInputNode);
        archive.get("index", mInputIndex);
        archive.leave();
    }
    if (archive.enter("output")) {
        archive.get("nodeId", mOutputNode);
        archive.get("index", mOutputIndex);
        archive.leave();
    }
    ZQ_INFO("AudioConnection", "connecting %s %i to %s %i", mInputNode.c_str(), mInputIndex,
                      mOutputNode.c_str(), mOutputIndex);
}

void AudioConnection::getArchive(DspArchive& archive) const
{
    archive.push("input");
    archive.set("nodeId", mInputNode);
    archive.set("index", mInputIndex);
    archive.pop();
    archive.push("output");
    archive.set("nodeId", mOutputNode);
    archive.set("index", mOutputIndex);
    archive.pop();
}
