#include "settings/FrontPanelFootswitches.h"

#include "settings/SettingsGuard.h"

#include <array>

int frontPanelFootswitchForIndex(unsigned int index, const char* outOfRangeText)
{
    // Footswitch1, 2, 3 on the upper row and 6, 7, 8 on the lower one.
    static constexpr std::array<int, 6> kFootswitches{2, 3, 4, 7, 8, 9};
    if (index >= kFootswitches.size()) {
        settingsLog(spdlog::level::warn, outOfRangeText);
        return kFootswitches[0];
    }
    return kFootswitches[index];
}
