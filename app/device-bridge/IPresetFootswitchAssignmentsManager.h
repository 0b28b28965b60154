#pragma once

#include "device-bridge/AssignmentSlot.h"
#include "device-bridge/FootswitchAssignmentMetaTypes.h"
#include "device-bridge/IBaseAssignmentsManager.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The functions assigned to the footswitches of the current preset, and the single MIDI messages a
// footswitch sends. Commands return at once and do nothing without a connected device; the device answers
// each assignment command with the matching report below.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IPresetFootswitchAssignmentsManager : public IBaseAssignmentsManager
{
public:
    ~IPresetFootswitchAssignmentsManager() override = default;

    // `swap` goes to the device unchanged with the function.
    virtual void setPresetFootswitchAssignment(const AssignmentSlot& slot,
                                               const zorv::FootswitchFunction& value, bool swap) = 0;
    // Later functions of the footswitch move up.
    virtual void clearPresetFootswitchAssignment(const AssignmentSlot& slot) = 0;
    virtual void sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value) = 0;
    virtual void sendMidiPCMessage(unsigned int channel, unsigned int program) = 0;

    // Every footswitch's list at once, after a preset load or a request.
    virtual QMetaObject::Connection
    callOnPresetFootswitchAssignmentsChanged(const QObject* context,
                                             std::function<void(zorv::FootswitchAssignments)> callback) = 0;
    // One function set, also the device's answer to this application's own request.
    virtual QMetaObject::Connection callOnPresetFootswitchAssignmentChanged(
        const QObject* context,
        std::function<void(AssignmentSlot, const zorv::FootswitchFunction&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnPresetFootswitchAssignmentCleared(const QObject* context,
                                            std::function<void(AssignmentSlot)> callback) = 0;
};
