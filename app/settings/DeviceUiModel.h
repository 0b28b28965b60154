#pragma once

#include "Connection/FrontPanelTypes.h"
#include "Models/PresetDisplayData.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetListSlots.h"
#include "Shared/PresetTypes.h"
#include "cloud/CloudBackupRestoreRequest.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/NodeId.h"
#include "shell/SignalPathTemplate.h"
#include "notifications/MailboxEventType.h"
#include "signal-chain/CategoryNodesLoader.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class AssetsProvider;
class IBlockPresetManager;
class INodeInfoProvider;
class IUpdateManager;
class QQuickWindow;

// The views' handle on the connected device as a whole: connection, firmware, the kind of preset loaded.
// It is also the hub between the device bridge and the models: the composition root relays the bridge's
// events into the signals below (queued, so they fire on the GUI thread) and hands the command signals
// back to the bridge. The device side of a cloud backup or restore runs through the request objects, so
// that this model and the cloud client never know each other. GUI thread only.
//
// The command signals `connect` and `disconnect` hide QObject's functions of those names inside this
// class: connect to this model through QObject::connect.
class DeviceUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CategoryNodesLoader* categoryNodesLoader READ getCategoryNodesLoader CONSTANT)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY currentFirmwareVersionChanged)
    Q_PROPERTY(QString requiredFirmwareVersion READ requiredFirmwareVersion CONSTANT)
    Q_PROPERTY(
        bool isFirmwareUpdateRequested READ isFirmwareUpdateRequested NOTIFY isFirmwareUpdateRequestedChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(bool isAuditioning READ isAuditioning NOTIFY isAuditioningChanged)
    Q_PROPERTY(bool isFactoryPresetLoaded READ isFactoryPresetLoaded NOTIFY isFactoryPresetLoadedChanged)
    Q_PROPERTY(bool isSongPresetLoaded READ isSongPresetLoaded NOTIFY isSongPresetLoadedChanged)
    Q_PROPERTY(bool screenshotsEnabled READ screenshotsEnabled CONSTANT)

public:
    // The firmware version this application needs, built into the program.
    inline static const QString kFirmwareRequirementPath =
        QStringLiteral(":/firmware_version_requirement.json");

    // None of the four is owned; all must outlive the model. Subscribes to the device's firmware update
    // requests for the model's lifetime.
    DeviceUiModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfoProvider,
                  IBlockPresetManager* blockPresetManager, IUpdateManager* updateManager);
    ~DeviceUiModel() override;

    // Reads a requirement document {"major": M, "minor": N} as "M.N"; a member that is missing or not a
    // number reads as 0. A file that cannot be opened is logged and reads as an empty text.
    static QString readFirmwareRequirement(const QString& path);

    CategoryNodesLoader* getCategoryNodesLoader();
    QString firmwareVersion() const;
    // Read once per process, on first use.
    QString requiredFirmwareVersion() const;
    bool isFirmwareUpdateRequested() const;
    bool isConnected() const;
    bool isAuditioning() const;
    bool isFactoryPresetLoaded() const;
    bool isSongPresetLoaded() const;
    bool screenshotsEnabled() const;

    // Set once by the shell after the main view is loaded; the window must outlive the model.
    void setMainWindow(QQuickWindow* window);

    // The device's backup is put into the request when it arrives; a failure posts the backup notice. The
    // request is answered by whichever comes first, and is left alone if it is gone by then.
    Q_INVOKABLE void executeBackupRequest(CloudBackupRequest* request);
    // A request without parent that the caller owns. Each filling of it restores the device from its bytes
    // and posts the restore's outcome as a notice.
    Q_INVOKABLE CloudRestoreRequest* makeRestoreRequest(int timestamp);
    Q_INVOKABLE void tryCaptureScreenshot();
    Q_INVOKABLE void requestFirmwareUpdate();
    Q_INVOKABLE void notifyReadyForFirmwareUpdate();

public slots:
    void onDeviceConnectedChanged(bool connected);
    // Rebuilds the block library from the units of the new profile.
    void onProductProfileReceived();
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);
    // Announced every time, also for an unchanged text.
    void onSystemFirmwareVersionReceived(std::string displayName);
    void onConnect();
    void onDisconnect();

signals:
    void currentFirmwareVersionChanged();
    void isFirmwareUpdateRequestedChanged();
    void isConnectedChanged(bool connected);
    void isAuditioningChanged(bool isAuditioning);
    void isFactoryPresetLoadedChanged(bool isFactoryPresetLoaded);
    void isSongPresetLoadedChanged(bool isSongPresetLoaded);
    // Kept for the bridge's signal of the same name; nothing emits it.
    void systemFirmwareVersionReceived(std::string displayName);

    // Device events, re-emitted on the GUI thread for the models.
    void currentPresetInfoChanged(QString presetName, bool isFavorite, bool isDirty);
    void userPresetListUpdated(std::vector<zorv::PresetDisplayData> userPresets);
    void factoryPresetsListUpdated(std::vector<zorv::PresetDisplayData> factoryPresets);
    void cloudPresetsListUpdated(std::vector<zorv::PresetDisplayData> cloudPresets);
    void presetListEntriesChanged(std::vector<zorv::PresetSlot> listEntries);
    // After this model's own state follows the load.
    void presetLoaded(LoadedPresetInfo loadedPresetInfo);
    void presetMoved(uint oldSlot, uint newSlot);
    void favoritePresetMoved(uint oldSlot, uint newSlot);
    void presetLoadFailed();
    void currentSignalChainChanged(zorv::SignalChain signalChain, bool sceneLoaded);
    void currentPresetDSPChanged(QString presetDSP);
    void nodeRemoved(NodeId node, std::string displayData);
    void nodeMoved(NodeId node, NodeId newPosition, std::string newNodeId, std::string displayData);
    void nodeInserted(zorv::NodeData node, NodeId position, std::string displayData);
    void nodeReplaced(zorv::NodeData node, NodeId replacedNode, std::string displayData);
    void parameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data,
                                 bool isLocal);
    void favoritePresetListUpdated(std::vector<uint> favoritePresets);
    void favoritePresetAdded(uint favoriteSlot, uint userSlot, zorv::PresetDisplayData displayData);
    void favoritePresetRemoved(uint favoriteSlot, uint userSlot);
    void favoriteListEntriesChanged(std::vector<zorv::FavoriteSlot> listEntries);
    void cloudPresetRemoved(uint presetSlot);
    void cloudPresetAdded(zorv::PresetDisplayData displayData);
    void factoryResetComplete();
    // The device refused the factory reset and keeps its settings.
    void factoryResetFailed();
    void signalChainModifiedFromAnotherDevice();

    // Backups and restores, from the device (also from its SD card) and from the cloud alike.
    void restoreStarted();
    void restoreFinished();
    void restoreFailed();
    void backupStarted();
    void backupFinished();
    void backupFailed();
    // The device's backup for a requested cloud backup.
    void backupRequestSuccess(std::string data);

    // Commands for the device bridge.
    void connect();
    void disconnect();
    void auditionCloudPreset(QString cloudPresetData);
    void saveAsCurrentPreset(int presetSlot, QString newPresetName);
    void renameCurrentPreset(QString newPresetName);
    void moveMyPreset(int oldSlot, int newSlot);
    void moveFavoritePreset(int oldSlot, int newSlot);
    void addFavorite(int presetSlot);
    void removeFavorite(int presetSlot);
    void createPreset(int presetSlot);
    void clearPreset(int presetSlot);
    void deleteDownloadedPreset(int zeroIndex);
    void saveDownloadedPreset(QString presetJson);
    void requestCurrentPresetDSP();
    void switchTemplate(SignalPathTemplate::Type templateType);
    void requestBackup();
    void requestRestore(std::string data);
    void requestFactoryReset();

    // A view standing in for the front panel's footswitch encoders.
    void pressHardwareFootswitch(zorv::EncoderAddress address);
    void holdHardwareFootswitch(zorv::EncoderAddress address);
    void releaseHardwareFootswitch(zorv::EncoderAddress address);
    void turnHardwareFootswitch(zorv::EncoderAddress address, int angle);

private:
    void onFirmwareUpdateRequested();
    void restoreFromRequest(const QByteArray& data);
    // Posts the outcome of the oldest restore still waiting for the device's answer.
    void answerOldestRestore(MailboxEventType::Value outcome);
    // Ends the one-shot connections of a backup or restore answer and schedules its context for deletion.
    void endAnswer(QObject* answer);

    const AssetsProvider& mAssets;
    INodeInfoProvider& mNodeInfoProvider;
    CategoryNodesLoader mCategoryNodesLoader;
    IUpdateManager* mUpdateManager;
    QQuickWindow* mMainWindow = nullptr;
    int mLoadedPresetSlot = -1;
    int mLoadedPresetTab = static_cast<int>(zorv::TabType::NotSet);
    QString mFirmwareVersion;
    bool mFirmwareUpdateRequested = false;
    bool mConnected = false;
    static constexpr bool kScreenshotsEnabled = false;
    // Cloud restores sent to the device and not yet answered.
    int mRestoresInFlight = 0;
    // Holds the answer connections while any restore is waiting.
    QObject* mRestoreOutcome = nullptr;

    // A parameter change refused.
signals:
    // The device refused a parameter change sent from here (which one, it does not say).
    void parameterChangeFailed();
};
