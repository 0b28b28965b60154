#pragma once

#include "Connection/Clock.h"
#include "Connection/DeviceInfo.h"
#include "DemoDevice/FrameQueue.h"
#include "Shared/Signal.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorv {

class CalvexVexa;
class FrontPanel;

// The SDK's entry point for reaching a device: lists the attached devices, opens one (or starts the
// simulated device on two in-process frame queues), builds the device object, waits until the device has
// answered and the data sync is complete, and then hands the device object over through a signal.
//
// Connecting and tearing down run on threads of the manager's own, so every call returns at once. Those
// threads run strictly one after another in the order of the calls that started them: each new one first
// joins the ones started before it. A slot may therefore connect or disconnect from inside any of the
// manager's signals. The current device object is always torn down completely (worker joined, USB device
// closed) before the next transport is opened.
class ConnectionManager
{
public:
    static constexpr const char* TAG = "ConnectionManager";

    // Runs the simulated device over its two frame queues until `stop` is set; may throw zorv::Exception.
    // It calls `ready` once the device answers: no device object is built before that (or before the runner
    // has returned), so that the device's own start does not eat into the time it is given to answer.
    using DemoDeviceRunner =
        std::function<void(FrameQueue& framesToDevice, FrameQueue& framesFromDevice, std::atomic<bool>& stop,
                           const std::function<void()>& ready)>;

    struct Options
    {
        // Time source of the waits and of every device object built; the steady clock when null.
        std::shared_ptr<Clock> clock;
        // Replaces the simulated device, for example with a scripted peer in tests; the built-in simulated
        // device when empty.
        DemoDeviceRunner demoDeviceRunner;
    };

    ConnectionManager();
    explicit ConnectionManager(Options options);
    ~ConnectionManager();
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // A device object is linked and synced; it stays owned by the manager.
    Signal<void(CalvexVexa*)> DeviceConnectionEstablished;
    // A connection attempt failed, or the device reported a connection error.
    Signal<void()> DeviceConnectionFailed;
    // The link of a device object failed; the device object stays.
    Signal<void()> DeviceCommunicationFailed;
    // No front panel is ever attached on this platform: these three are never emitted.
    Signal<void(FrontPanel*)> FrontPanelConnectionEstablished;
    Signal<void()> FrontPanelConnectionFailed;
    Signal<void()> FrontPanelCommunicationFailed;

    std::vector<DeviceInfo> enumerateDevices();

    // Starts a connection attempt; the result arrives as DeviceConnectionEstablished or
    // DeviceConnectionFailed.
    void initiateDeviceConnection(const DeviceInfo& info);

    // Starts tearing down the current device object; false when there is none and no attempt is under way.
    // An attempt still waiting for the device is abandoned without a signal.
    bool disconnectDevice();

    DeviceInfo createDemoDevice(const std::filesystem::path& storagePath);

    void initiateFrontPanelConnection();
    void configureBleAndroidDevice(void* environment, void* context);

    const std::shared_ptr<Clock>& clock() const { return mClock; }

private:
    enum class AttemptOutcome
    {
        // Abandoned for a teardown, or a transport that offers nothing: no signal.
        None,
        Established,
        Failed,
    };
    struct AttemptResult
    {
        AttemptOutcome outcome = AttemptOutcome::None;
        CalvexVexa* device = nullptr;
    };

    AttemptResult runConnectAttempt(const DeviceInfo& info, uint64_t attempt);
    AttemptResult connectHid(int productId, uint64_t attempt);
    void connectBle(const std::string& address);
    void connectPmq();
    AttemptResult connectDemoDevice(uint64_t attempt);
    AttemptResult waitForDevice(CalvexVexa& device, uint64_t attempt);
    void runDemoDevice(std::promise<void> ready);

    void installDevice(std::unique_ptr<CalvexVexa> device);
    // Destroys the current device object (its worker joined) and closes the USB device.
    void teardownCurrentDevice();
    bool isCancelled(uint64_t attempt) const;

    std::shared_ptr<Clock> mClock;
    DemoDeviceRunner mDemoDeviceRunner;

    HidapiDevice mUsbDevice;
    FrameQueue mFramesToDemoDevice;
    FrameQueue mFramesFromDemoDevice;
    std::atomic<bool> mStop{false};
    std::thread mDemoDeviceThread;
    // Ready once the simulated device has been built, or has failed to be.
    std::shared_future<void> mDemoDeviceReady;

    // Guards the members below. Never held while a device object is built or destroyed.
    mutable std::mutex mMutex;
    std::unique_ptr<CalvexVexa> mDevice;
    std::thread mConnectThread;
    std::thread mDisconnectThread;
    uint64_t mLastAttempt = 0;
    uint64_t mAttemptsUnderWay = 0;
    std::atomic<uint64_t> mCancelledThrough{0};

    std::unique_ptr<FrontPanel> mFrontPanel;
};

} // namespace zorv
