#pragma once

#include "Interfaces/LooperInterface.h"
#include "Shared/LooperTypes.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The device's looper: transport, volume, filters and its place in the signal path. Commands return at once
// and do nothing without a connected device; values pass unchecked (the SDK limits the volume).
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class ILooperManager
{
public:
    virtual ~ILooperManager() = default;

    // The device answers with its whole looper state through callOnLooperDataChanged.
    virtual void looperRequestData() = 0;
    virtual void looperSetPosition(zorv::ZQVLooperPosition position) = 0;
    // A control position from 0 to 1.
    virtual void looperSetVolume(float volume) = 0;
    virtual void looperIncrementVolume() = 0;
    virtual void looperDecrementVolume() = 0;
    // Corner frequencies in hertz.
    virtual void looperSetHighPassFc(float hz) = 0;
    virtual void looperSetLowPassFc(float hz) = 0;
    virtual void looperRecDub() = 0;
    virtual void looperPlayStop() = 0;
    virtual void looperOneShot() = 0;
    virtual void looperUndo() = 0;
    virtual void looperHalfSpeedToggle() = 0;
    virtual void looperFwdRwdToggle() = 0;

    virtual QMetaObject::Connection
    callOnLooperDataChanged(const QObject* context,
                            std::function<void(zorv::LooperInterface::LooperData)> callback) = 0;
    // The looper's own report of its place in the signal path; the global looper-position setting is a
    // different report.
    virtual QMetaObject::Connection
    callOnLooperPositionChanged(const QObject* context,
                                std::function<void(zorv::ZQVLooperPosition)> callback) = 0;
};
