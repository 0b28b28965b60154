/*
 * Stands in for the device bridge in expression-pedal tests. Requests made by the models are
 * stored in public vectors and go no further, while the test plays the device by calling the
 * report methods, which run the callbacks subscribed to that kind of report. Requests and reports
 * are not linked: adding an assignment does not announce it until the test reports it.
 * Subscriptions are also logged by name, so their order can be checked.
 */
#pragma once

#include "device-bridge/IExpPedalAssignmentsManager.h"

#include <QPointer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Records the requests of the expression-pedal models and plays the device's reports back to the
// subscribers. A report reaches a subscriber at once (the bridge queues it) and only while the
// subscription's context object lives.
class RecordingExpPedalAssignmentsManager : public IExpPedalAssignmentsManager
{
public:
    struct Added
    {
        zorv::ExpPedalType pedal;
        zorv::ExpressionPedalFunction function;
    };
    struct Changed
    {
        ExpPedalAssignmentSlot slot;
        zorv::ExpressionPedalFunction function;
    };

    // Stores copies in the order of the calls, so a test can still compare a request after the
    // model has changed its own value. No subscriber is told.
    void addExpPedalAssignment(zorv::ExpPedalType pedal,
                               const zorv::ExpressionPedalFunction& function) override
    {
        added.push_back({pedal, function});
    }
    void changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot,
                                  const zorv::ExpressionPedalFunction& function) override
    {
        changed.push_back({slot, function});
    }
    void removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot) override { removed.push_back(slot); }

    // The callback is kept with its context in the list for this one report. The five subscribing
    // methods differ just in the list they fill and the name they log.
    QMetaObject::Connection
    callOnExpPedalAssignmentsUpdated(const QObject* context,
                                     std::function<void(const zorv::ExpPedalAssignments&)> callback) override
    {
        return subscribe("updated", context, mUpdated, std::move(callback));
    }
    QMetaObject::Connection callOnExpPedalAssignmentAdded(
        const QObject* context,
        std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)> callback) override
    {
        return subscribe("added", context, mAdded, std::move(callback));
    }
    QMetaObject::Connection callOnExpPedalAssignmentChanged(
        const QObject* context,
        std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)> callback)
        override
    {
        return subscribe("changed", context, mChanged, std::move(callback));
    }
    QMetaObject::Connection
    callOnExpPedalAssignmentRemoved(const QObject* context,
                                    std::function<void(const ExpPedalAssignmentSlot&)> callback) override
    {
        return subscribe("removed", context, mRemoved, std::move(callback));
    }
    QMetaObject::Connection
    callOnAssignmentsModifiedFromAnotherDevice(const QObject* context,
                                               std::function<void()> callback) override
    {
        return subscribe("modified", context, mModified, std::move(callback));
    }

    // The device's reports.
    void reportUpdated(const zorv::ExpPedalAssignments& assignments) { deliver(mUpdated, assignments); }
    void reportAdded(zorv::ExpPedalType pedal, const zorv::ExpressionPedalFunction& function)
    {
        deliver(mAdded, pedal, function);
    }
    void reportChanged(const ExpPedalAssignmentSlot& slot, const zorv::ExpressionPedalFunction& function)
    {
        deliver(mChanged, slot, function);
    }
    void reportRemoved(const ExpPedalAssignmentSlot& slot) { deliver(mRemoved, slot); }
    void reportModified() { deliver(mModified); }

    std::vector<Added> added;
    std::vector<Changed> changed;
    std::vector<ExpPedalAssignmentSlot> removed;
    // The subscriptions in the order they were made.
    std::vector<std::string> subscriptions;

private:
    // QPointer turns null when its QObject is destroyed, which lets deliver() skip the entry
    // without the subscriber having to unsubscribe.
    template <typename Callback>
    using Subscribers = std::vector<std::pair<QPointer<const QObject>, Callback>>;

    // Callback is deduced from both the list and the argument, so a callback of the wrong
    // signature for a list does not compile.
    template <typename Callback>
    QMetaObject::Connection subscribe(const char* name, const QObject* context, Subscribers<Callback>& to,
                                      Callback callback)
    {
        subscriptions.push_back(name);
        to.emplace_back(context, std::move(callback));
        // An empty connection, as no Qt signal is involved. Disconnecting through it has no
        // effect; a subscription ends when its context is destroyed.
        return {};
    }

    // Runs the callbacks synchronously in the order of subscription, so their effects are visible
    // as soon as the report method returns. A callback must not subscribe to the same report,
    // because growing the vector would invalidate the running loop.
    template <typename Callback, typename... Args>
    static void deliver(const Subscribers<Callback>& subscribers, const Args&... args)
    {
        for (const auto& [context, callback] : subscribers) {
            // A dead context, or one that was null from the start, leaves its entry in the list
            // but its callback is no longer run.
            if (context) {
                callback(args...);
            }
        }
    }

    Subscribers<std::function<void(const zorv::ExpPedalAssignments&)>> mUpdated;
    Subscribers<std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)>> mAdded;
    Subscribers<std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)>>
        mChanged;
    Subscribers<std::function<void(const ExpPedalAssignmentSlot&)>> mRemoved;
    Subscribers<std::function<void()>> mModified;
};
