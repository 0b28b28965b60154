// Construction, connections, processing and queries of the graph host.

#include "dsp4-core/DspUnitSystem/Host/tests/HostTestSupport.h"
#include "dsp4-utility/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace hosttest;
using testing::HasSubstr;

namespace {

// The host does not keep the node's own id "n". It names the unit after its model and returns that
// id: the first ACD_Stereo becomes "ACD_Stereo", the second "ACD_Stereo_1".
std::string addUnit(DspUnitHost& host, const std::string& quarneId)
{
    DspArchive node(unitNode(quarneId));
    return host.addNode(node);
}

} // namespace

// Ports are paired up to the smaller of the two counts: 3 inputs and 1 output give only h:0>h:0,
// while 2 inputs and 4 outputs leave outputs 2 and 3 unfed.
TEST(GraphHost, ANewHostPassesEachInputToTheOutputOfTheSameNumber)
{
    struct Case
    {
        int inputs;
        int outputs;
        const char* wiring;
    };
    for (const Case& c : {Case{4, 4, "h:0>h:0 h:1>h:1 h:2>h:2 h:3>h:3"}, Case{2, 4, "h:0>h:0 h:1>h:1"},
                          Case{3, 1, "h:0>h:0"}, Case{0, 2, ""}}) {
        TestDatabase database;
        auto host = makeHost(database, "h", c.inputs, c.outputs);
        EXPECT_EQ(wiring(*host), c.wiring) << c.inputs << "/" << c.outputs;
        EXPECT_TRUE(host->getNodeIds().empty());
        EXPECT_TRUE(host->nodeIdInUse("h"));
        EXPECT_EQ(host->getNodeType(), "preset");
        EXPECT_EQ(host->getNumInputs(), c.inputs);
        EXPECT_EQ(host->getNumOutputs(), c.outputs);
    }
}

// The inputs are constant signals on the default wiring, so a slope seen in the output comes from
// the gains alone.
TEST(GraphHost, ProcessingScalesByTheMuteGainsAndLeavesUnfedOutputsSilent)
{
    TestDatabase database;
    auto host = makeHost(database, "h", 2, 4);
    float left[kBlockSize];
    float right[kBlockSize];
    std::fill(left, left + kBlockSize, 1.0f);
    std::fill(right, right + kBlockSize, -0.5f);
    host->connectInput(0, left, 1);
    host->connectInput(1, right, 2);

    host->initMuteInput(false);
    host->process();
    // The pointer is fetched once and read again after later process calls, so the output buffer
    // must stay at the same address.
    const float* out0 = host->getOutputBuffer(0);
    // After an init the input gain rises from silence.
    EXPECT_GT(out0[0], 0.0f);
    EXPECT_LT(out0[0], 1.0f);
    EXPECT_LT(out0[0], out0[kBlockSize - 1]);
    EXPECT_LT(host->getOutputBuffer(1)[kBlockSize - 1], 0.0f);
    for (int k = 2; k < 4; ++k) {
        for (int i = 0; i < kBlockSize; ++i) {
            EXPECT_EQ(host->getOutputBuffer(k)[i], 0.0f);
        }
    }

    // Muting the output glides from the current gain down, not from zero.
    for (int block = 0; block < 200; ++block) {
        // 200 blocks of 8 samples are 1600 samples, about 36 ms at 44100 Hz, in which the gain
        // must settle near 1. Otherwise the drop after muting could not be told from an unfinished
        // rise.
        host->process();
    }
    EXPECT_NEAR(out0[kBlockSize - 1], 1.0f, 1e-3);
    host->setMuteOutput(true);
    host->process();
    // A glide that starts near 1 leaves the first sample above 0.5; a jump to zero or a restart
    // from silence would fail here.
    EXPECT_GT(out0[0], 0.5f);
    EXPECT_LT(out0[kBlockSize - 1], out0[0]);
    EXPECT_TRUE(host->getMuteOutput());
    auto* parameter = dynamic_cast<Parameter<bool>*>(host->getParameter("muteOutput"));
    ASSERT_NE(parameter, nullptr);
    EXPECT_TRUE(parameter->get());
}

// The number of connections is the smaller of source outputs and destination inputs: ACD_Stereo
// has 2 outputs but ACD_MonoIn 1 input, and ACD_Merge has 1 output but ACD_Stereo 2 inputs, so
// each call joins port 0 to port 0 and nothing more.
TEST(GraphHost, ConnectNodesWithoutIndexesJoinsAsManyPortsAsBothEndsHave)
{
    TestDatabase database;
    auto host = makeHost(database);
    const std::string stereo = addUnit(*host, "ACD_Stereo");
    const std::string merge = addUnit(*host, "ACD_Merge");
    const std::string mono = addUnit(*host, "ACD_MonoIn");
    host->connectNodes(stereo, mono);
    host->connectNodes(merge, stereo);
    EXPECT_EQ(wiring(*host),
              "main:0>main:0 main:1>main:1 ACD_Stereo:0>ACD_MonoIn:0 ACD_Merge:0>ACD_Stereo:0");
    // An unknown id raises std::out_of_range here, while the form with indexes is expected to
    // throw a zorv::Exception that names the id.
    EXPECT_THROW(host->connectNodes("ghost", mono), std::out_of_range);
}

// Refused connections change nothing and say why.
TEST(GraphHost, BadConnectionsAreRefused)
{
    struct Case
    {
        const char* source;
        int output;
        const char* destination;
        int input;
        const char* text;
        bool throws;
    };
    // ACD_Stereo has outputs 0 and 1, so -1 and 2 lie just outside on either side; ACD_MonoIn has
    // one input, so 1 is its first bad index. A bad index is logged, whereas an unknown node is
    // thrown.
    const Case cases[] = {
        {"ACD_Stereo", -1, "ACD_MonoIn", 0,
         "Connection index out of bounds. connect ACD_Stereo -1 ACD_MonoIn 0", false},
        {"ACD_Stereo", 2, "ACD_MonoIn", 0,
         "Connection index out of bounds. connect ACD_Stereo 2 ACD_MonoIn 0", false},
        {"ACD_Stereo", 0, "ACD_MonoIn", 1,
         "Connection index out of bounds. connect ACD_Stereo 0 ACD_MonoIn 1", false},
        {"ghost", 0, "ACD_MonoIn", 0, "inputNodeId is not in nodeList: ghost", true},
        {"ACD_Stereo", 0, "ghost", 0, "outputNodeId is not in nodeList: ghost", true},
    };
    for (const Case& c : cases) {
        TestDatabase database;
        auto host = makeHost(database);
        addUnit(*host, "ACD_Stereo");
        addUnit(*host, "ACD_MonoIn");
        const Snapshot before(*host);
        LogCapture log;
        std::string text;
        bool threw = false;
        try {
            host->connectNodes(c.source, c.output, c.destination, c.input);
        } catch (const zorv::Exception& e) {
            threw = true;
            text = e.what();
        }
        // Exception text and log text are joined so that one expectation serves both ways of
        // reporting; the throw itself is checked separately.
        text += log.text();
        EXPECT_THAT(text, HasSubstr(c.text));
        EXPECT_EQ(threw, c.throws) << text;
        EXPECT_EQ(Snapshot(*host), before) << c.text;
    }
}

// The order of the checks matters: the first case has two unknown nodes and an index of 9, yet the
// source node is the one reported. In these messages "input" means the source end and "output" the
// destination end.
TEST(GraphHost, ValidityCheckNamesTheFirstFault)
{
    TestDatabase database;
    auto host = makeHost(database);
    addUnit(*host, "ACD_MonoIn");
    struct Case
    {
        AudioConnection connection;
        const char* text;
    };
    const Case cases[] = {
        {{"ghost", 0, "ghost", 9}, "invalid input node in audio connection"},
        {{"main", 0, "ghost", 0}, "invalid output node in audio connection"},
        {{"main", 2, "ACD_MonoIn", 0}, "invalid input index in audio connection"},
        {{"main", 0, "ACD_MonoIn", 1}, "invalid output index in audio connection"},
    };
    for (Case c : cases) {
        LogCapture log;
        EXPECT_FALSE(host->checkAudioConnectionValidity(&c.connection));
        EXPECT_THAT(log.text(), HasSubstr(c.text));
    }
    AudioConnection good("main", 1, "ACD_MonoIn", 0);
    EXPECT_TRUE(host->checkAudioConnectionValidity(&good));
}

// If first has id 10, the new host takes 11 and 12 for its two default connections and last gets
// 13. Another connection created between these lines would break the expected differences of 1 and
// 3.
TEST(GraphHost, ConnectionIdsComeFromOneCounterForEveryHost)
{
    AudioConnection first("a", 0, "b", 0);
    TestDatabase database;
    auto host = makeHost(database);
    AudioConnection last("a", 0, "b", 0);
    const AudioConnection copy = last;
    EXPECT_EQ(host->getConnections().begin()->first, first.getUniqueId() + 1);
    EXPECT_EQ(last.getUniqueId(), first.getUniqueId() + 3);
    EXPECT_EQ(copy.getUniqueId(), last.getUniqueId());
}

// Both added connections end at input 0 of the second unit, and the later one, from main 1, sets
// the buffer it reads. Removing the older one must drop its record and leave that buffer alone.
TEST(GraphHost, DisconnectNodesRemovesOnlyTheMatchingConnection)
{
    TestDatabase database;
    auto host = makeHost(database);
    const std::string a = addUnit(*host, "ACD_Stereo");
    const std::string b = addUnit(*host, "ACD_Stereo");
    host->connectNodes(a, 0, b, 0);
    host->connectNodes("main", 1, b, 0);
    LogCapture log;
    host->disconnectNodes(a, 0, b, 0);
    const std::string text = log.text();
    EXPECT_EQ(wiring(*host), "main:0>main:0 main:1>main:1 main:1>ACD_Stereo_1:0");
    EXPECT_THAT(text, HasSubstr("invalid arguments"));
    EXPECT_EQ(text.find("invalid arguments"), text.rfind("invalid arguments"));
    // Inside the graph the node "main" is turned around: its outputs carry the host's inputs, and
    // its inputs collect the host's outputs.
    EXPECT_EQ(host->getNodeDspUnit(b)->getInputBuffer(0), host->getNodeDspUnit("main")->getOutputBuffer(1));
}

TEST(GraphHost, UnknownIdsThrowTheMapsOutOfRange)
{
    TestDatabase database;
    auto host = makeHost(database);
    for (auto call : std::vector<std::function<void()>>{[&] { host->getNodeDspUnit("ghost"); },
                                                        [&] { host->disconnectNodeInputs("ghost"); },
                                                        [&] { host->disconnectNodeOutputs("ghost"); },
                                                        [&] { host->disconnectNodes("a", 0, "ghost", 0); }}) {
        try {
            call();
            // Records the failure without leaving the test, so the remaining calls are still
            // tried.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            // The comparison is exact, double space included; this is the wording that libc++
            // gives std::map::at.
            EXPECT_STREQ(e.what(), "map::at:  key not found");
        }
    }
}

TEST(GraphHost, LastUnitsAndActiveEffectsFollowTheRunOrder)
{
    TestDatabase database;
    auto host = makeHost(database);
    EXPECT_EQ(host->getLastDspUnitQuarneIds(), std::vector<std::string>{"main"});
    EXPECT_EQ(host->getFirstActiveDspUnitImpedance(), std::make_pair(1000000.0f, 0.01f));
    EXPECT_FALSE(host->anyActiveEffects());

    DspArchive fuzz(unitNode("ACD_Fuzz"));
    DspArchive wah(unitNode("ACD_Wah"));
    host->insertNode("", fuzz);
    host->insertNode("", wah);
    EXPECT_EQ(host->getAllDspUnitQuarneIds(), (std::vector<std::string>{"ACD_Fuzz", "ACD_Wah"}));
    EXPECT_EQ(host->getLastDspUnitQuarneIds(), std::vector<std::string>{"ACD_Wah"});
    EXPECT_TRUE(host->anyActiveEffects());
    EXPECT_EQ(host->getFirstActiveDspUnitImpedance(), std::make_pair(1000.0f, 47.0f));

    // The cast is valid because makeFuzz and makeWah build BypassUnit objects. Bypassing the first
    // unit moves the answer to the next active one, from 1000 to 68000 ohms; with both bypassed
    // the values of an empty host return.
    static_cast<BypassUnit*>(host->getNodeDspUnit("ACD_Fuzz"))->initBypass(true);
    EXPECT_EQ(host->getFirstActiveDspUnitImpedance(), std::make_pair(68000.0f, 47.0f));
    static_cast<BypassUnit*>(host->getNodeDspUnit("ACD_Wah"))->initBypass(true);
    EXPECT_FALSE(host->anyActiveEffects());
    EXPECT_EQ(host->getFirstActiveDspUnitImpedance(), std::make_pair(1000000.0f, 0.01f));
}

TEST(GraphHost, GlobalEffectsBypassReachesUnitsInsideGroupsAndLaterUnits)
{
    TestDatabase database;
    auto host = makeHost(database);
    DspArchive document(readFixture("chain.json"));
    host->load(document);
    host->setGlobalFxBypass(true);
    // The group is itself a host with its own ids, so "ACD_Stereo" inside G1 and "ACD_Stereo" at
    // the top are two different units.
    auto* group = dynamic_cast<DspUnitHost*>(host->getNodeDspUnit("G1"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(static_cast<TestUnit*>(group->getNodeDspUnit("ACD_Stereo"))->globalBypass());
    EXPECT_TRUE(static_cast<TestUnit*>(host->getNodeDspUnit("ACD_Stereo"))->globalBypass());
    // This unit arrives after the flag was set, so the host has to remember the flag and hand it
    // on.
    const std::string added = addUnit(*host, "ACD_MonoIn");
    EXPECT_TRUE(static_cast<TestUnit*>(host->getNodeDspUnit(added))->globalBypass());
}

TEST(GraphHost, ClearingOperationsAndTheirBudget)
{
    struct Case
    {
        const char* name;
        std::function<void(DspUnitHost&)> clear;
        const char* order;
        const char* wiring;
        float budget;
    };
    // The reset and reconnect cases end in the default pass-through, while exceptLast keeps
    // ACD_Stereo_1 with its two output connections and its cost of 10 from the test budget.
    const Case cases[] = {
        {"reset", [](DspUnitHost& h) { h.clearPresetAndReset(); }, "", "main:0>main:0 main:1>main:1", 0.0f},
        {"remove", [](DspUnitHost& h) { h.clearPreset(); }, "", "", 0.0f},
        {"reconnect", [](DspUnitHost& h) { h.clearPresetAndReconnect(); }, "", "main:0>main:0 main:1>main:1",
         0.0f},
        {"exceptLast", [](DspUnitHost& h) { h.clearPresetExceptLast(); }, "ACD_Stereo_1",
         "ACD_Stereo_1:0>main:0 ACD_Stereo_1:1>main:1", 10.0f},
    };
    for (const Case& c : cases) {
        TestDatabase database;
        auto host = makeHost(database);
        DspArchive document(readFixture("chain.json"));
        host->load(document);
        c.clear(*host);
        EXPECT_EQ(runOrder(*host), c.order) << c.name;
        EXPECT_EQ(wiring(*host), c.wiring) << c.name;
        EXPECT_FLOAT_EQ(host->getPercentInUse(), c.budget) << c.name;
    }
}

TEST(GraphHost, DebugPrintingListsConnectionsAndReportsUnknownNodes)
{
    TestDatabase database;
    auto host = makeHost(database);
    const std::string unit = addUnit(*host, "ACD_MonoIn");
    host->connectNodes("main", 0, unit, 0);
    // Connections are kept in id order and ids grow, so the last entry is the one just made.
    const int id = host->getConnections().rbegin()->first;
    LogCapture log;
    host->debugPrintConnectionList();
    host->debugPrintNodeConnections(unit);
    host->debugPrintNodeConnections("ghost");
    const std::string text = log.text();
    EXPECT_THAT(text, HasSubstr(std::to_string(id) + ": 0 main(main) -> 0 ACD_MonoIn(ACD_MonoIn)\n"));
    EXPECT_THAT(text, HasSubstr(std::to_string(id) + ": 0 main -> 0 ACD_MonoIn\n"));
    EXPECT_THAT(text, HasSubstr("Problem with printing node \"ghost\"."));
}

namespace {

// Nodes B and A, each wired from the host's input 0, and the given connections into the host's output.
std::string twoSourceDocument(const std::string& feeds)
{
    auto node = [](const char* id) {
        return std::string(R"({"nodeId": ")") + id +
               R"(", "nodeType": "dspUnit", "QuarneId": "ACD_Stereo", "dspUnitParameters": {}})";
    };
    // B stands before A, which gives the run order "B A". In a connection object "input" names the
    // source and "output" the destination. The feeds text must start with a comma, because it
    // continues an array that already has two entries.
    return R"({"nodeType": "preset", "nodeId": "main", "version": "1", "numInputs": 2, "numOutputs": 2,
               "info": {}, "audioGraph": {"nodes": [)" +
           node("B") + ", " + node("A") + R"(], "connections": [
                {"input": {"nodeId": "main", "index": 0}, "output": {"nodeId": "B", "index": 0}},
                {"input": {"nodeId": "main", "index": 0}, "output": {"nodeId": "A", "index": 0}})" +
           feeds + "]}}";
}

const char* const kFromA =
    R"(, {"input": {"nodeId": "A", "index": 0}, "output": {"nodeId": "main", "index": 0}})";
const char* const kFromB =
    R"(, {"input": {"nodeId": "B", "index": 0}, "output": {"nodeId": "main", "index": 0}})";

} // namespace

// An input reads one buffer, so a second source would silently win over the first: such a document is
// refused whole. Connections that would be dropped anyway, and the same connection twice, do not count.
TEST(GraphHost, ADocumentFeedingOneInputFromTwoSourcesIsRefused)
{
    TestDatabase database;
    auto host = makeHost(database);
    DspArchive shared(twoSourceDocument(std::string(kFromA) + kFromB));
    try {
        host->load(shared);
        FAIL() << "load accepted two sources for one input";
    } catch (const zorv::Exception& e) {
        EXPECT_THAT(e.what(), HasSubstr("Input 0 of node main is fed by A 0 and by B 0"));
    }
    EXPECT_TRUE(host->getNodeIds().empty());
    EXPECT_EQ(wiring(*host), "main:0>main:0 main:1>main:1");

    const char* const kBadIndex =
        R"(, {"input": {"nodeId": "B", "index": 7}, "output": {"nodeId": "main", "index": 0}})";
    // The second document is loaded over the first, so seeing "B A" again also shows that a load
    // replaces the old units instead of adding to them.
    for (const std::string& feeds : {std::string(kFromA) + kFromA, std::string(kFromA) + kBadIndex}) {
        DspArchive accepted(twoSourceDocument(feeds));
        EXPECT_NO_THROW(host->load(accepted)) << feeds;
        EXPECT_EQ(runOrder(*host), "B A");
        EXPECT_EQ(host->getNodeDspUnit("main")->getInputBuffer(0),
                  host->getNodeDspUnit("A")->getOutputBuffer(0));
    }
}

// Editing may still feed one input twice for a moment; removing the newer source must not leave the input
// reading the buffer of the unit just deleted.
TEST(GraphHost, RemovingOneOfTwoSourcesLeavesNoInputOnItsBuffers)
{
    TestDatabase database;
    auto host = makeHost(database);
    DspArchive document(twoSourceDocument(kFromA));
    host->load(document);
    // The new connection takes over the buffer of main's input 0 while the one from A stays
    // recorded, which gives the host a source to fall back to.
    host->connectNodes("B", 0, "main", 0);
    IDspUnit* io = host->getNodeDspUnit("main");
    ASSERT_EQ(io->getInputBuffer(0), host->getNodeDspUnit("B")->getOutputBuffer(0));

    // A survives the removal of B, so this pointer stays valid, and because TestUnit::process does
    // nothing, the 0.5 values stay in the buffer.
    float* fromA = host->getNodeDspUnit("A")->getOutputBuffer(0);
    std::fill(fromA, fromA + kBlockSize, 0.5f);
    host->removeNode("B");
    EXPECT_EQ(io->getInputBuffer(0), fromA);
    EXPECT_EQ(wiring(*host), "main:0>A:0 A:0>main:0");
    host->process(); // reads every input buffer: a freed one shows under AddressSanitizer
}
