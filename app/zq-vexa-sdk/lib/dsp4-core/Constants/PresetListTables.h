#pragma once

#include <map>

// Browsing tab (zorv::TabType) -> the preset list (zorv::PresetListType) it shows, both as their wire
// numbers: favourites, songs and setlists all show user presets. Built before main and read-only
// afterwards.
extern const std::map<int, int> kTabTypeToPresetListType;

// The preset list of a tab. A tab outside 0-6 throws std::out_of_range "map::at:  key not found" (the text
// callers and logs see, whichever standard library is in use).
int getPresetListTypeOfTab(int tabType);
