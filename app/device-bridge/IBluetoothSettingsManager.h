#pragma once

#include "device-bridge/DeviceRefusal.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

// The device's Bluetooth: on or off, its name, pairing and unpairing. Commands return at once and do
// nothing without a connected device.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IBluetoothSettingsManager : public virtual IDeviceRefusals
{
public:
    virtual ~IBluetoothSettingsManager() = default;

    virtual void unpairAllBluetoothDevices() = 0;
    virtual void setBluetoothDeviceName(const QString& name) = 0;
    virtual void setBluetoothEnabled(bool enabled) = 0;
    // The answer to the latest pairing request the device reported.
    virtual void acceptBluetoothPairRequest() = 0;
    virtual void rejectBluetoothPairRequest() = 0;

    virtual QMetaObject::Connection callOnAllBluetoothDevicesUnpaired(const QObject* context,
                                                                      std::function<void()> callback) = 0;
    // The device refused to unpair its devices.
    virtual QMetaObject::Connection callOnBluetoothUnpairAllDevicesFailed(const QObject* context,
                                                                          std::function<void()> callback) = 0;
    virtual QMetaObject::Connection
    callOnBluetoothDeviceNameChanged(const QObject* context,
                                     std::function<void(const QString&)> callback) = 0;
    virtual QMetaObject::Connection callOnBluetoothEnabledChanged(const QObject* context,
                                                                  std::function<void(bool)> callback) = 0;
    // A device asks to pair; the number is the PIN the user confirms.
    virtual QMetaObject::Connection callOnBluetoothPairRequested(const QObject* context,
                                                                 std::function<void(unsigned)> callback) = 0;
};
