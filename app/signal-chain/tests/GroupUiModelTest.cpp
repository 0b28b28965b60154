/*
 * Checks the list model that holds one group's node models: filling, role lookups, inserting,
 * removing, moving, renumbering and destruction. The tests build groups through makeGroup or
 * guitarGroup, attach signal spies after any filling that should not be counted, make one change,
 * then compare the announced rows with the resulting order. Node ids pair a string with a group
 * id, so several tests reuse a known string under another group to show that both parts must
 * match. An item-model tester stays attached to each group that makeGroup builds and checks the
 * model's signals alongside the explicit expectations.
 */
#include "signal-chain/GroupUiModel.h"

#include "signal-chain/NodeUiModel.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<std::string>;

// Groups under a chain model, as the chain builds them, each watched by the item-model tester (its
// complaints are Qt warnings, which fail the test).
class GroupUiModelTest : public NodeModelFixture
{
protected:
    GroupUiModelTest()
    {
        // FakeNodeInfoProvider throws for ids that no category lists, and tests below build
        // ACD_Delay units.
        mNodeInfo.availableNodeTypes[NodeCategory::Modulation].push_back("ACD_Delay");
        // QSignalSpy can record a signal argument only if its type is known to the meta-type
        // system, and the row signals carry QModelIndex arguments.
        qRegisterMetaType<QModelIndex>("QModelIndex");
    }

    GroupUiModel& makeGroup(GroupType::Type type = GroupType::Guitar)
    {
        // The chain is passed as the parent and so owns the group. The reference handed back needs
        // no deletion by the test.
        auto* group = new GroupUiModel(mAssets.get(), mNodeInfo, mManager, mScenes, type, &mChain);
        mTesters.push_back(std::make_unique<QAbstractItemModelTester>(
            group, QAbstractItemModelTester::FailureReportingMode::Warning));
        return *group;
    }

    // A guitar group G2 holding the nodes in this order.
    GroupUiModel& guitarGroup(const Ids& nodeIds)
    {
        GroupUiModel& group = makeGroup();
        // The index is zero-based while the printed name counts from one: 1 gives G2, the group
        // that g2() builds ids for.
        group.fillFrom(units(nodeIds), 1);
        return group;
    }

    // With an empty id the result names no node. insertNode and moveNode take that as "at the
    // end".
    static NodeId g2(const std::string& id) { return NodeId(id, GuitarGroupId{1}); }

    static Ids order(const GroupUiModel& group)
    {
        Ids ids;
        for (const auto& node : group.nodes()) {
            ids.push_back(node->getNodeId().id);
        }
        return ids;
    }

    // Declared in this class, so the testers are destroyed before the base fixture's members,
    // including the chain that owns the groups.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> mTesters;
};

TEST_F(GroupUiModelTest, AFilledGroupShowsOneNodeModelPerNodeInItsOwnGroup)
{
    // Each case pairs the zero-based index given to fillFrom with the ids it must produce: index 2
    // of a guitar group becomes GuitarGroupId{2} and prints as "G3$b".
    struct Case
    {
        GroupType::Type type;
        int index;
        GroupIdVariant group;
        QString printed;
    };
    for (const Case& c : {Case{GroupType::Guitar, 2, GuitarGroupId{2}, QStringLiteral("G3$b")},
                          Case{GroupType::Mic, 1, MicGroupId{1}, QStringLiteral("M2$b")}}) {
        SCOPED_TRACE(c.printed.toStdString());
        GroupUiModel& group = makeGroup(c.type);
        // The spies are attached before filling, because the fill itself must be announced as one
        // reset and one size change, not as row inserts.
        QSignalSpy resets(&group, &GroupUiModel::modelReset);
        QSignalSpy sizes(&group, &GroupUiModel::sizeChanged);

        group.fillFrom(std::vector<zorv::NodeData>{unit("a"), unit("b", "ACD_Delay")}, c.index);

        EXPECT_EQ(resets.count(), 1);
        ASSERT_EQ(sizes.count(), 1);
        EXPECT_EQ(sizes.at(0).at(0).toInt(), 2);
        EXPECT_EQ(group.rowCount(), 2);
        EXPECT_EQ(group.property("size").toInt(), 2);
        EXPECT_EQ(order(group), (Ids{"a", "b"}));

        NodeUiModel* second = group.nodeModelForIndex(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getNodeId(), NodeId("b", c.group));
        EXPECT_EQ(second->getQuarneId(), QStringLiteral("ACD_Delay"));
        // The node found the chain above its group: it has its parameters.
        EXPECT_EQ(second->parent(), &group);
        ASSERT_NE(second->parametersModel(), nullptr);

        EXPECT_TRUE(group.containsNodeWithId(c.printed));
        // G1 is neither case's group, so a lookup that compared just the part after the "$" would
        // fail here.
        EXPECT_FALSE(group.containsNodeWithId(QStringLiteral("G1$b")));
        EXPECT_TRUE(group.containsNodeWithQuarneId(QStringLiteral("ACD_Delay")));
        EXPECT_FALSE(group.containsNodeWithQuarneId(QStringLiteral("ACD_Combo")));
        EXPECT_EQ(group.nodeIndexForId(NodeId("b", c.group)), 1);
        EXPECT_EQ(group.nodeModelForId(NodeId("b", c.group)), second);
        // The same node id in another group is another node.
        EXPECT_EQ(group.nodeIndexForId(NodeId("b", SplitMixGroupId{})), -1);
        EXPECT_EQ(group.nodeModelForId(NodeId("b", SplitMixGroupId{})), nullptr);
        EXPECT_EQ(group.findNode(NodeId("x", c.group)), group.nodes().end());
    }
}

TEST_F(GroupUiModelTest, TheViewsReachTheNodeModelsThroughOneRoleAndBoundedLookups)
{
    GroupUiModel& group = guitarGroup({"a", "b"});

    // The role is written as a number here and by its enum name below, so a changed enum value or
    // role name fails the test. QML delegates bind to the name "nodeModel".
    EXPECT_EQ(group.roleNames(), (QHash<int, QByteArray>{{257, "nodeModel"}}));
    EXPECT_EQ(group.data(group.index(0), 257).value<NodeUiModel*>(), group.nodeModelForIndex(0));
    EXPECT_EQ(group.data(group.index(1), GroupUiModel::NodeModelRole).value<NodeUiModel*>(),
              group.nodes()[1].get());
    EXPECT_FALSE(group.data(group.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(group.data(group.index(0), 258).isValid());
    // Row 2 is one past the last of the two rows. It must give an invalid QVariant, as must an
    // invalid index.
    EXPECT_FALSE(group.data(group.index(2), 257).isValid());
    EXPECT_FALSE(group.data(QModelIndex(), 257).isValid());

    EXPECT_EQ(group.nodeModelForIndex(-1), nullptr);
    EXPECT_EQ(group.nodeModelForIndex(2), nullptr);

    registerGroupUiModelQmlTypes();
    // qmlTypeId gives -1 for a type that is not registered, so zero or more means the registration
    // worked.
    EXPECT_GE(qmlTypeId("com.quarne.SignalChain", 1, 0, "GroupUiModel"), 0);
    // The views must never take a row's node model into their own keeping.
    EXPECT_EQ(QQmlEngine::objectOwnership(group.nodeModelForIndex(0)), QQmlEngine::CppOwnership);
}

TEST_F(GroupUiModelTest, SplitAndMixGroupsHoldTheirPoints)
{
    const std::vector<zorv::SplitMixData> points{{"split1", {}}, {"split2", {}}};
    for (GroupType::Type type : {GroupType::Split, GroupType::Mix}) {
        GroupUiModel& group = makeGroup(type);
        QSignalSpy sizes(&group, &GroupUiModel::sizeChanged);

        // Points are filled without an index, since SplitMixGroupId carries no number. Split and
        // mix groups therefore produce equal node ids, and just the category tells their nodes
        // apart.
        group.fillFrom(points);

        ASSERT_EQ(sizes.count(), 1);
        EXPECT_EQ(sizes.at(0).at(0).toInt(), 2);
        // Asserted rather than expected, because the lines below dereference the second row's
        // model.
        ASSERT_EQ(group.size(), 2);
        const NodeUiModel* second = group.nodeModelForIndex(1);
        EXPECT_EQ(second->getNodeId(), NodeId("split2", SplitMixGroupId{}));
        EXPECT_TRUE(second->isSplitMix());
        EXPECT_EQ(second->category(),
                  type == GroupType::Mix ? NodeCategory::TwoInOneOut : NodeCategory::OneInTwoOut);
        EXPECT_TRUE(group.containsNodeWithId(QStringLiteral("SplitMix$split1")));
    }
}

TEST_F(GroupUiModelTest, AnInsertAnnouncesTheRowItTakes)
{
    struct Case
    {
        const char* name;
        // Turned into an id by g2(), so the empty string becomes the "at the end" marker.
        std::string inFrontOf; // empty: at the end
        int row;
        Ids order;
    };
    const std::vector<Case> cases = {
        {"at the end", "", 2, {"a", "b", "new"}},
        {"in front of the first", "a", 0, {"new", "a", "b"}},
        {"in front of the second", "b", 1, {"a", "new", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupUiModel& group = guitarGroup({"a", "b"});
        QSignalSpy inserted(&group, &GroupUiModel::rowsInserted);
        QSignalSpy sizes(&group, &GroupUiModel::sizeChanged);

        group.insertNode(unit("new", "ACD_Delay"), g2(c.inFrontOf));

        ASSERT_EQ(inserted.count(), 1);
        // rowsInserted carries parent, first and last. An invalid parent means a top-level row,
        // and first equals last because one row is added.
        EXPECT_FALSE(inserted.at(0).at(0).value<QModelIndex>().isValid());
        EXPECT_EQ(inserted.at(0).at(1).toInt(), c.row);
        EXPECT_EQ(inserted.at(0).at(2).toInt(), c.row);
        ASSERT_EQ(sizes.count(), 1);
        EXPECT_EQ(sizes.at(0).at(0).toInt(), 3);
        EXPECT_EQ(order(group), c.order);
        const NodeUiModel* added = group.nodeModelForIndex(c.row);
        EXPECT_EQ(added->getNodeId(), g2("new"));
        EXPECT_EQ(added->getQuarneId(), QStringLiteral("ACD_Delay"));
        EXPECT_EQ(added->parent(), &group);
    }
}

TEST_F(GroupUiModelTest, AnInsertInFrontOfANodeElsewhereChangesNothing)
{
    GroupUiModel& group = guitarGroup({"a", "b"});
    // Watches the signal sent before an insert, so even an insert that was begun and then given up
    // would be counted.
    QSignalSpy inserted(&group, &GroupUiModel::rowsAboutToBeInserted);
    QSignalSpy sizes(&group, &GroupUiModel::sizeChanged);
    // Node models are children of their group, so this count reveals one that was created and not
    // destroyed.
    const int children = group.children().size();

    group.insertNode(unit("new"), g2("missing"));
    // The node id exists, but in another group.
    group.insertNode(unit("new"), NodeId("a", MicGroupId{1}));

    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(sizes.count(), 0);
    EXPECT_EQ(order(group), (Ids{"a", "b"}));
    // The node model made for the insert is not left behind.
    EXPECT_EQ(group.children().size(), children);
}

TEST_F(GroupUiModelTest, ARemovedRowsNodeModelGoesOnlyAfterTheRemovalIsAnnounced)
{
    GroupUiModel& group = guitarGroup({"a"});
    // A QPointer turns null when its object is destroyed, which lets the handlers below record
    // whether the node model still exists at each signal.
    QPointer<NodeUiModel> node = group.nodeModelForIndex(0);
    std::vector<std::string> events;
    QObject::connect(&group, &GroupUiModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex& parent, int first, int last) {
                         // First and last row are written side by side, so removing row 0 alone
                         // reads "about 00". A "!" would mark an unexpected valid parent.
                         events.push_back("about " + std::to_string(first) + std::to_string(last) +
                                          (parent.isValid() ? "!" : ""));
                     });
    QObject::connect(&group, &GroupUiModel::rowsRemoved,
                     [&] { events.push_back(node ? "removed, alive" : "removed, gone"); });
    QObject::connect(&group, &GroupUiModel::sizeChanged, [&](int size) {
        events.push_back("size " + std::to_string(size) + (node ? ", alive" : ", gone"));
    });

    // Neither id matches: the first has the right string in the wrong group, the second an unknown
    // string. Both calls must stay silent.
    group.removeNode(NodeId("a", MicGroupId{1}));
    group.removeNode(g2("missing"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group.size(), 1);

    group.removeNode(g2("a"));

    // Views may still use the node model while handling rowsRemoved, so it has to outlive that
    // signal. By the time sizeChanged arrives it is gone.
    EXPECT_EQ(events, (std::vector<std::string>{"about 00", "removed, alive", "size 0, gone"}));
    EXPECT_EQ(group.rowCount(), 0);
    EXPECT_TRUE(node.isNull());
}

TEST_F(GroupUiModelTest, AMoveKeepsTheNodeModelAndAnnouncesItsDestination)
{
    struct Case
    {
        const char* name;
        std::string node;
        std::string inFrontOf; // empty: to the end
        int source;
        // Counted in rows before the move, as Qt's rowsMoved does. Moving "a" from row 0 in front
        // of "c" announces 2, though "a" ends up in row 1; moving it to the end of three rows
        // announces 3.
        int destination; // -1: no move at all
        Ids order;
    };
    const std::vector<Case> cases = {
        {"first in front of third", "a", "c", 0, 2, {"b", "a", "c"}},
        {"first to the end", "a", "", 0, 3, {"b", "c", "a"}},
        {"last in front of first", "c", "a", 2, 0, {"c", "a", "b"}},
        {"second in front of first", "b", "a", 1, 0, {"b", "a", "c"}},
        {"in front of itself", "b", "b", 1, -1, {"a", "b", "c"}},
        {"in front of its successor", "a", "b", 0, -1, {"a", "b", "c"}},
        {"last to the end", "c", "", 2, -1, {"a", "b", "c"}},
        {"a node elsewhere", "missing", "a", 0, -1, {"a", "b", "c"}},
        {"in front of a node elsewhere", "a", "missing", 0, -1, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupUiModel& group = guitarGroup({"a", "b", "c"});
        // Taken before the move, to prove afterwards that the same object was moved and not
        // rebuilt. It is compared only in the cases that do move.
        const NodeUiModel* moving = group.nodeModelForId(g2(c.node));
        QSignalSpy moved(&group, &GroupUiModel::rowsMoved);
        QSignalSpy sizes(&group, &GroupUiModel::sizeChanged);
        QSignalSpy resets(&group, &GroupUiModel::modelAboutToBeReset);

        group.moveNode(g2(c.node), g2(c.inFrontOf));

        EXPECT_EQ(order(group), c.order);
        EXPECT_EQ(sizes.count(), 0);
        EXPECT_EQ(resets.count(), 0);
        if (c.destination < 0) {
            EXPECT_EQ(moved.count(), 0);
            continue;
        }
        ASSERT_EQ(moved.count(), 1);
        // The arguments are source parent, first, last, destination parent and destination row,
        // hence positions 1, 2 and 4.
        const QList<QVariant>& announced = moved.at(0);
        EXPECT_EQ(announced.at(1).toInt(), c.source);
        EXPECT_EQ(announced.at(2).toInt(), c.source);
        EXPECT_EQ(announced.at(4).toInt(), c.destination);
        EXPECT_EQ(group.nodeModelForId(g2(c.node)), moving);
    }
}

TEST_F(GroupUiModelTest, RenumberedNodesKeepTheirModelsAndTakeTheNewIdsInRowOrder)
{
    GroupUiModel& group = guitarGroup({"a", "b"});
    const NodeUiModel* first = group.nodeModelForIndex(0);
    QSignalSpy changed(&group, &GroupUiModel::dataChanged);
    QSignalSpy sizes(&group, &GroupUiModel::sizeChanged);

    // New ids are matched by row, not by old id: row 0 becomes "a2" and row 1 "b2". Views keep
    // their node models, as the pointer check below shows.
    group.updateNodeIds(units({"a2", "b2"}));

    EXPECT_EQ(order(group), (Ids{"a2", "b2"}));
    EXPECT_EQ(group.nodeModelForIndex(0), first);
    EXPECT_EQ(group.nodeIndexForId(g2("b2")), 1);
    EXPECT_TRUE(group.containsNodeWithId(QStringLiteral("G2$a2")));
    EXPECT_EQ(sizes.count(), 0);

    // A list that does not fit renames what it can and touches nothing beyond.
    group.updateNodeIds(units({"a3"}));
    EXPECT_EQ(order(group), (Ids{"a3", "b2"}));
    group.updateNodeIds(units({"a4", "b4", "c4"}));
    EXPECT_EQ(order(group), (Ids{"a4", "b4"}));
}

TEST_F(GroupUiModelTest, TheNodeModelsGoWithTheGroup)
{
    GroupUiModel* group = &guitarGroup({"a", "b"});
    // Nodes that arrived by insertion or changed rows must be owned like the filled ones. The rows
    // go from a, b to c, a, b and then to c, b, a.
    group->insertNode(unit("c"), g2("a"));
    group->moveNode(g2("a"), g2(""));
    std::vector<QPointer<NodeUiModel>> nodes;
    for (const auto& node : group->nodes()) {
        nodes.emplace_back(node.get());
    }

    // The testers go first, so none is still attached to the group when it is destroyed. Deleting
    // a QObject also takes it off its parent's child list, so the chain will not delete it again.
    mTesters.clear();
    delete group;

    for (const QPointer<NodeUiModel>& node : nodes) {
        EXPECT_TRUE(node.isNull());
    }
}

} // namespace
