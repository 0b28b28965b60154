/*
 * Posts the press and release straight to the given item, without hit-testing through its window.
 */
#include "shell/MouseClicker.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>

MouseClicker::MouseClicker(QObject* parent) : QObject(parent) {}

void MouseClicker::simulateClick(QQuickItem* item, int x, int y)
{
    if (!item) {
        return;
    }
    const QPointF position(x, y);
    // The event queue takes ownership of both events, and their equal priority keeps the press
    // ahead of the release.
    QCoreApplication::postEvent(
        item,
        new QMouseEvent(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
        Qt::NormalEventPriority);
    QCoreApplication::postEvent(
        item,
        new QMouseEvent(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
        Qt::NormalEventPriority);
}
