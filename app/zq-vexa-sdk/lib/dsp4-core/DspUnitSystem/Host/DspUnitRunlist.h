#pragma once

#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/Runlist.h"

#include <string>

// The I/O node of a graph host. Its outputs carry the host's inputs into the graph and its inputs collect
// what the graph delivers to the host's outputs, so it has as many outputs as the host has inputs and as
// many inputs as the host has outputs. It also owns the host's run list.
class DspUnitRunlist : public DspUnit
{
public:
    DspUnitRunlist(std::string name, int hostInputs, int hostOutputs, int blockSize)
        : DspUnit(std::move(name), hostOutputs, hostInputs, blockSize)
    {
    }

    void reset() override {}
    void process() override { mRunlist.run(); }
    void load(DspArchive&) override {}
    void store(DspArchive&) override {}
    void setGlobalFxBypass(bool) override {}

    Runlist& getRunlist() { return mRunlist; }
    const Runlist& getRunlist() const { return mRunlist; }

private:
    Runlist mRunlist;
};
