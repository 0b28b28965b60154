#pragma once

#include "settings/BluetoothSettingsUiModel.h"
#include "settings/FootswitchUiSettings.h"
#include "settings/GlobalEqUiSettings.h"
#include "settings/InputOutputUiSettings.h"
#include "settings/OutputMixerUiSettings.h"
#include "settings/TunerSettingsUiModel.h"
#include "settings/UserPreferencesUiModel.h"
#include "settings/WifiSettingsUiModel.h"

#include <QObject>

class SettingsManager;

// The views' one way to the device's global settings: the eight settings models, built over the parts of
// the device bridge's settings manager and kept for the model's whole life. GUI thread only.
class GlobalSettingsUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BluetoothSettingsUiModel* bluetoothSettings READ bluetoothSettings CONSTANT)
    Q_PROPERTY(UserPreferencesUiModel* userPreferences READ userPreferences CONSTANT)
    Q_PROPERTY(GlobalEqUiSettings* globalEqSettings READ globalEqSettings CONSTANT)
    Q_PROPERTY(FootswitchUiSettings* footswitchSettings READ footswitchSettings CONSTANT)
    Q_PROPERTY(TunerSettingsUiModel* tunerSettings READ tunerSettings CONSTANT)
    Q_PROPERTY(OutputMixerUiSettings* outputMixerSettings READ outputMixerSettings CONSTANT)
    Q_PROPERTY(InputOutputUiSettings* ioSettings READ ioSettings CONSTANT)
    Q_PROPERTY(WifiSettingsUiModel* wifiSettings READ wifiSettings CONSTANT)

public:
    // The manager is not owned, must not be null and must outlive the model. Throws what building a
    // settings model throws (std::invalid_argument for a null manager).
    explicit GlobalSettingsUiModel(SettingsManager* settingsManager);

    BluetoothSettingsUiModel* bluetoothSettings() { return &mBluetoothSettings; }
    UserPreferencesUiModel* userPreferences() { return &mUserPreferences; }
    GlobalEqUiSettings* globalEqSettings() { return &mGlobalEqSettings; }
    FootswitchUiSettings* footswitchSettings() { return &mFootswitchSettings; }
    TunerSettingsUiModel* tunerSettings() { return &mTunerSettings; }
    OutputMixerUiSettings* outputMixerSettings() { return &mOutputMixerSettings; }
    InputOutputUiSettings* ioSettings() { return &mIoSettings; }
    WifiSettingsUiModel* wifiSettings() { return &mWifiSettings; }

private:
    // Construction order; destruction runs the other way.
    BluetoothSettingsUiModel mBluetoothSettings;
    UserPreferencesUiModel mUserPreferences;
    FootswitchUiSettings mFootswitchSettings;
    InputOutputUiSettings mIoSettings;
    GlobalEqUiSettings mGlobalEqSettings;
    OutputMixerUiSettings mOutputMixerSettings;
    TunerSettingsUiModel mTunerSettings;
    WifiSettingsUiModel mWifiSettings;
};
