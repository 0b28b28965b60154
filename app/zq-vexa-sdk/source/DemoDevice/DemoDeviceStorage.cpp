#include "DemoDevice/DemoDeviceStorage.h"

#include "DemoDevice/DemoDeviceStorageRequests.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zorv {

namespace {

// Read-write, created when missing, serialized threading mode.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;

// Run at every opening: existing tables and their rows stay.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS UserPresets ("
    "id INTEGER PRIMARY KEY, "
    "slot INTEGER CHECK (slot >= 0), "
    "displayName TEXT, "
    "createdAt INTEGER CHECK (createdAt >= 0), "
    "isEmpty INTEGER CHECK (isEmpty BETWEEN 0 AND 1));"
    "CREATE TABLE IF NOT EXISTS CurrentPreset ("
    "id INTEGER PRIMARY KEY CHECK (id = 1), "
    "presetId INTEGER NOT NULL, "
    "name TEXT, "
    "isDirty INTEGER CHECK (isDirty BETWEEN 0 and 1), "
    "tabType INTEGER CHECK (tabType BETWEEN 0 and 6), "
    "FOREIGN KEY (presetId) REFERENCES UserPresets(id) ON DELETE RESTRICT ON UPDATE RESTRICT);"
    "CREATE TABLE IF NOT EXISTS FavoritePresets ("
    "id INTEGER PRIMARY KEY, "
    "presetId INTEGER NOT NULL UNIQUE, "
    "slot INTEGER NOT NULL CHECK (slot >= 0), "
    "FOREIGN KEY (presetId) REFERENCES UserPresets(id) ON DELETE CASCADE ON UPDATE CASCADE);";

// The longest text or row the store reads or writes. Far above any name the device keeps, and low enough
// that a whole preset list still fits one message: a larger value in the file is refused by SQLite instead
// of being read into memory.
constexpr int kMaxValueBytes = 4096;
// The longest text a statement may store. A result row is read as one record of at most kMaxValueBytes, and
// the widest row the store reads holds two names (the current preset's own and its user preset's) beside a
// few numbers: a longer name would be written and then make every list that holds it unreadable.
constexpr std::size_t kMaxStoredTextBytes = (kMaxValueBytes - 96) / 2;

// Run only while CurrentPreset has no row, as one transaction: a seed that fails part-way must not leave a
// second set of user presets behind, which the next opening would take for a seeded store.
constexpr const char* kSeed =
    "BEGIN;"
    "INSERT INTO UserPresets(slot, displayName, createdAt, isEmpty) VALUES "
    "(1, 'Guitar Mic Parallel', 1, 0), "
    "(2, 'Guitar Series', 2, 0), "
    "(3, 'Guitar Parallel 1', 3, 1), "
    "(4, 'Guitar Parallel 2', 4, 0), "
    "(5, 'Guitar Split', 5, 1), "
    "(6, 'Mic Split', 6, 0), "
    "(7, 'Mic Series', 7, 0), "
    "(8, 'Guitar Mic Mix V1', 8, 0), "
    "(9, 'Guitar Mic Mix V2', 9, 1), "
    "(10, 'Guitar Mic Mix V3', 10, 0);"
    "INSERT OR IGNORE INTO CurrentPreset(presetId, name, isDirty, tabType) VALUES "
    "(1, 'Guitar Mic Parallel', 0, 1);"
    "INSERT INTO FavoritePresets(presetId, slot) VALUES (1, 1), (2, 2), (4, 3), (6, 4), (7, 5);"
    "COMMIT;";

} // namespace

DemoDeviceStorage::DemoDeviceStorage(const std::filesystem::path& path)
{
    const std::string file = path.string();
    int result = sqlite3_open_v2(file.c_str(), &mConnection, kOpenFlags, nullptr);
    if (result != SQLITE_OK) {
        fail("Could not open demo device storage with path: " + file +
             " and error: " + sqlite3_errstr(result));
    }
    sqlite3_limit(mConnection, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    // Without it a write fails at once whenever another connection holds the file for a moment.
    sqlite3_busy_timeout(mConnection, kBusyTimeoutMs);
    result = sqlite3_exec(mConnection, kCreateTables, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        fail(std::string("Could not execute storage creation SQL: ") + sqlite3_errstr(result));
    }
    NumOfTableRowsRequest currentPresetRows(StorageTable::CurrentPreset);
    int currentPresets = 0;
    try {
        currentPresets = execute(currentPresetRows);
    } catch (const Exception& e) {
        fail(std::string("Could not read demo device storage: ") + e.what());
    }
    if (currentPresets == 0) {
        result = sqlite3_exec(mConnection, kSeed, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            sqlite3_exec(mConnection, "ROLLBACK;", nullptr, nullptr, nullptr);
            fail(std::string("Could not execute storage initialization SQL: ") + sqlite3_errstr(result));
        }
    }
    renumberMisplacedFavorites();
}

void DemoDeviceStorage::renumberMisplacedFavorites()
{
    // An earlier build numbered the favourites wrongly when one was removed after a move, and left two at
    // one position, which a move by position then moved together. A file that still holds that is mended
    // here; when it cannot be now (the file held meanwhile), the next removal of a favourite mends it.
    try {
        MisplacedFavoritesRequest misplaced;
        if (execute(misplaced) == 0) {
            return;
        }
        Transaction change(*this);
        ValidateFavoriteSlotsRequest renumber;
        execute(renumber);
        change.commit();
    } catch (const Exception& e) {
        ZQ_ERROR("Demo device storage could not renumber its favourites: %s", e.what());
    }
}

DemoDeviceStorage::~DemoDeviceStorage()
{
    sqlite3_close_v2(mConnection);
}

void DemoDeviceStorage::fail(const std::string& text)
{
    // Closing a handle that failed to open is what SQLite asks for; null is harmless.
    sqlite3_close_v2(mConnection);
    mConnection = nullptr;
    ZQ_THROW("%s", text.c_str());
}

void DemoDeviceStorage::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

DemoDeviceStorage::Statement DemoDeviceStorage::makeStatement(std::string_view sql, const Arguments& args)
{
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(mConnection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (prepared != SQLITE_OK || !statement) {
        ZQ_ERROR("Demo device storage statement did not prepare: %s", sqlite3_errmsg(mConnection));
        ZQ_THROW("Demo device storage statement did not prepare: %s", sqlite3_errstr(prepared));
    }
    for (const auto& [number, value] : args) {
        int result = SQLITE_OK;
        if (const bool* flag = std::get_if<bool>(&value)) {
            result = sqlite3_bind_int64(raw, number, *flag ? 1 : 0);
        } else if (const int* integer = std::get_if<int>(&value)) {
            result = sqlite3_bind_int64(raw, number, *integer);
        } else if (const double* real = std::get_if<double>(&value)) {
            result = sqlite3_bind_double(raw, number, *real);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            if (text->size() > kMaxStoredTextBytes) {
                ZQ_ERROR("Demo device storage refused a text of %zu bytes (at most %zu are read back).",
                         text->size(), kMaxStoredTextBytes);
                ZQ_THROW("Demo device storage refused a text of %zu bytes", text->size());
            }
            result =
                sqlite3_bind_text64(raw, number, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        // An argument that did not bind would run as NULL and overwrite a stored value: the statement does
        // not run at all.
        if (result != SQLITE_OK) {
            ZQ_ERROR("Demo device storage argument %d did not bind: %s", number, sqlite3_errstr(result));
            ZQ_THROW("Demo device storage argument %d did not bind: %s", number, sqlite3_errstr(result));
        }
    }
    return statement;
}

void DemoDeviceStorage::readCurrentRow(sqlite3_stmt* statement, Row& row)
{
    for (size_t i = 0; i < row.size(); ++i) {
        const int column = static_cast<int>(i);
        Value& value = row[i];
        if (std::holds_alternative<bool>(value)) {
            value = sqlite3_column_int64(statement, column) != 0;
        } else if (std::holds_alternative<int>(value)) {
            value = static_cast<int>(static_cast<int32_t>(sqlite3_column_int64(statement, column)));
        } else if (std::holds_alternative<double>(value)) {
            value = sqlite3_column_double(statement, column);
        } else {
            const unsigned char* text = sqlite3_column_text(statement, column);
            const int bytes = sqlite3_column_bytes(statement, column);
            value = text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), bytes);
        }
    }
}

void DemoDeviceStorage::runStatement(const std::string& sql, const Arguments& args,
                                     const std::function<Row()>& pattern,
                                     const std::function<void(Row&)>& step)
{
    Statement statement = makeStatement(sql, args);
    int result = sqlite3_step(statement.get());
    Row row = pattern();
    while (result == SQLITE_ROW) {
        readCurrentRow(statement.get(), row);
        step(row);
        result = sqlite3_step(statement.get());
    }
    // A constraint that refuses a write (a favourite added twice) leaves the store as it was, which is
    // what the handlers rely on. Anything else that ends the rows early (a row too large to read, a damaged
    // file, a full disk) would pass for a shorter list or a write that took.
    if (result != SQLITE_DONE && (mInTransaction || (result & 0xff) != SQLITE_CONSTRAINT)) {
        ZQ_ERROR("Demo device storage statement failed: %s", sqlite3_errmsg(mConnection));
        ZQ_THROW("Demo device storage statement failed: %s", sqlite3_errstr(result));
    }
}

DemoDeviceStorage::Transaction::Transaction(DemoDeviceStorage& storage)
    : mStorage(storage), mLock(storage.mMutex)
{
    if (mStorage.mInTransaction) {
        ZQ_THROW("Demo device storage changes do not nest");
    }
    // IMMEDIATE takes the write lock now, waiting the busy time-out for it: a request that read first and
    // only then asked to write could be refused without any wait.
    const int result = sqlite3_exec(mStorage.mConnection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        ZQ_ERROR("Demo device storage could not begin a change: %s", sqlite3_errmsg(mStorage.mConnection));
        ZQ_THROW("Demo device storage could not begin a change: %s", sqlite3_errstr(result));
    }
    mStorage.mInTransaction = true;
    mOpen = true;
}

DemoDeviceStorage::Transaction::~Transaction()
{
    if (!mOpen) {
        return;
    }
    // SQLite may have undone the transaction itself already (a full disk, an I/O error).
    if (sqlite3_get_autocommit(mStorage.mConnection) == 0) {
        sqlite3_exec(mStorage.mConnection, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    mStorage.mInTransaction = false;
}

void DemoDeviceStorage::Transaction::commit()
{
    if (!mOpen) {
        ZQ_THROW("Demo device storage change committed twice");
    }
    const int result = sqlite3_exec(mStorage.mConnection, "COMMIT;", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        ZQ_ERROR("Demo device storage could not keep a change: %s", sqlite3_errmsg(mStorage.mConnection));
        ZQ_THROW("Demo device storage could not keep a change: %s", sqlite3_errstr(result));
    }
    mOpen = false;
    mStorage.mInTransaction = false;
}

} // namespace zorv
