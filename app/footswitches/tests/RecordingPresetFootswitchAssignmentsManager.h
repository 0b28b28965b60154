/*
 * Plays the device side of preset footswitch assignments for tests. The overridden request methods
 * only append to a list that take hands out, while a test emits the signals to act as the device's
 * reports. Nothing links the two, so a request brings no report by itself and a test can look at
 * the state in between. QObject has to stay the first base class, as moc requires.
 */
#pragma once

#include "device-bridge/IPresetFootswitchAssignmentsManager.h"
#include "footswitches/FootswitchMetaTypes.h"

#include <QObject>

#include <string>
#include <vector>

// Records every request in order and delivers reports as the bridge would, to subscribers in the order of
// their subscription; a subscription ends with its context object. Reports are delivered at once, on the
// calling thread.
class RecordingPresetFootswitchAssignmentsManager : public QObject, public IPresetFootswitchAssignmentsManager
{
    Q_OBJECT

public:
    // The request methods fill these fields by position, so a field that is added or moved must be
    // matched in each of them.
    struct Request
    {
        // "set", "clear", "cc" or "pc".
        std::string kind;
        // Left at its default for "cc" and "pc", which name no footswitch.
        AssignmentSlot slot;
        // Filled for "set" alone; the other kinds leave it at its default.
        zorv::FootswitchFunction value;
        bool swap = false;
        // The arguments in call order: channel, controller, value for "cc" and channel, program
        // for "pc".
        std::vector<unsigned> numbers;
    };

    void setPresetFootswitchAssignment(const AssignmentSlot& slot, const zorv::FootswitchFunction& value,
                                       bool swap) override
    {
        requests.push_back({"set", slot, value, swap, {}});
    }
    void clearPresetFootswitchAssignment(const AssignmentSlot& slot) override
    {
        requests.push_back({"clear", slot, {}, false, {}});
    }
    void sendMidiCCMessage(unsigned channel, unsigned controller, unsigned value) override
    {
        requests.push_back({"cc", {}, {}, false, {channel, controller, value}});
    }
    void sendMidiPCMessage(unsigned channel, unsigned program) override
    {
        requests.push_back({"pc", {}, {}, false, {channel, program}});
    }

    // The returned handle lets a subscriber end the subscription while its context still lives.
    QMetaObject::Connection callOnPresetFootswitchAssignmentsChanged(
        const QObject* context, std::function<void(zorv::FootswitchAssignments)> callback) override
    {
        return connect(this, &RecordingPresetFootswitchAssignmentsManager::assignmentsReported, context,
                       std::move(callback));
    }
    // The callback gets a reference to the signal's argument, so it must copy what it wants to
    // keep.
    QMetaObject::Connection callOnPresetFootswitchAssignmentChanged(
        const QObject* context,
        std::function<void(AssignmentSlot, const zorv::FootswitchFunction&)> callback) override
    {
        return connect(this, &RecordingPresetFootswitchAssignmentsManager::assignmentReported, context,
                       std::move(callback));
    }
    QMetaObject::Connection
    callOnPresetFootswitchAssignmentCleared(const QObject* context,
                                            std::function<void(AssignmentSlot)> callback) override
    {
        return connect(this, &RecordingPresetFootswitchAssignmentsManager::clearReported, context,
                       std::move(callback));
    }
    QMetaObject::Connection
    callOnAssignmentsModifiedFromAnotherDevice(const QObject* context,
                                               std::function<void()> callback) override
    {
        return connect(this, &RecordingPresetFootswitchAssignmentsManager::modifiedElsewhereReported, context,
                       std::move(callback));
    }

    // The requests since the last take.
    std::vector<Request> take()
    {
        // Swapping with an empty vector leaves the record empty, so the next take starts afresh.
        std::vector<Request> taken;
        taken.swap(requests);
        return taken;
    }

    std::vector<Request> requests;

signals:
    // Qt declares signals public, which lets a test emit them from outside the class.
    void assignmentsReported(zorv::FootswitchAssignments assignments);
    void assignmentReported(AssignmentSlot slot, zorv::FootswitchFunction value);
    void clearReported(AssignmentSlot slot);
    void modifiedElsewhereReported();
};
