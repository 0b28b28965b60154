// The current preset's scenes: the device's scene reports, which also keep the scene names, the scene
// commands, and which nodes take part in scene edits.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "shell/FxLoopNodeIds.h"

#include <stdexcept>
#include <utility>

using connection_manager_internal::fromUtf8;
using connection_manager_internal::toUtf8;

// Carries the device's scene reports to Qt signals and the application's scene commands to the
// device. Reports that create, rename, delete, move or list scenes also update mSceneList under
// mSceneListMutex, which the getters take to read it from other threads. The commands leave
// mSceneList alone, so a new name or order shows up there when the device's report comes back.
// Setup dereferences mDevice at once and therefore has to run while a device is set. Subscribers
// attach through the callOn functions, whose callbacks are queued to the thread of their context
// object.
void ConnectionManager::setupSceneObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    // The names change under the lock before the report goes out, so a subscriber that reads the list when
    // the report reaches it finds the change made.
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.sceneLoaded.connect(mEventSlotGate.guard(
        [this](zorv::SceneSlot slot, const std::string& name) { emit sceneLoaded(slot, fromUtf8(name)); }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.sceneCreated.connect(
        mEventSlotGate.guard([this](zorv::SceneSlot slot, const std::string& name) {
            // Decoded once, before the lock is taken, so the list and the signal carry the same
            // text and the mutex is not held during the conversion.
            const QString decoded = fromUtf8(name);
            {
                // The inner block ends the lock before the emit. A directly connected slot that
                // called getSceneList() would otherwise lock the same std::mutex twice on one
                // thread.
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                // The device fills its scenes from the front, so a new one goes at the end whatever slot
                // it reports.
                mSceneList.addScene(decoded);
            }
            emit sceneCreated(slot, decoded);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.sceneNameChanged.connect(
        mEventSlotGate.guard([this](zorv::SceneSlot slot, const std::string& name) {
            const QString decoded = fromUtf8(name);
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                // The entry is found by the reported slot, so the list must already reflect
                // earlier moves and deletions when a rename is applied.
                mSceneList.setSceneName(slot, decoded);
            }
            emit sceneNameChanged(slot, decoded);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(
        preset.sceneDeleted.connect(mEventSlotGate.guard([this](zorv::SceneSlot slot) {
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                // A subscriber can no longer look up the deleted scene's name by this slot: the
                // entry is gone before sceneDeleted goes out.
                mSceneList.deleteScene(slot);
            }
            emit sceneDeleted(slot);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(
        preset.sceneListResponse.connect(mEventSlotGate.guard([this](const std::vector<std::string>& names) {
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                // The whole list is replaced, so whatever earlier reports built up gives way to
                // the device's own answer.
                mSceneList.reset(names);
            }
            // The names go on as the std::string values received, unlike the other scene signals,
            // which carry QString.
            emit sceneListResponse(names);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(
        preset.sceneMoved.connect(mEventSlotGate.guard([this](zorv::SceneSlot from, zorv::SceneSlot to) {
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                mSceneList.moveScene(from, to);
            }
            emit sceneMoved(from, to);
        }))));
    // The loop's report brings just the flag, so the slot supplies the node id. Subscribers then
    // hear loops and ordinary nodes through one signal.
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.fxLoop1SceneEditSet.connect(
        mEventSlotGate.guard([this](bool enabled) { emit nodeSceneEditChanged(kFxLoop1NodeId, enabled); }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.fxLoop2SceneEditSet.connect(
        mEventSlotGate.guard([this](bool enabled) { emit nodeSceneEditChanged(kFxLoop2NodeId, enabled); }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.nodeSceneEditSet.connect(
        mEventSlotGate.guard([this](const std::string& groupName, const std::string& nodeId, bool enabled) {
            onNodeSceneEditSet(groupName, nodeId, enabled);
        }))));
}

void ConnectionManager::onNodeSceneEditSet(const std::string& groupName, const std::string& nodeId,
                                           bool enabled)
{
    // Declared outside the try so that the emit can stay outside it too; an std::out_of_range
    // thrown by a directly connected slot is then not mistaken for an unknown group.
    NodeId node;
    try {
        node = NodeId(nodeId, groupName);
    } catch (const std::out_of_range&) {
        // A group the views do not have: nothing of theirs can show the flag.
        return;
    }
    emit nodeSceneEditChanged(node, enabled);
}

void ConnectionManager::createScene(const QString& name, zorv::SceneSlot source)
{
    if (!mDevice) {
        return;
    }
    // The base scene is the default origin and has a command without a source. Any other slot is
    // passed on as the scene to start from.
    if (source == zorv::SceneSlot::baseScene) {
        mDevice->mPresetInterface.createScene(toUtf8(name));
    } else {
        mDevice->mPresetInterface.createSceneFrom(toUtf8(name), source);
    }
}

void ConnectionManager::deleteScene(zorv::SceneSlot slot)
{
    if (mDevice) {
        mDevice->mPresetInterface.deleteScene(slot);
    }
}

void ConnectionManager::loadScene(zorv::SceneSlot slot)
{
    if (mDevice) {
        mDevice->mPresetInterface.loadScene(slot);
    }
}

void ConnectionManager::moveScene(zorv::SceneSlot from, zorv::SceneSlot to)
{
    if (mDevice) {
        mDevice->mPresetInterface.moveScene(from, to);
    }
}

void ConnectionManager::setSceneName(zorv::SceneSlot slot, const QString& name)
{
    if (mDevice) {
        mDevice->mPresetInterface.setSceneName(slot, toUtf8(name));
    }
}

void ConnectionManager::setNodeSceneEdit(const NodeId& nodeId, bool enabled)
{
    if (!mDevice) {
        return;
    }
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    // The two FX loops have commands of their own and must be picked out before the general one,
    // which addresses a node by group and id.
    if (nodeId == kFxLoop1NodeId) {
        preset.setFxLoop1SceneEdit(enabled);
    } else if (nodeId == kFxLoop2NodeId) {
        preset.setFxLoop2SceneEdit(enabled);
    } else {
        preset.setNodeSceneEdit(groupToSdkGroup(nodeId.group), nodeId.id, enabled);
    }
}

bool ConnectionManager::getSceneEditEnabledForNode(const NodeId& nodeId) const
{
    // False also stands for no device, so a caller cannot tell that case from a node with scene
    // edit switched off.
    if (!mDevice) {
        return false;
    }
    const zorv::PresetInterface& preset = mDevice->mPresetInterface;
    if (nodeId == kFxLoop1NodeId) {
        return preset.getFxLoop1SceneEditEnabled();
    }
    if (nodeId == kFxLoop2NodeId) {
        return preset.getFxLoop2SceneEditEnabled();
    }
    // The query names the group; the command above takes the device's group id.
    return preset.getSceneEditEnabledForNode(groupToString(nodeId.group), nodeId.id);
}

QString ConnectionManager::getSceneName(zorv::SceneSlot slot) const
{
    if (!mDevice) {
        return QString();
    }
    // The returned QString is built before the guard is released, so a report arriving meanwhile
    // cannot change the entry halfway through the read.
    std::lock_guard<std::mutex> lock(mSceneListMutex);
    return mSceneList.getSceneName(slot);
}

// Hands out a copy taken under the lock. Unlike getSceneName() it does not test for a device, so
// the last known list can still be read without one.
std::vector<QString> ConnectionManager::getSceneList() const
{
    std::lock_guard<std::mutex> lock(mSceneListMutex);
    return mSceneList.getScenes();
}

QMetaObject::Connection
ConnectionManager::callOnSceneCreated(const QObject* context,
                                      std::function<void(zorv::SceneSlot, const QString&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneCreated, context,
        [callback = std::move(callback)](zorv::SceneSlot slot, const QString& name) { callback(slot, name); },
        Qt::QueuedConnection);
}

// The slot is the position the scene had when the device deleted it; by the time the callback
// runs, the list may have changed further.
QMetaObject::Connection ConnectionManager::callOnSceneDeleted(const QObject* context,
                                                              std::function<void(zorv::SceneSlot)> callback)
{
    return connect(
        this, &ConnectionManager::sceneDeleted, context,
        [callback = std::move(callback)](zorv::SceneSlot slot) { callback(slot); }, Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSceneLoaded(const QObject* context,
                                     std::function<void(zorv::SceneSlot, const QString&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneLoaded, context,
        [callback = std::move(callback)](zorv::SceneSlot slot, const QString& name) { callback(slot, name); },
        Qt::QueuedConnection);
}

// Use the name passed to the callback for this event. If a scene is renamed to A and then to B in
// quick succession, the first callback gets A while getSceneName() may already return B.
QMetaObject::Connection
ConnectionManager::callOnSceneNameChanged(const QObject* context,
                                          std::function<void(zorv::SceneSlot, const QString&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneNameChanged, context,
        [callback = std::move(callback)](zorv::SceneSlot slot, const QString& name) { callback(slot, name); },
        Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnNodeSceneEditChanged(const QObject* context,
                                              std::function<void(const NodeId&, bool)> callback)
{
    return connect(
        this, &ConnectionManager::nodeSceneEditChanged, context,
        [callback = std::move(callback)](const NodeId& nodeId, bool enabled) { callback(nodeId, enabled); },
        Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSceneListResponse(const QObject* context,
                                           std::function<void(const std::vector<std::string>&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneListResponse, context,
        [callback = std::move(callback)](const std::vector<std::string>& names) { callback(names); },
        Qt::QueuedConnection);
}

// Both arguments have the same type, so a callback that swaps from and to still compiles.
QMetaObject::Connection
ConnectionManager::callOnSceneMoved(const QObject* context,
                                    std::function<void(zorv::SceneSlot, zorv::SceneSlot)> callback)
{
    return connect(
        this, &ConnectionManager::sceneMoved, context,
        [callback = std::move(callback)](zorv::SceneSlot from, zorv::SceneSlot to) { callback(from, to); },
        Qt::QueuedConnection);
}
