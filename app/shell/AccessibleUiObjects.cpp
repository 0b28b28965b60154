#include "shell/AccessibleUiObjects.h"

void AccessibleUiObjects::add(QObject* object)
{
    if (!object) {
        return;
    }
    mObjects[object->objectName()] = object;
}

void AccessibleUiObjects::remove(QObject* object)
{
    if (object) {
        remove(object->objectName(), object);
    }
}

void AccessibleUiObjects::remove(const QString& name, QObject* object)
{
    const auto found = mObjects.find(name);
    if (object && found != mObjects.end() && found->second.data() == object) {
        mObjects.erase(found);
    }
}

QObject* AccessibleUiObjects::get(const QString& name) const
{
    const auto found = mObjects.find(name);
    return found != mObjects.end() ? found->second.data() : nullptr;
}
