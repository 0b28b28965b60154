#pragma once

#include "Models/PresetDisplayData.h"

#include <cstdint>
#include <vector>

namespace zorv {

// The device's four preset lists as last reported. Written and read on the device object's worker thread.
struct PresetListModel
{
    std::vector<PresetDisplayData> userPresets;
    // The user preset slot of each favourite, in list order.
    std::vector<uint32_t> favoritePresets;
    std::vector<PresetDisplayData> factoryPresets;
    std::vector<PresetDisplayData> cloudPresets;

    bool userPresetsReceived = false;
    bool favoritePresetsReceived = false;
    bool factoryPresetsReceived = false;
    bool cloudPresetsReceived = false;

    bool isFullyInitialized() const
    {
        return userPresetsReceived && favoritePresetsReceived && factoryPresetsReceived &&
               cloudPresetsReceived;
    }
};

} // namespace zorv
