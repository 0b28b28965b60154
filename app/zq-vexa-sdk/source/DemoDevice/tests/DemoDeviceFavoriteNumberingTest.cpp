// The favourites' positions in the device's file after a favourite was moved: every request that removes a
// favourite renumbers the rest, and the file must then hold positions 1..n in the order they stood.
#include "DemoDevice/tests/DeviceFixture.h"
#include "DemoDevice/tests/StoreFile.h"
#include "DemoDevice/tests/TempDir.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;
using Helper = PresetMessageHelper;

class DemoDeviceFavoriteNumbering : public DeviceFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.valid()); }

    // Each favourite of the file as "position:user slot", by position.
    static std::string positions(const std::filesystem::path& file)
    {
        SecondConnection store(file);
        return store.rows(
            "SELECT fav.slot || ':' || usr.slot FROM FavoritePresets fav INNER JOIN UserPresets usr "
            "ON fav.presetId = usr.id ORDER BY fav.slot, fav.id;");
    }

    TempDir dir;
};

// The seeded favourites are the user slots 1 2 4 6 7, their row ids in position order. Moving the first to
// the third place (2 4 1 6 7) leaves the row ids out of that order, which each removal then renumbers across.
// Every case removes the favourite of user slot 2, now at position 1, so that every position after it
// changes.
TEST_F(DemoDeviceFavoriteNumbering, ARemovalAfterAMoveNumbersTheRestInTheOrderTheyStood)
{
    struct Case
    {
        const char* removal;
        std::function<std::unique_ptr<QuarneMessageZQV>()> request;
    };
    const std::vector<Case> cases{
        {"remove the favourite", [] { return Helper::getRemoveFavorite(2); }},
        {"save the loaded preset onto the favourite's slot", [] { return Helper::getSaveCurrentPreset(2); }},
        {"clear the favourite's slot", [] { return Helper::getClearUserPreset(2); }},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removal);
        const auto path = dir.file("device" + std::to_string(++file) + ".db");
        buildDevice(path);
        ASSERT_EQ(exchange(Helper::getMoveFavorite(1, 3)), Lines{"FavoriteMoved 1->3"});
        ASSERT_EQ(positions(path), "1:2\n2:4\n3:1\n4:6\n5:7\n");

        const Lines answers = exchange(c.request());
        ASSERT_NE(std::find(answers.begin(), answers.end(), "FavoriteRemoved 1<-2"), answers.end())
            << testing::PrintToString(answers);
        EXPECT_EQ(positions(path), "1:4\n2:1\n3:6\n4:7\n");

        // The numbering is the file's: after a restart a move by position moves one favourite.
        buildDevice(path);
        EXPECT_EQ(exchange(Helper::getFavoriteListRequest()), Lines{"Favorites: 4 1 6 7"});
        EXPECT_EQ(exchange(Helper::getMoveFavorite(2, 4)), Lines{"FavoriteMoved 2->4"});
        EXPECT_EQ(positions(path), "1:4\n2:6\n3:7\n4:1\n");
    }
}

// A file that a removal after a move numbered wrongly (two favourites at position 2, none at 1) is mended
// when the device opens it: the positions are 1..n again, two that shared one in the order of their rows, and
// a move by position moves one favourite.
TEST_F(DemoDeviceFavoriteNumbering, AFileWithTwoFavoritesAtOnePositionIsRenumberedWhenOpened)
{
    const auto path = dir.file("device.db");
    buildDevice(path);
    device.reset();
    {
        SecondConnection store(path);
        store.execute("DELETE FROM FavoritePresets WHERE presetId = 2;");
        store.execute("UPDATE FavoritePresets SET slot = slot - 1 WHERE presetId IN (4, 6, 7);");
        store.execute("UPDATE FavoritePresets SET slot = 2 WHERE presetId = 1;");
    }
    ASSERT_EQ(positions(path), "2:1\n2:4\n3:6\n4:7\n");

    buildDevice(path);
    EXPECT_EQ(positions(path), "1:1\n2:4\n3:6\n4:7\n");
    EXPECT_EQ(exchange(Helper::getMoveFavorite(2, 4)), Lines{"FavoriteMoved 2->4"});
    EXPECT_EQ(positions(path), "1:1\n2:6\n3:7\n4:4\n");
}

} // namespace
} // namespace zorv::test
