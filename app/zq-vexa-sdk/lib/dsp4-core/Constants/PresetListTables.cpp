/*
 * Finds a browsing tab's preset list in a fixed table of wire numbers.
 */
#include "dsp4-core/Constants/PresetListTables.h"

#include <stdexcept>

const std::map<int, int> kTabTypeToPresetListType = {
    {0, 0}, // NotSet
    {1, 1}, // UserPresets
    {2, 1}, // FavoritePresets
    {3, 3}, // CloudPresets
    {4, 4}, // FactoryPresets
    {5, 1}, // Songs
    {6, 1}, // Setlists
};

int getPresetListTypeOfTab(int tabType)
{
    const auto it = kTabTypeToPresetListType.find(tabType);
    if (it == kTabTypeToPresetListType.end()) {
        // The two spaces are part of the text; tab 7, for example, ends here.
        throw std::out_of_range("map::at:  key not found");
    }
    return it->second;
}
