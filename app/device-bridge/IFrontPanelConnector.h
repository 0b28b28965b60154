#pragma once

#include "Connection/FrontPanelTypes.h"
#include "Shared/ColorTypes.h"
#include "device-bridge/FrontPanelBrightness.h"

#include <QMetaObject>
#include <QObject>
#include <QtPlugin>

#include <chrono>
#include <functional>
#include <string>

// The device's own front panel: its screens, footswitch lights, brightness and outdoor mode, and the
// gestures of its encoders and its light sensor. Commands do nothing while no front panel is connected.
//
// Implemented by a QObject, so that a guarded pointer to the implementer can be cast back to this
// interface. The callOn... subscriptions deliver through a queued connection in the context object's
// thread and end when the context object is destroyed; they stay in place across disconnections.
class IFrontPanelConnector
{
public:
    virtual ~IFrontPanelConnector() = default;

    // Both lines are UTF-8.
    virtual void setFrontPanelScreen(zorv::ScreenAddress screen, zorv::ScreenFormat format,
                                     const std::string& line1, const std::string& line2) = 0;
    virtual void setFootswitchColor(zorv::RgbAddress light, zorv::RgbColor color) = 0;
    // Blinks the light with the given period.
    virtual void setFootswitchTempo(zorv::RgbAddress light, std::chrono::milliseconds period) = 0;
    virtual void setGlobalBrightness(FrontPanelBrightness brightness) = 0;
    virtual void setOutdoorMode(bool enabled) = 0;

    virtual QMetaObject::Connection callOnFrontPanelConnectedChanged(const QObject* context,
                                                                     std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnFrontPanelEncoderPressed(const QObject* context,
                                   std::function<void(zorv::EncoderAddress)> callback) = 0;
    virtual QMetaObject::Connection callOnFrontPanelDualEncodersPressed(
        const QObject* context, std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback) = 0;
    virtual QMetaObject::Connection callOnFrontPanelDualEncodersHeld(
        const QObject* context, std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback) = 0;
    virtual QMetaObject::Connection
    callOnFrontPanelEncoderHeld(const QObject* context,
                                std::function<void(zorv::EncoderAddress)> callback) = 0;
    virtual QMetaObject::Connection
    callOnFrontPanelEncoderReleased(const QObject* context,
                                    std::function<void(zorv::EncoderAddress)> callback) = 0;
    // The encoder and its signed step count.
    virtual QMetaObject::Connection
    callOnFrontPanelEncoderTurned(const QObject* context,
                                  std::function<void(zorv::EncoderAddress, int)> callback) = 0;
    // The ambient light, normalised to 0 to 1.
    virtual QMetaObject::Connection callOnLightSensorChanged(const QObject* context,
                                                             std::function<void(float)> callback) = 0;
};

#define IFrontPanelConnector_iid "com.quarne.FrontPanelConnector/1.0"
Q_DECLARE_INTERFACE(IFrontPanelConnector, IFrontPanelConnector_iid)

Q_DECLARE_METATYPE(zorv::EncoderAddress)
