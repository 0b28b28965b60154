#pragma once

#include <QObject>
#include <QString>
#include <QtQml>

// What a view object's attached TestObject carries: whether UI automation may reach the object by name.
// Its parent is the object it is attached to.
class TestObjectAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TestObjectAttached(QObject* attachee);

    bool enabled() const;
    void setEnabled(bool enabled);

    // Keeps the automation registry in step with the attachee's name, this object's enabled flag and the
    // attachee's lifetime.
    void setupConnections();

signals:
    void enabledChanged(bool enabled);

private:
    void refresh();

    bool mEnabled = false;
    QString mName;
};

// A QML type with attached properties only: `TestObject.enabled: true` on a view object.
class TestObject : public QObject
{
    Q_OBJECT

public:
    static TestObjectAttached* qmlAttachedProperties(QObject* object);
};

QML_DECLARE_TYPEINFO(TestObject, QML_HAS_ATTACHED_PROPERTIES)
