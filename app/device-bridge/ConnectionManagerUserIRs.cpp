// The user impulse responses the device stores: their reports and the commands that change the list.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "log/Logger.h"
#include "shell/TaskAsEvent.h"

#include <QByteArray>

#include <string>
#include <utility>

using connection_manager_internal::toUtf8;

// Commands to list, add, move and remove impulse responses go to the device, and the outcomes come
// back as events that are re-emitted here as signals. Moving and removing have a success and a
// failure signal, and adding has a further one for a reached limit. The setup dereferences mDevice
// unchecked, so a device must be set first. Without a device an import reports failure, while the
// other commands do nothing.
void ConnectionManager::setupUserIRObservables()
{
    zorv::UserIRInterface& userIRs = mDevice->mUserIRInterface;
    attachEventSlot(userIRs.UserIRListReceived,
                    [this](const zorv::UserIRList& list) { emit userIRListReceived(list); });
    attachEventSlot(userIRs.UserIRAdded, [this](const std::string& name) { emit userIRAdded(name); });
    attachEventSlot(userIRs.UserIRMoved, [this](unsigned int oldSlot, unsigned int newSlot) {
        emit userIRMoved(oldSlot, newSlot);
    });
    attachEventSlot(userIRs.UserIRRemoved, [this](unsigned int slot) { emit userIRRemoved(slot); });
    // This failure carries the name, so an importer of several files can tell which one failed.
    // The move and remove failures below carry no slot.
    attachEventSlot(userIRs.AddUserIRFailed, [this](const std::string& name) { emit addUserIRFailed(name); });
    attachEventSlot(userIRs.UserIRLimitReached, [this] { emit userIRLimitReached(); });
    attachEventSlot(userIRs.MoveUserIRFailed, [this] { emit moveUserIRFailed(); });
    attachEventSlot(userIRs.RemoveUserIRFailed, [this] { emit removeUserIRFailed(); });
}

// Without a device no list signal follows, so a caller must not wait for one without a limit.
void ConnectionManager::requestUserIRList()
{
    if (mDevice) {
        mDevice->mUserIRInterface.getUserIRList();
    }
}

// The copies are made while the lambda is built, in the caller's thread, so the caller may drop
// its data once this returns. The length is passed along, so zero bytes in the data are kept.
void ConnectionManager::addUserIR(const QString& name, const QByteArray& data)
{
    // The import thread calls this. The device's command queue takes commands from this object's thread
    // only, and only there may the device pointer be read, so the whole command goes there with copies of
    // its arguments; the caller learns the outcome from the subscriptions either way.
    gui_thread::post(this, [this, name = toUtf8(name),
                      data = std::string(data.constData(), static_cast<std::size_t>(data.size()))] {
        // The pointer is tested when the posted task runs, not when the import was asked for, so
        // one cleared in between leads to the failure below.
        if (mDevice) {
            mDevice->mUserIRInterface.addUserIR(name, data);
            // Without this return an import handed to the device would also be reported as failed.
            return;
        }
        // The import waits for an outcome, and without a device none would ever come.
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Cannot import an impulse response: no device is connected");
        // This is the signal the device's own failure event raises, so one callback covers both
        // cases.
        emit addUserIRFailed(name);
    });
}

// Unlike addUserIR, this reads the device pointer directly, so call it from this object's thread.
// The same applies to removeUserIR.
void ConnectionManager::moveUserIR(unsigned oldSlot, unsigned newSlot)
{
    if (mDevice) {
        mDevice->mUserIRInterface.moveUserIR(oldSlot, newSlot);
    }
}

void ConnectionManager::removeUserIR(unsigned slot)
{
    if (mDevice) {
        mDevice->mUserIRInterface.removeUserIR(slot);
    }
}

QMetaObject::Connection ConnectionManager::callOnUserIRListReceived(
    const QObject* context, std::function<void(const std::vector<zorv::UserIRListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::userIRListReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The name arrives as std::string, unlike the song and setlist names, which are QString.
QMetaObject::Connection ConnectionManager::callOnUserIRAdded(const QObject* context,
                                                             std::function<void(const std::string&)> callback)
{
    return connect(this, &ConnectionManager::userIRAdded, context, std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserIRMoved(const QObject* context,
                                                             std::function<void(unsigned, unsigned)> callback)
{
    return connect(this, &ConnectionManager::userIRMoved, context, std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserIRRemoved(const QObject* context,
                                                               std::function<void(unsigned)> callback)
{
    return connect(this, &ConnectionManager::userIRRemoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnAddUserIRFailed(const QObject* context,
                                         std::function<void(const std::string&)> callback)
{
    return connect(this, &ConnectionManager::addUserIRFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

// An import can end in userIRAdded, addUserIRFailed or this signal. Code that waits for the
// outcome should subscribe to all three before it calls addUserIR.
QMetaObject::Connection ConnectionManager::callOnUserIRLimitReached(const QObject* context,
                                                                    std::function<void()> callback)
{
    return connect(this, &ConnectionManager::userIRLimitReached, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The report does not say which move failed. A view that has already changed its order can ask for
// the list again with requestUserIRList.
QMetaObject::Connection ConnectionManager::callOnMoveUserIRFailed(const QObject* context,
                                                                  std::function<void()> callback)
{
    return connect(this, &ConnectionManager::moveUserIRFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnRemoveUserIRFailed(const QObject* context,
                                                                    std::function<void()> callback)
{
    return connect(this, &ConnectionManager::removeUserIRFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}
