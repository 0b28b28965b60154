#pragma once

#include "shell/ScopedConnection.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include <vector>

// Reports the global (screen) position of a chosen point of a target item, and follows it whenever the
// target or one of its ancestors (below `root`, when set) moves or is re-parented. GUI thread only.
class PositionTracker : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QQuickItem* root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(Origin origin READ origin WRITE setOrigin NOTIFY originChanged)

public:
    // The point of the target that is reported.
    enum Origin
    {
        TopLeft = 0,
        TopMiddle = 1,
        TopRight = 2,
        MiddleLeft = 3,
        Center = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomMiddle = 7,
        BottomRight = 8,
    };
    Q_ENUM(Origin)

    // One followed item (the target or an ancestor) with its subscriptions, which end with the entry.
    class Trackable
    {
    public:
        explicit Trackable(QQuickItem* item);
        Trackable(Trackable&& other) = default;
        // The overwritten entry's subscriptions end at once.
        Trackable& operator=(Trackable&& other) noexcept;
        Trackable(const Trackable&) = delete;
        Trackable& operator=(const Trackable&) = delete;

        // (Re)subscribes the item's x and y changes to the tracker's refreshPosition.
        void setObserver(const PositionTracker* tracker);
        void removeObserver();
        // The item's re-parenting reaches the tracker with the item's depth.
        void observeParent(PositionTracker* tracker, int depth);

    private:
        QPointer<QQuickItem> mItem;
        ScopedConnection mXConnection;
        ScopedConnection mYConnection;
        ScopedConnection mParentConnection;
    };

    explicit PositionTracker(QObject* parent = nullptr);

    // Reads as none once the item is destroyed.
    QQuickItem* target() const;
    void setTarget(QQuickItem* target);
    // Neither the root nor its ancestors are followed.
    QQuickItem* root() const;
    void setRoot(QQuickItem* root);
    QPointF position() const;
    Origin origin() const;
    void setOrigin(Origin origin);

    void classBegin() override;
    void componentComplete() override;

    void refreshPosition();

signals:
    void targetChanged(const QQuickItem* target);
    void rootChanged(const QQuickItem* root);
    void positionChanged(QPointF position);
    void originChanged(Origin origin);

private:
    void initialize();
    void setupTracking(QQuickItem* item, int depth);
    void onParentChanged(int depth, QQuickItem* newParent);

    QPointer<QQuickItem> mTarget;
    QPointer<QQuickItem> mRoot;
    QPointF mPosition;
    Origin mOrigin = TopLeft;
    // Entry d is the target's ancestor d levels up; entry 0 is the target.
    std::vector<Trackable> mTrackables;
};
