#pragma once

#include "Shared/PresetTypes.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// Routes each signal source of the current preset to the headphone output, output 1 and output 2, and
// reports the device's output states. Commands return at once and do nothing without a connected device.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IOutputAssignManager
{
public:
    virtual ~IOutputAssignManager() = default;

    // Sends the source's whole assignment, all three flags, whether or not a flag changed. The device
    // answers through the three state reports below.
    virtual void reassignOutput(zorv::OutputType output, zorv::OutputAssign assign) = 0;

    // Each report carries whether the output is switched on for the source, then the source.
    virtual QMetaObject::Connection
    callOnHeadphoneOutputStateChanged(const QObject* context,
                                      std::function<void(bool, zorv::OutputType)> callback) = 0;
    virtual QMetaObject::Connection
    callOnOutput1StateChanged(const QObject* context,
                              std::function<void(bool, zorv::OutputType)> callback) = 0;
    virtual QMetaObject::Connection
    callOnOutput2StateChanged(const QObject* context,
                              std::function<void(bool, zorv::OutputType)> callback) = 0;
};
