/*
 * Records the user impulse-response commands as text and plays the device's answers through public
 * queues, one for each answer that can be played. Commands may be recorded on one thread while the
 * test takes them on another, so the list of commands is guarded by a mutex. The queues have no
 * such guard; subscribing and reporting need to stay on one thread or be ordered by the test. An
 * answer is delivered in the subscriber's context once its events are processed.
 */
#pragma once

#include "device-bridge/IUserIRsManager.h"
#include "library/tests/QueuedSubscribers.h"

#include <mutex>
#include <string>
#include <vector>

// Records the user impulse-response commands in order ("add a 12 bytes", "move 2 1", "remove 3") and plays
// the device's answers to the subscribers.
class RecordingUserIRsManager : public IUserIRsManager
{
public:
    void requestUserIRList() override { record("list"); }
    void addUserIR(const QString& name, const QByteArray& data) override
    {
        // Only the size of the data is kept, so two files of equal length and name give the same
        // line.
        record("add " + name.toStdString() + " " + std::to_string(data.size()) + " bytes");
    }
    void moveUserIR(unsigned oldSlot, unsigned newSlot) override
    {
        record("move " + std::to_string(oldSlot) + " " + std::to_string(newSlot));
    }
    void removeUserIR(unsigned slot) override { record("remove " + std::to_string(slot)); }

    QMetaObject::Connection
    callOnUserIRListReceived(const QObject* context,
                             std::function<void(const std::vector<zorv::UserIRListEntry>&)> callback) override
    {
        // The queued delivery owns its copy of the list and lends it to the callback by reference,
        // valid for that call only. A subscriber that needs the entries later has to copy them.
        return listReceived.add(context, [callback](std::vector<zorv::UserIRListEntry> list) { callback(list); });
    }
    QMetaObject::Connection callOnUserIRAdded(const QObject* context,
                                              std::function<void(const std::string&)> callback) override
    {
        return added.add(context, [callback](std::string name) { callback(name); });
    }
    QMetaObject::Connection callOnUserIRMoved(const QObject* context,
                                              std::function<void(unsigned, unsigned)> callback) override
    {
        return moved.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnUserIRRemoved(const QObject* context,
                                                std::function<void(unsigned)> callback) override
    {
        return removed.add(context, std::move(callback));
    }
    QMetaObject::Connection callOnAddUserIRFailed(const QObject* context,
                                                  std::function<void(const std::string&)> callback) override
    {
        return addFailed.add(context, [callback](std::string name) { callback(name); });
    }
    QMetaObject::Connection callOnUserIRLimitReached(const QObject* context,
                                                     std::function<void()> callback) override
    {
        return limitReached.add(context, std::move(callback));
    }
    // Failed moves and removals have no queue: the callback is dropped and never called.
    QMetaObject::Connection callOnMoveUserIRFailed(const QObject*, std::function<void()>) override { return {}; }
    QMetaObject::Connection callOnRemoveUserIRFailed(const QObject*, std::function<void()>) override
    {
        return {};
    }

    // The commands since the last take.
    std::vector<std::string> take()
    {
        // Held across the swap, so a command recorded at the same time lands whole either in this
        // batch or in the next, never in both.
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> taken;
        taken.swap(mCommands);
        return taken;
    }

    QueuedSubscribers<std::vector<zorv::UserIRListEntry>> listReceived;
    QueuedSubscribers<std::string> added;
    QueuedSubscribers<unsigned, unsigned> moved;
    QueuedSubscribers<unsigned> removed;
    QueuedSubscribers<std::string> addFailed;
    QueuedSubscribers<> limitReached;

private:
    void record(const std::string& command)
    {
        // The text is already built by the caller, so the lock covers just the append. The mutex
        // is not recursive: nothing called under it may record or take.
        std::lock_guard<std::mutex> lock(mMutex);
        mCommands.push_back(command);
    }

    // Guards mCommands and nothing else.
    std::mutex mMutex;
    std::vector<std::string> mCommands;
};
