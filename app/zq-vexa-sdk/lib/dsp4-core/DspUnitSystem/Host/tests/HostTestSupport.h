/*
 * Builds graph hosts from small fake units and turns their state into text that tests can compare.
 * TestDatabase offers the factories in kEntries, and makeHost joins it with the costs in kBudget,
 * so a unit model needs the same id in both tables to have a known cost. A test then edits the
 * host with nodes from unitNode or a fixture and reads the result through runOrder, wiring or
 * storedText. Snapshot bundles these to show that a refused operation changed nothing.
 */
#pragma once

#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/DspUnitDatabase.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

constexpr int kBlockSize = 8;
constexpr float kSampleRate = 44100.0f;

// A unit with a float "gain" and a string "mode", any port counts, and a record of the global bypass flag.
class TestUnit : public DspUnit
{
public:
    TestUnit(std::string quarneId, int inputs, int outputs, int blockSize)
        : DspUnit(std::move(quarneId), inputs, outputs, blockSize),
          mGainParameter("gain", FloatSlot(this, &TestUnit::getGain, &TestUnit::setGain, &TestUnit::setGain))
    {
        addParameter(mGainParameter);
    }

    void reset() override {}
    // Leaves the output buffers untouched, so samples that a test writes into them survive a
    // host's process call.
    void process() override {}
    void load(DspArchive& archive) override
    {
        archive.get("gain", mGain);
        archive.get("mode", mMode);
    }
    void store(DspArchive& archive) override
    {
        archive.set("gain", mGain);
        archive.set("mode", mMode);
    }
    void setGlobalFxBypass(bool bypass) override { mGlobalBypass = bypass; }

    float getGain() { return mGain; }
    void setGain(const float& gain) { mGain = gain; }
    bool globalBypass() const { return mGlobalBypass; }

private:
    using FloatSlot = PropertySlot<float, TestUnit>;

    float mGain = 0.0f;
    std::string mMode;
    bool mGlobalBypass = false;
    Parameter<float> mGainParameter;
};

// A unit with an output mute, to see that a replaced unit is silenced first.
class MutableUnit : public TestUnit
{
public:
    MutableUnit(std::string quarneId, int blockSize)
        : TestUnit(std::move(quarneId), 2, 2, blockSize),
          mMuteParameter("muteOutput",
                         BoolSlot(this, &MutableUnit::getMute, &MutableUnit::setMute, &MutableUnit::setMute))
    {
        addReservedParameter(mMuteParameter);
    }
    bool getMute() { return mMute; }
    void setMute(const bool& mute)
    {
        mMute = mute;
        // Counts each call, also one that sets the value it already had.
        ++muteCalls;
    }

    // Shared by all instances, so the count can still be read after the unit is deleted. Nothing
    // here resets it, so a test must zero it or compare with an earlier value.
    static int muteCalls;

private:
    using BoolSlot = PropertySlot<bool, MutableUnit>;
    bool mMute = false;
    Parameter<bool> mMuteParameter;
};
inline int MutableUnit::muteCalls = 0;

// A silent unit whose bypass state comes from the base class. The resistance is chosen per model,
// 1000 ohms for ACD_Fuzz and 68000 for ACD_Wah, so a test can tell which unit answered; the
// capacitance is 47 for both.
class BypassUnit : public DspUnitBypassStereo
{
public:
    BypassUnit(std::string quarneId, int blockSize, float sampleRate, float ohms)
        : DspUnitBypassStereo(std::move(quarneId), blockSize, sampleRate), mOhms(ohms)
    {
    }
    void reset() override {}
    void processDspUnitStereo(float*, float*, float*, float*) override {}
    void loadDspUnitStereo(DspArchive&) override {}
    void storeDspUnitStereo(DspArchive&) override {}
    float getDspUnitResistanceOhms() const override { return mOhms; }
    float getDspUnitCapacitancePf() const override { return 47.0f; }

private:
    float mOhms;
};

// Shares one signature with the other factories so that it fits a database entry; the sample rate
// goes unused here. The unit is returned as a raw pointer that nothing in this function keeps or
// frees.
inline IDspUnit* makeStereo(std::string id, int bs, float)
{
    return new TestUnit(std::move(id), 2, 2, bs);
}
inline IDspUnit* makeMonoIn(std::string id, int bs, float)
{
    return new TestUnit(std::move(id), 1, 2, bs);
}
inline IDspUnit* makeMerge(std::string id, int bs, float)
{
    return new TestUnit(std::move(id), 2, 1, bs);
}
inline IDspUnit* makeMutable(std::string id, int bs, float)
{
    return new MutableUnit(std::move(id), bs);
}
inline IDspUnit* makeFuzz(std::string id, int bs, float sr)
{
    return new BypassUnit(std::move(id), bs, sr, 1000.0f);
}
inline IDspUnit* makeWah(std::string id, int bs, float sr)
{
    return new BypassUnit(std::move(id), bs, sr, 68000.0f);
}
// Stands for a factory that is registered but yields no unit.
inline IDspUnit* makeNothing(std::string, int, float)
{
    return nullptr;
}

// Unit models of the tests. Costs: see kBudget.
inline const DspUnitDatabaseEntry kEntries[] = {
    {"ACD_Stereo", makeStereo, ""}, {"ACD_MonoIn", makeMonoIn, ""}, {"ACD_Merge", makeMerge, ""},
    {"ACD_Heavy", makeStereo, ""},  {"ACD_Free", makeStereo, ""},   {"ACD_Mutable", makeMutable, ""},
    {"ACD_Fuzz", makeFuzz, ""},     {"ACD_Wah", makeWah, ""},       {"ACD_Null", makeNothing, ""},
};

// ACD_Heavy and ACD_Stereo add up to 70, below the budget of 76.5, and one more ACD_Stereo makes
// 80, above it. The tables differ on purpose-made ids: PLOV_Unknown has a cost but no factory, and
// ACD_Null has a factory but no cost.
inline const char* const kBudget = R"({"productId": "test", "utilizationBudget": 76.5, "modules": [
    {"quarneId": "ACD_Stereo", "utilizationPercentage": 10},
    {"quarneId": "ACD_MonoIn", "utilizationPercentage": 5},
    {"quarneId": "ACD_Merge", "utilizationPercentage": 5.5},
    {"quarneId": "ACD_Heavy", "utilizationPercentage": 60},
    {"quarneId": "ACD_Free", "utilizationPercentage": 0},
    {"quarneId": "ACD_Mutable", "utilizationPercentage": 10},
    {"quarneId": "ACD_Fuzz", "utilizationPercentage": 3},
    {"quarneId": "ACD_Wah", "utilizationPercentage": 3},
    {"quarneId": "PLOV_Unknown", "utilizationPercentage": 20}]})";

// Without a fallback: an unknown unit id makes no unit.
class TestDatabase : public DspUnitDatabase
{
public:
    TestDatabase()
    {
        for (const DspUnitDatabaseEntry& entry : kEntries) {
            // The database is given the address of the entry, which stays valid because kEntries
            // lives as long as the program.
            add(&entry);
        }
    }
};

// The database is passed by reference, so declare it before the host; it is then destroyed after
// it.
inline std::unique_ptr<DspUnitHost> makeHost(DspUnitDatabase& database, const std::string& name = "main",
                                             int inputs = 2, int outputs = 2)
{
    return std::make_unique<DspUnitHost>(name, kBlockSize, kSampleRate, inputs, outputs, database,
                                         DspArchive(kBudget));
}

inline std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(GRAPH_FIXTURE_DIR) + "/" + name);
    // A missing fixture fails the test but does not stop it; the function then returns an empty
    // text.
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The compact text of a document, in its own member order: the form store produces.
inline std::string normalised(const std::string& json)
{
    return DspJson::parse(json).dump();
}

inline std::string storedText(DspUnitHost& host)
{
    DspArchive archive;
    host.store(archive);
    return archive.toString();
}

inline std::string runOrder(const DspUnitHost& host)
{
    std::string text;
    for (const std::string& id : host.getNodeIds()) {
        text += (text.empty() ? "" : " ") + id;
    }
    return text;
}

// "source:output>destination:input" per connection, in id order.
inline std::string wiring(const DspUnitHost& host)
{
    std::string text;
    for (const auto& entry : host.getConnections()) {
        // The connection's "input" end is its source, so AudioConnection("main", 1, "ACD_MonoIn",
        // 0) is written "main:1>ACD_MonoIn:0".
        const AudioConnection& c = *entry.second;
        text += (text.empty() ? "" : " ") + c.getInputNode() + ":" + std::to_string(c.getInputIndex()) + ">" +
                c.getOutputNode() + ":" + std::to_string(c.getOutputIndex());
    }
    return text;
}

// Everything an operation could change, connection ids and the budget total included.
struct Snapshot
{
    std::string order;
    std::string wiring;
    std::vector<int> connectionIds;
    std::string document;
    float percentInUse;

    // The qualified call is needed because the member named wiring hides the function of that
    // name.
    explicit Snapshot(DspUnitHost& host)
        : order(runOrder(host)), wiring(hosttest::wiring(host)), document(storedText(host)),
          percentInUse(host.getPercentInUse())
    {
        // The ids reveal a connection that was removed and made again, which the wiring text alone
        // would not show.
        for (const auto& entry : host.getConnections()) {
            connectionIds.push_back(entry.first);
        }
    }
    bool operator==(const Snapshot& other) const
    {
        return order == other.order && wiring == other.wiring && connectionIds == other.connectionIds &&
               document == other.document && percentInUse == other.percentInUse;
    }
};

// Ids and document are left out, so two unequal snapshots can print the same text.
inline std::ostream& operator<<(std::ostream& out, const Snapshot& s)
{
    return out << "[" << s.order << "] [" << s.wiring << "] " << s.percentInUse << "%";
}

// The cost of the units a host holds, from the test budget.
inline float costOfUnits(const DspUnitHost& host)
{
    // The braces keep this an object; with round brackets the line would declare a function.
    const ProcessorUtilizationManager table{DspArchive(kBudget)};
    float total = 0.0f;
    for (const std::string& id : host.getAllDspUnitQuarneIds()) {
        total += table.getUtilizationPercentage(id);
    }
    return total;
}

// A "dspUnit" node object.
inline std::string unitNode(const std::string& quarneId, float gain = 0.5f, const std::string& mode = "clean",
                            const std::string& nodeId = "n")
{
    nlohmann::ordered_json node;
    node["nodeId"] = nodeId;
    node["nodeType"] = "dspUnit";
    node["QuarneId"] = quarneId;
    node["dspUnitParameters"] = {{"gain", gain}, {"mode", mode}};
    return node.dump();
}

} // namespace hosttest
