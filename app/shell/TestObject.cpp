/*
 * Keeps an object's entry in the AccessibleUiObjects registry in step with its name and an enabled
 * flag. Once setupConnections has run, a change of either goes through refresh, which adds or
 * removes the entry. The name is copied at construction and on each rename, so the old entry can
 * still be found afterwards.
 */
#include "shell/TestObject.h"

#include "shell/AccessibleUiObjects.h"

TestObjectAttached::TestObjectAttached(QObject* attachee) : QObject(attachee)
{
    if (attachee) {
        mName = attachee->objectName();
    }
}

bool TestObjectAttached::enabled() const
{
    return mEnabled;
}

void TestObjectAttached::setEnabled(bool enabled)
{
    if (enabled == mEnabled) {
        return;
    }
    mEnabled = enabled;
    emit enabledChanged(enabled);
}

// Only connects and does not refresh: a flag set earlier registers nothing until the next change.
void TestObjectAttached::setupConnections()
{
    QObject* attachee = parent();
    if (!attachee) {
        return;
    }
    connect(attachee, &QObject::objectNameChanged, this, [this, attachee](const QString& name) {
        // The attachee already carries its new name: its entry is found under the one stored here.
        if (!mName.isEmpty()) {
            AccessibleUiObjects::getInstance().remove(mName, attachee);
        }
        mName = name;
        refresh();
    });
    connect(this, &TestObjectAttached::enabledChanged, this, &TestObjectAttached::refresh);
    // QObject emits destroyed before it deletes its children, so this child is still alive to drop
    // the entry.
    connect(attachee, &QObject::destroyed, this,
            [attachee] { AccessibleUiObjects::getInstance().remove(attachee); });
}

void TestObjectAttached::refresh()
{
    QObject* attachee = parent();
    if (!mName.isEmpty() && mEnabled) {
        AccessibleUiObjects::getInstance().add(attachee);
    } else {
        AccessibleUiObjects::getInstance().remove(attachee);
    }
}

TestObjectAttached* TestObject::qmlAttachedProperties(QObject* object)
{
    return new TestObjectAttached(object);
}
