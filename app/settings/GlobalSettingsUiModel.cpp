/*
 * Builds the eight settings models, seven over the shared settings manager and the Wi-Fi one
 * without it, then fixes who owns them.
 */
#include "settings/GlobalSettingsUiModel.h"

#include "device-bridge/SettingsManager.h"

#include <QQmlEngine>

GlobalSettingsUiModel::GlobalSettingsUiModel(SettingsManager* settingsManager)
    : mBluetoothSettings(settingsManager), mUserPreferences(settingsManager),
      mFootswitchSettings(settingsManager), mIoSettings(settingsManager), mGlobalEqSettings(settingsManager),
      mOutputMixerSettings(settingsManager), mTunerSettings(settingsManager), mWifiSettings()
{
    // The models are members and die with this object, so the QML engine must not garbage-collect
    // one.
    for (QObject* model : std::initializer_list<QObject*>{
             &mBluetoothSettings, &mUserPreferences, &mGlobalEqSettings, &mFootswitchSettings, &mIoSettings,
             &mOutputMixerSettings, &mTunerSettings, &mWifiSettings}) {
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    }
}
