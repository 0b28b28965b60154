#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

// A positioned image on a node's panel, such as the bypass footswitch or the indicator light.
class NodeElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint position READ position NOTIFY positionChanged)
    Q_PROPERTY(QString asset READ asset NOTIFY assetChanged)

public:
    explicit NodeElement(QObject* parent = nullptr);

    // Each value is announced only when it changes.
    void reset(const QPoint& position, const QString& asset);
    void changeAsset(const QString& asset);

    // Whether the element was ever placed.
    bool isInitialized() const;
    QPoint position() const;
    QString asset() const;

signals:
    void positionChanged(QPoint position);
    void assetChanged(QString asset);

private:
    QPoint mPosition{0, 0};
    QString mAsset;
    bool mInitialized = false;
};
