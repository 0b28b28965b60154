#pragma once

#include "Models/PresetDisplayData.h"
#include "Shared/PresetTypes.h"

#include <cstdint>

namespace zorv {

// One changed entry of a preset list: which list, which slot, and what the slot now holds.
struct PresetSlot
{
    PresetListType listType = PresetListType::NotSet;
    uint32_t slot = 0;
    PresetDisplayData presetData;
};

// One changed favourite: the favourite position, the user slot it points to and that user preset's entry,
// so that a view can redraw the favourite without looking the user list up itself.
struct FavoriteSlot
{
    uint32_t favoriteSlot = 0;
    uint32_t presetSlot = 0;
    PresetDisplayData presetData;
};

} // namespace zorv
