#pragma once

#include "Shared/PresetTypes.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zorv {

// The preset the simulated device has loaded: its user preset row, then the working state that a rename
// or an edit changes before any save.
struct PresetData : PresetListEntry
{
    std::string name;
    bool isDirty = false;
    TabType tabType = TabType::NotSet;
};

// The simulated device's user presets, current preset and favourites in one SQLite database. Every
// statement runs through a request object; values only ever reach SQL as bound parameters.
class DemoDeviceStorage
{
public:
    using Value = std::variant<bool, int, double, std::string>;
    // Parameter number (?1, ?2, ...) to the value bound there.
    using Arguments = std::map<int, Value>;
    // One result row; the alternative held at each column of a request's pattern decides how it is read.
    using Row = std::vector<Value>;

    // One statement with its arguments and the way its rows become a typed result.
    template <typename T>
    class BaseRequest
    {
    public:
        virtual ~BaseRequest() = default;
        virtual std::string query() const = 0;
        virtual Arguments args() const { return {}; }
        virtual Row pattern() const { return {}; }
        virtual void step(Row& row) = 0;
        virtual T finalize() = 0;
    };

    // The writes of one request of the device, applied whole or not at all: a move, a save or a
    // renumbering of the favourites that fails part-way must not stay half done in the file. The store
    // is held for this connection (and its mutex for this thread) from the start, so that what the
    // request reads is what it writes over. Inside, any statement that does not complete, a refusal by a
    // constraint included, throws: the request cannot tell a harmless refusal from a lost write. Without
    // commit(), or when commit() throws, every write of the scope is undone. Scopes do not nest.
    class Transaction
    {
    public:
        explicit Transaction(DemoDeviceStorage& storage);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

    private:
        DemoDeviceStorage& mStorage;
        std::unique_lock<std::recursive_mutex> mLock;
        bool mOpen = false;
    };

    // How long a statement waits for the file while another connection (a second editor on the same
    // simulated device) holds it, before it fails.
    static constexpr int kBusyTimeoutMs = 2000;

    // Opens (or creates) the database, creates missing tables and seeds an empty store. An empty path
    // gives SQLite's private temporary database. Throws zorv::Exception when any of that fails.
    explicit DemoDeviceStorage(const std::filesystem::path& path);
    ~DemoDeviceStorage();
    DemoDeviceStorage(const DemoDeviceStorage&) = delete;
    DemoDeviceStorage& operator=(const DemoDeviceStorage&) = delete;

    // Outside a Transaction, a statement that a constraint refuses changes nothing and yields no rows: the
    // request then finalizes over no rows. Any other failure (a statement that does not prepare, a text too
    // long to be read back in a row, an error while stepping) is logged and throws zorv::Exception: the
    // request fails rather than passing for a shorter list or a write that took.
    template <typename T>
    T execute(BaseRequest<T>& request)
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        runStatement(
            request.query(), request.args(), [&request] { return request.pattern(); },
            [&request](Row& row) { request.step(row); });
        return request.finalize();
    }

private:
    struct StatementDeleter
    {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    Statement makeStatement(std::string_view sql, const Arguments& args);
    static void readCurrentRow(sqlite3_stmt* statement, Row& row);
    void runStatement(const std::string& sql, const Arguments& args, const std::function<Row()>& pattern,
                      const std::function<void(Row&)>& step);
    void renumberMisplacedFavorites();
    // Closes the connection and throws the text.
    [[noreturn]] void fail(const std::string& text);

    std::recursive_mutex mMutex;
    sqlite3* mConnection = nullptr;
    bool mInTransaction = false;
};

} // namespace zorv
