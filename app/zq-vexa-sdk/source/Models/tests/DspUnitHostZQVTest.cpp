/*
 * Drives DspUnitHostZQV through loading, template switches and edits of its groups, and checks the
 * wiring, run order, stored document and processor cost that result. Each test works on hosts of
 * its own from makeHost. groupOf reaches the units inside a group, and costOf gives expected costs
 * from the same budget the hosts use. Where a call must be refused without effect, a Snapshot
 * taken before it is compared with one taken after.
 */
#include "Models/DspUnitHostZQV.h"
#include "Models/tests/ModelTestSupport.h"
#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"
#include "dsp4-utility/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace modeltest;
using testing::HasSubstr;
using testing::Not;

// Each call parses the budget text again, so hosts have separate budgets and share only the unit
// database.
std::unique_ptr<DspUnitHostZQV> makeHost()
{
    return std::make_unique<DspUnitHostZQV>("DspUnitHost", 512, 44100.0f, *AcdDspUnitDatabase::instance(),
                                            DspArchive(PU_ZQ_PRO));
}

// The cast to a reference throws std::bad_cast when the node is not itself a DspUnitHost.
DspUnitHost& groupOf(DspUnitHostZQV& host, const std::string& groupId)
{
    return dynamic_cast<DspUnitHost&>(*host.getNodeDspUnit(groupId));
}

// The host does not keep the nodeId "n": a unit added from this text is known by its QuarneId. The
// id is pasted in unescaped, so it must not contain quotes or backslashes.
std::string unitNode(const std::string& quarneId)
{
    return R"({"nodeId":"n","QuarneId":")" + quarneId + R"(","dspUnitParameters":{}})";
}

// The result is compact text, so comparing two of them is sensitive to key order and number format
// as well as to values.
std::string stored(DspUnitHostZQV& host)
{
    DspArchive archive;
    host.store(archive);
    return archive.getDoc().at("audioGraph").dump();
}

// The cost comes from a separate manager, so asking for it leaves the count of the host under test
// alone.
float costOf(const std::string& quarneId)
{
    return ProcessorUtilizationManager(DspArchive(PU_ZQ_PRO)).getUtilizationPercentage(quarneId);
}

// Everything that loading, switching or editing could change.
struct Snapshot
{
    std::string document;
    std::string runOrder;
    size_t connections;
    float percentInUse;

    // Everything is copied out as text or numbers, so later changes to the host do not alter a
    // snapshot already taken.
    explicit Snapshot(DspUnitHostZQV& host)
        : document(stored(host)), runOrder(joined(host.getNodeIds())),
          connections(host.getConnections().size()), percentInUse(host.getPercentInUse())
    {
    }
    // The percentage is compared exactly: a refused call that took a cost off and added it back
    // with a rounding error would count as a change.
    bool operator==(const Snapshot& other) const
    {
        return document == other.document && runOrder == other.runOrder && connections == other.connections &&
               percentInUse == other.percentInUse;
    }
};

TEST(DeviceGraphHost, ANewHostHoldsEveryGroupSplitAndMixWiredAsGtrMicSeries)
{
    auto host = makeHost();
    EXPECT_EQ(host->getActiveTemplate(), "gtrMicSeries");
    EXPECT_EQ(host->getConnections().size(), 26u);
    // This is the run order, not the full set of nodes: splits and mixes exist in the host but are
    // missing here because gtrMicSeries does not route through them.
    EXPECT_EQ(joined(host->getNodeIds()), "G1 M1 G2 M2 G3 M3 G4 M4 G5 G6 G7");
    EXPECT_EQ(joined(host->getAllGtrMicNodeIds()), "G1 G2 G3 G4 G5 G6 G7 M1 M2 M3 M4");
    EXPECT_EQ(joined(host->getAllSplitMixNodeIds()), "mix1 mix2 mix3 split1 split2 split3");
    EXPECT_EQ(host->getNodeId(), "preset");
    EXPECT_TRUE(host->nodeIdInUse("preset"));
    for (const std::string& id : host->getAllGtrMicNodeIds()) {
        DspUnitHost& group = groupOf(*host, id);
        EXPECT_EQ(group.getNodeId(), id);
        EXPECT_EQ(group.getNumInputs(), 2);
        EXPECT_TRUE(group.getNodeIds().empty()) << id;
    }
    EXPECT_EQ(host->getNodeDspUnit("split2")->getNumOutputs(), 4);
    EXPECT_EQ(host->getNodeDspUnit("mix3")->getNumInputs(), 4);
    EXPECT_EQ(host->getPresetLevel(), 1.0f);
    EXPECT_TRUE(host->getSpilloverState());
    EXPECT_EQ(host->getInputImpedance(), std::make_pair(1000000.0f, 0.01f));
}

TEST(DeviceGraphHost, LoadingAPresetFillsTheGraphAndStoresItBackUnchanged)
{
    auto host = makeHost();
    LogCapture log;
    const Json graph = fixtureGraph();
    host->load(graph, 98.0f);
    EXPECT_EQ(log.finish(), "");

    EXPECT_EQ(host->getActiveTemplate(), "gtrMicParallel");
    EXPECT_EQ(host->getPresetLevel(), 0.75f);
    EXPECT_FALSE(host->getSpilloverState());
    EXPECT_EQ(host->getConnections().size(), 38u);
    EXPECT_EQ(joined(host->getNodeIds()), "G1 M1 split1 split3 G2 M2 G3 M3 mix1 mix3 G4 M4 G5 G6 G7");
    EXPECT_EQ(joined(groupOf(*host, "G1").getNodeIds()), "ACD_Dremmelor ACD_ChromeGate");
    EXPECT_EQ(joined(groupOf(*host, "M2").getNodeIds()), "ACD_ChromeGate_1");
    // The bypassed amp is counted at its full cost, so bypassing a unit frees no budget.
    EXPECT_NEAR(host->getPercentInUse(),
                costOf("ACD_Dremmelor") + 2 * costOf("ACD_ChromeGate") + costOf("ACD_NoiseGate"), 1e-4);
    // The tempo passed to load must reach units inside the groups, not just the host.
    auto& amp = dynamic_cast<DspUnitStereo&>(*groupOf(*host, "G1").getNodeDspUnit("ACD_Dremmelor"));
    EXPECT_EQ(amp.getTapTimeBPM(), 98.0f);
    EXPECT_EQ(
        dynamic_cast<Parameter<float>&>(*host->getNodeDspUnit("split1")->getParameter("xoverFreq")).get(),
        800.0f);
    // The amp is bypassed, so the guitar input sees the gate behind it.
    EXPECT_TRUE(groupOf(*host, "G1").anyActiveEffects());

    EXPECT_EQ(stored(*host), graph.dump());
}

TEST(DeviceGraphHost, LoadingReplacesThePreviousPresetAndItsCost)
{
    auto host = makeHost();
    host->load(fixtureGraph(), 120.0f);
    Json small = fixtureGraph();
    small["template"] = "gtrSeries";
    // The nested braces become a JSON object because the inner pair starts with a string. The
    // fixture's noise gate from G3 is thereby filed under G2.
    small["guitarNodes"] = {{"G2", Json::array({small["guitarNodes"]["G3"][0]})}};
    small["micNodes"] = Json::object();
    host->load(small, 120.0f);
    EXPECT_TRUE(groupOf(*host, "G1").getNodeIds().empty());
    EXPECT_EQ(joined(groupOf(*host, "G2").getNodeIds()), "ACD_NoiseGate");
    EXPECT_TRUE(groupOf(*host, "M2").getNodeIds().empty());
    EXPECT_EQ(host->getConnections().size(), 16u);
    // A load that added to the old count would show the amp and both ChromeGates here too.
    EXPECT_NEAR(host->getPercentInUse(), costOf("ACD_NoiseGate"), 1e-4);
    // Every group input has exactly one feed: nothing is left of the previous wiring.
    for (const std::string& id : host->getAllGtrMicNodeIds()) {
        // There is one list of connection ids for each input of the group. The check is an upper
        // bound, so groups outside the gtrSeries route may have no feed.
        for (const auto& feeds : host->getNodeDspUnit(id)->getInputConnectionIdLists()) {
            EXPECT_LE(feeds.size(), 1u) << id;
        }
    }
}

TEST(DeviceGraphHost, GroupsAreChosenByTheKeysLastCharacterAndEmptyElementsAreSkipped)
{
    auto host = makeHost();
    Json graph = fixtureGraph();
    const Json gate = graph["guitarNodes"]["G3"][0];
    // The last character of "group9" is 9, above the highest guitar group, so its unit lands in
    // G7. The null, the empty object and the empty array before the gate produce no units.
    graph["guitarNodes"] = {{"G3", Json::array({gate})},
                            {"group9", Json::array({nullptr, Json::object(), Json::array(), gate})}};
    // An empty key has no last character and ends up in M4, the last mic group.
    graph["micNodes"] = {{"", Json::array({gate})}, {"M2", Json::array()}};
    host->load(graph, 120.0f);
    EXPECT_EQ(joined(groupOf(*host, "G3").getNodeIds()), "ACD_NoiseGate");
    EXPECT_EQ(joined(groupOf(*host, "G7").getNodeIds()), "ACD_NoiseGate");
    EXPECT_EQ(joined(groupOf(*host, "M4").getNodeIds()), "ACD_NoiseGate");
}

TEST(DeviceGraphHost, AnUnknownTemplateLoadsAsGtrMicSeriesWithOneWarning)
{
    auto host = makeHost();
    Json graph = fixtureGraph();
    // A valid name with one more character shows that the whole name must match, not just its
    // beginning.
    graph["template"] = "gtrMicSeriesX";
    LogCapture log;
    host->load(graph, 120.0f);
    EXPECT_EQ(log.count("Trying to load invalid template: gtrMicSeriesX"), 1u);
    EXPECT_EQ(host->getActiveTemplate(), "gtrMicSeries");
    EXPECT_EQ(host->getConnections().size(), 26u);
}

struct MalformedCase
{
    const char* name;
    // Breaks one thing in a fresh copy of the fixture graph.
    std::function<void(Json&)> spoil;
};

TEST(DeviceGraphHost, AMalformedDocumentThrowsAndLeavesThePreviousPresetInPlace)
{
    // Some cases break a late part of the document, such as the second split point, so that a load
    // which applied values while still reading would already have changed the host.
    const MalformedCase kCases[] = {
        {"no level", [](Json& g) { g.erase("presetLevel"); }},
        {"template not a text", [](Json& g) { g["template"] = 3; }},
        {"spillover not a flag", [](Json& g) { g["spillover"] = "yes"; }},
        {"no splitMix", [](Json& g) { g.erase("splitMix"); }},
        {"unknown split", [](Json& g) { g["splitMix"]["splitPoints"][1]["nodeId"] = "split9"; }},
        {"mix without parameters", [](Json& g) { g["splitMix"]["mixPoints"][0].erase("parameters"); }},
        {"no micNodes", [](Json& g) { g.erase("micNodes"); }},
        {"group not an array", [](Json& g) { g["guitarNodes"]["G2"] = Json::object(); }},
    };
    for (const MalformedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto host = makeHost();
        host->load(fixtureGraph(), 120.0f);
        const Snapshot before(*host);
        Json graph = fixtureGraph();
        // The previous preset uses gtrMicParallel. Asking for another template makes a half-done
        // load visible in the connections and run order. It is set before spoil runs, so the case
        // that replaces the template with 3 keeps its 3.
        graph["template"] = "gtrSeries";
        c.spoil(graph);
        EXPECT_ANY_THROW(host->load(graph, 120.0f));
        EXPECT_TRUE(Snapshot(*host) == before);
    }
}

TEST(DeviceGraphHost, SwitchingTemplatesRewiresAndEmptiesAPathTheNewTemplateLacks)
{
    auto host = makeHost();
    host->load(fixtureGraph(), 120.0f);
    const float before = host->getPercentInUse();

    host->switchTemplate("gtrSeries");
    EXPECT_EQ(host->getConnections().size(), 16u);
    EXPECT_EQ(joined(host->getNodeIds()), "G1 G2 G3 G4 G5 G6 G7");
    EXPECT_TRUE(groupOf(*host, "M2").getNodeIds().empty());
    EXPECT_EQ(joined(groupOf(*host, "G1").getNodeIds()), "ACD_Dremmelor ACD_ChromeGate");
    // Emptying M2 must also give back the cost of the ChromeGate it held.
    EXPECT_NEAR(host->getPercentInUse(), before - costOf("ACD_ChromeGate"), 1e-4);
    // The split keeps its values although nothing routes through it now.
    EXPECT_EQ(
        dynamic_cast<Parameter<float>&>(*host->getNodeDspUnit("split1")->getParameter("xoverFreq")).get(),
        800.0f);
    for (const auto& entry : host->getConnections()) {
        EXPECT_NE(entry.second->getInputNode(), "split1");
        EXPECT_NE(entry.second->getOutputNode(), "mix1");
    }

    const Snapshot unchanged(*host);
    // Snapshot holds only the number of connections, so the ids are compared as well to notice
    // wiring that was torn down and rebuilt when the active template is chosen again.
    std::set<int> ids;
    for (const auto& entry : host->getConnections()) {
        ids.insert(entry.first);
    }
    host->switchTemplate("gtrSeries");
    std::set<int> idsAfter;
    for (const auto& entry : host->getConnections()) {
        idsAfter.insert(entry.first);
    }
    EXPECT_EQ(ids, idsAfter);
    try {
        // Unlike load, which falls back to gtrMicSeries with a warning, a switch to an unknown
        // template throws and keeps the current one.
        host->switchTemplate("micParallel");
        FAIL() << "an unknown template was accepted";
    } catch (const zorv::Exception& e) {
        EXPECT_THAT(e.what(), HasSubstr("Trying to switch to an invalid template with id: micParallel"));
    }
    EXPECT_TRUE(Snapshot(*host) == unchanged);
}

struct AddressCase
{
    const char* group;
    const char* expectedGroup; // where the unit lands
    const char* expectedLog;
};

TEST(DeviceGraphHost, GroupAddressesAreClampedToTheirKindWithAnErrorLine)
{
    // A number outside the range moves to the nearest group of the same kind, so G9 becomes G7 and
    // M5 becomes M4. Characters after the digit are ignored: M1x means M1 and logs no error.
    const AddressCase kCases[] = {
        {"G7", "G7", ""},
        {"G9", "G7", "Invalid group number, upper bound: 8"},
        {"G0", "G1", "Invalid group number, lower bound: -1"},
        {"M5", "M4", "Invalid group number, upper bound: 4"},
        {"M1x", "M1", ""},
    };
    for (const AddressCase& c : kCases) {
        SCOPED_TRACE(c.group);
        auto host = makeHost();
        DspArchive node(unitNode("ACD_NoiseGate"));
        LogCapture log;
        EXPECT_EQ(host->addNode(c.group, node), "ACD_NoiseGate");
        const std::string text = log.finish();
        // An empty expectation rules out only the clamping message; other log output is allowed.
        if (*c.expectedLog == '\0') {
            EXPECT_THAT(text, Not(HasSubstr("Invalid group")));
        } else {
            EXPECT_THAT(text, HasSubstr(c.expectedLog));
        }
        EXPECT_EQ(joined(groupOf(*host, c.expectedGroup).getNodeIds()), "ACD_NoiseGate");
    }

    auto host = makeHost();
    DspArchive node(unitNode("ACD_NoiseGate"));
    LogCapture log;
    // A letter other than G or M is not clamped. The call logs, returns an empty id and must not
    // charge the budget.
    EXPECT_EQ(host->insertNode("X1", "", node), "");
    EXPECT_THAT(log.finish(), HasSubstr("Invalid destination group: X1 is not a valid group"));
    EXPECT_EQ(host->getPercentInUse(), 0.0f);
    // A group letter without a number throws instead of being clamped.
    EXPECT_THROW(host->addNode("G", node), std::out_of_range);
}

TEST(DeviceGraphHost, AddingAndReplacingAreRefusedOverTheGraphsBudget)
{
    auto host = makeHost();
    int placed = 0;
    std::string refusal;
    // Six amps take about 72.6 %. The seventh would bring the total to about 84.7 %, over the
    // limit, so the loop stops at G7 with that group still empty.
    for (const char* group : {"G1", "G2", "G3", "G4", "G5", "G6", "G7"}) {
        DspArchive node(unitNode("ACD_Dremmelor"));
        try {
            host->insertNode(group, "", node);
            ++placed;
        } catch (const std::out_of_range& e) {
            refusal = e.what();
            break;
        }
    }
    // 76.5 % allows six amps of 12.1 %.
    EXPECT_EQ(placed, 6);
    EXPECT_EQ(refusal, "Can't insert node to guitar group: over cpu budget");
    EXPECT_TRUE(groupOf(*host, "G7").getNodeIds().empty());
    EXPECT_NEAR(host->getPercentInUse(), 6 * costOf("ACD_Dremmelor"), 1e-3);

    DspArchive heavier(unitNode("ACD_DremmelorCabIR"));
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the message and throws again, so that EXPECT_THROW can
                // still check the type.
                host->replaceNode("G1", "ACD_Dremmelor", heavier);
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "Can't replace guitar node: over cpu budget");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_NEAR(host->getPercentInUse(), 6 * costOf("ACD_Dremmelor"), 1e-3);

    host->removeNodeAndReconnect("G2", "ACD_Dremmelor");
    DspArchive lighter(unitNode("ACD_NoiseGate"));
    // Of the six amps, one was removed from G2 and this call swaps another for a gate, which
    // leaves four amps and one gate in the count.
    EXPECT_EQ(host->replaceNode("G1", "ACD_Dremmelor", lighter), "ACD_NoiseGate");
    EXPECT_NEAR(host->getPercentInUse(), 4 * costOf("ACD_Dremmelor") + costOf("ACD_NoiseGate"), 1e-3);

    // A refusal by the group itself gives the count back.
    DspArchive gate(unitNode("ACD_NoiseGate"));
    // G2 was emptied above and there is budget to spare, so the refusal comes from the unknown
    // neighbour "nowhere" and not from the cost check.
    EXPECT_THROW(host->insertNode("G2", "nowhere", gate), std::out_of_range);
    EXPECT_NEAR(host->getPercentInUse(), 4 * costOf("ACD_Dremmelor") + costOf("ACD_NoiseGate"), 1e-3);
}

TEST(DeviceGraphHost, MovingCarriesTheUnitAndItsValuesToAnotherGroup)
{
    auto host = makeHost();
    host->load(fixtureGraph(), 120.0f);
    const float cost = host->getPercentInUse();
    EXPECT_EQ(host->moveNode("G1", "M1", "ACD_Dremmelor", ""), "ACD_Dremmelor");
    EXPECT_EQ(joined(groupOf(*host, "G1").getNodeIds()), "ACD_ChromeGate");
    IDspUnit* moved = groupOf(*host, "M1").getNodeDspUnit("ACD_Dremmelor");
    EXPECT_EQ(dynamic_cast<Parameter<int>&>(*moved->getParameter("shift")).get(), 2);
    // Exact equality is intended: a move between groups must leave the total untouched, without
    // rounding drift.
    EXPECT_EQ(host->getPercentInUse(), cost);

    // The last argument names the unit to place the moved one in front of, which restores the
    // original order in G1.
    EXPECT_EQ(host->moveNode("M1", "G1", "ACD_Dremmelor", "ACD_ChromeGate"), "ACD_Dremmelor");
    EXPECT_EQ(joined(groupOf(*host, "G1").getNodeIds()), "ACD_Dremmelor ACD_ChromeGate");
}

TEST(DeviceGraphHost, ARefusedMoveLosesNothing)
{
    auto host = makeHost();
    host->load(fixtureGraph(), 120.0f);
    const Snapshot before(*host);
    {
        LogCapture log;
        // An invalid group gives a log line and an empty id, while an unknown unit in a valid
        // group throws. Callers have to handle both.
        EXPECT_EQ(host->moveNode("X2", "G2", "ACD_Dremmelor", ""), "");
        EXPECT_THAT(log.finish(), HasSubstr("Invalid source group: X2 is not a valid group"));
    }
    {
        LogCapture log;
        EXPECT_EQ(host->moveNode("G1", "X2", "ACD_Dremmelor", ""), "");
        EXPECT_THAT(log.finish(), HasSubstr("Invalid destination group: X2 is not a valid group"));
    }
    EXPECT_THROW(host->moveNode("G1", "G2", "ACD_Missing", ""), std::out_of_range);
    // The unit exists but its new neighbour does not, so a move that takes the unit out of G1
    // first must put it back when the insertion fails.
    EXPECT_THROW(host->moveNode("G1", "G2", "ACD_Dremmelor", "ACD_Missing"), std::out_of_range);
    // A unit cannot be placed in front of itself.
    EXPECT_THROW(host->moveNode("G1", "G1", "ACD_Dremmelor", "ACD_Dremmelor"), std::out_of_range);
    EXPECT_TRUE(Snapshot(*host) == before);
}

TEST(DeviceGraphHost, PresetLevelTempoNodeJsonAndRefusedGraphOperations)
{
    auto host = makeHost();
    host->load(fixtureGraph(), 120.0f);
    host->setPresetLevel(0.5f);
    EXPECT_EQ(host->getPresetLevel(), 0.5f);
    host->setTapTempoBpm(140.0f, false);
    EXPECT_EQ(dynamic_cast<DspUnitStereo&>(*groupOf(*host, "M2").getNodeDspUnit("ACD_ChromeGate_1"))
                  .getTapTimeBPM(),
              140.0f);

    // The unit id comes first and the group second here, the reverse of addNode, insertNode and
    // moveNode.
    const Json node = Json::parse(host->getNodeJson("ACD_NoiseGate", "G3"));
    EXPECT_EQ(node.at("QuarneId"), "ACD_NoiseGate");
    EXPECT_EQ(node.at("dspUnitParameters").at("depth"), -48.0);

    LogCapture log;
    EXPECT_EQ(host->getNodeJson("ACD_NoiseGate", "X1"), "");
    // Through the DspUnitHost interface these calls carry no group id or tempo. The graph answers
    // them with log lines, and G1 must still exist afterwards.
    DspUnitHost& graph = *host;
    DspArchive unit(unitNode("ACD_NoiseGate"));
    EXPECT_EQ(graph.addNode(unit), "");
    graph.removeNodeAndReconnect("G1");
    DspArchive ignored;
    graph.load(ignored);
    const std::string text = log.finish();
    EXPECT_THAT(text, HasSubstr("Invalid groupId: X1 is not a valid group"));
    // The two come from addNode and removeNodeAndReconnect; load without a tempo logs its own
    // text.
    EXPECT_EQ(log.count("Deprecated method called."), 2u);
    EXPECT_THAT(text, HasSubstr("Calling deprecated version of DspUnitHostZQV.load without bpm"));
    EXPECT_TRUE(host->nodeIdInUse("G1"));
}

} // namespace
