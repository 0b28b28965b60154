#include "dsp4-core/Messaging/Platform/Linux/HidApi.h"

#include <hidapi.h>

#include <cwchar>

namespace zorv {

namespace {

std::string narrow(const wchar_t* text)
{
    std::string out;
    if (text == nullptr) {
        return out;
    }
    // Only the printable ASCII range is kept: these strings are for logs and lists, never for lookups.
    for (; *text != L'\0' && out.size() < 256; ++text) {
        const wchar_t c = *text;
        out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    return out;
}

class SystemHidHandle final : public IHidHandle
{
public:
    explicit SystemHidHandle(hid_device* device) : mDevice(device) {}

    ~SystemHidHandle() override
    {
        std::lock_guard<std::mutex> lock(hidLibraryMutex());
        hid_close(mDevice);
    }

    int write(const uint8_t* data, size_t length) override { return hid_write(mDevice, data, length); }

    int readTimeout(uint8_t* data, size_t length, int milliseconds) override
    {
        return hid_read_timeout(mDevice, data, length, milliseconds);
    }

private:
    hid_device* mDevice;
};

class SystemHidApi final : public IHidApi
{
public:
    std::vector<HidDeviceInfo> enumerate(uint16_t vendorId, uint16_t productId) override
    {
        std::vector<HidDeviceInfo> devices;
        std::lock_guard<std::mutex> lock(hidLibraryMutex());
        hid_device_info* list = hid_enumerate(vendorId, productId);
        for (const hid_device_info* entry = list; entry != nullptr; entry = entry->next) {
            HidDeviceInfo info;
            info.vendorId = entry->vendor_id;
            info.productId = entry->product_id;
            info.path = entry->path != nullptr ? entry->path : "";
            info.serialNumber = narrow(entry->serial_number);
            info.product = narrow(entry->product_string);
            info.interfaceNumber = entry->interface_number;
            devices.push_back(std::move(info));
        }
        hid_free_enumeration(list);
        return devices;
    }

    std::unique_ptr<IHidHandle> open(uint16_t vendorId, uint16_t productId) override
    {
        std::lock_guard<std::mutex> lock(hidLibraryMutex());
        hid_device* device = hid_open(vendorId, productId, nullptr);
        if (device == nullptr) {
            return nullptr;
        }
        return std::make_unique<SystemHidHandle>(device);
    }
};

} // namespace

std::mutex& hidLibraryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IHidApi> systemHidApi()
{
    static const std::shared_ptr<IHidApi> api = std::make_shared<SystemHidApi>();
    return api;
}

} // namespace zorv
