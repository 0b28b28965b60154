#pragma once

#include "dsp4-core/Messaging/IDevice.h"
#include "dsp4-core/Messaging/Platform/Linux/HidApi.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

class HidapiDeviceImpl;

// The device as a USB HID device of the maker's vendor id, opened by product id.
//
// Only one thread at a time may read or write an open device: the sender and the receiver go through
// write() and readTimeout(), which refuse (with an error line) a call that overlaps one on another thread,
// and closeDevice() waits for a read or write in progress to finish before it closes.
class HidapiDevice : public IDevice
{
public:
    // Uses the system's HID library.
    HidapiDevice();
    explicit HidapiDevice(std::shared_ptr<IHidApi> api);
    ~HidapiDevice() override;

    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    // The maker's USB vendor id (set when the SDK is built).
    static uint16_t vendorId();

    // The product ids of every HID interface of the vendor, in the order the HID library lists them; a
    // device with several HID interfaces is listed once per interface.
    static std::vector<uint16_t> enumerateDevices();
    static std::vector<uint16_t> enumerateDevices(IHidApi& api);

    // Opens the device whose product id is id written in decimal (its low 16 bits). Expects a closed
    // device.
    bool openDevice(const std::string& id) override;
    bool isOpen() override;
    void closeDevice() override;

    // Null while closed.
    IHidHandle* getDeviceHandle();

    // The HID library's conventions: bytes moved, 0 when nothing arrived in time, -1 on failure, when the
    // device is closed, or when another thread is using it.
    int write(const uint8_t* data, size_t length);
    int readTimeout(uint8_t* data, size_t length, int milliseconds);

private:
    std::unique_ptr<HidapiDeviceImpl> mImpl;
};

} // namespace zorv
