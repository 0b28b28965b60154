#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// What the footswitch and expression-pedal assignment managers share: word that the current preset's
// assignments were changed elsewhere, on the device itself or by another client, so that a model can tell
// the user its view may have been overtaken.
//
// The callOn... subscription delivers through a queued connection in the context object's thread and ends
// when the context object is destroyed; the returned connection may be used to end it earlier.
class IBaseAssignmentsManager
{
public:
    virtual ~IBaseAssignmentsManager() = default;

    // Not raised for the device's answers to this application's own requests, nor for the changes that
    // follow shortly after a change of the signal chain.
    virtual QMetaObject::Connection
    callOnAssignmentsModifiedFromAnotherDevice(const QObject* context, std::function<void()> callback) = 0;
};
