#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "log/Logger.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/TaskAsEvent.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QThread>

#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kConnectionCapacity = 200;
constexpr int kMixerPollingIntervalMs = 40;
// The simulated device runs on the user's own machine, which may be too busy to answer in time: a request
// for it gets this many attempts, each after a wait a step longer than the last, before it is reported.
constexpr int kSimulatedDeviceAttempts = 3;
constexpr int kSimulatedDeviceRetryStepMs = 250;

// Two descriptions name the same device: a Bluetooth device by its address, any other by its identifier.
bool equal(const zorv::DeviceInfo& left, const zorv::DeviceInfo& right)
{
    if (left.transportType != right.transportType) {
        return false;
    }
    if (left.transportType == zorv::TransportType::Ble) {
        return left.address == right.address;
    }
    return left.identifier == right.identifier;
}

// Computed once: the folder does not change while the process runs.
const std::string& appDataLocation()
{
    static const std::string location = [] {
        const QByteArray utf8 = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }();
    return location;
}

// What the simulated device's retry tries again after.
const char* retriedFailure(zorv::ConnectionFailure reason)
{
    switch (reason) {
    case zorv::ConnectionFailure::TimedOut:
        return "The simulated device did not connect in time";
    case zorv::ConnectionFailure::SyncTimedOut:
        return "The simulated device's data sync did not complete in time";
    case zorv::ConnectionFailure::Refused:
        return "The simulated device reported a connection error";
    case zorv::ConnectionFailure::Error:
        break;
    }
    return "The simulated device failed to connect";
}

std::string describe(const zorv::DeviceInfo& device)
{
    return "{ transportType: " + std::to_string(static_cast<int32_t>(device.transportType)) +
           ", identifier: " + std::to_string(device.identifier) + ", deviceName: " + device.deviceName +
           ", address: " + device.address + " }";
}

} // namespace

ConnectionManager::ConnectionManager() : ConnectionManager(zorv::ConnectionManager::Options{}) {}

ConnectionManager::ConnectionManager(zorv::ConnectionManager::Options sdkOptions)
    : QObject(nullptr), mSdkConnectionManager(std::move(sdkOptions))
{
    mConnections.reserve(kConnectionCapacity);

    // The SDK calls these on its connection thread or on the device worker; the work itself is posted to
    // the GUI thread, where this object lives, as tasks bound to this object: tasks still pending when it
    // goes are dropped unrun. The connections last as long as the SDK's manager, which joins its threads
    // before this object's QObject part goes. Each report carries the number of the attempt that made it.
    mSdkConnectionManager.DeviceConnectionEstablished.connect(
        [this](zorv::CalvexVexa* device, uint64_t attempt) {
            gui_thread::post(this, [this, device, attempt] { onConnectionEstablished(device, attempt); });
        });
    mSdkConnectionManager.FrontPanelConnectionEstablished.connect([this](zorv::FrontPanel* panel) {
        gui_thread::post(this, [this, panel] { onFrontPanelConnectionEstablished(panel); });
    });
    mSdkConnectionManager.DeviceConnectionFailed.connect(
        [this](uint64_t attempt, zorv::ConnectionFailure reason) {
            gui_thread::post(this, [this, attempt, reason] { onConnectionFailed(attempt, reason); });
        });
    mSdkConnectionManager.DeviceCommunicationFailed.connect([this](uint64_t attempt) {
        gui_thread::post(this, [this, attempt] { onCommunicationFailed(attempt); });
    });
    connectAdapterReports();

    mMixerChannelsDataTimer.setSingleShot(false);
    mMixerChannelsDataTimer.setTimerType(Qt::PreciseTimer);
    mMixerChannelsDataTimer.setInterval(kMixerPollingIntervalMs);
    connect(
        &mMixerChannelsDataTimer, &QTimer::timeout, this, [this] { pollMixerChannelsData(); },
        Qt::QueuedConnection);

    mSimulatedDeviceRetry.setSingleShot(true);
    connect(&mSimulatedDeviceRetry, &QTimer::timeout, this, [this] { startSimulatedDeviceRetry(); });
}

ConnectionManager::~ConnectionManager()
{
    mEventSlotGate.close();
    // The device worker may still be reporting assignments, which the adapter hands straight to the
    // validator; the validator goes before the adapter.
    mExpFtswAssignmentOperationsAdapter.closeDeviceEvents();
}

void ConnectionManager::initDeviceConnection()
{
    if (QThread::currentThread() != thread()) {
        gui_thread::post(this, [this] { initDeviceConnection(); });
        return;
    }
    disconnectDevice();
    const std::vector<zorv::DeviceInfo> devices = listAvailableDevices();
    if (!devices.empty()) {
        tryConnectToDevice(devices.front());
        emit connectingByItself(devices.front());
    }
}

void ConnectionManager::tryConnectToDevice(const zorv::DeviceInfo& device)
{
    if (QThread::currentThread() != thread()) {
        // Attempts from any thread run one at a time, in the order they were asked for, on the one thread
        // that owns the device pointer.
        gui_thread::post(this, [this, device] { tryConnectToDevice(device); });
        return;
    }
    if ((mDevice || mAttemptUnderWay) && equal(device, mConnectedDevice)) {
        return;
    }
    Logger::get().write(LogCategory::Backend, spdlog::level::info,
                        "Trying to establish connection with the device: " + describe(device));
    // A new request ends the device, the attempt and the retries of the one before.
    disconnectDevice();
    mConnectedDevice = device;
    mAttemptUnderWay = true;
    mAttempt = mSdkConnectionManager.initiateDeviceConnection(device);
}

void ConnectionManager::disconnectDevice()
{
    if (QThread::currentThread() != thread()) {
        gui_thread::post(this, [this] { disconnectDevice(); });
        return;
    }
    mSimulatedDeviceRetry.stop();
    mSimulatedDeviceFailures = 0;
    if (!mDevice) {
        endAttempt();
        return;
    }
    clearConnections();
    mExpFtswAssignmentOperationsAdapter.setDevice(nullptr);
    mNodesOperationsAdapter.setDevice(nullptr);
    mSignalChainOperationsAdapter.setDevice(nullptr);
    mParameterOperationsAdapter.setDevice(nullptr);
    mPresetsLoadingAdapter.setDevice(nullptr);
    resetPerDeviceState();

    // Nothing may reach the device object once its teardown has begun, so the pointer goes first.
    mDevice = nullptr;
    mAttemptUnderWay = false;
    mAttempt = 0;
    mFrontPanel = nullptr;
    mSdkConnectionManager.disconnectDevice();
    mConnectedDevice = noDevice();
    mMixerChannelsDataTimer.stop();

    emit frontPanelConnectedChanged(false);
    emit deviceConnectedChanged(false);
    emit connectedDeviceChanged(mConnectedDevice);
    Logger::get().write(LogCategory::Generic, spdlog::level::debug,
                        "Device and its front panel are disconnected");
}

void ConnectionManager::endAttempt()
{
    if (!mAttemptUnderWay) {
        return;
    }
    // Whatever it may still report is of an attempt that is no longer ours; an attempt still waiting for
    // the device is cancelled, and one that has just handed its device over has it torn down.
    mAttemptUnderWay = false;
    mAttempt = 0;
    mSdkConnectionManager.disconnectDevice();
    mConnectedDevice = noDevice();
    Logger::get().write(LogCategory::Backend, spdlog::level::info, "The connection attempt is ended");
}

bool ConnectionManager::isConnectionAttemptUnderWay() const
{
    return mAttemptUnderWay;
}

void ConnectionManager::resetPerDeviceState()
{
    // The next device, even the same one again, starts from nothing of this one's: its own profile, scenes
    // and footswitch assignments arrive with its status.
    mAvailableNodeTypes.clear();
    mSignalChainOperationsAdapter.storeProductProfile(NodeTypes{});
    {
        std::lock_guard<std::mutex> lock(mSceneListMutex);
        mSceneList.reset({});
    }
    mPresetFootswitchAssignmentsValidator.reset(zorv::FootswitchAssignments{});
}

void ConnectionManager::clearConnections()
{
    // Last made, first ended: later subscriptions may rely on earlier ones.
    while (!mConnections.empty()) {
        mConnections.pop_back();
    }
}

bool ConnectionManager::isDeviceConnected() const
{
    return mDevice != nullptr;
}

bool ConnectionManager::isFrontPanelConnected() const
{
    return mFrontPanel != nullptr;
}

void ConnectionManager::requestDeviceStatus()
{
    if (!mDevice) {
        return;
    }
    Logger::get().write(LogCategory::Backend, spdlog::level::info, "requestDeviceStatus");

    zorv::SettingsInterface& settings = mDevice->mSettingsInterface;
    settings.requestSystemFirmwareVersion();
    // The user list before the favourites, which name user slots.
    mDevice->mPresetInterface.getUserPresetList();
    mDevice->mPresetInterface.getFactoryPresetList();
    mDevice->mPresetInterface.getFavoritePresetList();
    mDevice->mPresetInterface.getCloudPresetList();
    mDevice->mUserIRInterface.getUserIRList();
    mDevice->mSongsInterface.getSongList();
    mDevice->mSetlistsInterface.getSetlistList();
    mDevice->mPresetInterface.getProductProfile();
    settings.requestUserPreferences();
    settings.requestFootswitchSettings();
    settings.requestInputSettings();
    settings.requestOutputSettings();
    settings.requestExpressionControlSettings();
    settings.requestUsbSettings();
    settings.requestMidiSettings();
    settings.requestBluetoothSettings();
    settings.requestInternalSettings();
    mDevice->mPresetInterface.getCurrentPresetInfo();
    mDevice->mPresetInterface.getOnLoadMidiMsgAssignments();
    mDevice->mPresetInterface.requestSceneList();
    mDevice->mPresetInterface.requestCurrentSceneData();
    mSignalChainOperationsAdapter.requestCurrentSignalChain();
    mExpFtswAssignmentOperationsAdapter.requestExpPedalAssignments(true);
    mExpFtswAssignmentOperationsAdapter.requestFootswitchAssignments(true);

    zorv::MixerInterface& mixer = mDevice->mMixerInterface;
    mixer.requestAllChannelsDisplayData();
    mixer.requestAllChannelsDisplayState();
    mixer.requestGlobalEqDisplayInfo();
    mixer.requestReAmpMode();
    mixer.requestMasterVolumeLevel();
    mDevice->mLooperInterface.requestData();
}

zorv::DeviceInfo ConnectionManager::noDevice()
{
    return zorv::DeviceInfo{kNoTransport, 0, {}, {}};
}

void ConnectionManager::onConnectionEstablished(zorv::CalvexVexa* device, uint64_t attempt)
{
    if (!isOwnAttempt(attempt) || mDevice) {
        // A later request has already started tearing this device object down.
        Logger::get().write(LogCategory::Backend, spdlog::level::info,
                            "Ignoring the device connection of a superseded attempt (" +
                                std::to_string(attempt) + ")");
        return;
    }
    if (device->connectionRefused()) {
        // Refused while its attempt handed it over, before the window could show it as connected: the
        // refusal is that attempt's failure, tried again as any other. The refusal's own report follows,
        // of an attempt that has failed already.
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "The device refused the connection while it was being handed over");
        mSdkConnectionManager.disconnectDevice();
        failAttempt(zorv::ConnectionFailure::Refused);
        return;
    }
    const std::string& location = appDataLocation();
    mAttemptUnderWay = false;
    mSimulatedDeviceFailures = 0;
    mDevice = device;
    mDevice->mUserIRInterface.setAppDataLocation(location);

    setupLocalConnections();
    setupObservables();
    mSignalChainOperationsAdapter.setDevice(device);
    mExpFtswAssignmentOperationsAdapter.setDevice(device);
    mNodesOperationsAdapter.setDevice(device);
    mParameterOperationsAdapter.setDevice(device);
    mPresetsLoadingAdapter.setDevice(device);
    mPresetFootswitchAssignmentsValidator.setAssignmentOperationsAdapter(
        &mExpFtswAssignmentOperationsAdapter);

    requestDeviceStatus();

    emit deviceConnectedChanged(true);
    emit deviceConnectionEstablished();
    emit connectedDeviceChanged(mConnectedDevice);
    SnackbarMessageMailboxBackend& notices = Singleton<SnackbarMessageMailboxBackend>::getInstance();
    notices.dispose(MailboxEventType::ConnectionUnsuccessful);
    notices.dispose(MailboxEventType::ConnectionLost);
    notices.dispose(MailboxEventType::SimulatedDeviceStoreFailed);
}

bool ConnectionManager::isOwnAttempt(uint64_t attempt) const
{
    return attempt != 0 && attempt == mAttempt;
}

void ConnectionManager::onConnectionFailed(uint64_t attempt, zorv::ConnectionFailure reason)
{
    if (!isOwnAttempt(attempt)) {
        // The attempt was superseded: its failure is no news to the user.
        Logger::get().write(LogCategory::Backend, spdlog::level::info,
                            "Ignoring the failure of a superseded connection attempt (" +
                                std::to_string(attempt) + ")");
        return;
    }
    if (!mDevice && mSimulatedDeviceRetry.isActive()) {
        // The attempt has failed already and its retry waits.
        return;
    }
    if (mDevice) {
        loseDevice("reported a connection error");
        return;
    }
    failAttempt(reason);
}

void ConnectionManager::loseDevice(const char* cause)
{
    // No request of anybody's failed: the connection was lost, and the notice says so until the user has
    // seen it.
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        std::string("The connected device ") + cause + "; it is let go");
    disconnectDevice();
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::ConnectionLost);
}

void ConnectionManager::failAttempt(zorv::ConnectionFailure reason)
{
    std::string storeFailure;
    if (mConnectedDevice.transportType == zorv::TransportType::Demo && reason == zorv::ConnectionFailure::Error) {
        storeFailure = mSdkConnectionManager.demoDeviceError();
    }
    if (!storeFailure.empty()) {
        // Waiting does not mend a store that cannot be opened: it is not tried again.
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "The simulated device could not open its store: " + storeFailure);
    } else if (retrySimulatedDevice(reason)) {
        return;
    }
    mAttemptUnderWay = false;
    mAttempt = 0;
    mSimulatedDeviceFailures = 0;
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(
        storeFailure.empty() ? MailboxEventType::ConnectionUnsuccessful
                             : MailboxEventType::SimulatedDeviceStoreFailed);
    emit deviceConnectionFailed(mConnectedDevice);
}

bool ConnectionManager::retrySimulatedDevice(zorv::ConnectionFailure reason)
{
    if (mConnectedDevice.transportType != zorv::TransportType::Demo ||
        mSimulatedDeviceFailures + 1 >= kSimulatedDeviceAttempts) {
        mSimulatedDeviceFailures = 0;
        return false;
    }
    ++mSimulatedDeviceFailures;
    const int waitMs = kSimulatedDeviceRetryStepMs * mSimulatedDeviceFailures;
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        std::string(retriedFailure(reason)) + "; trying it again in " +
                            std::to_string(waitMs) + " ms (attempt " +
                            std::to_string(mSimulatedDeviceFailures + 1) + " of " +
                            std::to_string(kSimulatedDeviceAttempts) + ")");
    // Still under way: the same device asked for meanwhile waits for this attempt's outcome.
    mSimulatedDeviceRetry.start(waitMs);
    return true;
}

void ConnectionManager::startSimulatedDeviceRetry()
{
    if (mDevice || !mAttemptUnderWay || mConnectedDevice.transportType != zorv::TransportType::Demo) {
        return;
    }
    // One attempt at a time: the failed one has reported, but it is ended here all the same, so that
    // nothing of it (a device object it built, a report still on its way) outlives the next one's start.
    mSdkConnectionManager.disconnectDevice();
    mAttempt = mSdkConnectionManager.initiateDeviceConnection(mConnectedDevice);
}

void ConnectionManager::onCommunicationFailed(uint64_t attempt)
{
    if (!isOwnAttempt(attempt) || !mDevice) {
        // The failing device object is already being replaced or torn down, or its attempt still waits
        // for it and ends by itself.
        return;
    }
    loseDevice("lost its link");
}

void ConnectionManager::pollMixerChannelsData()
{
    if (mDevice) {
        mDevice->mMixerInterface.requestAllChannelsDisplayData();
    }
}

void ConnectionManager::connectAdapterReports()
{
    // The adapters pass on the device's reports on the device worker. Direct, like the device's other
    // reports: the models get each through their own single queued hop, so a report keeps its place among
    // those the device sent around it. Made once for this object's life rather than per device: an adapter
    // reports only while it holds a device, and a Qt connection ended on the GUI thread while the worker
    // is inside it is a hand-over the thread sanitizer cannot follow.
    connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeRemoved, this, &ConnectionManager::nodeRemoved,
            Qt::DirectConnection);
    connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeInserted, this,
            &ConnectionManager::nodeInserted, Qt::DirectConnection);
    connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeReplaced, this,
            &ConnectionManager::nodeReplaced, Qt::DirectConnection);
    connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeMoved, this, &ConnectionManager::nodeMoved,
            Qt::DirectConnection);
    connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::signalChainModifiedFromAnotherDevice, this,
            &ConnectionManager::signalChainModifiedFromAnotherDevice, Qt::DirectConnection);
    connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeEditRefused, this,
            &ConnectionManager::nodeEditRefused, Qt::DirectConnection);
    // The chain goes out within the adapter's report, before any later device event.
    connect(&mSignalChainOperationsAdapter, &SignalChainOperationsAdapter::currSignalChainChanged, this,
            &ConnectionManager::currSignalChainChanged, Qt::DirectConnection);
    // The node adapter edits its copy of the chain on the reports that follow; it takes each new chain on
    // the GUI thread through a hand-over the thread sanitizer sees. Bridge work is posted at high priority,
    // so the copy is replaced before the models' own queued hop of the same report (normal priority) is
    // delivered: by the time a view can act on the new chain, the adapter already holds it.
    connect(
        &mSignalChainOperationsAdapter, &SignalChainOperationsAdapter::currSignalChainChanged, this,
        [this](const zorv::SignalChain& chain, bool) {
            gui_thread::post(this, [this, chain] { mNodesOperationsAdapter.setCurrentSignalChain(chain); });
        },
        Qt::DirectConnection);
    connect(&mParameterOperationsAdapter, &ParameterOperationsAdapter::parameterUpdateReceived, this,
            &ConnectionManager::parameterUpdateReceived, Qt::DirectConnection);
    connect(&mParameterOperationsAdapter, &ParameterOperationsAdapter::parameterChangeConfirmed, this,
            &ConnectionManager::parameterChangeConfirmed, Qt::DirectConnection);
    // A load report never overtakes, or falls behind, the preset name and chain the device sends with it.
    connect(&mPresetsLoadingAdapter, &PresetsLoadingAdapter::presetLoaded, this, &ConnectionManager::presetLoaded,
            Qt::DirectConnection);
}

void ConnectionManager::setupLocalConnections()
{
    // A move gives the node a new id and may change the nodes around it: the whole chain is asked for again.
    mConnections.emplace_back(ScopedConnection(connect(
        this, &ConnectionManager::nodeMoved, this,
        [this](const NodeId&, const NodeId&, const std::string&, const std::string&) {
            mSignalChainOperationsAdapter.requestCurrentSignalChain();
        },
        Qt::QueuedConnection)));
    // The validator repairs the footswitch functions that switched a loop this application took out.
    mConnections.emplace_back(ScopedConnection(
        connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::fxLoop1Removed,
                &mPresetFootswitchAssignmentsValidator,
                &PresetFootswitchAssignmentsValidator::onFxLoop1Removed, Qt::QueuedConnection)));
    mConnections.emplace_back(ScopedConnection(
        connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::fxLoop2Removed,
                &mPresetFootswitchAssignmentsValidator,
                &PresetFootswitchAssignmentsValidator::onFxLoop2Removed, Qt::QueuedConnection)));
}

void ConnectionManager::setupObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.ProductProfileReceived.connect(
        mEventSlotGate.guard([this, attempt = mAttempt](const zorv::ProductProfile& profile) {
            onProductProfileReceived(profile, attempt);
        }))));
    setupPresetObservables();
    setupSceneObservables();
    setupPresetSettingsObservables();
    setupDawModeObservables();
    setupSettingsObservables();
    setupOutputTunerLooperObservables();
    setupUserIRObservables();
    setupSongObservables();
    setupSetlistObservables();
    setupGlobalSettingsObservables();
    setupMixerWifiObservables();
    setupBackupObservables();
    setupRefusalObservables();
}
