#pragma once

#include <cstdint>
#include <string>

namespace zorv {

enum class TransportType : int32_t
{
    Hid = 0,
    // Bluetooth LE and the message-queue transport are not available on this platform.
    Ble = 1,
    Pmq = 2,
    // The simulated device, in process.
    Demo = 3,
};

// A device that can be connected.
struct DeviceInfo
{
    TransportType transportType = TransportType::Hid;
    // The USB product id for Hid; 0 for Demo.
    int32_t identifier = 0;
    // The Bluetooth address for Ble; empty otherwise.
    std::string address;
    std::string deviceName;
};

} // namespace zorv
