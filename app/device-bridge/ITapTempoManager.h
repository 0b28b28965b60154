#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// The device's tap tempo, in beats per minute. Commands return at once and do nothing without a connected
// device; the device reports the tempo through callOnTapTempoBpmChanged, also in answer to a request.
//
// The callOn... subscription delivers through a queued connection in the context object's thread and ends
// when the context object is destroyed; the returned connection may be used to end it earlier.
class ITapTempoManager
{
public:
    virtual ~ITapTempoManager() = default;

    virtual void requestCurrentTapTempoBPM() = 0;
    // Passed on unchanged, without a range check.
    virtual void setTapTempoBpm(float bpm) = 0;
    // One press of the tempo button.
    virtual void tempoButtonTap() = 0;

    virtual QMetaObject::Connection callOnTapTempoBpmChanged(const QObject* context,
                                                             std::function<void(float)> callback) = 0;
};
