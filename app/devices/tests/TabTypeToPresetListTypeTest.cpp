/*
 * Checks the comparison of a tab with a preset list, which goes through a fixed map, by trying
 * each mapped tab against each list in both operand orders.
 */
#include "devices/TabTypeToPresetListType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zorv::PresetListType;
using zorv::TabType;

TEST(TabTypeToPresetListTypeTest, EachTabEqualsTheListItShowsAndNoOther)
{
    const std::vector<PresetListType> lists = {PresetListType::NotSet, PresetListType::UserPresets,
                                               PresetListType::FavoritePresets, PresetListType::CloudPresets,
                                               PresetListType::FactoryPresets};
    struct Case
    {
        TabType tab;
        PresetListType list;
    };
    const std::vector<Case> cases = {
        {TabType::NotSet, PresetListType::NotSet},
        {TabType::UserPresets, PresetListType::UserPresets},
        // Favourites, songs and setlists hold user presets.
        {TabType::FavoritePresets, PresetListType::UserPresets},
        {TabType::CloudPresets, PresetListType::CloudPresets},
        {TabType::FactoryPresets, PresetListType::FactoryPresets},
        {TabType::Songs, PresetListType::UserPresets},
        {TabType::Setlists, PresetListType::UserPresets},
    };
    // Ties the table to the map: an entry added to the map without a case here fails the test.
    EXPECT_EQ(zorv::kTabTypeToPresetListType.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        for (PresetListType list : lists) {
            // For Songs, the comparison must hold with UserPresets and fail with the other four,
            // FavoritePresets included.
            EXPECT_EQ(c.tab == list, list == c.list);
            EXPECT_EQ(list == c.tab, list == c.list);
        }
    }
    // A tab the map does not know equals no list.
    for (PresetListType list : lists) {
        // NotSet is among the lists, so an unknown tab must not fall back to it either.
        EXPECT_FALSE(static_cast<TabType>(7) == list);
    }
}

} // namespace
