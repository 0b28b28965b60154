#pragma once

#include "shell/Singleton.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <unordered_map>

// Named view objects that UI automation can reach, one registry per process. An entry never keeps its
// object alive and reads as absent once the object is gone. GUI thread only.
class AccessibleUiObjects : public Singleton<AccessibleUiObjects>
{
public:
    AccessibleUiObjects() = default;

    // Stores the object under its current name, replacing any entry of that name. Null is ignored.
    void add(QObject* object);
    // Erases the entry under the object's current name only when it still holds this object.
    void remove(QObject* object);
    // The same for an entry under the given name (an object's former name, once it was renamed).
    void remove(const QString& name, QObject* object);
    // Null when nothing alive is registered under the name.
    QObject* get(const QString& name) const;

private:
    struct NameHash
    {
        std::size_t operator()(const QString& name) const { return qHash(name, 0); }
    };

    std::unordered_map<QString, QPointer<QObject>, NameHash> mObjects;
};
