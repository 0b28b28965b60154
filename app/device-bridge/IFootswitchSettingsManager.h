#pragma once

#include "Shared/GlobalSettings.h"
#include "device-bridge/DeviceRefusal.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The device's global footswitch settings. Setters return at once and do nothing without a connected
// device; values reach the subscribers only when the device reports them. The four default colours share
// one enumeration, and each has its own setter and report.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IFootswitchSettingsManager : public virtual IDeviceRefusals
{
public:
    virtual void setPresetModeLayout(zorv::GlobalSettings::PresetFootswitchModeLayout layout) = 0;
    virtual void setSongsModeLayout(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout) = 0;
    virtual void setSongsLabelDisplay(zorv::GlobalSettings::SongsLabelDisplay display) = 0;
    virtual void setEffectsModeLayout(zorv::GlobalSettings::EffectsFootswitchModeLayout layout) = 0;
    virtual void setTapLed(zorv::GlobalSettings::TapLed tapLed) = 0;
    virtual void setTapTempoMode(zorv::GlobalSettings::TapTempoMode mode) = 0;
    virtual void
    setDefaultFootswitchColorActive(zorv::GlobalSettings::DefaultFootswitchColorActive color) = 0;
    virtual void
    setDefaultFootswitchColorInactive(zorv::GlobalSettings::DefaultFootswitchColorActive color) = 0;
    virtual void
    setDefaultPresetFootswitchColor(zorv::GlobalSettings::DefaultFootswitchColorActive color) = 0;
    virtual void
    setDefaultPresetFootswitchColorInactive(zorv::GlobalSettings::DefaultFootswitchColorActive color) = 0;
    virtual void setSceneChangeBehavior(zorv::GlobalSettings::SceneChangeBehavior behavior) = 0;
    virtual void setCloseTunerOnPresetLoad(bool close) = 0;

    virtual QMetaObject::Connection callOnPresetModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::PresetFootswitchModeLayout)> callback) = 0;
    virtual QMetaObject::Connection callOnSongsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSongsLabelDisplayChanged(const QObject* context,
                                   std::function<void(zorv::GlobalSettings::SongsLabelDisplay)> callback) = 0;
    virtual QMetaObject::Connection callOnEffectsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback) = 0;
    // Which mode the device's footswitches are in; the application only observes it.
    virtual QMetaObject::Connection
    callOnModeLayoutChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::ModeLayout)> callback) = 0;
    virtual QMetaObject::Connection
    callOnTapLedChanged(const QObject* context,
                        std::function<void(zorv::GlobalSettings::TapLed)> callback) = 0;
    virtual QMetaObject::Connection
    callOnTapTempoModeChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::TapTempoMode)> callback) = 0;
    virtual QMetaObject::Connection callOnDefaultFootswitchColorActiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) = 0;
    virtual QMetaObject::Connection callOnDefaultFootswitchColorInactiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) = 0;
    virtual QMetaObject::Connection callOnDefaultPresetFootswitchColorChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) = 0;
    virtual QMetaObject::Connection callOnDefaultPresetFootswitchColorInactiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) = 0;
    virtual QMetaObject::Connection callOnSceneChangeBehaviorChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::SceneChangeBehavior)> callback) = 0;
    virtual QMetaObject::Connection
    callOnCloseTunerOnPresetLoadChanged(const QObject* context, std::function<void(bool)> callback) = 0;

protected:
    ~IFootswitchSettingsManager() = default;
};
