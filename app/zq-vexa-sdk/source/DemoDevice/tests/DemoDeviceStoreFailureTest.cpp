// What the simulated device answers when its store fails part-way through a command, or is held for a
// moment by another connection: it answers only what the file holds, and the file never stays half changed.
#include "DemoDevice/DemoDeviceStorageRequests.h"
#include "DemoDevice/tests/DeviceFixture.h"
#include "DemoDevice/tests/StoreFile.h"
#include "DemoDevice/tests/TempDir.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;
using Helper = PresetMessageHelper;
using Message = std::function<std::unique_ptr<QuarneMessageZQV>()>;

// Statements of the store, each picked out by a trigger that makes it fail as a full disk or a damaged file
// would: the statement is refused and every statement before it in the command has already run.
const char* const kRemoveFavorite = "DELETE ON FavoritePresets";
const char* const kRenumberFavorites = "UPDATE ON FavoritePresets";
const char* const kAddFavorite = "INSERT ON FavoritePresets";
const char* const kWriteUserPreset = "UPDATE OF displayName ON UserPresets";
const char* const kWriteCurrentPreset = "UPDATE ON CurrentPreset";
// The presets a move of slot 1 shifts, not the moved one (row id 1).
const char* const kShiftUserPresets = "UPDATE OF slot ON UserPresets WHEN OLD.id <> 1";

// Sees a connection wait for a file another one holds. SQLite's wait sleeps between tries through the
// file-system layer (its VFS); a layer put in front of the default one, for the connections opened while the
// watch lasts, is told of each sleep and runs `onFirstWait` inside the first. Whatever is done there is done
// while the connection waits, however loaded the machine: the bounded wait counts its planned sleeps, not the
// time they took.
class FileWaitWatch
{
public:
    explicit FileWaitWatch(std::function<void()> onFirstWait) : mOnFirstWait(std::move(onFirstWait))
    {
        static sqlite3_vfs* const base = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs layer = [] {
            sqlite3_vfs copy = *base;
            copy.zName = "zq-file-wait-watch";
            copy.xSleep = [](sqlite3_vfs*, int microseconds) {
                if (FileWaitWatch* watch = current.load())
                    watch->sawAWait();
                return base->xSleep(base, microseconds);
            };
            return copy;
        }();
        mBase = base;
        current = this;
        EXPECT_EQ(sqlite3_vfs_register(&layer, 1), SQLITE_OK);
    }
    // The layer stays registered for the connections still open on it, passing every sleep on.
    ~FileWaitWatch()
    {
        sqlite3_vfs_register(mBase, 1);
        current = nullptr;
    }
    FileWaitWatch(const FileWaitWatch&) = delete;
    FileWaitWatch& operator=(const FileWaitWatch&) = delete;

    int waits() const { return mWaits; }

private:
    void sawAWait()
    {
        std::call_once(mFirst, mOnFirstWait);
        ++mWaits;
    }

    static inline std::atomic<FileWaitWatch*> current{nullptr};
    sqlite3_vfs* mBase = nullptr;
    std::function<void()> mOnFirstWait;
    std::once_flag mFirst;
    std::atomic<int> mWaits{0};
};

class DemoDeviceStoreFailure : public DeviceFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.valid()); }

    TempDir dir;
};

// Each write of each command that changes the store, made to fail: the command is not answered (no answer
// could be true of a store that kept nothing of it), the failure is logged, and the file holds exactly what
// it held before, with no preset moved alone, no favourite lost from its place and no gap in the numbering.
// Once the statement can run again, the same command is answered and kept.
TEST_F(DemoDeviceStoreFailure, ACommandWhoseWriteFailsIsNotAnsweredAndLeavesTheStoreAsItWas)
{
    struct Case
    {
        const char* command;
        Message before; // brings the store to the state the command needs; may be empty
        Message request;
        std::vector<const char*> failingStatements;
    };
    const Message renamed = [] { return Helper::getRenameCurrentPreset("Renamed"); };
    const std::vector<Case> cases{
        // A dirty preset saved onto another slot that is a favourite runs every write a save has.
        {"save onto another slot",
         renamed,
         [] { return Helper::getSaveCurrentPreset(4); },
         {kRemoveFavorite, kRenumberFavorites, kWriteUserPreset, kWriteCurrentPreset}},
        {"save onto its own slot",
         renamed,
         [] { return Helper::getSaveCurrentPreset(1); },
         {kWriteUserPreset, kWriteCurrentPreset}},
        {"clear the loaded favourite",
         renamed,
         [] { return Helper::getClearUserPreset(1); },
         {kWriteUserPreset, kRemoveFavorite, kRenumberFavorites, kWriteCurrentPreset}},
        {"move a user preset",
         {},
         [] { return Helper::getMoveUserPreset(1, 10); },
         {kShiftUserPresets, kWriteUserPreset}},
        {"add a favourite", {}, [] { return Helper::getAddFavorite(3); }, {kAddFavorite}},
        {"remove a favourite",
         {},
         [] { return Helper::getRemoveFavorite(2); },
         {kRemoveFavorite, kRenumberFavorites}},
        {"move a favourite", {}, [] { return Helper::getMoveFavorite(1, 5); }, {kRenumberFavorites}},
        {"load a preset",
         {},
         [] { return Helper::getLoadPreset(TabType::UserPresets, 0, 0, 0, 0, 4); },
         {kWriteCurrentPreset}},
        {"rename the current preset", {}, renamed, {kWriteCurrentPreset}},
    };
    int file = 0;
    for (const Case& c : cases) {
        for (const char* statement : c.failingStatements) {
            SCOPED_TRACE(std::string(c.command) + ", failing: " + statement);
            const auto path = dir.file("device" + std::to_string(++file) + ".db");
            buildDevice(path);
            if (c.before) {
                ASSERT_FALSE(exchange(c.before()).empty());
            }
            SecondConnection store(path);
            const std::string held = store.contents();
            store.execute(std::string("CREATE TRIGGER injected BEFORE ") + statement +
                          " BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
            {
                LogCapture log;
                EXPECT_EQ(exchange(c.request()), Lines{});
                EXPECT_TRUE(log.has("Preset request not served, the store failed")) << log.text();
            }
            EXPECT_EQ(store.contents(), held);

            store.execute("DROP TRIGGER injected;");
            EXPECT_FALSE(exchange(c.request()).empty());
            EXPECT_NE(store.contents(), held);
        }
    }
}

// Another process on the same file (a second editor on the simulated device) that holds it for a moment
// does not make a save fail: the save waits for the file and is then kept and answered.
TEST_F(DemoDeviceStoreFailure, ASaveWaitsWhileAnotherConnectionHoldsTheFileForAMoment)
{
    const auto path = dir.file("device.db");
    std::unique_ptr<SecondConnection> other;
    // The hold ends while the store waits for it, on the store's first wait.
    FileWaitWatch watch([&other] { other->execute("COMMIT;"); });
    buildDevice(path);
    exchange(Helper::getRenameCurrentPreset("Held"));
    other = std::make_unique<SecondConnection>(path);
    other->execute("BEGIN IMMEDIATE;");
    const Lines answers = exchange(Helper::getSaveCurrentPreset(3));
    EXPECT_GT(watch.waits(), 0) << "the save did not wait for the file";
    EXPECT_EQ(answers, (Lines{"Loaded tab 1 slot 3", "Changed 1: 3 Held/20/20", "Info Held clean"}));
    EXPECT_NE(other->contents().find("preset|3|3|Held|"), std::string::npos) << other->contents();
}

// A file held for longer than the store waits: the save fails after that bounded wait, unanswered, and
// nothing of it is kept.
TEST_F(DemoDeviceStoreFailure, ASaveOntoAFileHeldThroughoutIsNotAnswered)
{
    const auto path = dir.file("device.db");
    buildDevice(path);
    exchange(Helper::getRenameCurrentPreset("Held"));
    SecondConnection other(path);
    const std::string before = other.contents();
    other.execute("BEGIN IMMEDIATE;");
    {
        LogCapture log;
        EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(3)), Lines{});
        EXPECT_TRUE(log.has("Preset request not served, the store failed")) << log.text();
    }
    other.execute("ROLLBACK;");
    EXPECT_EQ(other.contents(), before);
    EXPECT_EQ(exchange(Helper::getSaveCurrentPreset(3)),
              (Lines{"Loaded tab 1 slot 3", "Changed 1: 3 Held/20/20", "Info Held clean"}));
}

// A reader that holds the file (a second editor reading its lists) lets a command's statements run, and only
// its commit, which must wait for every reader to finish, fails once the store gives up waiting. Nothing of
// the command may have been answered by then, and none of it may stay in the file.
TEST_F(DemoDeviceStoreFailure, ACommandWhoseCommitFailsWhileAReaderHoldsTheFileIsNotAnswered)
{
    struct Case
    {
        const char* command;
        Message request;
        Lines answers; // once the reader is gone
    };
    const std::vector<Case> cases{
        {"save onto another slot that is a favourite",
         [] { return Helper::getSaveCurrentPreset(4); },
         {"FavoriteRemoved 3<-4", "Loaded tab 1 slot 4", "Changed 1: 4 Held/20/20", "Info Held clean"}},
        {"remove a favourite",
         [] { return Helper::getRemoveFavorite(2); },
         {"FavoriteRemoved 2<-2", "Loaded tab 1 slot 1", "Info Held dirty favorite"}},
        {"move a favourite", [] { return Helper::getMoveFavorite(1, 5); }, {"FavoriteMoved 1->5"}},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const auto path = dir.file("device" + std::to_string(++file) + ".db");
        buildDevice(path);
        ASSERT_FALSE(exchange(Helper::getRenameCurrentPreset("Held")).empty());
        SecondConnection reader(path);
        const std::string before = reader.contents();
        reader.execute("BEGIN;");
        ASSERT_EQ(reader.rows("SELECT COUNT(*) FROM UserPresets;"), "10\n");
        {
            LogCapture log(LogCapture::Lines::WithoutExtendedLogs);
            EXPECT_EQ(exchange(c.request()), Lines{});
            EXPECT_TRUE(log.has("could not keep a change")) << log.text();
        }
        reader.execute("COMMIT;");
        EXPECT_EQ(reader.contents(), before);
        EXPECT_EQ(exchange(c.request()), c.answers);
        EXPECT_NE(reader.contents(), before);
    }
}

// A request that a failing store leaves unanswered is said in the log of every run, as a warning with the
// store's reason, and not only in the extended log that the store's own error lines go to.
TEST_F(DemoDeviceStoreFailure, AnUnansweredRequestIsAWarningWithoutTheExtendedLog)
{
    struct Case
    {
        const char* failure;
        std::vector<std::string> hold; // run on a second connection before the request
        std::string reason;
    };
    const std::vector<Case> cases{
        {"a write that fails",
         {std::string("CREATE TRIGGER injected BEFORE ") + kRemoveFavorite +
          " BEGIN SELECT RAISE(ABORT, 'injected failure'); END;"},
         "Demo device storage statement failed: constraint failed"},
        {"the file held by another writer",
         {"BEGIN IMMEDIATE;"},
         "could not begin a change: database is locked"},
        {"the file held by a reader",
         {"BEGIN;", "SELECT COUNT(*) FROM UserPresets;"},
         "could not keep a change: database is locked"},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        const auto path = dir.file("device" + std::to_string(++file) + ".db");
        buildDevice(path);
        SecondConnection other(path);
        for (const std::string& sql : c.hold) {
            other.execute(sql);
        }
        LogCapture log(LogCapture::Lines::WithoutExtendedLogs);
        EXPECT_EQ(exchange(Helper::getRemoveFavorite(2)), Lines{});
        const std::string text = log.text();
        EXPECT_EQ(log.count("\n"), 1u) << text;
        EXPECT_EQ(log.count(": Warn: Preset request not served, the store failed: "), 1u) << text;
        EXPECT_TRUE(log.has(c.reason + "\r\n")) << text;
    }
}

// The store waits for a held file for less than the editor watches a request (three seconds): a change
// kept after the editor has said that the device did not confirm it would leave the window untrue. The
// device answers nothing else while it waits, either.
TEST_F(DemoDeviceStoreFailure, TheStoreWaitsForAHeldFileForTwoSeconds)
{
    DemoDeviceStorage storage(dir.file("device.db"));
    BusyTimeoutRequest request;
    EXPECT_EQ(storage.execute(request), 2000);
}

} // namespace
} // namespace zorv::test
