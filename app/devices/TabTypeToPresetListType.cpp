/*
 * Compares a browsing tab with a preset list through one lookup table, in either operand order.
 */
#include "devices/TabTypeToPresetListType.h"

namespace zorv {

const std::map<TabType, PresetListType> kTabTypeToPresetListType = {
    {TabType::NotSet, PresetListType::NotSet},
    {TabType::UserPresets, PresetListType::UserPresets},
    {TabType::FavoritePresets, PresetListType::UserPresets},
    {TabType::CloudPresets, PresetListType::CloudPresets},
    {TabType::FactoryPresets, PresetListType::FactoryPresets},
    {TabType::Songs, PresetListType::UserPresets},
    {TabType::Setlists, PresetListType::UserPresets},
};

bool operator==(TabType tab, PresetListType list)
{
    const auto entry = kTabTypeToPresetListType.find(tab);
    return entry != kTabTypeToPresetListType.end() && entry->second == list;
}

bool operator==(PresetListType list, TabType tab)
{
    // The tab stays on the left to reach the overload above; the other order would call this one
    // without end.
    return tab == list;
}

} // namespace zorv
