// The node operations: rewiring, ids, budget, and refusals that leave the graph as it was.

#include "dsp4-core/DspUnitSystem/Host/tests/HostTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>

using namespace hosttest;
using testing::HasSubstr;

namespace {

// Loads a host whose run order is ACD_Stereo, G1, G2, ACD_Stereo_1 and whose units cost 10 + 20 +
// 20 + 10 = 60 percent; the budget checks build on that figure. The callers declare the database
// before the host, so it is destroyed after the host. Keep that order in new tests.
std::unique_ptr<DspUnitHost> loadedFixture(DspUnitDatabase& database)
{
    auto host = makeHost(database);
    DspArchive document(readFixture("chain.json"));
    host->load(document);
    return host;
}

// Returns the id the host settled on, which carries a suffix when the unit's own id is taken.
std::string add(DspUnitHost& host, const std::string& quarneId)
{
    DspArchive node(unitNode(quarneId));
    return host.addNode(node);
}

// An empty location puts the unit at the end of the run order, just ahead of the I/O node;
// otherwise it goes in front of the named node.
std::string insert(DspUnitHost& host, const std::string& location, const std::string& quarneId)
{
    DspArchive node(unitNode(quarneId));
    return host.insertNode(location, node);
}

// Every connection is recorded at both of its ends and every recorded id is a connection; the run order
// holds every node but the I/O node once; the budget total is the cost of the units present.
void expectConsistent(DspUnitHost& host)
{
    std::vector<std::string> ids = host.getNodeIds();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // The I/O node is not among the run order's ids, yet it is an end of connections too, so it
    // joins the walk after the duplicate check.
    ids.push_back(host.getIoNodeId());
    // Counts input ends. Each connection has one, so the sum must equal the number of connections;
    // a connection missing from its destination's lists would leave the sum short.
    size_t recorded = 0;
    for (const std::string& id : ids) {
        IDspUnit* unit = host.getNodeDspUnit(id);
        EXPECT_EQ(unit->getNodeId(), id);
        const auto inputs = unit->getInputConnectionIdLists();
        for (size_t k = 0; k < inputs.size(); ++k) {
            for (int c : inputs[k]) {
                ++recorded;
                // The lookup throws when a unit still lists the id of a connection that is gone,
                // which fails the test.
                const AudioConnection& connection = *host.getConnections().at(c);
                // The names are from the connection's point of view: its output node is the unit
                // it delivers to, and its input node is the unit it takes audio from.
                EXPECT_EQ(connection.getOutputNode(), id);
                EXPECT_EQ(connection.getOutputIndex(), static_cast<int>(k));
                const auto outputs = host.getNodeDspUnit(connection.getInputNode())
                                         ->getOutputConnectionIdList(connection.getInputIndex());
                // Exactly one, so an id that is missing from the source's list or stands there
                // twice is caught.
                EXPECT_EQ(std::count(outputs.begin(), outputs.end(), c), 1);
            }
        }
    }
    EXPECT_EQ(recorded, host.getConnections().size());
    // The tolerance allows for rounding in a running float total, which may differ slightly from a
    // fresh sum.
    EXPECT_NEAR(host.getPercentInUse(), costOfUnits(host), 1e-3);
}

} // namespace

// A sequence of edits on the fixture, step by step, ending in the expected document.
TEST(GraphEditing, SequenceOnTheFixtureRewiresAsEachOperationPromises)
{
    enum class Op
    {
        Insert,
        Move,
        Replace,
        Rename,
        RemoveAndReconnect
    };
    // One edit and the whole state expected after it. Each step starts from the graph the previous
    // one left, so a step added or reordered changes what all later rows must expect.
    struct Step
    {
        Op op;
        // The node acted on, or for Insert the node to insert in front of.
        const char* a;
        // For Insert and Replace the unit to make, for Move the node to move in front of (empty
        // means the end), for Rename the new id; RemoveAndReconnect ignores it.
        const char* b;
        // The id returned by Insert and Replace; empty for the operations that return none.
        const char* result;
        const char* order;
        // Written as source:output>destination:input. Connections made by an edit come last, so
        // the text also shows which ones were left alone and which were made anew.
        const char* wiring;
        float budget;
    };
    // ACD_MonoIn has one input and two outputs, so inserting it drops the feed from G2:1 while
    // both inputs behind it stay fed; the cost goes from 60 to 65. Replacing G2 (20) by an
    // ACD_Stereo (10) gives 55, and the new id is ACD_Stereo_2 because the first two are taken.
    // Removing ACD_MonoIn joins what fed input 0 to what output 0 fed. Nothing fed an input 1, so
    // ACD_Stereo_1:1 ends without a feed, and the cost is 50.
    const Step steps[] = {
        {Op::Insert, "ACD_Stereo_1", "ACD_MonoIn", "ACD_MonoIn", "ACD_Stereo G1 G2 ACD_MonoIn ACD_Stereo_1",
         "main:0>ACD_Stereo:0 main:1>ACD_Stereo:1 ACD_Stereo:0>G1:0 ACD_Stereo:1>G1:1 G1:0>G2:0 G1:1>G2:1 "
         "ACD_Stereo_1:0>main:0 ACD_Stereo_1:1>main:1 G2:0>ACD_MonoIn:0 ACD_MonoIn:0>ACD_Stereo_1:0 "
         "ACD_MonoIn:1>ACD_Stereo_1:1",
         65.0f},
        {Op::Move, "ACD_Stereo", "", "", "G1 G2 ACD_MonoIn ACD_Stereo_1 ACD_Stereo",
         "G1:0>G2:0 G1:1>G2:1 G2:0>ACD_MonoIn:0 ACD_MonoIn:0>ACD_Stereo_1:0 ACD_MonoIn:1>ACD_Stereo_1:1 "
         "main:0>G1:0 main:1>G1:1 ACD_Stereo_1:0>ACD_Stereo:0 ACD_Stereo_1:1>ACD_Stereo:1 "
         "ACD_Stereo:0>main:0 "
         "ACD_Stereo:1>main:1",
         65.0f},
        {Op::Replace, "G2", "ACD_Stereo", "ACD_Stereo_2",
         "G1 ACD_Stereo_2 ACD_MonoIn ACD_Stereo_1 ACD_Stereo",
         "ACD_MonoIn:0>ACD_Stereo_1:0 ACD_MonoIn:1>ACD_Stereo_1:1 main:0>G1:0 main:1>G1:1 "
         "ACD_Stereo_1:0>ACD_Stereo:0 ACD_Stereo_1:1>ACD_Stereo:1 ACD_Stereo:0>main:0 ACD_Stereo:1>main:1 "
         "G1:0>ACD_Stereo_2:0 G1:1>ACD_Stereo_2:1 ACD_Stereo_2:0>ACD_MonoIn:0",
         55.0f},
        {Op::Rename, "ACD_Stereo_2", "Drive", "", "G1 Drive ACD_MonoIn ACD_Stereo_1 ACD_Stereo",
         "ACD_MonoIn:0>ACD_Stereo_1:0 ACD_MonoIn:1>ACD_Stereo_1:1 main:0>G1:0 main:1>G1:1 "
         "ACD_Stereo_1:0>ACD_Stereo:0 ACD_Stereo_1:1>ACD_Stereo:1 ACD_Stereo:0>main:0 ACD_Stereo:1>main:1 "
         "G1:0>Drive:0 G1:1>Drive:1 Drive:0>ACD_MonoIn:0",
         55.0f},
        {Op::RemoveAndReconnect, "ACD_MonoIn", "", "", "G1 Drive ACD_Stereo_1 ACD_Stereo",
         "main:0>G1:0 main:1>G1:1 ACD_Stereo_1:0>ACD_Stereo:0 ACD_Stereo_1:1>ACD_Stereo:1 "
         "ACD_Stereo:0>main:0 "
         "ACD_Stereo:1>main:1 G1:0>Drive:0 G1:1>Drive:1 Drive:0>ACD_Stereo_1:0",
         50.0f},
    };

    TestDatabase database;
    auto host = loadedFixture(database);
    for (const Step& step : steps) {
        // Stays empty for the operations that return nothing, which matches the empty result in
        // their rows.
        std::string result;
        switch (step.op) {
        case Op::Insert: {
            DspArchive node(unitNode(step.b, 0.25f, "thin"));
            result = host->insertNode(step.a, node);
            break;
        }
        case Op::Move:
            host->moveNode(step.a, step.b);
            break;
        case Op::Replace: {
            DspArchive node(unitNode(step.b, 1.0f, "bright"));
            result = host->replaceNode(step.a, node);
            break;
        }
        case Op::Rename:
            host->changeNodeId(step.a, step.b);
            break;
        case Op::RemoveAndReconnect:
            host->removeNodeAndReconnect(step.a);
            break;
        }
        // Names the step by its expected order in any failure below, including those reported
        // inside expectConsistent.
        SCOPED_TRACE(step.order);
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(runOrder(*host), step.order);
        EXPECT_EQ(wiring(*host), step.wiring);
        EXPECT_FLOAT_EQ(host->getPercentInUse(), step.budget);
        expectConsistent(*host);
    }
    // The strings above do not show the parameters handed to the new units, so the whole stored
    // document is compared as well.
    EXPECT_EQ(storedText(*host), normalised(readFixture("chain-edited.json")));
}

TEST(GraphEditing, NodeIdsAreMadeUniqueWithTheFirstFreeSuffix)
{
    TestDatabase database;
    auto host = makeHost(database);
    EXPECT_EQ(add(*host, "ACD_Stereo"), "ACD_Stereo");
    EXPECT_EQ(add(*host, "ACD_Stereo"), "ACD_Stereo_1");
    EXPECT_EQ(add(*host, "ACD_Stereo"), "ACD_Stereo_2");
    EXPECT_EQ(add(*host, "ACD_Stereo"), "ACD_Stereo_3");
    // Opens a gap below the highest suffix in use: _1 and _3 remain.
    host->removeNode("ACD_Stereo_2");
    // The search starts from the lowest suffix, so the gap is filled before _4 is tried. The call
    // just proposes a name; the run order checked at the end has no ACD_Stereo_2.
    EXPECT_EQ(host->makeNodeIdUnique("ACD_Stereo"), "ACD_Stereo_2");
    EXPECT_EQ(host->makeNodeIdUnique("ACD_Free"), "ACD_Free");
    // The I/O node's id counts as taken although that node is not in the run order.
    EXPECT_EQ(host->makeNodeIdUnique("main"), "main_1");
    // addNode places the node in the run order but wires nothing.
    EXPECT_EQ(wiring(*host), "main:0>main:0 main:1>main:1");
    EXPECT_EQ(runOrder(*host), "ACD_Stereo ACD_Stereo_1 ACD_Stereo_3");
}

TEST(GraphEditing, WhenEverySuffixIsTakenAddingIsRefused)
{
    TestDatabase database;
    auto host = makeHost(database);
    // The first unit gets the bare id and the other 999 get _1 to _999. The unit has to cost next
    // to nothing, because addNode refuses units that go over the budget.
    for (int i = 0; i < 1000; ++i) {
        add(*host, "ACD_Free");
    }
    EXPECT_TRUE(host->nodeIdInUse("ACD_Free_999"));
    const Snapshot before(*host);
    {
        LogCapture log;
        // When the names run out, the call logs and returns an id that is already in use. A caller
        // cannot rely on the result being free; addNode and insertNode throw instead.
        EXPECT_EQ(host->makeNodeIdUnique("ACD_Free"), "ACD_Free_999");
        EXPECT_THAT(log.text(), HasSubstr("Every possible name from ACD_Free_1 to ACD_Free_1000 is in use."));
    }
    // Both ways of adding a node that pick an id themselves must refuse before they touch the
    // graph.
    for (auto call : std::vector<std::function<void()>>{[&] { add(*host, "ACD_Free"); },
                                                        [&] { insert(*host, "", "ACD_Free"); }}) {
        try {
            call();
            // Records the failure without leaving the loop, so the graph is still compared and the
            // other call still runs.
            ADD_FAILURE() << "accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Every possible name from ACD_Free_1 to ACD_Free_1000 is in use.");
        }
        EXPECT_EQ(Snapshot(*host), before);
    }
}

TEST(GraphEditing, InsertingIntoAnEmptyTwoChannelHostTakesThePassThroughsPlace)
{
    TestDatabase database;
    auto host = makeHost(database);
    // A new two-channel host joins main to itself with two connections whose ids follow each
    // other, so this id and the next one name both.
    const int firstPassThrough = host->getConnections().begin()->first;
    EXPECT_EQ(insert(*host, "", "ACD_Stereo"), "ACD_Stereo");
    EXPECT_EQ(wiring(*host),
              "main:0>ACD_Stereo:0 main:1>ACD_Stereo:1 ACD_Stereo:0>main:0 ACD_Stereo:1>main:1");
    // The old connections are removed and four new ones are made under other ids; an id kept from
    // before an insert may therefore no longer exist.
    EXPECT_EQ(host->getConnections().count(firstPassThrough), 0u);
    EXPECT_EQ(host->getConnections().count(firstPassThrough + 1), 0u);
    EXPECT_EQ(runOrder(*host), "ACD_Stereo");
    expectConsistent(*host);
}

TEST(GraphEditing, InsertingANarrowerUnitDropsTheFeedsItHasNoInputFor)
{
    TestDatabase database;
    auto host = makeHost(database);
    insert(*host, "", "ACD_Stereo");
    // Input 0 is the new unit's sole input, so the feed from main:1 is dropped. Its two outputs
    // still reach both inputs of ACD_Stereo.
    EXPECT_EQ(insert(*host, "ACD_Stereo", "ACD_MonoIn"), "ACD_MonoIn");
    EXPECT_EQ(wiring(*host), "ACD_Stereo:0>main:0 ACD_Stereo:1>main:1 main:0>ACD_MonoIn:0 "
                             "ACD_MonoIn:0>ACD_Stereo:0 ACD_MonoIn:1>ACD_Stereo:1");
    // A unit with one output feeds only input 0 of the location.
    EXPECT_EQ(insert(*host, "ACD_Stereo", "ACD_Merge"), "ACD_Merge");
    EXPECT_EQ(wiring(*host), "ACD_Stereo:0>main:0 ACD_Stereo:1>main:1 main:0>ACD_MonoIn:0 "
                             "ACD_MonoIn:0>ACD_Merge:0 ACD_MonoIn:1>ACD_Merge:1 ACD_Merge:0>ACD_Stereo:0");
    EXPECT_EQ(runOrder(*host), "ACD_MonoIn ACD_Merge ACD_Stereo");
    // In front of a node nothing feeds, the new unit stays unwired.
    const std::string loose = add(*host, "ACD_Stereo");
    const Snapshot before(*host);
    EXPECT_EQ(insert(*host, loose, "ACD_Free"), "ACD_Free");
    EXPECT_EQ(wiring(*host), before.wiring);
    EXPECT_EQ(runOrder(*host), "ACD_MonoIn ACD_Merge ACD_Stereo ACD_Free ACD_Stereo_1");
}

TEST(GraphEditing, AnInputFedTwiceGetsOneConnectionFromTheInsertedUnit)
{
    TestDatabase database;
    auto host = makeHost(database);
    insert(*host, "", "ACD_Stereo");
    // Input 0 already has main:0, so it now has two feeds, and ACD_Stereo has three incoming
    // connections on two inputs.
    host->connectNodes("main", 1, "ACD_Stereo", 0);
    // All three feeds move to the new unit, but just two connections leave it, one for each input
    // that was fed. One for each old feed would send output 0 into input 0 twice.
    EXPECT_EQ(insert(*host, "ACD_Stereo", "ACD_Free"), "ACD_Free");
    EXPECT_EQ(wiring(*host), "ACD_Stereo:0>main:0 ACD_Stereo:1>main:1 main:1>ACD_Free:0 main:0>ACD_Free:0 "
                             "main:1>ACD_Free:1 ACD_Free:0>ACD_Stereo:0 ACD_Free:1>ACD_Stereo:1");
    expectConsistent(*host);
}

TEST(GraphEditing, RemovingTheOnlyUnitWithAndWithoutReconnecting)
{
    TestDatabase database;
    auto joined = makeHost(database);
    insert(*joined, "", "ACD_Stereo");
    // Each output that fed the unit is joined to what the same channel of the unit fed, which
    // brings back the host's initial pass-through.
    joined->removeNodeAndReconnect("ACD_Stereo");
    EXPECT_EQ(wiring(*joined), "main:0>main:0 main:1>main:1");
    EXPECT_FLOAT_EQ(joined->getPercentInUse(), 0.0f);

    auto broken = makeHost(database);
    insert(*broken, "", "ACD_Stereo");
    // Plain removal takes the unit's connections with it and joins nothing, so main is left
    // without any feed.
    broken->removeNode("ACD_Stereo");
    EXPECT_EQ(wiring(*broken), "");
    EXPECT_EQ(runOrder(*broken), "");
    EXPECT_FLOAT_EQ(broken->getPercentInUse(), 0.0f);
}

TEST(GraphEditing, ReplacingKeepsThePlaceAndPeersAndSilencesTheOldUnitFirst)
{
    TestDatabase database;
    auto host = makeHost(database);
    insert(*host, "", "ACD_Mutable");
    insert(*host, "", "ACD_Stereo");
    // In ascending order, so the last entry is the highest id handed out so far.
    const std::vector<int> idsBefore = Snapshot(*host).connectionIds;

    // The counter is static and outlives a single test, so it has to start from zero here.
    MutableUnit::muteCalls = 0;
    DspArchive same(unitNode("ACD_Mutable", 0.75f, "new"));
    // The replaced unit's own id does not count as taken, so the result is ACD_Mutable and not
    // ACD_Mutable_1.
    EXPECT_EQ(host->replaceNode("ACD_Mutable", same), "ACD_Mutable");
    EXPECT_EQ(MutableUnit::muteCalls, 1);
    EXPECT_EQ(runOrder(*host), "ACD_Mutable ACD_Stereo");
    EXPECT_EQ(wiring(*host),
              "ACD_Stereo:0>main:0 ACD_Stereo:1>main:1 main:0>ACD_Mutable:0 main:1>ACD_Mutable:1 "
              "ACD_Mutable:0>ACD_Stereo:0 ACD_Mutable:1>ACD_Stereo:1");
    // Replacing makes new connections under higher ids, even though the wiring reads the same.
    EXPECT_GT(host->getConnections().rbegin()->first, idsBefore.back());
    // The unit was given 0.75 in its node, so this shows that the new unit stands behind the old
    // id.
    EXPECT_FLOAT_EQ(static_cast<TestUnit*>(host->getNodeDspUnit("ACD_Mutable"))->getGain(), 0.75f);

    // The last node of the run order is replaced at the end; a unit without a mute is replaced all the same.
    LogCapture log;
    DspArchive other(unitNode("ACD_MonoIn"));
    // With another kind of unit the id changes as well. The log line about the mute is a notice
    // and does not stop the replacement.
    EXPECT_EQ(host->replaceNode("ACD_Stereo", other), "ACD_MonoIn");
    EXPECT_THAT(log.text(), HasSubstr("Unsuccessfully tried to mute ACD_Stereo"));
    EXPECT_EQ(runOrder(*host), "ACD_Mutable ACD_MonoIn");
    EXPECT_EQ(wiring(*host), "main:0>ACD_Mutable:0 main:1>ACD_Mutable:1 ACD_Mutable:0>ACD_MonoIn:0 "
                             "ACD_MonoIn:0>main:0 ACD_MonoIn:1>main:1");
    // ACD_Mutable costs 10 and ACD_MonoIn 5; the 10 of the replaced ACD_Stereo has been given
    // back.
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 15.0f);
    expectConsistent(*host);
}

TEST(GraphEditing, RenamingFollowsTheConnections)
{
    TestDatabase database;
    auto host = makeHost(database);
    insert(*host, "", "ACD_Stereo");
    // Renaming a node to its own id is accepted, although an id used by another node is refused.
    host->changeNodeId("ACD_Stereo", "ACD_Stereo");
    host->changeNodeId("ACD_Stereo", "amp");
    EXPECT_EQ(wiring(*host), "main:0>amp:0 main:1>amp:1 amp:0>main:0 amp:1>main:1");
    EXPECT_FALSE(host->nodeIdInUse("ACD_Stereo"));
    // The unit holds its id itself, so a rename has to reach it as well as the host's tables and
    // the connections.
    EXPECT_EQ(host->getNodeDspUnit("amp")->getNodeId(), "amp");
    expectConsistent(*host);
}

TEST(GraphEditing, MovingKeepsTheUnitItsIdAndItsParameters)
{
    TestDatabase database;
    auto host = makeHost(database);
    insert(*host, "", "ACD_Stereo");
    insert(*host, "", "ACD_MonoIn");
    insert(*host, "", "ACD_Stereo");
    IDspUnit* moved = host->getNodeDspUnit("ACD_Stereo");
    // Set on the live unit after insertion, so a move that rebuilt the unit from its original node
    // would lose it.
    static_cast<TestUnit*>(moved)->setGain(0.125f);
    host->moveNode("ACD_Stereo", "ACD_Stereo_1");
    EXPECT_EQ(runOrder(*host), "ACD_MonoIn ACD_Stereo ACD_Stereo_1");
    // The very same object is moved, so a pointer taken before the move still refers to the node.
    EXPECT_EQ(host->getNodeDspUnit("ACD_Stereo"), moved);
    EXPECT_FLOAT_EQ(static_cast<TestUnit*>(moved)->getGain(), 0.125f);
    EXPECT_EQ(wiring(*host),
              "ACD_Stereo_1:0>main:0 ACD_Stereo_1:1>main:1 main:0>ACD_MonoIn:0 "
              "ACD_MonoIn:0>ACD_Stereo:0 ACD_MonoIn:1>ACD_Stereo:1 ACD_Stereo:0>ACD_Stereo_1:0 "
              "ACD_Stereo:1>ACD_Stereo_1:1");
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 25.0f);
    expectConsistent(*host);
}

TEST(GraphEditing, AppendingKeepsTheGivenIdAndTheLaterOfTwoNodesWins)
{
    TestDatabase database;
    auto host = makeHost(database);
    // Unlike addNode, this keeps the id in the document as it is and wires the unit in as the last
    // one before the I/O node.
    IDspUnit* first = host->appendNodeWithId(DspJson::parse(unitNode("ACD_Stereo", 0.5f, "a", "amp")));
    EXPECT_EQ(first->getNodeId(), "amp");
    host->appendNodeWithId(DspJson::parse(unitNode("ACD_Stereo", 0.5f, "b", "cab")));
    EXPECT_EQ(wiring(*host), "main:0>amp:0 main:1>amp:1 amp:0>cab:0 amp:1>cab:1 cab:0>main:0 cab:1>main:1");

    LogCapture log;
    // The earlier amp is taken out first and its neighbours are joined, then the new one goes to
    // the end. The order becomes cab amp, and the cost is 10 + 5 = 15, without the earlier unit's
    // 10.
    IDspUnit* later = host->appendNodeWithId(DspJson::parse(unitNode("ACD_MonoIn", 0.5f, "c", "amp")));
    EXPECT_THAT(log.text(), HasSubstr("Node id amp is already in use; the earlier node is replaced"));
    EXPECT_EQ(host->getNodeDspUnit("amp"), later);
    EXPECT_EQ(runOrder(*host), "cab amp");
    EXPECT_EQ(wiring(*host), "main:0>cab:0 main:1>cab:1 cab:0>amp:0 amp:0>main:0 amp:1>main:1");
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 15.0f);
    expectConsistent(*host);
}

TEST(GraphEditing, AppendingOverTheBudgetPlacesAndCountsTheUnit)
{
    TestDatabase database;
    auto host = makeHost(database);
    host->appendNodeWithId(DspJson::parse(unitNode("ACD_Heavy", 0.5f, "a", "one")));
    LogCapture log;
    // addNode and insertNode refuse in this situation; appending logs a message and goes on. Two
    // units of 60 give 120 percent.
    host->appendNodeWithId(DspJson::parse(unitNode("ACD_Heavy", 0.5f, "b", "two")));
    EXPECT_THAT(log.text(), HasSubstr("over cpu budget"));
    EXPECT_EQ(runOrder(*host), "one two");
    EXPECT_FLOAT_EQ(host->getPercentInUse(), 120.0f);
    // The available share stops at zero and does not become -20.
    EXPECT_FLOAT_EQ(host->getPercentAvailable(), 0.0f);
}

struct Refusal
{
    // Becomes part of the test's name, so it must be unique within the list and consist of
    // letters, digits and underscores.
    const char* name;
    std::function<void(DspUnitHost&)> call;
    const char* text; // the exception's text, or a line the log must show
};

// Adds no set-up of its own; it exists to hand each test its Refusal.
class Refusals : public testing::TestWithParam<Refusal>
{
};

TEST_P(Refusals, LeaveTheGraphAsItWas)
{
    TestDatabase database;
    auto host = loadedFixture(database);
    // Includes the connection ids, so an operation that took wiring apart and rebuilt it before
    // refusing would show up here.
    const Snapshot before(*host);
    std::string text;
    {
        LogCapture log;
        try {
            GetParam().call(*host);
        } catch (const std::exception& e) {
            text = e.what();
        }
        // A refusal may throw or just log, so both texts are joined. A call that does neither
        // leaves the text empty and fails the match.
        text += log.text();
    }
    EXPECT_THAT(text, HasSubstr(GetParam().text));
    EXPECT_EQ(Snapshot(*host), before);
    expectConsistent(*host);
}

void replaceWith(DspUnitHost& host, const std::string& nodeId, const std::string& quarneId)
{
    DspArchive node(unitNode(quarneId));
    host.replaceNode(nodeId, node);
}

// Takes raw JSON so that nodes unitNode would not produce, such as one without parameters, can be
// tried.
void insertText(DspUnitHost& host, const char* json)
{
    DspArchive node(json);
    host.insertNode("", node);
}

// Each row gets a freshly loaded fixture at 60 percent. Adding ACD_Heavy would give 120, and
// putting it in place of ACD_Stereo would still give 60 - 10 + 60 = 110. Some rows expect the
// wording of std::map or of the JSON library, so a different library or version can break them
// without any change in the host. G1 has outputs 0 and 1, which makes 2 the first index out of
// bounds.
INSTANTIATE_TEST_SUITE_P(
    Errors, Refusals,
    testing::Values(
        Refusal{"InsertAtUnknownLocation", [](DspUnitHost& h) { insert(h, "ghost", "ACD_Stereo"); },
                "nodeIdInsertLocation doesn't exist"},
        Refusal{"InsertUnknownUnit", [](DspUnitHost& h) { insert(h, "", "ACD_Nope"); }, "dspUnit==0"},
        Refusal{"AddUnitTheFactoryCannotMake", [](DspUnitHost& h) { add(h, "ACD_Null"); }, "dspUnit==0"},
        Refusal{"InsertOverBudget", [](DspUnitHost& h) { insert(h, "G1", "ACD_Heavy"); }, "over cpu budget"},
        Refusal{"AddOverBudget", [](DspUnitHost& h) { add(h, "ACD_Heavy"); }, "over cpu budget"},
        Refusal{"InsertWithoutParameters",
                [](DspUnitHost& h) {
                    insertText(h, R"({"nodeId": "x", "nodeType": "dspUnit", "QuarneId": "ACD_Stereo"})");
                },
                "No \"parameters\" archive for the dspUnit node x"},
        Refusal{"InsertUnsupportedType",
                [](DspUnitHost& h) { insertText(h, R"({"nodeId": "x", "nodeType": "looper"})"); },
                "Node type \"looper\" is not supported"},
        Refusal{"AppendWithoutNodeId",
                [](DspUnitHost& h) { h.appendNodeWithId(DspJson::parse(R"({"nodeType": "dspUnit"})")); },
                "key 'nodeId' not found"},
        Refusal{"AppendNotAnObject", [](DspUnitHost& h) { h.appendNodeWithId(DspJson::array()); },
                "cannot use at() with array"},
        Refusal{
            "AppendUnderTheGraphsOwnId",
            [](DspUnitHost& h) { h.appendNodeWithId(DspJson::parse(unitNode("ACD_Free", 0, "", "main"))); },
            "The node name main is reserved"},
        Refusal{"AppendUnknownUnit",
                [](DspUnitHost& h) { h.appendNodeWithId(DspJson::parse(unitNode("ACD_Nope", 0, "", "G1"))); },
                "dspUnit==0"},
        Refusal{"MoveUnknownNode", [](DspUnitHost& h) { h.moveNode("ghost", ""); },
                "nodeIdToMove doesn't exist"},
        Refusal{"MoveToUnknownLocation", [](DspUnitHost& h) { h.moveNode("G1", "ghost"); },
                "nodeIdInsertLocation doesn't exist"},
        Refusal{"MoveInFrontOfItself", [](DspUnitHost& h) { h.moveNode("G1", "G1"); },
                "G1 cannot be moved in front of itself"},
        Refusal{"MoveTheIoNode", [](DspUnitHost& h) { h.moveNode("main", "G1"); },
                "The node name main is reserved"},
        Refusal{"ReplaceUnknownNode", [](DspUnitHost& h) { replaceWith(h, "ghost", "ACD_Stereo"); },
                "map::at:  key not found"},
        Refusal{"ReplaceTheIoNode", [](DspUnitHost& h) { replaceWith(h, "main", "ACD_Stereo"); },
                "main is an invalid replacement location."},
        Refusal{"ReplaceOverBudget", [](DspUnitHost& h) { replaceWith(h, "ACD_Stereo", "ACD_Heavy"); },
                "over cpu budget"},
        Refusal{"ReplaceByUnknownUnit", [](DspUnitHost& h) { replaceWith(h, "G2", "ACD_Nope"); },
                "dspUnit==0"},
        Refusal{"RemoveUnknownNode", [](DspUnitHost& h) { h.removeNode("ghost"); },
                "map::at:  key not found"},
        Refusal{"RemoveTheIoNode", [](DspUnitHost& h) { h.removeNode("main"); },
                "The node name main is reserved"},
        Refusal{"RemoveAndReconnectUnknownNode", [](DspUnitHost& h) { h.removeNodeAndReconnect("ghost"); },
                "map::at:  key not found"},
        Refusal{"RemoveAndReconnectTheIoNode", [](DspUnitHost& h) { h.removeNodeAndReconnect("main"); },
                "main cannot be removed."},
        Refusal{"RenameToAnIdInUse", [](DspUnitHost& h) { h.changeNodeId("G1", "G2"); },
                "newId is not unique"},
        Refusal{"RenameToTheIoNodesId", [](DspUnitHost& h) { h.changeNodeId("G1", "main"); },
                "newId is not unique"},
        Refusal{"RenameUnknownNode", [](DspUnitHost& h) { h.changeNodeId("ghost", "x"); },
                "map::at:  key not found"},
        Refusal{"RenameTheIoNode", [](DspUnitHost& h) { h.changeNodeId("main", "x"); },
                "The node name main is reserved"},
        Refusal{"ConnectBadIndex", [](DspUnitHost& h) { h.connectNodes("G1", 2, "G2", 0); },
                "Connection index out of bounds. connect G1 2 G2 0"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Many edits, some refused, in a fixed pseudo-random order: after each one the graph stays consistent and
// the budget total is the cost of the units present.
TEST(GraphEditing, LongEditSequencesKeepTheGraphAndTheBudgetConsistent)
{
    TestDatabase database;
    auto host = loadedFixture(database);
    // ACD_Nope is unknown to the factory, and two ACD_Heavy cannot fit in the budget together, so
    // refusals are mixed in with the accepted edits.
    const char* units[] = {"ACD_Stereo", "ACD_MonoIn", "ACD_Merge", "ACD_Heavy", "ACD_Fuzz", "ACD_Nope"};
    // The seed is fixed, so the same build repeats the same edits and a failure can be reproduced.
    std::mt19937 random(7);
    // The count must not be zero, because it is the divisor.
    auto pick = [&random](size_t count) { return static_cast<size_t>(random() % count); };
    auto anyNode = [&]() {
        const std::vector<std::string> ids = host->getNodeIds();
        // The test for an empty list comes first, since picking from no ids would divide by zero.
        // About one time in eight the result is a node that does not exist or the I/O node, to
        // provoke refusals.
        return ids.empty() || pick(8) == 0 ? std::string(pick(2) ? "ghost" : "main") : ids[pick(ids.size())];
    };
    int refused = 0;
    // Lives to the end of the test and catches the log lines of the edits.
    LogCapture quiet;
    for (int i = 0; i < 400; ++i) {
        const std::string unit = units[pick(std::size(units))];
        try {
            DspArchive node(unitNode(unit));
            switch (pick(7)) {
            case 0:
                // Two times in three a named location, otherwise the end of the run order.
                host->insertNode(pick(3) ? anyNode() : "", node);
                break;
            case 1:
                host->moveNode(anyNode(), pick(3) ? anyNode() : "");
                break;
            case 2:
                host->replaceNode(anyNode(), node);
                break;
            case 3:
                host->removeNodeAndReconnect(anyNode());
                break;
            case 4:
                host->removeNode(anyNode());
                break;
            case 5:
                // With just five names for 400 rounds, names come up again and can collide with a
                // node that still has one.
                host->changeNodeId(anyNode(), "renamed" + std::to_string(i % 5));
                break;
            default:
                host->addNode(node);
                break;
            }
        } catch (const std::exception&) {
            ++refused;
        }
        // Outside the try block, so it also runs after an edit that threw and would show a
        // half-finished change.
        expectConsistent(*host);
    }
    // Guards the test itself: if nearly all edits were accepted, the refusal paths would hardly be
    // covered.
    EXPECT_GT(refused, 20);
    // The edited graph still stores to a document that loads back to the same text.
    const std::string text = storedText(*host);
    // A fresh host on the same database, so everything in the second text must have come from the
    // document.
    auto copy = makeHost(database);
    DspArchive document(text);
    copy->load(document);
    EXPECT_EQ(storedText(*copy), text);
}
