#include "signal-chain/SignalChainUiModel.h"

#include "shell/testing/HeldConfirmations.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/GroupUiModel.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Ids = std::vector<std::string>;
using Strings = std::vector<std::string>;
using zorv::TemplateType;

zorv::SignalChain chainOf(const std::vector<Ids>& guitar, const std::vector<Ids>& mic = {},
                          TemplateType type = TemplateType::GtrSeries)
{
    zorv::SignalChain chain;
    for (const Ids& group : guitar) {
        chain.guitarGroups.push_back(units(group));
    }
    for (const Ids& group : mic) {
        chain.micGroups.push_back(units(group));
    }
    chain.type = type;
    return chain;
}

Ids order(const GroupUiModel* group)
{
    Ids ids;
    if (group != nullptr) {
        for (const auto& node : group->nodes()) {
            ids.push_back(node->getNodeId().id);
        }
    }
    return ids;
}

NodeId g(unsigned index, const std::string& id)
{
    return NodeId(id, GuitarGroupId{index});
}

PresetListExchangeInfo preset(const char* name, int displayIndex)
{
    PresetListExchangeInfo info;
    info.name = QString::fromUtf8(name);
    info.displayIndex = displayIndex;
    return info;
}

// The chain model over recording managers; every signal it gives is written down in order.
class SignalChainUiModelTest : public NodeModelFixture
{
protected:
    SignalChainUiModelTest()
    {
        qRegisterMetaType<SignalPathTemplate::Type>("SignalPathTemplate::Type");
        mNodeInfo.availableNodeTypes[NodeCategory::FxLoops] = {"ACD_FxLoop1", "ACD_FxLoop2"};
        const auto note = [this](std::string text) { mEvents.push_back(std::move(text)); };
        QObject::connect(&mChain, &SignalChainUiModel::signalChainAboutToBeLoaded,
                         [note](bool scene) { note(scene ? "aboutToBeLoaded scene" : "aboutToBeLoaded"); });
        QObject::connect(&mChain, &SignalChainUiModel::templateTypeChanged,
                         [note](SignalPathTemplate::Type type) { note("template " + std::to_string(type)); });
        QObject::connect(&mChain, &SignalChainUiModel::isEmptyChanged,
                         [note](bool empty) { note(empty ? "empty" : "notEmpty"); });
        QObject::connect(&mChain, &SignalChainUiModel::signalChainLoaded,
                         [note](bool scene) { note(scene ? "loaded scene" : "loaded"); });
        QObject::connect(&mChain, &SignalChainUiModel::splitMixGroupsChanged, [note] { note("splitMix"); });
        QObject::connect(&mChain, &SignalChainUiModel::allNodesReplaced, [note](const QStringList& ids) {
            note("allNodesReplaced " + ids.join(',').toStdString());
        });
        QObject::connect(&mChain, &SignalChainUiModel::updated, [note] { note("updated"); });
        QObject::connect(&mChain, &SignalChainUiModel::nodeInserted,
                         [note](const QString& q, const QString& n) {
                             note("inserted " + q.toStdString() + " " + n.toStdString());
                         });
        QObject::connect(&mChain, &SignalChainUiModel::nodeAboutToBeDeleted,
                         [note](const QString& n) { note("aboutToBeDeleted " + n.toStdString()); });
        QObject::connect(&mChain, &SignalChainUiModel::nodeDeleted,
                         [note](const QString& q, const QString& n) {
                             note("deleted " + q.toStdString() + " " + n.toStdString());
                         });
        QObject::connect(&mChain, &SignalChainUiModel::nodeReplaced,
                         [note](const QString& o, const QString& n) {
                             note("replaced " + o.toStdString() + " by " + n.toStdString());
                         });
        QObject::connect(&mChain, &SignalChainUiModel::nodeMoved, [note](const QString& n, const QString& p) {
            note("moved " + n.toStdString() + " before " + p.toStdString());
        });
        QObject::connect(&mChain, &SignalChainUiModel::presetNameChanged,
                         [note](const QString& name) { note("name " + name.toStdString()); });
        QObject::connect(&mChain, &SignalChainUiModel::isFavoriteChanged,
                         [note](bool favorite) { note(favorite ? "favorite" : "notFavorite"); });
        QObject::connect(&mChain, &SignalChainUiModel::isDirtyChanged,
                         [note](bool dirty) { note(dirty ? "dirty" : "clean"); });
    }

    Strings take()
    {
        Strings events;
        events.swap(mEvents);
        return events;
    }

    void load(const zorv::SignalChain& chain, bool sceneLoaded = false)
    {
        mChain.onCurrentSignalChainChanged(chain, sceneLoaded);
    }

    Strings mEvents;
};

TEST_F(SignalChainUiModelTest, AChainReplacesEveryGroupAndAnnouncesItInOrder)
{
    EXPECT_TRUE(mChain.isEmpty());
    EXPECT_EQ(mChain.mixerGroupModel(), nullptr);

    load(chainOf({{"A", "B"}, {}, {"C"}}, {{"D"}}, TemplateType::GtrParallel1), true);
    EXPECT_EQ(take(), (Strings{"aboutToBeLoaded scene", "template 1", "notEmpty", "loaded scene", "splitMix",
                               "allNodesReplaced ACD_Chorus,ACD_Chorus,ACD_Chorus,ACD_Chorus"}));
    ASSERT_EQ(mChain.numOfGuitarGroups(), 3);
    ASSERT_EQ(mChain.numOfMicGroups(), 1);
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "B"}));
    EXPECT_EQ(order(mChain.micGroupModelForIndex(0)), Ids{"D"});
    EXPECT_EQ(mChain.guitarGroupModelForIndex(0)->parent(), &mChain);
    EXPECT_EQ(mChain.getNotEmptyGroupIndicies(GroupType::Guitar), (QVector<int>{0, 2}));
    EXPECT_EQ(mChain.getNodesCount(GroupType::Guitar), 3);
    EXPECT_EQ(mChain.getNodesCount(GroupType::Mix), 1);
    // Counted across the groups of one kind; malformed text and other kinds find nothing.
    EXPECT_EQ(mChain.getNodeIndex(GroupType::Guitar, "G3$C"), 2);
    EXPECT_EQ(mChain.getNodeIndex(GroupType::Mic, "G3$C"), -1);
    EXPECT_EQ(mChain.getNodeIndex(GroupType::Guitar, "C"), -1);
    EXPECT_EQ(mChain.nodeModelForStringId("no id"), nullptr);
    EXPECT_EQ(mChain.nodeModelForStringId("M1$D")->getNodeId(), NodeId("D", MicGroupId{0}));
    EXPECT_EQ(mChain.groupModelForNodeStringId("G3$C"), mChain.guitarGroupModelForIndex(2));
    for (int index : {-1, 3}) {
        EXPECT_EQ(mChain.groupModelForIndex(GroupType::Guitar, index), nullptr) << index;
    }
    EXPECT_EQ(mChain.groupModelForIndex(GroupType::Split, 0), mChain.micGroupModelForIndex(0));
    ASSERT_NE(mChain.mixerGroupModel(), nullptr);
    ASSERT_NE(mChain.splitterGroupModel(), nullptr);
    EXPECT_EQ(mChain.mixerGroupModel()->size(), 0);
    EXPECT_TRUE(mChain.containsNodeWithQuarneId("ACD_Chorus"));

    // Same template: no template change, everything else again. A series template has no split or mix.
    const QPointer<GroupUiModel> previous = mChain.guitarGroupModelForIndex(0);
    load(chainOf({{"A"}}, {}, TemplateType::GtrParallel1));
    EXPECT_EQ(take(),
              (Strings{"aboutToBeLoaded", "notEmpty", "loaded", "splitMix", "allNodesReplaced ACD_Chorus"}));
    EXPECT_TRUE(previous.isNull());
    for (TemplateType series :
         {TemplateType::GtrSeries, TemplateType::GtrMicSeries, TemplateType::MicSeries}) {
        load(chainOf({}, {}, series));
        EXPECT_EQ(mChain.mixerGroupModel(), nullptr);
        EXPECT_EQ(mChain.splitterGroupModel(), nullptr);
        EXPECT_TRUE(mChain.isEmpty());
    }
}

TEST_F(SignalChainUiModelTest, TheDevicesNodeReportsChangeSingleRows)
{
    load(chainOf({{"A", "B"}}));
    take();
    NodeUiModel* b = mChain.nodeModelForId(g(0, "B"));

    mChain.onNodeInserted(unit("N", "ACD_Bare"), g(0, "B"));
    mChain.onNodeRemoved(g(0, "A"));
    mChain.onNodeReplaced(unit("B2", "ACD_Stack"), g(0, "B"));
    EXPECT_EQ(take(), (Strings{"inserted ACD_Bare G1$N", "notEmpty", "updated", "aboutToBeDeleted G1$A",
                               "deleted ACD_Chorus G1$A", "notEmpty", "updated",
                               "replaced ACD_Chorus by ACD_Stack", "updated"}));
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"N", "B2"}));
    EXPECT_EQ(mChain.nodeModelForId(g(0, "B2")), b) << "a replaced node keeps its model";

    // Reports about nodes or groups the model does not hold change nothing; an insert in front of a
    // node the group lacks inserts nothing but is still announced.
    mChain.onNodeRemoved(g(0, "Z"));
    mChain.onNodeReplaced(unit("Q"), g(5, "B2"));
    mChain.onNodeInserted(unit("Q"), g(4, ""));
    mChain.onNodeInserted(unit("Q"), g(0, "Z"));
    EXPECT_EQ(take(), (Strings{"inserted ACD_Chorus G1$Q", "notEmpty", "updated"}));
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"N", "B2"}));
}

TEST_F(SignalChainUiModelTest, ADraggedNodeWaitsForTheDeviceAndTheConfirmingChainOnlyRenumbers)
{
    load(chainOf({{"A", "B", "C"}, {"D"}}));
    take();
    NodeUiModel* a = mChain.nodeModelForId(g(0, "A"));
    QSignalSpy pending(&mChain, &SignalChainUiModel::pendingMoveChanged);

    // The drag is asked of the device and shown as pending; the rows stay as the device has them.
    mChain.moveNodeTo(g(0, "A"), GroupType::Guitar, 0, 2);
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "B", "C"}));
    ASSERT_EQ(mManager.moves.size(), 1u);
    EXPECT_EQ(mManager.moves[0].inFrontOf, g(0, "C"));
    EXPECT_FALSE(mManager.moves[0].data.isValid());
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(pending.count(), 1);
    EXPECT_EQ(mChain.pendingMoveNode(), "G1$A");
    EXPECT_EQ(mChain.pendingMoveGroupType(), GroupType::Guitar);
    EXPECT_EQ(mChain.pendingMoveGroupIndex(), 0);
    EXPECT_EQ(mChain.pendingMovePosition(), 2);

    // Until the device answers, further drags are dropped; its move report moves the row.
    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 1, 0);
    EXPECT_EQ(mManager.moves.size(), 1u);
    mChain.onNodeMoved(g(0, "A"), g(0, "C"), "A");
    EXPECT_EQ(take(), (Strings{"updated", "moved G1$A before G1$C"}));
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"B", "A", "C"}));
    EXPECT_TRUE(mChain.pendingMoveNode().isEmpty());
    EXPECT_EQ(pending.count(), 2);

    // The same shape renumbers the rows in place: no rebuild, no signal.
    load(chainOf({{"B1", "A1", "C1"}, {"D1"}}));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"B1", "A1", "C1"}));
    EXPECT_EQ(mChain.nodeModelForId(g(0, "A1")), a);

    // Free again: a drag to the end of another group waits too, and the device's report moves it.
    mChain.moveNodeTo(g(0, "A1"), GroupType::Guitar, 1, 5);
    EXPECT_EQ(mManager.moves.back().inFrontOf, g(1, ""));
    EXPECT_EQ(mChain.pendingMovePosition(), 1);
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(1)), Ids{"D1"});
    mChain.onNodeMoved(g(0, "A1"), g(1, ""), "A1");
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(1)), (Ids{"D1", "A1"}));
    // Another shape than the one shown rebuilds everything.
    take();
    load(chainOf({{"B1", "C1"}, {"D1", "A1"}, {"E"}}));
    EXPECT_EQ(take().front(), "aboutToBeLoaded");

    // Drags that name no group or node do nothing and leave the next drag free.
    const std::size_t sent = mManager.moves.size();
    mChain.moveNodeTo(g(0, "B1"), GroupType::Guitar, 7, 0);
    mChain.moveNodeTo(g(0, "B1"), GroupType::Guitar, 0, -1);
    mChain.moveNodeTo(g(0, "Z"), GroupType::Guitar, 1, 0);
    EXPECT_EQ(mManager.moves.size(), sent);
    EXPECT_TRUE(mChain.pendingMoveNode().isEmpty());
    mChain.moveNodeTo(g(0, "B1"), GroupType::Guitar, 2, 0);
    EXPECT_EQ(mManager.moves.size(), sent + 1);
}

// A device that never answers a drag leaves the chain as it was, says so once, and takes the next drag.
TEST_F(SignalChainUiModelTest, AMoveTheDeviceDoesNotMakeEndsUnconfirmed)
{
    load(chainOf({{"A", "B"}}));
    take();
    mChain.setMoveTimeout(10);
    QSignalSpy unconfirmed(&mChain, &SignalChainUiModel::moveNotConfirmed);

    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    EXPECT_EQ(mChain.pendingMoveNode(), "G1$B");
    ASSERT_TRUE(unconfirmed.wait(5000));
    ASSERT_EQ(unconfirmed.count(), 1);
    EXPECT_EQ(unconfirmed[0][0].toString(), "G1$B");
    EXPECT_TRUE(mChain.pendingMoveNode().isEmpty());
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "B"}));
    EXPECT_TRUE(take().empty());

    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    EXPECT_EQ(mManager.moves.size(), 2u);
    // A report in time ends the wait: nothing more is said.
    mChain.onNodeMoved(g(0, "B"), g(0, "A"), "B");
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"B", "A"}));
    EXPECT_FALSE(unconfirmed.wait(50));
    EXPECT_EQ(unconfirmed.count(), 1);
}

// The drag's wait is one of the waits a test holds: held, a drag waits however long the device takes and
// takes no other; run out, it ends unconfirmed as if its time were up; released, a drag still waiting gets
// the chain's own time.
TEST_F(SignalChainUiModelTest, ATestsHoldReachesTheDragsWait)
{
    load(chainOf({{"A", "B"}}));
    take();
    mChain.setMoveTimeout(10);
    QSignalSpy unconfirmed(&mChain, &SignalChainUiModel::moveNotConfirmed);
    std::optional<HeldConfirmations> held(std::in_place);

    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    ASSERT_TRUE(letTimePass(100));
    EXPECT_EQ(mChain.pendingMoveNode(), "G1$B") << "held past the chain's own time";
    EXPECT_EQ(unconfirmed.count(), 0);
    mChain.moveNodeTo(g(0, "A"), GroupType::Guitar, 0, 2);
    EXPECT_EQ(mManager.moves.size(), 1u) << "the drag still waits: no other is taken";

    ConfirmationTimer::runOutForTest();
    ASSERT_EQ(unconfirmed.count(), 1);
    EXPECT_EQ(unconfirmed[0][0].toString(), "G1$B");
    EXPECT_TRUE(mChain.pendingMoveNode().isEmpty());
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "B"}));

    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    EXPECT_EQ(mManager.moves.size(), 2u);
    held.reset();
    ASSERT_TRUE(unconfirmed.wait(5000)) << "released, the chain's own time runs";
    EXPECT_TRUE(mChain.pendingMoveNode().isEmpty());
    take();
}

// The device's refusals reach the views at once: a refused drag ends its wait there and then, without the
// time-out's note after it, and takes the next drag; a refused move that finds no drag waiting says nothing.
TEST_F(SignalChainUiModelTest, TheDevicesRefusalsEndTheirWaitsAtOnce)
{
    load(chainOf({{"A", "B"}}));
    take();
    QSignalSpy inserts(&mChain, &SignalChainUiModel::insertRefused);
    QSignalSpy replaces(&mChain, &SignalChainUiModel::replaceRefused);
    QSignalSpy removes(&mChain, &SignalChainUiModel::removeRefused);
    QSignalSpy moves(&mChain, &SignalChainUiModel::moveRefused);
    QSignalSpy unconfirmed(&mChain, &SignalChainUiModel::moveNotConfirmed);

    mChain.onNodeEditRefused(NodeEdit::Insert);
    mChain.onNodeEditRefused(NodeEdit::Replace);
    mChain.onNodeEditRefused(NodeEdit::Remove);
    mChain.onNodeEditRefused(NodeEdit::Move);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(replaces.count(), 1);
    EXPECT_EQ(removes.count(), 1);
    EXPECT_EQ(moves.count(), 0) << "no drag waits";

    mChain.setMoveTimeout(10);
    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    ASSERT_EQ(mChain.pendingMoveNode(), "G1$B");
    mChain.onNodeEditRefused(NodeEdit::Move);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves[0][0].toString(), "G1$B");
    EXPECT_TRUE(mChain.pendingMoveNode().isEmpty());
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "B"}));
    EXPECT_FALSE(unconfirmed.wait(100)) << "a refused drag is not also said unconfirmed";
    EXPECT_TRUE(take().empty());

    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    EXPECT_EQ(mManager.moves.size(), 2u) << "the next drag is taken";
}

// A refused template switch is told as the template's refusal; the device's other refusals are not the
// chain's to tell, and the chain stays as the device reported it.
TEST_F(SignalChainUiModelTest, ARefusedTemplateIsToldAsTheTemplatesRefusal)
{
    load(chainOf({{"A", "B"}}));
    take();
    QSignalSpy refused(&mChain, &SignalChainUiModel::changeRefused);
    ASSERT_FALSE(mManager.refusalSubscribers.empty());
    for (const DeviceRefusal refusal : {DeviceRefusal::setOutputs1Failed, DeviceRefusal::switchTemplateFailed,
                                        DeviceRefusal::renameSongFailed}) {
        for (const auto& subscriber : mManager.refusalSubscribers) {
            subscriber(refusal);
        }
    }
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused[0][0].toString(), "templateType");
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "B"}));
    EXPECT_TRUE(take().empty());
}

// What a view waiting for a block edit looks at: the unit at a place, and the place of a node.
// The device's refusal of a parameter change names no parameter and moves nothing. The first chain after it
// is the device's account of the preset: over the nodes shown it sets their controls in place (no block is
// built anew, so a knob under the mouse stays), and only the controls it moves say the device refused the
// change. A later chain, one of other nodes, and the chain of a preset loaded since build the blocks anew.
TEST_F(SignalChainUiModelTest, TheChainAfterAParameterRefusalSetsTheControlsShownInPlace)
{
    const auto withSwitch = [](const std::string& id, bool on) {
        return zorv::NodeData{id, "ACD_Chorus", {switchParameter("mode", on)}};
    };
    const auto chainOfSwitches = [&withSwitch](bool aOn, bool bOn, const std::string& second = "B") {
        zorv::SignalChain chain = chainOf({});
        chain.guitarGroups.push_back({withSwitch("A", aOn), withSwitch(second, bOn)});
        return chain;
    };
    // The chain of the device's answer to the request after the refusal, which tells the fate of both
    // flips made here.
    const auto answer = [](zorv::SignalChain chain) {
        chain.answersParameterRefusal = true;
        chain.accountedParameters = {{zorv::GroupId::G1, "A", "mode"}, {zorv::GroupId::G1, "B", "mode"}};
        return chain;
    };
    load(chainOfSwitches(false, false));
    take();
    const QPointer<NodeUiModel> a = mChain.guitarGroupModelForIndex(0)->nodeModelForIndex(0);
    const QPointer<NodeUiModel> b = mChain.guitarGroupModelForIndex(0)->nodeModelForIndex(1);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    auto* modeA = qobject_cast<SwitchParameter*>(a->parametersModel()->parameterById(std::string("mode")));
    auto* modeB = qobject_cast<SwitchParameter*>(b->parametersModel()->parameterById(std::string("mode")));
    ASSERT_NE(modeA, nullptr);
    ASSERT_NE(modeB, nullptr);
    // Both flipped here, shown by the device library's echoes.
    const zorv::DisplayDataVariant on = zorv::TwoPositionSwitchDisplayData{{"On", ""}, true};
    mChain.onParameterUpdateReceived(g(0, "A"), "mode", on, true);
    mChain.onParameterUpdateReceived(g(0, "B"), "mode", on, true);
    ASSERT_EQ(modeA->getPosition(), 1);
    ASSERT_EQ(modeB->getPosition(), 1);

    mChain.onParameterChangeFailed();
    EXPECT_EQ(modeA->getPosition(), 1);
    EXPECT_EQ(modeB->getPosition(), 1) << "nothing moves before the device's account";
    EXPECT_FALSE(modeB->isRefused());

    // The device took the flip of A and refused that of B.
    load(answer(chainOfSwitches(true, false)));
    EXPECT_EQ(take(), Strings{}) << "no block is built anew";
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(modeA->getPosition(), 1);
    EXPECT_FALSE(modeA->isRefused());
    EXPECT_EQ(modeB->getPosition(), 0);
    EXPECT_EQ(modeB->getValue(), QStringLiteral("Off"));
    EXPECT_TRUE(modeB->isRefused());
    EXPECT_TRUE(std::get<zorv::TwoPositionSwitchControlData>(a->getNodeData().parameters[0].controlData)
                    .displayData.state)
        << "the node keeps the device's account";

    // The account is taken: the next chain builds anew.
    load(answer(chainOfSwitches(true, false)));
    EXPECT_EQ(take().front(), "aboutToBeLoaded");
    EXPECT_TRUE(a.isNull());

    mChain.onParameterChangeFailed();
    load(answer(chainOfSwitches(true, false, "C")));
    EXPECT_EQ(take().front(), "aboutToBeLoaded") << "other nodes";
    mChain.onParameterChangeFailed();
    mChain.onPresetLoaded(LoadedPresetInfo{});
    take();
    load(answer(chainOfSwitches(true, false, "C")));
    EXPECT_EQ(take().front(), "aboutToBeLoaded") << "a preset loaded since the refusal";

    // A chain of the same nodes before the answer (a template switch, published from the library's model,
    // which still holds the refused flip) is built anew and leaves the wait to the answer.
    load(chainOfSwitches(false, false));
    take();
    mChain.onParameterUpdateReceived(g(0, "B"), "mode", on, true);
    mChain.onParameterChangeFailed();
    load(chainOfSwitches(false, true));
    const Strings beforeTheAnswer = take();
    ASSERT_FALSE(beforeTheAnswer.empty()) << "the chain before the answer is built anew";
    EXPECT_EQ(beforeTheAnswer.front(), "aboutToBeLoaded");
    auto* rebuiltB = qobject_cast<SwitchParameter*>(
        mChain.guitarGroupModelForIndex(0)->nodeModelForIndex(1)->parametersModel()->parameterById(
            std::string("mode")));
    ASSERT_NE(rebuiltB, nullptr);
    EXPECT_EQ(rebuiltB->getPosition(), 1);
    EXPECT_FALSE(rebuiltB->isRefused());
    load(answer(chainOfSwitches(false, false)));
    EXPECT_EQ(take(), Strings{}) << "the answer is taken in place";
    EXPECT_EQ(rebuiltB->getPosition(), 0);
    EXPECT_TRUE(rebuiltB->isRefused());
}

// Every refusal has its answer, however many come before them: while any is awaited, each answer of the same
// nodes is taken in place, and a refusal said stays said; the wait ends with the last answer. One that does
// not come in its time leaves "not confirmed" on the controls changed here since the device's last word
// until it comes, late, and is taken in place all the same; a chain of other nodes ends the wait. After
// it, the next chain is a chain of its own.
TEST_F(SignalChainUiModelTest, EveryRefusalIsAccountedForAndTheWaitEndsInTime)
{
    const auto chainOfSwitches = [](bool aOn, bool bOn, const std::string& second = "B") {
        zorv::SignalChain chain = chainOf({});
        chain.guitarGroups.push_back({zorv::NodeData{"A", "ACD_Chorus", {switchParameter("mode", aOn)}},
                                      zorv::NodeData{second, "ACD_Chorus", {switchParameter("mode", bOn)}}});
        return chain;
    };
    // The device's answer to one refusal, telling the fate of A's switch or not, with answers still awaited.
    const auto answer = [](zorv::SignalChain chain, bool tellsA, std::size_t awaitedAfter) {
        chain.answersParameterRefusal = true;
        if (tellsA) {
            chain.accountedParameters = {{zorv::GroupId::G1, "A", "mode"}};
        }
        chain.awaitedAccountsAfter = awaitedAfter;
        return chain;
    };
    const auto modeOf = [this](int row) {
        return qobject_cast<SwitchParameter*>(
            mChain.guitarGroupModelForIndex(0)->nodeModelForIndex(row)->parametersModel()->parameterById(
                std::string("mode")));
    };
    // A flip made here, shown by the device library's echo.
    const auto flip = [this](const std::string& node, bool on) {
        mChain.onParameterUpdateReceived(
            g(0, node), "mode", zorv::TwoPositionSwitchDisplayData{{on ? "On" : "Off", ""}, on}, true);
    };
    struct Case
    {
        const char* name;
        int refusals;
    };
    for (const Case& c : {Case{"one refusal", 1}, Case{"two refusals", 2}, Case{"a drag of six", 6}}) {
        SCOPED_TRACE(c.name);
        load(chainOfSwitches(false, false));
        take();
        SwitchParameter* a = modeOf(0);
        SwitchParameter* b = modeOf(1);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        for (int step = 1; step <= c.refusals; ++step) {
            flip("A", step % 2 != 0);
        }
        const bool shown = c.refusals % 2 != 0;
        for (int refusal = 0; refusal < c.refusals; ++refusal) {
            mChain.onParameterChangeFailed();
        }
        // Every flip reached the device before the refusals' requests: the first answer tells their fate.
        // Each answer also holds B on, which the device's own panel flipped.
        for (int refusal = 0; refusal < c.refusals; ++refusal) {
            load(answer(chainOfSwitches(!shown, true), refusal == 0, std::size_t(c.refusals - refusal - 1)));
            EXPECT_EQ(take(), Strings{}) << "answer " << refusal << " is taken in place";
            ASSERT_EQ(modeOf(0), a) << "no block is built anew";
            EXPECT_EQ(a->getPosition(), shown ? 0 : 1) << "the device's state";
            EXPECT_TRUE(a->isRefused()) << "answer " << refusal << " leaves the note";
            EXPECT_EQ(b->getPosition(), 1);
            EXPECT_FALSE(b->isRefused()) << "nobody flipped B here";
        }
        load(answer(chainOfSwitches(!shown, true), false, 0));
        EXPECT_EQ(take().front(), "aboutToBeLoaded") << "no answer is awaited any more";
    }

    // An account moves no block: a drag waiting for the device waits on for its own report.
    load(chainOfSwitches(false, false));
    take();
    flip("A", true);
    mChain.moveNodeTo(g(0, "B"), GroupType::Guitar, 0, 0);
    ASSERT_EQ(mChain.pendingMoveNode(), "G1$B");
    mChain.onParameterChangeFailed();
    load(answer(chainOfSwitches(false, false), true, 0));
    EXPECT_EQ(take(), Strings{});
    EXPECT_TRUE(modeOf(0)->isRefused());
    EXPECT_EQ(mChain.pendingMoveNode(), "G1$B") << "the drag still waits";

    // An answer that comes after its time: until then the flip shows what was sent and says so; the answer
    // is the account of the flip all the same, the block stays, and the next chain is its own.
    const HeldConfirmations held;
    load(chainOfSwitches(false, false));
    take();
    SwitchParameter* a = modeOf(0);
    flip("A", true);
    mChain.onParameterChangeFailed();
    ConfirmationTimer::runOutForTest();
    EXPECT_EQ(a->getPosition(), 1);
    EXPECT_TRUE(a->isUnconfirmed());
    EXPECT_FALSE(a->isRefused());
    EXPECT_FALSE(modeOf(1)->isUnconfirmed()) << "nobody flipped B here";
    load(answer(chainOfSwitches(false, false), true, 0));
    EXPECT_EQ(take(), Strings{}) << "the late answer is taken in place";
    ASSERT_EQ(modeOf(0), a) << "no block is built anew";
    EXPECT_EQ(a->getPosition(), 0) << "the device's state";
    EXPECT_TRUE(a->isRefused());
    EXPECT_FALSE(a->isUnconfirmed());
    load(chainOfSwitches(false, false));
    EXPECT_EQ(take().front(), "aboutToBeLoaded") << "after the answer, a chain of the same nodes is its own";

    // Two refusals, the first answer late: the second answer has its own time, and is taken when it comes.
    load(chainOfSwitches(false, false));
    take();
    a = modeOf(0);
    flip("A", true);
    mChain.onParameterChangeFailed();
    mChain.onParameterChangeFailed();
    ConfirmationTimer::runOutForTest();
    load(answer(chainOfSwitches(true, false), true, 1));
    EXPECT_EQ(take(), Strings{});
    EXPECT_FALSE(a->isRefused()) << "the device took the flip";
    EXPECT_FALSE(a->isUnconfirmed());
    flip("A", false);
    ConfirmationTimer::runOutForTest();
    EXPECT_TRUE(a->isUnconfirmed()) << "the second answer's time ran out too";
    // The flip back came after both requests: the answer holds it, put back over it, and tells nothing of it.
    load(answer(chainOfSwitches(false, false), false, 0));
    EXPECT_EQ(take(), Strings{});
    ASSERT_EQ(modeOf(0), a);
    EXPECT_EQ(a->getPosition(), 0);
    EXPECT_FALSE(a->isRefused());
    EXPECT_FALSE(a->isUnconfirmed());

    // A chain of other nodes while answers are awaited is a preset of its own, and ends the wait.
    mChain.onParameterChangeFailed();
    mChain.onParameterChangeFailed();
    load(chainOfSwitches(false, false, "C"));
    EXPECT_EQ(take().front(), "aboutToBeLoaded");
    load(answer(chainOfSwitches(false, false, "C"), true, 1));
    EXPECT_EQ(take().front(), "aboutToBeLoaded") << "no answer is awaited any more";
}

// The device's echo of the last change of a control made here says the device holds it: a refusal's answer
// that does not come in its time leaves nothing unconfirmed there, on a switch or a block's bypass. An echo
// with a later change of the control still on its way leaves it to the account.
TEST_F(SignalChainUiModelTest, AnEchoOfTheLastChangeMadeHereIsTheDevicesWord)
{
    const HeldConfirmations held;
    for (const bool settled : {true, false}) {
        SCOPED_TRACE(settled ? "the last change echoed" : "a later change on its way");
        zorv::SignalChain chain = chainOf({});
        chain.guitarGroups.push_back({zorv::NodeData{
            "A", "ACD_Chorus", {switchParameter("mode", false), switchParameter("bypass", false)}}});
        load(chain);
        take();
        ParametersModel* parameters =
            mChain.guitarGroupModelForIndex(0)->nodeModelForIndex(0)->parametersModel();
        auto* mode = qobject_cast<SwitchParameter*>(parameters->parameterById(std::string("mode")));
        BypassParameter* bypass = parameters->bypass();
        ASSERT_NE(mode, nullptr);
        ASSERT_NE(bypass, nullptr);
        QSignalSpy bypassNotConfirmed(bypass, &BypassParameter::notConfirmed);
        mChain.onParameterUpdateReceived(g(0, "A"), "mode", zorv::TwoPositionSwitchDisplayData{{"On", ""}, true},
                                         true);
        bypass->setToggledState(true);
        mChain.onParameterChangeConfirmed(g(0, "A"), "mode", settled);
        mChain.onParameterChangeConfirmed(g(0, "A"), "bypass", settled);
        EXPECT_EQ(bypass->isUnreported(), !settled);

        mChain.onParameterChangeFailed();
        ConfirmationTimer::runOutForTest();
        EXPECT_EQ(mode->isUnconfirmed(), !settled);
        EXPECT_EQ(bypassNotConfirmed.count(), settled ? 0 : 1);
        EXPECT_EQ(mode->getPosition(), 1) << "what was sent stays shown";
        EXPECT_TRUE(bypass->isToggled());
    }
}

TEST_F(SignalChainUiModelTest, UnitsAndPlacesInTheGuitarAndMicGroups)
{
    zorv::SignalChain chain = chainOf({{"A", "B"}, {}}, {{"C"}});
    chain.guitarGroups[0][1].quarneId = "ACD_Stack";
    load(chain);

    EXPECT_EQ(mChain.unitAt(GroupType::Guitar, 0, 0), "ACD_Chorus");
    EXPECT_EQ(mChain.unitAt(GroupType::Guitar, 0, 1), "ACD_Stack");
    EXPECT_EQ(mChain.unitAt(GroupType::Mic, 0, 0), "ACD_Chorus");
    for (const auto& [type, group, position] :
         std::vector<std::tuple<GroupType::Type, int, int>>{{GroupType::Guitar, 0, 2},
                                                            {GroupType::Guitar, 0, -1},
                                                            {GroupType::Guitar, 1, 0},
                                                            {GroupType::Guitar, 7, 0},
                                                            {GroupType::Mix, 0, 0}}) {
        EXPECT_TRUE(mChain.unitAt(type, group, position).isEmpty()) << type << " " << group << " " << position;
    }

    const QVariantMap b = mChain.placeOfNode("G1$B");
    EXPECT_EQ(b.value("groupType").toInt(), int(GroupType::Guitar));
    EXPECT_EQ(b.value("groupIndex").toInt(), 0);
    EXPECT_EQ(b.value("position").toInt(), 1);
    const QVariantMap c = mChain.placeOfNode("M1$C");
    EXPECT_EQ(c.value("groupType").toInt(), int(GroupType::Mic));
    EXPECT_EQ(c.value("groupIndex").toInt(), 0);
    EXPECT_EQ(c.value("position").toInt(), 0);
    EXPECT_TRUE(mChain.placeOfNode("G2$B").isEmpty());
    EXPECT_TRUE(mChain.placeOfNode("G1$Z").isEmpty());
    EXPECT_TRUE(mChain.placeOfNode("no node").isEmpty());
}

TEST_F(SignalChainUiModelTest, AnImpulseResponseChangingGroupWaitsForTheDevice)
{
    zorv::SignalChain chain = chainOf({{"A"}, {"B"}});
    chain.guitarGroups[0].push_back({"ACD_UserIRZQV",
                                     "ACD_UserIRZQV",
                                     {knobParameter("level"), listParameter("file", {"Room", "Hall"}, 1)}});
    load(chain);
    take();
    const NodeId ir = g(0, "ACD_UserIRZQV");
    const QString name = mChain.nodeModelForId(ir)->getNodeName();

    mChain.moveNodeTo(ir, GroupType::Guitar, 1, 0);
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), (Ids{"A", "ACD_UserIRZQV"}));
    ASSERT_EQ(mManager.moves.size(), 1u);
    EXPECT_EQ(mManager.moves[0].inFrontOf, g(1, "B"));
    EXPECT_EQ(mManager.moves[0].data.value<NodeDataIR>(), (NodeDataIR{name, 1}));
    EXPECT_TRUE(take().empty());

    // The device's report moves it under the id the device gave it, and frees the next drag.
    mChain.onNodeMoved(ir, g(1, "B"), "ACD_UserIRZQV2");
    EXPECT_EQ(take(), (Strings{"updated", "moved G1$ACD_UserIRZQV before G2$B"}));
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(0)), Ids{"A"});
    EXPECT_EQ(order(mChain.guitarGroupModelForIndex(1)), (Ids{"ACD_UserIRZQV2", "B"}));
    mChain.moveNodeTo(g(0, "A"), GroupType::Guitar, 0, 0);
    EXPECT_EQ(mManager.moves.size(), 2u);
}

TEST_F(SignalChainUiModelTest, ThePresetsNameAndFlagsFollowTheDeviceAndTheApplicationsOwnSelections)
{
    mTestChain.presets.lists[Selection::My] = {preset("Clean", 1), preset("Lead", 2)};
    mTestChain.presets.lists[Selection::Favorite] = {preset("Lead", 2)};

    mChain.onCurrentPresetInfoChanged("Crunch", false, true);
    mChain.onCurrentPresetInfoChanged("Crunch", false, true);
    EXPECT_EQ(take(), (Strings{"name Crunch", "dirty"}));

    // A selection the application announces itself reads the list; the favourites decide the flag.
    mChain.onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::Songs, 2));
    EXPECT_EQ(take(), (Strings{"name Lead", "favorite", "clean"}));
    mChain.onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::UserPresets, 1));
    EXPECT_EQ(take(), (Strings{"name Clean", "notFavorite"}));

    // A slot the list lacks, and the device's own load reports, change nothing here.
    mChain.onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::UserPresets, 9));
    LoadedPresetInfo reported;
    reported.tab = zorv::TabType::UserPresets;
    reported.presetSlot = 2;
    mChain.onPresetLoaded(reported);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(mChain.getPresetName(), "Clean");
}

TEST_F(SignalChainUiModelTest, AuditionsGoToTheManagerWithTheViewsDefaults)
{
    mChain.auditionNode(GroupType::Mic, 1, 2, "ACD_Chorus");
    mChain.auditionNode(GroupType::Guitar, 0, 3, "ACD_UserIRZQV", "Room", 4, false, 7);
    ASSERT_EQ(mManager.auditions.size(), 2u);
    NodeAuditionData expected;
    expected.groupType = GroupType::Mic;
    expected.groupIndex = 1;
    expected.nodeIndex = 2;
    expected.quarneId = "ACD_Chorus";
    expected.addMode = true;
    EXPECT_EQ(mManager.auditions[0], expected);
    expected = NodeAuditionData{"", GroupType::Guitar, 0, 3, "ACD_UserIRZQV", "Room", 4, 7, false};
    EXPECT_EQ(mManager.auditions[1], expected);
}

TEST_F(SignalChainUiModelTest, TheEffectsLoopsAreTheDevicesOwnList)
{
    EXPECT_EQ(mChain.fxLoopQuarneIds(), (QStringList{"ACD_FxLoop1", "ACD_FxLoop2"}));
    mNodeInfo.availableNodeTypes.erase(NodeCategory::FxLoops);
    EXPECT_TRUE(mChain.fxLoopQuarneIds().isEmpty());
    const auto lines = mLog.take();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogCapture::Line& line) {
        return line.text.rfind("Failed to get FX loops: ", 0) == 0 && line.level == spdlog::level::warn;
    }));
}

TEST(ActiveDisplayParametersTest, TheLogLineShortensLongLists)
{
    const auto parameter = [](const char* id, zorv::GroupId group, zorv::DisplayDataVariant data) {
        return zorv::DisplayParameterData{id, "node", group, std::move(data)};
    };
    const zorv::DisplayParameterData knob =
        parameter("gain", zorv::GroupId::G2, zorv::KnobDisplayData{{"5.0", "5"}, 0.5f, "dB"});
    const zorv::DisplayParameterData choice =
        parameter("mode", zorv::GroupId::M1, zorv::MultiDisplayData{{"Hall", "HL"}, 3});
    const zorv::DisplayParameterData cab =
        parameter("cab", zorv::GroupId::SplitMix, zorv::CabDisplayData{{"Twin", "TW"}, "Cab9"});
    const std::string knobText = "DisplayParameterData {id=gain, nodeId=node, groupId=G2, displayData=5.0}";
    const std::string choiceText =
        "DisplayParameterData {id=mode, nodeId=node, groupId=M1, displayData=Hall, 3}";
    const std::string cabText =
        "DisplayParameterData {id=cab, nodeId=node, groupId=SplitMix, displayData=Twin, Cab9}";
    const std::string head = "Active Display Parameters: \nstd::vector {size=";
    const struct
    {
        std::vector<zorv::DisplayParameterData> list;
        std::string text;
    } cases[] = {
        {{}, head + "0, elements=[]}"},
        {{knob}, head + "1, elements=[" + knobText + "]}"},
        {{knob, choice, cab}, head + "3, elements=[" + knobText + ", " + choiceText + ", " + cabText + "]}"},
        {{knob, choice, knob, knob, cab},
         head + "5, elements=[" + knobText + ", " + choiceText + ", ..., " + cabText + "]}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignalChainUiModel::describeActiveDisplayParameters(c.list), c.text);
    }
}

} // namespace
