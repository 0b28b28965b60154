/*
 * Drives a connected device object from a scripted peer and checks which backup and restore
 * signals come out, in which order, and what is logged when a report is refused. The fixture's
 * report() and chunk() send messages as the device would, and takeEvents() first calls sync(), so
 * that whatever was sent before has been handled when the events are compared. Time is a fake
 * clock that the tests advance by hand, which makes the 30-second limit exact to the millisecond.
 * A test that expects assembled backup data calls requestBackup() before the peer reports
 * BACKUP_STARTED.
 */
#include "Connection/tests/ScriptedDeviceTest.h"
#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "dsp4-utility/compression/CrcTools.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using namespace std::chrono_literals;
using State = BackupRestoreState;

int32_t crcOf(const std::string& data)
{
    return static_cast<int32_t>(CrcTools::crc32buf(data.data(), data.size()));
}

// Counts the pauses a restore transfer takes after each chunk the link accepted.
class TransferClock : public FakeClock
{
public:
    void sleepFor(std::chrono::nanoseconds duration) override
    {
        // Counted before the base class puts the caller to sleep, so a pause that is still being
        // slept is already in the count. Sleeps of another length pass through uncounted.
        if (duration == BackupHandler::kChunkPause) {
            ++chunkPauses;
        }
        FakeClock::sleepFor(duration);
    }

    // Atomic because the sleeping thread increments it while the test thread reads it.
    std::atomic<int> chunkPauses{0};
};

// A connected device object with a scripted peer; every signal of the backup facade is recorded by name, in
// the order it was emitted.
class BackupHandlerTest : public ScriptedDeviceTest
{
protected:
    BackupHandlerTest() : ScriptedDeviceTest(std::make_shared<TransferClock>()) {}

    // The cast holds because the constructor hands the base class a TransferClock; it would break
    // if a test put another clock in its place.
    TransferClock& transferClock() { return static_cast<TransferClock&>(*clock); }

    void SetUp() override
    {
        startDevice();
        BackupInterface& backup = device->mBackupInterface;
        // Builds a slot that pushes a fixed name. The inner lambda copies the pointer, not the
        // text, so it must be given string literals, which outlive the connection.
        auto record = [this](const char* name) { return [this, name] { events.push(name); }; };
        backup.BackupStarted.connect(record("BackupStarted"));
        backup.BackupTransmitProgress.connect([this](unsigned int size, unsigned int ticks) {
            events.push("BackupTransmitProgress(" + std::to_string(size) + "," + std::to_string(ticks) + ")");
        });
        backup.BackupTransmitComplete.connect(record("BackupTransmitComplete"));
        backup.BackupTransmitSuccess.connect([this](const std::string& data) {
            // The data goes in before the name, so whoever sees the event finds the data already
            // there.
            backups.push(data);
            events.push("BackupTransmitSuccess");
        });
        backup.backupFailed.connect(record("backupFailed"));
        backup.BackupSuccess.connect(record("BackupSuccess"));
        backup.RestoreStarted.connect(record("RestoreStarted"));
        backup.RestoreTransmitProgress.connect([this](unsigned int size, unsigned int ticks) {
            events.push("RestoreTransmitProgress(" + std::to_string(size) + "," + std::to_string(ticks) +
                        ")");
        });
        backup.RestoreTransmitComplete.connect(record("RestoreTransmitComplete"));
        backup.restoreFailed.connect(record("restoreFailed"));
        backup.RestoreSuccess.connect(record("RestoreSuccess"));
        backup.RestartNeeded.connect(record("RestartNeeded"));
        // File lists have an inbox of their own: sync() uses them as markers, and they would
        // otherwise turn up among the compared events.
        backup.RestoreFilesOnSdCardReceived.connect(
            [this](const std::vector<BackupFileListEntry>& files) { fileLists.push(files); });

        // Connecting comes last, when every slot is in place. The macro is needed because a fatal
        // failure inside connect() would only leave connect(), not SetUp().
        ASSERT_NO_FATAL_FAILURE(connect());
    }

    void report(State::State state, unsigned int size = 0, unsigned int ticks = 0)
    {
        peer.send(BackupMessageHelper::getBackupRestoreState(state, size, ticks));
    }

    // Both crc and numBytes describe the whole backup, not this chunk: the first test sends 10
    // bytes with the CRC and the size of all 40.
    void chunk(int32_t crc, unsigned int numBytes, unsigned int chunkNum, const std::string& data)
    {
        peer.send(BackupMessageHelper::getBackupRestoreData(0, crc, numBytes, 0, chunkNum, data));
    }

    // Returns once the worker has handled everything the peer sent before: the device answers in order.
    void sync()
    {
        // Read before sending, or the answer could already be counted and the wait would be for
        // one list too many.
        const size_t before = fileLists.size();
        peer.send(BackupMessageHelper::getSdBackupFileListResponse({}));
        ASSERT_TRUE(fileLists.waitForSize(before + 1));
    }

    // The events since the last call.
    std::vector<std::string> takeEvents()
    {
        // Without this the worker might still be handling reports, and the result would depend on
        // timing.
        sync();
        std::vector<std::string> all = events.values();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(taken), all.end());
        // The inbox is never emptied; taken is the index of the first event not yet returned.
        // After three events it is 3, and the next call starts from there.
        taken = all.size();
        return fresh;
    }

    // Asks for a backup and waits until the request has left, so that the mark is set before any report.
    void requestBackup()
    {
        device->mBackupInterface.requestBackup();
        // Earlier requests stay in received, so the wait is for the running total: the second call
        // in a test waits until two requests are there.
        const size_t expected = ++requests;
        ASSERT_TRUE(pumpUntil(peer, received, [this, expected] {
            return countIf(received, [](const QuarneMessageZQV& m) {
                       return m.backupmessage().has_backuprequest();
                   }) == expected;
        }));
    }

    Inbox<std::string> events;
    Inbox<std::string> backups;
    Inbox<std::vector<BackupFileListEntry>> fileLists;
    size_t taken = 0;
    size_t requests = 0;
};

using Events = std::vector<std::string>;

TEST_F(BackupHandlerTest, LocalBackupIsAssembledFromItsChunksAndCheckedByCrc)
{
    const std::string data = "preset bank, settings, impulse responses";
    requestBackup();
    EXPECT_TRUE(received.back()->backupmessage().backuprequest().dummy());

    // A chunk before the backup has started is dropped.
    chunk(crcOf("stale"), 5, 1, "stale");
    // From here on chunks are collected. The "stale" chunk came earlier, so its CRC must not
    // become the one the real data is checked against.
    report(State::BACKUP_STARTED);
    report(State::BACKUP_IN_PROGRESS, 100, 1);
    // The 40 bytes travel as 10, 20 and 10, so a chunk's place cannot be worked out from a fixed
    // chunk size.
    chunk(crcOf(data), static_cast<unsigned>(data.size()), 1, data.substr(0, 10));
    chunk(crcOf(data), static_cast<unsigned>(data.size()), 2, data.substr(10, 20));
    chunk(crcOf(data), static_cast<unsigned>(data.size()), 3, data.substr(30));
    report(State::BACKUP_COMPLETE);
    // For a backup this client asked for, BACKUP_COMPLETE raises BackupTransmitSuccess with the
    // data, where the SD card backup below raises BackupTransmitComplete.
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "BackupTransmitProgress(100,1)", "BackupTransmitSuccess",
                                    "BackupSuccess"}));
    EXPECT_EQ(backups.values(), std::vector<std::string>{data});

    // The mark ended with that backup: a backup to the SD card completes without data of ours.
    report(State::SD_BACKUP_STARTED);
    report(State::BACKUP_COMPLETE);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "BackupTransmitComplete", "BackupSuccess"}));
    report(State::BACKUP_STARTED);
    report(State::BACKUP_SUCCESS);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "BackupSuccess"}));
}

TEST_F(BackupHandlerTest, ChunkNumberOneStartsTheAssemblyAfresh)
{
    requestBackup();
    report(State::BACKUP_STARTED);
    // This "ol" is thrown away when the next chunk numbered 1 arrives. That chunk also brings a
    // new expected CRC, so the change from "old" to "new!" is no mismatch; "ne" and "w!" then give
    // the four bytes.
    chunk(crcOf("old"), 3, 1, "ol");
    chunk(crcOf("new!"), 4, 1, "ne");
    chunk(crcOf("new!"), 4, 2, "w!");
    report(State::BACKUP_COMPLETE);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "BackupTransmitSuccess", "BackupSuccess"}));
    EXPECT_EQ(backups.values(), std::vector<std::string>{"new!"});
}

TEST_F(BackupHandlerTest, LocalBackupsThatFail)
{
    // No chunk at all: nothing was announced.
    requestBackup();
    report(State::BACKUP_STARTED);
    report(State::BACKUP_COMPLETE);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "backupFailed"}));
    EXPECT_TRUE(log.contains("Backup data is empty."));

    // The collected bytes do not have the CRC the chunks announced.
    requestBackup();
    report(State::BACKUP_STARTED);
    // The length is right and one byte is wrong, so just the CRC can tell. The check is made at
    // BACKUP_COMPLETE.
    chunk(crcOf("abcd"), 4, 1, "abXd");
    report(State::BACKUP_COMPLETE);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "backupFailed"}));
    EXPECT_EQ(log.count("Backup CRC invalid."), 1u);

    // A chunk of another backup ends this one at once; what follows of it is refused.
    requestBackup();
    report(State::BACKUP_STARTED);
    chunk(crcOf("abcd"), 4, 1, "ab");
    // Chunk 2 announces a different CRC from chunk 1. Unlike a chunk numbered 1 it cannot start
    // afresh, so the backup fails here and not at BACKUP_COMPLETE.
    chunk(crcOf("other"), 4, 2, "cd");
    chunk(crcOf("abcd"), 4, 3, "");
    report(State::BACKUP_COMPLETE);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "backupFailed"}));
    // The log is counted over the whole test: one entry from the case before and one from this.
    EXPECT_EQ(log.count("Backup CRC invalid."), 2u);
    // BACKUP_COMPLETE (4) found no backup running, so it was logged and raised no second
    // backupFailed.
    EXPECT_TRUE(log.contains("Invalid backup state (4)."));

    // The device's own failure report.
    report(State::BACKUP_STARTED);
    report(State::BACKUP_FAILED);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "backupFailed"}));
    EXPECT_TRUE(backups.values().empty());
}

TEST_F(BackupHandlerTest, ReportsOutOfTurnAreRefused)
{
    // Nothing has been started, so progress and completion are both out of turn. States 13 and
    // IDLE (0) are logged in the restore wording.
    report(State::BACKUP_IN_PROGRESS, 1, 1);
    report(State::RESTORE_COMPLETE);
    report(static_cast<State::State>(13));
    report(State::IDLE, 5, 0);
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_TRUE(log.contains("Invalid backup state (2)."));
    EXPECT_TRUE(log.contains("Invalid restore state (7)."));
    EXPECT_TRUE(log.contains("Invalid restore state (13)."));
    EXPECT_TRUE(log.contains("Invalid restore state (0)."));

    report(State::BACKUP_STARTED);
    // A second start is refused while a backup runs, even though it is of the other kind; the same
    // goes for SD_RESTORE_STARTED below.
    report(State::SD_BACKUP_STARTED);
    // The same report twice counts once.
    report(State::BACKUP_IN_PROGRESS, 7, 2);
    report(State::BACKUP_IN_PROGRESS, 7, 2);
    // One differing number is enough to make it a new report: the size went from 7 to 8 while the
    // ticks stayed at 2.
    report(State::BACKUP_IN_PROGRESS, 8, 2);
    report(State::RESTORE_STARTED);
    report(State::SD_RESTORE_STARTED);
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "BackupTransmitProgress(7,2)",
                                    "BackupTransmitProgress(8,2)", "RestoreStarted"}));
    EXPECT_TRUE(log.contains("Invalid backup state (11)."));
    EXPECT_TRUE(log.contains("Invalid restore state (12)."));
}

TEST_F(BackupHandlerTest, RestoreReportsEndWithARestart)
{
    report(State::RESTORE_STARTED);
    report(State::RESTORE_IN_PROGRESS, 10, 2);
    report(State::RESTORE_COMPLETE);
    // RestartNeeded follows the end of a restore whether it succeeded, as here, or failed, as
    // below.
    report(State::RESTORE_SUCCESS);
    EXPECT_EQ(takeEvents(), (Events{"RestoreStarted", "RestoreTransmitProgress(10,2)",
                                    "RestoreTransmitComplete", "RestoreSuccess", "RestartNeeded"}));

    // A backup and a restore run side by side; each ends on its own.
    report(State::SD_RESTORE_STARTED);
    report(State::SD_BACKUP_STARTED);
    report(State::RESTORE_FAILED);
    report(State::BACKUP_IN_PROGRESS, 3, 1);
    report(State::BACKUP_SUCCESS);
    // The restore is already over, so this second failure is logged as state 8 and raises neither
    // restoreFailed nor RestartNeeded again.
    report(State::RESTORE_FAILED);
    EXPECT_EQ(takeEvents(), (Events{"RestoreStarted", "BackupStarted", "restoreFailed", "RestartNeeded",
                                    "BackupTransmitProgress(3,1)", "BackupSuccess"}));
    EXPECT_TRUE(log.contains("Invalid restore state (8)."));
}

TEST_F(BackupHandlerTest, ABackupFailsAfterThirtySecondsWithoutANewReport)
{
    requestBackup();
    report(State::BACKUP_STARTED);
    report(State::BACKUP_IN_PROGRESS, 1, 1);
    // Also makes sure that both reports were handled, and so timed, before the clock moves.
    EXPECT_EQ(takeEvents(), (Events{"BackupStarted", "BackupTransmitProgress(1,1)"}));

    // Chunks do not count as reports; a repeated report is only a check of the time.
    clock->advance(30000ms);
    chunk(crcOf("ab"), 2, 1, "a");
    report(State::BACKUP_IN_PROGRESS, 1, 1);
    // Exactly 30000 ms is still within the limit. Had the chunk or the repeated report renewed the
    // time, the single millisecond added next would not end the backup.
    EXPECT_EQ(takeEvents(), Events{});

    clock->advance(1ms);
    // The time-out does not come from a message of the peer, so sync() alone would not wait for
    // it.
    ASSERT_TRUE(events.waitForSize(taken + 1)) << "the watchdog, or the repeated report, times it out";
    report(State::BACKUP_IN_PROGRESS, 1, 1);
    chunk(crcOf("ab"), 2, 2, "b");
    report(State::BACKUP_COMPLETE);
    EXPECT_EQ(takeEvents(), Events{"backupFailed"});
    EXPECT_EQ(log.count("Timed out waiting for backup data."), 1u);
    EXPECT_TRUE(log.contains("Invalid backup state (4)."));
}

TEST_F(BackupHandlerTest, TheWatchdogFailsASilentRestore)
{
    report(State::RESTORE_STARTED);
    EXPECT_EQ(takeEvents(), Events{"RestoreStarted"});

    clock->advance(30001ms);
    ASSERT_TRUE(events.waitForSize(taken + 2));
    EXPECT_EQ(takeEvents(), (Events{"restoreFailed", "RestartNeeded"}));
    EXPECT_TRUE(log.contains("Timed out waiting for restore data."));

    // Over: a late report is out of turn, and the next restore is timed afresh.
    report(State::RESTORE_COMPLETE);
    report(State::RESTORE_STARTED);
    // Each report must be handled before the clock moves, or it would be timed too late. The
    // restore lasts 58000 ms in all, but no more than 29000 ms pass between reports, so it does
    // not time out.
    sync();
    clock->advance(29000ms);
    report(State::RESTORE_IN_PROGRESS, 4, 4);
    sync();
    clock->advance(29000ms);
    report(State::RESTORE_SUCCESS);
    EXPECT_EQ(takeEvents(),
              (Events{"RestoreStarted", "RestoreTransmitProgress(4,4)", "RestoreSuccess", "RestartNeeded"}));
}

TEST_F(BackupHandlerTest, SdCardFileListKeepsTheDevicesOrder)
{
    // The names are deliberately unsorted and one holds a space, so sorting or splitting would
    // show.
    peer.send(BackupMessageHelper::getSdBackupFileListResponse({{"b.bak"}, {"a.bak"}, {"c d.bak"}}));
    ASSERT_TRUE(fileLists.waitForSize(1));
    const std::vector<BackupFileListEntry> files = fileLists.values().front();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename, "b.bak");
    EXPECT_EQ(files[1].filename, "a.bak");
    EXPECT_EQ(files[2].filename, "c d.bak");
    sync();
    // The last list is the empty one sync() sent: an empty list is passed on too.
    EXPECT_TRUE(fileLists.values().back().empty());
}

TEST_F(BackupHandlerTest, RequestsOnlyTheClientSendsAreUnexpected)
{
    // These messages go from client to device. Coming the other way they are logged with their
    // type number, 1 and 4, and raise no signal.
    peer.send(BackupMessageHelper::getBackupRequest());
    peer.send(BackupMessageHelper::getSdBackupRequest("x.bak"));
    sync();
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 1"));
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 4"));
    EXPECT_EQ(takeEvents(), Events{});
}

// Taking the device down in the middle of a restore ends the transfer at its next chunk; the teardown
// returns only after the transfer and the watchdog have ended (ThreadSanitizer checks the rest).
TEST_F(BackupHandlerTest, TeardownEndsARunningRestore)
{
    constexpr unsigned int kChunks = 200;
    // One byte short of 200 full chunks, so the last chunk is a partial one and the total is still
    // 200.
    device->mBackupInterface.restoreFromBackup(std::string(kChunks * BackupHandler::kChunkBytes - 1, 'r'));
    // Waits until the transfer sleeps in a chunk pause, so the teardown is sure to meet a transfer
    // under way.
    ASSERT_TRUE(clock->waitForSleepers(BackupHandler::kChunkPause, 1, 1));

    device.reset();
    // Read after reset() has returned; a transfer that had run to its end would have counted all
    // 200 pauses.
    const int sent = transferClock().chunkPauses.load();
    EXPECT_LT(sent, static_cast<int>(kChunks));
    EXPECT_EQ(transferClock().chunkPauses.load(), sent) << "nothing is sent after the teardown";
}

} // namespace
} // namespace zorv::test
