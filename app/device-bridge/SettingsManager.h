#pragma once

#include "device-bridge/IBluetoothSettingsManager.h"
#include "device-bridge/IFootswitchSettingsManager.h"
#include "device-bridge/IGlobalEqSettingsManager.h"
#include "device-bridge/IOSettingsManager.h"
#include "device-bridge/IOutputMixerManager.h"
#include "device-bridge/ITunerSettingsManager.h"
#include "device-bridge/IUserPreferencesManager.h"

// Every global setting of the device, as the settings models reach it.
class SettingsManager : public IUserPreferencesManager,
                        public IFootswitchSettingsManager,
                        public IOSettingsManager,
                        public IGlobalEqSettingsManager,
                        public IOutputMixerManager,
                        public ITunerSettingsManager,
                        public IBluetoothSettingsManager
{
};
