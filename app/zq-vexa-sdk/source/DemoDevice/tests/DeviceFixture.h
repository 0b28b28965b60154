#pragma once

#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/FrameQueue.h"
#include "DemoDevice/tests/SdkSide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {

// A simulated device driven pass by pass on the test's own thread, with the SDK's end of the link beside
// it. Its database is private and fresh unless a test builds the device on a file of its own.
class DeviceFixture : public ::testing::Test
{
protected:
    DeviceFixture() { buildDevice({}); }
    ~DeviceFixture() override
    {
        device.reset();
        DemoDevice::setStoragePath({});
    }

    void buildDevice(const std::filesystem::path& storagePath)
    {
        device.reset();
        DemoDevice::setStoragePath(storagePath);
        device = std::make_unique<DemoDevice>(toDevice, fromDevice, stop);
    }

    // Lets the device take what the SDK side has sent, handle it and send every reply.
    std::vector<std::unique_ptr<QuarneMessageZQV>> settle()
    {
        device->processWaitingFrames();
        while (device->isMsgWaiting()) {
            device->processMessage();
        }
        for (;;) {
            const size_t before = fromDevice.size_approx();
            device->processWaitingFrames();
            if (fromDevice.size_approx() == before) {
                break;
            }
        }
        return sdk.receive();
    }

    // One request and the device's replies to it, each as its summary line.
    std::vector<std::string> exchange(std::unique_ptr<QuarneMessageZQV> request)
    {
        sdk.send(std::move(request));
        return summaries(settle());
    }

    FrameQueue toDevice;
    FrameQueue fromDevice;
    std::atomic<bool> stop{false};
    SdkSide sdk{toDevice, fromDevice};
    std::unique_ptr<DemoDevice> device;
};

} // namespace zorv::test
