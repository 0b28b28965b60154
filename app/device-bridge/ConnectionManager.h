#pragma once

#include "Connection/ConnectionManager.h"
#include "Connection/DeviceInfo.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "Shared/Signal.h"
#include "device-bridge/DeviceEventMetaTypes.h"
#include "device-bridge/DeviceRefusal.h"
#include "device-bridge/DeviceInfoMetaTypes.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "device-bridge/GlobalSettingsMetaTypes.h"
#include "device-bridge/IBlockPresetManager.h"
#include "device-bridge/IDawModeManager.h"
#include "device-bridge/IFrontPanelConnector.h"
#include "device-bridge/ILocalBackupsManager.h"
#include "device-bridge/ILooperManager.h"
#include "device-bridge/INodeInfoProvider.h"
#include "device-bridge/IOutputAssignManager.h"
#include "device-bridge/IPresetMidiSettingsManager.h"
#include "device-bridge/IPresetSettingsManager.h"
#include "device-bridge/IPresetsManager.h"
#include "device-bridge/IScenesManager.h"
#include "device-bridge/ISetlistsManager.h"
#include "device-bridge/ISignalChainManager.h"
#include "device-bridge/ISongsManager.h"
#include "device-bridge/ITapTempoManager.h"
#include "device-bridge/IUpdateManager.h"
#include "device-bridge/IUserIRsManager.h"
#include "device-bridge/NodesOperationsAdapter.h"
#include "device-bridge/OutputChannel.h"
#include "device-bridge/ParameterOperationsAdapter.h"
#include "device-bridge/PresetAssignmentsManager.h"
#include "device-bridge/PresetFootswitchAssignmentsValidator.h"
#include "device-bridge/PresetLibraryMetaTypes.h"
#include "device-bridge/PresetSettingsMetaTypes.h"
#include "device-bridge/PresetsLoadingAdapter.h"
#include "device-bridge/SceneList.h"
#include "device-bridge/SettingsManager.h"
#include "device-bridge/SignalChainOperationsAdapter.h"
#include "device-bridge/SlotGate.h"
#include "device-bridge/SlotNumber.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/NodeCategory.h"
#include "shell/ScopedConnection.h"
#include "shell/SignalPathTemplate.h"
#include "trace/Whistleblower.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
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
                          public ISignalChainManager,
                          public INodeInfoProvider,
                          public SettingsManager,
                          public PresetAssignmentsManager,
                          public IFrontPanelConnector,
                          public IPresetSettingsManager,
                          public IPresetMidiSettingsManager,
                          public ITapTempoManager,
                          public IUserIRsManager,
                          public ISongsManager,
                          public ISetlistsManager,
                          public IOutputAssignManager,
                          public ILooperManager,
                          public IPresetsManager,
                          public IBlockPresetManager,
                          public ILocalBackupsManager,
                          public IScenesManager,
                          public IDawModeManager,
                          public IUpdateManager
{
    Q_OBJECT
    Q_INTERFACES(IFrontPanelConnector)

public:
    // Stands for "no transport": none of the SDK's transports 0 to 3.
    static constexpr zorv::TransportType kNoTransport = static_cast<zorv::TransportType>(4);

    ConnectionManager();
    // Lets tests give the SDK's connection manager a clock or a simulated device of their own.
    explicit ConnectionManager(zorv::ConnectionManager::Options sdkOptions);
    ~ConnectionManager() override;

    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Disconnects, scans for devices and connects to the first one found: a USB device when one is
    // attached, otherwise the simulated device.
    void initDeviceConnection();
    // Starts connecting to `device` unless it is the device already connected. The outcome arrives later
    // as deviceConnectionEstablished() or deviceConnectionFailed().
    void tryConnectToDevice(const zorv::DeviceInfo& device);
    // Ends the current connection, if any, and the attempt under way with its retries.
    void disconnectDevice();
    // An attempt has started and not yet ended, a retry waiting for its turn included.
    bool isConnectionAttemptUnderWay() const;
    // Ends every subscription made for the current device.
    void clearConnections();
    bool isDeviceConnected() const;
    bool isFrontPanelConnected() const;
    // Asks the connected device for every piece of state the models show.
    void requestDeviceStatus();

public slots:
    // The device list's requests. A scan reports the attached USB devices and, after them, the simulated
    // device, through availableDevicesChanged().
    void onRequestAvailableDevices();
    void onConnectDevice(zorv::DeviceInfo device);
    void onDisconnect();

public:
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
    void replaceNodeWithBlockPreset(const NodeId& nodeId, const std::string& quarneId, int presetIndex) override;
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
    QMetaObject::Connection callOnNodeEditRefused(const QObject* context,
                                                  std::function<void(NodeEdit)> callback) override;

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

    // IPresetsManager. The import and export threads call importPreset and exportPreset: both copy their
    // arguments at once and send later on this object's thread, the only one that sends to the device.
    void importPreset(const std::string& presetJson) override;
    void exportPreset(zorv::PresetListType listType, unsigned int presetSlot) override;
    void loadPreset(Selection::Choice choice, unsigned int slot, bool partially) override;
    void getNextEmptyPresetSlot(unsigned int afterSlot) override;
    void requestUserPresetLists() override;
    void requestFavoritePresetList() override;
    QMetaObject::Connection callOnImportPresetResponseReceived(
        const QObject* context,
        std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback) override;
    QMetaObject::Connection callOnExportPresetResponseReceived(
        const QObject* context,
        std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback) override;
    QMetaObject::Connection callOnImportPresetFailed(const QObject* context,
                                                     std::function<void()> callback) override;
    QMetaObject::Connection callOnNextEmptyPresetSlotReceived(const QObject* context,
                                                              std::function<void(int)> callback) override;
    QMetaObject::Connection callOnUserPresetLimitReached(const QObject* context,
                                                         std::function<void()> callback) override;
    QMetaObject::Connection callOnPresetListCommandRefused(
        const QObject* context, std::function<void(zorv::PresetError)> callback) override;

public slots:
    // The device model's preset commands. Each only queues its command; the device's answers come back as
    // the preset signals below. Without a device they do nothing.
    void onAuditionCloudPreset(QString cloudPresetData);
    void onClearPreset(int presetSlot);
    // Renames the current preset, then stores it in the user slot.
    void onSaveAsCurrentPreset(int presetSlot, QString ampName);
    // Renames the current preset as it is, edits and all; nothing is stored until a save.
    void onRenameCurrentPreset(QString presetName);
    void onMoveMyPreset(int oldSlot, int newSlot);
    void onMoveFavoritePreset(int oldSlot, int newSlot);
    void onAddFavorite(int presetSlot);
    void onRemoveFavorite(int presetSlot);
    // Loads the user slot and names the current preset "New Preset", without saving it.
    void onCreatePreset(int presetSlot);
    void onDeleteDownloadedPreset(int presetSlot);
    void onSaveDownloadedPreset(QString presetJson);
    void onRequestCurrentPresetDSP();
    // A type without a device template is logged and dropped.
    void onSwitchTemplate(SignalPathTemplate::Type type);

public:
    // Called by the footswitch functions that switch an effects loop. The loops' bypass comes back as a
    // parameter update of their nodes.
    void setFxLoop1Bypass(bool bypassed);
    void setFxLoop2Bypass(bool bypassed);

    // ISongsManager (definitions in ConnectionManagerSongsSetlists.cpp). Texts go to the device as UTF-8;
    // a song's preset loads through the preset facade and is reported as a preset load.
    void addSong(const QString& songName) override;
    void removeSong(unsigned songSlot) override;
    void renameSong(unsigned songSlot, const QString& songName) override;
    void setSongNotes(unsigned songSlot, const QString& songNotes) override;
    void setSongBpmActive(unsigned songSlot, bool active) override;
    void getSongPresetList(unsigned songSlot) override;
    void getSongBpm(unsigned songSlot) override;
    void assignPresetToSong(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot,
                            zorv::SceneSlot presetSceneSlot, const QString& footswitchLabel,
                            zorv::RgbColor footswitchColor, zorv::RgbColor footswitchColorInactive) override;
    void clearSongPreset(unsigned songSlot, unsigned songPresetSlot) override;
    void swapSongPreset(unsigned songSlot, unsigned songPresetSlotA, unsigned songPresetSlotB) override;
    void loadSongPreset(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot) override;
    void loadSetlistSongPreset(unsigned setlistSlot, unsigned setlistSongSlot, unsigned songSlot,
                               unsigned songPresetSlot, unsigned userPresetSlot) override;
    QMetaObject::Connection
    callOnSongsListReceived(const QObject* context,
                            std::function<void(const std::vector<zorv::SongListEntry>&)> callback) override;
    QMetaObject::Connection callOnSongAdded(const QObject* context,
                                            std::function<void(const QString&)> callback) override;
    QMetaObject::Connection callOnSongRemoved(const QObject* context,
                                              std::function<void(unsigned)> callback) override;
    QMetaObject::Connection
    callOnSongsChanged(const QObject* context,
                       std::function<void(const std::vector<zorv::SongChangedListEntry>&)> callback) override;
    QMetaObject::Connection callOnSongPresetListReceived(
        const QObject* context,
        std::function<void(unsigned, const std::array<zorv::SongPresetListEntry, 6>&)> callback) override;
    QMetaObject::Connection callOnSongBpmReceived(const QObject* context,
                                                  std::function<void(unsigned, float)> callback) override;
    QMetaObject::Connection callOnSongPresetAssigned(
        const QObject* context,
        std::function<void(unsigned, unsigned, unsigned, zorv::SceneSlot, const QString&, const QString&,
                           zorv::RgbColor, zorv::RgbColor)>
            callback) override;
    QMetaObject::Connection callOnSongPresetChanged(
        const QObject* context,
        std::function<void(const std::vector<zorv::SongPresetChangedListEntry>&)> callback) override;
    QMetaObject::Connection
    callOnSongPresetSwapped(const QObject* context,
                            std::function<void(unsigned, unsigned, unsigned)> callback) override;
    // The device asks for the next or the previous song; for the footswitch functions.
    QMetaObject::Connection callOnLoadNextSongReceived(const QObject* context, std::function<void()> callback);
    QMetaObject::Connection callOnLoadPrevSongReceived(const QObject* context, std::function<void()> callback);

    // ISetlistsManager (definitions in ConnectionManagerSongsSetlists.cpp).
    void getSetlists() override;
    void addSetlist(const QString& setlistName) override;
    void moveSetlist(SlotNumber oldSetlistSlot, SlotNumber newSetlistSlot) override;
    void removeSetlist(SlotNumber setlistSlot) override;
    void renameSetlist(SlotNumber setlistSlot, const QString& setlistName) override;
    void getSetlistSongs(SlotNumber setlistSlot) override;
    void addSetlistSong(SlotNumber setlistSlot, SlotNumber songSlot) override;
    void moveSetlistSong(SlotNumber setlistSlot, SlotNumber oldSetlistSongSlot,
                         SlotNumber newSetlistSongSlot) override;
    void removeSetlistSong(SlotNumber setlistSlot, SlotNumber setlistSongSlot) override;
    QMetaObject::Connection
    callOnSetlistsReceived(const QObject* context,
                           std::function<void(const std::vector<zorv::SetlistListEntry>&)> callback) override;
    QMetaObject::Connection callOnSetlistAdded(const QObject* context,
                                               std::function<void(const QString&)> callback) override;
    QMetaObject::Connection callOnSetlistMoved(const QObject* context,
                                               std::function<void(SlotNumber, SlotNumber)> callback) override;
    QMetaObject::Connection callOnSetlistRemoved(const QObject* context,
                                                 std::function<void(SlotNumber)> callback) override;
    QMetaObject::Connection callOnSetlistChanged(
        const QObject* context,
        std::function<void(const std::vector<zorv::SetlistChangedListEntry>&)> callback) override;
    QMetaObject::Connection callOnSetlistSongsReceived(
        const QObject* context,
        std::function<void(SlotNumber, const std::vector<zorv::SetlistSongListEntry>&)> callback) override;
    QMetaObject::Connection
    callOnSetlistSongAdded(const QObject* context,
                           std::function<void(SlotNumber, SlotNumber)> callback) override;
    QMetaObject::Connection
    callOnSetlistSongMoved(const QObject* context,
                           std::function<void(SlotNumber, SlotNumber, SlotNumber)> callback) override;
    QMetaObject::Connection callOnSetlistSongChanged(
        const QObject* context,
        std::function<void(const std::vector<zorv::SetlistSongChangedListEntry>&)> callback) override;
    QMetaObject::Connection callOnSetlistSongRemoved(
        const QObject* context,
        std::function<void(const std::vector<zorv::SetlistSongRemovedListEntry>&)> callback) override;

    // IFrontPanelConnector (definitions in ConnectionManagerFrontPanel.cpp). The commands test the front
    // panel, not the device.
    void setFrontPanelScreen(zorv::ScreenAddress screen, zorv::ScreenFormat format, const std::string& line1,
                             const std::string& line2) override;
    void setFootswitchColor(zorv::RgbAddress light, zorv::RgbColor color) override;
    void setFootswitchTempo(zorv::RgbAddress light, std::chrono::milliseconds period) override;
    void setGlobalBrightness(FrontPanelBrightness brightness) override;
    void setOutdoorMode(bool enabled) override;
    QMetaObject::Connection callOnFrontPanelConnectedChanged(const QObject* context,
                                                             std::function<void(bool)> callback) override;
    QMetaObject::Connection
    callOnFrontPanelEncoderPressed(const QObject* context,
                                   std::function<void(zorv::EncoderAddress)> callback) override;
    QMetaObject::Connection callOnFrontPanelDualEncodersPressed(
        const QObject* context,
        std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback) override;
    QMetaObject::Connection callOnFrontPanelDualEncodersHeld(
        const QObject* context,
        std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback) override;
    QMetaObject::Connection callOnFrontPanelEncoderHeld(
        const QObject* context, std::function<void(zorv::EncoderAddress)> callback) override;
    QMetaObject::Connection
    callOnFrontPanelEncoderReleased(const QObject* context,
                                    std::function<void(zorv::EncoderAddress)> callback) override;
    QMetaObject::Connection
    callOnFrontPanelEncoderTurned(const QObject* context,
                                  std::function<void(zorv::EncoderAddress, int)> callback) override;
    QMetaObject::Connection callOnLightSensorChanged(const QObject* context,
                                                     std::function<void(float)> callback) override;
    // Asks the SDK for the front panel, unless one is connected; it arrives as frontPanelConnectedChanged.
    void tryConnectToFrontPanel();
    // The SDK's connection manager, for tests that speak as the SDK.
    zorv::ConnectionManager& sdkConnectionManager() { return mSdkConnectionManager; }

signals:
    void availableDevicesChanged(std::vector<zorv::DeviceInfo> devices);
    void deviceConnectedChanged(bool connected);
    void deviceConnectionEstablished();
    // The attempt at `device` failed for good (the simulated device's own retries spent). A connected device
    // that drops its link is let go instead, with deviceConnectedChanged(false) and a notice of its own.
    void deviceConnectionFailed(zorv::DeviceInfo device);
    // An attempt at `device` that nobody asked for has started: the one initDeviceConnection() makes.
    void connectingByItself(zorv::DeviceInfo device);
    void connectedDeviceChanged(zorv::DeviceInfo device);
    void frontPanelConnectedChanged(bool connected);
    // The front panel's gestures and light sensor, emitted on the SDK thread that reports them.
    void frontPanelEncoderPressed(zorv::EncoderAddress address);
    void frontPanelDualEncodersPressed(zorv::EncoderAddress address1, zorv::EncoderAddress address2);
    void frontPanelDualEncodersHeld(zorv::EncoderAddress address1, zorv::EncoderAddress address2);
    void frontPanelEncoderHeld(zorv::EncoderAddress address);
    void frontPanelEncoderReleased(zorv::EncoderAddress address);
    void frontPanelEncoderTurned(zorv::EncoderAddress address, int angle);
    void frontPanelLightSensorChanged(float normalizedValue);
    // A new product profile. Emitted on the device worker; a receiver on the GUI thread finds it in
    // getAvailableNodeTypes(), complete, when the signal reaches it.
    void productProfileReceived();
    // The current preset's chain with the effects loops as nodes and without units the device lacks.
    void currSignalChainChanged(zorv::SignalChain signalChain, bool sceneLoaded);
    // Every parameter change: the SDK's immediate echo of a change this application sent (`isLocal` true,
    // on the sending thread), or a change the device reported (false, on the device worker).
    void parameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data,
                                 bool isLocal);
    // The device echoed a change this application made: it took it (emitted on the device worker);
    // `settled` when no later change of the parameter made here still waits for its echo.
    void parameterChangeConfirmed(NodeId nodeId, zorv::ParameterId parameterId, bool settled);
    // The device's structural edits of the current chain, emitted on the device worker. A position is the
    // node before which the node stands; an empty node id means the end of its group.
    void nodeInserted(zorv::NodeData node, NodeId pos, std::string displayData);
    void nodeRemoved(NodeId node, std::string displayData);
    void nodeReplaced(zorv::NodeData node, NodeId replacedNode, std::string displayData);
    void nodeMoved(NodeId node, NodeId newPosition, std::string newNodeId, std::string displayData);
    // A structural edit arrived that no request of this application accounts for. On the device worker.
    void signalChainModifiedFromAnotherDevice();
    // The device refused a structural edit of this application's. On the device worker.
    void nodeEditRefused(NodeEdit edit);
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
    // Every change of the current preset: the device's load reports on the device worker, a partial load
    // on the thread that asked for it. Subscribers hear it by the same single queued hop as the other
    // device reports, so it keeps its place among them.
    void presetLoaded(LoadedPresetInfo loadedPresetInfo);
    void presetLoadFailed();
    // The current preset's name and flags, and its whole document as JSON text.
    void currentPresetInfoChanged(QString presetName, bool isFavorite, bool isDirty);
    void currentPresetDSPChanged(QString presetDSP);
    // The preset lists. A whole list's first element stands before slot 1; the favourites are user slots
    // in favourite order.
    void userPresetListUpdated(std::vector<zorv::PresetDisplayData> userPresets);
    void favoritePresetListUpdated(std::vector<uint> favoritePresets);
    void factoryPresetsListUpdated(std::vector<zorv::PresetDisplayData> factoryPresets);
    void cloudPresetsListUpdated(std::vector<zorv::PresetDisplayData> cloudPresets);
    void presetListEntriesChanged(std::vector<zorv::PresetSlot> listEntries);
    void presetMoved(uint oldSlot, uint newSlot);
    void favoriteListEntriesChanged(std::vector<zorv::FavoriteSlot> listEntries);
    void favoritePresetAdded(uint favoriteSlot, uint userSlot, zorv::PresetDisplayData displayData);
    void favoritePresetRemoved(uint favoriteSlot, uint userSlot);
    void favoritePresetMoved(uint oldSlot, uint newSlot);
    void cloudPresetRemoved(uint presetSlot);
    void cloudPresetAdded(zorv::PresetDisplayData displayData);
    void nextEmptyPresetSlotReceived(int presetSlot);
    // The preset texts stay the device's UTF-8 bytes.
    void importPresetResponseReceived(std::string presetJson, zorv::PresetListType listType, uint presetSlot);
    void exportPresetResponseReceived(std::string presetJson, zorv::PresetListType listType, uint presetSlot);
    void importPresetFailed();
    void userPresetLimitReached();
    // The code of the zorv::PresetError: a plain number crosses the queued hop without a registered type.
    void presetListCommandRefused(uint error);

public:
    // IUserPreferencesManager
    void setSwipeToLoadPreset(bool enabled) override;
    void setWrapAroundSignalPath(bool enabled) override;
    void setRetainGlobalEQ(bool retain) override;
    void setDisplayBrightnessAuto(bool enabled) override;
    void setDisplayBrightnessLevel(float normalized) override;
    void setLooperPosition(zorv::GlobalSettings::LooperPosition position) override;
    void setSeamlessDelay(bool enabled) override;
    void setTunerDisplay(zorv::GlobalSettings::TunerDisplay tunerDisplay) override;
    QMetaObject::Connection callOnSwipeToLoadPresetChanged(const QObject* context,
                                                           std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnWrapAroundSignalPathChanged(const QObject* context,
                                                              std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnRetainGlobalEQChanged(const QObject* context,
                                                        std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDisplayBrightnessAutoChanged(const QObject* context,
                                                               std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnDisplayBrightnessLevelChanged(const QObject* context,
                                                                std::function<void(float)> callback) override;
    QMetaObject::Connection
    callOnLooperPositionChanged(const QObject* context,
                                std::function<void(zorv::GlobalSettings::LooperPosition)> callback) override;
    QMetaObject::Connection callOnSeamlessDelayChanged(const QObject* context,
                                                       std::function<void(bool)> callback) override;
    QMetaObject::Connection
    callOnTunerDisplayChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::TunerDisplay)> callback) override;

    // IFootswitchSettingsManager
    void setPresetModeLayout(zorv::GlobalSettings::PresetFootswitchModeLayout layout) override;
    void setSongsModeLayout(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout) override;
    void setSongsLabelDisplay(zorv::GlobalSettings::SongsLabelDisplay display) override;
    void setEffectsModeLayout(zorv::GlobalSettings::EffectsFootswitchModeLayout layout) override;
    void setTapLed(zorv::GlobalSettings::TapLed tapLed) override;
    void setTapTempoMode(zorv::GlobalSettings::TapTempoMode mode) override;
    void setDefaultFootswitchColorActive(zorv::GlobalSettings::DefaultFootswitchColorActive color) override;
    void setDefaultFootswitchColorInactive(zorv::GlobalSettings::DefaultFootswitchColorActive color) override;
    void setDefaultPresetFootswitchColor(zorv::GlobalSettings::DefaultFootswitchColorActive color) override;
    void setDefaultPresetFootswitchColorInactive(zorv::GlobalSettings::DefaultFootswitchColorActive color) override;
    void setSceneChangeBehavior(zorv::GlobalSettings::SceneChangeBehavior behavior) override;
    void setCloseTunerOnPresetLoad(bool close) override;
    QMetaObject::Connection callOnPresetModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::PresetFootswitchModeLayout)> callback) override;
    QMetaObject::Connection callOnSongsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto)> callback) override;
    QMetaObject::Connection
    callOnSongsLabelDisplayChanged(const QObject* context,
                                   std::function<void(zorv::GlobalSettings::SongsLabelDisplay)> callback) override;
    QMetaObject::Connection callOnEffectsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback) override;
    QMetaObject::Connection
    callOnModeLayoutChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::ModeLayout)> callback) override;
    QMetaObject::Connection callOnTapLedChanged(const QObject* context,
                                                std::function<void(zorv::GlobalSettings::TapLed)> callback) override;
    QMetaObject::Connection
    callOnTapTempoModeChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::TapTempoMode)> callback) override;
    QMetaObject::Connection callOnDefaultFootswitchColorActiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override;
    QMetaObject::Connection callOnDefaultFootswitchColorInactiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override;
    QMetaObject::Connection callOnDefaultPresetFootswitchColorChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override;
    QMetaObject::Connection callOnDefaultPresetFootswitchColorInactiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override;
    QMetaObject::Connection callOnSceneChangeBehaviorChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::SceneChangeBehavior)> callback) override;
    QMetaObject::Connection callOnCloseTunerOnPresetLoadChanged(const QObject* context,
                                                                std::function<void(bool)> callback) override;

    // For the footswitch function executor: the device's link groups and effect states of the footswitches.
    QMetaObject::Connection
    callOnFootswitchLinkGroupSet(const QObject* context,
                                 std::function<void(zorv::FootswitchAddress, zorv::LinkGroup)> callback);
    QMetaObject::Connection
    callOnFootswitchEffectsStateChanged(const QObject* context,
                                        std::function<void(zorv::FootswitchAddress, bool)> callback);

    // IOSettingsManager
    void setInstrumentInputPad(bool active) override;
    void setLineInputGain(int gain) override;
    void setMicInputGain(int gain) override;
    void setPlus45PhantomPower(bool enabled) override;
    void setLoop3Level(zorv::GlobalSettings::Loop3Level level) override;
    void setLoop4Level(zorv::GlobalSettings::Loop4Level level) override;
    void setOutput1(zorv::GlobalSettings::Outputs1 outputs) override;
    void setOutput2(zorv::GlobalSettings::Outputs2 outputs) override;
    void setOutput1Level(zorv::GlobalSettings::Outputs1Level level) override;
    void setOutput2Level(zorv::GlobalSettings::Outputs2Level level) override;
    void setExpGlobalVolume(zorv::GlobalSettings::ExpressionGlobalVolume volume) override;
    void setExp1Polarity(zorv::GlobalSettings::Expression1Polarity polarity) override;
    void setExp2Polarity(zorv::GlobalSettings::Expression2Polarity polarity) override;
    void setExpToeSwitch(zorv::GlobalSettings::ExpressionToeSwitch toeSwitch) override;
    void setAmpCtrl1Polarity(zorv::GlobalSettings::AmpControl1Polarity polarity) override;
    void setAmpCtrl2Polarity(zorv::GlobalSettings::AmpControl2Polarity polarity) override;
    void setReampModeActive(bool active) override;
    void setSampleRate(zorv::GlobalSettings::SampleRate sampleRate) override;
    void setMidiOut(zorv::GlobalSettings::MidiOutThruMerge outThruMerge) override;
    void setMidiReceiveChannel(zorv::GlobalSettings::MidiReceiveChannel channel) override;
    void setSendMidiClock(zorv::GlobalSettings::MidiOptions options) override;
    void setReceiveMidiClock(zorv::GlobalSettings::MidiReceiveClock receiveClock) override;
    void setSendMidiPresetChange(zorv::GlobalSettings::MidiOptions options) override;
    void setReceiveMidiPresetChange(zorv::GlobalSettings::MidiOptions options) override;
    void setReceiveMidiControlChange(zorv::GlobalSettings::MidiOptions options) override;
    void setMidiChannelName(zorv::GlobalSettings::MidiReceiveChannel channel, const std::string& name) override;
    QMetaObject::Connection callOnInstrumentInputPadChanged(const QObject* context,
                                                            std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnLineInputGainChanged(const QObject* context,
                                                       std::function<void(int)> callback) override;
    QMetaObject::Connection callOnMicInputGainChanged(const QObject* context,
                                                      std::function<void(int)> callback) override;
    QMetaObject::Connection callOnLineInputGainReported(const QObject* context,
                                                        std::function<void(int)> callback) override;
    QMetaObject::Connection callOnMicInputGainReported(const QObject* context,
                                                       std::function<void(int)> callback) override;
    QMetaObject::Connection callOnPlus45PhantomPowerChanged(const QObject* context,
                                                            std::function<void(bool)> callback) override;
    QMetaObject::Connection
    callOnLoop3LevelChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::Loop3Level)> callback) override;
    QMetaObject::Connection
    callOnLoop4LevelChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::Loop4Level)> callback) override;
    QMetaObject::Connection
    callOnOutput1Changed(const QObject* context,
                         std::function<void(zorv::GlobalSettings::Outputs1)> callback) override;
    QMetaObject::Connection
    callOnOutput2Changed(const QObject* context,
                         std::function<void(zorv::GlobalSettings::Outputs2)> callback) override;
    QMetaObject::Connection
    callOnOutput1LevelChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Outputs1Level)> callback) override;
    QMetaObject::Connection
    callOnOutput2LevelChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Outputs2Level)> callback) override;
    QMetaObject::Connection callOnExpGlobalVolumeChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::ExpressionGlobalVolume)> callback) override;
    QMetaObject::Connection
    callOnExp1PolarityChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Expression1Polarity)> callback) override;
    QMetaObject::Connection
    callOnExp2PolarityChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Expression2Polarity)> callback) override;
    QMetaObject::Connection
    callOnExpToeSwitchChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::ExpressionToeSwitch)> callback) override;
    QMetaObject::Connection callOnAmpCtrl1PolarityChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::AmpControl1Polarity)> callback) override;
    QMetaObject::Connection callOnAmpCtrl2PolarityChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::AmpControl2Polarity)> callback) override;
    QMetaObject::Connection callOnReampModeActiveChanged(const QObject* context,
                                                         std::function<void(bool)> callback) override;
    QMetaObject::Connection
    callOnSampleRateChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::SampleRate)> callback) override;
    QMetaObject::Connection
    callOnMidiOutChanged(const QObject* context,
                         std::function<void(zorv::GlobalSettings::MidiOutThruMerge)> callback) override;
    QMetaObject::Connection callOnMidiReceiveChannelChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiReceiveChannel)> callback) override;
    QMetaObject::Connection
    callOnSendMidiClockChanged(const QObject* context,
                               std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override;
    QMetaObject::Connection callOnReceiveMidiClockChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiReceiveClock)> callback) override;
    QMetaObject::Connection
    callOnSendMidiPresetChangeChanged(const QObject* context,
                                      std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override;
    QMetaObject::Connection
    callOnReceiveMidiPresetChangeChanged(const QObject* context,
                                         std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override;
    QMetaObject::Connection
    callOnReceiveMidiControlChangeChanged(const QObject* context,
                                          std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override;
    QMetaObject::Connection
    callOnMidiChannelNameChanged(const QObject* context,
                                 std::function<void(unsigned int, const std::string&)> callback) override;
    QMetaObject::Connection
    callOnAllMidiChannelNamesChanged(const QObject* context,
                                     std::function<void(const MidiChannelNames&)> callback) override;

    // IGlobalEqSettingsManager
    void setGlobalEqChannelState(zorv::MixerOutputID channel, bool active) override;
    void setGlobalEqBandLevel(zorv::ZQVGlobalEQBands band, float level) override;
    void setGlobalEqOverallGain(float gain) override;
    void requestGlobalEqDisplayInfo() override;
    void setGlobalUserEq(zorv::UserEq userEq) override;
    void saveGlobalUserEq(zorv::UserEq userEq) override;
    void setUserEqName(zorv::UserEq userEq, const std::string& name) override;
    QMetaObject::Connection
    callOnGlobalEqDisplayInfoChanged(const QObject* context,
                                     std::function<void(const GlobalEqBandLevels&, float)> callback) override;
    QMetaObject::Connection
    callOnGlobalEqReported(const QObject* context,
                           std::function<void(const GlobalEqBandLevels&, float)> callback) override;
    QMetaObject::Connection
    callOnEqChannelStateChanged(const QObject* context,
                                std::function<void(zorv::MixerOutputID, bool)> callback) override;
    QMetaObject::Connection
    callOnEqChannelStateReported(const QObject* context,
                                 std::function<void(zorv::MixerOutputID, bool)> callback) override;
    QMetaObject::Connection callOnUserEqStateChanged(const QObject* context,
                                                     std::function<void(zorv::UserEq)> callback) override;
    QMetaObject::Connection callOnUserEqNamesChanged(
        const QObject* context,
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
            callback) override;

    // IOutputMixerManager
    void setMasterVolumeLevel(float level) override;
    void startRequestingMixerChannelsData() override;
    void stopRequestingMixerChannelsData() override;
    void requestMixerChannelsDataOnce() override;
    QMetaObject::Connection callOnMasterVolumeLevelChanged(const QObject* context,
                                                           std::function<void(float)> callback) override;

    // ITunerSettingsManager
    void setTunerActive(bool active) override;
    void setTunerMuted(bool muted) override;
    void setTunerMicInputEnabled(bool enabled) override;
    void setTunerInstrumentInputEnabled(bool enabled) override;
    void setTunerReferenceFrequency(int hz) override;
    QMetaObject::Connection callOnTunerActiveChanged(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnTunerMutedChanged(const QObject* context,
                                                    std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnTunerInputsChanged(const QObject* context,
                                                     std::function<void(bool, bool)> callback) override;
    QMetaObject::Connection callOnTunerNoteStatusUpdated(const QObject* context,
                                                         std::function<void(int, float)> callback) override;
    QMetaObject::Connection callOnUpdateTunerDisplay(const QObject* context,
                                                     std::function<void(bool)> callback) override;
    QMetaObject::Connection callOnTunerReferenceFrequencySet(const QObject* context,
                                                             std::function<void(int)> callback) override;

    // IBlockPresetManager
    void requestPresetsForAllBlocks() override;
    void requestPresetsForBlock(const QString& quarneId) override;
    void requestSaveBlockPreset(const NodeId& nodeId, const QString& presetName) override;
    void requestUpdateBlockPreset(const NodeId& nodeId, unsigned int index) override;
    void requestRemoveBlockPreset(const QString& quarneId, int index) override;
    void requestRenameBlockPreset(const QString& quarneId, int index, const QString& newName) override;
    void moveBlockPreset(const QString& quarneId, int oldIndex, int newIndex) override;
    void setBlockPresetFavorite(const QString& quarneId, int index, bool favorite) override;
    void setShowOnlyFavoriteBlocks(bool showOnlyFavorites) override;
    QMetaObject::Connection callOnAllBlockPresetsReceived(
        const QObject* context,
        std::function<void(const std::map<std::string, std::vector<zorv::BlockPresetData>>&)> callback) override;
    QMetaObject::Connection callOnBlockPresetUpdated(
        const QObject* context,
        std::function<void(const QString& quarneId, const std::vector<zorv::BlockPresetData>&)> callback) override;
    QMetaObject::Connection callOnShowOnlyFavoriteBlocksChanged(const QObject* context,
                                                                std::function<void(bool)> callback) override;

    // ILocalBackupsManager
    void requestIsSdCardMounted() override;
    void requestBackupToSdCard(const QString& filename) override;
    void requestRestoreFromSdCard(const QString& filename) override;
    void requestListOfRestoreFilesOnSdCard() override;
    QMetaObject::Connection
    callOnIsSdCardMountedReceived(const QObject* context,
                                  std::function<void(bool, const std::string&)> callback) override;
    QMetaObject::Connection
    callOnRestoreFilesOnSdCardReceived(const QObject* context,
                                       std::function<void(const QStringList&)> callback) override;
    QMetaObject::Connection callOnBackupStarted(const QObject* context, std::function<void()> callback) override;
    QMetaObject::Connection callOnBackupTransmitProgress(const QObject* context,
                                                         std::function<void(int, int)> callback) override;
    QMetaObject::Connection callOnBackupTransmitComplete(const QObject* context,
                                                         std::function<void()> callback) override;
    QMetaObject::Connection
    callOnBackupTransmitSuccess(const QObject* context,
                                std::function<void(const std::string&)> callback) override;
    QMetaObject::Connection callOnBackupFailed(const QObject* context, std::function<void()> callback) override;
    QMetaObject::Connection callOnBackupSuccess(const QObject* context, std::function<void()> callback) override;
    QMetaObject::Connection callOnRestoreStarted(const QObject* context, std::function<void()> callback) override;
    QMetaObject::Connection
    callOnRestoreTransmitProgress(const QObject* context,
                                  std::function<void(unsigned, unsigned)> callback) override;
    QMetaObject::Connection callOnRestoreTransmitComplete(const QObject* context,
                                                          std::function<void()> callback) override;
    QMetaObject::Connection callOnRestoreFailed(const QObject* context, std::function<void()> callback) override;
    QMetaObject::Connection callOnRestoreSuccess(const QObject* context, std::function<void()> callback) override;
    QMetaObject::Connection callOnRestartNeeded(const QObject* context, std::function<void()> callback) override;

    // IUpdateManager
    void requestFirmwareUpdate() override;
    void notifyReadyForFirmwareUpdate() override;
    QMetaObject::Connection callOnFirmwareUpdateRequested(const QObject* context,
                                                          std::function<void()> callback) override;

    // For the Bluetooth settings: the device refused to unpair its devices.
    QMetaObject::Connection callOnBluetoothUnpairAllDevicesFailed(const QObject* context,
                                                                  std::function<void()> callback) override;

public slots:
    // The Wi-Fi settings model's commands. The passphrase goes to the device only, never to a log.
    void onWifiOn();
    void onWifiOff();
    void onWifiRequestNetworkList();
    void onWifiRequestStatus();
    void onWifiScanNetworks();
    void onWifiConnectToNetwork(std::string ssid, zorv::WifiSecurity security, bool isHidden,
                                std::string passphrase);
    void onWifiDisconnectFromNetwork(std::string ssid, zorv::WifiSecurity security);
    void onWifiForgetNetwork(std::string ssid, zorv::WifiSecurity security);
    // The output mixer model's commands.
    void onChannelFaderLevelChanged(zorv::MixerOutputID id, float value);
    void onChannelSrcStateChanged(zorv::MixerOutputID id, zorv::StereoOutputChannelSource src, bool value);
    void onChannelMuteStateChanged(zorv::MixerOutputID id, bool value);
    void onChannelSoloStateChanged(zorv::MixerOutputID id, bool value);
    void onChannelLinkToMasterChanged(zorv::MixerOutputID id, bool value);
    void onChannelPreEnabledChanged(zorv::MixerOutputID id, bool value);
    // The device model's commands. The outcome of a reset comes back as factoryResetComplete() or
    // factoryResetFailed(); without a device a backup or restore reports its failure at once.
    void onRequestFactoryReset();
    void onRequestBackup();
    void onRequestRestore(std::string data);

signals:
    // The device's global settings. A setting changed from here comes back only as the device reports it.
    void systemFirmwareVersionReceived(std::string displayName);
    void isSdCardMountedReceived(bool isMounted, std::string mountPath);
    void showOnlyFavoriteBlocksChanged(bool showOnlyFavorites);
    // Emitted by setSwipeToLoadPreset() alone, on the caller's thread.
    void swipeToLoadPresetChanged(bool enabled);
    void retainGlobalEQChanged(bool retain);
    void displayBrightnessAutoChanged(bool enabled);
    void displayBrightnessLevelChanged(float normalized);
    // The global setting; the looper's own position is zqvLooperPositionChanged.
    void looperPositionChanged(zorv::GlobalSettings::LooperPosition position);
    void tunerDisplayChanged(zorv::GlobalSettings::TunerDisplay tunerDisplay);
    void wrapAroundSignalPathChanged(bool enabled);
    void seamlessDelayChanged(bool enabled);
    void presetModeLayoutChanged(zorv::GlobalSettings::PresetFootswitchModeLayout layout);
    void songsModeLayoutChanged(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout);
    void songsLabelDisplayChanged(zorv::GlobalSettings::SongsLabelDisplay display);
    void effectsModeLayoutChanged(zorv::GlobalSettings::EffectsFootswitchModeLayout layout);
    void modeLayoutChanged(zorv::GlobalSettings::ModeLayout modeLayout);
    void tapLedChanged(zorv::GlobalSettings::TapLed tapLed);
    void tapTempoModeChanged(zorv::GlobalSettings::TapTempoMode mode);
    // All four colours share one enumeration.
    void defaultFootswitchColorActiveChanged(zorv::GlobalSettings::DefaultFootswitchColorActive color);
    void defaultFootswitchColorInactiveChanged(zorv::GlobalSettings::DefaultFootswitchColorActive color);
    void defaultPresetFootswitchColorChanged(zorv::GlobalSettings::DefaultFootswitchColorActive color);
    void defaultPresetFootswitchColorInactiveChanged(zorv::GlobalSettings::DefaultFootswitchColorActive color);
    void sceneChangeBehaviorChanged(zorv::GlobalSettings::SceneChangeBehavior behavior);
    void closeTunerOnPresetLoadChanged(bool close);
    void instrumentInputPadChanged(bool active);
    // Also the SDK's immediate echo of a gain this application set.
    void lineInputGainChanged(int gain);
    void micInputGainChanged(int gain);
    // The gains as the device itself reports them, the echo of a gain already shown included.
    void lineInputGainReported(int gain);
    void micInputGainReported(int gain);
    void plus45PhantomPowerChanged(bool enabled);
    void loop3LevelChanged(zorv::GlobalSettings::Loop3Level level);
    void loop4LevelChanged(zorv::GlobalSettings::Loop4Level level);
    void output1LevelChanged(zorv::GlobalSettings::Outputs1Level level);
    void output2LevelChanged(zorv::GlobalSettings::Outputs2Level level);
    void output1Changed(zorv::GlobalSettings::Outputs1 outputs);
    void output2Changed(zorv::GlobalSettings::Outputs2 outputs);
    void expGlobalVolumeChanged(zorv::GlobalSettings::ExpressionGlobalVolume volume);
    void exp1PolarityChanged(zorv::GlobalSettings::Expression1Polarity polarity);
    // A reset or an unpairing the device refused.
    void factoryResetFailed();
    void bluetoothUnpairAllDevicesFailed();
    // The output mixer. Its channel meters arrive while a view polls them.
    void outputMixerChannelStateChanged(zorv::MixerOutputID id, OutputChannelState state);
    // An output's fader as the device itself reports it, the echo of a change already shown included.
    void outputMixerFaderReported(zorv::MixerOutputID id, float level);
    // Channels 1 and 2 (ids 0 and 1) only, after their state report.
    void eqChannelStateChanged(zorv::MixerOutputID id, bool state);
    // The same switches as the device itself reports them, the echo of a change already shown included.
    void eqChannelStateReported(zorv::MixerOutputID id, bool state);
    void outputMixerChannelDataChanged(zorv::MixerOutputID id, OutputChannelData data);
    void globalEqDisplayInfoChanged(GlobalEqBandLevels bandLevels, float overallGain);
    // Every EQ report of the device itself, the echo of a change already shown included.
    void globalEqReported(GlobalEqBandLevels bandLevels, float overallGain);
    // The mixer's re-amp mode; the settings' re-amp switch is reampModeActiveChanged.
    void reAmpModeChanged(bool isActive);
    void masterVolumeLevelChanged(float level);
    void userEqStateChanged(zorv::UserEq userEq);
    // Spelled as the views' bindings spell it.
    void userEqNamesChagned(std::string userEq1Name, std::string userEq2Name, std::string userEq3Name,
                            std::string userEq4Name);
    // The device's Wi-Fi. Network names stay the device's UTF-8 bytes.
    void wifiStatusChanged(zorv::WifiStatus status);
    void wifiNetworkForgotten(std::string ssid, zorv::WifiSecurity security);
    void wifiNetworkListReceived(zorv::WifiNetworkList list);
    // A refused connection, a wrong key included.
    void wifiConnectionError();
    // Backups and restores. The device model hears backupTransmitSuccess and backupFailed, the local
    // backups model the local... signals; both hear every backup and restore the device reports.
    void restoreFilesOnSdCardReceived(BackupList files);
    void localBackupStarted();
    void localBackupTransmitProgress(int size, int done);
    void localBackupTransmitComplete();
    void backupTransmitSuccess(std::string data);
    void localBackupTransmitSuccess(std::string data);
    // Also emitted by onRequestBackup() without a device, on the GUI thread.
    void backupFailed();
    void localBackupFailed();
    void localBackupSuccess();
    void localRestoreStarted();
    void localRestoreTransmitProgress(unsigned int size, unsigned int fill);
    void localRestoreTransmitComplete();
    void localRestoreFailed();
    void localRestoreSuccess();
    void restartNeeded();
    // Nothing emits these two; the device's restore reports are the local... signals.
    void restoreStarted();
    void restoreSuccess();
    // Only a restore asked for without a device, on the GUI thread.
    void restoreFailed();
    // The device asks for a firmware update.
    void firmwareUpdateRequested();

    // The refusals of the mixer, the settings, the songs, the setlists and the template (IDeviceRefusals).
public:
    QMetaObject::Connection callOnDeviceRefused(const QObject* context,
                                                std::function<void(DeviceRefusal)> callback) override;
signals:
    void deviceRefused(DeviceRefusal refusal);

private:
    // Attach the translations of the global settings, the mixer and Wi-Fi, and the backup and update
    // reports.
    void setupGlobalSettingsObservables();
    void setupMixerWifiObservables();
    void setupBackupObservables();
    // Runs `work` on this object's thread: at once when called there, else posted.
    void onOwnThread(std::function<void()> work);
    // Attaches the refusals of the mixer, the settings, the songs and the setlists.
    void setupRefusalObservables();

private:
    using Connection = std::variant<zorv::ScopedSignalConnection, ScopedConnection>;
    using NodeTypes = std::map<NodeCategory, std::vector<std::string>>;

    static zorv::DeviceInfo noDevice();
    // The attached USB devices, then the simulated device, whose storage lies in the application's data
    // folder.
    std::vector<zorv::DeviceInfo> listAvailableDevices();

    // Each runs on the GUI thread with the number of the SDK's attempt that made the report.
    void onConnectionEstablished(zorv::CalvexVexa* device, uint64_t attempt);
    void onConnectionFailed(uint64_t attempt, zorv::ConnectionFailure reason);
    void onCommunicationFailed(uint64_t attempt);
    // The attempt under way failed without a device to let go: it is tried again or reported.
    void failAttempt(zorv::ConnectionFailure reason);
    // A connected device's connection error or link failure: it is let go, with the notice that says so.
    void loseDevice(const char* cause);
    // The report is of the attempt this object waits for or whose device it holds.
    bool isOwnAttempt(uint64_t attempt) const;
    // Without a device: cancels the attempt under way, whose reports are then ignored.
    void endAttempt();
    void pollMixerChannelsData();

    // The adapters' reports, passed on as this object's signals: connected once, at construction.
    void connectAdapterReports();
    // Connections among this object and its adapters, made for each device.
    void setupLocalConnections();
    // Attaches the translations of the device's events.
    void setupObservables();
    // On the device worker of the device that `attempt` connected.
    void onProductProfileReceived(const zorv::ProductProfile& profile, uint64_t attempt);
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
    // Attaches the translations of the current preset's and the preset lists' reports.
    void setupPresetObservables();
    // On the GUI thread: takes the front panel the SDK reported and follows its gestures.
    void onFrontPanelConnectionEstablished(zorv::FrontPanel* panel);
    // On disconnection: forgets the product profile, the scene names and the validator's tables.
    void resetPerDeviceState();
    void setupFrontPanelConnections();
    // Attaches `slot`, run through the slot gate, to `signal` for as long as the device stays connected.
    template <typename Signal, typename Slot>
    void attachEventSlot(Signal& signal, Slot slot);
    // On the device worker.
    void onNodeSceneEditSet(const std::string& groupName, const std::string& nodeId, bool enabled);
    // On the GUI thread, the only thread that reads the map.
    void replaceAvailableNodeTypes(NodeTypes nodeTypes);

    zorv::ConnectionManager mSdkConnectionManager;
    // The device trace log. Declared after the SDK's manager, so that it goes first and its slots end
    // before the manager and its device objects do.
    Whistleblower mWhistleblower{mSdkConnectionManager};
    zorv::CalvexVexa* mDevice = nullptr;
    zorv::FrontPanel* mFrontPanel = nullptr;
    zorv::DeviceInfo mConnectedDevice = noDevice();
    // An attempt to connect mConnectedDevice has started and not yet ended: asking for the same device again
    // meanwhile (the automatic reconnection at start does) lets it run on instead of starting over.
    bool mAttemptUnderWay = false;
    // The SDK's number of the attempt under way, or of the one whose device is held; 0 for none. A report
    // of any other attempt concerns a device object this one no longer owns, or soon will not.
    uint64_t mAttempt = 0;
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

    // The simulated device tried again after an attempt that failed. This is the only place that tries
    // it again: the device list asks once. Answers whether the failed attempt is tried again (after a
    // short wait) instead of being reported.
    bool retrySimulatedDevice(zorv::ConnectionFailure reason);
    void startSimulatedDeviceRetry();
    QTimer mSimulatedDeviceRetry;
    // The failed attempts in a row of the request under way.
    int mSimulatedDeviceFailures = 0;

    // Closed first on destruction, so that no event slot runs on the worker while the members go.
    SlotGate mEventSlotGate;
    // Last, so that it goes first: its own gate then waits for a load report being handled on the worker,
    // which reports through this object, before anything else of this object goes.
    PresetsLoadingAdapter mPresetsLoadingAdapter;

    // A parameter change refused.
signals:
    // The device refused a parameter change sent from here; it does not say which. On the device worker,
    // after the device library has forgotten its changes still on their way.
    void parameterChangeFailed();
};
