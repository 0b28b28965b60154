#include "Connection/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "Connection/FrontPanel.h"
#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "dsp4-core/Messaging/PbCodec.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiReceiver.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiSender.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/QuarneLogger.h"

#include <chrono>
#include <exception>
#include <future>
#include <utility>

namespace zorv {

namespace {

constexpr uint16_t kProductId = 0x0044;
constexpr uint16_t kHidReportSize = 64;
constexpr uint32_t kHidReadTimeout = 0;
constexpr uint16_t kDemoMaxFrameSize = 65535;
constexpr uint16_t kMaxMessageSize = 65535;
constexpr uint16_t kQueueSize = 1000;

constexpr double kConnectionTimeoutSeconds = 0.25;
constexpr double kSyncTimeoutSeconds = 5.0;
constexpr std::chrono::milliseconds kConnectionPoll{1};
constexpr std::chrono::milliseconds kSyncPoll{10};

void joinThread(std::thread& thread)
{
    if (thread.joinable()) {
        thread.join();
    }
}


std::unique_ptr<MessageManager<QuarneMessageZQV>> makePipeline(std::unique_ptr<ISender> sender,
                                                               std::unique_ptr<IReceiver> receiver,
                                                               MessageComposer::CompositionMode mode)
{
    return std::make_unique<MessageManager<QuarneMessageZQV>>(
        std::move(sender), std::move(receiver), std::make_unique<PbEncoder<QuarneMessageZQV>>(),
        std::make_unique<PbDecoder<QuarneMessageZQV>>(), kMaxMessageSize, kQueueSize, kQueueSize, mode);
}

// Emits a connection report: a slot's exception must not end the process from the reporting thread, so it
// is logged there.
template <typename Emit>
void emitGuarded(const Emit& emit)
{
    try {
        emit();
    } catch (const std::exception& e) {
        ZQ_ERROR("A connection slot failed: %s", e.what());
    } catch (...) {
        ZQ_ERROR("A connection slot failed with an unknown exception.");
    }
}

} // namespace

ConnectionManager::ConnectionManager() : ConnectionManager(Options{}) {}

ConnectionManager::ConnectionManager(Options options)
    : mClock(options.clock ? std::move(options.clock) : Clock::steady()),
      mDemoDeviceRunner(std::move(options.demoDeviceRunner)),
      mAttemptDecided(std::move(options.attemptDecided))
{
}

ConnectionManager::~ConnectionManager()
{
    mStop.store(true);
    std::thread connectThread;
    std::thread disconnectThread;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCancelledThrough.store(mLastAttempt);
        connectThread = std::move(mConnectThread);
        disconnectThread = std::move(mDisconnectThread);
    }
    // Each of these joined every thread started before it.
    joinThread(connectThread);
    joinThread(disconnectThread);
    mFramesToDemoDevice.wakeReader();
    joinThread(mDemoDeviceThread);
    mFrontPanel.reset();
    teardownCurrentDevice();
}

std::vector<DeviceInfo> ConnectionManager::enumerateDevices()
{
    std::vector<DeviceInfo> devices;
    for (const uint16_t productId : HidapiDevice::enumerateDevices()) {
        if (productId == kProductId) {
            devices.push_back({TransportType::Hid, productId, {}, {}});
        }
    }
    return devices;
}

uint64_t ConnectionManager::initiateDeviceConnection(const DeviceInfo& info)
{
    switch (info.transportType) {
    case TransportType::Hid:
    case TransportType::Ble:
    case TransportType::Pmq:
    case TransportType::Demo:
        break;
    default:
        ZQ_ERROR("Attempted to connect using invalid transport.");
        return 0;
    }

    std::lock_guard<std::mutex> lock(mMutex);
    const uint64_t attempt = ++mLastAttempt;
    ++mAttemptsUnderWay;
    std::thread previousConnect = std::move(mConnectThread);
    std::thread previousDisconnect = std::move(mDisconnectThread);
    // The new thread joins its predecessors itself, so a caller running on one of them (a slot of a
    // connection signal) never joins its own thread.
    mConnectThread = std::thread([this, info, attempt, previousConnect = std::move(previousConnect),
                                  previousDisconnect = std::move(previousDisconnect)]() mutable {
        joinThread(previousConnect);
        joinThread(previousDisconnect);
        AttemptResult result = runConnectAttempt(info, attempt);
        if (mAttemptDecided) {
            mAttemptDecided(attempt, result.outcome == AttemptOutcome::Established ? result.device : nullptr);
        }
        result = decideReport(result, attempt);
        report(result, attempt);
        if (result.outcome == AttemptOutcome::Established) {
            finishHandOver(*result.device, attempt);
        }
    });
    return attempt;
}

ConnectionManager::AttemptResult ConnectionManager::decideReport(AttemptResult result, uint64_t attempt)
{
    bool refused = false;
    {
        // Counted as over before its signal goes out, so that a slot sees the state it reports.
        std::lock_guard<std::mutex> lock(mMutex);
        --mAttemptsUnderWay;
        // An outcome decided before a cancel is not looked at again otherwise: a cancelled attempt
        // reports nothing, its failure least of all, which a caller would take for its next attempt's.
        // A device object it built stays for the teardown that the cancel started.
        if (isCancelled(attempt)) {
            result.outcome = AttemptOutcome::None;
            return result;
        }
        if (result.outcome != AttemptOutcome::Established) {
            return result;
        }
        // The worker marks a connection error under this lock: one that came after the attempt settled
        // is seen here, or else it waits for the end of the hand-over.
        refused = result.device->connectionRefused();
        if (!refused) {
            mHandingOver = result.device;
            return result;
        }
    }
    ZQ_WARN("The device refused the connection of attempt %llu.", static_cast<unsigned long long>(attempt));
    teardownCurrentDevice();
    return {AttemptOutcome::Failed, nullptr, ConnectionFailure::Refused};
}

void ConnectionManager::finishHandOver(CalvexVexa& device, uint64_t attempt)
{
    bool refused = false;
    bool linkFailed = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mHandingOver != &device) {
            // Torn down already by a later call: nothing of it is news any more.
            return;
        }
        mHandingOver = nullptr;
        mHandedOver = &device;
        refused = device.connectionRefused();
        linkFailed = device.linkFailedBeforeHandOver();
        if (isCancelled(attempt)) {
            return;
        }
    }
    // The device object stays with its owner, who lets it go on either report.
    if (refused) {
        report({AttemptOutcome::Failed, nullptr, ConnectionFailure::Refused}, attempt);
    } else if (linkFailed) {
        reportLinkFailure(attempt);
    }
}

void ConnectionManager::reportLinkFailure(uint64_t attempt)
{
    emitGuarded([&] { DeviceCommunicationFailed(attempt); });
}

void ConnectionManager::reportCommunicationFailure(CalvexVexa& device)
{
    bool reportNow = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        reportNow = device.attempt() == 0 || &device == mHandedOver;
        if (!reportNow) {
            // Its attempt still waits for it, or is handing it over, or it is being torn down.
            device.markLinkFailedBeforeHandOver();
        }
    }
    if (reportNow) {
        reportLinkFailure(device.attempt());
    }
}

std::string ConnectionManager::demoDeviceError() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDemoDeviceFailed ? mDemoDeviceError : std::string();
}

void ConnectionManager::report(const AttemptResult& result, uint64_t attempt)
{
    emitGuarded([&] {
        if (result.outcome == AttemptOutcome::Established) {
            DeviceConnectionEstablished(result.device, attempt);
        } else if (result.outcome == AttemptOutcome::Failed) {
            DeviceConnectionFailed(attempt, result.failure);
        }
    });
}

void ConnectionManager::reportConnectionError(CalvexVexa& device)
{
    bool reportNow = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        device.markConnectionRefused();
        // While its attempt waits, the attempt ends with the error and reports it; a device object being
        // torn down reports nothing.
        reportNow = device.attempt() == 0 || &device == mHandedOver;
    }
    if (reportNow) {
        report({AttemptOutcome::Failed, nullptr, ConnectionFailure::Refused}, device.attempt());
    }
}

bool ConnectionManager::disconnectDevice()
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mDevice && mAttemptsUnderWay == 0) {
        return false;
    }
    mCancelledThrough.store(mLastAttempt);
    std::thread previousConnect = std::move(mConnectThread);
    std::thread previousDisconnect = std::move(mDisconnectThread);
    mDisconnectThread = std::thread([this, previousConnect = std::move(previousConnect),
                                     previousDisconnect = std::move(previousDisconnect)]() mutable {
        joinThread(previousConnect);
        joinThread(previousDisconnect);
        teardownCurrentDevice();
    });
    return true;
}

DeviceInfo ConnectionManager::createDemoDevice(const std::filesystem::path& storagePath)
{
    DemoDevice::setStoragePath(storagePath);
    return {TransportType::Demo, 0, {}, {}};
}

void ConnectionManager::initiateFrontPanelConnection() {}

void ConnectionManager::configureBleAndroidDevice(void* /*environment*/, void* /*context*/) {}

ConnectionManager::AttemptResult ConnectionManager::runConnectAttempt(const DeviceInfo& info,
                                                                      uint64_t attempt)
{
    if (isCancelled(attempt)) {
        return {};
    }
    try {
        switch (info.transportType) {
        case TransportType::Hid:
            return connectHid(info.identifier, attempt);
        case TransportType::Ble:
            connectBle(info.address);
            return {};
        case TransportType::Pmq:
            connectPmq();
            return {};
        case TransportType::Demo:
            return connectDemoDevice(attempt);
        }
    } catch (const std::exception& e) {
        ZQ_ERROR("Connection attempt failed: %s", e.what());
        teardownCurrentDevice();
        return {AttemptOutcome::Failed, nullptr, ConnectionFailure::Error};
    }
    return {};
}

ConnectionManager::AttemptResult ConnectionManager::connectHid(int productId, uint64_t attempt)
{
    // The old device object must be gone before the USB device is opened again, or its worker would read
    // the new connection's reports.
    teardownCurrentDevice();
    if (!mUsbDevice.openDevice(std::to_string(productId))) {
        ZQ_WARN("Failed to open the device connection.");
        return {AttemptOutcome::Failed, nullptr, ConnectionFailure::Error};
    }
    auto pipeline =
        makePipeline(std::make_unique<HidapiSender>(mUsbDevice, kHidReportSize),
                     std::make_unique<HidapiReceiver>(mUsbDevice, kHidReportSize, kHidReadTimeout),
                     MessageComposer::CompositionMode::Fragmented);
    pipeline->clearOldMessages();
    auto device = std::make_unique<CalvexVexa>(*this, std::move(pipeline), attempt);
    CalvexVexa& current = *device;
    installDevice(std::move(device));
    return waitForDevice(current, attempt);
}

void ConnectionManager::connectBle(const std::string& /*address*/) {}

void ConnectionManager::connectPmq() {}

ConnectionManager::AttemptResult ConnectionManager::connectDemoDevice(uint64_t attempt)
{
    // Both frame queues allow one reader each: the old worker must be gone before a new pipeline drains them.
    teardownCurrentDevice();
    auto pipeline =
        makePipeline(std::make_unique<DemoDeviceSender>(mFramesToDemoDevice, kDemoMaxFrameSize),
                     std::make_unique<DemoDeviceReceiver>(mFramesFromDemoDevice, kDemoMaxFrameSize),
                     MessageComposer::CompositionMode::Streaming);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // One simulated device for the manager's whole life; later connections reuse it. One that could not
        // be built is tried anew: the user may have mended its store meanwhile.
        if (mDemoDeviceFailed) {
            // Its thread has nothing left to do but end.
            joinThread(mDemoDeviceThread);
            mDemoDeviceFailed = false;
            mDemoDeviceError.clear();
        }
        if (!mDemoDeviceThread.joinable()) {
            std::promise<void> ready;
            mDemoDeviceReady = ready.get_future().share();
            mDemoDeviceThread = std::thread(&ConnectionManager::runDemoDevice, this, std::move(ready));
        }
    }
    // The simulated device creates and seeds its store before it answers anything, and that must not eat
    // into the time the device object gives the device to answer.
    mDemoDeviceReady.wait();
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mDemoDeviceFailed) {
            // Nothing would ever answer: waiting for it would only report a time-out in place of the cause.
            ZQ_WARN("The simulated device could not be started: %s", mDemoDeviceError.c_str());
            return {AttemptOutcome::Failed, nullptr, ConnectionFailure::Error};
        }
    }
    auto device = std::make_unique<CalvexVexa>(*this, std::move(pipeline), attempt);
    CalvexVexa& current = *device;
    installDevice(std::move(device));
    return waitForDevice(current, attempt);
}

ConnectionManager::AttemptResult ConnectionManager::waitForDevice(CalvexVexa& device, uint64_t attempt)
{
    log::info(TAG, "%s", "waitForDevice");
    // The device object notifies its state wakeup when it becomes connected and synced, so both waits end
    // as soon as that happens; the poll intervals only bound how late a time-out or a cancel is seen.

    Clock::TimePoint start = mClock->now();
    while (!device.getIsConnected()) {
        if (isCancelled(attempt)) {
            return {};
        }
        if (device.connectionRefused()) {
            return settleAttempt(device, attempt);
        }
        if (secondsBetween(start, mClock->now()) > kConnectionTimeoutSeconds) {
            ZQ_WARN("Device connection timed out after %.3f seconds.", kConnectionTimeoutSeconds);
            teardownCurrentDevice();
            return {AttemptOutcome::Failed, nullptr, ConnectionFailure::TimedOut};
        }
        mClock->waitFor(device.stateWakeup(), kConnectionPoll);
    }

    start = mClock->now();
    while (!device.getIsSynced()) {
        if (isCancelled(attempt)) {
            return {};
        }
        if (device.connectionRefused()) {
            return settleAttempt(device, attempt);
        }
        if (secondsBetween(start, mClock->now()) > kSyncTimeoutSeconds) {
            ZQ_WARN("Data sync timed out after %.3f seconds.", kSyncTimeoutSeconds);
            teardownCurrentDevice();
            return {AttemptOutcome::Failed, nullptr, ConnectionFailure::SyncTimedOut};
        }
        mClock->waitFor(device.stateWakeup(), kSyncPoll);
    }

    if (isCancelled(attempt)) {
        return {};
    }
    return settleAttempt(device, attempt);
}

ConnectionManager::AttemptResult ConnectionManager::settleAttempt(CalvexVexa& device, uint64_t attempt)
{
    // A connection error after this is seen when the report is decided, or after the hand-over.
    if (!device.connectionRefused()) {
        return {AttemptOutcome::Established, &device};
    }
    ZQ_WARN("The device refused the connection of attempt %llu.", static_cast<unsigned long long>(attempt));
    teardownCurrentDevice();
    return {AttemptOutcome::Failed, nullptr, ConnectionFailure::Refused};
}

void ConnectionManager::runDemoDevice(std::promise<void> ready)
{
    bool readySet = false;
    const std::function<void()> setReady = [&ready, &readySet] {
        if (!readySet) {
            readySet = true;
            ready.set_value();
        }
    };
    try {
        if (mDemoDeviceRunner) {
            mDemoDeviceRunner(mFramesToDemoDevice, mFramesFromDemoDevice, mStop, setReady);
        } else {
            // Built (its store opened and seeded) before the connecting thread starts the device object.
            DemoDevice device(mFramesToDemoDevice, mFramesFromDemoDevice, mStop);
            setReady();
            device.run();
        }
    } catch (const std::exception& e) {
        ZQ_ERROR("Error running demo device. Reason: %s", e.what());
        if (!readySet) {
            // Said before it is ready, so that the attempt waiting for it fails with the cause.
            std::lock_guard<std::mutex> lock(mMutex);
            mDemoDeviceError = e.what();
            mDemoDeviceFailed = true;
        }
    }
    // A runner that ended without saying it was ready answers nothing: the connection attempt times out.
    setReady();
}

void ConnectionManager::installDevice(std::unique_ptr<CalvexVexa> device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mDevice = std::move(device);
}

void ConnectionManager::teardownCurrentDevice()
{
    std::unique_ptr<CalvexVexa> device;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        device = std::move(mDevice);
        mHandingOver = nullptr;
        mHandedOver = nullptr;
    }
    // Destroyed outside the lock: a slot on its worker may still call into the manager until it is joined.
    device.reset();
    if (mUsbDevice.isOpen()) {
        mUsbDevice.closeDevice();
    }
}

bool ConnectionManager::isCancelled(uint64_t attempt) const
{
    return attempt <= mCancelledThrough.load();
}

} // namespace zorv
