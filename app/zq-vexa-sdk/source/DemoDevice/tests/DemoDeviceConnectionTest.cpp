#include "Connection/CalvexVexa.h"
#include "Connection/Clock.h"
#include "Connection/ConnectionManager.h"
#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/DemoDeviceStorage.h"
#include "DemoDevice/DemoDeviceStorageRequests.h"
#include "DemoDevice/tests/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace zorv::test {
namespace {

using namespace std::chrono_literals;

// Time stands still, so the connection waits end only when the device has answered, never by a time-out,
// and no heartbeat falls due; sleeping still lets the loops turn.
class StillClock : public Clock
{
public:
    TimePoint now() const override { return TimePoint(std::chrono::hours(1)); }
    void sleepFor(std::chrono::nanoseconds duration) override
    {
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(duration, 1ms));
    }
};

// The SDK's device object, built by its connection manager, against the simulated device that the manager
// runs on its own thread.
TEST(DemoDeviceConnection, TheSdkConnectsSyncsAndTalksToTheSimulatedDevice)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const auto storage = dir.file("demo.db");
    {
        ConnectionManager::Options options;
        options.clock = std::make_shared<StillClock>();
        ConnectionManager manager(std::move(options));

        std::promise<CalvexVexa*> established[2];
        std::atomic<int> connections{0};
        std::atomic<int> failures{0};
        manager.DeviceConnectionEstablished.connect([&](CalvexVexa* device) {
            const int index = connections++;
            if (index < 2) {
                established[index].set_value(device);
            }
        });
        manager.DeviceConnectionFailed.connect([&] { ++failures; });

        const DeviceInfo info = manager.createDemoDevice(storage);
        EXPECT_EQ(info.transportType, TransportType::Demo);
        manager.initiateDeviceConnection(info);

        auto connected = established[0].get_future();
        ASSERT_EQ(connected.wait_for(60s), std::future_status::ready)
            << "no connection; failures: " << failures;
        CalvexVexa* device = connected.get();
        EXPECT_TRUE(device->getIsConnected());
        EXPECT_TRUE(device->getIsSynced());

        std::promise<std::string> looped;
        device->mTestInterface.LoopbackReceived.connect([&](std::string text) { looped.set_value(text); });
        device->mTestInterface.loopback("through the SDK");
        auto text = looped.get_future();
        ASSERT_EQ(text.wait_for(60s), std::future_status::ready);
        EXPECT_EQ(text.get(), "through the SDK");

        // The simulated device outlives the device object: a new one connects and syncs with it again.
        ASSERT_TRUE(manager.disconnectDevice());
        manager.initiateDeviceConnection(info);
        auto reconnected = established[1].get_future();
        ASSERT_EQ(reconnected.wait_for(60s), std::future_status::ready)
            << "no second connection; failures: " << failures;
        EXPECT_TRUE(reconnected.get()->getIsSynced());
        EXPECT_EQ(failures.load(), 0);
    }
    DemoDevice::setStoragePath({});

    // The device kept its presets in the file it was given.
    DemoDeviceStorage kept(storage);
    NumOfTableRowsRequest rows(StorageTable::UserPresets);
    EXPECT_EQ(kept.execute(rows), 10);
}

} // namespace
} // namespace zorv::test
