/*
 * Implements the output routing interface with two logs: `sent` for the assignments made and
 * `subscriptions` for the listeners. The three subscribing methods share one callback signature,
 * so they go into one list under their own names, and report() picks its targets by that name.
 * Reports are queued and arrive once the event loop runs.
 */
#pragma once

#include "device-bridge/IOutputAssignManager.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Records the routing sent to the device and plays the device's output state reports through the stored
// callbacks, posted to the subscriber's context as the bridge's queued connections deliver them.
class RecordingOutputAssignManager : public IOutputAssignManager
{
public:
    using StateCallback = std::function<void(bool, zorv::OutputType)>;

    void reassignOutput(zorv::OutputType output, zorv::OutputAssign assign) override
    {
        // Logged before the possible throw, so a test can see an assignment that failed.
        sent.emplace_back(output, assign);
        if (failRequests) {
            throw std::runtime_error("device gone");
        }
    }

    QMetaObject::Connection callOnHeadphoneOutputStateChanged(const QObject* context,
                                                              StateCallback callback) override
    {
        return subscribe("callOnHeadphoneOutputStateChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnOutput1StateChanged(const QObject* context, StateCallback callback) override
    {
        return subscribe("callOnOutput1StateChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnOutput2StateChanged(const QObject* context, StateCallback callback) override
    {
        return subscribe("callOnOutput2StateChanged", context, std::move(callback));
    }

    // Posts the device's report through every subscription made with that name.
    void report(const std::string& subscription, bool state, zorv::OutputType type)
    {
        // The name must match the method's spelling exactly, as in "callOnOutput1StateChanged"; an
        // unknown name posts nothing and raises no error. The type is passed on as given, without
        // a check that it fits the subscription.
        for (const Subscription& s : subscriptions) {
            if (s.name == subscription) {
                QMetaObject::invokeMethod(
                    const_cast<QObject*>(s.context),
                    [callback = s.callback, state, type] { callback(state, type); }, Qt::QueuedConnection);
            }
        }
    }

    struct Subscription
    {
        std::string name;
        const QObject* context;
        StateCallback callback;
    };
    std::vector<Subscription> subscriptions;
    std::vector<std::pair<zorv::OutputType, zorv::OutputAssign>> sent;
    bool failRequests = false;

private:
    // Returns an empty connection, so a subscriber cannot disconnect through it and its entry
    // stays in the list.
    QMetaObject::Connection subscribe(std::string name, const QObject* context, StateCallback callback)
    {
        subscriptions.push_back({std::move(name), context, std::move(callback)});
        return {};
    }
};
