#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// The firmware update handshake with the device. Either side may start it: the application asks the device
// to prepare an update, or the device asks for one and waits until the application says it is ready.
// Commands return at once and do nothing without a connected device.
class IUpdateManager
{
public:
    virtual ~IUpdateManager() = default;

    virtual void requestFirmwareUpdate() = 0;
    // The answer to the device's own request for an update.
    virtual void notifyReadyForFirmwareUpdate() = 0;

    // The device asks for a firmware update. Delivered through a queued connection in the context object's
    // thread; ends when the context object is destroyed.
    virtual QMetaObject::Connection callOnFirmwareUpdateRequested(const QObject* context,
                                                                  std::function<void()> callback) = 0;
};
