#pragma once

#include "Connection/ConnectionManager.h"
#include "Connection/DeviceInfo.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "Shared/Signal.h"
#include "device-bridge/DeviceEventMetaTypes.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "device-bridge/GlobalSettingsMetaTypes.h"
#include "device-bridge/IBluetoothSettingsManager.h"
#include "device-bridge/IDawModeManager.h"
#include "device-bridge/ILooperManager.h"
#include "device-bridge/INodeInfoProvider.h"
#include "device-bridge/IOutputAssignManager.h"
#include "device-bridge/IPresetMidiSettingsManager.h"
#include "device-bridge/IPresetSettingsManager.h"
#include "device-bridge/IScenesManager.h"
#include "device-bridge/ISignalChainManager.h"
#include "device-bridge/ITapTempoManager.h"
#include "device-bridge/IUserIRsManager.h"
#include "device-bridge/NodesOperationsAdapter.h"
#include "device-bridge/ParameterOperationsAdapter.h"
#include "device-bridge/PresetAssignmentsManager.h"
#include "device-bridge/PresetFootswitchAssignmentsValidator.h"
#include "device-bridge/PresetSettingsMetaTypes.h"
#include "device-bridge/SceneList.h"
#include "device-bridge/SignalChainOperationsAdapter.h"
#include "device-bridge/SlotGate.h"
#include "device-bridge/SlotNumber.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/NodeCategory.h"
#include "shell/QueuedWork.h"
#include "shell/ScopedConnection.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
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
class ConnectionManager : public QObject,
                          public INodeInfoProvider,
                          public ISignalChainManager,
                          public PresetAssignmentsManager,
                          public IScenesManager,
                          public IPresetSettingsManager,
                          public IPresetMidiSettingsManager,
                          public IDawModeManager,
                          public IBluetoothSettingsManager,
                          public ITapTempoManager,
                          public IUserIRsManager,
                          public IOutputAssignManager,
                          public ILooperManager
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

    // Conversions between the ways a parameter value is held, answered at once by the connected device's
    // unit catalogue. Without a device they give fixed defaults: the int 0, the "?" display data, position
    // 0. The std::monostate overloads stand for a value that was never set: they ask nothing, log, and give
    // the default. An error the catalogue raises for an unknown unit or parameter reaches the caller.
    zorv::WireValueVariant getWireValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                        bool value) const;
    zorv::WireValueVariant getWireValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                        int value) const;
    zorv::WireValueVariant getWireValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                        float value) const;
    zorv::WireValueVariant getWireValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                        const std::string& value) const;
    // A string literal would otherwise be taken as a bool.
    zorv::WireValueVariant getWireValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                        const char* value) const = delete;
    zorv::WireValueVariant getWireValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                        const std::monostate& value) const;
    zorv::DisplayDataVariant getDisplayValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                             const zorv::WireValueVariant& wireValue) const;
    zorv::DisplayDataVariant getDisplayValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                             const std::monostate& wireValue) const;
    float getPositionFromDisplayValue(const zorv::QuarneId& quarneId, const std::string& parameter,
                                      float value) const;

    // ISignalChainManager
    void auditionNode(const NodeAuditionData& data) override;
    void cancelNodeAuditioning() override;
    void applyAuditionedNode() override;
    void removeNode(const NodeId& nodeId) override;
    void replaceNode(const NodeId& nodeId, const std::string& quarneId) override;
    void moveNode(const NodeId& node, const NodeId& newPosition, QVariant data) override;
    void updateNodeParameterData(const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                 const zorv::DisplayDataVariant& data) override;
    void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                             const zorv::ParameterId& parameterId, bool value) override;
    void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                             const zorv::ParameterId& parameterId, int value) override;
    void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                             const zorv::ParameterId& parameterId, float value) override;
    void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                             const zorv::ParameterId& parameterId, const std::string& value) override;
    void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                             const zorv::ParameterId& parameterId, const std::monostate& value) override;
    QMetaObject::Connection callOnParameterUpdateReceived(
        const QObject* context,
        std::function<void(const NodeId&, const zorv::ParameterId&, const zorv::DisplayDataVariant&)>
            callback) override;
    // Display parameters have no effect in this system: nothing is ever active.
    void activateDisplayParameter(const zorv::GroupId& groupId, const zorv::NodeId& nodeId,
                                  const zorv::ParameterId& parameterId,
                                  zorv::DisplayDataVariant data) override;
    void disableAllActiveDisplayParameters() override;
    std::vector<zorv::DisplayParameterData> getActiveDisplayParameters() const override;

    // IScenesManager
    void createScene(const QString& name, zorv::SceneSlot source) override;
    void deleteScene(zorv::SceneSlot slot) override;
    void loadScene(zorv::SceneSlot slot) override;
    void moveScene(zorv::SceneSlot from, zorv::SceneSlot to) override;
    void setSceneName(zorv::SceneSlot slot, const QString& name) override;
    // The effects loops take part in scene edits through commands of their own.
    void setNodeSceneEdit(const NodeId& nodeId, bool enabled) override;
    bool getSceneEditEnabledForNode(const NodeId& nodeId) const override;
    QString getSceneName(zorv::SceneSlot slot) const override;
    std::vector<QString> getSceneList() const override;
    QMetaObject::Connection
    callOnSceneCreated(const QObject* context,
                       std::function<void(zorv::SceneSlot, const QString&)> callback) override;
    QMetaObject::Connection callOnSceneDeleted(const QObject* context,
                                               std::function<void(zorv::SceneSlot)> callback) override;
    QMetaObject::Connection
    callOnSceneLoaded(const QObject* context,
                      std::function<void(zorv::SceneSlot, const QString&)> callback) override;
    QMetaObject::Connection
    callOnSceneNameChanged(const QObject* context,
                           std::function<void(zorv::SceneSlot, const QString&)> callback) override;
    QMetaObject::Connection
    callOnNodeSceneEditChanged(const QObject* context,
                               std::function<void(const NodeId&, bool)> callback) override;
    QMetaObject::Connection
    callOnSceneListResponse(const QObject* context,
                            std::function<void(const std::vector<std::string>&)> callback) override;
    QMetaObject::Connection
    callOnSceneMoved(const QObject* context,
                     std::function<void(zorv::SceneSlot, zorv::SceneSlot)> callback) override;

    // IPresetSettingsManager
    void setPresetLevel(float level) override;
    void setPresetSpillover(bool enabled) override;
    void setAmpControl1(bool enabled) override;
    void setAmpControl2(bool enabled) override;
    void setSceneAmpControl1(bool enabled) override;
    void setSceneAmpControl2(bool enabled) override;
    void setInputImpedance(const std::string& impedanceMode) override;
    void setPresetFootswitchActiveColor(zorv::RgbColor color) override;
    void setPresetFootswitchInactiveColor(zorv::RgbColor color) override;
    QMetaObject::Connection callOnPresetLevelChanged(const QObject* context,
                                                     std::function<void(float)> callback) override;
    QMetaObject::Connection callOnPresetSpilloverChanged(const QObject* context,
                                                         std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnAmpControl1Changed(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnAmpControl2Changed(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection
    callOnInputImpedanceChanged(const QObject* context,
                                std::function<void(const std::string&)> callback) override;
    QMetaObject::Connection
    callOnPresetFootswitchColorActiveChanged(const QObject* context,
                                             std::function<void(zorv::RgbColor)> callback) override;
    QMetaObject::Connection
    callOnPresetFootswitchColorInactiveChanged(const QObject* context,
                                               std::function<void(zorv::RgbColor)> callback) override;

    // IPresetMidiSettingsManager
    void addOnLoadMidiMsgAssignment(const zorv::OnLoadMidiMessageFunction& function) override;
    void removeOnLoadMidiMsgAssignment(unsigned int index) override;
    void changeOnLoadMidiMsgAssignment(unsigned int index,
                                       const zorv::OnLoadMidiMessageFunction& function) override;
    QMetaObject::Connection callOnMidiMsgAssignmentsUpdated(
        const QObject* context, std::function<void(const zorv::OnLoadMidiMsgAssignments&)> callback) override;
    QMetaObject::Connection callOnMidiMsgAssignmentAdded(
        const QObject* context,
        std::function<void(const zorv::OnLoadMidiMessageFunction&)> callback) override;
    QMetaObject::Connection
    callOnMidiMsgAssignmentRemoved(const QObject* context,
                                   std::function<void(unsigned int)> callback) override;
    QMetaObject::Connection callOnMidiMsgAssignmentChanged(
        const QObject* context,
        std::function<void(unsigned int, const zorv::OnLoadMidiMessageFunction&)> callback) override;

    // IBaseAssignmentsManager, for both assignment managers.
    QMetaObject::Connection
    callOnAssignmentsModifiedFromAnotherDevice(const QObject* context,
                                               std::function<void()> callback) override;

    // IExpPedalAssignmentsManager. The subscriptions hear the assignment adapter's reports.
    void addExpPedalAssignment(zorv::ExpPedalType pedal,
                               const zorv::ExpressionPedalFunction& function) override;
    void changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot,
                                  const zorv::ExpressionPedalFunction& function) override;
    void removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot) override;
    QMetaObject::Connection
    callOnExpPedalAssignmentsUpdated(const QObject* context,
                                     std::function<void(const zorv::ExpPedalAssignments&)> callback) override;
    QMetaObject::Connection callOnExpPedalAssignmentAdded(
        const QObject* context,
        std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)> callback) override;
    QMetaObject::Connection callOnExpPedalAssignmentChanged(
        const QObject* context,
        std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)> callback)
        override;
    QMetaObject::Connection
    callOnExpPedalAssignmentRemoved(const QObject* context,
                                    std::function<void(const ExpPedalAssignmentSlot&)> callback) override;

    // IPresetFootswitchAssignmentsManager. The subscriptions hear the assignment adapter's reports.
    void setPresetFootswitchAssignment(const AssignmentSlot& slot, const zorv::FootswitchFunction& value,
                                       bool swap) override;
    void clearPresetFootswitchAssignment(const AssignmentSlot& slot) override;
    void sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value) override;
    void sendMidiPCMessage(unsigned int channel, unsigned int program) override;
    QMetaObject::Connection callOnPresetFootswitchAssignmentsChanged(
        const QObject* context, std::function<void(zorv::FootswitchAssignments)> callback) override;
    QMetaObject::Connection callOnPresetFootswitchAssignmentChanged(
        const QObject* context,
        std::function<void(AssignmentSlot, const zorv::FootswitchFunction&)> callback) override;
    QMetaObject::Connection
    callOnPresetFootswitchAssignmentCleared(const QObject* context,
                                            std::function<void(AssignmentSlot)> callback) override;

    // IDawModeManager
    void sendDawModeClick() override;
    void sendDawModePreRoll() override;
    void sendDawModePunchIn() override;
    void sendDawModeLoop() override;
    void sendDawModeReturnToZero(bool pressed) override;
    void sendDawModeStop() override;
    void sendDawModePlay() override;
    void sendDawModeRecord() override;
    QMetaObject::Connection callOnDawModeClickChanged(const QObject* context,
                                                      std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModePreRollChanged(const QObject* context,
                                                        std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModePunchInChanged(const QObject* context,
                                                        std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModeLoopChanged(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModeReturnToZeroChanged(const QObject* context,
                                                             std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModeStopChanged(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModePlayChanged(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDawModeRecordChanged(const QObject* context,
                                                       std::function<void(bool)> callback) override;

    // IBluetoothSettingsManager
    void unpairAllBluetoothDevices() override;
    void setBluetoothDeviceName(const QString& name) override;
    void setBluetoothEnabled(bool enabled) override;
    void acceptBluetoothPairRequest() override;
    void rejectBluetoothPairRequest() override;
    QMetaObject::Connection callOnAllBluetoothDevicesUnpaired(const QObject* context,
                                                              std::function<void()> callback) override;
    QMetaObject::Connection
    callOnBluetoothDeviceNameChanged(const QObject* context,
                                     std::function<void(const QString&)> callback) override;
    QMetaObject::Connection callOnBluetoothEnabledChanged(const QObject* context,
                                                          std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnBluetoothPairRequested(const QObject* context,
                                                         std::function<void(unsigned)> callback) override;

    // Passes the ambient light the front panel measured to the device, which sets its display brightness.
    void setLightSensorUpdate(float value);

    // ITapTempoManager
    void requestCurrentTapTempoBPM() override;
    void setTapTempoBpm(float bpm) override;
    void tempoButtonTap() override;
    QMetaObject::Connection callOnTapTempoBpmChanged(const QObject* context,
                                                     std::function<void(float)> callback) override;

    // IUserIRsManager
    void requestUserIRList() override;
    // Callable from any thread: the name and the bytes are copied at once, and the rest, the test for a
    // device included, runs later on this object's thread, the only one that sends to the device.
    void addUserIR(const QString& name, const QByteArray& data) override;
    void moveUserIR(unsigned oldSlot, unsigned newSlot) override;
    void removeUserIR(unsigned slot) override;
    QMetaObject::Connection callOnUserIRListReceived(
        const QObject* context,
        std::function<void(const std::vector<zorv::UserIRListEntry>&)> callback) override;
    QMetaObject::Connection callOnUserIRAdded(const QObject* context,
                                              std::function<void(const std::string&)> callback) override;
    QMetaObject::Connection callOnUserIRMoved(const QObject* context,
                                              std::function<void(unsigned, unsigned)> callback) override;
    QMetaObject::Connection callOnUserIRRemoved(const QObject* context,
                                                std::function<void(unsigned)> callback) override;
    QMetaObject::Connection callOnAddUserIRFailed(const QObject* context,
                                                  std::function<void(const std::string&)> callback) override;
    QMetaObject::Connection callOnUserIRLimitReached(const QObject* context,
                                                     std::function<void()> callback) override;
    QMetaObject::Connection callOnMoveUserIRFailed(const QObject* context,
                                                   std::function<void()> callback) override;
    QMetaObject::Connection callOnRemoveUserIRFailed(const QObject* context,
                                                     std::function<void()> callback) override;

    // IOutputAssignManager
    void reassignOutput(zorv::OutputType output, zorv::OutputAssign assign) override;
    QMetaObject::Connection
    callOnHeadphoneOutputStateChanged(const QObject* context,
                                      std::function<void(bool, zorv::OutputType)> callback) override;
    QMetaObject::Connection
    callOnOutput1StateChanged(const QObject* context,
                              std::function<void(bool, zorv::OutputType)> callback) override;
    QMetaObject::Connection
    callOnOutput2StateChanged(const QObject* context,
                              std::function<void(bool, zorv::OutputType)> callback) override;

    // ILooperManager
    void looperRequestData() override;
    void looperSetPosition(zorv::ZQVLooperPosition position) override;
    void looperSetVolume(float volume) override;
    void looperIncrementVolume() override;
    void looperDecrementVolume() override;
    void looperSetHighPassFc(float hz) override;
    void looperSetLowPassFc(float hz) override;
    void looperRecDub() override;
    void looperPlayStop() override;
    void looperOneShot() override;
    void looperUndo() override;
    void looperHalfSpeedToggle() override;
    void looperFwdRwdToggle() override;
    QMetaObject::Connection
    callOnLooperDataChanged(const QObject* context,
                            std::function<void(zorv::LooperInterface::LooperData)> callback) override;
    QMetaObject::Connection
    callOnLooperPositionChanged(const QObject* context,
                                std::function<void(zorv::ZQVLooperPosition)> callback) override;

    // Called by the footswitch functions that switch an effects loop. The loops' bypass comes back as a
    // parameter update of their nodes.
    void setFxLoop1Bypass(bool bypassed);
    void setFxLoop2Bypass(bool bypassed);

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
    // Every parameter change, emitted on the GUI thread. `isLocal` is true for the SDK's immediate echo of a
    // change this application sent, false for a change the device reported.
    void parameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data,
                                 bool isLocal);
    // The device's structural edits of the current chain, emitted on the GUI thread. A position is the node
    // before which the node stands; an empty node id means the end of its group.
    void nodeInserted(zorv::NodeData node, NodeId pos, std::string displayData);
    void nodeRemoved(NodeId node, std::string displayData);
    void nodeReplaced(zorv::NodeData node, NodeId replacedNode, std::string displayData);
    void nodeMoved(NodeId node, NodeId newPosition, std::string newNodeId, std::string displayData);
    // A structural edit arrived that no request of this application accounts for. On the GUI thread.
    void signalChainModifiedFromAnotherDevice();
    // The device's scene reports. Each that changes the scene names is already in getSceneList() when it is
    // emitted; a slot outside the list leaves the list as it is but is still reported.
    void sceneLoaded(zorv::SceneSlot sceneSlot, QString sceneName);
    void sceneCreated(zorv::SceneSlot sceneSlot, QString sceneName);
    void sceneNameChanged(zorv::SceneSlot sceneSlot, QString sceneName);
    void sceneDeleted(zorv::SceneSlot sceneSlot);
    void sceneListResponse(std::vector<std::string> sceneList);
    void sceneMoved(zorv::SceneSlot oldSlot, zorv::SceneSlot newSlot);
    // Whether a node, an effects loop included, takes part in scene edits.
    void nodeSceneEditChanged(NodeId nodeId, bool enabled);
    // The device's reports of the current preset's own settings.
    void footswitchLinkGroupSet(zorv::FootswitchAddress address, zorv::LinkGroup group);
    void footswitchEffectsStateChanged(zorv::FootswitchAddress address, bool newIsActive);
    // Also the SDK's immediate echo of a level this application set.
    void presetLevelChanged(float level);
    void presetSpilloverChanged(bool enabled);
    void ampControl1Changed(bool enabled);
    void ampControl2Changed(bool enabled);
    // The impedance mode as the preset stores it, e.g. "auto".
    void inputImpedanceChanged(std::string impedanceMode);
    void presetFootswitchColorActiveChanged(zorv::RgbColor color);
    void presetFootswitchColorInactiveChanged(zorv::RgbColor color);
    // The MIDI messages sent when the preset loads: the whole list, or one message by its index.
    void midiMsgAssignmentsUpdated(zorv::OnLoadMidiMsgAssignments assignments);
    void midiMsgAssignmentAdded(zorv::OnLoadMidiMessageFunction function);
    void midiMsgAssignmentRemoved(uint index);
    void midiMsgAssignmentChanged(uint index, zorv::OnLoadMidiMessageFunction function);
    // Block presets by unit id: all of them, or the whole list of one unit (empty once its last is gone).
    void allBlockPresetsReceived(std::map<std::string, std::vector<zorv::BlockPresetData>> blockPresets);
    void blockPresetUpdated(QString quarneId, std::vector<zorv::BlockPresetData> blockPresets);
    // The DAW-mode transport buttons' states, true while a button is on.
    void dawModeClickChanged(bool active);
    void dawModePreRollChanged(bool active);
    void dawModePunchInChanged(bool active);
    void dawModeLoopChanged(bool active);
    void dawModeReturnToZeroChanged(bool active);
    void dawModeStopChanged(bool active);
    void dawModePlayChanged(bool active);
    void dawModeRecordChanged(bool active);
    // The device's global settings of expression pedals, amp controls, USB and MIDI.
    void exp2PolarityChanged(zorv::GlobalSettings::Expression2Polarity polarity);
    void expToeSwitchChanged(zorv::GlobalSettings::ExpressionToeSwitch toeSwitch);
    void ampCtrl1PolarityChanged(zorv::GlobalSettings::AmpControl1Polarity polarity);
    void ampCtrl2PolarityChanged(zorv::GlobalSettings::AmpControl2Polarity polarity);
    void reampModeActiveChanged(bool active);
    void sampleRateChanged(zorv::GlobalSettings::SampleRate sampleRate);
    void midiOutThruMergeChanged(zorv::GlobalSettings::MidiOutThruMerge outThruMerge);
    void midiReceiveChannelChanged(zorv::GlobalSettings::MidiReceiveChannel channel);
    void midiTransmitClockChanged(zorv::GlobalSettings::MidiOptions options);
    void midiReceiveClockChanged(zorv::GlobalSettings::MidiReceiveClock receiveClock);
    void midiTransmitPCsChanged(zorv::GlobalSettings::MidiOptions options);
    void midiReceivePCsChanged(zorv::GlobalSettings::MidiOptions options);
    void midiReceiveCCsChanged(zorv::GlobalSettings::MidiOptions options);
    void midiChannelNameChanged(unsigned int channel, std::string name);
    // All 17 names, Omni's first, empty ones included.
    void allMidiChannelNamesChanged(zorv::SettingsInterface::MidiChannelNames channels);
    // Only a reset the device reports as done.
    void factoryResetComplete();
    void bluetoothDeviceNameChanged(QString name);
    void bluetoothEnabledChanged(bool enabled);
    void allBluetoothDevicesUnpaired();
    // The PIN the user confirms.
    void bluetoothPairRequested(unsigned int pin);
    // A change of the tap tempo, and the device's answer to requestCurrentTapTempoBPM(), unaltered.
    void tapTempoBpmChanged(float bpm);
    // Whether the output carries the source now.
    void headphoneOutputStateChanged(bool enabled, zorv::OutputType output);
    void output1StateChanged(bool enabled, zorv::OutputType output);
    void output2StateChanged(bool enabled, zorv::OutputType output);
    // The tuner: its note as MIDI note number and deviation in cents, its inputs (line, then mic).
    void tunerActiveChanged(bool active);
    void tunerNoteStatusUpdated(int midiNoteNumber, float cents);
    void tunerInputsChanged(bool lineInputEnabled, bool micInputEnabled);
    void tunerMutedChanged(bool muted);
    void tunerReferenceFrequencySet(int referenceFrequency);
    void updateTunerDisplay(bool active);
    // The looper's own reports; the global looper-position setting is reported apart from them.
    void looperDataChanged(zorv::LooperInterface::LooperData data);
    void zqvLooperPositionChanged(zorv::ZQVLooperPosition position);
    // The user impulse responses. Their names stay the device's UTF-8 bytes.
    void userIRListReceived(zorv::UserIRList userIRList);
    void userIRAdded(std::string name);
    void userIRMoved(unsigned int oldSlot, unsigned int newSlot);
    void userIRRemoved(unsigned int slot);
    void addUserIRFailed(std::string irName);
    void userIRLimitReached();
    void moveUserIRFailed();
    void removeUserIRFailed();
    // The songs, each slot as the device counts it.
    void songsListReceived(zorv::SongList songs);
    void songAdded(QString songName);
    void songRemoved(unsigned int songSlot);
    void songsChanged(zorv::SongChangedList songs);
    void songPresetListReceived(unsigned int songSlot, zorv::SongPresetList presets);
    void songPresetAssigned(unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
                            zorv::SceneSlot sceneSlot, QString sceneName, QString footswitchLabel,
                            zorv::RgbColor activeColor, zorv::RgbColor inactiveColor);
    void songPresetMoved(unsigned int songSlot, unsigned int oldSongPresetSlot,
                         unsigned int newSongPresetSlot);
    void songPresetSwapped(unsigned int songSlot, unsigned int songPresetSlotA, unsigned int songPresetSlotB);
    void songPresetsChanged(zorv::SongPresetChangedList presets);
    void songBpmReceived(unsigned int songSlot, float bpm);
    void loadNextSongReceived();
    void loadPrevSongReceived();
    // The setlists, each slot as the device counts it.
    void setlistsReceived(zorv::SetlistList setlists);
    void setlistAdded(QString setlistName);
    void setlistMoved(SlotNumber oldSlot, SlotNumber newSlot);
    void setlistRemoved(SlotNumber slot);
    void setlistChanged(zorv::SetlistChangedList setlists);
    void setlistSongsReceived(SlotNumber setlist, zorv::SetlistSongList songs);
    void setlistSongAdded(SlotNumber setlist, SlotNumber songSlot);
    void setlistSongMoved(SlotNumber setlist, SlotNumber oldPosition, SlotNumber newPosition);
    void setlistSongChanged(zorv::SetlistSongChangedList songs);
    void setlistSongRemoved(zorv::SetlistSongRemovedList songs);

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
    // Attaches the translations of the device's scene reports.
    void setupSceneObservables();
    // Attach the translations of the current preset's settings reports and of the DAW-mode buttons.
    void setupPresetSettingsObservables();
    void setupDawModeObservables();
    // Attach the translations of the global settings, output, tuner and looper reports.
    void setupSettingsObservables();
    void setupOutputTunerLooperObservables();
    // Attach the translations of the user impulse response, song and setlist reports.
    void setupUserIRObservables();
    void setupSongObservables();
    void setupSetlistObservables();
    // Attaches `slot`, run through the slot gate, to `signal` for as long as the device stays connected.
    template <typename Signal, typename Slot>
    void attachEventSlot(Signal& signal, Slot slot);
    // On the device worker.
    void onNodeSceneEditSet(const std::string& groupName, const std::string& nodeId, bool enabled);
    // On the GUI thread, the only thread that reads the map.
    void replaceAvailableNodeTypes(NodeTypes nodeTypes);

    // Counts the calls that make the SDK start or tear down a device object. An SDK report read before
    // the latest such call concerns a device object that call has already doomed, so it is dropped.
    // Declared first: the SDK's threads read it until the SDK's connection manager has joined them.
    std::atomic<uint64_t> mSdkRequestSerial{0};
    // Carries the SDK's reports to this object's thread. Declared before the SDK's manager for the same
    // reason: the SDK's threads post to it until they are joined.
    QueuedWork mQueuedWork{this};

    zorv::ConnectionManager mSdkConnectionManager;
    zorv::CalvexVexa* mDevice = nullptr;
    zorv::FrontPanel* mFrontPanel = nullptr;
    zorv::DeviceInfo mConnectedDevice = noDevice();
    std::vector<Connection> mConnections;
    // Written and read on the GUI thread only: its readers hold references into it, so a profile is
    // turned into a complete map elsewhere and swapped in here.
    NodeTypes mAvailableNodeTypes;
    ExpFtswAssignmentOperationsAdapter mExpFtswAssignmentOperationsAdapter;
    SignalChainOperationsAdapter mSignalChainOperationsAdapter;
    ParameterOperationsAdapter mParameterOperationsAdapter;
    NodesOperationsAdapter mNodesOperationsAdapter{&mExpFtswAssignmentOperationsAdapter};
    PresetFootswitchAssignmentsValidator mPresetFootswitchAssignmentsValidator;
    QTimer mMixerChannelsDataTimer;
    // Written by the scene reports on the device worker, read on the GUI thread.
    mutable std::mutex mSceneListMutex;
    SceneList mSceneList;
    // Closed first on destruction, so that no event slot runs on the worker while the members go.
    SlotGate mEventSlotGate;
};

Q_DECLARE_METATYPE(zorv::DeviceInfo)
Q_DECLARE_METATYPE(std::vector<zorv::DeviceInfo>)
