#pragma once

#include "usb-observer/UsbObserver.h"

#include <QObject>

#include <memory>

class DeviceManager;

// Brings the last connected device back when a device of the watch list is plugged in while the remembered
// device is not connected: the device manager then looks for it, with its usual retries and notice.
// GUI thread, like the device manager it drives, which must outlive it.
class HotPlugReconnector : public QObject
{
    Q_OBJECT

public:
    HotPlugReconnector(DeviceManager& devices, std::unique_ptr<UsbObserver> observer,
                       QObject* parent = nullptr);
    ~HotPlugReconnector() override;

    // The editor's device: every product of the build's USB vendor id.
    static std::vector<UsbObserver::UsbId> watchList();

private:
    void onDeviceAdded();

    DeviceManager& mDevices;
    std::unique_ptr<UsbObserver> mObserver;
};
