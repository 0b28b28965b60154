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
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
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
        manager.DeviceConnectionEstablished.connect([&](CalvexVexa* device, uint64_t) {
            const int index = connections++;
            if (index < 2) {
                established[index].set_value(device);
            }
        });
        manager.DeviceConnectionFailed.connect([&](uint64_t, ConnectionFailure) { ++failures; });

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

        // The data sync brought the device's product profile, which offers the unit of its preset.
        std::promise<ProductProfile> profiled;
        device->mPresetInterface.ProductProfileReceived.connect(
            [&](ProductProfile profile) { profiled.set_value(std::move(profile)); });
        device->mPresetInterface.getProductProfile();
        auto profile = profiled.get_future();
        ASSERT_EQ(profile.wait_for(60s), std::future_status::ready);
        bool offersTheAmp = false;
        for (const EffectCategory& category : profile.get().effectCategories) {
            const auto& units = category.dspUnits;
            offersTheAmp =
                offersTheAmp || (category.categoryName == "combos" &&
                                 std::find(units.begin(), units.end(), "ACD_KV30Brilliant") != units.end());
        }
        EXPECT_TRUE(offersTheAmp);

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

// A hundred connections in a row to one simulated device on a fresh store file, each torn down before the
// next: every one links and syncs, none fails.
TEST(DemoDeviceConnection, AHundredReconnectsInARowAllSync)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    {
        ConnectionManager::Options options;
        options.clock = std::make_shared<StillClock>();
        ConnectionManager manager(std::move(options));

        std::mutex mutex;
        std::condition_variable changed;
        int connections = 0;
        int synced = 0;
        int failures = 0;
        manager.DeviceConnectionEstablished.connect([&](CalvexVexa* device, uint64_t) {
            std::lock_guard<std::mutex> lock(mutex);
            ++connections;
            synced += device->getIsSynced() ? 1 : 0;
            changed.notify_all();
        });
        manager.DeviceConnectionFailed.connect([&](uint64_t, ConnectionFailure) {
            std::lock_guard<std::mutex> lock(mutex);
            ++failures;
            changed.notify_all();
        });

        const DeviceInfo info = manager.createDemoDevice(dir.file("fresh.db"));
        constexpr int kRounds = 100;
        for (int round = 1; round <= kRounds; ++round) {
            manager.initiateDeviceConnection(info);
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(changed.wait_for(lock, 60s, [&] { return connections + failures >= round; }))
                << "round " << round;
            ASSERT_EQ(failures, 0) << "round " << round;
            lock.unlock();
            ASSERT_TRUE(manager.disconnectDevice());
        }
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(connections, kRounds);
        EXPECT_EQ(synced, kRounds);
    }
    DemoDevice::setStoragePath({});
}

} // namespace
} // namespace zorv::test
