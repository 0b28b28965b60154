/*
 * Holds the SQL of the preset store, one request class per statement, and turns result rows into
 * typed entries. DemoDeviceStorage::execute() runs query() with args(), passes each row to step()
 * in the shape given by pattern(), and returns what finalize() yields. The column order of a
 * SELECT, its pattern and the indices used in step() form one contract and have to change
 * together. A request keeps its result in members, so each execution needs a fresh object: a list
 * request run twice would return the rows of both runs.
 */
#include "DemoDevice/DemoDeviceStorageRequests.h"

#include "dsp4-utility/Exception.h"

#include <algorithm>
#include <utility>

namespace zorv {

namespace {

using Row = DemoDeviceStorage::Row;
using Arguments = DemoDeviceStorage::Arguments;

// id, slot, displayName, isFavorite, createdAt, isEmpty
const Row& userPresetPattern()
{
    // Only the type held at each position matters, not the value: the flags must be false rather
    // than 0, or the std::get<bool> calls below would throw std::bad_variant_access.
    static const Row pattern{0, 0, std::string(), false, 0, false};
    return pattern;
}

PresetListEntry readUserPreset(const Row& row)
{
    PresetListEntry entry;
    entry.id = std::get<int>(row[0]);
    entry.slot = std::get<int>(row[1]);
    entry.displayName = std::get<std::string>(row[2]);
    entry.isFavorite = std::get<bool>(row[3]);
    entry.createdAt = std::get<int>(row[4]);
    entry.isEmpty = std::get<bool>(row[5]);
    return entry;
}

// presetId, id, displayName, presetSlot, favoriteSlot
const Row& favoritePattern()
{
    static const Row pattern{0, 0, std::string(), 0, 0};
    return pattern;
}

// The first two columns are both ints, so swapping them would go unnoticed: the user preset's row
// id comes first, then the favourite's own row id.
FavoriteListEntry readFavorite(const Row& row)
{
    FavoriteListEntry entry;
    entry.presetId = std::get<int>(row[0]);
    entry.id = std::get<int>(row[1]);
    entry.displayName = std::get<std::string>(row[2]);
    entry.presetSlot = std::get<int>(row[3]);
    entry.favoriteSlot = std::get<int>(row[4]);
    return entry;
}

} // namespace

const char* storageTableName(StorageTable table)
{
    switch (table) {
    case StorageTable::UserPresets:
        return "UserPresets";
    case StorageTable::CurrentPreset:
        return "CurrentPreset";
    case StorageTable::FavoritePresets:
        return "FavoritePresets";
    }
    // Reached only by a value cast from outside the enumerators, since every listed case returns.
    ZQ_THROW("Unknown storage table %d", static_cast<int>(table));
}

void WriteRequest::step(Row& /*row*/)
{
    ZQ_THROW("%s::step() should not be called", mName);
}

std::string NumOfTableRowsRequest::query() const
{
    // SQL parameters can stand for values but not for table names, so the name has to be
    // concatenated.
    return std::string("SELECT COUNT(*) FROM ") + storageTableName(mTable) + ";";
}

Row NumOfTableRowsRequest::pattern() const
{
    return {0};
}

void NumOfTableRowsRequest::step(Row& row)
{
    mCount = std::get<int>(row[0]);
}

std::string CurrentPresetRequest::query() const
{
    // The inner join yields no row when the current preset row points at no user preset, which
    // leaves the optional empty. The left join keeps presets that are no favourites; their
    // fav.presetId is NULL, so the third column reads false.
    return "SELECT usr.slot, displayName, fav.presetId IS NOT NULL, createdAt, isEmpty, cur.presetId, name, "
           "isDirty, tabType FROM UserPresets usr INNER JOIN CurrentPreset cur ON usr.id = cur.presetid LEFT "
           "JOIN FavoritePresets fav ON usr.id = fav.presetid;";
}

Row CurrentPresetRequest::pattern() const
{
    // Nine columns in an order of their own: the preset id comes sixth here, not first as in
    // userPresetPattern().
    return {0, std::string(), false, 0, false, 0, std::string(), false, 0};
}

void CurrentPresetRequest::step(Row& row)
{
    PresetData preset;
    preset.slot = std::get<int>(row[0]);
    preset.displayName = std::get<std::string>(row[1]);
    preset.isFavorite = std::get<bool>(row[2]);
    preset.createdAt = std::get<int>(row[3]);
    preset.isEmpty = std::get<bool>(row[4]);
    preset.id = std::get<int>(row[5]);
    preset.name = std::get<std::string>(row[6]);
    preset.isDirty = std::get<bool>(row[7]);
    preset.tabType = static_cast<TabType>(std::get<int>(row[8]));
    mPreset = std::move(preset);
}

// This mName is the preset's name; the base class has a private mName of its own, which holds the
// request name for the error text.
StoreCurrentPresetRequest::StoreCurrentPresetRequest(int presetId, std::string name, bool isDirty,
                                                     TabType tabType)
    : WriteRequest("StoreCurrentPresetRequest"), mPresetId(presetId), mName(std::move(name)),
      mIsDirty(isDirty), mTabType(tabType)
{
}

std::string StoreCurrentPresetRequest::query() const
{
    // There is no WHERE, so every row of the table is overwritten, and an empty table stays empty
    // without an error.
    return "UPDATE CurrentPreset SET presetId = ?1, name = ?2, isDirty = ?3, tabType = ?4;";
}

Arguments StoreCurrentPresetRequest::args() const
{
    // Value has no alternative for the enum, so the tab type is stored as an int and cast back in
    // CurrentPresetRequest::step().
    return {{1, mPresetId}, {2, mName}, {3, mIsDirty}, {4, static_cast<int>(mTabType)}};
}

std::string UserPresetsRequest::query() const
{
    return "SELECT usr.id, usr.slot, displayName, fav.presetId IS NOT NULL, createdAt, isEmpty FROM "
           "UserPresets usr LEFT JOIN FavoritePresets fav ON usr.id = fav.presetId ORDER BY usr.slot ASC; ";
}

Row UserPresetsRequest::pattern() const
{
    return userPresetPattern();
}

void UserPresetsRequest::step(Row& row)
{
    mEntries.push_back(readUserPreset(row));
}

std::string UserPresetForSlotRequest::query() const
{
    return "SELECT usr.id, usr.slot, displayName, fav.presetId IS NOT NULL, createdAt, isEmpty FROM "
           "UserPresets usr LEFT JOIN FavoritePresets fav ON usr.id = fav.presetId WHERE usr.slot = ?1;";
}

Arguments UserPresetForSlotRequest::args() const
{
    return {{1, mSlot}};
}

Row UserPresetForSlotRequest::pattern() const
{
    return userPresetPattern();
}

void UserPresetForSlotRequest::step(Row& row)
{
    mEntry = readUserPreset(row);
}

UpdateUserPresetRequest::UpdateUserPresetRequest(PresetListEntry entry)
    : WriteRequest("UpdateUserPresetRequest"), mEntry(std::move(entry))
{
}

std::string UpdateUserPresetRequest::query() const
{
    // The favourite flag and createdAt of the entry are not written; the flag is derived from
    // FavoritePresets on reading. An id that matches no row changes nothing and raises no error.
    return "UPDATE UserPresets SET slot = ?1, displayName = ?2, isEmpty = ?3 WHERE id == ?4;";
}

Arguments UpdateUserPresetRequest::args() const
{
    return {{1, mEntry.slot}, {2, mEntry.displayName}, {3, mEntry.isEmpty}, {4, mEntry.id}};
}

MoveUserPresetsRequest::MoveUserPresetsRequest(int from, int to)
    : WriteRequest("MoveUserPresetsRequest"), mFrom(from), mTo(to)
{
}

// Moving 2 to 5 turns slots 3, 4, 5 into 2, 3, 4; moving 5 to 2 turns 2, 3, 4 into 3, 4, 5. The
// moved preset still has its old slot afterwards and shares it with a neighbour, so it has to be
// looked up by slot before this runs and given its new slot by id. Equal slots take the second
// statement, whose range is then empty.
std::string MoveUserPresetsRequest::query() const
{
    if (mFrom < mTo) {
        return "UPDATE UserPresets SET slot = slot-1 WHERE slot > ?1 AND slot <= ?2;";
    }
    return "UPDATE UserPresets SET slot = slot+1 WHERE slot < ?1 AND slot >= ?2;";
}

Arguments MoveUserPresetsRequest::args() const
{
    return {{1, mFrom}, {2, mTo}};
}

AddFavoriteRequest::AddFavoriteRequest(int userSlot) : WriteRequest("AddFavoriteRequest"), mUserSlot(userSlot)
{
}

// Count plus one is the end of the list only while positions run 1..n: three favourites give 4,
// but positions 1 and 3 would give a second 3. A slot without a preset makes the first subselect
// NULL. Refusing that, or a preset that is already a favourite, is left to the table's
// constraints, so inside a Transaction either case throws.
std::string AddFavoriteRequest::query() const
{
    return "INSERT INTO FavoritePresets (presetId, slot) VALUES ("
           "     (SELECT id FROM UserPresets WHERE slot = ?1),"
           "     (SELECT COUNT(slot) + 1 FROM FavoritePresets) );";
}

Arguments AddFavoriteRequest::args() const
{
    return {{1, mUserSlot}};
}

RemoveFavoriteRequest::RemoveFavoriteRequest(int userSlot)
    : WriteRequest("RemoveFavoriteRequest"), mUserSlot(userSlot)
{
}

std::string RemoveFavoriteRequest::query() const
{
    // Removing position 2 of 1, 2, 3 leaves 1, 3; ValidateFavoriteSlotsRequest closes the gap. For
    // a slot without a preset the subselect is NULL, which equals nothing, so no row is deleted.
    return "DELETE FROM FavoritePresets WHERE presetId = (SELECT id FROM UserPresets WHERE slot = ?1);";
}

Arguments RemoveFavoriteRequest::args() const
{
    return {{1, mUserSlot}};
}

std::string GetFavoritePresetsRequest::query() const
{
    return "SELECT usr.id, fav.id, usr.displayName, usr.slot, fav.slot FROM FavoritePresets fav INNER JOIN "
           "UserPresets usr ON fav.presetId = usr.id WHERE usr.id = ?1;";
}

Arguments GetFavoritePresetsRequest::args() const
{
    return {{1, mPresetId}};
}

Row GetFavoritePresetsRequest::pattern() const
{
    return favoritePattern();
}

void GetFavoritePresetsRequest::step(Row& row)
{
    mEntry = readFavorite(row);
}

std::string FavoritePresetsRequest::query() const
{
    return "SELECT usr.id, fav.id, usr.displayName, usr.slot, fav.slot FROM FavoritePresets fav INNER JOIN "
           "UserPresets usr ON fav.presetId = usr.id ORDER BY fav.slot ASC;";
}

Row FavoritePresetsRequest::pattern() const
{
    return favoritePattern();
}

void FavoritePresetsRequest::step(Row& row)
{
    mEntries.push_back(readFavorite(row));
}

std::string PresetToFavoriteSlotRequest::query() const
{
    return "SELECT fav.slot FROM FavoritePresets fav INNER JOIN UserPresets usr ON fav.presetId = usr.id "
           "WHERE usr.slot = ?1;";
}

Arguments PresetToFavoriteSlotRequest::args() const
{
    return {{1, mUserSlot}};
}

Row PresetToFavoriteSlotRequest::pattern() const
{
    return {0};
}

void PresetToFavoriteSlotRequest::step(Row& row)
{
    // Runs only when the join finds a favourite; otherwise the initial -1 is returned.
    mPosition = std::get<int>(row[0]);
}

std::string BusyTimeoutRequest::query() const
{
    return "PRAGMA busy_timeout;";
}

Row BusyTimeoutRequest::pattern() const
{
    return {0};
}

void BusyTimeoutRequest::step(Row& row)
{
    mTimeoutMs = std::get<int>(row[0]);
}

// Slots 1, 3, 3 have the places 1, 2, 3, so one row counts as misplaced. The ordering must stay
// the same as in ValidateFavoriteSlotsRequest, so that zero here means the renumbering would
// change nothing.
std::string MisplacedFavoritesRequest::query() const
{
    return "SELECT COUNT(*) FROM ("
           "     SELECT slot, ROW_NUMBER() OVER (ORDER BY slot ASC, id ASC) AS position FROM FavoritePresets"
           " ) WHERE slot <> position;";
}

Row MisplacedFavoritesRequest::pattern() const
{
    return {0};
}

void MisplacedFavoritesRequest::step(Row& row)
{
    mCount = std::get<int>(row[0]);
}

// For example, slots 2, 5, 5 with row ids 7, 4, 9 become 1, 2, 3 in that order. Rows already in
// place are not written.
ValidateFavoriteSlotsRequest::ValidateFavoriteSlotsRequest() : WriteRequest("ValidateFavoriteSlotsRequest") {}

std::string ValidateFavoriteSlotsRequest::query() const
{
    // The positions are taken from the rows as they stood before the statement: SQLite updates row by row
    // in row-id order, so a count over the table as it is being renumbered would read positions already
    // changed, which after a move no longer follow the row ids. Rows sharing a position (a file written
    // while that was so) keep the order of their row ids.
    return "UPDATE FavoritePresets SET slot = ordered.position FROM ("
           "     SELECT id, ROW_NUMBER() OVER (ORDER BY slot ASC, id ASC) AS position FROM FavoritePresets"
           " ) AS ordered"
           " WHERE FavoritePresets.id = ordered.id AND FavoritePresets.slot <> ordered.position;";
}

MoveFavoritePresetsRequest::MoveFavoritePresetsRequest(int from, int to)
    : WriteRequest("MoveFavoritePresetsRequest"), mFrom(from), mTo(to)
{
}

// Unlike MoveUserPresetsRequest, one statement shifts the neighbours and places the moved row.
// Moving 4 to 2 adds 1 to slots 2 and 3 and sets slot 4 to 2. A target past the end leaves a gap:
// moving 1 to 9 among three gives 9, 1, 2, which a renumbering turns into 3, 1, 2.
std::string MoveFavoritePresetsRequest::query() const
{
    return "UPDATE FavoritePresets SET slot = (CASE WHEN slot = ?1 THEN ?2 ELSE slot + ?3 END) WHERE slot "
           "BETWEEN ?4 and ?5;";
}

Arguments MoveFavoritePresetsRequest::args() const
{
    // BETWEEN matches nothing when its lower bound is the larger one, hence min and max. With
    // equal positions only the moved row is in range and keeps its slot, so the shift of 1 is
    // never applied.
    return {{1, mFrom},
            {2, mTo},
            {3, mFrom < mTo ? -1 : 1},
            {4, std::min(mFrom, mTo)},
            {5, std::max(mFrom, mTo)}};
}

} // namespace zorv
