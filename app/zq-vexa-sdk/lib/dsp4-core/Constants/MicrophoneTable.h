#pragma once

#include <string>
#include <utility>
#include <vector>

// A choice as shown: the text and a short text (empty in these lists).
using DisplayItem = std::pair<std::string, std::string>;

// The microphone selectors of the amp and cabinet units, in displayed order. Where a list map is given, its
// entry p is the position in the unit's own parameter list of the item displayed at position p; the other
// lists are displayed in the unit's own order. Built before main and read-only afterwards.
extern const std::vector<DisplayItem> kMicrophones;
extern const std::vector<int> kMicrophoneListMap;
extern const std::vector<DisplayItem> kMicPositions;
extern const std::vector<DisplayItem> kMicDistances;
extern const std::vector<DisplayItem> kMicAxes;
extern const std::vector<int> kMicAxisListMap;
