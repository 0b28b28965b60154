/*
 * Keeps a target item's chosen point up to date by subscribing to the item and its ancestors.
 * Setting the target or root rebuilds the chain of Trackable entries; a move of an entry's item
 * recomputes the point, and a re-parenting replaces only the part of the chain above that item. A
 * new point is announced through positionChanged only when it differs from the stored one.
 */
#include "shell/PositionTracker.h"

#include "shell/ItemPosition.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace {

struct OriginFactors
{
    double x;
    double y;
};

// Fractions of the target's width and height to add to its top-left corner.
const QHash<int, OriginFactors> kOriginFactors{
    {PositionTracker::TopLeft, {0, 0}},     {PositionTracker::TopMiddle, {0.5, 0}},
    {PositionTracker::TopRight, {1, 0}},    {PositionTracker::MiddleLeft, {0, 0.5}},
    {PositionTracker::Center, {0.5, 0.5}},  {PositionTracker::MiddleRight, {1, 0.5}},
    {PositionTracker::BottomLeft, {0, 1}},  {PositionTracker::BottomMiddle, {0.5, 1}},
    {PositionTracker::BottomRight, {1, 1}},
};

// Relative comparison, with an absolute one next to zero, where a relative one means nothing.
bool fuzzyEqual(double a, double b)
{
    if (a == 0 || b == 0) {
        return std::abs(a - b) <= 1e-12;
    }
    // The tolerance grows with the smaller value: near 1000 a difference up to about 1e-9 counts
    // as equal.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

PositionTracker::Trackable::Trackable(QQuickItem* item) : mItem(item) {}

PositionTracker::Trackable& PositionTracker::Trackable::operator=(Trackable&& other) noexcept
{
    // Without this check a self-assignment would end the entry's own subscriptions.
    if (this != &other) {
        removeObserver();
        ScopedConnection dropped(std::move(mParentConnection));
        mItem = std::move(other.mItem);
        mXConnection = std::move(other.mXConnection);
        mYConnection = std::move(other.mYConnection);
        mParentConnection = std::move(other.mParentConnection);
    }
    return *this;
}

void PositionTracker::Trackable::setObserver(const PositionTracker* tracker)
{
    removeObserver();
    if (!mItem) {
        return;
    }
    mXConnection = QObject::connect(mItem, &QQuickItem::xChanged, tracker, &PositionTracker::refreshPosition);
    mYConnection = QObject::connect(mItem, &QQuickItem::yChanged, tracker, &PositionTracker::refreshPosition);
}

void PositionTracker::Trackable::removeObserver()
{
    // The locals take the connections over and end them on return, leaving the members free for
    // new ones.
    ScopedConnection x(std::move(mXConnection));
    ScopedConnection y(std::move(mYConnection));
}

void PositionTracker::Trackable::observeParent(PositionTracker* tracker, int depth)
{
    ScopedConnection dropped(std::move(mParentConnection));
    if (!mItem) {
        return;
    }
    // The tracker is the context object, so the connection ends with it. The captured depth stays
    // right because entries are only ever removed from the end of the chain.
    mParentConnection =
        QObject::connect(mItem, &QQuickItem::parentChanged, tracker,
                         [tracker, depth](QQuickItem* parent) { tracker->onParentChanged(depth, parent); });
}

PositionTracker::PositionTracker(QObject* parent) : QObject(parent)
{
    // The change signals carry the item as a pointer to const, which queued receivers must copy.
    qRegisterMetaType<const QQuickItem*>("const QQuickItem*");
    // Connected first and directly, these run before any receiver added later, so a listener to
    // targetChanged already reads the new target's position.
    connect(this, &PositionTracker::targetChanged, this, &PositionTracker::initialize, Qt::DirectConnection);
    connect(this, &PositionTracker::rootChanged, this, &PositionTracker::initialize, Qt::DirectConnection);
    connect(this, &PositionTracker::originChanged, this, &PositionTracker::refreshPosition,
            Qt::DirectConnection);
}

QQuickItem* PositionTracker::target() const
{
    return mTarget;
}

void PositionTracker::setTarget(QQuickItem* target)
{
    if (target == mTarget) {
        return;
    }
    mTarget = target;
    emit targetChanged(mTarget);
}

QQuickItem* PositionTracker::root() const
{
    return mRoot;
}

void PositionTracker::setRoot(QQuickItem* root)
{
    if (root == mRoot) {
        return;
    }
    mRoot = root;
    emit rootChanged(mRoot);
}

QPointF PositionTracker::position() const
{
    return mPosition;
}

PositionTracker::Origin PositionTracker::origin() const
{
    return mOrigin;
}

void PositionTracker::setOrigin(Origin origin)
{
    if (origin == mOrigin) {
        return;
    }
    mOrigin = origin;
    emit originChanged(mOrigin);
}

void PositionTracker::classBegin() {}

void PositionTracker::componentComplete()
{
    initialize();
}

void PositionTracker::refreshPosition()
{
    if (!mTarget) {
        return;
    }
    const QPointF global = calculateGlobalPosition(mTarget);
    // An origin outside the table reports the top-left corner.
    const OriginFactors factors = kOriginFactors.value(mOrigin, OriginFactors{0, 0});
    // With Center, a 40 x 20 target whose corner is at (100, 50) gives (100 + 0.5 * 40, 50 + 0.5 *
    // 20) = (120, 60).
    const QPointF point(global.x() + factors.x * mTarget->width(),
                        global.y() + factors.y * mTarget->height());
    if (fuzzyEqual(point.x(), mPosition.x()) && fuzzyEqual(point.y(), mPosition.y())) {
        return;
    }
    mPosition = point;
    emit positionChanged(mPosition);
}

void PositionTracker::initialize()
{
    // Destroying the entries ends their subscriptions, so items of the former chain no longer
    // trigger a refresh.
    mTrackables.clear();
    mPosition = QPointF(0, 0);
    if (mTarget) {
        setupTracking(mTarget, 0);
        refreshPosition();
    }
}

void PositionTracker::setupTracking(QQuickItem* item, int depth)
{
    // Stops below the root, or at the topmost item when the root is unset or not an ancestor.
    // Growing the vector may move entries, which is harmless because the connections refer to the
    // tracker and a depth, not to an entry.
    for (; item && item != mRoot; item = item->parentItem(), ++depth) {
        Trackable& entry = mTrackables.emplace_back(item);
        entry.setObserver(this);
        entry.observeParent(this, depth);
    }
}

void PositionTracker::onParentChanged(int depth, QQuickItem* newParent)
{
    // The item keeps its entry; the ancestors above it are replaced by the new parent's chain. The next
    // move of a followed item recomputes the position.
    if (static_cast<std::size_t>(depth) + 1 < mTrackables.size()) {
        // With entries 0 to 3 and depth 1, entries 2 and 3 go and the new parent becomes entry 2.
        // Entry 1 must survive, since its connection is the one delivering this call. A null new
        // parent simply ends the chain here.
        mTrackables.erase(mTrackables.begin() + depth + 1, mTrackables.end());
    }
    setupTracking(newParent, depth + 1);
}
