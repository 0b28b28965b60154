#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "library/UserIRs.h"
#include "log/Logger.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/FxLoopNodeIds.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kConnectionCapacity = 200;
constexpr int kMixerPollingIntervalMs = 40;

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

const std::string kUnknownUnit = "PLOV_Unknown";
const std::string kCabinetSimulator = "ACD_CabSimZQV";

// The block library's view of a product profile: the first profile category that maps to a block category
// wins, user impulse responses always have a category, and the effects loops lead the effects-loop list.
std::map<NodeCategory, std::vector<std::string>> availableNodeTypesFrom(const zorv::ProductProfile& profile)
{
    std::map<NodeCategory, std::vector<std::string>> nodeTypes;
    for (const zorv::EffectCategory& category : profile.effectCategories) {
        nodeTypes.emplace(nodeCategoryFromSdkString(category.categoryName), category.dspUnits);
    }
    if (nodeTypes.count(NodeCategory::ImpulseResponse) == 0) {
        const QByteArray userIr = UserIRs::kQuarneId.toUtf8();
        nodeTypes.emplace(NodeCategory::ImpulseResponse,
                          std::vector<std::string>{
                              std::string(userIr.constData(), static_cast<std::size_t>(userIr.size()))});
    }
    const auto fxLoops = nodeTypes.find(NodeCategory::FxLoops);
    if (fxLoops != nodeTypes.end()) {
        fxLoops->second.insert(fxLoops->second.begin(), {"ACD_FxLoop1", "ACD_FxLoop2"});
    }
    return nodeTypes;
}

std::string describe(const zorv::DeviceInfo& device)
{
    return "{ transportType: " + std::to_string(static_cast<int32_t>(device.transportType)) +
           ", identifier: " + std::to_string(device.identifier) + ", deviceName: " + device.deviceName +
           ", address: " + device.address + " }";
}

// Every text of the device is UTF-8 over its full length: a zero byte inside does not end it.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace

ConnectionManager::ConnectionManager() : ConnectionManager(zorv::ConnectionManager::Options{}) {}

ConnectionManager::ConnectionManager(zorv::ConnectionManager::Options sdkOptions)
    : QObject(nullptr), mSdkConnectionManager(std::move(sdkOptions))
{
    mConnections.reserve(kConnectionCapacity);

    // The SDK calls these on its connection thread or on the device worker; the work itself is posted to
    // this object's thread. Posts still pending when this object goes are dropped by Qt. The connections
    // last as long as the SDK's manager, which joins its threads before this object's QObject part goes.
    mSdkConnectionManager.DeviceConnectionEstablished.connect([this](zorv::CalvexVexa* device) {
        const uint64_t serial = mSdkRequestSerial.load();
        mQueuedWork.post([this, device, serial] { onConnectionEstablished(device, serial); });
    });
    mSdkConnectionManager.DeviceConnectionFailed.connect([this] {
        const uint64_t serial = mSdkRequestSerial.load();
        mQueuedWork.post([this, serial] { onConnectionFailed(serial); });
    });
    mSdkConnectionManager.DeviceCommunicationFailed.connect([this] {
        const uint64_t serial = mSdkRequestSerial.load();
        mQueuedWork.post([this, serial] { onCommunicationFailed(serial); });
    });

    mMixerChannelsDataTimer.setSingleShot(false);
    mMixerChannelsDataTimer.setTimerType(Qt::PreciseTimer);
    mMixerChannelsDataTimer.setInterval(kMixerPollingIntervalMs);
    connect(
        &mMixerChannelsDataTimer, &QTimer::timeout, this, [this] { pollMixerChannelsData(); },
        Qt::QueuedConnection);
}

ConnectionManager::~ConnectionManager()
{
    mEventSlotGate.close();
}

void ConnectionManager::initDeviceConnection()
{
    disconnectDevice();
    const std::vector<zorv::DeviceInfo> devices = mSdkConnectionManager.enumerateDevices();
    if (!devices.empty()) {
        tryConnectToDevice(devices.front());
    }
}

void ConnectionManager::tryConnectToDevice(const zorv::DeviceInfo& device)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (mDevice && equal(device, mConnectedDevice)) {
        return;
    }
    Logger::get().write(LogCategory::Backend, spdlog::level::info,
                        "Trying to establish connection with the device: " + describe(device));
    const bool hadDevice = mDevice != nullptr;
    disconnectDevice();
    mConnectedDevice = device;

    ++mSdkRequestSerial;
    if (!hadDevice) {
        // An attempt still under way would otherwise hand over its device object later, after the new
        // attempt has already doomed it. Abandoned attempts report nothing; without one this does nothing.
        mSdkConnectionManager.disconnectDevice();
    }
    mSdkConnectionManager.initiateDeviceConnection(device);
}

void ConnectionManager::disconnectDevice()
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!mDevice) {
        return;
    }
    clearConnections();
    mExpFtswAssignmentOperationsAdapter.setDevice(nullptr);
    mSignalChainOperationsAdapter.setDevice(nullptr);
    mParameterOperationsAdapter.setDevice(nullptr);
    mNodesOperationsAdapter.setDevice(nullptr);

    // Nothing may reach the device object once its teardown has begun, so the pointer goes first.
    mDevice = nullptr;
    mFrontPanel = nullptr;
    ++mSdkRequestSerial;
    mSdkConnectionManager.disconnectDevice();
    mConnectedDevice = noDevice();
    mMixerChannelsDataTimer.stop();

    emit frontPanelConnectedChanged(false);
    emit deviceConnectedChanged(false);
    emit connectedDeviceChanged(mConnectedDevice);
    Logger::get().write(LogCategory::Generic, spdlog::level::debug,
                        "Device and its front panel are disconnected");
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

void ConnectionManager::startRequestingMixerChannelsData()
{
    if (!mDevice) {
        return;
    }
    mMixerChannelsDataTimer.start();
}

void ConnectionManager::stopRequestingMixerChannelsData()
{
    if (!mDevice) {
        return;
    }
    mMixerChannelsDataTimer.stop();
}

zorv::DeviceInfo ConnectionManager::noDevice()
{
    return zorv::DeviceInfo{kNoTransport, 0, {}, {}};
}

void ConnectionManager::onConnectionEstablished(zorv::CalvexVexa* device, uint64_t serial)
{
    if (serial != mSdkRequestSerial.load() || mDevice) {
        // A later request has already started tearing this device object down.
        Logger::get().write(LogCategory::Backend, spdlog::level::debug,
                            "Ignoring a device connection that was superseded");
        return;
    }
    const std::string& location = appDataLocation();
    mDevice = device;
    mDevice->mUserIRInterface.setAppDataLocation(location);

    setupLocalConnections();
    setupObservables();
    mSignalChainOperationsAdapter.setDevice(device);
    mExpFtswAssignmentOperationsAdapter.setDevice(device);
    mNodesOperationsAdapter.setDevice(device);
    mParameterOperationsAdapter.setDevice(device);
    mPresetFootswitchAssignmentsValidator.setAssignmentOperationsAdapter(
        &mExpFtswAssignmentOperationsAdapter);

    requestDeviceStatus();

    emit deviceConnectedChanged(true);
    emit deviceConnectionEstablished();
    emit connectedDeviceChanged(mConnectedDevice);
    Singleton<SnackbarMessageMailboxBackend>::getInstance().dispose(MailboxEventType::ConnectionUnsuccessful);
}

void ConnectionManager::onConnectionFailed(uint64_t serial)
{
    if (serial != mSdkRequestSerial.load()) {
        // The attempt was superseded; its failure is no news to the user.
        return;
    }
    disconnectDevice();
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::ConnectionUnsuccessful);
    emit deviceConnectionFailed();
}

void ConnectionManager::onCommunicationFailed(uint64_t serial)
{
    if (serial != mSdkRequestSerial.load()) {
        // The failing device object is already being replaced or torn down.
        return;
    }
    disconnectDevice();
}

void ConnectionManager::pollMixerChannelsData()
{
    if (mDevice) {
        mDevice->mMixerInterface.requestAllChannelsDisplayData();
    }
}

const std::map<NodeCategory, std::vector<std::string>>& ConnectionManager::getAvailableNodeTypes() const
{
    Q_ASSERT(QThread::currentThread() == thread());
    return mAvailableNodeTypes;
}

NodeCategory ConnectionManager::categoryForQuarneId(const std::string& quarneId) const
{
    Q_ASSERT(QThread::currentThread() == thread());
    // The views place these two even when the profile leaves them out or lists them elsewhere.
    if (quarneId == kUnknownUnit) {
        return NodeCategory::Unknown;
    }
    if (quarneId == kCabinetSimulator) {
        return NodeCategory::Cabinets;
    }
    for (const auto& [category, quarneIds] : mAvailableNodeTypes) {
        if (std::find(quarneIds.begin(), quarneIds.end(), quarneId) != quarneIds.end()) {
            return category;
        }
    }
    throw std::runtime_error("Could not find category for node: " + quarneId);
}

zorv::DisplayNames ConnectionManager::getDisplayNames(const std::string& quarneId) const
{
    if (!mDevice) {
        return zorv::DisplayNames{};
    }
    return mDevice->mPresetInterface.getDisplayNames(quarneId);
}

void ConnectionManager::storeProductProfile(const zorv::ProductProfile& profile)
{
    replaceAvailableNodeTypes(availableNodeTypesFrom(profile));
}

void ConnectionManager::replaceAvailableNodeTypes(NodeTypes nodeTypes)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!mAvailableNodeTypes.empty()) {
        // Every reconnection brings the profile again.
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Product profile already exists, reinitializing it.");
    }
    mAvailableNodeTypes = std::move(nodeTypes);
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
    // Queued: the node adapter reports on the device worker, the models listen on the GUI thread.
    mConnections.emplace_back(
        ScopedConnection(connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeRemoved, this,
                                 &ConnectionManager::nodeRemoved, Qt::QueuedConnection)));
    mConnections.emplace_back(
        ScopedConnection(connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeInserted, this,
                                 &ConnectionManager::nodeInserted, Qt::QueuedConnection)));
    mConnections.emplace_back(
        ScopedConnection(connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeReplaced, this,
                                 &ConnectionManager::nodeReplaced, Qt::QueuedConnection)));
    mConnections.emplace_back(
        ScopedConnection(connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::nodeMoved, this,
                                 &ConnectionManager::nodeMoved, Qt::QueuedConnection)));
    mConnections.emplace_back(ScopedConnection(
        connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::signalChainModifiedFromAnotherDevice, this,
                &ConnectionManager::signalChainModifiedFromAnotherDevice, Qt::QueuedConnection)));
    // The validator repairs the footswitch functions that switched a loop this application took out.
    mConnections.emplace_back(ScopedConnection(
        connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::fxLoop1Removed,
                &mPresetFootswitchAssignmentsValidator,
                &PresetFootswitchAssignmentsValidator::onFxLoop1Removed, Qt::QueuedConnection)));
    mConnections.emplace_back(ScopedConnection(
        connect(&mNodesOperationsAdapter, &NodesOperationsAdapter::fxLoop2Removed,
                &mPresetFootswitchAssignmentsValidator,
                &PresetFootswitchAssignmentsValidator::onFxLoop2Removed, Qt::QueuedConnection)));
    // Direct, so that the chain goes out within the adapter's report, before any later device event.
    mConnections.emplace_back(ScopedConnection(
        connect(&mSignalChainOperationsAdapter, &SignalChainOperationsAdapter::currSignalChainChanged, this,
                &ConnectionManager::currSignalChainChanged, Qt::DirectConnection)));
    // The node adapter edits its copy of the chain on the reports that follow; it takes each new chain on
    // the GUI thread, after the models have been told, through a hand-over the thread sanitizer sees.
    mConnections.emplace_back(ScopedConnection(connect(
        &mSignalChainOperationsAdapter, &SignalChainOperationsAdapter::currSignalChainChanged, this,
        [this](const zorv::SignalChain& chain, bool) {
            mQueuedWork.post([this, chain] { mNodesOperationsAdapter.setCurrentSignalChain(chain); });
        },
        Qt::DirectConnection)));
    // Queued: the adapter reports on the device worker, the models listen on the GUI thread.
    mConnections.emplace_back(ScopedConnection(
        connect(&mParameterOperationsAdapter, &ParameterOperationsAdapter::parameterUpdateReceived, this,
                &ConnectionManager::parameterUpdateReceived, Qt::QueuedConnection)));
}

template <typename Signal, typename Slot>
void ConnectionManager::attachEventSlot(Signal& signal, Slot slot)
{
    mConnections.emplace_back(
        zorv::ScopedSignalConnection(signal.connect(mEventSlotGate.guard(std::move(slot)))));
}

void ConnectionManager::setupObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    mConnections.emplace_back(
        zorv::ScopedSignalConnection(preset.ProductProfileReceived.connect(mEventSlotGate.guard(
            [this](const zorv::ProductProfile& profile) { onProductProfileReceived(profile); }))));
    setupSceneObservables();
    setupPresetSettingsObservables();
    setupDawModeObservables();
    setupSettingsObservables();
    setupOutputTunerLooperObservables();
    setupUserIRObservables();
    setupSongObservables();
    setupSetlistObservables();
}

void ConnectionManager::onProductProfileReceived(const zorv::ProductProfile& profile)
{
    // The adapter filters the chain reports that follow on this thread, so it takes the new units at once.
    // The map itself is swapped in on the thread of its readers, which hold references into it.
    NodeTypes nodeTypes = availableNodeTypesFrom(profile);
    mSignalChainOperationsAdapter.storeProductProfile(nodeTypes);
    mQueuedWork.post([this, nodeTypes = std::move(nodeTypes)]() mutable {
        replaceAvailableNodeTypes(std::move(nodeTypes));
        emit productProfileReceived();
    });
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter, bool value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter, int value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter, float value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& quarneId,
                                                       const std::string& parameter,
                                                       const std::string& value) const
{
    if (!mDevice) {
        return zorv::WireValueVariant{};
    }
    return mDevice->mPresetInterface.getWireValue(quarneId, parameter, value);
}

zorv::WireValueVariant ConnectionManager::getWireValue(const zorv::QuarneId& /*quarneId*/,
                                                       const std::string& /*parameter*/,
                                                       const std::monostate& /*value*/) const
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug, "Uninitialized position value.");
    return zorv::WireValueVariant{};
}

zorv::DisplayDataVariant ConnectionManager::getDisplayValue(const zorv::QuarneId& quarneId,
                                                            const std::string& parameter,
                                                            const zorv::WireValueVariant& wireValue) const
{
    if (!mDevice) {
        return zorv::DisplayDataVariant{};
    }
    return mDevice->mPresetInterface.getDisplayValue(quarneId, parameter, wireValue);
}

zorv::DisplayDataVariant ConnectionManager::getDisplayValue(const zorv::QuarneId& /*quarneId*/,
                                                            const std::string& /*parameter*/,
                                                            const std::monostate& /*wireValue*/) const
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug, "Uninitialized wire value.");
    return zorv::DisplayDataVariant{};
}

float ConnectionManager::getPositionFromDisplayValue(const zorv::QuarneId& quarneId,
                                                     const std::string& parameter, float value) const
{
    if (!mDevice) {
        return 0.0f;
    }
    return mDevice->mPresetInterface.getPositionFromDisplayValue(quarneId, parameter, value);
}

// Auditioning needs operations that this bridge does not offer yet.

void ConnectionManager::auditionNode(const NodeAuditionData& /*data*/)
{
    // Until auditioning exists a try leaves the chain as it is.
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "auditionNode: not available yet");
}

void ConnectionManager::cancelNodeAuditioning()
{
    // Nothing was tried, so nothing needs putting back.
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        "cancelNodeAuditioning: not available yet");
}

void ConnectionManager::applyAuditionedNode()
{
    // Nothing was tried, so nothing is kept.
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "applyAuditionedNode: not available yet");
}

void ConnectionManager::removeNode(const NodeId& nodeId)
{
    mNodesOperationsAdapter.removeNode(nodeId);
}

void ConnectionManager::replaceNode(const NodeId& nodeId, const std::string& quarneId)
{
    mNodesOperationsAdapter.replaceNode(nodeId, quarneId, -1);
}

void ConnectionManager::moveNode(const NodeId& node, const NodeId& newPosition, QVariant data)
{
    static const int registered = qRegisterMetaType<NodeDataIR>("NodeDataIR");
    Q_UNUSED(registered);
    if (data.isValid() && data.canConvert<NodeDataIR>()) {
        const NodeDataIR ir = data.value<NodeDataIR>();
        const QByteArray name = ir.name.toUtf8();
        mNodesOperationsAdapter.moveIR(node, newPosition,
                                       std::string(name.constData(), static_cast<std::size_t>(name.size())),
                                       ir.irIndex);
        return;
    }
    mNodesOperationsAdapter.moveNode(node, newPosition);
}

void ConnectionManager::updateNodeParameterData(const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                                const zorv::DisplayDataVariant& data)
{
    mParameterOperationsAdapter.changeParameter(nodeId, parameterId, data);
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, bool value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, int value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, float value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, const std::string& value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& /*group*/, const zorv::NodeId& /*nodeId*/,
                                            const zorv::ParameterId& /*parameterId*/,
                                            const std::monostate& /*value*/)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug, "Uninitialized wire value.");
}

QMetaObject::Connection ConnectionManager::callOnParameterUpdateReceived(
    const QObject* context,
    std::function<void(const NodeId&, const zorv::ParameterId&, const zorv::DisplayDataVariant&)> callback)
{
    return connect(
        this, &ConnectionManager::parameterUpdateReceived, context,
        [callback = std::move(callback)](const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                         const zorv::DisplayDataVariant& data,
                                         bool /*isLocal*/) { callback(nodeId, parameterId, data); },
        Qt::QueuedConnection);
}

void ConnectionManager::activateDisplayParameter(const zorv::GroupId& /*groupId*/,
                                                 const zorv::NodeId& /*nodeId*/,
                                                 const zorv::ParameterId& /*parameterId*/,
                                                 zorv::DisplayDataVariant /*data*/)
{
    // The views' own display parameters stay inside the application: the device is not asked to show them.
}

void ConnectionManager::disableAllActiveDisplayParameters() {}

std::vector<zorv::DisplayParameterData> ConnectionManager::getActiveDisplayParameters() const
{
    return {};
}

void ConnectionManager::setupSceneObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    // The names change under the lock before the report goes out, so a subscriber that reads the list when
    // the report reaches it finds the change made.
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.sceneLoaded.connect(mEventSlotGate.guard(
        [this](zorv::SceneSlot slot, const std::string& name) { emit sceneLoaded(slot, fromUtf8(name)); }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.sceneCreated.connect(
        mEventSlotGate.guard([this](zorv::SceneSlot slot, const std::string& name) {
            const QString decoded = fromUtf8(name);
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                // The device fills its scenes from the front, so a new one goes at the end whatever slot
                // it reports.
                mSceneList.addScene(decoded);
            }
            emit sceneCreated(slot, decoded);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.sceneNameChanged.connect(
        mEventSlotGate.guard([this](zorv::SceneSlot slot, const std::string& name) {
            const QString decoded = fromUtf8(name);
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                mSceneList.setSceneName(slot, decoded);
            }
            emit sceneNameChanged(slot, decoded);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(
        preset.sceneDeleted.connect(mEventSlotGate.guard([this](zorv::SceneSlot slot) {
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                mSceneList.deleteScene(slot);
            }
            emit sceneDeleted(slot);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(
        preset.sceneListResponse.connect(mEventSlotGate.guard([this](const std::vector<std::string>& names) {
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                mSceneList.reset(names);
            }
            emit sceneListResponse(names);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(
        preset.sceneMoved.connect(mEventSlotGate.guard([this](zorv::SceneSlot from, zorv::SceneSlot to) {
            {
                std::lock_guard<std::mutex> lock(mSceneListMutex);
                mSceneList.moveScene(from, to);
            }
            emit sceneMoved(from, to);
        }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.fxLoop1SceneEditSet.connect(
        mEventSlotGate.guard([this](bool enabled) { emit nodeSceneEditChanged(kFxLoop1NodeId, enabled); }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.fxLoop2SceneEditSet.connect(
        mEventSlotGate.guard([this](bool enabled) { emit nodeSceneEditChanged(kFxLoop2NodeId, enabled); }))));
    mConnections.emplace_back(zorv::ScopedSignalConnection(preset.nodeSceneEditSet.connect(
        mEventSlotGate.guard([this](const std::string& groupName, const std::string& nodeId, bool enabled) {
            onNodeSceneEditSet(groupName, nodeId, enabled);
        }))));
}

void ConnectionManager::onNodeSceneEditSet(const std::string& groupName, const std::string& nodeId,
                                           bool enabled)
{
    NodeId node;
    try {
        node = NodeId(nodeId, groupName);
    } catch (const std::out_of_range&) {
        // A group the views do not have: nothing of theirs can show the flag.
        return;
    }
    emit nodeSceneEditChanged(node, enabled);
}

void ConnectionManager::createScene(const QString& name, zorv::SceneSlot source)
{
    if (!mDevice) {
        return;
    }
    if (source == zorv::SceneSlot::baseScene) {
        mDevice->mPresetInterface.createScene(toUtf8(name));
    } else {
        mDevice->mPresetInterface.createSceneFrom(toUtf8(name), source);
    }
}

void ConnectionManager::deleteScene(zorv::SceneSlot slot)
{
    if (mDevice) {
        mDevice->mPresetInterface.deleteScene(slot);
    }
}

void ConnectionManager::loadScene(zorv::SceneSlot slot)
{
    if (mDevice) {
        mDevice->mPresetInterface.loadScene(slot);
    }
}

void ConnectionManager::moveScene(zorv::SceneSlot from, zorv::SceneSlot to)
{
    if (mDevice) {
        mDevice->mPresetInterface.moveScene(from, to);
    }
}

void ConnectionManager::setSceneName(zorv::SceneSlot slot, const QString& name)
{
    if (mDevice) {
        mDevice->mPresetInterface.setSceneName(slot, toUtf8(name));
    }
}

void ConnectionManager::setNodeSceneEdit(const NodeId& nodeId, bool enabled)
{
    if (!mDevice) {
        return;
    }
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    if (nodeId == kFxLoop1NodeId) {
        preset.setFxLoop1SceneEdit(enabled);
    } else if (nodeId == kFxLoop2NodeId) {
        preset.setFxLoop2SceneEdit(enabled);
    } else {
        preset.setNodeSceneEdit(groupToSdkGroup(nodeId.group), nodeId.id, enabled);
    }
}

bool ConnectionManager::getSceneEditEnabledForNode(const NodeId& nodeId) const
{
    if (!mDevice) {
        return false;
    }
    const zorv::PresetInterface& preset = mDevice->mPresetInterface;
    if (nodeId == kFxLoop1NodeId) {
        return preset.getFxLoop1SceneEditEnabled();
    }
    if (nodeId == kFxLoop2NodeId) {
        return preset.getFxLoop2SceneEditEnabled();
    }
    // The query names the group; the command above takes the device's group id.
    return preset.getSceneEditEnabledForNode(groupToString(nodeId.group), nodeId.id);
}

QString ConnectionManager::getSceneName(zorv::SceneSlot slot) const
{
    if (!mDevice) {
        return QString();
    }
    std::lock_guard<std::mutex> lock(mSceneListMutex);
    return mSceneList.getSceneName(slot);
}

std::vector<QString> ConnectionManager::getSceneList() const
{
    std::lock_guard<std::mutex> lock(mSceneListMutex);
    return mSceneList.getScenes();
}

QMetaObject::Connection
ConnectionManager::callOnSceneCreated(const QObject* context,
                                      std::function<void(zorv::SceneSlot, const QString&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneCreated, context,
        [callback = std::move(callback)](zorv::SceneSlot slot, const QString& name) { callback(slot, name); },
        Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnSceneDeleted(const QObject* context,
                                                              std::function<void(zorv::SceneSlot)> callback)
{
    return connect(
        this, &ConnectionManager::sceneDeleted, context,
        [callback = std::move(callback)](zorv::SceneSlot slot) { callback(slot); }, Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSceneLoaded(const QObject* context,
                                     std::function<void(zorv::SceneSlot, const QString&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneLoaded, context,
        [callback = std::move(callback)](zorv::SceneSlot slot, const QString& name) { callback(slot, name); },
        Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSceneNameChanged(const QObject* context,
                                          std::function<void(zorv::SceneSlot, const QString&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneNameChanged, context,
        [callback = std::move(callback)](zorv::SceneSlot slot, const QString& name) { callback(slot, name); },
        Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnNodeSceneEditChanged(const QObject* context,
                                              std::function<void(const NodeId&, bool)> callback)
{
    return connect(
        this, &ConnectionManager::nodeSceneEditChanged, context,
        [callback = std::move(callback)](const NodeId& nodeId, bool enabled) { callback(nodeId, enabled); },
        Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSceneListResponse(const QObject* context,
                                           std::function<void(const std::vector<std::string>&)> callback)
{
    return connect(
        this, &ConnectionManager::sceneListResponse, context,
        [callback = std::move(callback)](const std::vector<std::string>& names) { callback(names); },
        Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSceneMoved(const QObject* context,
                                    std::function<void(zorv::SceneSlot, zorv::SceneSlot)> callback)
{
    return connect(
        this, &ConnectionManager::sceneMoved, context,
        [callback = std::move(callback)](zorv::SceneSlot from, zorv::SceneSlot to) { callback(from, to); },
        Qt::QueuedConnection);
}

void ConnectionManager::setupPresetSettingsObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    const auto attach = [this](auto& signal, auto slot) {
        mConnections.emplace_back(
            zorv::ScopedSignalConnection(signal.connect(mEventSlotGate.guard(std::move(slot)))));
    };
    attach(preset.FootswitchLinkGroupSet, [this](zorv::FootswitchAddress address, zorv::LinkGroup group) {
        emit footswitchLinkGroupSet(address, group);
    });
    attach(preset.FootswitchEffectsStateChanged, [this](zorv::FootswitchAddress address, bool isActive) {
        emit footswitchEffectsStateChanged(address, isActive);
    });
    attach(preset.PresetLevelChanged, [this](float level) { emit presetLevelChanged(level); });
    attach(preset.PresetSpilloverChanged, [this](bool enabled) { emit presetSpilloverChanged(enabled); });
    attach(preset.AmpControl1Changed, [this](bool enabled) { emit ampControl1Changed(enabled); });
    attach(preset.AmpControl2Changed, [this](bool enabled) { emit ampControl2Changed(enabled); });
    attach(preset.InputImpedanceChanged,
           [this](const std::string& impedanceMode) { emit inputImpedanceChanged(impedanceMode); });
    attach(preset.PresetFootswitchColorActiveChanged,
           [this](zorv::RgbColor color) { emit presetFootswitchColorActiveChanged(color); });
    attach(preset.PresetFootswitchColorInactiveChanged,
           [this](zorv::RgbColor color) { emit presetFootswitchColorInactiveChanged(color); });
    attach(preset.onLoadMidiMsgAssignmentsUpdated, [this](const zorv::OnLoadMidiMsgAssignments& assignments) {
        emit midiMsgAssignmentsUpdated(assignments);
    });
    attach(preset.onLoadMidiMsgAssignmentAdded, [this](const zorv::OnLoadMidiMessageFunction& function) {
        emit midiMsgAssignmentAdded(function);
    });
    attach(preset.onLoadMidiMsgAssignmentRemoved,
           [this](unsigned int index) { emit midiMsgAssignmentRemoved(index); });
    attach(preset.onLoadMidiMsgAssignmentChanged,
           [this](unsigned int index, const zorv::OnLoadMidiMessageFunction& function) {
               emit midiMsgAssignmentChanged(index, function);
           });
    attach(preset.AllBlockPresetsReceived,
           [this](std::map<std::string, std::vector<zorv::BlockPresetData>> blockPresets) {
               emit allBlockPresetsReceived(std::move(blockPresets));
           });
    // The lists can be long: each is moved on, not copied again here.
    attach(preset.BlockPresetUpdated,
           [this](const std::string& quarneId, std::vector<zorv::BlockPresetData> blockPresets) {
               emit blockPresetUpdated(fromUtf8(quarneId), std::move(blockPresets));
           });
}

void ConnectionManager::setupDawModeObservables()
{
    zorv::MidiInterface& midi = mDevice->mMidiInterface;
    const auto attach = [this](zorv::Signal<void(bool)>& signal, void (ConnectionManager::*changed)(bool)) {
        mConnections.emplace_back(zorv::ScopedSignalConnection(signal.connect(
            mEventSlotGate.guard([this, changed](bool active) { emit(this->*changed)(active); }))));
    };
    attach(midi.DawModeClickChanged, &ConnectionManager::dawModeClickChanged);
    attach(midi.DawModePreRollChanged, &ConnectionManager::dawModePreRollChanged);
    attach(midi.DawModePunchInChanged, &ConnectionManager::dawModePunchInChanged);
    attach(midi.DawModeLoopChanged, &ConnectionManager::dawModeLoopChanged);
    attach(midi.DawModeReturnToZeroChanged, &ConnectionManager::dawModeReturnToZeroChanged);
    attach(midi.DawModeStopChanged, &ConnectionManager::dawModeStopChanged);
    attach(midi.DawModePlayChanged, &ConnectionManager::dawModePlayChanged);
    attach(midi.DawModeRecordChanged, &ConnectionManager::dawModeRecordChanged);
}

void ConnectionManager::setPresetLevel(float level)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetLevel(level);
    }
}

void ConnectionManager::setPresetSpillover(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetSpillover(enabled);
    }
}

void ConnectionManager::setAmpControl1(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setAmpControl1(enabled);
    }
}

void ConnectionManager::setAmpControl2(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setAmpControl2(enabled);
    }
}

void ConnectionManager::setSceneAmpControl1(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setSceneAmpControl1(enabled);
    }
}

void ConnectionManager::setSceneAmpControl2(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setSceneAmpControl2(enabled);
    }
}

void ConnectionManager::setInputImpedance(const std::string& impedanceMode)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetImpedanceMode(impedanceMode);
    }
}

void ConnectionManager::setPresetFootswitchActiveColor(zorv::RgbColor color)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetFootswitchColorActive(color);
    }
}

void ConnectionManager::setPresetFootswitchInactiveColor(zorv::RgbColor color)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetFootswitchColorInactive(color);
    }
}

QMetaObject::Connection ConnectionManager::callOnPresetLevelChanged(const QObject* context,
                                                                    std::function<void(float)> callback)
{
    return connect(this, &ConnectionManager::presetLevelChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnPresetSpilloverChanged(const QObject* context,
                                                                        std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::presetSpilloverChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnAmpControl1Changed(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::ampControl1Changed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnAmpControl2Changed(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::ampControl2Changed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnInputImpedanceChanged(const QObject* context,
                                               std::function<void(const std::string&)> callback)
{
    return connect(this, &ConnectionManager::inputImpedanceChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnPresetFootswitchColorActiveChanged(const QObject* context,
                                                            std::function<void(zorv::RgbColor)> callback)
{
    return connect(this, &ConnectionManager::presetFootswitchColorActiveChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnPresetFootswitchColorInactiveChanged(const QObject* context,
                                                              std::function<void(zorv::RgbColor)> callback)
{
    return connect(this, &ConnectionManager::presetFootswitchColorInactiveChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

void ConnectionManager::addOnLoadMidiMsgAssignment(const zorv::OnLoadMidiMessageFunction& function)
{
    if (mDevice) {
        mDevice->mPresetInterface.addOnLoadMidiMsgAssignment(function);
    }
}

void ConnectionManager::removeOnLoadMidiMsgAssignment(unsigned int index)
{
    if (mDevice) {
        mDevice->mPresetInterface.removeOnLoadMidiMsgAssignment(index);
    }
}

void ConnectionManager::changeOnLoadMidiMsgAssignment(unsigned int index,
                                                      const zorv::OnLoadMidiMessageFunction& function)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeOnLoadMidiMsgAssignment(index, function);
    }
}

QMetaObject::Connection ConnectionManager::callOnMidiMsgAssignmentsUpdated(
    const QObject* context, std::function<void(const zorv::OnLoadMidiMsgAssignments&)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentsUpdated, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnMidiMsgAssignmentAdded(
    const QObject* context, std::function<void(const zorv::OnLoadMidiMessageFunction&)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentAdded, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnMidiMsgAssignmentRemoved(const QObject* context,
                                                  std::function<void(unsigned int)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentRemoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnMidiMsgAssignmentChanged(
    const QObject* context,
    std::function<void(unsigned int, const zorv::OnLoadMidiMessageFunction&)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnAssignmentsModifiedFromAnotherDevice(const QObject* context,
                                                              std::function<void()> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::assignmentsModifiedFromAnotherDevice, context,
                   std::move(callback), Qt::QueuedConnection);
}

// The assignment adapter tests for the device itself.
void ConnectionManager::addExpPedalAssignment(zorv::ExpPedalType pedal,
                                              const zorv::ExpressionPedalFunction& function)
{
    mExpFtswAssignmentOperationsAdapter.addExpPedalAssignment(pedal, function);
}

void ConnectionManager::changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot,
                                                 const zorv::ExpressionPedalFunction& function)
{
    mExpFtswAssignmentOperationsAdapter.changeExpPedalAssignment(slot, function);
}

void ConnectionManager::removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot)
{
    mExpFtswAssignmentOperationsAdapter.removeExpPedalAssignment(slot);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentsUpdated(
    const QObject* context, std::function<void(const zorv::ExpPedalAssignments&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentsUpdated, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentAdded(
    const QObject* context,
    std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentAdded, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentChanged(
    const QObject* context,
    std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentRemoved(
    const QObject* context, std::function<void(const ExpPedalAssignmentSlot&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentRemoved, context,
                   std::move(callback), Qt::QueuedConnection);
}

void ConnectionManager::setPresetFootswitchAssignment(const AssignmentSlot& slot,
                                                      const zorv::FootswitchFunction& value, bool swap)
{
    mExpFtswAssignmentOperationsAdapter.setPresetFootswitchAssignment(slot, value, swap);
}

void ConnectionManager::clearPresetFootswitchAssignment(const AssignmentSlot& slot)
{
    mExpFtswAssignmentOperationsAdapter.clearPresetFootswitchAssignment(slot);
}

QMetaObject::Connection ConnectionManager::callOnPresetFootswitchAssignmentsChanged(
    const QObject* context, std::function<void(zorv::FootswitchAssignments)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentsChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnPresetFootswitchAssignmentChanged(
    const QObject* context, std::function<void(AssignmentSlot, const zorv::FootswitchFunction&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnPresetFootswitchAssignmentCleared(const QObject* context,
                                                           std::function<void(AssignmentSlot)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentCleared, context,
                   std::move(callback), Qt::QueuedConnection);
}

void ConnectionManager::sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value)
{
    if (mDevice) {
        mDevice->mMidiInterface.sendMidiCCMessage(channel, controller, value);
    }
}

void ConnectionManager::sendMidiPCMessage(unsigned int channel, unsigned int program)
{
    if (mDevice) {
        mDevice->mMidiInterface.sendMidiPCMessage(channel, program);
    }
}

void ConnectionManager::sendDawModeClick()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeClick();
    }
}

void ConnectionManager::sendDawModePreRoll()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModePreRoll();
    }
}

void ConnectionManager::sendDawModePunchIn()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModePunchIn();
    }
}

void ConnectionManager::sendDawModeLoop()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeLoop();
    }
}

void ConnectionManager::sendDawModeReturnToZero(bool pressed)
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeReturnToZero(pressed);
    }
}

void ConnectionManager::sendDawModeStop()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeStop();
    }
}

void ConnectionManager::sendDawModePlay()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModePlay();
    }
}

void ConnectionManager::sendDawModeRecord()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeRecord();
    }
}

QMetaObject::Connection ConnectionManager::callOnDawModeClickChanged(const QObject* context,
                                                                     std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeClickChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModePreRollChanged(const QObject* context,
                                                                       std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModePreRollChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModePunchInChanged(const QObject* context,
                                                                       std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModePunchInChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModeLoopChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeLoopChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnDawModeReturnToZeroChanged(const QObject* context,
                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeReturnToZeroChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModeStopChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeStopChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModePlayChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModePlayChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModeRecordChanged(const QObject* context,
                                                                      std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeRecordChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::setFxLoop1Bypass(bool bypassed)
{
    if (mDevice) {
        mDevice->mPresetInterface.setFxLoop1Bypass(bypassed);
    }
}

void ConnectionManager::setFxLoop2Bypass(bool bypassed)
{
    if (mDevice) {
        mDevice->mPresetInterface.setFxLoop2Bypass(bypassed);
    }
}

void ConnectionManager::setupSettingsObservables()
{
    using namespace zorv::GlobalSettings;
    zorv::SettingsInterface& settings = mDevice->mSettingsInterface;
    attachEventSlot(settings.Expression2PolarityChanged,
                    [this](Expression2Polarity polarity) { emit exp2PolarityChanged(polarity); });
    attachEventSlot(settings.ExpressionToeSwitchChanged,
                    [this](ExpressionToeSwitch toeSwitch) { emit expToeSwitchChanged(toeSwitch); });
    attachEventSlot(settings.AmpControl1PolarityChanged,
                    [this](AmpControl1Polarity polarity) { emit ampCtrl1PolarityChanged(polarity); });
    attachEventSlot(settings.AmpControl2PolarityChanged,
                    [this](AmpControl2Polarity polarity) { emit ampCtrl2PolarityChanged(polarity); });
    attachEventSlot(settings.ReampModeActiveChanged,
                    [this](bool active) { emit reampModeActiveChanged(active); });
    attachEventSlot(settings.SampleRateChanged, [this](SampleRate rate) { emit sampleRateChanged(rate); });
    attachEventSlot(settings.MidiOutThruMergeChanged,
                    [this](MidiOutThruMerge merge) { emit midiOutThruMergeChanged(merge); });
    attachEventSlot(settings.MidiReceiveChannelChanged,
                    [this](MidiReceiveChannel channel) { emit midiReceiveChannelChanged(channel); });
    attachEventSlot(settings.MidiSendClockChanged,
                    [this](MidiOptions options) { emit midiTransmitClockChanged(options); });
    attachEventSlot(settings.MidiReceiveClockChanged,
                    [this](MidiReceiveClock receiveClock) { emit midiReceiveClockChanged(receiveClock); });
    attachEventSlot(settings.MidiSendPresetChangeChanged,
                    [this](MidiOptions options) { emit midiTransmitPCsChanged(options); });
    attachEventSlot(settings.MidiReceivePresetChangeChanged,
                    [this](MidiOptions options) { emit midiReceivePCsChanged(options); });
    attachEventSlot(settings.MidiReceiveControlChangeChanged,
                    [this](MidiOptions options) { emit midiReceiveCCsChanged(options); });
    attachEventSlot(settings.MidiChannelNameChanged, [this](unsigned int channel, const std::string& name) {
        emit midiChannelNameChanged(channel, name);
    });
    attachEventSlot(settings.AllMidiChannelNamesChanged,
                    [this](const zorv::SettingsInterface::MidiChannelNames& channels) {
                        emit allMidiChannelNamesChanged(channels);
                    });
    // The device also answers a reset it did not carry out.
    attachEventSlot(settings.FactoryResetComplete, [this](bool done) {
        if (done) {
            emit factoryResetComplete();
        }
    });
    attachEventSlot(settings.BluetoothDeviceNameChanged,
                    [this](const std::string& name) { emit bluetoothDeviceNameChanged(fromUtf8(name)); });
    attachEventSlot(settings.BluetoothEnabledChanged,
                    [this](bool enabled) { emit bluetoothEnabledChanged(enabled); });
    // The answer's flag says nothing the views could use: every answer means the list was emptied.
    attachEventSlot(settings.BluetoothUnpairAllDevicesReceived,
                    [this](bool) { emit allBluetoothDevicesUnpaired(); });
    attachEventSlot(settings.BluetoothPairRequested,
                    [this](unsigned int pin) { emit bluetoothPairRequested(pin); });
    // The answer to a tempo request and a change of the tempo mean the same to the views.
    attachEventSlot(settings.CurrentBPMRequestReceived, [this](float bpm) { emit tapTempoBpmChanged(bpm); });
    attachEventSlot(settings.TapTempoBpmChanged, [this](float bpm) { emit tapTempoBpmChanged(bpm); });
}

void ConnectionManager::setupOutputTunerLooperObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    attachEventSlot(preset.HeadphoneOutputStateChanged, [this](bool enabled, zorv::OutputType output) {
        emit headphoneOutputStateChanged(enabled, output);
    });
    attachEventSlot(preset.Output1StateChanged, [this](bool enabled, zorv::OutputType output) {
        emit output1StateChanged(enabled, output);
    });
    attachEventSlot(preset.Output2StateChanged, [this](bool enabled, zorv::OutputType output) {
        emit output2StateChanged(enabled, output);
    });

    zorv::TunerInterface& tuner = mDevice->mTunerInterface;
    attachEventSlot(tuner.TunerIsActiveChanged, [this](bool active) { emit tunerActiveChanged(active); });
    attachEventSlot(tuner.TunerNoteStatusUpdated,
                    [this](int note, float cents) { emit tunerNoteStatusUpdated(note, cents); });
    attachEventSlot(tuner.TunerInputsChanged,
                    [this](bool line, bool mic) { emit tunerInputsChanged(line, mic); });
    attachEventSlot(tuner.TunerIsMutedChanged, [this](bool muted) { emit tunerMutedChanged(muted); });
    attachEventSlot(tuner.TunerReferenceFrequencySet,
                    [this](int frequency) { emit tunerReferenceFrequencySet(frequency); });
    attachEventSlot(tuner.UpdateTunerDisplay, [this](bool active) { emit updateTunerDisplay(active); });

    zorv::LooperInterface& looper = mDevice->mLooperInterface;
    attachEventSlot(looper.LooperDataChanged,
                    [this](const zorv::LooperInterface::LooperData& data) { emit looperDataChanged(data); });
    attachEventSlot(looper.LooperPositionChanged,
                    [this](zorv::ZQVLooperPosition position) { emit zqvLooperPositionChanged(position); });
}

void ConnectionManager::setupUserIRObservables()
{
    zorv::UserIRInterface& userIRs = mDevice->mUserIRInterface;
    attachEventSlot(userIRs.UserIRListReceived,
                    [this](const zorv::UserIRList& list) { emit userIRListReceived(list); });
    attachEventSlot(userIRs.UserIRAdded, [this](const std::string& name) { emit userIRAdded(name); });
    attachEventSlot(userIRs.UserIRMoved, [this](unsigned int oldSlot, unsigned int newSlot) {
        emit userIRMoved(oldSlot, newSlot);
    });
    attachEventSlot(userIRs.UserIRRemoved, [this](unsigned int slot) { emit userIRRemoved(slot); });
    attachEventSlot(userIRs.AddUserIRFailed, [this](const std::string& name) { emit addUserIRFailed(name); });
    attachEventSlot(userIRs.UserIRLimitReached, [this] { emit userIRLimitReached(); });
    attachEventSlot(userIRs.MoveUserIRFailed, [this] { emit moveUserIRFailed(); });
    attachEventSlot(userIRs.RemoveUserIRFailed, [this] { emit removeUserIRFailed(); });
}

void ConnectionManager::setupSongObservables()
{
    zorv::SongsInterface& songs = mDevice->mSongsInterface;
    attachEventSlot(songs.SongListReceived,
                    [this](const zorv::SongList& list) { emit songsListReceived(list); });
    attachEventSlot(songs.SongAdded, [this](const std::string& name) { emit songAdded(fromUtf8(name)); });
    attachEventSlot(songs.SongRemoved, [this](unsigned int songSlot) { emit songRemoved(songSlot); });
    attachEventSlot(songs.SongChanged,
                    [this](const zorv::SongChangedList& list) { emit songsChanged(list); });
    attachEventSlot(songs.SongPresetListReceived,
                    [this](unsigned int songSlot, const zorv::SongPresetList& list) {
                        emit songPresetListReceived(songSlot, list);
                    });
    attachEventSlot(
        songs.SongPresetAssigned,
        [this](unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
               zorv::SceneSlot sceneSlot, const std::string& sceneName, const std::string& footswitchLabel,
               const zorv::RgbColor& activeColor, const zorv::RgbColor& inactiveColor) {
            emit songPresetAssigned(songSlot, songPresetSlot, userPresetSlot, sceneSlot, fromUtf8(sceneName),
                                    fromUtf8(footswitchLabel), activeColor, inactiveColor);
        });
    attachEventSlot(songs.SongPresetMoved, [this](unsigned int songSlot, unsigned int from, unsigned int to) {
        emit songPresetMoved(songSlot, from, to);
    });
    attachEventSlot(songs.SongPresetSwapped, [this](unsigned int songSlot, unsigned int a, unsigned int b) {
        emit songPresetSwapped(songSlot, a, b);
    });
    attachEventSlot(songs.SongPresetChanged,
                    [this](const zorv::SongPresetChangedList& list) { emit songPresetsChanged(list); });
    attachEventSlot(songs.SongBpmReceived,
                    [this](unsigned int songSlot, float bpm) { emit songBpmReceived(songSlot, bpm); });
    attachEventSlot(songs.LoadNextSongReceived, [this] { emit loadNextSongReceived(); });
    attachEventSlot(songs.LoadPrevSongReceived, [this] { emit loadPrevSongReceived(); });
}

void ConnectionManager::setupSetlistObservables()
{
    zorv::SetlistsInterface& setlists = mDevice->mSetlistsInterface;
    attachEventSlot(setlists.SetlistListReceived,
                    [this](const zorv::SetlistList& list) { emit setlistsReceived(list); });
    attachEventSlot(setlists.SetlistAdded,
                    [this](const std::string& name) { emit setlistAdded(fromUtf8(name)); });
    attachEventSlot(setlists.SetlistMoved, [this](unsigned int oldSlot, unsigned int newSlot) {
        emit setlistMoved(SlotNumber(oldSlot), SlotNumber(newSlot));
    });
    attachEventSlot(setlists.SetlistRemoved,
                    [this](unsigned int slot) { emit setlistRemoved(SlotNumber(slot)); });
    attachEventSlot(setlists.SetlistChanged,
                    [this](const zorv::SetlistChangedList& list) { emit setlistChanged(list); });
    attachEventSlot(setlists.SetlistSongListReceived,
                    [this](unsigned int setlist, const zorv::SetlistSongList& songs) {
                        emit setlistSongsReceived(SlotNumber(setlist), songs);
                    });
    attachEventSlot(setlists.SetlistSongAdded, [this](unsigned int setlist, unsigned int songSlot) {
        emit setlistSongAdded(SlotNumber(setlist), SlotNumber(songSlot));
    });
    attachEventSlot(setlists.SetlistSongMoved,
                    [this](unsigned int setlist, unsigned int from, unsigned int to) {
                        emit setlistSongMoved(SlotNumber(setlist), SlotNumber(from), SlotNumber(to));
                    });
    attachEventSlot(setlists.SetlistSongChanged,
                    [this](const zorv::SetlistSongChangedList& list) { emit setlistSongChanged(list); });
    attachEventSlot(setlists.SetlistSongRemoved,
                    [this](const zorv::SetlistSongRemovedList& list) { emit setlistSongRemoved(list); });
}

void ConnectionManager::unpairAllBluetoothDevices()
{
    if (mDevice) {
        mDevice->mSettingsInterface.requestBluetoothUnpairAllDevices();
    }
}

void ConnectionManager::setBluetoothDeviceName(const QString& name)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setBluetoothDeviceName(toUtf8(name));
    }
}

void ConnectionManager::setBluetoothEnabled(bool enabled)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setBluetoothEnabled(enabled);
    }
}

void ConnectionManager::acceptBluetoothPairRequest()
{
    if (mDevice) {
        mDevice->mSettingsInterface.acceptBluetoothPairRequest();
    }
}

void ConnectionManager::rejectBluetoothPairRequest()
{
    if (mDevice) {
        mDevice->mSettingsInterface.rejectBluetoothPairRequest();
    }
}

QMetaObject::Connection ConnectionManager::callOnAllBluetoothDevicesUnpaired(const QObject* context,
                                                                             std::function<void()> callback)
{
    return connect(this, &ConnectionManager::allBluetoothDevicesUnpaired, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnBluetoothDeviceNameChanged(const QObject* context,
                                                    std::function<void(const QString&)> callback)
{
    return connect(this, &ConnectionManager::bluetoothDeviceNameChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnBluetoothEnabledChanged(const QObject* context,
                                                                         std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::bluetoothEnabledChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnBluetoothPairRequested(const QObject* context,
                                                std::function<void(unsigned)> callback)
{
    return connect(this, &ConnectionManager::bluetoothPairRequested, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::setLightSensorUpdate(float value)
{
    if (mDevice) {
        mDevice->mSettingsInterface.updateLightSensor(value);
    }
}

void ConnectionManager::requestCurrentTapTempoBPM()
{
    if (mDevice) {
        mDevice->mSettingsInterface.requestCurrentTapTempoBPM();
    }
}

void ConnectionManager::setTapTempoBpm(float bpm)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setTapTempoBpm(bpm);
    }
}

void ConnectionManager::tempoButtonTap()
{
    if (mDevice) {
        mDevice->mSettingsInterface.tempoButtonTap();
    }
}

QMetaObject::Connection ConnectionManager::callOnTapTempoBpmChanged(const QObject* context,
                                                                    std::function<void(float)> callback)
{
    return connect(this, &ConnectionManager::tapTempoBpmChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::requestUserIRList()
{
    if (mDevice) {
        mDevice->mUserIRInterface.getUserIRList();
    }
}

void ConnectionManager::addUserIR(const QString& name, const QByteArray& data)
{
    // The import thread calls this. The device's command queue takes commands from this object's thread
    // only, and only there may the device pointer be read, so the whole command goes there with copies of
    // its arguments; the caller learns the outcome from the subscriptions either way.
    mQueuedWork.post([this, name = toUtf8(name),
                      data = std::string(data.constData(), static_cast<std::size_t>(data.size()))] {
        if (mDevice) {
            mDevice->mUserIRInterface.addUserIR(name, data);
        }
    });
}

void ConnectionManager::moveUserIR(unsigned oldSlot, unsigned newSlot)
{
    if (mDevice) {
        mDevice->mUserIRInterface.moveUserIR(oldSlot, newSlot);
    }
}

void ConnectionManager::removeUserIR(unsigned slot)
{
    if (mDevice) {
        mDevice->mUserIRInterface.removeUserIR(slot);
    }
}

QMetaObject::Connection ConnectionManager::callOnUserIRListReceived(
    const QObject* context, std::function<void(const std::vector<zorv::UserIRListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::userIRListReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserIRAdded(const QObject* context,
                                                             std::function<void(const std::string&)> callback)
{
    return connect(this, &ConnectionManager::userIRAdded, context, std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserIRMoved(const QObject* context,
                                                             std::function<void(unsigned, unsigned)> callback)
{
    return connect(this, &ConnectionManager::userIRMoved, context, std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserIRRemoved(const QObject* context,
                                                               std::function<void(unsigned)> callback)
{
    return connect(this, &ConnectionManager::userIRRemoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnAddUserIRFailed(const QObject* context,
                                         std::function<void(const std::string&)> callback)
{
    return connect(this, &ConnectionManager::addUserIRFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnUserIRLimitReached(const QObject* context,
                                                                    std::function<void()> callback)
{
    return connect(this, &ConnectionManager::userIRLimitReached, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnMoveUserIRFailed(const QObject* context,
                                                                  std::function<void()> callback)
{
    return connect(this, &ConnectionManager::moveUserIRFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnRemoveUserIRFailed(const QObject* context,
                                                                    std::function<void()> callback)
{
    return connect(this, &ConnectionManager::removeUserIRFailed, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::reassignOutput(zorv::OutputType output, zorv::OutputAssign assign)
{
    if (!mDevice) {
        return;
    }
    // The whole assignment goes every time, each output in a message of its own.
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    preset.enableOutput1(assign.out1, output);
    preset.enableOutput2(assign.out2, output);
    preset.enableHeadphoneOutput(assign.headphones, output);
}

QMetaObject::Connection
ConnectionManager::callOnHeadphoneOutputStateChanged(const QObject* context,
                                                     std::function<void(bool, zorv::OutputType)> callback)
{
    return connect(this, &ConnectionManager::headphoneOutputStateChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnOutput1StateChanged(const QObject* context,
                                             std::function<void(bool, zorv::OutputType)> callback)
{
    return connect(this, &ConnectionManager::output1StateChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnOutput2StateChanged(const QObject* context,
                                             std::function<void(bool, zorv::OutputType)> callback)
{
    return connect(this, &ConnectionManager::output2StateChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::looperRequestData()
{
    if (mDevice) {
        mDevice->mLooperInterface.requestData();
    }
}

void ConnectionManager::looperSetPosition(zorv::ZQVLooperPosition position)
{
    if (mDevice) {
        mDevice->mLooperInterface.setPosition(position);
    }
}

void ConnectionManager::looperSetVolume(float volume)
{
    if (mDevice) {
        mDevice->mLooperInterface.setVolume(volume);
    }
}

void ConnectionManager::looperIncrementVolume()
{
    if (mDevice) {
        mDevice->mLooperInterface.incrementVolume();
    }
}

void ConnectionManager::looperDecrementVolume()
{
    if (mDevice) {
        mDevice->mLooperInterface.decrementVolume();
    }
}

void ConnectionManager::looperSetHighPassFc(float hz)
{
    if (mDevice) {
        mDevice->mLooperInterface.setHighPassFc(hz);
    }
}

void ConnectionManager::looperSetLowPassFc(float hz)
{
    if (mDevice) {
        mDevice->mLooperInterface.setLowPassFc(hz);
    }
}

void ConnectionManager::looperRecDub()
{
    if (mDevice) {
        mDevice->mLooperInterface.recDub();
    }
}

void ConnectionManager::looperPlayStop()
{
    if (mDevice) {
        mDevice->mLooperInterface.playStop();
    }
}

void ConnectionManager::looperOneShot()
{
    if (mDevice) {
        mDevice->mLooperInterface.oneShot();
    }
}

void ConnectionManager::looperUndo()
{
    if (mDevice) {
        mDevice->mLooperInterface.undo();
    }
}

void ConnectionManager::looperHalfSpeedToggle()
{
    if (mDevice) {
        mDevice->mLooperInterface.halfSpeedToggle();
    }
}

void ConnectionManager::looperFwdRwdToggle()
{
    if (mDevice) {
        mDevice->mLooperInterface.fwdRwdToggle();
    }
}

QMetaObject::Connection
ConnectionManager::callOnLooperDataChanged(const QObject* context,
                                           std::function<void(zorv::LooperInterface::LooperData)> callback)
{
    return connect(this, &ConnectionManager::looperDataChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnLooperPositionChanged(const QObject* context,
                                               std::function<void(zorv::ZQVLooperPosition)> callback)
{
    return connect(this, &ConnectionManager::zqvLooperPositionChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}
