#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// The device's tuner. The instrument input is the tuner's line input. Setters return at once and do
// nothing without a connected device.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class ITunerSettingsManager
{
public:
    virtual ~ITunerSettingsManager() = default;

    virtual void setTunerActive(bool active) = 0;
    virtual void setTunerMuted(bool muted) = 0;
    virtual void setTunerMicInputEnabled(bool enabled) = 0;
    virtual void setTunerInstrumentInputEnabled(bool enabled) = 0;
    virtual void setTunerReferenceFrequency(int hz) = 0;

    virtual QMetaObject::Connection callOnTunerActiveChanged(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnTunerMutedChanged(const QObject* context,
                                                            std::function<void(bool)> callback) = 0;
    // Instrument (line) input first, then the mic input.
    virtual QMetaObject::Connection callOnTunerInputsChanged(const QObject* context,
                                                             std::function<void(bool, bool)> callback) = 0;
    // The MIDI note number and the deviation in cents.
    virtual QMetaObject::Connection
    callOnTunerNoteStatusUpdated(const QObject* context, std::function<void(int, float)> callback) = 0;
    virtual QMetaObject::Connection callOnUpdateTunerDisplay(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnTunerReferenceFrequencySet(const QObject* context,
                                                                     std::function<void(int)> callback) = 0;
};
