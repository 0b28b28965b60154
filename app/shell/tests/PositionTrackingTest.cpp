/*
 * Checks two ways of following a QQuickItem whose ancestors may move. PositionTracker reports one
 * chosen point of its target in scene coordinates and signals as soon as a followed item moves, so
 * its tests need no window. Joint moves its own item to stay centred over a target, but only as
 * frames are drawn, so its tests show a window and render until the expected place is reached.
 * Expected points are sums of the positions up the parent chain plus an offset within the item.
 */
#include "shell/ItemPosition.h"
#include "shell/Joint.h"
#include "shell/PositionTracker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The parent serves both as visual parent and as QObject owner, so callers only borrow the
// returned pointer: deleting the top item frees the whole tree.
QQuickItem* makeItem(QQuickItem* parent, QPointF position, QSizeF size = QSizeF(10, 10))
{
    auto* item = new QQuickItem(parent);
    item->setParentItem(parent);
    item->setPosition(position);
    item->setSize(size);
    return item;
}

// scene root (0, 0) > grandparent (1, 2) > parent (3, 3) > target (6, 15), 100 x 40: the target's
// top-left is at (10, 20).
class PositionTrackerTest : public testing::Test
{
protected:
    PositionTrackerTest()
        : mScene(std::make_unique<QQuickItem>()), mGrandparent(makeItem(mScene.get(), {1, 2})),
          mParent(makeItem(mGrandparent, {3, 3})), mTarget(makeItem(mParent, {6, 15}, {100, 40}))
    {
    }

    // Keeps the order of the QML engine, which assigns an object's properties first and calls
    // componentComplete() afterwards.
    void track(PositionTracker::Origin origin = PositionTracker::Center)
    {
        mTracker.setOrigin(origin);
        mTracker.setTarget(mTarget);
        mTracker.componentComplete();
    }

    // The order of these members matters: each item is built on the one before it, and the
    // tracker, declared last, is destroyed first, while the items still exist.
    std::unique_ptr<QQuickItem> mScene;
    QQuickItem* mGrandparent;
    QQuickItem* mParent;
    QQuickItem* mTarget;
    PositionTracker mTracker;
};

TEST_F(PositionTrackerTest, ReportsTheChosenPointAndFollowsAncestors)
{
    track();
    // The top-left (10, 20) plus half of 100 x 40 gives (60, 40).
    EXPECT_EQ(mTracker.position(), QPointF(60, 40));
    EXPECT_EQ(calculateGlobalPosition(mTarget), QPointF(10, 20));
    EXPECT_EQ(scenePosition(mTarget), QPointF(10, 20));

    QSignalSpy spy(&mTracker, &PositionTracker::positionChanged);
    mGrandparent->setX(mGrandparent->x() + 5);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPointF(), QPointF(65, 40));

    // A change within the comparison's tolerance is no change.
    mTarget->setX(mTarget->x() + 1e-12);
    EXPECT_EQ(spy.count(), 1);

    // The target's y goes from 15 to -5, which takes the centre's y from 40 to 20; x keeps the
    // earlier 65.
    mTarget->setY(mTarget->y() - 20);
    EXPECT_EQ(mTracker.property("position").toPointF(), QPointF(65, 20));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(PositionTrackerTest, EveryOriginPicksItsPointOfTheTarget)
{
    // The top-left plus none, half or all of the size: x is 10, 60 or 110, and y is 20, 40 or 60.
    const struct
    {
        PositionTracker::Origin origin;
        QPointF point;
    } cases[] = {
        {PositionTracker::TopLeft, {10, 20}},      {PositionTracker::TopMiddle, {60, 20}},
        {PositionTracker::TopRight, {110, 20}},    {PositionTracker::MiddleLeft, {10, 40}},
        {PositionTracker::Center, {60, 40}},       {PositionTracker::MiddleRight, {110, 40}},
        {PositionTracker::BottomLeft, {10, 60}},   {PositionTracker::BottomMiddle, {60, 60}},
        {PositionTracker::BottomRight, {110, 60}},
    };
    track(PositionTracker::TopLeft);
    for (const auto& c : cases) {
        // Changing the origin only recomputes.
        mTracker.setOrigin(c.origin);
        EXPECT_EQ(mTracker.position(), c.point) << c.origin;
    }
}

TEST_F(PositionTrackerTest, StartingAtTheOriginSignalsNothing)
{
    // With the whole chain at zero, the first computed point equals the tracker's starting value,
    // so there is no change to signal.
    mGrandparent->setPosition({0, 0});
    mParent->setPosition({0, 0});
    mTarget->setPosition({0, 0});
    QSignalSpy spy(&mTracker, &PositionTracker::positionChanged);
    track(PositionTracker::TopLeft);
    EXPECT_EQ(mTracker.position(), QPointF(0, 0));
    EXPECT_EQ(spy.count(), 0);

    // Tracking starts again from (0, 0) at every change of target.
    mTarget->setX(4);
    ASSERT_EQ(spy.count(), 1);
    // The parent sits at (0, 0), the value tracking restarts from, so the switch is silent
    // although the position drops from 4 to 0. Going back to the target then counts as a move from
    // (0, 0) to (4, 0) and signals once.
    mTracker.setTarget(mParent);
    EXPECT_EQ(spy.count(), 1);
    mTracker.setTarget(mTarget);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(mTracker.position(), QPointF(4, 0));
}

TEST_F(PositionTrackerTest, NothingAtOrAboveTheRootIsFollowed)
{
    QSignalSpy rootSpy(&mTracker, &PositionTracker::rootChanged);
    mTracker.setRoot(mGrandparent);
    EXPECT_EQ(rootSpy.count(), 1);
    track();
    QSignalSpy spy(&mTracker, &PositionTracker::positionChanged);

    // With the grandparent as root, only the target and its parent are followed, so these two
    // moves leave a stale position behind.
    mGrandparent->setX(50);
    mScene->setX(50);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(mTracker.position(), QPointF(60, 40));

    mParent->setY(13);
    ASSERT_EQ(spy.count(), 1);
    // The root limits what is listened to, not what is added up. The parent's move triggers a full
    // recomputation, which now also takes in the grandparent's step from 1 to 50 (49) and the
    // scene's 50.
    EXPECT_EQ(mTracker.position(), QPointF(60 + 49 + 50, 40 + 10));
}

TEST_F(PositionTrackerTest, ReparentingReplacesTheAncestorsAboveTheMovedItem)
{
    track();
    QQuickItem* elsewhere = makeItem(mScene.get(), {200, 0});
    QSignalSpy spy(&mTracker, &PositionTracker::positionChanged);

    // Only the visual parent changes; the old grandparent still owns the item as a QObject.
    mParent->setParentItem(elsewhere);
    EXPECT_EQ(spy.count(), 0); // recomputed at the next move only

    // No longer an ancestor of the target, so its moves must not be heard any more.
    mGrandparent->setX(30);
    EXPECT_EQ(spy.count(), 0);

    // The new ancestor's move is the first one heard since the reparenting, and it brings the
    // whole new chain into the sum: (259, 138).
    elsewhere->setY(100);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(mTracker.position(), QPointF(200 + 3 + 6 + 50, 100 + 3 + 15 + 20));

    mParent->setX(0);
    EXPECT_EQ(spy.count(), 2);
    mTarget->setX(0);
    EXPECT_EQ(spy.count(), 3);
    // With the parent's 3 and the target's 6 gone from x, 200 + 50 remains; y is untouched.
    EXPECT_EQ(mTracker.position(), QPointF(250, 138));
}

TEST_F(PositionTrackerTest, ADestroyedTargetReadsAsNone)
{
    track();
    QSignalSpy spy(&mTracker, &PositionTracker::positionChanged);
    // A QObject leaves its parent when destroyed, so the scene does not delete the target a second
    // time.
    delete mTarget;
    EXPECT_EQ(mTracker.target(), nullptr);
    mParent->setX(40);
    mGrandparent->setX(40);
    EXPECT_EQ(spy.count(), 0);
    // The last reported point stays; losing the target does not reset it to (0, 0).
    EXPECT_EQ(mTracker.position(), QPointF(60, 40));
}

// Joint moves its item before frames are synchronised, so these tests render in a window.
class JointTest : public testing::Test
{
protected:
    // Registration holds for the whole process, so once per suite is enough. Registering Item here
    // lets the inline QML below do without importing QtQuick.
    static void SetUpTestSuite()
    {
        qmlRegisterType<QQuickItem>("zq.test.items", 1, 0, "Item");
        qmlRegisterUncreatableType<Joint>("com.quarne.Joint", 1, 0, "Joint",
                                          "Joint is only available via attached properties.");
    }

    JointTest()
    {
        mWindow.resize(300, 200);
        mWindow.show();
    }

    // Renders until the predicate holds, at most a generous number of frames.
    template <typename Predicate>
    bool renderUntil(Predicate predicate)
    {
        // The predicate is tested before each frame, so a condition that already holds draws
        // nothing. With 20 frames of at most a second each, a failing condition gives up after
        // about 20 seconds.
        for (int frame = 0; frame < 20 && !predicate(); ++frame) {
            QSignalSpy swapped(&mWindow, &QQuickWindow::frameSwapped);
            mWindow.update();
            swapped.wait(1000);
        }
        return predicate();
    }

    // Renders a few frames so that anything pending has had its chance.
    void renderFrames(int count = 3)
    {
        for (int frame = 0; frame < count; ++frame) {
            QSignalSpy swapped(&mWindow, &QQuickWindow::frameSwapped);
            mWindow.update();
            swapped.wait(1000);
        }
    }

    QQuickWindow mWindow;
};

TEST_F(JointTest, CentresTheItemOverTheTargetEveryFrame)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    QQuickItem* content = mWindow.contentItem();
    QQuickItem* holder = makeItem(content, {10, 10});
    QQuickItem* target = makeItem(holder, {30, 40}, {40, 20});
    QQuickItem* other = makeItem(content, {100, 0});

    // Built without a parent, so the joint is attached and enabled before its item belongs to any
    // window and has to start working once the item enters one.
    auto* follower = new QQuickItem;
    follower->setSize({10, 10});
    JointAttached* joint = Joint::qmlAttachedProperties(follower);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->parent(), follower);
    QSignalSpy enabledSpy(joint, &JointAttached::enabledChanged);
    QSignalSpy targetSpy(joint, &JointAttached::targetChanged);
    joint->setTarget(target);
    joint->setEnabled(true);
    joint->setEnabled(true);
    EXPECT_EQ(enabledSpy.count(), 1);
    EXPECT_EQ(targetSpy.count(), 1);
    // The first call places the follower in the scene; the second hands its ownership to that
    // item, as it was created without an owner.
    follower->setParentItem(other);
    follower->setParent(other);

    // Target at scene (40, 50); in the other item's coordinates (-60, 50); centred: (-45, 55).
    ASSERT_TRUE(renderUntil([&] { return follower->position() == QPointF(-45, 55); })) << follower->x();

    // Moves the target only through its parent: 5 to the right in the scene, so the follower's x
    // goes from -45 to -40.
    holder->setX(15);
    ASSERT_TRUE(renderUntil([&] { return follower->position() == QPointF(-40, 55); })) << follower->x();

    // Were the joint still active, the holder's move to 0 would take the follower to x = -55.
    joint->setEnabled(false);
    holder->setX(0);
    renderFrames();
    EXPECT_EQ(follower->position(), QPointF(-40, 55));

    // No frame is drawn between enabling and deleting, so the follower has not caught up with the
    // holder's last move, and without a target it stays where it was.
    joint->setEnabled(true);
    delete target;
    EXPECT_EQ(joint->target(), nullptr);
    renderFrames();
    EXPECT_EQ(follower->position(), QPointF(-40, 55));
}

TEST_F(JointTest, WorksAsAttachedPropertiesOfAView)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import zq.test.items 1.0
import com.quarne.Joint 1.0
Item {
    Item { id: target; x: 50; y: 60; width: 20; height: 20 }
    Item { objectName: "follower"; width: 10; height: 4; Joint.target: target; Joint.enabled: true }
})",
                      QUrl());
    // Declared after the engine, so the view is destroyed before it.
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    auto* follower = view->findChild<QQuickItem*>("follower");
    ASSERT_NE(follower, nullptr);

    view->setParentItem(mWindow.contentItem());
    // The target's centre (60, 70) less half the follower's size, (5, 2), gives (55, 68).
    ASSERT_TRUE(renderUntil([&] { return follower->position() == QPointF(55, 68); })) << follower->x();
    view->setParentItem(nullptr);

    // Joint is registered as uncreatable, so creating one directly is already an error when the
    // document is compiled, with the message given at registration in SetUpTestSuite().
    QQmlComponent wrong(&engine);
    wrong.setData("import com.quarne.Joint 1.0\nJoint {}", QUrl());
    EXPECT_TRUE(wrong.isError());
    EXPECT_TRUE(wrong.errorString().contains("Joint is only available via attached properties."))
        << wrong.errorString().toStdString();
}

} // namespace
