#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"

#include "dsp4-utility/QuarneDebug.h"

#include <mutex>
#include <stdexcept>

#ifndef ZQ_USB_VENDOR_ID
#error "ZQ_USB_VENDOR_ID must be defined by the build"
#endif

namespace zorv {

namespace {

constexpr uint16_t kVendorId = ZQ_USB_VENDOR_ID;

} // namespace

class HidapiDeviceImpl
{
public:
    explicit HidapiDeviceImpl(std::shared_ptr<IHidApi> api) : mApi(std::move(api)) {}
    virtual ~HidapiDeviceImpl() = default;

    static std::vector<uint16_t> enumerateDevices(IHidApi& api)
    {
        std::vector<uint16_t> ids;
        for (const HidDeviceInfo& info : api.enumerate(kVendorId, 0)) {
            ids.push_back(info.productId);
        }
        return ids;
    }

    bool openDevice(const std::string& id)
    {
        int number = 0;
        try {
            number = std::stoi(id);
        } catch (const std::invalid_argument&) {
            ZQ_ERROR("Invalid PID while opening device.");
            return false;
        } catch (const std::out_of_range&) {
            ZQ_ERROR("Integer out of range while opening device.");
            return false;
        }

        std::lock_guard<std::mutex> lock(mIoMutex);
        if (mHandle) {
            // Swapping the handle under a running sender or receiver would pull it from under them.
            ZQ_ERROR("Tried to open a device that is already open.");
            return false;
        }
        mHandle = mApi->open(kVendorId, static_cast<uint16_t>(number & 0xFFFF));
        if (!mHandle) {
            ZQ_ERROR("Could not open device.");
            return false;
        }
        return true;
    }

    bool isOpen()
    {
        std::lock_guard<std::mutex> lock(mIoMutex);
        return mHandle != nullptr;
    }

    void closeDevice()
    {
        std::lock_guard<std::mutex> lock(mIoMutex);
        if (!mHandle) {
            ZQ_WARN("Attempted to destruct a device that isn't open.");
            return;
        }
        mHandle.reset();
    }

    IHidHandle* getDeviceHandle()
    {
        std::lock_guard<std::mutex> lock(mIoMutex);
        return mHandle.get();
    }

    template <typename Operation>
    int withDevice(Operation operation)
    {
        std::unique_lock<std::mutex> lock(mIoMutex, std::try_to_lock);
        if (!lock.owns_lock()) {
            ZQ_ERROR("HID device is already in use by another thread.");
            return -1;
        }
        if (!mHandle) {
            return -1;
        }
        return operation(*mHandle);
    }

private:
    std::shared_ptr<IHidApi> mApi;
    // Held for every read and write, and for open and close: no two threads touch the open device at once.
    std::mutex mIoMutex;
    std::unique_ptr<IHidHandle> mHandle;
};

HidapiDevice::HidapiDevice() : HidapiDevice(systemHidApi()) {}

HidapiDevice::HidapiDevice(std::shared_ptr<IHidApi> api)
    : mImpl(std::make_unique<HidapiDeviceImpl>(std::move(api)))
{
}

HidapiDevice::~HidapiDevice() = default;

uint16_t HidapiDevice::vendorId()
{
    return kVendorId;
}

std::vector<uint16_t> HidapiDevice::enumerateDevices()
{
    return HidapiDeviceImpl::enumerateDevices(*systemHidApi());
}

std::vector<uint16_t> HidapiDevice::enumerateDevices(IHidApi& api)
{
    return HidapiDeviceImpl::enumerateDevices(api);
}

bool HidapiDevice::openDevice(const std::string& id)
{
    return mImpl->openDevice(id);
}

bool HidapiDevice::isOpen()
{
    return mImpl->isOpen();
}

void HidapiDevice::closeDevice()
{
    mImpl->closeDevice();
}

IHidHandle* HidapiDevice::getDeviceHandle()
{
    return mImpl->getDeviceHandle();
}

int HidapiDevice::write(const uint8_t* data, size_t length)
{
    return mImpl->withDevice([&](IHidHandle& handle) { return handle.write(data, length); });
}

int HidapiDevice::readTimeout(uint8_t* data, size_t length, int milliseconds)
{
    return mImpl->withDevice(
        [&](IHidHandle& handle) { return handle.readTimeout(data, length, milliseconds); });
}

} // namespace zorv
