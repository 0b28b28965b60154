#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// The DAW-mode transport: the device's eight buttons that drive a digital audio workstation. A command
// presses a button; the workstation's answer comes back as the button's state (true while it is on).
// Commands return at once and do nothing without a connected device.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IDawModeManager
{
public:
    virtual ~IDawModeManager() = default;

    virtual void sendDawModeClick() = 0;
    virtual void sendDawModePreRoll() = 0;
    virtual void sendDawModePunchIn() = 0;
    virtual void sendDawModeLoop() = 0;
    // The one button that is held: both the press (true) and the release (false) go to the device.
    virtual void sendDawModeReturnToZero(bool pressed) = 0;
    virtual void sendDawModeStop() = 0;
    virtual void sendDawModePlay() = 0;
    virtual void sendDawModeRecord() = 0;

    virtual QMetaObject::Connection callOnDawModeClickChanged(const QObject* context,
                                                              std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModePreRollChanged(const QObject* context,
                                                                std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModePunchInChanged(const QObject* context,
                                                                std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModeLoopChanged(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModeReturnToZeroChanged(const QObject* context,
                                                                     std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModeStopChanged(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModePlayChanged(const QObject* context,
                                                             std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection callOnDawModeRecordChanged(const QObject* context,
                                                               std::function<void(bool)> callback) = 0;
};
