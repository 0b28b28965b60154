/*
 * Keeps commands and reports as two separate paths that only the test joins: a recorded command
 * adds its text to commands and neither changes names nor emits a signal, and emitting a signal
 * runs the subscribed callbacks without touching either list itself. A test thus sets names,
 * triggers the model, compares take() with the expected texts, and emits the report that the
 * device would send.
 */
#pragma once

#include "device-bridge/IScenesManager.h"
#include "device-bridge/SceneList.h"

#include <QObject>

#include <string>
#include <vector>

// Stands for the device's scenes in model tests: answers scene names from a list the test sets, records the
// scene commands in order ("create Verse from 8", "delete 2"), and delivers the scene reports the test emits
// at once to the subscribers, in the order of their subscription; a subscription ends with its context
// object.
class RecordingScenesManager : public QObject, public IScenesManager
{
    Q_OBJECT

public:
    // The name comes before the slot here, while a rename is recorded slot first, as in "rename 3
    // Chorus".
    void createScene(const QString& name, zorv::SceneSlot source) override
    {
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
        record("move " + std::to_string(static_cast<int>(from)) + " " + std::to_string(static_cast<int>(to)));
    }
    void setSceneName(zorv::SceneSlot slot, const QString& name) override
    {
        record("rename " + std::to_string(static_cast<int>(slot)) + " " + name.toStdString());
    }
    // Scene edit is left out of the record: the call leaves no text, and the query answers false.
    void setNodeSceneEdit(const NodeId&, bool) override {}
    bool getSceneEditEnabledForNode(const NodeId&) const override { return false; }
    QString getSceneName(zorv::SceneSlot slot) const override
    {
        // Being unsigned, the index needs only the upper check; with two names, slot 1 gives the
        // second and slot 2 an empty string.
        const auto index = static_cast<std::size_t>(slot);
        return index < names.size() ? names[index] : QString();
    }
    std::vector<QString> getSceneList() const override { return names; }

    QMetaObject::Connection
    callOnSceneCreated(const QObject* context,
                       std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        // The callback runs directly only if context lives in the emitting thread; for another
        // thread connect queues it, and the report no longer arrives at once.
        return connect(this, &RecordingScenesManager::created, context, std::move(callback));
    }
    QMetaObject::Connection callOnSceneDeleted(const QObject* context,
                                               std::function<void(zorv::SceneSlot)> callback) override
    {
        return connect(this, &RecordingScenesManager::deleted, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSceneLoaded(const QObject* context,
                      std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        return connect(this, &RecordingScenesManager::loaded, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSceneNameChanged(const QObject* context,
                           std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        return connect(this, &RecordingScenesManager::renamed, context, std::move(callback));
    }
    QMetaObject::Connection callOnNodeSceneEditChanged(const QObject*,
                                                       std::function<void(const NodeId&, bool)>) override
    {
        // The callback is dropped and never runs; the returned connection is invalid and tests
        // false.
        return {};
    }
    QMetaObject::Connection
    callOnSceneListResponse(const QObject* context,
                            std::function<void(const std::vector<std::string>&)> callback) override
    {
        return connect(this, &RecordingScenesManager::listReceived, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSceneMoved(const QObject* context,
                     std::function<void(zorv::SceneSlot, zorv::SceneSlot)> callback) override
    {
        return connect(this, &RecordingScenesManager::moved, context, std::move(callback));
    }

    // How many subscribers a report reaches, the signal given as SIGNAL(...).
    int subscribers(const char* signal) const { return receivers(signal); }

    // The commands since the last take.
    std::vector<std::string> take()
    {
        // The swap leaves commands empty, so after "load 1" a first take returns that one entry
        // and a second returns none.
        std::vector<std::string> taken;
        taken.swap(commands);
        return taken;
    }

    std::vector<QString> names;
    std::vector<std::string> commands;

signals:
    // Qt makes signals public, which lets the test emit them from outside the class.
    void created(zorv::SceneSlot slot, QString name);
    void deleted(zorv::SceneSlot slot);
    void loaded(zorv::SceneSlot slot, QString name);
    void renamed(zorv::SceneSlot slot, QString name);
    void moved(zorv::SceneSlot from, zorv::SceneSlot to);
    void listReceived(std::vector<std::string> names);

private:
    void record(const std::string& command) { commands.push_back(command); }
};
