#pragma once

#include "usb-observer/UsbMonitor.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Notices of udev's "hid" subsystem for devices on the USB bus, read as they arrive on the thread that
// started the monitor. The ids come from the event's own properties, which a removal still carries after
// the device has left sysfs. When udev cannot be reached the error is logged and nothing is ever reported.
class UdevUsbMonitor final : public UsbMonitor
{
public:
    UdevUsbMonitor();
    ~UdevUsbMonitor() override;
    UdevUsbMonitor(const UdevUsbMonitor&) = delete;
    UdevUsbMonitor& operator=(const UdevUsbMonitor&) = delete;

    void start(Listener listener) override;

private:
    void readNotices();

    udev* mUdev = nullptr;
    udev_monitor* mMonitor = nullptr;
    Listener mListener;
    std::unique_ptr<QSocketNotifier> mNotifier;
};
