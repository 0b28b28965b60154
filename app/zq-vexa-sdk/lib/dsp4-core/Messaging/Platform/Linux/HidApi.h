#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zorv {

// One HID interface as enumerated, copied out of the HID library's list at once so that nothing points
// into memory the library owns.
struct HidDeviceInfo
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string path;
    std::string serialNumber;
    std::string product;
    int interfaceNumber = -1;
};

// An open HID device. Destroying it closes the device.
class IHidHandle
{
public:
    virtual ~IHidHandle() = default;

    // The HID library's conventions: bytes written or read, 0 when nothing arrived in time, -1 on failure.
    virtual int write(const uint8_t* data, size_t length) = 0;
    virtual int readTimeout(uint8_t* data, size_t length, int milliseconds) = 0;
};

// The few HID library calls the transport needs, behind an interface of our own so that the transport can
// run against a fake device in tests.
class IHidApi
{
public:
    virtual ~IHidApi() = default;

    // productId 0 lists every product of the vendor.
    virtual std::vector<HidDeviceInfo> enumerate(uint16_t vendorId, uint16_t productId) = 0;
    // Null when the device cannot be opened.
    virtual std::unique_ptr<IHidHandle> open(uint16_t vendorId, uint16_t productId) = 0;
};

// The HID library itself (hidapi, hidraw back end).
std::shared_ptr<IHidApi> systemHidApi();

// The HID library's back ends keep global state: enumerate, open and close all take this one mutex.
std::mutex& hidLibraryMutex();

} // namespace zorv
