#pragma once

#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The MIDI messages the device sends when the current preset loads, addressed by their index in the
// preset's list. Commands return at once and do nothing without a connected device; the device checks the
// index and reports each change back.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IPresetMidiSettingsManager
{
public:
    virtual ~IPresetMidiSettingsManager() = default;

    virtual void addOnLoadMidiMsgAssignment(const zorv::OnLoadMidiMessageFunction& function) = 0;
    virtual void removeOnLoadMidiMsgAssignment(unsigned int index) = 0;
    virtual void changeOnLoadMidiMsgAssignment(unsigned int index,
                                               const zorv::OnLoadMidiMessageFunction& function) = 0;

    // The whole list at once.
    virtual QMetaObject::Connection
    callOnMidiMsgAssignmentsUpdated(const QObject* context,
                                    std::function<void(const zorv::OnLoadMidiMsgAssignments&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnMidiMsgAssignmentAdded(const QObject* context,
                                 std::function<void(const zorv::OnLoadMidiMessageFunction&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnMidiMsgAssignmentRemoved(const QObject* context, std::function<void(unsigned int)> callback) = 0;
    virtual QMetaObject::Connection callOnMidiMsgAssignmentChanged(
        const QObject* context,
        std::function<void(unsigned int, const zorv::OnLoadMidiMessageFunction&)> callback) = 0;
};
