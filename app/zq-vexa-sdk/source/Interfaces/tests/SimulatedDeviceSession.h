#pragma once

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/tests/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace zorv::test {

// The SDK connected to a simulated device whose presets live in a temporary folder. The manager goes
// first, then the device's storage path is forgotten and the folder removed.
class SimulatedDeviceSession
{
public:
    explicit SimulatedDeviceSession(std::shared_ptr<Clock> clock) : mManager(optionsWith(std::move(clock))) {}

    // The connected device object, or null after a test failure when the folder could not be made or no
    // connection came within a minute.
    CalvexVexa* connect()
    {
        if (!mFolder.directory.valid()) {
            ADD_FAILURE() << "no temporary folder for the simulated device";
            return nullptr;
        }
        std::promise<CalvexVexa*> established;
        std::atomic<bool> once{false};
        mManager.DeviceConnectionEstablished.connect([&established, &once](CalvexVexa* device, uint64_t) {
            if (!once.exchange(true)) {
                established.set_value(device);
            }
        });
        mManager.initiateDeviceConnection(mManager.createDemoDevice(mFolder.directory.file("demo.db")));
        std::future<CalvexVexa*> connected = established.get_future();
        if (connected.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "the simulated device did not connect";
            return nullptr;
        }
        return connected.get();
    }

private:
    struct Folder
    {
        ~Folder() { DemoDevice::setStoragePath({}); }
        TempDir directory;
    };

    static ConnectionManager::Options optionsWith(std::shared_ptr<Clock> clock)
    {
        ConnectionManager::Options options;
        options.clock = std::move(clock);
        return options;
    }

    Folder mFolder;
    ConnectionManager mManager;
};

} // namespace zorv::test
