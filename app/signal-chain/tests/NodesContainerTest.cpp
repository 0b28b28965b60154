#include "signal-chain/NodesContainer.h"
#include "signal-chain/NodesFilterWrapper.h"

#include "log/testing/LogCapture.h"
#include "notifications/testing/HeldNotices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const NodeId kA{"ACD_Echo", GuitarGroupId{0}};
const NodeId kB{"ACD_Chorus", GuitarGroupId{0}};
const NodeId kC{"ACD_Echo", MicGroupId{0}}; // same SDK id as kA, another group
const NodeId kD{"ACD_Reverb", GuitarGroupId{3}};

const std::string kConflictText = "Block Can Not Be Assigned To This Assignment Type";

// Refuses the nodes it is told to.
class RefusingFilter : public NodesFilter
{
public:
    std::set<std::string> refused; // printed node ids

    bool check(const NodeId& node) const override { return refused.count(QString(node).toStdString()) == 0; }
    void refuse(const NodeId& node) { refused.insert(QString(node).toStdString()); }
};

class NodesContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mailbox().dispose(MailboxEventType::BlockAssignmentConflict);
        const char* const kSignals[] = {"nodeIdsChanged", "multipleSelectionModeEnabledChanged",
                                        "maxNumOfNodesChanged", "filterChanged", "isEmptyChanged"};
        for (const char* name : kSignals) {
            const QMetaObject& meta = NodesContainer::staticMetaObject;
            for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
                const QMetaMethod method = meta.method(index);
                if (method.methodType() == QMetaMethod::Signal && method.name() == name) {
                    spies.push_back(std::make_unique<QSignalSpy>(
                        &container, ("2" + method.methodSignature()).constData()));
                }
            }
        }
        ASSERT_EQ(spies.size(), 5u);
    }
    void TearDown() override { mailbox().dispose(MailboxEventType::BlockAssignmentConflict); }

    // The signals emitted since the last call, in emission order as far as counts can tell: each entry is a
    // signal name with its count.
    std::vector<std::pair<std::string, int>> emitted()
    {
        std::vector<std::pair<std::string, int>> result;
        for (const auto& spy : spies) {
            if (!spy->isEmpty()) {
                const QByteArray signature = spy->signal();
                result.emplace_back(signature.left(signature.indexOf('(')).toStdString(), spy->count());
                spy->clear();
            }
        }
        return result;
    }

    static std::vector<std::pair<std::string, int>> listChanged()
    {
        return {{"nodeIdsChanged", 1}, {"isEmptyChanged", 1}};
    }

    NodesContainer container;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(NodesContainerTest, ANewContainerIsEmptyAndUnbounded)
{
    EXPECT_TRUE(container.isEmpty());
    EXPECT_TRUE(container.property("isEmpty").toBool());
    EXPECT_TRUE(container.getNodeIds().isEmpty());
    EXPECT_EQ(container.getMaxNumOfNodes(), 2147483647);
    EXPECT_TRUE(container.isMultipleSelectionModeEnabled());
    EXPECT_EQ(container.getFilter(), nullptr);
    EXPECT_TRUE(container.acceptable(kA));
}

TEST_F(NodesContainerTest, AddNodeAppendsInOrderAndAnnouncesTheList)
{
    // Announced in this order: the list, then its emptiness.
    std::vector<std::string> order;
    QObject::connect(&container, &NodesContainer::nodeIdsChanged, [&order] { order.push_back("nodeIds"); });
    QObject::connect(&container, &NodesContainer::isEmptyChanged, [&order] { order.push_back("isEmpty"); });

    container.addNode(kA);
    container.addNode(kC); // equal SDK id, other group: another node
    container.addNode(kB);

    EXPECT_EQ(container.getNodeIds(), (QVector<NodeId>{kA, kC, kB}));
    EXPECT_EQ(container.property("nodeIds").value<QVector<NodeId>>(), (QVector<NodeId>{kA, kC, kB}));
    EXPECT_FALSE(container.isEmpty());
    EXPECT_TRUE(container.contains(kC));
    EXPECT_FALSE(container.contains(kD));
    EXPECT_EQ(order,
              (std::vector<std::string>{"nodeIds", "isEmpty", "nodeIds", "isEmpty", "nodeIds", "isEmpty"}));
}

// The callers are views: an exception would end the editor, so the caller error is logged instead.
TEST_F(NodesContainerTest, AddingADuplicateOrBeyondTheLimitIsLoggedAndChangesNothing)
{
    container.addNode(kA);
    container.setMaxNumOfNodes(2);
    emitted();
    LogCapture log;

    EXPECT_FALSE(container.canAddNode(kA));
    EXPECT_NO_THROW(container.addNode(kA));
    EXPECT_EQ(log.linesContaining("[error] NodesContainer::cannot add node to container"), 1) << log.text();

    container.addNode(kB);
    emitted();
    EXPECT_FALSE(container.canAddNode(kD));
    EXPECT_NO_THROW(container.addNode(kD));
    EXPECT_EQ(log.linesContaining("NodesContainer::cannot add node to container"), 2) << log.text();

    EXPECT_EQ(container.getNodeIds(), (QVector<NodeId>{kA, kB}));
    EXPECT_TRUE(emitted().empty());
    EXPECT_TRUE(heldNotices().empty());
}

TEST_F(NodesContainerTest, ARefusedNodeBecomesANoticeNotAnError)
{
    RefusingFilter filter;
    filter.refuse(kB);
    container.setFilter(&filter);
    container.addNode(kA);
    emitted();

    EXPECT_FALSE(container.acceptable(kB));
    EXPECT_FALSE(container.canAddNode(kB));
    EXPECT_NO_THROW(container.addNode(kB));
    EXPECT_NO_THROW(container.replaceFirstNode(kB));

    EXPECT_EQ(container.getNodeIds(), QVector<NodeId>{kA});
    EXPECT_TRUE(emitted().empty());
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kConflictText});

    container.discardCurrentError();
    EXPECT_TRUE(heldNotices().empty());
}

TEST_F(NodesContainerTest, ARefusalComesBeforeTheCallerErrors)
{
    // A full container and an empty one still answer a refused node with the notice, not an exception.
    RefusingFilter filter;
    filter.refuse(kB);
    container.setFilter(&filter);

    EXPECT_NO_THROW(container.replaceFirstNode(kB));
    container.setMaxNumOfNodes(0);
    EXPECT_NO_THROW(container.addNode(kB));
    EXPECT_TRUE(container.isEmpty());
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kConflictText});
}

TEST_F(NodesContainerTest, AFullSingleNodeContainerSwapsItsNodeThroughReplaceFirstNode)
{
    container.setMaxNumOfNodes(1);
    container.addNode(kA);
    emitted();

    EXPECT_FALSE(container.canAddNode(kB));
    container.replaceFirstNode(kB);

    EXPECT_EQ(container.getNodeIds(), QVector<NodeId>{kB});
    EXPECT_EQ(emitted(), (std::vector<std::pair<std::string, int>>{{"nodeIdsChanged", 1}}));
}

TEST_F(NodesContainerTest, ReplaceFirstNodeKeepsTheRestAndAllowsADuplicate)
{
    container.resetNodes({kA, kB, kD});
    container.replaceFirstNode(kD);
    EXPECT_EQ(container.getNodeIds(), (QVector<NodeId>{kD, kB, kD}));
}

TEST_F(NodesContainerTest, ReplacingTheFirstNodeOfAnEmptyContainerIsLoggedAndChangesNothing)
{
    LogCapture log;
    EXPECT_NO_THROW(container.replaceFirstNode(kA));
    EXPECT_EQ(log.linesContaining("[error] NodesContainer::cannot replace first node, container is empty"), 1)
        << log.text();
    EXPECT_TRUE(container.isEmpty());
    EXPECT_TRUE(emitted().empty());
}

TEST_F(NodesContainerTest, ResetNodesTakesANewListAsItIs)
{
    RefusingFilter filter;
    filter.refuse(kD);
    container.setFilter(&filter);
    container.setMaxNumOfNodes(2);
    emitted();

    // Neither the limit nor the filter nor the duplicate rule applies.
    const QVector<NodeId> list{kA, kB, kD, kA};
    container.resetNodes(list);
    EXPECT_EQ(container.getNodeIds(), list);
    EXPECT_EQ(emitted(), listChanged());
    EXPECT_TRUE(heldNotices().empty());

    container.resetNodes(list);
    EXPECT_TRUE(emitted().empty());

    // No block of a chain has the default id: such a list is a view's mistake and is ignored whole.
    container.resetNodes({kC, NodeId{}});
    EXPECT_EQ(container.getNodeIds(), list);
    EXPECT_TRUE(emitted().empty());

    container.resetNodes({});
    EXPECT_TRUE(container.isEmpty());
    EXPECT_EQ(emitted(), listChanged());
}

TEST_F(NodesContainerTest, TryRemoveNodeRemovesOnlyThatNode)
{
    container.resetNodes({kA, kB, kC});
    emitted();

    EXPECT_FALSE(container.tryRemoveNode(kD));
    EXPECT_TRUE(emitted().empty());

    EXPECT_TRUE(container.tryRemoveNode(kA));
    EXPECT_EQ(container.getNodeIds(), (QVector<NodeId>{kB, kC}));
    EXPECT_EQ(emitted(), listChanged());
}

TEST_F(NodesContainerTest, ClearAnnouncesEvenWhenAlreadyEmpty)
{
    container.clear();
    EXPECT_EQ(emitted(), listChanged());

    container.addNode(kA);
    emitted();
    container.clear();
    EXPECT_TRUE(container.isEmpty());
    EXPECT_EQ(emitted(), listChanged());
}

TEST_F(NodesContainerTest, SettingsAnnounceOnlyChangesAndLeaveHeldNodesAlone)
{
    container.resetNodes({kA, kB, kC});
    emitted();

    container.setMaxNumOfNodes(1);
    container.setMaxNumOfNodes(1);
    container.setMultipleSelectionModeEnabled(true);
    container.setMultipleSelectionModeEnabled(false);
    RefusingFilter filter;
    filter.refuse(kA);
    container.setFilter(&filter);
    container.setFilter(&filter);

    EXPECT_EQ(emitted(), (std::vector<std::pair<std::string, int>>{{"multipleSelectionModeEnabledChanged", 1},
                                                                   {"maxNumOfNodesChanged", 1},
                                                                   {"filterChanged", 1}}));
    EXPECT_EQ(container.getNodeIds(), (QVector<NodeId>{kA, kB, kC}));
    EXPECT_FALSE(container.canAddNode(kD));
    EXPECT_FALSE(container.isMultipleSelectionModeEnabled());
}

TEST_F(NodesContainerTest, TheFilterIsHeldWithoutOwningIt)
{
    auto filter = std::make_unique<RefusingFilter>();
    filter->refuse(kA);
    container.setFilter(filter.get());
    EXPECT_FALSE(container.acceptable(kA));

    filter.reset();
    EXPECT_EQ(container.getFilter(), nullptr);
    EXPECT_TRUE(container.acceptable(kA));
    container.addNode(kA);
    EXPECT_EQ(container.getNodeIds(), QVector<NodeId>{kA});
}

TEST(NodesFilterWrapper, WithoutAWrappedFilterEveryNodePasses)
{
    NodesFilterWrapper wrapper;
    wrapper.setExclude({kA});
    wrapper.setInclude({kA, kB});
    for (const NodeId& node : {kA, kB, kC}) {
        EXPECT_TRUE(wrapper.check(node)) << QString(node).toStdString();
    }
}

TEST(NodesFilterWrapper, ListsCorrectTheWrappedVerdict)
{
    RefusingFilter inner;
    inner.refuse(kA);
    inner.refuse(kC);
    NodesFilterWrapper wrapper;
    wrapper.setFilter(&inner);
    // kA: refused, exempted. kC: refused, not exempted. kB: accepted but added to the refusals.
    // kD: accepted. Listing a refused node in include, or an accepted one in exclude, changes nothing.
    wrapper.setExclude({kA, kD});
    wrapper.setInclude({kB, kC});

    struct Case
    {
        NodeId node;
        bool passes;
    };
    const Case kCases[] = {{kA, true}, {kB, false}, {kC, false}, {kD, true}};
    for (const auto& c : kCases) {
        EXPECT_EQ(wrapper.check(c.node), c.passes) << QString(c.node).toStdString();
    }

    // A container guarded by the wrapper follows the corrected verdict.
    NodesContainer container;
    container.setFilter(&wrapper);
    EXPECT_TRUE(container.canAddNode(kA));
    EXPECT_FALSE(container.canAddNode(kB));
}

TEST(NodesFilterWrapper, SettersAnnounceOnlyChanges)
{
    RefusingFilter inner;
    NodesFilterWrapper wrapper;
    QSignalSpy filterSpy(&wrapper, &NodesFilterWrapper::filterChanged);
    QSignalSpy excludeSpy(&wrapper, &NodesFilterWrapper::excludeChanged);
    QSignalSpy includeSpy(&wrapper, &NodesFilterWrapper::includeChanged);

    wrapper.setFilter(&inner);
    wrapper.setFilter(&inner);
    wrapper.setExclude({kA, kB});
    wrapper.setExclude({kA, kB});
    wrapper.setExclude({kB, kA}); // another order is another list
    wrapper.setInclude({});
    wrapper.setInclude({kC});

    ASSERT_EQ(filterSpy.count(), 1);
    EXPECT_EQ(filterSpy.at(0).at(0).value<NodesFilter*>(), &inner);
    ASSERT_EQ(excludeSpy.count(), 2);
    EXPECT_EQ(excludeSpy.at(1).at(0).value<std::vector<NodeId>>(), (std::vector<NodeId>{kB, kA}));
    ASSERT_EQ(includeSpy.count(), 1);
    EXPECT_EQ(wrapper.getInclude(), std::vector<NodeId>{kC});

    // The wrapped filter's own changes are not the wrapper's to announce.
    inner.refuse(kC);
    EXPECT_EQ(includeSpy.count() + excludeSpy.count() + filterSpy.count(), 4);
}

TEST(NodesFilterWrapper, TheWrappedFilterIsHeldWithoutOwningIt)
{
    auto inner = std::make_unique<RefusingFilter>();
    inner->refuse(kA);
    NodesFilterWrapper wrapper;
    wrapper.setFilter(inner.get());
    EXPECT_FALSE(wrapper.check(kA));

    inner.reset();
    EXPECT_EQ(wrapper.getFilter(), nullptr);
    EXPECT_TRUE(wrapper.check(kA));
}

TEST(NodesContainerQml, ViewsCreateBothTypesAndChainThem)
{
    registerNodesContainerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.NodesContainer 1.0
        NodesContainer {
            maxNumOfNodes: 3
            multipleSelectionModeEnabled: false
            filter: NodesFilterWrapper {}
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* container = qobject_cast<NodesContainer*>(object.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getMaxNumOfNodes(), 3);
    EXPECT_FALSE(container->isMultipleSelectionModeEnabled());
    EXPECT_NE(qobject_cast<NodesFilterWrapper*>(container->getFilter()), nullptr);
    EXPECT_TRUE(container->canAddNode(kA));
}

} // namespace
