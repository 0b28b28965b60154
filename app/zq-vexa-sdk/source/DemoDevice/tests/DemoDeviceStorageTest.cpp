/*
 * Opens demo device storages on a temporary SQLite file or a private database, runs request
 * objects against them and compares the resulting rows as short text lines. Most tests start from
 * the seeded content, change it through requests and read it back, often through a second storage
 * on the same file to show that the change reached it. Where no request can produce a state, such
 * as a planted oversized name or a trigger, a separate SQLite connection edits the file directly.
 * Changes of several statements go through a transaction object, which undoes them unless commit()
 * is called before it is destroyed.
 */
#include "DemoDevice/DemoDeviceStorage.h"
#include "DemoDevice/DemoDeviceStorageRequests.h"
#include "DemoDevice/tests/TempDir.h"
#include "dsp4-utility/Exception.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorv::test {
namespace {

// Takes the request by value so that tests can write it as a temporary, while execute() gets a
// named object. The result type follows from the request: a list, a single row that may be absent,
// or a number.
template <typename Request>
auto run(DemoDeviceStorage& storage, Request request)
{
    return storage.execute(request);
}

// Writes each entry as row id, slot, name and creation number, then its flags. Row 3 of the seed
// becomes "3 3 Guitar Parallel 1 c3 empty": the 1 before c3 belongs to the name.
std::vector<std::string> userPresetLines(DemoDeviceStorage& storage)
{
    std::vector<std::string> lines;
    for (const PresetListEntry& entry : run(storage, UserPresetsRequest())) {
        lines.push_back(std::to_string(entry.id) + " " + std::to_string(entry.slot) + " " +
                        entry.displayName + " c" + std::to_string(entry.createdAt) +
                        (entry.isEmpty ? " empty" : "") + (entry.isFavorite ? " favorite" : ""));
    }
    return lines;
}

// Each favourite as "position<-user slot".
std::vector<std::string> favoriteLines(DemoDeviceStorage& storage)
{
    std::vector<std::string> lines;
    for (const FavoriteListEntry& entry : run(storage, FavoritePresetsRequest())) {
        lines.push_back(std::to_string(entry.favoriteSlot) + "<-" + std::to_string(entry.presetSlot));
    }
    return lines;
}

int count(DemoDeviceStorage& storage, StorageTable table)
{
    return run(storage, NumOfTableRowsRequest(table));
}

// The database file as a second connection sees it, for what the storage offers no request for.
void executeDirectly(const std::filesystem::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    // ASSERT returns from this helper only, not from the test that called it, and compiles only in
    // a function returning void.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // EXPECT rather than ASSERT, so that a failing statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives the text of the exception, or "opened" when there was none, so a search for an error text
// fails as well if the opening unexpectedly succeeds. The storage is closed again before the
// function returns.
std::string openingError(const std::filesystem::path& file)
{
    try {
        DemoDeviceStorage storage(file);
    } catch (const Exception& e) {
        return e.what();
    }
    return "opened";
}

// In the seed each row id equals its slot and its creation number. Slots 1, 2, 4, 6 and 7 are
// favourites, which the favourite numbers in the tests below build on.
const std::vector<std::string> kSeededUserPresets{
    "1 1 Guitar Mic Parallel c1 favorite", "2 2 Guitar Series c2 favorite", "3 3 Guitar Parallel 1 c3 empty",
    "4 4 Guitar Parallel 2 c4 favorite",   "5 5 Guitar Split c5 empty",     "6 6 Mic Split c6 favorite",
    "7 7 Mic Series c7 favorite",          "8 8 Guitar Mic Mix V1 c8",      "9 9 Guitar Mic Mix V2 c9 empty",
    "10 10 Guitar Mic Mix V3 c10",
};

class DemoDeviceStorageTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an unusable
    // directory.
    void SetUp() override { ASSERT_TRUE(dir.valid()); }

    TempDir dir;
    // Declared after dir because its initializer calls dir.
    std::filesystem::path file = dir.file("presets.db");
};

TEST_F(DemoDeviceStorageTest, ANewFileIsCreatedAndSeeded)
{
    DemoDeviceStorage storage(file);
    EXPECT_TRUE(std::filesystem::exists(file));

    EXPECT_EQ(userPresetLines(storage), kSeededUserPresets);
    // Favourites are numbered 1 to 5 without gaps, independent of the user slots they point to:
    // the third favourite is user slot 4.
    EXPECT_EQ(favoriteLines(storage), (std::vector<std::string>{"1<-1", "2<-2", "3<-4", "4<-6", "5<-7"}));

    const auto current = run(storage, CurrentPresetRequest());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, 1);
    EXPECT_EQ(current->slot, 1);
    EXPECT_EQ(current->displayName, "Guitar Mic Parallel");
    // The two names have different sources: displayName comes from the user preset, name from the
    // current preset row. They agree only until one of them is changed.
    EXPECT_EQ(current->name, "Guitar Mic Parallel");
    EXPECT_FALSE(current->isDirty);
    EXPECT_TRUE(current->isFavorite);
    EXPECT_FALSE(current->isEmpty);
    EXPECT_EQ(current->createdAt, 1);
    EXPECT_EQ(current->tabType, TabType::UserPresets);

    EXPECT_EQ(count(storage, StorageTable::UserPresets), 10);
    EXPECT_EQ(count(storage, StorageTable::CurrentPreset), 1);
    EXPECT_EQ(count(storage, StorageTable::FavoritePresets), 5);

    const auto entry = run(storage, UserPresetsRequest()).front();
    EXPECT_EQ(entry.activeColor, RgbColor::NotSet);
    EXPECT_EQ(entry.inactiveColor, RgbColor::NotSet);
}

TEST_F(DemoDeviceStorageTest, OpeningAgainKeepsEveryChangeAndSeedsNothing)
{
    {
        // The inner block closes this storage before the next one opens, so what is read
        // afterwards comes from the file.
        DemoDeviceStorage storage(file);
        run(storage, StoreCurrentPresetRequest(4, "Working copy", true, TabType::FavoritePresets));
        run(storage, RemoveFavoriteRequest(2));
    }
    DemoDeviceStorage storage(file);
    EXPECT_EQ(count(storage, StorageTable::UserPresets), 10);
    EXPECT_EQ(count(storage, StorageTable::CurrentPreset), 1);
    // Five seeded favourites less the removed one; seeding again would bring the count, or the
    // other two counts, out of step.
    EXPECT_EQ(count(storage, StorageTable::FavoritePresets), 4);
    const auto current = run(storage, CurrentPresetRequest());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->slot, 4);
    // The stored preset id 4 selects the user preset's name, while "Working copy" stays in the
    // current preset row.
    EXPECT_EQ(current->displayName, "Guitar Parallel 2");
    EXPECT_EQ(current->name, "Working copy");
    EXPECT_TRUE(current->isDirty);
    EXPECT_EQ(current->tabType, TabType::FavoritePresets);
}

TEST_F(DemoDeviceStorageTest, AnEmptyPathGivesEachStorageAPrivateDatabase)
{
    // Both are open at the same time, so a shared database would show the removal in the second
    // one too.
    DemoDeviceStorage first{std::filesystem::path()};
    DemoDeviceStorage second{std::filesystem::path()};
    run(first, RemoveFavoriteRequest(1));
    EXPECT_EQ(count(first, StorageTable::FavoritePresets), 4);
    EXPECT_EQ(count(second, StorageTable::FavoritePresets), 5);
    EXPECT_EQ(userPresetLines(second).size(), 10u);
}

TEST_F(DemoDeviceStorageTest, OpeningFailuresNameTheirStep)
{
    EXPECT_NE(openingError(dir.file("missing") / "presets.db")
                  .find("Could not open demo device storage with path: " +
                        (dir.file("missing") / "presets.db").string() + " and error: "),
              std::string::npos);

    const auto notADatabase = dir.file("garbage.db");
    // SQLite does not read the file's content when it opens it, so garbage is noticed at the first
    // statement, and the error names the creation step instead of the opening.
    std::ofstream(notADatabase) << std::string(4096, 'x');
    EXPECT_NE(openingError(notADatabase).find("Could not execute storage creation SQL: "), std::string::npos);

    // Without its current preset row the store is seeded again, and the favourites it still has reject
    // the seed's favourites. The seed is undone whole: a second set of user presets would otherwise make
    // the next opening succeed on a store with every slot twice.
    {
        DemoDeviceStorage storage(file);
    }
    executeDirectly(file, "DELETE FROM CurrentPreset;");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_NE(openingError(file).find("Could not execute storage initialization SQL: "),
                  std::string::npos);
    }
    // With its row back, the store opens without being seeded. The row must name an existing user
    // preset, here 3, because otherwise the request below finds no current preset and its result
    // could not be dereferenced.
    executeDirectly(file,
                    "INSERT INTO CurrentPreset(presetId, name, isDirty, tabType) VALUES (3, 'Back', 0, 1);");
    DemoDeviceStorage storage(file);
    EXPECT_EQ(userPresetLines(storage), kSeededUserPresets);
    EXPECT_EQ(count(storage, StorageTable::FavoritePresets), 5);
    EXPECT_EQ(run(storage, CurrentPresetRequest())->name, "Back");
}

// The file is input like any other: a value larger than the store ever writes is refused rather than read
// into memory, and a text too long to store leaves the stored one alone instead of replacing it by NULL.
TEST_F(DemoDeviceStorageTest, OversizedValuesAreRefused)
{
    {
        DemoDeviceStorage storage(file);
    }
    // SQLite's printf repeats the character as often as the precision says, giving a name of
    // 100000 bytes in slot 5 alone; slot 4 must stay readable.
    executeDirectly(file, "UPDATE UserPresets SET displayName = printf('%.*c', 100000, 'x') WHERE slot = 5;");
    DemoDeviceStorage storage(file);
    EXPECT_THROW(run(storage, UserPresetForSlotRequest(5)), Exception);
    const auto entry = run(storage, UserPresetForSlotRequest(4));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->displayName, "Guitar Parallel 2");

    const std::string tooLong(5000, 'y');
    EXPECT_THROW(run(storage, StoreCurrentPresetRequest(4, tooLong, true, TabType::UserPresets)), Exception);
    auto renamed = *entry;
    renamed.displayName = tooLong;
    EXPECT_THROW(run(storage, UpdateUserPresetRequest(renamed)), Exception);
    // Both refused writes aimed at slot 4, so the seeded current preset, slot 1 and not dirty,
    // must still be there along with the old name of slot 4.
    const auto current = run(storage, CurrentPresetRequest());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name, "Guitar Mic Parallel");
    EXPECT_FALSE(current->isDirty);
    EXPECT_EQ(run(storage, UserPresetForSlotRequest(4))->displayName, "Guitar Parallel 2");
}

// A name is stored only when every row that holds it can be read back: the widest row, the current preset,
// holds two names. A longer one is refused when stored, and a row that cannot be read (planted in the file)
// fails the request instead of ending the list early.
TEST_F(DemoDeviceStorageTest, ANameIsStoredOnlyWhenItsRowsCanBeReadBack)
{
    DemoDeviceStorage storage(file);
    // Slot 1 is a favourite and the current preset: its name is in every list.
    auto entry = run(storage, UserPresetForSlotRequest(1));
    ASSERT_TRUE(entry);
    // 2001 is one byte more than the longest name accepted below; 4087 is the length that the next
    // test plants directly in the file to make the lists unreadable.
    for (const std::size_t bytes : {std::size_t{4087}, std::size_t{2001}}) {
        SCOPED_TRACE(bytes);
        auto renamed = *entry;
        renamed.displayName = std::string(bytes, 'n');
        EXPECT_THROW(run(storage, UpdateUserPresetRequest(renamed)), Exception);
        EXPECT_THROW(run(storage, StoreCurrentPresetRequest(entry->id, renamed.displayName, true,
                                                            TabType::UserPresets)),
                     Exception);
        // Checked after each length: a refused name must neither change a row nor keep the lists
        // from being read.
        EXPECT_EQ(userPresetLines(storage), kSeededUserPresets);
        EXPECT_EQ(favoriteLines(storage).size(), 5u);
    }

    const std::string longest(2000, 'l');
    auto renamed = *entry;
    renamed.displayName = longest;
    run(storage, UpdateUserPresetRequest(renamed));
    // Now the current preset row carries the name twice, 2000 bytes from the user preset and 2000
    // of its own, which is the widest row a request has to read.
    run(storage, StoreCurrentPresetRequest(entry->id, longest, true, TabType::UserPresets));
    for (int reopen = 0; reopen < 2; ++reopen) {
        DemoDeviceStorage again(file);
        // The first pass reads through the storage that wrote the names, the second through a new
        // one on the same file.
        DemoDeviceStorage& store = reopen == 0 ? storage : again;
        ASSERT_EQ(run(store, UserPresetsRequest()).size(), 10u);
        EXPECT_EQ(run(store, UserPresetsRequest()).front().displayName, longest);
        ASSERT_EQ(run(store, FavoritePresetsRequest()).size(), 5u);
        EXPECT_EQ(run(store, FavoritePresetsRequest()).front().displayName, longest);
        const auto current = run(store, CurrentPresetRequest());
        ASSERT_TRUE(current);
        EXPECT_EQ(current->name, longest);
        EXPECT_EQ(current->displayName, longest);
    }
}

TEST_F(DemoDeviceStorageTest, ARowThatCannotBeReadFailsTheRequest)
{
    {
        DemoDeviceStorage storage(file);
    }
    // Within the length limit for the row as stored, beyond it for the rows of the lists.
    executeDirectly(file, "UPDATE UserPresets SET displayName = printf('%.*c', 4087, 'x') WHERE slot = 2;");
    // The opening itself succeeds; the planted row fails only the requests that read it.
    DemoDeviceStorage storage(file);
    // Slot 2 is also a favourite, so both lists run into the oversized name.
    EXPECT_THROW(run(storage, UserPresetsRequest()), Exception);
    EXPECT_THROW(run(storage, FavoritePresetsRequest()), Exception);
    // The other rows are still served one by one.
    const auto other = run(storage, UserPresetForSlotRequest(4));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->displayName, "Guitar Parallel 2");
}

// Names are bound, never spliced into SQL: quotes, SQL and odd bytes come back exactly as written.
TEST_F(DemoDeviceStorageTest, NamesStayData)
{
    DemoDeviceStorage storage(file);
    // The name with a zero byte is built with its length, 10, since a plain literal would end at
    // that byte and leave only "nul".
    const std::vector<std::string> names{
        "Robert'); DROP TABLE UserPresets;--",
        "\"quoted\" and 'single' ?1 ?2 %s %n",
        "K\xC3\xB6ln \xE2\x99\xAB",
        std::string("nul\0inside", 10),
        "",
    };
    for (const std::string& name : names) {
        auto entry = run(storage, UserPresetForSlotRequest(8));
        ASSERT_TRUE(entry);
        entry->displayName = name;
        // The name is written along two paths, into the user preset and into the current preset
        // row, and both are read back below.
        run(storage, UpdateUserPresetRequest(*entry));
        run(storage, StoreCurrentPresetRequest(entry->id, name, true, TabType::UserPresets));

        const auto stored = run(storage, UserPresetForSlotRequest(8));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->displayName, name);
        const auto current = run(storage, CurrentPresetRequest());
        ASSERT_TRUE(current);
        EXPECT_EQ(current->name, name);
    }
    // Had the first name been run as SQL, the table would be gone.
    EXPECT_EQ(count(storage, StorageTable::UserPresets), 10);
}

TEST_F(DemoDeviceStorageTest, SingleRowRequestsWithoutARowAreEmpty)
{
    DemoDeviceStorage storage(file);
    EXPECT_FALSE(run(storage, UserPresetForSlotRequest(11)));
    EXPECT_FALSE(run(storage, UserPresetForSlotRequest(-1)));
    // The argument is a user slot, not a favourite number: favourite 3 exists, but user slot 3 is
    // not a favourite. The request for the number itself answers -1 in that case, as it returns a
    // plain int.
    EXPECT_FALSE(run(storage, GetFavoritePresetsRequest(3)));
    EXPECT_EQ(run(storage, PresetToFavoriteSlotRequest(3)), -1);

    // User slot 6 is the fourth favourite, so the entry's own id and its favourite slot are 4,
    // while the preset id and the preset slot are 6.
    const auto favorite = run(storage, GetFavoritePresetsRequest(6));
    ASSERT_TRUE(favorite);
    EXPECT_EQ(favorite->presetId, 6);
    EXPECT_EQ(favorite->id, 4);
    EXPECT_EQ(favorite->favoriteSlot, 4);
    EXPECT_EQ(favorite->presetSlot, 6);
    EXPECT_EQ(favorite->displayName, "Mic Split");

    // A current preset row that refers to no user preset has no current preset.
    run(storage, StoreCurrentPresetRequest(99, "Lost", false, TabType::UserPresets));
    EXPECT_FALSE(run(storage, CurrentPresetRequest()));
}

TEST_F(DemoDeviceStorageTest, AddingAndRemovingFavorites)
{
    DemoDeviceStorage storage(file);
    // A new favourite goes behind the last one: five are seeded, so user slot 9 becomes number 6.
    run(storage, AddFavoriteRequest(9));
    EXPECT_EQ(run(storage, PresetToFavoriteSlotRequest(9)), 6);
    // Twice: the preset stays one favourite.
    run(storage, AddFavoriteRequest(9));
    // No user preset in the slot: nothing is inserted.
    run(storage, AddFavoriteRequest(42));
    EXPECT_EQ(favoriteLines(storage),
              (std::vector<std::string>{"1<-1", "2<-2", "3<-4", "4<-6", "5<-7", "6<-9"}));

    // Removal goes by user slot and leaves a gap at favourite 3; the other numbers stay as they
    // are.
    run(storage, RemoveFavoriteRequest(4));
    EXPECT_EQ(favoriteLines(storage), (std::vector<std::string>{"1<-1", "2<-2", "4<-6", "5<-7", "6<-9"}));
    // Closes the gap and keeps the order: favourites 4, 5 and 6 become 3, 4 and 5.
    run(storage, ValidateFavoriteSlotsRequest());
    EXPECT_EQ(favoriteLines(storage), (std::vector<std::string>{"1<-1", "2<-2", "3<-6", "4<-7", "5<-9"}));
    EXPECT_FALSE(run(storage, UserPresetForSlotRequest(4))->isFavorite);
}

TEST_F(DemoDeviceStorageTest, MovingFavorites)
{
    struct Case
    {
        int from;
        int to;
        std::vector<std::string> favorites;
    };
    // Both numbers are favourite slots. Moving 2 to 4 puts user slot 2 on favourite 4 and shifts
    // favourites 3 and 4 down to 2 and 3; moving 4 to 2 shifts favourites 2 and 3 up instead. The
    // last two cases move across the whole list.
    const std::vector<Case> cases{
        {2, 4, {"1<-1", "2<-4", "3<-6", "4<-2", "5<-7"}},
        {4, 2, {"1<-1", "2<-6", "3<-2", "4<-4", "5<-7"}},
        {1, 5, {"1<-2", "2<-4", "3<-6", "4<-7", "5<-1"}},
        {5, 1, {"1<-7", "2<-1", "3<-2", "4<-4", "5<-6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // A private database for each case, so that each starts from the seeded order.
        DemoDeviceStorage storage{std::filesystem::path()};
        run(storage, MoveFavoritePresetsRequest(c.from, c.to));
        EXPECT_EQ(favoriteLines(storage), c.favorites);
    }
}

// Each row id with its slot, in row id order.
std::vector<std::string> slotsById(DemoDeviceStorage& storage)
{
    std::vector<std::string> lines;
    // Looks for ids 1 to 10 one after another, because the list's order need not be that of the
    // ids once slots have moved. Rows sharing a slot in the middle of a move are both shown.
    for (int id = 1; id <= 10; ++id) {
        for (const PresetListEntry& entry : run(storage, UserPresetsRequest())) {
            if (entry.id == id) {
                lines.push_back(std::to_string(id) + "@" + std::to_string(entry.slot));
            }
        }
    }
    return lines;
}

TEST_F(DemoDeviceStorageTest, MovingUserPresetsShiftsOnlyThoseBetween)
{
    DemoDeviceStorage storage(file);
    // The moved preset's own row is left for the caller, who puts it on its new slot by row id.
    run(storage, MoveUserPresetsRequest(3, 6));
    // Rows 4, 5 and 6 moved down to slots 3, 4 and 5, while row 3 kept its slot. Until it is
    // updated, slot 3 is held by rows 3 and 4 and slot 6 by none.
    EXPECT_EQ(slotsById(storage), (std::vector<std::string>{"1@1", "2@2", "3@3", "4@3", "5@4", "6@5", "7@7",
                                                            "8@8", "9@9", "10@10"}));
    // Taken from the list because slot 3 is ambiguous at this point; the check of the id below
    // makes sure that it is row 3 and not row 4.
    auto moved = run(storage, UserPresetsRequest())[2];
    ASSERT_EQ(moved.id, 3);
    moved.slot = 6;
    run(storage, UpdateUserPresetRequest(moved));

    // The opposite direction: rows 4, 5 and 6 go up again to slots 4, 5 and 6, and row 3 stays on
    // slot 6 beside row 6 until its caller updates it.
    run(storage, MoveUserPresetsRequest(6, 3));
    EXPECT_EQ(slotsById(storage), (std::vector<std::string>{"1@1", "2@2", "3@6", "4@4", "5@5", "6@6", "7@7",
                                                            "8@8", "9@9", "10@10"}));
}

// The writes of one change are kept together or not at all: a statement refused part-way (here by a
// trigger, as a failing disk would) undoes the statements before it, and so does a change never committed.
// Outside a change the same refusal stays the silent no-op of a single statement.
TEST_F(DemoDeviceStorageTest, AChangeIsKeptWholeOrNotAtAll)
{
    const std::vector<std::string> seeded{"1@1", "2@2", "3@3", "4@4", "5@5",
                                          "6@6", "7@7", "8@8", "9@9", "10@10"};
    DemoDeviceStorage storage(file);
    // Copied before the move, while slot 1 still leads to row 1; later the row is found by its id.
    auto moved = *run(storage, UserPresetForSlotRequest(1));
    moved.slot = 10;
    // The trigger fires only for updates that set displayName, so the shifting of slots passes and
    // the update of the moved preset is refused after it.
    executeDirectly(file, "CREATE TRIGGER refused BEFORE UPDATE OF displayName ON UserPresets "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    {
        DemoDeviceStorage::Transaction change(storage);
        run(storage, MoveUserPresetsRequest(1, 10));
        // Inside a change the refusal is thrown. The block then ends without a commit, which also
        // takes back the shift made by the line above.
        EXPECT_THROW(run(storage, UpdateUserPresetRequest(moved)), Exception);
    }
    EXPECT_EQ(slotsById(storage), seeded);
    run(storage, UpdateUserPresetRequest(moved));
    EXPECT_EQ(slotsById(storage), seeded);

    // Without the trigger both writes succeed, so in the next block only the absent commit can
    // undo them.
    executeDirectly(file, "DROP TRIGGER refused;");
    {
        DemoDeviceStorage::Transaction change(storage);
        run(storage, MoveUserPresetsRequest(1, 10));
        run(storage, UpdateUserPresetRequest(moved));
        // A second change on the same storage is refused while the first is open.
        EXPECT_THROW(DemoDeviceStorage::Transaction nested(storage), Exception);
    }
    EXPECT_EQ(slotsById(storage), seeded);
    {
        DemoDeviceStorage::Transaction change(storage);
        run(storage, MoveUserPresetsRequest(1, 10));
        run(storage, UpdateUserPresetRequest(moved));
        // Must come after the last write; the destructor then leaves the committed rows alone.
        change.commit();
    }
    // Row 1 went to slot 10 and rows 2 to 10 each moved down by one.
    const std::vector<std::string> movedSlots{"1@10", "2@1", "3@2", "4@3", "5@4",
                                              "6@5",  "7@6", "8@7", "9@8", "10@9"};
    EXPECT_EQ(slotsById(storage), movedSlots);
    DemoDeviceStorage again(file);
    EXPECT_EQ(slotsById(again), movedSlots);
}

TEST_F(DemoDeviceStorageTest, WriteRequestsRefuseRows)
{
    // These requests only write and yield no rows, so step() has nothing to read and throws with
    // the name of its own type. A new write request needs a case here.
    const std::vector<std::pair<std::function<void(DemoDeviceStorage::Row&)>, std::string>> cases{
        {[](auto& row) { StoreCurrentPresetRequest(1, "", false, TabType::UserPresets).step(row); },
         "StoreCurrentPresetRequest::step() should not be called"},
        {[](auto& row) { UpdateUserPresetRequest(PresetListEntry()).step(row); },
         "UpdateUserPresetRequest::step() should not be called"},
        {[](auto& row) { MoveUserPresetsRequest(1, 2).step(row); },
         "MoveUserPresetsRequest::step() should not be called"},
        {[](auto& row) { AddFavoriteRequest(1).step(row); },
         "AddFavoriteRequest::step() should not be called"},
        {[](auto& row) { RemoveFavoriteRequest(1).step(row); },
         "RemoveFavoriteRequest::step() should not be called"},
        {[](auto& row) { ValidateFavoriteSlotsRequest().step(row); },
         "ValidateFavoriteSlotsRequest::step() should not be called"},
        {[](auto& row) { MoveFavoritePresetsRequest(1, 2).step(row); },
         "MoveFavoritePresetsRequest::step() should not be called"},
    };
    for (const auto& [step, text] : cases) {
        DemoDeviceStorage::Row row{0};
        try {
            step(row);
            // Reached only when step() returned normally. An exception of a type outside Exception
            // is not caught here and fails the test through the framework.
            ADD_FAILURE() << "no exception for " << text;
        } catch (const Exception& e) {
            // A search instead of a comparison, so the exception may carry more text around the
            // message.
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace zorv::test
