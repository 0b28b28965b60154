#pragma once

#include "cloud/CloudClient.h"
#include "composition/ProblemReport.h"
#include "device-bridge/ConnectionManager.h"
#include "devices/DeviceManager.h"
#include "devices/HotPlugReconnector.h"
#include "front-panel/ConnectionManagerFootswitchDevice.h"
#include "front-panel/FootswitchDisplayUpdater.h"
#include "front-panel/FootswitchFunctionExecutor.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/FrontPanel.h"
#include "front-panel/LibraryFootswitchPresetLists.h"
#include "front-panel/LibraryFootswitchSongs.h"
#include "front-panel/SignalChainFootswitchCurrentPreset.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/PresetsManager.h"
#include "library/UserIRs.h"
#include "library/ScenesManager.h"
#include "library/SetlistsUiManager.h"
#include "library/SongsManager.h"
#include "looper/DawModeManager.h"
#include "looper/LooperManager.h"
#include "settings/DeviceUiModel.h"
#include "settings/GlobalSettingsUiModel.h"
#include "settings/LocalBackupsModel.h"
#include "shell/MouseClicker.h"
#include "shell/NodesWithoutParamsAssignmentFilter.h"
#include "shell/ProcessorUtilizationProvider.h"
#include "shell/SplitMixAssignmentFilter.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/BlockPresetCreator.h"
#include "signal-chain/NodeCategoriesProvider.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/Translator.h"

#include <QFileInfo>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The composition root: owns every application-side manager and model for the life of the process, builds
// them in a fixed order (each after the siblings it keeps a reference to, so that it goes before them),
// wires them together, starts the device connection and hands the objects the views use to QML, which
// never owns them.
class Backend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BlockPresetCreator* blockPresetCreator READ getBlockPresetCreator CONSTANT)
    Q_PROPERTY(CloudClient* cloudClient READ getCloudClient CONSTANT)
    Q_PROPERTY(DeviceManager* deviceManager READ getDeviceManager CONSTANT)
    Q_PROPERTY(DeviceUiModel* device READ getDeviceUiModel CONSTANT)
    Q_PROPERTY(FootswitchDisplayUpdater* footswitchDisplayUpdater READ getFootswitchDisplayUpdater CONSTANT)
    Q_PROPERTY(FootswitchFunctionExecutor* footswitchFunctionExecutor READ getFootswitchFunctionExecutor CONSTANT)
    Q_PROPERTY(FootswitchUiModel* footswitchUiModel READ getFootswitchUiModel CONSTANT)
    Q_PROPERTY(FrontPanel* frontPanel READ getFrontPanelController CONSTANT)
    Q_PROPERTY(GlobalSettingsUiModel* globalSettings READ getGlobalSettingsUiModel CONSTANT)
    Q_PROPERTY(LocalBackupsModel* localBackupsModel READ getLocalBackupsModel CONSTANT)
    Q_PROPERTY(LooperManager* looperManager READ getLooperManager CONSTANT)
    Q_PROPERTY(MouseClicker* mouseClicker READ getMouseClicker CONSTANT)
    Q_PROPERTY(NodeCategoriesProvider* nodeCategoriesProvider READ getNodeCategoriesProvider CONSTANT)
    Q_PROPERTY(NodesFilter* nodesWithoutParamsAssignmentFilter READ getNodesWithoutParamsAssignmentFilter CONSTANT)
    Q_PROPERTY(NodesFilter* splitMixAssignmentFilter READ getSplitMixAssignmentFilter CONSTANT)
    Q_PROPERTY(PresetsManager* presetsManager READ getPresetsManager CONSTANT)
    Q_PROPERTY(ProblemReport* problemReport READ getProblemReport CONSTANT)
    Q_PROPERTY(ProcessorUtilizationProvider* processorUtilizationProvider READ getProcessorUtilizationProvider
                   CONSTANT)
    Q_PROPERTY(ScenesManager* scenesManager READ getScenesManager CONSTANT)
    Q_PROPERTY(SetlistsUiManager* setlistsManager READ getSetlistsManager CONSTANT)
    Q_PROPERTY(SignalChainUiModel* signalChain READ getSignalChainUiModel CONSTANT)
    Q_PROPERTY(SongsManager* songsManager READ getSongsManager CONSTANT)
    Q_PROPERTY(Translator* translator READ getTranslator CONSTANT)
    Q_PROPERTY(UserIRs* userIRs READ getUserIRs CONSTANT)

public:
    explicit Backend(std::optional<QFileInfo> extenderFile, QObject* parent = nullptr);
    // Lets tests put a simulated device or a scripted peer of their own behind the connection.
    Backend(std::optional<QFileInfo> extenderFile, zorv::ConnectionManager::Options sdkOptions,
            QObject* parent = nullptr);
    ~Backend() override;

    Backend(Backend const&) = delete;
    Backend& operator=(Backend const&) = delete;

    CloudClient* getCloudClient() { return &mCloudClient; }
    DeviceUiModel* getDeviceUiModel() { return &mDeviceUiModel; }
    DeviceManager* getDeviceManager() { return &mDeviceManager; }
    GlobalSettingsUiModel* getGlobalSettingsUiModel() { return &mGlobalSettings; }
    FrontPanel* getFrontPanelController() { return &mFrontPanel; }
    FootswitchFunctionExecutor* getFootswitchFunctionExecutor() { return &mFootswitchFunctionExecutor; }
    FootswitchDisplayUpdater* getFootswitchDisplayUpdater() { return &mFootswitchDisplayUpdater; }
    FootswitchUiModel* getFootswitchUiModel() { return &mFootswitchUiModel; }
    LocalBackupsModel* getLocalBackupsModel() { return &mLocalBackupsModel; }
    SignalChainUiModel* getSignalChainUiModel() { return &mSignalChainUiModel; }
    PresetListSelector* getPresetListSelector() { return &mPresetListSelector; }
    PresetListNavigator* getPresetNavigator() { return &mPresetListNavigator; }
    PresetsManager* getPresetsManager() { return &mPresetsManager; }
    UserIRs* getUserIRs() { return &mUserIRs; }
    ProcessorUtilizationProvider* getProcessorUtilizationProvider() { return &mProcessorUtilizationProvider; }
    NodeCategoriesProvider* getNodeCategoriesProvider() { return &mNodeCategoriesProvider; }
    LooperManager* getLooperManager() { return &mLooperManager; }
    SongsManager* getSongsManager() { return &mSongsManager; }
    SetlistsUiManager* getSetlistsManager() { return &mSetlistsManager; }
    Translator* getTranslator() { return &mTranslator; }
    BlockPresetCreator* getBlockPresetCreator() { return &mBlockPresetCreator; }
    NodesFilter* getNodesWithoutParamsAssignmentFilter() { return &mNodesWithoutParamsAssignmentFilter; }
    NodesFilter* getSplitMixAssignmentFilter() { return &mSplitMixAssignmentFilter; }
    MouseClicker* getMouseClicker() { return &mMouseClicker; }
    ScenesManager* getScenesManager() { return &mScenesManager; }
    DawModeManager* getDawModeManager() { return &mDawModeManager; }
    // For the tests and the start-up code, which reach the device through the bridge.
    ConnectionManager* getConnectionManager() { return &mConnectionManager; }

    Q_INVOKABLE void logDebug(QString message) const;
    Q_INVOKABLE void logInfo(QString message) const;
    Q_INVOKABLE void logWarning(QString message) const;
    Q_INVOKABLE void logCritical(QString message) const;
    // Makes an error report and returns its identifier, for the user to quote to support; what became of
    // it is told by problemReport.
    Q_INVOKABLE QString generateErrorReport();
    ProblemReport* getProblemReport() { return &mProblemReport; }
    // The file URL (as text) of a path the user typed, for the views' file transfers; empty for a blank path.
    Q_INVOKABLE QString localFileUrl(QString typedPath) const;
    // Whether the platform shows its own file and folder dialogs; where it does not, the editor's own
    // stand in from the first opening, and the platform's are never asked for.
    Q_INVOKABLE bool platformOffersFileDialogs() const;

private:
    void setupSignals();
    void setupFootswitchSignals();

    // Declaration order is construction order; see the class comment.
    // Read from the SDK options before they move into the connection manager.
    bool mSimulatedDeviceAnswersAll = false;
    AssetsProvider mAssetsProvider;
    ConnectionManager mConnectionManager;
    CloudClient mCloudClient;
    DeviceUiModel mDeviceUiModel;
    DeviceManager mDeviceManager;
    GlobalSettingsUiModel mGlobalSettings;
    PresetListSelector mPresetListSelector;
    PresetListNavigator mPresetListNavigator;
    PresetsManager mPresetsManager;
    ProcessorUtilizationProvider mProcessorUtilizationProvider;
    Translator mTranslator;
    SignalChainUiModel mSignalChainUiModel;
    FrontPanel mFrontPanel;
    SongsManager mSongsManager;
    LooperManager mLooperManager;
    SetlistsUiManager mSetlistsManager;
    DawModeManager mDawModeManager;
    // Ahead of the footswitch models: their view of the current preset reads the scene.
    ScenesManager mScenesManager;
    // The footswitch models see the bridge and the library models through these adapters.
    ConnectionManagerFootswitchDevice mFootswitchDevice;
    LibraryFootswitchPresetLists mFootswitchPresetLists;
    SignalChainFootswitchCurrentPreset mFootswitchCurrentPreset;
    LibraryFootswitchSongs mFootswitchSongs;
    FootswitchUiModel mFootswitchUiModel;
    FootswitchFunctionExecutor mFootswitchFunctionExecutor;
    FootswitchDisplayUpdater mFootswitchDisplayUpdater;
    NodesWithoutParamsAssignmentFilter mNodesWithoutParamsAssignmentFilter;
    SplitMixAssignmentFilter mSplitMixAssignmentFilter;
    NodeCategoriesProvider mNodeCategoriesProvider;
    UserIRs mUserIRs;
    BlockPresetCreator mBlockPresetCreator;
    LocalBackupsModel mLocalBackupsModel;
    MouseClicker mMouseClicker;
    ProblemReport mProblemReport;
    // Goes first: it drives the device manager.
    std::unique_ptr<HotPlugReconnector> mHotPlugReconnector;
};
