#pragma once

#include "Shared/GlobalSettings.h"
#include "device-bridge/DeviceRefusal.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The device's screen and behaviour preferences. Setters return at once and do nothing without a connected
// device; the bridge keeps no copy, so a value reaches the subscribers only when the device reports it.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IUserPreferencesManager : public virtual IDeviceRefusals
{
public:
    virtual ~IUserPreferencesManager() = default;

    // Kept by the application alone: nothing goes to the device, and every subscriber hears the value back,
    // also an unchanged one.
    virtual void setSwipeToLoadPreset(bool enabled) = 0;
    virtual void setWrapAroundSignalPath(bool enabled) = 0;
    virtual void setRetainGlobalEQ(bool retain) = 0;
    virtual void setDisplayBrightnessAuto(bool enabled) = 0;
    virtual void setDisplayBrightnessLevel(float normalized) = 0;
    virtual void setLooperPosition(zorv::GlobalSettings::LooperPosition position) = 0;
    virtual void setSeamlessDelay(bool enabled) = 0;
    virtual void setTunerDisplay(zorv::GlobalSettings::TunerDisplay tunerDisplay) = 0;

    virtual QMetaObject::Connection callOnSwipeToLoadPresetChanged(const QObject* context,
                                                                   std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnWrapAroundSignalPathChanged(const QObject* context,
                                                                      std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnRetainGlobalEQChanged(const QObject* context,
                                                                std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnDisplayBrightnessAutoChanged(const QObject* context, std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnDisplayBrightnessLevelChanged(const QObject* context, std::function<void(float)> callback) = 0;
    virtual QMetaObject::Connection
    callOnLooperPositionChanged(const QObject* context,
                                std::function<void(zorv::GlobalSettings::LooperPosition)> callback) = 0;
    virtual QMetaObject::Connection callOnSeamlessDelayChanged(const QObject* context,
                                                               std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnTunerDisplayChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::TunerDisplay)> callback) = 0;
};
