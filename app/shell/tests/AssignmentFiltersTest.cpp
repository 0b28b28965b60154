/*
 * Checks two filters that decide, from a node's id and group, whether the node is offered for
 * assignment. The split and mix filter is asked directly, while the other one first learns about
 * nodes through insert, replace, remove and whole-chain calls and then answers check from what it
 * learned. A fake provider plays the chain model, which tells that filter which parameters are
 * cabinet or impulse response settings. A node the filter has not been told about is offered,
 * apart from two special ids, so a refusal usually shows that a classification was stored.
 */
#include "shell/NodesWithoutParamsAssignmentFilter.h"
#include "shell/SplitMixAssignmentFilter.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <set>
#include <unordered_map>

namespace {

// Both the id and the kind of group have to match for a refusal. The match is exact and
// case-sensitive: split4 and Split1 are offered in the split and mix group, and split2 is offered
// in a guitar group.
TEST(SplitMixAssignmentFilter, RejectsOnlyTheSplitAndMixPointsOfTheSplitMixSection)
{
    const SplitMixAssignmentFilter filter;
    struct Case
    {
        NodeId node;
        bool offered;
    };
    const Case kCases[] = {
        {NodeId{"split1", SplitMixGroupId{0}}, false},  {NodeId{"split2", SplitMixGroupId{0}}, false},
        {NodeId{"split3", SplitMixGroupId{0}}, false},  {NodeId{"mix1", SplitMixGroupId{0}}, false},
        {NodeId{"mix2", SplitMixGroupId{0}}, false},    {NodeId{"mix3", SplitMixGroupId{0}}, false},
        {NodeId{"split4", SplitMixGroupId{0}}, true},   {NodeId{"Split1", SplitMixGroupId{0}}, true},
        {NodeId{"split2", GuitarGroupId{0}}, true},     {NodeId{"mix1", MicGroupId{0}}, true},
        {NodeId{"ACD_Reverb", GuitarGroupId{2}}, true},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(filter.check(c.node), c.offered) << QString(c.node).toStdString();
    }
}

// This helper and the ones after it differ only in the type of the control data. Its values stay
// at their defaults, as the expected results depend on the kind and the id of a parameter.
zorv::ParameterData knob(const std::string& id)
{
    return {id, zorv::KnobControlData{}};
}
zorv::ParameterData slider(const std::string& id)
{
    return {id, zorv::SliderControlData{}};
}
zorv::ParameterData twoSwitch(const std::string& id)
{
    return {id, zorv::TwoPositionSwitchControlData{}};
}
zorv::ParameterData threeSwitch(const std::string& id)
{
    return {id, zorv::ThreePositionSwitchControlData{}};
}
zorv::ParameterData multi(const std::string& id)
{
    return {id, zorv::MultiControlData{}};
}
zorv::ParameterData cabinet(const std::string& id)
{
    return {id, zorv::CabControlData{}};
}
zorv::ParameterData meter(const std::string& id)
{
    return {id, zorv::MeterControlData{}};
}

// The id also fills the second text field. The parameters are taken by value and moved on, so a
// caller can pass the same list twice.
zorv::NodeData node(const std::string& nodeId, std::vector<zorv::ParameterData> parameters)
{
    return zorv::NodeData{nodeId, nodeId, std::move(parameters)};
}

// Both sets start empty, so a model that was just created treats no parameter as a cabinet or
// impulse response setting until a test names some.
class FakeParameterKinds : public INodeParameterKinds
{
public:
    std::set<std::string> cabinetSettings;
    std::set<std::string> irFilter;

    bool isCabinetSettingsParameter(const std::string& id) const override
    {
        return cabinetSettings.count(id) > 0;
    }
    bool isIRParameter(const std::string& id) const override { return irFilter.count(id) > 0; }
};

class FakeSignalChain : public INodeParameterKindsProvider
{
public:
    std::unordered_map<NodeId, FakeParameterKinds> models;

    // Returns null for a node the chain does not hold. Otherwise the pointer refers into the map
    // and stays valid while other nodes are added, until the entry itself is erased.
    const INodeParameterKinds* parameterKindsForNode(const NodeId& node) const override
    {
        const auto found = models.find(node);
        return found == models.end() ? nullptr : &found->second;
    }
};

class NodesWithoutParamsFilterTest : public testing::Test
{
protected:
    // Whether the node is offered without and with discrete parameters counting.
    std::pair<bool, bool> offered(const NodeId& node)
    {
        // Asks twice, with the flag off and then on, and leaves it off, so that a later plain
        // check in the same test again counts continuous parameters only.
        filter.checkForDiscreteParams = false;
        const bool continuousOnly = filter.check(node);
        filter.checkForDiscreteParams = true;
        const bool withDiscrete = filter.check(node);
        filter.checkForDiscreteParams = false;
        return {continuousOnly, withDiscrete};
    }

    // Must be declared before the filter, which is built from it and is also destroyed before it.
    FakeSignalChain chain;
    NodesWithoutParamsAssignmentFilter filter{chain};
};

// Knobs and sliders are continuous and make a node offered in both modes. Switches, selectors,
// cabinets and meters count only when discrete parameters do. The bypass switch counts in neither
// mode.
TEST_F(NodesWithoutParamsFilterTest, ClassifiesByTheKindsOfParameters)
{
    struct Case
    {
        const char* nodeId;
        std::vector<zorv::ParameterData> parameters;
        std::pair<bool, bool> offered;
    };
    // For ACD_Switches the bypass is passed over and the mode switch remains. It is discrete, so
    // the pair is false without and true with discrete parameters. ACD_BypassOnly has nothing left
    // and is refused both times.
    const Case kCases[] = {
        {"ACD_Empty", {}, {false, false}},
        {"ACD_BypassOnly", {twoSwitch("bypass")}, {false, false}},
        {"ACD_Switches", {twoSwitch("bypass"), threeSwitch("mode")}, {false, true}},
        {"ACD_TwoSwitches", {twoSwitch("bypass"), twoSwitch("bright")}, {false, true}},
        {"ACD_Selectors", {multi("type"), cabinet("cab")}, {false, true}},
        {"ACD_Meter", {meter("level")}, {false, true}},
        {"ACD_Knob", {twoSwitch("bypass"), knob("gain")}, {true, true}},
        {"ACD_KnobAndSwitch", {threeSwitch("mode"), knob("gain"), multi("type")}, {true, true}},
        {"ACD_Slider", {slider("level")}, {true, true}},
    };
    // Its id matches none of the inserted nodes: the stored id comes from the node data, and the
    // position supplies just the group.
    const NodeId position{"ACD_Anything", GuitarGroupId{1}};
    for (const auto& c : kCases) {
        filter.onNodeInserted(node(c.nodeId, c.parameters), position);
        EXPECT_EQ(offered(NodeId{c.nodeId, GuitarGroupId{1}}), c.offered) << c.nodeId;
    }
    // The classification belongs to the group of the insertion point only.
    EXPECT_EQ(offered(NodeId{"ACD_Empty", GuitarGroupId{0}}), std::make_pair(true, true));
    // The index is the same as at insertion but the kind of group differs, so this is still an
    // unknown node.
    EXPECT_EQ(offered(NodeId{"ACD_Empty", MicGroupId{1}}), std::make_pair(true, true));
}

// While the chain model does not know the amp, its two cabinet knobs count as ordinary knobs. Once
// the model names them as cabinet settings they drop out, and the channel switch alone decides,
// giving false and true.
TEST_F(NodesWithoutParamsFilterTest, CabinetAndImpulseResponseSettingsCountOnlyOnceTheChainModelHoldsTheNode)
{
    const std::vector<zorv::ParameterData> amp = {twoSwitch("bypass"), knob("cab1Distance"),
                                                  knob("cab2Distance"), threeSwitch("channel")};
    const NodeId position{"ACD_Amp", GuitarGroupId{0}};

    filter.onNodeInserted(node("ACD_Amp", amp), position);
    EXPECT_EQ(offered(position), std::make_pair(true, true));

    // Removing the node first lets the second insertion start from an unknown node, not from the
    // earlier result.
    filter.onNodeRemoved(position);
    // Indexing creates the model entry, so from here on the provider answers with a pointer
    // instead of null. It is filled before the insertion that should make use of it.
    chain.models[position].cabinetSettings = {"cab1Distance", "cab2Distance"};
    filter.onNodeInserted(node("ACD_Amp", amp), position);
    EXPECT_EQ(offered(position), std::make_pair(false, true));

    const NodeId ir{"ACD_IR", GuitarGroupId{0}};
    chain.models[ir].irFilter = {"lowCut", "highCut"};
    // Both knobs are impulse response settings and the switch is the bypass, so nothing is left to
    // count in either mode.
    filter.onNodeInserted(node("ACD_IR", {knob("lowCut"), knob("highCut"), twoSwitch("bypass")}), ir);
    EXPECT_EQ(offered(ir), std::make_pair(false, false));
}

TEST_F(NodesWithoutParamsFilterTest, ExternalCabinetAndUserImpulseResponsesAreNeverOffered)
{
    const NodeId externalCab{"ACD_ExternalCab", GuitarGroupId{0}};
    const NodeId userIr{"ACD_UserIRZQV_2", MicGroupId{0}};
    // Unknown nodes are offered, except these two, even before any chain has arrived.
    EXPECT_EQ(offered(NodeId{"ACD_Unknown", GuitarGroupId{0}}), std::make_pair(true, true));
    EXPECT_EQ(offered(externalCab), std::make_pair(false, false));
    EXPECT_EQ(offered(userIr), std::make_pair(false, false));

    // A knob would make other nodes offered in both modes. These two stay refused, which shows
    // that the id outweighs the parameters.
    filter.onNodeInserted(node("ACD_ExternalCab", {knob("level")}), externalCab);
    filter.onNodeInserted(node("ACD_UserIRZQV_2", {knob("level")}), userIr);
    EXPECT_EQ(offered(externalCab), std::make_pair(false, false));
    EXPECT_EQ(offered(userIr), std::make_pair(false, false));
    // Only the exact id is the external cabinet.
    EXPECT_EQ(offered(NodeId{"ACD_ExternalCab_1", GuitarGroupId{0}}), std::make_pair(true, true));
}

TEST_F(NodesWithoutParamsFilterTest, ANewChainReplacesEveryClassification)
{
    // The place in the outer list is the group index: ACD_A is in guitar group 0, ACD_B and ACD_C
    // are in guitar group 1.
    zorv::SignalChain first;
    first.guitarGroups = {{node("ACD_A", {})},
                          {node("ACD_B", {knob("gain")}), node("ACD_C", {threeSwitch("mode")})}};
    // The empty first group pushes ACD_D to microphone group 1.
    first.micGroups = {{}, {node("ACD_D", {})}};
    filter.onCurrentSignalChainChanged(first);

    EXPECT_EQ(offered(NodeId{"ACD_A", GuitarGroupId{0}}), std::make_pair(false, false));
    EXPECT_EQ(offered(NodeId{"ACD_B", GuitarGroupId{1}}), std::make_pair(true, true));
    EXPECT_EQ(offered(NodeId{"ACD_C", GuitarGroupId{1}}), std::make_pair(false, true));
    EXPECT_EQ(offered(NodeId{"ACD_D", MicGroupId{1}}), std::make_pair(false, false));
    EXPECT_EQ(offered(NodeId{"ACD_D", GuitarGroupId{1}}), std::make_pair(true, true));

    // Has fewer groups than the first chain. Entries of groups that no longer exist must go as
    // well, so ACD_D becomes unknown and is offered again, while ACD_C is now classified in group
    // 0 only.
    zorv::SignalChain second;
    second.guitarGroups = {{node("ACD_C", {threeSwitch("mode")})}};
    filter.onCurrentSignalChainChanged(second);
    EXPECT_EQ(offered(NodeId{"ACD_A", GuitarGroupId{0}}), std::make_pair(true, true));
    EXPECT_EQ(offered(NodeId{"ACD_C", GuitarGroupId{1}}), std::make_pair(true, true));
    EXPECT_EQ(offered(NodeId{"ACD_D", MicGroupId{1}}), std::make_pair(true, true));
    EXPECT_EQ(offered(NodeId{"ACD_C", GuitarGroupId{0}}), std::make_pair(false, true));
}

TEST_F(NodesWithoutParamsFilterTest, AChainWithMoreGroupsThanHaveNamesIsStillClassified)
{
    // Hides the fixture's member of the same name: this one is the signal chain handed to the
    // filter, not the fake provider.
    zorv::SignalChain chain;
    chain.guitarGroups.resize(8);
    chain.guitarGroups[7] = {node("ACD_A", {})};
    chain.micGroups.resize(5);
    chain.micGroups[4] = {node("ACD_B", {})};
    EXPECT_NO_THROW(filter.onCurrentSignalChainChanged(chain));
    // Refused means classified: a node skipped because of its high group index would be unknown,
    // and so offered.
    EXPECT_FALSE(filter.check(NodeId{"ACD_A", GuitarGroupId{7}}));
    EXPECT_FALSE(filter.check(NodeId{"ACD_B", MicGroupId{4}}));
}

// A replacement is addressed by the old node's position. The old id is forgotten, and the new id
// takes over the same group with its own classification.
TEST_F(NodesWithoutParamsFilterTest, ReplacingAndRemovingMoveTheClassification)
{
    const NodeId old{"ACD_Old", GuitarGroupId{2}};
    filter.onNodeInserted(node("ACD_Old", {}), old);
    filter.onNodeReplaced(node("ACD_New", {threeSwitch("mode")}), old);
    EXPECT_EQ(offered(old), std::make_pair(true, true));
    EXPECT_EQ(offered(NodeId{"ACD_New", GuitarGroupId{2}}), std::make_pair(false, true));

    filter.onNodeRemoved(NodeId{"ACD_New", GuitarGroupId{2}});
    EXPECT_EQ(offered(NodeId{"ACD_New", GuitarGroupId{2}}), std::make_pair(true, true));
}

TEST_F(NodesWithoutParamsFilterTest, DiscreteModeIsAViewProperty)
{
    const NodeId switches{"ACD_Switches", GuitarGroupId{0}};
    filter.storeNodeWithoutParams(switches, {twoSwitch("bypass"), threeSwitch("mode")});
    EXPECT_FALSE(filter.property("checkForDiscreteParams").toBool());
    EXPECT_FALSE(filter.check(switches));
    // setProperty returns true only for a declared property. A misspelt or undeclared name would
    // create a dynamic property, return false and stop the test here.
    ASSERT_TRUE(filter.setProperty("checkForDiscreteParams", true));
    EXPECT_TRUE(filter.check(switches));
    // Without a parent no other QObject deletes the filter, which the fixture holds as a plain
    // member.
    EXPECT_EQ(filter.parent(), nullptr);
}

} // namespace
