#pragma once

#include "Connection/ConnectionManager.h"
#include "Connection/DeviceInfo.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/Signal.h"
#include "device-bridge/INodeInfoProvider.h"
#include "device-bridge/SignalChainOperationsAdapter.h"
#include "device-bridge/SlotGate.h"
#include "shell/NodeCategory.h"
#include "shell/ScopedConnection.h"

#include <QMetaType>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zorv {
class CalvexVexa;
class FrontPanel;
} // namespace zorv

// The application's single door to the device. It owns the SDK's connection manager and, while a device
// is connected, points at the SDK's device object; the models reach the device through it and hear from
// the device through its Qt signals.
//
// The SDK reports connections on its own threads. Those reports are handed to this object's thread (the
// GUI thread) before they touch any state, so the device pointer and the connection list are only ever
// used on the GUI thread and the connection signals are emitted there.
//
// The device's events arrive on the device worker thread; the signals that translate them are emitted there
// unless their comment says otherwise.
class ConnectionManager : public QObject, public INodeInfoProvider
{
    Q_OBJECT

public:
    // Stands for "no transport": none of the SDK's transports 0 to 3.
    static constexpr zorv::TransportType kNoTransport = static_cast<zorv::TransportType>(4);

    ConnectionManager();
    // Lets tests give the SDK's connection manager a clock or a simulated device of their own.
    explicit ConnectionManager(zorv::ConnectionManager::Options sdkOptions);
    ~ConnectionManager() override;

    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Disconnects, scans for attached devices and connects to the first one found.
    void initDeviceConnection();
    // Starts connecting to `device` unless it is the device already connected. The outcome arrives later
    // as deviceConnectionEstablished() or deviceConnectionFailed().
    void tryConnectToDevice(const zorv::DeviceInfo& device);
    // Ends the current connection, if any.
    void disconnectDevice();
    // Ends every subscription made for the current device.
    void clearConnections();
    bool isDeviceConnected() const;
    bool isFrontPanelConnected() const;
    // Asks the connected device for every piece of state the models show.
    void requestDeviceStatus();

    // Polls the output mixer's channel meters every 40 ms while a view shows them. Without a device
    // neither call touches the polling; a disconnection switches it off.
    void startRequestingMixerChannelsData();
    void stopRequestingMixerChannelsData();

    // The node information is kept for the GUI thread: call these there only.
    const std::map<NodeCategory, std::vector<std::string>>& getAvailableNodeTypes() const override;
    NodeCategory categoryForQuarneId(const std::string& quarneId) const override;
    zorv::DisplayNames getDisplayNames(const std::string& quarneId) const override;
    // Replaces the available node types with those of `profile`. GUI thread only.
    void storeProductProfile(const zorv::ProductProfile& profile);

signals:
    void availableDevicesChanged(std::vector<zorv::DeviceInfo> devices);
    void deviceConnectedChanged(bool connected);
    void deviceConnectionEstablished();
    void deviceConnectionFailed();
    void connectedDeviceChanged(zorv::DeviceInfo device);
    void frontPanelConnectedChanged(bool connected);
    // A new product profile is in getAvailableNodeTypes(). Emitted on the GUI thread.
    void productProfileReceived();
    // The current preset's chain with the effects loops as nodes and without units the device lacks.
    void currSignalChainChanged(zorv::SignalChain signalChain, bool sceneLoaded);

private:
    using Connection = std::variant<zorv::ScopedSignalConnection, ScopedConnection>;
    using NodeTypes = std::map<NodeCategory, std::vector<std::string>>;

    static zorv::DeviceInfo noDevice();

    // Each runs on the GUI thread with the request serial read when the SDK reported the event.
    void onConnectionEstablished(zorv::CalvexVexa* device, uint64_t serial);
    void onConnectionFailed(uint64_t serial);
    void onCommunicationFailed(uint64_t serial);
    void pollMixerChannelsData();

    // Connections among this object and its adapters, made for each device.
    void setupLocalConnections();
    // Attaches the translations of the device's events.
    void setupObservables();
    // On the device worker.
    void onProductProfileReceived(const zorv::ProductProfile& profile);
    // On the GUI thread, the only thread that reads the map.
    void replaceAvailableNodeTypes(NodeTypes nodeTypes);

    // Counts the calls that make the SDK start or tear down a device object. An SDK report read before
    // the latest such call concerns a device object that call has already doomed, so it is dropped.
    // Declared first: the SDK's threads read it until the SDK's connection manager has joined them.
    std::atomic<uint64_t> mSdkRequestSerial{0};

    zorv::ConnectionManager mSdkConnectionManager;
    zorv::CalvexVexa* mDevice = nullptr;
    zorv::FrontPanel* mFrontPanel = nullptr;
    zorv::DeviceInfo mConnectedDevice = noDevice();
    std::vector<Connection> mConnections;
    // Written and read on the GUI thread only: its readers hold references into it, so a profile is
    // turned into a complete map elsewhere and swapped in here.
    NodeTypes mAvailableNodeTypes;
    SignalChainOperationsAdapter mSignalChainOperationsAdapter;
    QTimer mMixerChannelsDataTimer;
    // Closed first on destruction, so that no event slot runs on the worker while the members go.
    SlotGate mEventSlotGate;
};

Q_DECLARE_METATYPE(zorv::DeviceInfo)
Q_DECLARE_METATYPE(std::vector<zorv::DeviceInfo>)
