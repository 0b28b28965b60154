/*
 * Tests when a candidate unit may be put into a signal chain. Short text lists become device
 * chains that are fed to the chain model, whose node signals keep the processor budget current.
 * The rules object then weighs chain, budget and unit categories against the candidate, the unit
 * it would replace and the line it would go on. One table walks through budget, looper,
 * convolution, cabinet and effects loop rules, and two more tests cover switching rules on and off
 * and the signal that announces a changed answer.
 */
#include "signal-chain/NodeSelectionRestrictions.h"

#include "shell/ProcessorUtilizationProvider.h"
#include "signal-chain/NodeCategoriesProvider.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Restriction = NodeSelectionRestrictions::Restriction;
using Units = std::vector<std::string>;

// Costs in percent of a budget of 100; every unit the tests place has an entry.
const QByteArray kUtilization = R"({"productId": "test", "utilizationBudget": 100, "modules": [
    {"quarneId": "ACD_Chorus", "utilizationPercentage": 1}, {"quarneId": "ACD_Combo", "utilizationPercentage": 1},
    {"quarneId": "ACD_Stack", "utilizationPercentage": 1}, {"quarneId": "ACD_ExternalCab", "utilizationPercentage": 1},
    {"quarneId": "ACD_Snevvel", "utilizationPercentage": 1},
    {"quarneId": "ACD_ZqSpring63Conv", "utilizationPercentage": 1},
    {"quarneId": "ACD_ZqCathedralConv", "utilizationPercentage": 1},
    {"quarneId": "ACD_FxLoop1", "utilizationPercentage": 1}, {"quarneId": "ACD_FxLoop2", "utilizationPercentage": 1},
    {"quarneId": "ACD_FxLoop3", "utilizationPercentage": 1}, {"quarneId": "ACD_FxLoop4", "utilizationPercentage": 1},
    {"quarneId": "ACD_FxLoop5", "utilizationPercentage": 1}, {"quarneId": "ACD_Big", "utilizationPercentage": 60},
    {"quarneId": "ACD_Heavy", "utilizationPercentage": 50}]})";

// "+cab2" marks an amp whose second cabinet is on.
zorv::NodeData node(const std::string& entry, std::size_t row)
{
    // Rows start at 0 on each line, so a guitar unit and a mic unit can both be "n0"; the id tells
    // units apart only within their group.
    const std::string nodeId = "n" + std::to_string(row);
    const std::size_t marker = entry.find("+cab2");
    // Without a marker find returns npos, and substr(0, npos) keeps the whole entry.
    // "ACD_Combo+cab2" becomes ACD_Combo with the switch on, plain "ACD_Combo" the same unit with
    // it off.
    const std::string quarneId = entry.substr(0, marker);
    if (quarneId == "ACD_Combo") {
        return {nodeId, quarneId, {switchParameter("cabsim2enabled", marker != std::string::npos)}};
    }
    return {nodeId, quarneId, {}};
}

// Puts each list into a single group on its line. An empty list still gives one empty group, so
// group 0 exists on both lines even in a chain without units.
zorv::SignalChain chainOf(const Units& guitar, const Units& mic = {})
{
    zorv::SignalChain chain;
    for (const Units* line : {&guitar, &mic}) {
        std::vector<zorv::NodeData> nodes;
        for (std::size_t row = 0; row < line->size(); ++row) {
            nodes.push_back(node((*line)[row], row));
        }
        (line == &guitar ? chain.guitarGroups : chain.micGroups).push_back(std::move(nodes));
    }
    return chain;
}

// The rules over a chain model built from the device's chain, with the processor budget following the
// chain's node signals as the application wires it.
class NodeSelectionRestrictionsTest : public NodeModelFixture
{
protected:
    NodeSelectionRestrictionsTest()
    {
        // QSignalSpy can record an argument of this type only once it is registered with the
        // meta-type system.
        qRegisterMetaType<QList<Restriction>>("QList<NodeSelectionRestrictions::Restriction>");
        // The order matters: the loop cases speak of zero-based positions in this list, so
        // ACD_FxLoop1 is position 0 and ACD_FxLoop5 is position 4.
        mNodeInfo.availableNodeTypes[NodeCategory::FxLoops] = {"ACD_FxLoop1", "ACD_FxLoop2", "ACD_FxLoop3",
                                                               "ACD_FxLoop4", "ACD_FxLoop5"};
        mNodeInfo.availableNodeTypes[NodeCategory::Reverb] = {"ACD_ZqSpring63Conv", "ACD_ZqCathedralConv"};
        mNodeInfo.availableNodeTypes[NodeCategory::Synth] = {"ACD_Snevvel", "ACD_Big", "ACD_Heavy"};
        // Connected here, before connectAll hands the chain to the rules. Qt runs directly
        // connected slots in the order of connection, so the budget has taken in a change before a
        // slot connected later to the same signal runs.
        QObject::connect(&mChain, &SignalChainUiModel::allNodesReplaced, &mUtilization,
                         &ProcessorUtilizationProvider::onAllUnitsReplaced);
        QObject::connect(&mChain, &SignalChainUiModel::nodeInserted, &mUtilization,
                         &ProcessorUtilizationProvider::onUnitInserted);
        QObject::connect(&mChain, &SignalChainUiModel::nodeDeleted, &mUtilization,
                         &ProcessorUtilizationProvider::onUnitDeleted);
    }

    // Gives the rules their three sources at once. The test of missing inputs connects them one by
    // one instead and looks at the answer in between.
    void connectAll()
    {
        mRules.setSignalChain(&mChain);
        mRules.setUtilizationProvider(&mUtilization);
        mRules.setCategoriesProvider(&mCategories);
    }

    ProcessorUtilizationProvider mUtilization{kUtilization};
    NodeCategoriesProvider mCategories{&mNodeInfo};
    // Declared after the two providers and therefore destroyed before them, so the providers
    // outlive the rules that were given their addresses.
    NodeSelectionRestrictions mRules;
};

TEST_F(NodeSelectionRestrictionsTest, EachRuleDecidesOnTheChainAndTheCandidate)
{
    // Budget: ACD_Big at 60 plus ACD_Heavy at 50 makes 110, over the 100 allowed, while Heavy in
    // Big's place leaves 50. Cabinets: ACD_Combo counts one and a dual unit two, so a dual
    // candidate beside Combo makes three and is refused, whereas in Combo's place it makes two and
    // passes.
    const struct
    {
        const char* name;
        Units guitar;
        // Loopers are counted over both lines: one on guitar and one on mic already rule out
        // another on guitar.
        Units mic;
        std::string candidate;
        // Empty when the candidate is added. Otherwise this unit is taken out of the count first,
        // which is why a unit may take the place of its own kind even when the limit is reached.
        std::string replaced;
        // Decides which loops are allowed: the mic line refuses loop 1 but takes loop 3, and a
        // split line refuses loop 3 as well. An ordinary unit such as ACD_Chorus still passes on a
        // mix line.
        GroupType::Type line;
        // Describes the candidate, which is not in the chain yet. Units already placed state their
        // second cabinet through their own parameter.
        bool dualCab;
        bool replacedDualCab;
        bool selectable;
    } cases[] = {
        {"budget: too heavy to add",
         {"ACD_Big"},
         {},
         "ACD_Heavy",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"budget: swapped in",
         {"ACD_Big"},
         {},
         "ACD_Heavy",
         "ACD_Big",
         GroupType::Guitar,
         false,
         false,
         true},
        {"loopers: a third",
         {"ACD_Snevvel"},
         {"ACD_Snevvel"},
         "ACD_Snevvel",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"loopers: one replaced by another",
         {"ACD_Snevvel", "ACD_Snevvel"},
         {},
         "ACD_Snevvel",
         "ACD_Snevvel",
         GroupType::Guitar,
         false,
         false,
         true},
        {"convolution: a second",
         {"ACD_ZqSpring63Conv"},
         {},
         "ACD_ZqCathedralConv",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"convolution: one replaced by another",
         {"ACD_ZqSpring63Conv"},
         {},
         "ACD_ZqCathedralConv",
         "ACD_ZqSpring63Conv",
         GroupType::Guitar,
         false,
         false,
         true},
        {"convolution: another kind of unit",
         {"ACD_ZqSpring63Conv"},
         {},
         "ACD_Chorus",
         "",
         GroupType::Guitar,
         false,
         false,
         true},
        {"cabinets: a dual one beside an amp",
         {"ACD_Combo"},
         {},
         "ACD_Chorus",
         "",
         GroupType::Guitar,
         true,
         false,
         false},
        {"cabinets: a dual one in the amp's place",
         {"ACD_Combo"},
         {},
         "ACD_Chorus",
         "ACD_Combo",
         GroupType::Guitar,
         true,
         false,
         true},
        {"cabinets: an amp beside one with two",
         {"ACD_Combo+cab2"},
         {},
         "ACD_Stack",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"cabinets: replacing a dual block",
         {"ACD_Combo+cab2"},
         {},
         "ACD_Stack",
         "ACD_Combo",
         GroupType::Guitar,
         false,
         true,
         true},
        {"cabinets: the external one never counts",
         {"ACD_Combo", "ACD_ExternalCab"},
         {},
         "ACD_Stack",
         "",
         GroupType::Guitar,
         false,
         false,
         true},
        {"cabinets: the external one is always allowed",
         {"ACD_Combo+cab2"},
         {},
         "ACD_ExternalCab",
         "",
         GroupType::Guitar,
         true,
         false,
         true},
        {"cabinets: a unit of unknown category",
         {},
         {},
         "ACD_Mystery",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"loops: position 4 beside 2",
         {"ACD_FxLoop3"},
         {},
         "ACD_FxLoop5",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"loops: position 3 beside 2",
         {"ACD_FxLoop3"},
         {},
         "ACD_FxLoop4",
         "",
         GroupType::Guitar,
         false,
         false,
         true},
        {"loops: loop 1 on the mic line", {}, {}, "ACD_FxLoop1", "", GroupType::Mic, false, false, false},
        {"loops: loop 3 on the mic line", {}, {}, "ACD_FxLoop3", "", GroupType::Mic, false, false, true},
        {"loops: none on a split line", {}, {}, "ACD_FxLoop3", "", GroupType::Split, false, false, false},
        {"loops: other units on a mix line", {}, {}, "ACD_Chorus", "", GroupType::Mix, false, false, true},
        {"loops: one already there",
         {"ACD_FxLoop1"},
         {},
         "ACD_FxLoop1",
         "",
         GroupType::Guitar,
         false,
         false,
         false},
        {"loops: one replaced by itself",
         {"ACD_FxLoop1"},
         {},
         "ACD_FxLoop1",
         "ACD_FxLoop1",
         GroupType::Guitar,
         false,
         false,
         true},
    };
    connectAll();
    for (const auto& c : cases) {
        // Chain and rules are reused for the whole table, so each round sets every input; one left
        // out would carry over from the case before.
        mChain.onCurrentSignalChainChanged(chainOf(c.guitar, c.mic), false);
        mRules.setQuarneId(QString::fromStdString(c.candidate));
        mRules.setQuarneIdToReplace(QString::fromStdString(c.replaced));
        mRules.setSignalChainLineType(c.line);
        mRules.setDualCabEnabled(c.dualCab);
        mRules.setBlockToReplaceDualCabEnabled(c.replacedDualCab);
        EXPECT_EQ(mRules.canBeSelected(), c.selectable) << c.name;
    }
}

TEST_F(NodeSelectionRestrictionsTest, OnlyTheEnabledRulesAreAskedAndEveryInputMustBeThere)
{
    EXPECT_EQ(NodeSelectionRestrictions::kRestrictionPredicates.size(), 5u);
    // The list reads as empty here although the cabinet rule is applied further down: a list that
    // was never set does not switch the rules off.
    EXPECT_TRUE(mRules.enabledRestrictions().isEmpty());
    mChain.onCurrentSignalChainChanged(chainOf({"ACD_Combo+cab2"}), false);
    mRules.setQuarneId("ACD_Stack");
    mRules.setSignalChain(&mChain);
    mRules.setUtilizationProvider(&mUtilization);
    // The other inputs are in place by now, so the refusal shows that a single absent source is
    // enough for a no.
    EXPECT_FALSE(mRules.canBeSelected()) << "no categories provider";
    mRules.setCategoriesProvider(&mCategories);
    EXPECT_FALSE(mRules.canBeSelected()) << "three cabinets";

    QSignalSpy listed(&mRules, &NodeSelectionRestrictions::enabledRestrictionsChanged);
    // The chain still adds up to three cabinets, two from the amp and one from ACD_Stack, but with
    // just the looper rule enabled nobody asks about them.
    mRules.setEnabledRestriction({NodeSelectionRestrictions::SnevvelEffectsLimit});
    EXPECT_TRUE(mRules.canBeSelected());
    mRules.setEnabledRestriction({NodeSelectionRestrictions::SnevvelEffectsLimit,
                                  NodeSelectionRestrictions::ComboHalfStackCabinetsLimit});
    EXPECT_FALSE(mRules.canBeSelected());
    // An empty list set on purpose means that no rule is asked, unlike the untouched list at the
    // start, so the same three cabinets pass.
    mRules.setEnabledRestriction({});
    EXPECT_TRUE(mRules.canBeSelected());
    mRules.setEnabledRestriction({});
    // Four calls of the setter give four signals, the last one repeating an empty list.
    EXPECT_EQ(listed.count(), 4) << "announced also when nothing changed";

    // No rule is enabled at this point, so the refusal comes from the empty candidate id alone.
    mRules.setQuarneId("");
    EXPECT_FALSE(mRules.canBeSelected());
}

TEST_F(NodeSelectionRestrictionsTest, TheAnswerFollowsTheChainAndTheInputsUntilTurnedOff)
{
    connectAll();
    QSignalSpy answers(&mRules, &NodeSelectionRestrictions::canBeSelectedChanged);
    // With no candidate chosen the answer is no before and after this chain arrives, so nothing is
    // announced until ACD_Stack is set and makes two cabinets.
    mChain.onCurrentSignalChainChanged(chainOf({"ACD_Combo"}), false);
    mRules.setQuarneId("ACD_Stack");
    // Has to be an ASSERT, because takeFirst on an empty list is not allowed. Taking the entry
    // also brings the count back to zero for the next step.
    ASSERT_EQ(answers.count(), 1);
    EXPECT_TRUE(answers.takeFirst().at(0).toBool());

    // The device turns the amp's second cabinet on: three cabinets.
    const NodeId amp("n0", GuitarGroupId{0});
    // The parameter report alone has to trigger a new answer: the amp now counts two cabinets and
    // ACD_Stack is the third. No unit was inserted or removed.
    mChain.onParameterUpdateReceived(amp, "cabsim2enabled",
                                     zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_FALSE(answers.takeFirst().at(0).toBool());
    // The line matters to the effects loops only; the same answer is never announced twice.
    mRules.setSignalChainLineType(GroupType::Mic);
    mRules.setDualCabEnabled(false);
    EXPECT_EQ(answers.count(), 0);

    mRules.setEnableAutomaticRecalculations(false);
    mChain.onCurrentSignalChainChanged(chainOf({}), false);
    EXPECT_EQ(answers.count(), 0);
    // The last announced answer was no, yet reading gives yes for the emptied chain, so the value
    // is worked out on reading and not taken from the last announcement.
    EXPECT_TRUE(mRules.canBeSelected()) << "the property still answers when read";
    mRules.setEnableAutomaticRecalculations(true);
    mRules.setQuarneId("ACD_Heavy");
    // Big's 60 and the candidate's 50 exceed the budget, which turns the answer to no. The helper
    // names the unit "n0" for row 0, and the removal below relies on that id.
    mChain.onNodeInserted(node("ACD_Big", 0), NodeId("", GuitarGroupId{0}));
    mChain.onNodeRemoved(NodeId("n0", GuitarGroupId{0}));
    // The first yes has arrived by the time ACD_Heavy is the candidate for the empty chain, the no
    // comes with the insertion and the second yes with the removal.
    ASSERT_EQ(answers.count(), 3) << "the chain is followed again";
    EXPECT_EQ(
        (std::vector<bool>{answers[0].at(0).toBool(), answers[1].at(0).toBool(), answers[2].at(0).toBool()}),
        (std::vector<bool>{true, false, true}));

    // A provider that went away leaves nothing to check against.
    auto categories = std::make_unique<NodeCategoriesProvider>(&mNodeInfo);
    mRules.setCategoriesProvider(categories.get());
    EXPECT_TRUE(mRules.canBeSelected());
    // The provider is destroyed without a call to the rules, so they must notice by themselves
    // that it is gone.
    categories.reset();
    EXPECT_FALSE(mRules.canBeSelected());
}

} // namespace
