#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

class QQuickWindow;

// The attached properties of Joint: while enabled, the item is kept centred over the target at every
// frame, whatever the parents of either do. Following starts when the item's window changes.
class JointAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    // The item becomes the parent.
    explicit JointAttached(QQuickItem* item);

    bool enabled() const;
    void setEnabled(bool enabled);
    // Reads as none once the item is destroyed.
    QQuickItem* target() const;
    void setTarget(QQuickItem* target);

signals:
    void enabledChanged(bool enabled);
    void targetChanged(const QQuickItem* target);

private:
    void setupTracking(QQuickWindow* window) const;
    // Runs before each frame is synchronised, on the thread that renders it.
    void updatePosition();

    QQuickItem* mItem;
    bool mEnabled = false;
    QPointer<QQuickItem> mTarget;
};

// Only the attached properties: `Joint.target: other; Joint.enabled: true`.
class Joint : public QObject
{
    Q_OBJECT
    QML_ATTACHED(JointAttached)

public:
    // Null, with a log line, for an object that is not an item.
    static JointAttached* qmlAttachedProperties(QObject* object);
};
