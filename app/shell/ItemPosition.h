#pragma once

#include <QPointF>

class QQuickItem;

// The item's top-left corner in scene coordinates; an item without a parent item gives its (x, y).
QPointF scenePosition(const QQuickItem* item);
// The item's top-left corner in global screen coordinates; an item without a parent item gives its
// (x, y).
QPointF calculateGlobalPosition(const QQuickItem* item);
