#include "usb-observer/UdevUsbMonitor.h"

#include "usb-observer/HidId.h"

#include <QSocketNotifier>

#include <libudev.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <utility>

namespace {

struct DeviceReference
{
    void operator()(udev_device* device) const { udev_device_unref(device); }
};

} // namespace

UdevUsbMonitor::UdevUsbMonitor()
{
    mUdev = udev_new();
    if (!mUdev) {
        spdlog::error("udev_new returned NULL");
        return;
    }
    mMonitor = udev_monitor_new_from_netlink(mUdev, "udev");
    if (!mMonitor) {
        spdlog::error("udev_monitor_new_from_netlink returned NULL");
        return;
    }
    if (udev_monitor_filter_add_match_subsystem_devtype(mMonitor, "hid", nullptr) < 0 ||
        udev_monitor_enable_receiving(mMonitor) < 0) {
        spdlog::error("The udev monitor could not be enabled");
        udev_monitor_unref(mMonitor);
        mMonitor = nullptr;
    }
}

UdevUsbMonitor::~UdevUsbMonitor()
{
    mNotifier.reset();
    if (mMonitor) {
        udev_monitor_unref(mMonitor);
    }
    if (mUdev) {
        udev_unref(mUdev);
    }
}

void UdevUsbMonitor::start(Listener listener)
{
    mListener = std::move(listener);
    if (!mMonitor || mNotifier) {
        return;
    }
    mNotifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(mMonitor), QSocketNotifier::Read);
    QObject::connect(mNotifier.get(), &QSocketNotifier::activated, mNotifier.get(),
                     [this] { readNotices(); });
}

void UdevUsbMonitor::readNotices()
{
    // The monitor's socket does not block: read until it is drained.
    while (std::unique_ptr<udev_device, DeviceReference> device{udev_monitor_receive_device(mMonitor)}) {
        const char* action = udev_device_get_action(device.get());
        if (!action) {
            continue;
        }
        Change change;
        if (std::strcmp(action, "add") == 0) {
            change = Change::Attached;
        } else if (std::strcmp(action, "remove") == 0) {
            change = Change::Detached;
        } else {
            continue;
        }
        const HidId id = parseHidId(udev_device_get_property_value(device.get(), "HID_ID"));
        if (id.bus == HidId::Bus::Other) {
            continue;
        }
        if (mListener) {
            mListener(change, id.ids);
        }
    }
}
