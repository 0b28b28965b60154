// Bluetooth, the ambient light the front panel measures, and the tap tempo. Their reports are translated
// with the other global settings reports, in ConnectionManagerIOSettings.cpp.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <utility>

using connection_manager_internal::toUtf8;

// Forwards Bluetooth, light-sensor and tap-tempo commands to the device's settings interface, and
// lets views subscribe to the matching signals. Each command tests mDevice first and does nothing
// without a device, with no error to the caller. The commands return no result, so a view learns
// the new state from the signals. Those are delivered by queued connections, in the thread of the
// context object and never inside the emitting call.
void ConnectionManager::unpairAllBluetoothDevices()
{
    if (mDevice) {
        mDevice->mSettingsInterface.requestBluetoothUnpairAllDevices();
    }
}

// The name is only converted to UTF-8. Its length and an empty name are not checked here.
void ConnectionManager::setBluetoothDeviceName(const QString& name)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setBluetoothDeviceName(toUtf8(name));
    }
}

void ConnectionManager::setBluetoothEnabled(bool enabled)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setBluetoothEnabled(enabled);
    }
}

// Takes no argument, so the number given with bluetoothPairRequested is not sent back: the answer
// does not say which request it is for.
void ConnectionManager::acceptBluetoothPairRequest()
{
    if (mDevice) {
        mDevice->mSettingsInterface.acceptBluetoothPairRequest();
    }
}

void ConnectionManager::rejectBluetoothPairRequest()
{
    if (mDevice) {
        mDevice->mSettingsInterface.rejectBluetoothPairRequest();
    }
}

QMetaObject::Connection ConnectionManager::callOnAllBluetoothDevicesUnpaired(const QObject* context,
                                                                             std::function<void()> callback)
{
    return connect(this, &ConnectionManager::allBluetoothDevicesUnpaired, context, std::move(callback),
                   Qt::QueuedConnection);
}

// Unpairing has separate signals for success and failure. A view that shows progress should
// subscribe to both, or a failure leaves it waiting.
QMetaObject::Connection ConnectionManager::callOnBluetoothUnpairAllDevicesFailed(const QObject* context,
                                                                                 std::function<void()> callback)
{
    return connect(this, &ConnectionManager::bluetoothUnpairAllDevicesFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnBluetoothDeviceNameChanged(const QObject* context,
                                                    std::function<void(const QString&)> callback)
{
    return connect(this, &ConnectionManager::bluetoothDeviceNameChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnBluetoothEnabledChanged(const QObject* context,
                                                                         std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::bluetoothEnabledChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnBluetoothPairRequested(const QObject* context,
                                                std::function<void(unsigned)> callback)
{
    return connect(this, &ConnectionManager::bluetoothPairRequested, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The front panel's readings reach the same device call by another path, so a value set here lasts
// only until the next reading.
void ConnectionManager::setLightSensorUpdate(float value)
{
    if (mDevice) {
        mDevice->mSettingsInterface.updateLightSensor(value);
    }
}

void ConnectionManager::requestCurrentTapTempoBPM()
{
    if (mDevice) {
        mDevice->mSettingsInterface.requestCurrentTapTempoBPM();
    }
}

// The tempo goes out as given, fractions included: 120.5 is sent as 120.5, with no rounding or
// range check.
void ConnectionManager::setTapTempoBpm(float bpm)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setTapTempoBpm(bpm);
    }
}

// No time is passed along, so a tap must be forwarded at once: any delay before this call shifts
// the beat.
void ConnectionManager::tempoButtonTap()
{
    if (mDevice) {
        mDevice->mSettingsInterface.tempoButtonTap();
    }
}

QMetaObject::Connection ConnectionManager::callOnTapTempoBpmChanged(const QObject* context,
                                                                    std::function<void(float)> callback)
{
    return connect(this, &ConnectionManager::tapTempoBpmChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}
