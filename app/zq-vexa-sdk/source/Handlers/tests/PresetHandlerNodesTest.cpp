/*
 * Sends the preset handler the device's reports of inserted, replaced, moved and removed nodes and
 * of template switches, and checks the event the facade raises, the nodes then held by the model's
 * group, and the log. SetUp turns the signals into text events, while nodeOf and nameOf work out
 * the expected node data and names from the translator. The tests start with the amp alone in G1,
 * and the messages of one test act on the same model, so later expectations build on earlier
 * steps. A refused change is still published, with its unknown parts empty, and leaves the groups
 * as they were.
 */
#include "Handlers/tests/PresetHandlerRig.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zorv::test {
namespace {

// Serves as unit id and as node id, since the amp's node is named after its unit.
const std::string kAmp = "ACD_KV30Brilliant";
const std::string kAmpName = "KV 30 Brilliant";

// The smallest node the handler accepts. The "n" never appears in the expected events: an inserted
// node is known by its unit id, which is why the tests expect nodeOf(gate, gate).
std::string unitNode(const std::string& quarneId)
{
    return R"({"nodeId":"n","QuarneId":")" + quarneId + R"(","dspUnitParameters":{}})";
}

// "node|unit|parameter ids", or "{}" for empty node data.
std::string describe(const NodeData& node)
{
    // All three parts must be empty for "{}". A node that has ids but no parameters would still
    // print as "id|unit|".
    if (node.nodeId.empty() && node.quarneId.empty() && node.parameters.empty()) {
        return "{}";
    }
    std::string text = node.nodeId + "|" + node.quarneId + "|";
    for (const ParameterData& parameter : node.parameters) {
        // Each id is followed by a space, the last one too, so an expected list ends in " )" and
        // an id can be searched for as a whole word.
        text += parameter.parameterId + " ";
    }
    return text;
}

class PresetNodes : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        PresetHandlerRig::SetUp();
        facade.NodeMoved.connect([this](const std::string& dest, const std::string& source,
                                        const std::string& moved, const std::string& location,
                                        const std::string& newId, const std::string& name) {
            events.add("NodeMoved(" + dest + "," + source + "," + moved + "," + location + "," + newId + "," +
                       name + ")");
        });
        facade.NodeReplaced.connect([this](const std::string& group, const std::string& replaced,
                                           const std::string& name, const NodeData& node) {
            events.add("NodeReplaced(" + group + "," + replaced + "," + name + "," + describe(node) + ")");
        });
        facade.NodeInserted.connect([this](const std::string& group, const std::string& location,
                                           const std::string& name, const NodeData& node) {
            events.add("NodeInserted(" + group + "," + location + "," + name + "," + describe(node) + ")");
        });
        facade.NodeRemoved.connect(
            [this](const std::string& group, const std::string& removed, const std::string& name) {
                events.add("NodeRemoved(" + group + "," + removed + "," + name + ")");
            });
        facade.SignalChainUpdated.connect([this](const SignalChain& chain, bool sceneLoaded) {
            // The chain type is an enum and is cast to match %u; the tests compare its number.
            events.add(zorv::format("SignalChainUpdated(type %u,%d)", static_cast<unsigned>(chain.type),
                                    sceneLoaded ? 1 : 0));
        });
        facade.NodeJsonResponse.connect(
            [this](const std::string& json, const std::string& group, const std::string& node) {
                events.add("NodeJsonResponse(" + json + "," + group + "," + node + ")");
            });
        facade.UndoReplaceNodeResponse.connect(
            [this](const std::string& replaced, const std::string& original, const std::string& group) {
                events.add("UndoReplaceNodeResponse(" + replaced + "," + original + "," + group + ")");
            });
    }

    // The node data a view gets for a unit: its UI controls in definition order, without the meters.
    std::string nodeOf(const std::string& nodeId, const std::string& quarneId)
    {
        NodeData node{nodeId, quarneId, {}};
        // The ids come from the handler's own filter, so order and selection follow the handler.
        // Values stay empty because describe prints ids only.
        for (const std::string& id : PresetHandler::getUiParameterIds(translator.getUiElements(quarneId))) {
            node.parameters.push_back({id, {}});
        }
        return describe(node);
    }

    std::string nameOf(const std::string& quarneId) { return translator.getCddDisplayData(quarneId).name32; }
};

TEST_F(PresetNodes, InsertedNodesAreAddedWhereTheDeviceSaysAndPublishedWithTheirData)
{
    const std::string gate = "ACD_ChromeGate";
    // An empty location appends: the gate lands behind the amp.
    EXPECT_EQ(reported(PresetMessageHelper::getNodeInserted("G1", "", unitNode(gate))),
              Strings{"NodeInserted(G1,," + nameOf(gate) + "," + nodeOf(gate, gate) + ")"});
    EXPECT_EQ(groupNodes("G1"), kAmp + " " + gate);

    // Before the first node: the new node is the one now in front of the location.
    const std::string delay = "ACD_NoiseGate";
    EXPECT_EQ(reported(PresetMessageHelper::getNodeInserted("G1", kAmp, unitNode(delay))),
              Strings{"NodeInserted(G1," + kAmp + "," + nameOf(delay) + "," + nodeOf(delay, delay) + ")"});
    EXPECT_EQ(groupNodes("G1"), delay + " " + kAmp + " " + gate);

    // The meters are no controls a view shows.
    for (const std::string& meter : PresetHandler::nonUiParameters) {
        EXPECT_EQ(nodeOf(kAmp, kAmp).find(" " + meter + " "), std::string::npos) << meter;
    }
}

TEST_F(PresetNodes, ControlsTheModelCannotShowAreLeftOutOfTheInsertedNode)
{
    // The definition is parsed into a copy and changed there. "mode" gets another display type,
    // and "sparkle" is added to the ui list while the second definition text stays as it is.
    auto definition = nlohmann::json::parse(cddDefinitionText("ACD_ChromeGate"));
    for (auto& element : definition["ui"]) {
        if (element["controlId"] == "mode") {
            element["displayType"] = "dial";
        }
    }
    definition["ui"].push_back({{"controlId", "sparkle"},
                                {"displayNames", {{"name32", "Sparkle"}, {"name8", "Sparkle"}}},
                                {"displayType", "knob"}});
    // Must come before the insert, which reads the unit's controls from the translator.
    translator.addCddAcdToDatabase(definition.dump(), acdDefinitionText("ACD_ChromeGate"));

    const Strings events =
        reported(PresetMessageHelper::getNodeInserted("G2", "", unitNode("ACD_ChromeGate")));
    ASSERT_EQ(events.size(), 1u);
    // The "|" in front and the ")" behind pin the whole list: these four controls in this order,
    // with neither "mode" nor "sparkle" among them. One bad control costs only itself, not the
    // node.
    EXPECT_NE(events[0].find("|ACD_ChromeGate|bypass threshold attack release )"), std::string::npos)
        << events[0];
    EXPECT_EQ(log.count("UI parameter is not in CDD file: mode"), 1u);
    EXPECT_EQ(log.count("UI parameter is not in CDD file: sparkle"), 1u);
}

TEST_F(PresetNodes, FailedInsertsArePublishedEmptyOnce)
{
    struct Case
    {
        std::string group;
        std::string location;
        std::string json;
        std::string expected;
        std::string logged;
    };
    // The ways to fail are a location that is not in the group, a group that takes no inserted
    // nodes, text that is not JSON, and an unknown unit. The event repeats the group and location
    // it was sent, followed by an empty name and empty node data.
    const std::vector<Case> cases = {
        {"G1", "nowhere", unitNode("ACD_NoiseGate"), "NodeInserted(G1,nowhere,,{})",
         "Failed to handle NodeInserted message."},
        {"SplitMix", "", unitNode("ACD_NoiseGate"), "NodeInserted(SplitMix,,,{})",
         "Failed to handle NodeInserted message."},
        {"G3", "", "not json", "NodeInserted(G3,,,{})", "Failed to handle NodeInserted message."},
        {"G3", "", unitNode("ACD_NoSuchUnit"), "NodeInserted(G3,,,{})",
         "Failed to handle NodeInserted message."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group + "/" + c.location + "/" + c.json);
        const size_t before = log.count(c.logged);
        // Comparing with a list of one string also rules out a second event for the same failure.
        EXPECT_EQ(reported(PresetMessageHelper::getNodeInserted(c.group, c.location, c.json)),
                  Strings{c.expected});
        EXPECT_EQ(log.count(c.logged), before + 1);
    }
    EXPECT_EQ(groupNodes("G1"), kAmp);
}

TEST_F(PresetNodes, AnInsertOverTheProcessorBudgetIsPublishedEmpty)
{
    Strings last;
    // One unit goes into each group until an insert is refused. How many fit is left open, so the
    // test holds for any budget that runs out within these eight.
    for (const char* group : {"G2", "G3", "G4", "G5", "G6", "G7", "M1", "M2"}) {
        last = reported(PresetMessageHelper::getNodeInserted(group, "", unitNode("ACD_Dremmelor")));
        // The first refusal ends the test, so a plain search of the log is enough and no count is
        // needed.
        if (log.contains("Failed to handle NodeInserted message.")) {
            EXPECT_EQ(last, Strings{zorv::format("NodeInserted(%s,,,{})", group)});
            EXPECT_EQ(groupNodes(group), "");
            return;
        }
    }
    FAIL() << "the budget never ran out";
}

TEST_F(PresetNodes, AReplacedNodeTakesTheOldOnesPlace)
{
    const std::string gate = "ACD_ChromeGate";
    // Puts a second node behind the amp, so that the replacement's position can be told from an
    // append.
    reported(PresetMessageHelper::getNodeInserted("G1", "", unitNode(gate)));
    const std::string amp2 = "ACD_Dremmelor";
    EXPECT_EQ(reported(PresetMessageHelper::getNodeReplaced("G1", kAmp, unitNode(amp2))),
              Strings{"NodeReplaced(G1," + kAmp + "," + nameOf(amp2) + "," + nodeOf(amp2, amp2) + ")"});
    EXPECT_EQ(groupNodes("G1"), amp2 + " " + gate);

    // The amp has just been replaced, so its id is no longer found. This failure is published with
    // an empty replaced id and the name "?", whereas unreadable JSON for an existing node, below,
    // keeps the id and leaves the name empty.
    EXPECT_EQ(reported(PresetMessageHelper::getNodeReplaced("G1", kAmp, unitNode(amp2))),
              Strings{"NodeReplaced(G1,,?,{})"});
    EXPECT_TRUE(log.contains("Can't find replaced node."));
    EXPECT_EQ(reported(PresetMessageHelper::getNodeReplaced("G1", gate, "{")),
              Strings{"NodeReplaced(G1," + gate + ",,{})"});
    EXPECT_TRUE(log.contains("Failed to handle NodeReplaced message."));
    EXPECT_EQ(groupNodes("G1"), amp2 + " " + gate);
}

TEST_F(PresetNodes, MovedAndRemovedNodesAreNamedByTheirUnit)
{
    // The message takes the source group first, but the signal names the destination first: G1 to
    // M3 is published as "M3,G1". The empty field is the location, and the id after it is the
    // node's id in its new group.
    EXPECT_EQ(reported(PresetMessageHelper::getNodeMoved("G1", "M3", kAmp, "")),
              Strings{"NodeMoved(M3,G1," + kAmp + ",," + kAmp + "," + kAmpName + ")"});
    EXPECT_EQ(groupNodes("G1"), "");
    EXPECT_EQ(groupNodes("M3"), kAmp);

    // The same move again fails because the amp has left G1; the new id and the name are then
    // empty.
    EXPECT_EQ(reported(PresetMessageHelper::getNodeMoved("G1", "M3", kAmp, "")),
              Strings{"NodeMoved(M3,G1," + kAmp + ",,,)"});
    EXPECT_TRUE(log.contains("Failed to handle Node Moved message."));

    EXPECT_EQ(reported(PresetMessageHelper::getNodeRemoved("M3", kAmp)),
              Strings{"NodeRemoved(M3," + kAmp + "," + kAmpName + ")"});
    EXPECT_EQ(groupNodes("M3"), "");
    // The amp is already gone from M3, and split1 is a split point that cannot be removed. Both
    // are published with an empty name.
    for (const auto& [group, node] :
         std::vector<std::pair<std::string, std::string>>{{"M3", kAmp}, {"SplitMix", "split1"}}) {
        EXPECT_EQ(reported(PresetMessageHelper::getNodeRemoved(group, node)),
                  Strings{"NodeRemoved(" + group + "," + node + ",)"});
    }
    EXPECT_EQ(log.count("Failed to handle NodeRemoved messages."), 2u);
    // The refused removal must leave split1 in the graph, where it can still be looked up.
    EXPECT_NO_THROW(currentPresetModel.host.getNodeDspUnit("split1"));
}

TEST_F(PresetNodes, TemplateSwitchesPublishTheChainAlsoWhenRefused)
{
    EXPECT_EQ(reported(PresetMessageHelper::getTemplateSwitched("gtrParallel1")),
              Strings{"SignalChainUpdated(type 1,0)"});
    EXPECT_EQ(currentPresetModel.host.getActiveTemplate(), "gtrParallel1");
    // A refused switch publishes the chain of the template still active, so the type stays 1 as
    // after the valid switch.
    EXPECT_EQ(reported(PresetMessageHelper::getTemplateSwitched("gtrSideways")),
              Strings{"SignalChainUpdated(type 1,0)"});
    EXPECT_TRUE(log.contains("Trying to switch to an invalid template with id: gtrSideways"));
    EXPECT_EQ(currentPresetModel.host.getActiveTemplate(), "gtrParallel1");
}

TEST_F(PresetNodes, NodeJsonAndUndoAnswersArePassedOnAndChangeNothing)
{
    EXPECT_EQ(reported(PresetMessageHelper::getNodeJsonResponse("{\"a\":1}", "G1", kAmp)),
              Strings{"NodeJsonResponse({\"a\":1},G1," + kAmp + ")"});
    // The answer names a replaced node, yet the model keeps the amp and no message goes back to
    // the device.
    EXPECT_EQ(reported(PresetMessageHelper::getUndoReplaceNodeResponse("new", kAmp, "G1")),
              Strings{"UndoReplaceNodeResponse(new," + kAmp + ",G1)"});
    EXPECT_EQ(groupNodes("G1"), kAmp);
    EXPECT_TRUE(sent().empty());
}

} // namespace
} // namespace zorv::test
