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

// Why a connection attempt failed.
enum class ConnectionFailure
{
    // The transport could not be opened, or the attempt failed with an error.
    Error,
    // The device did not answer the connection request in time.
    TimedOut,
    // The device answered, but the data sync did not complete in time.
    SyncTimedOut,
    // The device answered the connection request with a connection error.
    Refused,
};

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
        // Called on the connection thread once an attempt's outcome is decided, before the attempt is
        // checked for a cancel and its report goes out; lets a test make a report come late. `device` is
        // the device object the attempt is about to hand over, null when it hands none over.
        std::function<void(uint64_t attempt, CalvexVexa* device)> attemptDecided;
    };

    ConnectionManager();
    explicit ConnectionManager(Options options);
    ~ConnectionManager();
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Every report names the attempt it concerns, by the number initiateDeviceConnection() returned for it:
    // a report may arrive after a later call has superseded its attempt, and a caller must not take it for
    // the later attempt's.
    //
    // A device object is linked and synced; it stays owned by the manager.
    Signal<void(CalvexVexa*, uint64_t attempt)> DeviceConnectionEstablished;
    // A connection attempt failed, or the connected device later reported a connection error. An attempt
    // ends with exactly one report, or none once cancelled; a connection error that arrives while the
    // attempt is under way ends the attempt.
    Signal<void(uint64_t attempt, ConnectionFailure reason)> DeviceConnectionFailed;
    // The link of a device object failed; the device object stays.
    Signal<void(uint64_t attempt)> DeviceCommunicationFailed;
    // No front panel is ever attached on this platform: these three are never emitted.
    Signal<void(FrontPanel*)> FrontPanelConnectionEstablished;
    Signal<void()> FrontPanelConnectionFailed;
    Signal<void()> FrontPanelCommunicationFailed;

    std::vector<DeviceInfo> enumerateDevices();

    // Starts a connection attempt and returns its number (never 0; 0 when nothing was started); the result
    // arrives as DeviceConnectionEstablished or DeviceConnectionFailed, carrying that number. A new attempt
    // does not end the one before: call disconnectDevice() first.
    uint64_t initiateDeviceConnection(const DeviceInfo& info);

    // Starts tearing down the current device object; false when there is none and no attempt is under way.
    // Every attempt started so far is cancelled: one still under way is abandoned without a signal.
    bool disconnectDevice();

    // The device object `device` received a connection error from the device. On its worker.
    void reportConnectionError(CalvexVexa& device);
    // The link of the device object `device` failed. On its worker. Reported at once once the device object
    // has been handed over; before that its attempt reports it after its own report, so that a caller never
    // hears of the link of a device object it has not been given yet.
    void reportCommunicationFailure(CalvexVexa& device);

    // Why the simulated device could not be started (its store could not be opened, most often); empty
    // while it runs or before it was first asked for. An attempt at it fails at once with
    // ConnectionFailure::Error then, and the next attempt starts it anew.
    std::string demoDeviceError() const;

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
        ConnectionFailure failure = ConnectionFailure::Error;
    };

    AttemptResult runConnectAttempt(const DeviceInfo& info, uint64_t attempt);
    AttemptResult connectHid(int productId, uint64_t attempt);
    void connectBle(const std::string& address);
    void connectPmq();
    AttemptResult connectDemoDevice(uint64_t attempt);
    AttemptResult waitForDevice(CalvexVexa& device, uint64_t attempt);
    // Ends the attempt with the device's connection error when one has come.
    AttemptResult settleAttempt(CalvexVexa& device, uint64_t attempt);
    // Decides an attempt's report under the lock, after its cancel check: a device object refused since its
    // attempt settled is not handed over; one that is goes out marked as being handed over.
    AttemptResult decideReport(AttemptResult result, uint64_t attempt);
    // After an attempt's report of its device object: from now on the device object reports its connection
    // error and its link's failure itself, and what it met while being handed over is reported here, in
    // order.
    void finishHandOver(CalvexVexa& device, uint64_t attempt);
    void reportLinkFailure(uint64_t attempt);
    // Emits the report of an attempt; a slot's exception is logged here, on the emitting thread.
    void report(const AttemptResult& result, uint64_t attempt);
    void runDemoDevice(std::promise<void> ready);

    void installDevice(std::unique_ptr<CalvexVexa> device);
    // Destroys the current device object (its worker joined) and closes the USB device.
    void teardownCurrentDevice();
    bool isCancelled(uint64_t attempt) const;

    std::shared_ptr<Clock> mClock;
    DemoDeviceRunner mDemoDeviceRunner;
    std::function<void(uint64_t, CalvexVexa*)> mAttemptDecided;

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
    // mDevice while its attempt's report of it goes out: what it meets then waits for the end of that report.
    CalvexVexa* mHandingOver = nullptr;
    // mDevice once its attempt has handed it over: from then on its connection error is reported by itself.
    CalvexVexa* mHandedOver = nullptr;
    // Why the simulated device could not be built; set by its thread before it says it is ready.
    std::string mDemoDeviceError;
    // The simulated device's thread has ended with that error and may be joined.
    bool mDemoDeviceFailed = false;
    std::thread mConnectThread;
    std::thread mDisconnectThread;
    uint64_t mLastAttempt = 0;
    uint64_t mAttemptsUnderWay = 0;
    std::atomic<uint64_t> mCancelledThrough{0};

    std::unique_ptr<FrontPanel> mFrontPanel;
};

} // namespace zorv
