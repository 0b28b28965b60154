/*
 * Centres an item over a target that may sit under a different parent, by going through scene
 * coordinates. A window change hooks updatePosition to the window's frame signal, and the enabled
 * flag and target are then read afresh at each frame, so setting them needs no repositioning of
 * its own.
 */
#include "shell/Joint.h"

#include "shell/ItemPosition.h"

#include "log/Logger.h"

#include <QQuickWindow>

JointAttached::JointAttached(QQuickItem* item) : QObject(item), mItem(item)
{
    // The change signals carry the item as a pointer to const, which queued receivers must copy.
    qRegisterMetaType<const QQuickItem*>("const QQuickItem*");
    connect(item, &QQuickItem::windowChanged, this, &JointAttached::setupTracking, Qt::QueuedConnection);
}

bool JointAttached::enabled() const
{
    return mEnabled;
}

void JointAttached::setEnabled(bool enabled)
{
    if (enabled == mEnabled) {
        return;
    }
    mEnabled = enabled;
    emit enabledChanged(mEnabled);
}

QQuickItem* JointAttached::target() const
{
    return mTarget;
}

void JointAttached::setTarget(QQuickItem* target)
{
    if (target == mTarget) {
        return;
    }
    mTarget = target;
    emit targetChanged(mTarget);
}

void JointAttached::setupTracking(QQuickWindow* window) const
{
    if (window) {
        // A direct connection makes the move part of the frame about to be synchronised; a queued
        // one would run too late for it.
        connect(window, &QQuickWindow::beforeSynchronizing, this, &JointAttached::updatePosition,
                Qt::DirectConnection);
    }
}

void JointAttached::updatePosition()
{
    QQuickItem* target = mTarget;
    if (!mEnabled || !target || !target->parentItem() || !mItem->parentItem()) {
        return;
    }
    const QPointF local = mItem->parentItem()->mapFromScene(scenePosition(target));
    // Half the size difference centres the item: a target 100 wide at local x 40 puts an item 20
    // wide at 80. A larger item gets a negative offset.
    mItem->setX(local.x() + (target->width() - mItem->width()) * 0.5);
    mItem->setY(local.y() + (target->height() - mItem->height()) * 0.5);
}

JointAttached* Joint::qmlAttachedProperties(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        Logger::get().write(LogCategory::QML, spdlog::level::warn, "Joint can only be attached to an item");
        return nullptr;
    }
    return new JointAttached(item);
}
