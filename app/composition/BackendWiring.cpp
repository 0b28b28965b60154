// Every connection between Backend's members. Device events cross from the bridge to DeviceUiModel by
// queued connections and fan out from there on the GUI thread; commands go back to the bridge queued, so
// that they run after the view handler that raised them has returned. Connections live as long as their
// ends: none is kept or disconnected.
#include "composition/Backend.h"

#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

// Called once from the constructor, before any connection attempt. Where no type is given, a
// signal raised on the receiver's own thread calls the slot directly, and the slots of one signal
// run in the order connected here. The order of the statements therefore matters wherever several
// models listen to the same hub signal and one reads another's state. A second call would
// duplicate the connections, and each slot would then run twice per signal.
void Backend::setupSignals()
{
    auto* const bridge = &mConnectionManager;
    auto* const device = &mDeviceUiModel;
    auto const queued = Qt::QueuedConnection;

    // Device events relayed to the hub.
    connect(bridge, &ConnectionManager::deviceConnectedChanged, device, &DeviceUiModel::onDeviceConnectedChanged,
            queued);
    connect(bridge, &ConnectionManager::productProfileReceived, device, &DeviceUiModel::onProductProfileReceived,
            queued);
    connect(bridge, &ConnectionManager::systemFirmwareVersionReceived, device,
            &DeviceUiModel::onSystemFirmwareVersionReceived, queued);
    // The target is itself a signal of the hub, so no handler stands in between: the queued event
    // is re-emitted on the hub's thread to the listeners connected below. nodeRemoved,
    // nodeInserted and the preset lists are relayed in the same way.
    connect(bridge, &ConnectionManager::currentPresetInfoChanged, device, &DeviceUiModel::currentPresetInfoChanged,
            queued);
    // Chain edits depend on their order, since a move or removal refers to the chain as the edits
    // before it left it. Queued events for one thread are delivered in the order posted, so edits
    // raised from one thread keep their order; connecting one of them directly would let it
    // overtake the others.
    connect(bridge, &ConnectionManager::nodeRemoved, device, &DeviceUiModel::nodeRemoved, queued);
    connect(bridge, &ConnectionManager::nodeMoved, device, &DeviceUiModel::nodeMoved, queued);
    connect(bridge, &ConnectionManager::nodeInserted, device, &DeviceUiModel::nodeInserted, queued);
    connect(bridge, &ConnectionManager::nodeReplaced, device, &DeviceUiModel::nodeReplaced, queued);
    connect(bridge, &ConnectionManager::userPresetListUpdated, device, &DeviceUiModel::userPresetListUpdated, queued);
    connect(bridge, &ConnectionManager::factoryPresetsListUpdated, device, &DeviceUiModel::factoryPresetsListUpdated,
            queued);
    connect(bridge, &ConnectionManager::cloudPresetsListUpdated, device, &DeviceUiModel::cloudPresetsListUpdated,
            queued);
    connect(bridge, &ConnectionManager::presetListEntriesChanged, device, &DeviceUiModel::presetListEntriesChanged,
            queued);
    // This goes to a handler of the hub, unlike the relays around it. The models below listen to
    // the hub's presetLoaded, so they depend on that handler and not on the bridge's signal of the
    // same name.
    connect(bridge, &ConnectionManager::presetLoaded, device, &DeviceUiModel::onPresetLoaded, queued);
    connect(bridge, &ConnectionManager::presetLoadFailed, device, &DeviceUiModel::presetLoadFailed, queued);
    connect(bridge, &ConnectionManager::favoritePresetListUpdated, device, &DeviceUiModel::favoritePresetListUpdated,
            queued);
    connect(bridge, &ConnectionManager::favoritePresetAdded, device, &DeviceUiModel::favoritePresetAdded, queued);
    connect(bridge, &ConnectionManager::favoritePresetRemoved, device, &DeviceUiModel::favoritePresetRemoved, queued);
    connect(bridge, &ConnectionManager::favoriteListEntriesChanged, device,
            &DeviceUiModel::favoriteListEntriesChanged, queued);
    connect(bridge, &ConnectionManager::cloudPresetRemoved, device, &DeviceUiModel::cloudPresetRemoved, queued);
    connect(bridge, &ConnectionManager::cloudPresetAdded, device, &DeviceUiModel::cloudPresetAdded, queued);
    // The name changes on the way: the bridge's currSignalChainChanged becomes the hub's
    // currentSignalChainChanged, which both the chain model and the assignment filter take up.
    connect(bridge, &ConnectionManager::currSignalChainChanged, device, &DeviceUiModel::currentSignalChainChanged,
            queued);
    connect(bridge, &ConnectionManager::currentPresetDSPChanged, device, &DeviceUiModel::currentPresetDSPChanged,
            queued);
    connect(bridge, &ConnectionManager::parameterUpdateReceived, device, &DeviceUiModel::parameterUpdateReceived,
            queued);
    connect(bridge, &ConnectionManager::factoryResetComplete, device, &DeviceUiModel::factoryResetComplete, queued);
    connect(bridge, &ConnectionManager::factoryResetFailed, device, &DeviceUiModel::factoryResetFailed, queued);
    // The device having sent its backup is not the end of the backup. It maps to
    // backupRequestSuccess, while backupFinished is raised further down, when the cloud client
    // reports the backup saved. A failure at either stage arrives as the same backupFailed.
    connect(bridge, &ConnectionManager::backupTransmitSuccess, device, &DeviceUiModel::backupRequestSuccess, queued);
    connect(bridge, &ConnectionManager::backupFailed, device, &DeviceUiModel::backupFailed, queued);
    // A restore from the device and one from a local backup end in the same three signals of the hub.
    connect(bridge, &ConnectionManager::restoreStarted, device, &DeviceUiModel::restoreStarted, queued);
    connect(bridge, &ConnectionManager::localRestoreStarted, device, &DeviceUiModel::restoreStarted, queued);
    // In this wiring restoreFinished comes from the bridge alone, here and from the local restore
    // below. The cloud client contributes a start and a failure, but no finish, because success is
    // known from the device's side.
    connect(bridge, &ConnectionManager::restoreSuccess, device, &DeviceUiModel::restoreFinished, queued);
    connect(bridge, &ConnectionManager::localRestoreSuccess, device, &DeviceUiModel::restoreFinished, queued);
    connect(bridge, &ConnectionManager::restoreFailed, device, &DeviceUiModel::restoreFailed, queued);
    connect(bridge, &ConnectionManager::localRestoreFailed, device, &DeviceUiModel::restoreFailed, queued);
    connect(bridge, &ConnectionManager::signalChainModifiedFromAnotherDevice, device,
            &DeviceUiModel::signalChainModifiedFromAnotherDevice, queued);
    connect(bridge, &ConnectionManager::presetMoved, device, &DeviceUiModel::presetMoved, queued);
    connect(bridge, &ConnectionManager::favoritePresetMoved, device, &DeviceUiModel::favoritePresetMoved, queued);

    // The current preset to the chain model.
    auto* const chain = &mSignalChainUiModel;
    // From here on the events are already on the hub's thread, so the default connection type runs
    // the chain model's slots inside the hub's emission. They are connected before the library and
    // footswitch models, so for a shared signal such as presetLoaded the chain model is up to date
    // when those run.
    connect(device, &DeviceUiModel::currentPresetInfoChanged, chain, &SignalChainUiModel::onCurrentPresetInfoChanged);
    connect(device, &DeviceUiModel::presetLoaded, chain, &SignalChainUiModel::onPresetLoaded);
    connect(device, &DeviceUiModel::currentPresetDSPChanged, chain, &SignalChainUiModel::currentPresetDSPChanged);
    connect(device, &DeviceUiModel::currentSignalChainChanged, chain, &SignalChainUiModel::onCurrentSignalChainChanged);
    connect(device, &DeviceUiModel::nodeRemoved, chain, &SignalChainUiModel::onNodeRemoved);
    connect(device, &DeviceUiModel::nodeInserted, chain, &SignalChainUiModel::onNodeInserted);
    connect(device, &DeviceUiModel::nodeReplaced, chain, &SignalChainUiModel::onNodeReplaced);
    connect(device, &DeviceUiModel::nodeMoved, chain, &SignalChainUiModel::onNodeMoved);
    connect(device, &DeviceUiModel::parameterUpdateReceived, chain, &SignalChainUiModel::onParameterUpdateReceived);
    // A confirmation skips the hub and goes straight to the chain model, while a refusal passes
    // through the hub. Both still make exactly one queued hop, as the hub relays the refusal
    // directly, so a confirmation and a refusal raised one after the other are handled in that
    // order.
    connect(bridge, &ConnectionManager::parameterChangeConfirmed, chain, &SignalChainUiModel::onParameterChangeConfirmed,
            queued);
    // A refusal comes after the local echoes of the changes it takes back: both cross on queued hops.
    connect(bridge, &ConnectionManager::parameterChangeFailed, device, &DeviceUiModel::parameterChangeFailed, queued);
    connect(device, &DeviceUiModel::parameterChangeFailed, chain, &SignalChainUiModel::onParameterChangeFailed);
    // The first listener of isConnectedChanged: on a connection change the chain model reacts
    // before the library, cloud and settings models connected further down.
    connect(device, &DeviceUiModel::isConnectedChanged, chain, &SignalChainUiModel::onConnectionChanged);
    connect(device, &DeviceUiModel::signalChainModifiedFromAnotherDevice, chain,
            &SignalChainUiModel::modifiedFromAnotherDevice);

    // Preset lists to the selector.
    auto* const selector = &mPresetListSelector;
    // The selector takes in the lists before the footswitch display refreshes, because its slots
    // are connected first. For userPresetListUpdated, for example, the selector stores the new
    // list, and the refresh connected later in setupFootswitchSignals() then reads the new names.
    connect(device, &DeviceUiModel::userPresetListUpdated, selector, &PresetListSelector::onUserPresetListUpdated);
    connect(device, &DeviceUiModel::factoryPresetsListUpdated, selector,
            &PresetListSelector::onFactoryPresetsListUpdated);
    connect(device, &DeviceUiModel::cloudPresetsListUpdated, selector, &PresetListSelector::onCloudPresetListUpdated);
    connect(device, &DeviceUiModel::presetListEntriesChanged, selector,
            &PresetListSelector::onPresetListEntriesChanged);
    connect(device, &DeviceUiModel::favoritePresetListUpdated, selector,
            &PresetListSelector::onFavoritePresetListUpdated);
    // presetMoved has three listeners, which run in the order selector, navigator, footswitch
    // display. Connecting the navigator above this line would have it handle the move while the
    // selector still held the old positions.
    connect(device, &DeviceUiModel::presetMoved, selector, &PresetListSelector::onPresetMoved);
    connect(device, &DeviceUiModel::favoritePresetMoved, selector, &PresetListSelector::onFavoritePresetMoved);
    connect(device, &DeviceUiModel::favoritePresetAdded, selector, &PresetListSelector::onFavoritePresetAdded);
    connect(device, &DeviceUiModel::favoritePresetRemoved, selector, &PresetListSelector::onFavoritePresetRemoved);
    connect(device, &DeviceUiModel::favoriteListEntriesChanged, selector,
            &PresetListSelector::onFavoriteListEntriesChanged);
    connect(device, &DeviceUiModel::cloudPresetAdded, selector, &PresetListSelector::onCloudPresetAdded);
    connect(device, &DeviceUiModel::cloudPresetRemoved, selector, &PresetListSelector::onCloudPresetRemoved);

    // The loaded preset to the library models, in this order.
    connect(device, &DeviceUiModel::presetMoved, &mPresetListNavigator, &PresetListNavigator::onPresetMoved);
    // For one loaded preset the calls run as chain model, navigator, selector, scenes, songs,
    // active song, setlists, and then the footswitches. Each runs to its end before the next
    // starts, so a slow handler delays those after it, and a slot may rely on the models earlier
    // in the row but not on the later ones.
    connect(device, &DeviceUiModel::presetLoaded, &mPresetListNavigator, &PresetListNavigator::onPresetLoaded);
    connect(device, &DeviceUiModel::presetLoaded, selector, &PresetListSelector::onPresetLoaded);
    connect(device, &DeviceUiModel::presetLoaded, &mScenesManager, &ScenesManager::onPresetLoaded);
    connect(device, &DeviceUiModel::presetLoaded, &mSongsManager, &SongsManager::onPresetLoaded);
    // The pointer is fetched once, at wiring time, so the connection belongs to the object
    // returned now. It keeps working only while the songs manager reuses that one model for
    // whichever song is active.
    connect(device, &DeviceUiModel::presetLoaded, mSongsManager.getActiveSongModel(), &SongUiModel::onPresetLoaded);
    connect(device, &DeviceUiModel::presetLoaded, &mSetlistsManager, &SetlistsUiManager::onPresetLoaded);

    // Connection state to the library models and the cloud client; cloud backups and restores to the hub.
    connect(device, &DeviceUiModel::isConnectedChanged, &mPresetsManager, &PresetsManager::onDeviceConnectedChanged);
    connect(device, &DeviceUiModel::isConnectedChanged, &mUserIRs, &UserIRs::onIsDeviceConnectedChanged);
    // A disconnection ends what the songs and setlists still wait for from the device (a song's first
    // preset and the wait shown for it, queued removals, the open setlist's queued additions and removals),
    // so that no view keeps waiting for an answer that can no longer come.
    connect(device, &DeviceUiModel::isConnectedChanged, &mSongsManager, &SongsManager::onDeviceConnectedChanged);
    connect(device, &DeviceUiModel::isConnectedChanged, &mSetlistsManager, &SetlistsUiManager::onDeviceConnectedChanged);
    auto* const cloud = &mCloudClient;
    connect(device, &DeviceUiModel::isConnectedChanged, cloud, &CloudClient::onIsDeviceConnectedChanged);
    // No queued type is given, so these run directly when the client emits on the hub's thread,
    // and Qt queues them when it emits from another. backupSaved is what turns a transmitted
    // backup into a finished one for the views.
    connect(cloud, &CloudClient::backupSaved, device, &DeviceUiModel::backupFinished);
    connect(cloud, &CloudClient::backupFailed, device, &DeviceUiModel::backupFailed);
    connect(cloud, &CloudClient::restoreStarted, device, &DeviceUiModel::restoreStarted);
    connect(cloud, &CloudClient::restoreFailed, device, &DeviceUiModel::restoreFailed);
    // The no-internet notice follows the client's connectivity: posted once per loss, withdrawn on return.
    connect(
        cloud, &CloudClient::isInternetConnectedChanged, cloud,
        [](bool connected) {
            // The signal tells changes only, so the state at start is handled by the constructor.
            // Starting offline, for example, the constructor posts the notice, a later true
            // withdraws it here and the next false posts it again. The mailbox is looked up at
            // each call, so the lambda captures nothing that could go out of date.
            auto& mailbox = Singleton<SnackbarMessageMailboxBackend>::getInstance();
            if (connected)
                mailbox.dispose(MailboxEventType::NoInternet);
            else
                mailbox.notify(MailboxEventType::NoInternet);
        },
        Qt::DirectConnection);

    // The chain's edits to the hub and to the processor budget.
    connect(chain, &SignalChainUiModel::requestCurrentPresetDSP, device, &DeviceUiModel::requestCurrentPresetDSP);
    auto* const budget = &mProcessorUtilizationProvider;
    // The budget follows the chain model's signals, not the hub's, which have the same names but
    // other arguments. The lambda forwards the identifier alone. Passing budget as context too
    // ends the connection when it is destroyed, so the captured pointer is not used after that.
    connect(chain, &SignalChainUiModel::nodeInserted, budget,
            [budget](QString const& quarneId) { budget->onUnitInserted(quarneId); });
    connect(chain, &SignalChainUiModel::nodeDeleted, budget,
            [budget](QString const& quarneId) { budget->onUnitDeleted(quarneId); });
    connect(chain, &SignalChainUiModel::nodeReplaced, budget, &ProcessorUtilizationProvider::onUnitSwapped);
    connect(chain, &SignalChainUiModel::allNodesReplaced, budget, &ProcessorUtilizationProvider::onAllUnitsReplaced);

    // Commands from the views to the bridge.
    connect(device, &DeviceUiModel::connect, bridge, &ConnectionManager::initDeviceConnection, queued);
    // DeviceUiModel has signals named connect and disconnect, which hide the QObject functions
    // inside that class. The calls here are not affected, since they resolve in Backend. The
    // bridge's onDisconnect is also the target of the device list's disconnectConnectedDevice
    // below, so both routes end a connection the same way.
    connect(device, &DeviceUiModel::disconnect, bridge, &ConnectionManager::onDisconnect, queued);
    connect(device, &DeviceUiModel::auditionCloudPreset, bridge, &ConnectionManager::onAuditionCloudPreset, queued);
    connect(device, &DeviceUiModel::clearPreset, bridge, &ConnectionManager::onClearPreset, queued);
    // Being queued, a command copies its arguments into an event, so they stay valid after the
    // view's handler has returned. It also means that no result is available when the emission
    // returns; the outcome comes back as one of the events relayed above.
    connect(device, &DeviceUiModel::saveAsCurrentPreset, bridge, &ConnectionManager::onSaveAsCurrentPreset, queued);
    connect(device, &DeviceUiModel::renameCurrentPreset, bridge, &ConnectionManager::onRenameCurrentPreset, queued);
    connect(device, &DeviceUiModel::moveMyPreset, bridge, &ConnectionManager::onMoveMyPreset, queued);
    connect(device, &DeviceUiModel::moveFavoritePreset, bridge, &ConnectionManager::onMoveFavoritePreset, queued);
    connect(device, &DeviceUiModel::createPreset, bridge, &ConnectionManager::onCreatePreset, queued);
    connect(device, &DeviceUiModel::addFavorite, bridge, &ConnectionManager::onAddFavorite, queued);
    connect(device, &DeviceUiModel::removeFavorite, bridge, &ConnectionManager::onRemoveFavorite, queued);
    connect(device, &DeviceUiModel::deleteDownloadedPreset, bridge, &ConnectionManager::onDeleteDownloadedPreset,
            queued);
    connect(device, &DeviceUiModel::saveDownloadedPreset, bridge, &ConnectionManager::onSaveDownloadedPreset, queued);
    connect(device, &DeviceUiModel::requestFactoryReset, bridge, &ConnectionManager::onRequestFactoryReset, queued);
    connect(device, &DeviceUiModel::switchTemplate, bridge, &ConnectionManager::onSwitchTemplate, queued);
    connect(device, &DeviceUiModel::requestBackup, bridge, &ConnectionManager::onRequestBackup, queued);
    connect(device, &DeviceUiModel::requestRestore, bridge, &ConnectionManager::onRequestRestore, queued);
    // This serves the views and the chain model alike, as the chain's request arrives as this same
    // hub signal.
    connect(device, &DeviceUiModel::requestCurrentPresetDSP, bridge, &ConnectionManager::onRequestCurrentPresetDSP,
            queued);

    // Wi-Fi.
    auto* const wifi = mGlobalSettings.wifiSettings();
    // Wi-Fi settings talk to the bridge directly, without the hub, and are queued both ways. The
    // model belongs to mGlobalSettings and must exist by now: connecting a null pointer makes Qt
    // print a warning and return without a connection, and the settings page would then simply do
    // nothing.
    connect(wifi, &WifiSettingsUiModel::turnOn, bridge, &ConnectionManager::onWifiOn, queued);
    connect(wifi, &WifiSettingsUiModel::turnOff, bridge, &ConnectionManager::onWifiOff, queued);
    connect(wifi, &WifiSettingsUiModel::scanNetworks, bridge, &ConnectionManager::onWifiScanNetworks, queued);
    connect(wifi, &WifiSettingsUiModel::requestStatus, bridge, &ConnectionManager::onWifiRequestStatus, queued);
    connect(wifi, &WifiSettingsUiModel::requestNetworkList, bridge, &ConnectionManager::onWifiRequestNetworkList,
            queued);
    connect(wifi, &WifiSettingsUiModel::connectToNetwork, bridge, &ConnectionManager::onWifiConnectToNetwork, queued);
    connect(wifi, &WifiSettingsUiModel::disconnectFromNetwork, bridge, &ConnectionManager::onWifiDisconnectFromNetwork,
            queued);
    connect(wifi, &WifiSettingsUiModel::forgetNetwork, bridge, &ConnectionManager::onWifiForgetNetwork, queued);
    connect(bridge, &ConnectionManager::wifiStatusChanged, wifi, &WifiSettingsUiModel::statusChanged, queued);
    connect(bridge, &ConnectionManager::wifiNetworkForgotten, wifi, &WifiSettingsUiModel::networkForgotten, queued);
    connect(bridge, &ConnectionManager::wifiNetworkListReceived, wifi, &WifiSettingsUiModel::networkListReceived,
            queued);
    connect(bridge, &ConnectionManager::wifiConnectionError, wifi, &WifiSettingsUiModel::connectionError, queued);

    // The output mixer.
    auto* const mixer = mGlobalSettings.outputMixerSettings();
    // User changes leave by the Changed signals and the device's reports enter by the handle slots
    // at the end of this group, so the two directions use separate members of the mixer.
    connect(mixer, &OutputMixerUiSettings::channelFaderLevelChanged, bridge,
            &ConnectionManager::onChannelFaderLevelChanged, queued);
    connect(mixer, &OutputMixerUiSettings::channelSrcStateChanged, bridge, &ConnectionManager::onChannelSrcStateChanged,
            queued);
    connect(mixer, &OutputMixerUiSettings::channelMuteStateChanged, bridge,
            &ConnectionManager::onChannelMuteStateChanged, queued);
    connect(mixer, &OutputMixerUiSettings::channelSoloStateChanged, bridge,
            &ConnectionManager::onChannelSoloStateChanged, queued);
    connect(mixer, &OutputMixerUiSettings::channelLinkToMasterChanged, bridge,
            &ConnectionManager::onChannelLinkToMasterChanged, queued);
    connect(mixer, &OutputMixerUiSettings::channelPreEnabledChanged, bridge,
            &ConnectionManager::onChannelPreEnabledChanged, queued);
    connect(bridge, &ConnectionManager::outputMixerChannelStateChanged, mixer, &OutputMixerUiSettings::handleStateUpdate,
            queued);
    connect(bridge, &ConnectionManager::outputMixerChannelDataChanged, mixer, &OutputMixerUiSettings::handleDataUpdate,
            queued);
    connect(bridge, &ConnectionManager::outputMixerFaderReported, mixer,
            &OutputMixerUiSettings::handleFaderReport, queued);
    // Queued, unlike the three settings models after it. The mixer therefore learns of a
    // connection change after the direct listeners of the same emission have finished, even those
    // connected later.
    connect(device, &DeviceUiModel::isConnectedChanged, mixer, &OutputMixerUiSettings::onDeviceConnectedChanged, queued);
    connect(device, &DeviceUiModel::isConnectedChanged, mGlobalSettings.globalEqSettings(),
            &GlobalEqUiSettings::onDeviceConnectedChanged);
    connect(device, &DeviceUiModel::isConnectedChanged, mGlobalSettings.ioSettings(),
            &InputOutputUiSettings::onDeviceConnectedChanged);
    connect(device, &DeviceUiModel::isConnectedChanged, mGlobalSettings.userPreferences(),
            &UserPreferencesUiModel::onDeviceConnectedChanged);

    // Device discovery.
    auto* const devices = &mDeviceManager;
    // The device list takes its events from the bridge itself, so it has no fixed place relative
    // to the hub's direct listeners. Its own events stay in the order raised, as both the list of
    // devices and the connected device cross by the same kind of hop.
    connect(bridge, &ConnectionManager::availableDevicesChanged, devices, &DeviceManager::onAvailableDevicesChanged,
            queued);
    connect(bridge, &ConnectionManager::connectedDeviceChanged, devices, &DeviceManager::onConnectedDeviceChanged,
            queued);
    connect(bridge, &ConnectionManager::deviceConnectionEstablished, devices,
            &DeviceManager::onConnectionRequestSucceed, queued);
    connect(bridge, &ConnectionManager::deviceConnectionFailed, devices, &DeviceManager::onConnectionRequestFailed,
            queued);
    // Directly: the start's own attempt is under way before the window's first frame.
    connect(bridge, &ConnectionManager::connectingByItself, devices, &DeviceManager::onConnectingByItself,
            Qt::DirectConnection);
    connect(devices, &DeviceManager::requestAvailableDevices, bridge, &ConnectionManager::onRequestAvailableDevices,
            queued);
    connect(devices, &DeviceManager::disconnectConnectedDevice, bridge, &ConnectionManager::onDisconnect, queued);
    // A request raised while Backend is still being constructed waits as an event until the
    // bridge's thread processes its queue, so it does not run inside the constructor.
    connect(devices, &DeviceManager::connectDevice, bridge, &ConnectionManager::onConnectDevice, queued);

    // The setlist being played steers the songs.
    connect(&mSetlistsManager, &SetlistsUiManager::currSetlistIndexChanged, &mSongsManager,
            &SongsManager::onCurrSetlistIndexChanged);
    // This index is the song's place within the setlist, while the connection above carries the
    // choice of setlist. The setlist model is fetched once, so the connection stays with the
    // object returned here.
    connect(mSetlistsManager.getSetlistModel(), &SetlistModel::currSongIndexChanged, &mSongsManager,
            &SongsManager::onCurrSetlistSongIndexChanged);

    // The assignment filter follows the chain.
    auto* const filter = &mNodesWithoutParamsAssignmentFilter;
    // The filter is built on the chain model but fed from the hub. Its connections come after the
    // chain model's for the same signals, so when it handles an inserted or removed node the chain
    // model has already taken in that change. Moved above them, it would read the chain as it was
    // before.
    connect(device, &DeviceUiModel::currentSignalChainChanged, filter,
            [filter](zorv::SignalChain const& signalChain) { filter->onCurrentSignalChainChanged(signalChain); });
    connect(device, &DeviceUiModel::nodeInserted, filter,
            [filter](zorv::NodeData const& node, NodeId const& position) { filter->onNodeInserted(node, position); });
    connect(device, &DeviceUiModel::nodeRemoved, filter, [filter](NodeId const& node) { filter->onNodeRemoved(node); });
    connect(device, &DeviceUiModel::nodeReplaced, filter,
            [filter](zorv::NodeData const& node, NodeId const& replaced) { filter->onNodeReplaced(node, replaced); });

    // Kept last, because it adds further listeners to presetLoaded, presetMoved and the list
    // signals. The footswitch adapters hold references to the selector, the navigator, the chain
    // model and the songs, and direct slots run in connection order; called earlier, the display
    // could be refreshed from the names and positions of the previous state.
    setupFootswitchSignals();
}

