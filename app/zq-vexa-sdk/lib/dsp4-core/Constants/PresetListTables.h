#pragma once

#include "Shared/PresetTypes.h"

#include <map>

// Browsing tab (zorv::TabType) -> the preset list (zorv::PresetListType) it shows, both as their wire
// numbers: favourites, songs and setlists all show user presets. Built before main and read-only
// afterwards.
extern const std::map<int, int> kTabTypeToPresetListType;

// The preset list of a tab. A tab outside 0-6 throws std::out_of_range "map::at:  key not found" (the text
// callers and logs see, whichever standard library is in use).
int getPresetListTypeOfTab(int tabType);

namespace zorv {

// A browsing tab equals the preset list it shows: the favourites, songs and setlists tabs equal the user
// presets list. A tab outside 0-6 throws like getPresetListTypeOfTab.
inline bool operator==(TabType tab, PresetListType list)
{
    return getPresetListTypeOfTab(static_cast<int>(tab)) == static_cast<int>(list);
}

inline bool operator==(PresetListType list, TabType tab)
{
    return tab == list;
}

} // namespace zorv
