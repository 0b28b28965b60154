#pragma once

#include "Shared/PresetTypes.h"

#include <map>

namespace zorv {

// The preset list a browsing tab shows presets from: favourites, songs and setlists all refer to user
// presets.
extern const std::map<TabType, PresetListType> kTabTypeToPresetListType;

// True when the tab shows presets of the list. A tab the map does not know equals no list.
bool operator==(TabType tab, PresetListType list);
bool operator==(PresetListType list, TabType tab);

} // namespace zorv
