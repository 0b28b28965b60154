#pragma once

#include "usb-observer/UsbObserver.h"

#include <optional>

// A HID device as the kernel's "HID_ID" property names it: bus, vendor and product, in hex, separated by
// colons ("0003:0000046D:0000C52B").
struct HidId
{
    enum class Bus
    {
        Usb,
        Other,
        // The text could not be read: the device may be a USB one.
        Unknown,
    };

    Bus bus = Bus::Unknown;
    // Absent when the text could not be read; each id is cut to 16 bits.
    std::optional<UsbObserver::UsbId> ids;
};

// Null or malformed text gives Bus::Unknown without ids.
HidId parseHidId(const char* text);
