#pragma once

#include "Shared/ColorTypes.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <string>

// The settings that belong to the current preset: its level, spillover, amp controls, input impedance and
// footswitch colours. Commands return at once and do nothing without a connected device; the device
// reports each change back through the subscriptions, which work with or without a device.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IPresetSettingsManager
{
public:
    virtual ~IPresetSettingsManager() = default;

    virtual void setPresetLevel(float level) = 0;
    virtual void setPresetSpillover(bool enabled) = 0;
    virtual void setAmpControl1(bool enabled) = 0;
    virtual void setAmpControl2(bool enabled) = 0;
    // The amp controls of the loaded scene; they have no subscription of their own.
    virtual void setSceneAmpControl1(bool enabled) = 0;
    virtual void setSceneAmpControl2(bool enabled) = 0;
    // The impedance mode's text, passed to the device unchanged.
    virtual void setInputImpedance(const std::string& impedanceMode) = 0;
    virtual void setPresetFootswitchActiveColor(zorv::RgbColor color) = 0;
    virtual void setPresetFootswitchInactiveColor(zorv::RgbColor color) = 0;

    virtual QMetaObject::Connection callOnPresetLevelChanged(const QObject* context,
                                                             std::function<void(float)> callback) = 0;
    virtual QMetaObject::Connection callOnPresetSpilloverChanged(const QObject* context,
                                                                 std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnAmpControl1Changed(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnAmpControl2Changed(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnInputImpedanceChanged(const QObject* context, std::function<void(const std::string&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnPresetFootswitchColorActiveChanged(const QObject* context,
                                             std::function<void(zorv::RgbColor)> callback) = 0;
    virtual QMetaObject::Connection
    callOnPresetFootswitchColorInactiveChanged(const QObject* context,
                                               std::function<void(zorv::RgbColor)> callback) = 0;
};
