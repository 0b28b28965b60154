/*
 * Both functions map the item's (x, y) through its parent, so the item's own rotation or scale
 * does not shift the result.
 */
#include "shell/ItemPosition.h"

#include <QQuickItem>

QPointF scenePosition(const QQuickItem* item)
{
    const QPointF position = item->position();
    const QQuickItem* parent = item->parentItem();
    return parent ? parent->mapToScene(position) : position;
}

QPointF calculateGlobalPosition(const QQuickItem* item)
{
    const QPointF position = item->position();
    const QQuickItem* parent = item->parentItem();
    return parent ? parent->mapToGlobal(position) : position;
}
