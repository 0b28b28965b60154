#pragma once

#include "Shared/SceneTypes.h"
#include "shell/NodeId.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// The scenes of the current preset: up to eight named variations besides its base scene (the preset with no
// scene applied, zorv::SceneSlot::baseScene), and whether each node takes part in scene edits. Commands
// return at once and do nothing without a connected device; the device reports each change back.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IScenesManager
{
public:
    virtual ~IScenesManager() = default;

    // A new scene based on `source`, or on the preset itself for the base scene. Its slot comes back with
    // callOnSceneCreated.
    virtual void createScene(const QString& name, zorv::SceneSlot source) = 0;
    virtual void deleteScene(zorv::SceneSlot slot) = 0;
    virtual void loadScene(zorv::SceneSlot slot) = 0;
    // The scenes between the two slots shift by one.
    virtual void moveScene(zorv::SceneSlot from, zorv::SceneSlot to) = 0;
    virtual void setSceneName(zorv::SceneSlot slot, const QString& name) = 0;
    virtual void setNodeSceneEdit(const NodeId& nodeId, bool enabled) = 0;

    // Answered at once from the device's current preset; false without a device.
    virtual bool getSceneEditEnabledForNode(const NodeId& nodeId) const = 0;
    // Empty without a device and for a slot beyond the list.
    virtual QString getSceneName(zorv::SceneSlot slot) const = 0;
    // The names of the current preset's scenes in slot order, as last reported, with or without a device.
    virtual std::vector<QString> getSceneList() const = 0;

    virtual QMetaObject::Connection
    callOnSceneCreated(const QObject* context,
                       std::function<void(zorv::SceneSlot, const QString&)> callback) = 0;
    virtual QMetaObject::Connection callOnSceneDeleted(const QObject* context,
                                                       std::function<void(zorv::SceneSlot)> callback) = 0;
    // After every scene load, with the loaded slot and its name.
    virtual QMetaObject::Connection
    callOnSceneLoaded(const QObject* context,
                      std::function<void(zorv::SceneSlot, const QString&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSceneNameChanged(const QObject* context,
                           std::function<void(zorv::SceneSlot, const QString&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnNodeSceneEditChanged(const QObject* context, std::function<void(const NodeId&, bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSceneListResponse(const QObject* context,
                            std::function<void(const std::vector<std::string>&)> callback) = 0;
    // From the first slot to the second.
    virtual QMetaObject::Connection
    callOnSceneMoved(const QObject* context,
                     std::function<void(zorv::SceneSlot, zorv::SceneSlot)> callback) = 0;
};
