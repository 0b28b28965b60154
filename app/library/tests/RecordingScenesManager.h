/*
 * Writes the scene commands as text into a public list and lets a test speak as the device through
 * one public queue per kind of scene report. A command changes no scene state and triggers no
 * report; the test has to call report() on a queue itself and then let the posted events run. The
 * getters give fixed empty answers, so code under test learns about scenes only from the reports.
 */
#pragma once

#include "device-bridge/IScenesManager.h"
#include "library/tests/QueuedSubscribers.h"

#include <string>
#include <vector>

// Answers nothing of its own and plays the device's scene reports to the subscribers; the scene commands
// are recorded in order ("create Verse from 8", "delete 2").
class RecordingScenesManager : public IScenesManager
{
public:
    void createScene(const QString& name, zorv::SceneSlot source) override
    {
        // The source is written as its slot number and the name as UTF-8, without quotes, so a
        // name with spaces runs into the words around it.
        record("create " + name.toStdString() + " from " + std::to_string(static_cast<int>(source)));
    }
    void deleteScene(zorv::SceneSlot slot) override
    {
        record("delete " + std::to_string(static_cast<int>(slot)));
    }
    void loadScene(zorv::SceneSlot slot) override
    {
        record("load " + std::to_string(static_cast<int>(slot)));
    }
    void moveScene(zorv::SceneSlot from, zorv::SceneSlot to) override
    {
        // Source first, then target: moving slot 3 to slot 1 is recorded as "move 3 1".
        record("move " + std::to_string(static_cast<int>(from)) + " " + std::to_string(static_cast<int>(to)));
    }
    void setSceneName(zorv::SceneSlot slot, const QString& name) override
    {
        record("rename " + std::to_string(static_cast<int>(slot)) + " " + name.toStdString());
    }
    // Leaves no line in the commands, so a test cannot see this call.
    void setNodeSceneEdit(const NodeId&, bool) override {}
    bool getSceneEditEnabledForNode(const NodeId&) const override { return false; }
    QString getSceneName(zorv::SceneSlot) const override { return {}; }
    // Stays empty even after a list went out through listReceived; the two are not connected.
    std::vector<QString> getSceneList() const override { return {}; }

    QMetaObject::Connection
    callOnSceneCreated(const QObject* context,
                       std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        return created.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnSceneDeleted(const QObject* context,
                                               std::function<void(zorv::SceneSlot)> callback) override
    {
        return deleted.add(context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSceneLoaded(const QObject* context,
                      std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        return loaded.add(context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSceneNameChanged(const QObject* context,
                           std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        return renamed.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnNodeSceneEditChanged(const QObject*,
                                                       std::function<void(const NodeId&, bool)>) override
    {
        // The callback is dropped: a change of a node's scene edit cannot be played from here.
        return {};
    }
    QMetaObject::Connection
    callOnSceneListResponse(const QObject* context,
                            std::function<void(const std::vector<std::string>&)> callback) override
    {
        return listReceived.add(context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSceneMoved(const QObject* context,
                     std::function<void(zorv::SceneSlot, zorv::SceneSlot)> callback) override
    {
        return moved.add(context, std::move(callback));
    }

    QueuedSubscribers<zorv::SceneSlot, QString> created;
    QueuedSubscribers<zorv::SceneSlot> deleted;
    QueuedSubscribers<zorv::SceneSlot, QString> loaded;
    QueuedSubscribers<zorv::SceneSlot, QString> renamed;
    QueuedSubscribers<std::vector<std::string>> listReceived;
    QueuedSubscribers<zorv::SceneSlot, zorv::SceneSlot> moved;
    // Grows for the life of the object. A test that checks in steps clears it between them or
    // compares the whole history.
    std::vector<std::string> commands;

private:
    void record(const std::string& command) { commands.push_back(command); }
};
