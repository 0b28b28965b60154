#pragma once

#include "Interfaces/WifiInterface.h"
#include "Shared/MixerTypes.h"
#include "Shared/WifiTypes.h"

#include <QMetaType>

#include <cstdint>
#include <map>

// The state of one output-mixer channel as the device reports it.
struct OutputChannelState
{
    float faderLevel = 0.0f;
    bool linkedToMasterLevel = false;
    bool stereo = false;
    bool muteActive = false;
    bool soloActive = false;
    bool cutActive = false;
    bool monoOutActive = false;
    bool globalEqActive = false;
    // Only the sources the device reported.
    std::map<zorv::StereoOutputChannelSource, bool> sources;
    bool preEnabled = false;
};

// One meter reading of an output-mixer channel. The sums of squares are the device's; the models turn them
// into levels.
struct OutputChannelData
{
    uint32_t blockTimestamp = 0;
    float sumSquaresLeft = 0.0f;
    float sumSquaresRight = 0.0f;
    bool clipLeft = false;
    bool clipRight = false;
};

// The ten global EQ band levels; the macro cannot take the map's comma.
using GlobalEqBandLevels = std::map<zorv::ZQVGlobalEQBands, float>;

// The mixer's and the Wi-Fi's values as the bridge's reports carry them to queued subscribers.
Q_DECLARE_METATYPE(OutputChannelState)
Q_DECLARE_METATYPE(OutputChannelData)
Q_DECLARE_METATYPE(zorv::MixerOutputID)
Q_DECLARE_METATYPE(zorv::StereoOutputChannelSource)
Q_DECLARE_METATYPE(zorv::UserEq)
Q_DECLARE_METATYPE(GlobalEqBandLevels)
Q_DECLARE_METATYPE(zorv::WifiStatus)
Q_DECLARE_METATYPE(zorv::WifiSecurity)
Q_DECLARE_METATYPE(zorv::WifiNetworkList)
