/*
 * Lets a test play the device's part for a preset's on-load MIDI assignments. Requests end as text
 * lines in a public list and change nothing else, so a request doesn't trigger a report by itself.
 * Subscriptions are held in one list per kind of report. A report call posts the matching
 * callbacks to their contexts and then flushes the event queue, so the code under test must have
 * subscribed before the report is made.
 */
#pragma once

#include "device-bridge/IPresetMidiSettingsManager.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Records the on-load MIDI requests in order ("add ch1 pc0 cc128=0", "change 2 ch3 pc0 cc7=64",
// "remove 1") and plays the device's reports to the subscribers, queued in their contexts as the bridge
// delivers them; each report call returns once the subscribers have heard it.
class RecordingPresetMidiSettingsManager : public IPresetMidiSettingsManager
{
public:
    using Message = zorv::OnLoadMidiMessageFunction;

    static std::string describe(const Message& m)
    {
        return "ch" + std::to_string(m.channel) + " pc" + std::to_string(m.pcValue) + " cc" +
               std::to_string(m.ccNumber) + "=" + std::to_string(m.ccValue);
    }

    void addOnLoadMidiMsgAssignment(const Message& message) override
    {
        requests.push_back("add " + describe(message));
    }
    void removeOnLoadMidiMsgAssignment(unsigned int index) override
    {
        requests.push_back("remove " + std::to_string(index));
    }
    void changeOnLoadMidiMsgAssignment(unsigned int index, const Message& message) override
    {
        requests.push_back("change " + std::to_string(index) + " " + describe(message));
    }

    // The returned connection is a default one, here and in the other subscribing methods, so it
    // can't be used to disconnect. A subscription goes quiet when its context is destroyed.
    QMetaObject::Connection callOnMidiMsgAssignmentsUpdated(
        const QObject* context, std::function<void(const zorv::OnLoadMidiMsgAssignments&)> callback) override
    {
        // The const is cast away because invokeMethod in deliver() takes a non-const receiver.
        mUpdated.emplace_back(const_cast<QObject*>(context), std::move(callback));
        order.push_back("updated");
        return {};
    }
    QMetaObject::Connection
    callOnMidiMsgAssignmentAdded(const QObject* context,
                                 std::function<void(const Message&)> callback) override
    {
        mAdded.emplace_back(const_cast<QObject*>(context), std::move(callback));
        order.push_back("added");
        return {};
    }
    QMetaObject::Connection
    callOnMidiMsgAssignmentRemoved(const QObject* context,
                                   std::function<void(unsigned int)> callback) override
    {
        mRemoved.emplace_back(const_cast<QObject*>(context), std::move(callback));
        order.push_back("removed");
        return {};
    }
    QMetaObject::Connection
    callOnMidiMsgAssignmentChanged(const QObject* context,
                                   std::function<void(unsigned int, const Message&)> callback) override
    {
        mChanged.emplace_back(const_cast<QObject*>(context), std::move(callback));
        order.push_back("changed");
        return {};
    }

    void reportList(const std::vector<Message>& messages)
    {
        zorv::OnLoadMidiMsgAssignments list;
        // Through JSON, as the device's list arrives: a preset may hold more than the editor lets one add.
        nlohmann::json json = nlohmann::json::array();
        // Starting from an explicit array makes an empty list arrive as [], where a default json
        // value would be null.
        for (const Message& m : messages) {
            nlohmann::json one;
            to_json(one, m);
            json.push_back(one);
        }
        from_json(json, list);
        deliver(mUpdated, list);
    }
    void reportAdded(const Message& message) { deliver(mAdded, message); }
    void reportRemoved(unsigned int index) { deliver(mRemoved, index); }
    void reportChanged(unsigned int index, const Message& message) { deliver(mChanged, index, message); }

    std::vector<std::string> requests;
    // The kinds of report subscribed to, in the order of subscription.
    std::vector<std::string> order;

private:
    // Arguments and callback are captured by value, since the queued call runs after the loop step
    // that posted it. For contexts on this thread, callbacks start only once the loop is done, so
    // one that subscribes anew doesn't disturb the walk.
    template <typename Callback, typename... Args>
    static void deliver(const std::vector<std::pair<QPointer<QObject>, Callback>>& subscribers, Args... args)
    {
        for (const auto& [context, callback] : subscribers) {
            // A context destroyed since subscribing, or null from the start, is passed over.
            if (context) {
                QMetaObject::invokeMethod(
                    context, [callback = callback, args...] { callback(args...); }, Qt::QueuedConnection);
            }
        }
        // Sends the events posted for this thread's objects without a running event loop. Without
        // it, a report would return before its callbacks ran.
        QCoreApplication::sendPostedEvents();
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void(const zorv::OnLoadMidiMsgAssignments&)>>>
        mUpdated;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const Message&)>>> mAdded;
    std::vector<std::pair<QPointer<QObject>, std::function<void(unsigned int)>>> mRemoved;
    std::vector<std::pair<QPointer<QObject>, std::function<void(unsigned int, const Message&)>>> mChanged;
};
