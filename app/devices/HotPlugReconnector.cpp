#include "devices/HotPlugReconnector.h"

#include "devices/DeviceManager.h"
#include "log/Logger.h"

#ifndef ZQ_USB_VENDOR_ID
#error "ZQ_USB_VENDOR_ID must be defined by the build"
#endif

HotPlugReconnector::HotPlugReconnector(DeviceManager& devices, std::unique_ptr<UsbObserver> observer,
                                       QObject* parent)
    : QObject(parent), mDevices(devices), mObserver(std::move(observer))
{
    connect(mObserver.get(), &UsbObserver::deviceAdded, this, &HotPlugReconnector::onDeviceAdded);
}

HotPlugReconnector::~HotPlugReconnector() = default;

std::vector<UsbObserver::UsbId> HotPlugReconnector::watchList()
{
    return {UsbObserver::UsbId{static_cast<std::uint16_t>(ZQ_USB_VENDOR_ID), 0}};
}

void HotPlugReconnector::onDeviceAdded()
{
    // The remembered device already connected stays; an attempt under way runs its course. Connected to
    // another one (the simulated device, taken while the hardware was away), the remembered device is
    // looked for.
    if (mDevices.isLastConnectedDeviceConnected() || mDevices.connectionInProgress())
        return;
    Logger::get().write(LogCategory::Generic, spdlog::level::info, "A device was plugged in");
    mDevices.tryConnectToLastConnectedDevice();
}
