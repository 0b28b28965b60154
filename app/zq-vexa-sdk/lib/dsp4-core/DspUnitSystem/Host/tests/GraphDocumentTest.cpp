// Loading and storing whole graph documents.

#include "dsp4-core/DspUnitSystem/Host/tests/HostTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace hosttest;
using testing::HasSubstr;

namespace {

// Parses the file anew on each call, so a test can change its document without affecting another.
DspJson fixture()
{
    return DspJson::parse(readFixture("chain.json"));
}

// Goes through text on purpose: the host reads the document from an archive made of a string, as
// it would a stored one.
void load(DspUnitHost& host, const DspJson& document)
{
    DspArchive archive(document.dump());
    host.load(archive);
}

} // namespace

// Checks the loaded graph at both levels, the header information and the budget, and then the
// round trip. Wiring is written as source:output>destination:input, and the host's own ports
// appear under the graph's node id, main here and G1 inside the group.
TEST(GraphDocument, FixtureLoadsWithItsGroupsAndStoresBackToTheSameText)
{
    TestDatabase database;
    auto host = makeHost(database);
    load(*host, fixture());

    EXPECT_EQ(runOrder(*host), "ACD_Stereo G1 G2 ACD_Stereo_1");
    EXPECT_EQ(wiring(*host), "main:0>ACD_Stereo:0 main:1>ACD_Stereo:1 ACD_Stereo:0>G1:0 ACD_Stereo:1>G1:1 "
                             "G1:0>G2:0 G1:1>G2:1 G2:0>ACD_Stereo_1:0 G2:1>ACD_Stereo_1:1 "
                             "ACD_Stereo_1:0>main:0 ACD_Stereo_1:1>main:1");
    auto* group = dynamic_cast<DspUnitHost*>(host->getNodeDspUnit("G1"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(runOrder(*group), "ACD_MonoIn ACD_Stereo");
    // ACD_MonoIn has one input and two outputs, so only output 0 of the group's I/O node is used,
    // while both channels run on from there.
    EXPECT_EQ(wiring(*group), "G1:0>ACD_MonoIn:0 ACD_MonoIn:0>ACD_Stereo:0 ACD_MonoIn:1>ACD_Stereo:1 "
                              "ACD_Stereo:0>G1:0 ACD_Stereo:1>G1:1");
    EXPECT_EQ(host->getPresetName(), "Fixture chain");
    EXPECT_EQ(host->getPresetTimestamp(), 1519917309);
    EXPECT_EQ(host->getPresetInfoItem().bpm, 98);
    // Two units of 10 and two groups, which the budget table does not know (20 each).
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 60.0f);

    const std::string once = storedText(*host);
    EXPECT_EQ(once, normalised(readFixture("chain.json")));

    // Read back into a fresh host, the stored text reproduces itself with new connection ids.
    auto second = makeHost(database);
    DspArchive archive(once);
    second->load(archive);
    EXPECT_EQ(storedText(*second), once);
    // The stored text names connections by node and port only, so ids are given out anew on
    // loading. Comparing the lowest id of each host shows that the second did not reuse the first
    // one's.
    EXPECT_NE(second->getConnections().begin()->first, host->getConnections().begin()->first);
}

// Loads a one-node document over the fixture. The total has to fall from 60 to 5, the cost of the
// single ACD_MonoIn, which shows that the old units are no longer counted.
TEST(GraphDocument, LoadReplacesTheWholeGraphAndReleasesTheOldUnitsCost)
{
    TestDatabase database;
    auto host = makeHost(database);
    load(*host, fixture());

    DspJson small = fixture();
    small["nodeId"] = "other";
    small["audioGraph"]["nodes"] = DspJson::parse("[" + unitNode("ACD_MonoIn", 0.5f, "x", "only") + "]");
    // The port numbers are crossed, 1 to 0 on both sides, so a load that ignored the index members
    // would show up in the wiring check.
    small["audioGraph"]["connections"] = DspJson::parse(
        R"([{"input": {"nodeId": "other", "index": 1}, "output": {"nodeId": "only", "index": 0}},
            {"input": {"nodeId": "only", "index": 1}, "output": {"nodeId": "other", "index": 0}}])");
    load(*host, small);

    // The document's nodeId renames the host and its I/O node together, and the former id main is
    // no longer in use.
    EXPECT_EQ(host->getIoNodeId(), "other");
    EXPECT_EQ(host->getNodeId(), "other");
    EXPECT_FALSE(host->nodeIdInUse("main"));
    EXPECT_EQ(runOrder(*host), "only");
    EXPECT_EQ(wiring(*host), "other:1>only:0 only:1>other:0");
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 5.0f);
}

// One variation of the fixture that must still load. An empty log or inStore string switches that
// check off, because every text contains the empty string.
struct DocumentCase
{
    const char* name;
    const char* patch;   // JSON merge patch applied to the fixture
    const char* order;   // run order afterwards
    const char* log;     // a line the load must write, or ""
    const char* inStore; // a piece of the stored text, or ""
};

class DocumentCases : public testing::TestWithParam<DocumentCase>
{
};

TEST_P(DocumentCases, LoadsAsDocumented)
{
    const DocumentCase& c = GetParam();
    TestDatabase database;
    auto host = makeHost(database);
    DspJson document = fixture();
    // In a JSON merge patch null deletes a member and an array replaces the old one whole.
    // {"audioGraph": null} therefore removes the graph, and a connections array in a patch is the
    // complete new list.
    document.merge_patch(DspJson::parse(c.patch));

    // Capturing starts right before the load and is read right after it, so lines from building
    // the host or storing the document do not count.
    LogCapture log;
    load(*host, document);
    const std::string text = log.text();

    EXPECT_EQ(runOrder(*host), c.order);
    EXPECT_THAT(text, HasSubstr(c.log));
    EXPECT_THAT(storedText(*host), HasSubstr(c.inStore));
    // Compares the running total with the cost added up anew from the units present, so a unit
    // counted twice or not at all fails in every case.
    EXPECT_NEAR(host->getPercentInUse(), costOfUnits(*host), 1e-4);
}

// The fractional timestamp 1519917309.9 is cut to 1519917309, and -1e300, far outside long long,
// is stored as -9.2e+18, just inside its range. Differing port counts only cause a warning and are
// written back as 4 and 1. A faulty connection is left out by itself: ACD_Stereo has ports 0 and
// 1, so index 2 is the first one too high.
INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentCases,
    testing::Values(
        DocumentCase{"NoAudioGraph", R"({"audioGraph": null})", "", "",
                     R"("audioGraph":{"nodes":[],"connections":[]})"},
        DocumentCase{"InfoWithoutBpm", R"({"info": {"bpm": null}})", "ACD_Stereo G1 G2 ACD_Stereo_1",
                     "Failed to get value at key \"bpm\"", R"("bpm":120.0)"},
        DocumentCase{"FractionalTimestamp", R"({"info": {"timestamp": 1519917309.9, "created_at": -1e300}})",
                     "ACD_Stereo G1 G2 ACD_Stereo_1", "",
                     R"("timestamp":1519917309.0,"created_at":-9.2e+18)"},
        DocumentCase{"CountsDiffer", R"({"numInputs": 4, "numOutputs": 1})", "ACD_Stereo G1 G2 ACD_Stereo_1",
                     "preset specifies different number of inputs than host node",
                     R"("numInputs":4,"numOutputs":1)"},
        DocumentCase{
            "ConnectionToAbsentNode",
            R"({"audioGraph": {"connections": [
                         {"input": {"nodeId": "main", "index": 0}, "output": {"nodeId": "ACD_Stereo", "index": 0}},
                         {"input": {"nodeId": "ghost", "index": 0}, "output": {"nodeId": "main", "index": 0}}]}})",
            "ACD_Stereo G1 G2 ACD_Stereo_1", "invalid input node in audio connection",
            R"("connections":[{"input":{"nodeId":"main","index":0},"output":{"nodeId":"ACD_Stereo","index":0}}]})"},
        DocumentCase{"ConnectionWithoutIndex",
                     R"({"audioGraph": {"connections": [
                         {"input": {"nodeId": "main"}, "output": {"nodeId": "ACD_Stereo", "index": 0}}]}})",
                     "ACD_Stereo G1 G2 ACD_Stereo_1", "invalid input index in audio connection",
                     R"("connections":[]})"},
        DocumentCase{"ConnectionIndexTooHigh",
                     R"({"audioGraph": {"connections": [
                         {"input": {"nodeId": "main", "index": 0}, "output": {"nodeId": "ACD_Stereo", "index": 2}}]}})",
                     "ACD_Stereo G1 G2 ACD_Stereo_1", "invalid output index in audio connection",
                     R"("connections":[]})"}),
    [](const testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

// Nodes 0 and 3 are the two plain units; 1 and 2 are the groups. Each unit's original key is
// erased after copying, so the parameters can only come from the alternative key. The stored text
// must still use dspUnitParameters for both.
TEST(GraphDocument, NodeObjectsReadTheirParametersFromAnyOfTheThreeKeysAndWriteTheFirst)
{
    TestDatabase database;
    auto host = makeHost(database);
    DspJson document = fixture();
    auto& nodes = document["audioGraph"]["nodes"];
    nodes[0]["parameters"] = nodes[0]["dspUnitParameters"];
    nodes[0].erase("dspUnitParameters");
    nodes[3]["defaultDspUnitParameters"] = nodes[3]["dspUnitParameters"];
    nodes[3].erase("dspUnitParameters");
    load(*host, document);
    EXPECT_EQ(storedText(*host), normalised(readFixture("chain.json")));
}

// Three faults in one document, each costing only the node concerned: a unit without parameters,
// an id used twice, where the later node wins, and a node with the graph's own id.
TEST(GraphDocument, OddNodesAreDroppedWithAWarningAndTheRestLoads)
{
    TestDatabase database;
    auto host = makeHost(database);
    DspJson document = fixture();
    auto& nodes = document["audioGraph"]["nodes"];
    nodes[0].erase("dspUnitParameters");                                                   // no parameters
    nodes.push_back(DspJson::parse(unitNode("ACD_MonoIn", 0.5f, "late", "ACD_Stereo_1"))); // id taken earlier
    nodes.push_back(DspJson::parse(unitNode("ACD_MonoIn", 0.5f, "self", "main"))); // the graph's own id

    LogCapture log;
    load(*host, document);
    const std::string text = log.text();

    EXPECT_THAT(text, HasSubstr("No \"parameters\" archive for the dspUnit node ACD_Stereo"));
    EXPECT_THAT(text, HasSubstr("Node id ACD_Stereo_1 appears more than once; the earlier node is dropped"));
    EXPECT_THAT(text, HasSubstr("Node id main names the graph itself; the node is dropped"));
    // The surviving ACD_Stereo_1 is the node appended to the list, and it runs last.
    EXPECT_EQ(runOrder(*host), "G1 G2 ACD_Stereo_1");
    EXPECT_EQ(host->getNodeDspUnit("ACD_Stereo_1")->getQuarneId(), "ACD_MonoIn");
    // The later node has one input, so the feed of input 1 is dropped along with those of the missing node.
    EXPECT_EQ(wiring(*host),
              "G1:0>G2:0 G1:1>G2:1 G2:0>ACD_Stereo_1:0 ACD_Stereo_1:0>main:0 ACD_Stereo_1:1>main:1");
    // G1 and G2 cost 20 each and the ACD_MonoIn that took over the id costs 5. None of the dropped
    // nodes may be counted.
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 45.0f);
}

// Without an info object the name and author of the first load stay. An info object that is
// present but incomplete behaves differently, as the next test shows.
TEST(GraphDocument, MissingInfoKeepsThePreviousInformation)
{
    TestDatabase database;
    auto host = makeHost(database);
    load(*host, fixture());
    DspJson document = fixture();
    document.erase("info");
    LogCapture log;
    load(*host, document);
    EXPECT_THAT(log.text(), HasSubstr("missing info array"));
    EXPECT_EQ(host->getPresetName(), "Fixture chain");
    EXPECT_EQ(host->getPresetAuthor(), "tester");
}

// The author set beforehand must become empty: an info object replaces the information as a whole,
// and absent fields fall back to their defaults, such as 120 for bpm, instead of keeping old
// values.
TEST(GraphDocument, InfoReadsEveryFieldAndDefaultsTheAbsentOnes)
{
    TestDatabase database;
    auto host = makeHost(database);
    host->setPresetAuthor("someone before");
    DspJson document = fixture();
    document["info"] = {{"displayName", "Only a name"}, {"is_factory_default", true}};
    load(*host, document);
    const PresetInfoItem info = host->getPresetInfoItem();
    EXPECT_EQ(info.displayName, "Only a name");
    EXPECT_EQ(info.author, "");
    EXPECT_TRUE(info.is_factory_default);
    EXPECT_EQ(info.bpm, 120);
    EXPECT_EQ(DspUnitHost::getPresetInfoParamIds(),
              (std::vector<std::string>{"displayName", "preset_id", "author", "source_id", "timestamp",
                                        "created_at", "product_id", "is_factory_default", "bpm"}));
}

// A node that makes the whole load throw, with a piece of the expected exception text.
struct FailingLoad
{
    const char* name;
    const char* node; // replaces the fixture's first node
    const char* error;
};

class FailingLoads : public testing::TestWithParam<FailingLoad>
{
};

// A document that cannot be built leaves the previous graph in place, budget total included.
TEST_P(FailingLoads, LeaveTheHostAsItWas)
{
    TestDatabase database;
    auto host = makeHost(database);
    load(*host, fixture());
    // The extra unit makes the host differ from the plain fixture, so a host that merely held the
    // fixture again after the failure would not match the snapshot.
    DspArchive extra(unitNode("ACD_MonoIn"));
    host->insertNode("", extra);
    const Snapshot before(*host);

    DspJson document = fixture();
    // A new graph id lets the last check notice a rename that happened before the load failed.
    document["nodeId"] = "elsewhere";
    // Index 2 is G2, so two good nodes stand ahead of the broken one and the failure comes with
    // the graph only partly readable.
    document["audioGraph"]["nodes"][2] = DspJson::parse(GetParam().node);
    try {
        load(*host, document);
        // FAIL() leaves the test at once, so the snapshot is compared only after a load that
        // threw.
        FAIL() << "load accepted the document";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().error));
    }
    EXPECT_EQ(Snapshot(*host), before);
    EXPECT_EQ(host->getIoNodeId(), "main");
}

// An absent nodeType is reported as an empty one. ACD_Nope is not in the database and ACD_Null has
// a factory that returns nothing; both end in the same error. 2000000000 still fits a 32-bit int,
// so the case meets the limit of 64 ports and not a number overflow. In the last case the bad node
// lies inside group G9, and its error has to come out of the outer load.
INSTANTIATE_TEST_SUITE_P(
    Documents, FailingLoads,
    testing::Values(FailingLoad{"UnsupportedType", R"({"nodeId": "x", "nodeType": "looper"})",
                                "Node type \"looper\" is not supported"},
                    FailingLoad{"AbsentType", R"({"nodeId": "x"})", "Node type \"\" is not supported"},
                    FailingLoad{"UnknownUnit",
                                R"({"nodeId": "x", "nodeType": "dspUnit", "QuarneId": "ACD_Nope",
                                       "dspUnitParameters": {}})",
                                "dspUnit==0"},
                    FailingLoad{"FactoryGivesNothing",
                                R"({"nodeId": "x", "nodeType": "dspUnit", "QuarneId": "ACD_Null",
                                               "dspUnitParameters": {}})",
                                "dspUnit==0"},
                    FailingLoad{"HugeGroup", R"({"nodeId": "x", "nodeType": "preset", "numInputs": 2000000000,
                                     "numOutputs": 2})",
                                "Node \"x\" declares 2000000000 inputs and 2 outputs"},
                    FailingLoad{"BrokenNodeInsideAGroup",
                                R"({"nodeId": "G9", "nodeType": "preset", "numInputs": 2, "numOutputs": 2,
                        "audioGraph": {"nodes": [{"nodeId": "y", "nodeType": "tape"}]}})",
                                "Node type \"tape\" is not supported"}),
    [](const testing::TestParamInfo<FailingLoad>& info) { return std::string(info.param.name); });

// With a fallback entry in the database an unknown unit id no longer fails the load. The node
// keeps its node id, but is counted and stored under the fallback's unit id, so ACD_Nope is not
// written back as its QuarneId.
TEST(GraphDocument, AnUnknownUnitIdLoadsAsTheFallbackUnitAndIsCountedAsSuch)
{
    // Static because a local struct may not use automatic variables of the enclosing function.
    static const DspUnitDatabaseEntry unknown{"PLOV_Unknown", makeStereo, ""};
    struct WithFallback : DspUnitDatabase
    {
        WithFallback() : DspUnitDatabase(&unknown) { add(&kEntries[0]); }
    } database;
    auto host = makeHost(database);
    DspJson document = fixture();
    document["audioGraph"]["nodes"] = DspJson::parse("[" + unitNode("ACD_Stereo", 0.5f, "a", "known") + "," +
                                                     unitNode("ACD_Nope", 0.5f, "b", "unknown") + "]");
    LogCapture log;
    load(*host, document);
    EXPECT_THAT(log.text(), HasSubstr("can't find ACD_Nope in database"));
    EXPECT_EQ(host->getNodeDspUnit("unknown")->getQuarneId(), "PLOV_Unknown");
    // ACD_Stereo costs 10, and the fallback unit, which the budget table does not know, is counted
    // with 20.
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 30.0f);
    EXPECT_THAT(storedText(*host),
                HasSubstr(R"("nodeId":"unknown","nodeType":"dspUnit","QuarneId":"PLOV_Unknown")"));
}

// Loading never refuses a preset for its cost, unlike addNode and insertNode.
TEST(GraphDocument, AnOverBudgetPresetLoadsAllTheSameWithAWarning)
{
    TestDatabase database;
    auto host = makeHost(database);
    DspJson document = fixture();
    document["audioGraph"]["nodes"][0]["QuarneId"] = "ACD_Heavy";
    LogCapture log;
    load(*host, document);
    EXPECT_THAT(log.text(), HasSubstr("preset cpu usage is over budget, 110.0%"));
    EXPECT_EQ(runOrder(*host), "ACD_Stereo G1 G2 ACD_Stereo_1");
    // The fixture costs 60; exchanging a unit of 10 for ACD_Heavy, which costs 60, gives 110. The
    // available share stops at 0 and does not become -10.
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 110.0f);
    EXPECT_FLOAT_EQ(host->getPercentAvailable(), 0.0f);
}

// The header repeats what was last loaded, so before a load it is empty although the host has an
// id and 4 ports each way. The connections show the starting state of a host: input k is passed
// straight to output k.
TEST(GraphDocument, ANewHostStoresAnEmptyHeaderWhateverItsCounts)
{
    TestDatabase database;
    auto host = makeHost(database, "fresh", 4, 4);
    EXPECT_EQ(storedText(*host),
              normalised(R"({"nodeType": "", "nodeId": "", "version": "", "numInputs": 0, "numOutputs": 0,
                  "info": {"displayName": "", "preset_id": "", "author": "", "source_id": "", "timestamp": 0.0,
                           "created_at": 0.0, "product_id": "", "is_factory_default": false, "bpm": 120.0},
                  "audioGraph": {"nodes": [], "connections": [
                    {"input": {"nodeId": "fresh", "index": 0}, "output": {"nodeId": "fresh", "index": 0}},
                    {"input": {"nodeId": "fresh", "index": 1}, "output": {"nodeId": "fresh", "index": 1}},
                    {"input": {"nodeId": "fresh", "index": 2}, "output": {"nodeId": "fresh", "index": 2}},
                    {"input": {"nodeId": "fresh", "index": 3}, "output": {"nodeId": "fresh", "index": 3}}]}})"));
}

// The parameters key must be written even for a unit that has none, because loading drops a
// dspUnit node without such an object. storeNode is static, so no host is needed here.
TEST(GraphDocument, StoreNodeWritesAUnitWithoutParametersAsAnEmptyObject)
{
    struct Bare : DspUnit
    {
        Bare() : DspUnit("ACD_Bare", 1, 1, kBlockSize) {}
        void reset() override {}
        void process() override {}
        void load(DspArchive&) override {}
        void store(DspArchive&) override {}
    } bare;
    bare.setNodeId("b");
    DspArchive archive;
    DspUnitHost::storeNode(&bare, archive);
    EXPECT_EQ(archive.toString(),
              R"({"nodeId":"b","nodeType":"dspUnit","QuarneId":"ACD_Bare","dspUnitParameters":{}})");
}
