#pragma once

#include <QObject>

class QQuickItem;

// Lets the views (and UI automation) click an item as the user would: a left-button press and release at
// a point of the item, delivered through the event queue after the call returns. GUI thread only.
class MouseClicker : public QObject
{
    Q_OBJECT

public:
    explicit MouseClicker(QObject* parent = nullptr);

    // x and y are in the item's own coordinates. A null item is ignored.
    Q_INVOKABLE void simulateClick(QQuickItem* item, int x, int y);
};
