// The connections of the footswitch models and the front panel. Made after the rest of the wiring, so that a
// loaded preset reaches the footswitch model after the preset lists it reads have taken it in.
#include "composition/Backend.h"

void Backend::setupFootswitchSignals()
{
    auto* const bridge = &mConnectionManager;
    auto* const device = &mDeviceUiModel;
    auto* const footswitches = &mFootswitchUiModel;
    auto const queued = Qt::QueuedConnection;

    // Favourites change which preset each preset footswitch loads.
    connect(device, &DeviceUiModel::favoritePresetAdded, footswitches, &FootswitchUiModel::onFavoritePresetsListChanged);
    connect(device, &DeviceUiModel::favoritePresetRemoved, footswitches,
            &FootswitchUiModel::onFavoritePresetsListChanged);
    connect(device, &DeviceUiModel::presetLoaded, footswitches, &FootswitchUiModel::onPresetLoaded);
    // The preset footswitches show the names of the listed presets: a list that arrives after the loaded
    // preset, or a renamed or moved entry, is shown at once rather than at the next preset load.
    auto* const updater = &mFootswitchDisplayUpdater;
    connect(device, &DeviceUiModel::userPresetListUpdated, updater, &FootswitchDisplayUpdater::refreshDisplay);
    connect(device, &DeviceUiModel::presetListEntriesChanged, updater, &FootswitchDisplayUpdater::refreshDisplay);
    connect(device, &DeviceUiModel::presetMoved, updater, &FootswitchDisplayUpdater::refreshDisplay);
    connect(device, &DeviceUiModel::favoritePresetListUpdated, updater, &FootswitchDisplayUpdater::refreshDisplay);
    connect(bridge, &ConnectionManager::songPresetAssigned, footswitches, &FootswitchUiModel::onSongPresetAssigned,
            queued);
    connect(bridge, &ConnectionManager::setlistSongsReceived, footswitches,
            &FootswitchUiModel::onSetlistsSongsReceived, queued);

    // The footswitch settings as the device reports them.
    auto* const settings = mGlobalSettings.footswitchSettings();
    connect(settings, &FootswitchUiSettings::presetModeLayoutChanged, footswitches,
            &FootswitchUiModel::onPresetModeLayoutChanged);
    connect(settings, &FootswitchUiSettings::defaultPresetColorChanged, footswitches,
            &FootswitchUiModel::onDefaultPresetFootswitchColorChanged);
    connect(settings, &FootswitchUiSettings::defaultPresetColorInactiveChanged, footswitches,
            &FootswitchUiModel::onDefaultPresetFootswitchColorInactiveChanged);
    connect(settings, &FootswitchUiSettings::songsModeLayoutChanged, footswitches,
            &FootswitchUiModel::onSongsModeLayoutChanged);
    connect(settings, &FootswitchUiSettings::songsLabelDisplayChanged, footswitches,
            &FootswitchUiModel::onSongsLabelDisplayChanged);
    connect(settings, &FootswitchUiSettings::effectsModeLayoutChanged, footswitches,
            &FootswitchUiModel::onEffectsModeLayoutChanged);
    connect(settings, &FootswitchUiSettings::modeLayoutChanged, footswitches, &FootswitchUiModel::onModeLayoutChanged);
    connect(settings, &FootswitchUiSettings::closeTunerOnPresetLoadChanged, footswitches,
            &FootswitchUiModel::onCloseTunerOnPresetLoadChanged);
    connect(mGlobalSettings.tunerSettings(), &TunerSettingsUiModel::activeChanged, footswitches,
            &FootswitchUiModel::onTunerActiveChanged);

    // A view acting as the footswitch encoders raises the same events as the device's front panel.
    connect(device, &DeviceUiModel::pressHardwareFootswitch, bridge, &ConnectionManager::frontPanelEncoderPressed);
    connect(device, &DeviceUiModel::holdHardwareFootswitch, bridge, &ConnectionManager::frontPanelEncoderHeld);
    connect(device, &DeviceUiModel::releaseHardwareFootswitch, bridge, &ConnectionManager::frontPanelEncoderReleased);
    connect(device, &DeviceUiModel::turnHardwareFootswitch, bridge, &ConnectionManager::frontPanelEncoderTurned);

    // The panel's reports arrive through the bridge's queued subscriptions. The brightness is reported on the
    // device worker thread and the panel is GUI-thread state, so it goes across in the panel's own context.
    mFrontPanel.setupConnections(bridge);
    auto* const panel = &mFrontPanel;
    connect(
        bridge, &ConnectionManager::displayBrightnessLevelChanged, panel,
        [panel](float normalized) { panel->setBrightness(FrontPanelBrightness(normalized)); }, queued);
}
