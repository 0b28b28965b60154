#pragma once

#include "usb-observer/UsbObserver.h"

#include <functional>
#include <optional>

// Where a UsbObserver learns that a USB HID device came or went: udev on the machine, a script in tests.
class UsbMonitor
{
public:
    enum class Change
    {
        Attached,
        Detached,
    };
    // The ids are absent when the device's could not be read.
    using Listener = std::function<void(Change change, std::optional<UsbObserver::UsbId> ids)>;

    virtual ~UsbMonitor() = default;

    // From here on every notice goes to the listener, on the calling thread; none after destruction.
    virtual void start(Listener listener) = 0;
};
