#pragma once

#include "Shared/SceneTypes.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

// The scene names of the current preset in slot order: the name at position k belongs to scene slot k.
//
// It has no lock of its own: its owner changes it on the device worker and reads it on the GUI thread, so
// the owner guards every call with one mutex and hands out copies.
class SceneList : public QObject
{
public:
    SceneList() = default;

    void addScene(const QString& name);
    // A slot outside the list changes nothing: the device may report a scene that this list never heard of.
    void deleteScene(zorv::SceneSlot slot);
    // The names between the two slots move one position towards the old place of `from`. Nothing changes
    // when the slots are equal or either is outside the list.
    void moveScene(zorv::SceneSlot from, zorv::SceneSlot to);
    void setSceneName(zorv::SceneSlot slot, const QString& name);
    // Each name is decoded from UTF-8.
    void reset(const std::vector<std::string>& names);

    // Empty for a slot outside the list.
    QString getSceneName(zorv::SceneSlot slot) const;
    const std::vector<QString>& getScenes() const;

private:
    bool contains(zorv::SceneSlot slot) const;

    std::vector<QString> mScenes;
};

Q_DECLARE_METATYPE(zorv::SceneSlot)
