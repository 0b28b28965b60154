// Backups, restores, the SD card and the firmware-update handshake over the SDK and its simulated device,
// which answers none of them: the test speaks as the device, chunk by chunk.

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"
#include "device-bridge/tests/SpokenReportsBridgeTest.h"
#include "log/testing/LogCapture.h"

#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"
#include "dsp4-utility/compression/CrcTools.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::BackupMessageHelper;
using zorv::TunerMessageHelper;
using State = BackupRestoreState;

// At 20000 bytes a restore fills two chunks of 10000 exactly and still ends with an empty third
// one, while a backup cut in thirds gets uneven pieces. expectRestoreChunks holds fixed chunk
// sizes that fit only this length.
constexpr size_t kBackupBytes = 20000;

// Every byte value, zero bytes included.
std::string backupData(size_t size, int seed)
{
    // Filled with zeros first so that the loop can assign by index.
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // 131 is odd, so any 256 bytes in a row hold each value once. Seed 1 gives 1, 132, 7 and
        // so on. Two seeds that differ modulo 256 give data that differs at every position, so
        // mixed-up transfers cannot pass as equal.
        data[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed)) % 256);
    }
    return data;
}

// The signed 32-bit form is used both for the chunks the test sends and for comparing those it
// receives, so the two sides agree also when the top bit is set.
int32_t crcOf(const std::string& data)
{
    return static_cast<int32_t>(zorv::CrcTools::crc32buf(data.data(), data.size()));
}

// Tells the payload of a restore from the commands. Commands are compared as text, chunks by their
// fields and bytes.
bool isChunk(const QuarneMessageZQV& m)
{
    return m.has_backupmessage() && m.backupmessage().has_backuprestoredata();
}

// The filter handed to the base fixture. Chunks are left out, so a running restore adds nothing to
// the command lists the tests compare. The card query is matched by the start of its text; rfind
// with position 0 is a plain prefix test.
bool isBackupOrUpdateCommand(const QuarneMessageZQV& m)
{
    const std::string text = describeRequest(m);
    return (m.has_backupmessage() && !isChunk(m)) || text.rfind("isSdCardMounted", 0) == 0;
}

// Turns each callback into one line of text, so a test can compare everything heard, in order,
// with a single list. An extra, missing or repeated callback then fails the comparison.
class BackupsBridgeTest : public SpokenReportsBridgeTest
{
protected:
    // The subscriptions are made before any test body runs, so the tests without a connection are
    // covered by them too.
    BackupsBridgeTest() : SpokenReportsBridgeTest(isBackupOrUpdateCommand)
    {
        // The local backups model's subscriptions, through the interface it holds.
        ILocalBackupsManager& b = *manager;
        const QObject* c = &context;
        // The brackets keep an empty path visible as "[]", which the SD card test relies on.
        b.callOnIsSdCardMountedReceived(c, [this](bool mounted, const std::string& path) {
            note("sdCard " + flag(mounted) + " [" + path + "]");
        });
        // An empty list leaves the bare word "files", so it can be told from no answer at all.
        b.callOnRestoreFilesOnSdCardReceived(c, [this](const QStringList& files) {
            std::string line = "files";
            for (const QString& file : files) {
                line += " [" + file.toStdString() + "]";
            }
            note(line);
        });
        b.callOnBackupStarted(c, [this] { note("backupStarted"); });
        b.callOnBackupTransmitProgress(c, [this](int size, int done) {
            note("backupProgress " + std::to_string(size) + " " + std::to_string(done));
        });
        b.callOnBackupTransmitComplete(c, [this] { note("backupComplete"); });
        // judge runs when the callback does, so a test must set mExpected before it sends the
        // backup.
        b.callOnBackupTransmitSuccess(
            c, [this](const std::string& data) { note("localBackupData " + judge(data)); });
        b.callOnBackupFailed(c, [this] { note("localBackupFailed"); });
        b.callOnBackupSuccess(c, [this] { note("backupSuccess"); });
        b.callOnRestoreStarted(c, [this] { note("restoreStarted"); });
        b.callOnRestoreTransmitProgress(c, [this](unsigned size, unsigned fill) {
            note("restoreProgress " + std::to_string(size) + " " + std::to_string(fill));
        });
        b.callOnRestoreTransmitComplete(c, [this] { note("restoreComplete"); });
        b.callOnRestoreFailed(c, [this] { note("restoreFailed"); });
        b.callOnRestoreSuccess(c, [this] { note("restoreSuccess"); });
        b.callOnRestartNeeded(c, [this] { note("restartNeeded"); });
        // The device model's, connected as the composition root connects them.
        QObject::connect(
            manager.get(), &ConnectionManager::backupTransmitSuccess, c,
            [this](const std::string& data) { note("deviceBackupData " + judge(data)); },
            Qt::QueuedConnection);
        QObject::connect(
            manager.get(), &ConnectionManager::backupFailed, c, [this] { note("deviceBackupFailed"); },
            Qt::QueuedConnection);
        IUpdateManager& update = *manager;
        update.callOnFirmwareUpdateRequested(c, [this] { note("firmwareUpdateRequested"); });
        // No test here expects this line, so a tuner display change during a backup or restore
        // would break the exact lists.
        manager->callOnUpdateTunerDisplay(c, [this](bool on) { note("tunerDisplay " + flag(on)); });
    }

    // A backup arrives whole or not at all: its size, and whether it is the one the device sent.
    std::string judge(const std::string& data) const
    {
        return std::to_string(data.size()) + (data == mExpected ? " intact" : " altered");
    }

    // The restore chunks the device received, oldest first.
    std::vector<BackupRestoreData> chunks() const
    {
        std::vector<BackupRestoreData> all;
        // count serves here only to visit the messages: the predicate copies out the chunks,
        // returns false for each message, and the total is dropped.
        tap.count([&all](const QuarneMessageZQV& m) {
            if (isChunk(m)) {
                all.push_back(m.backupmessage().backuprestoredata());
            }
            return false;
        });
        return all;
    }

    // Speaks as the device sending `data` as the backup just asked for, in three chunks.
    void sendBackup(const std::string& data)
    {
        // Size and checksum describe the whole backup and are repeated in each chunk; neither
        // belongs to the single piece.
        const int32_t crc = crcOf(data);
        const auto size = static_cast<unsigned>(data.size());
        // For 20000 bytes a third is 6666, so the pieces are 6666, 6666 and 6668 bytes. The last
        // substr has no length and takes the remainder, so no byte is lost to the division.
        const size_t third = data.size() / 3;
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_STARTED, 0, 0));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_IN_PROGRESS, size, 1));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreData(7, crc, size, 3, 1, data.substr(0, third)));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_IN_PROGRESS, size, 2));
        tap.sendToSdk(
            BackupMessageHelper::getBackupRestoreData(7, crc, size, 3, 2, data.substr(third, third)));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreData(7, crc, size, 3, 3, data.substr(2 * third)));
        // Completion comes after the last chunk. No progress state precedes that chunk, which is
        // why the tests expect two progress lines for three chunks.
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_COMPLETE, size, 3));
    }

    // Speaks as the device taking a restore and succeeding.
    void confirmRestore(unsigned size)
    {
        // These four states make five lines in the tests, because success is followed by the
        // notice that a restart is needed.
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::RESTORE_STARTED, 0, 0));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::RESTORE_IN_PROGRESS, size, size));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::RESTORE_COMPLETE, size, size));
        tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::RESTORE_SUCCESS, size, size));
    }

    // The restore chunks sent since `from`, once three are in, checked against `data`.
    void expectRestoreChunks(size_t from, const std::string& data)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on. The wait accepts
        // more than three chunks so that the exact count below can report a surplus.
        ASSERT_TRUE(QTest::qWaitFor([&] { return chunks().size() >= from + 3; }, kTimeoutMs));
        const std::vector<BackupRestoreData> sent = chunks();
        ASSERT_EQ(sent.size(), from + 3);
        std::string joined;
        std::vector<size_t> sizes;
        for (size_t i = from; i < sent.size(); ++i) {
            // Chunk numbers start at 1 for each restore: with three older chunks, from is 3 and
            // the chunk at index 3 must carry number 1.
            EXPECT_EQ(sent[i].chunknum(), i - from + 1);
            EXPECT_EQ(sent[i].numchunks(), 3u);
            EXPECT_EQ(sent[i].numbytes(), data.size());
            EXPECT_EQ(sent[i].crc(), crcOf(data));
            sizes.push_back(sent[i].chunkdata().size());
            joined += sent[i].chunkdata();
        }
        // The device expects a last chunk also when the data fills the ones before exactly.
        EXPECT_EQ(sizes, (std::vector<size_t>{10000, 10000, 0}));
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
        EXPECT_TRUE(joined == data);
    }

    // The backup the test sends as the device, against which judge compares what arrives. It must
    // be set before sending.
    std::string mExpected;
};

TEST_F(BackupsBridgeTest, ABackupOfThreeChunksReachesBothModelsOnceAndWhole)
{
    connectAndSettle();
    mExpected = backupData(kBackupBytes, 1);
    manager->onRequestBackup();
    EXPECT_EQ(takeCommands(1), Strings{"backupRequest"});
    sendBackup(mExpected);
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, and the commas would split the macro's arguments.
    EXPECT_EQ(heardUntilSettled(),
              (Strings{"backupStarted", "backupProgress 20000 1", "backupProgress 20000 2",
                       "deviceBackupData 20000 intact", "localBackupData 20000 intact", "backupSuccess"}));

    // A backup whose data does not match its checksum fails for both models.
    manager->onRequestBackup();
    EXPECT_EQ(takeCommands(1), Strings{"backupRequest"});
    std::string damaged = mExpected;
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_STARTED, 0, 0));
    // Flips the lowest bit of one byte, here 45 to 44. The size stays right and the checksum sent
    // is that of the undamaged data, so only the checksum can reveal the change.
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    tap.sendToSdk(
        BackupMessageHelper::getBackupRestoreData(7, crcOf(mExpected), kBackupBytes, 1, 1, damaged));
    // The device reports completion as usual, yet both models must hear a failure and no success.
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_COMPLETE, kBackupBytes, 1));
    EXPECT_EQ(heardUntilSettled(), (Strings{"backupStarted", "deviceBackupFailed", "localBackupFailed"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(BackupsBridgeTest, ARestoreGoesOutInThreeChunksAndItsOutcomeComesBack)
{
    connectAndSettle();
    const std::string data = backupData(kBackupBytes, 2);
    manager->onRequestRestore(data);
    expectRestoreChunks(0, data);
    confirmRestore(kBackupBytes);
    EXPECT_EQ(heardUntilSettled(), (Strings{"restoreStarted", "restoreProgress 20000 20000",
                                            "restoreComplete", "restoreSuccess", "restartNeeded"}));

    // A failed restore reaches the local backups model only as its failure, and the device needs a restart.
    QSignalSpy deviceModelFailure(manager.get(), &ConnectionManager::restoreFailed);
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::RESTORE_STARTED, 0, 0));
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::RESTORE_FAILED, 0, 0));
    EXPECT_EQ(heardUntilSettled(), (Strings{"restoreStarted", "restoreFailed", "restartNeeded"}));
    // Checked after the events have settled, so a late signal would have been counted.
    EXPECT_EQ(deviceModelFailure.count(), 0);
}

TEST_F(BackupsBridgeTest, WithoutADeviceABackupOrRestoreFailsAtOnceAndNothingElseHappens)
{
    QSignalSpy restoreFailed(manager.get(), &ConnectionManager::restoreFailed);
    // Captured only while no device thread logs.
    auto log = std::make_unique<LogCapture>();
    manager->onRequestBackup();
    manager->onRequestRestore(backupData(10, 3));
    manager->requestBackupToSdCard(QStringLiteral("x.bak"));
    manager->requestRestoreFromSdCard(QStringLiteral("x.bak"));
    manager->requestListOfRestoreFilesOnSdCard();
    manager->requestIsSdCardMounted();
    manager->requestFirmwareUpdate();
    manager->notifyReadyForFirmwareUpdate();
    EXPECT_EQ(log->linesContaining("Request backup failed due to missing device connection"), 1);
    EXPECT_EQ(log->linesContaining("Request restore failed due to missing device connection"), 1);
    // The capture has to end before connectAndSettle, which is why it is held by a pointer.
    log.reset();
    // No events have been processed in this test yet, so the signal must have been emitted within
    // the call itself.
    EXPECT_EQ(restoreFailed.count(), 1);
    // Only the device model hears of the backup it could not have.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }, kTimeoutMs));
    EXPECT_EQ(heard, Strings{"deviceBackupFailed"});

    // Nothing reached the device.
    connectAndSettle();
    // Looking only after a connection also catches requests that were kept back and sent later.
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(chunks().empty());
}

TEST_F(BackupsBridgeTest, TheSdCardAndTheFirmwareHandshake)
{
    connectAndSettle();
    manager->requestIsSdCardMounted();
    manager->requestBackupToSdCard(QString::fromStdString(kUnicodeName));
    // A null name gives a request without a filename, as the bare "sdRestoreRequest" below shows.
    manager->requestRestoreFromSdCard(QString());
    manager->requestListOfRestoreFilesOnSdCard();
    manager->requestFirmwareUpdate();
    manager->notifyReadyForFirmwareUpdate();
    EXPECT_EQ(takeCommands(6),
              (Strings{"isSdCardMountedRequest", "sdBackupRequest filename=" + kUnicodeName,
                       "sdRestoreRequest", "sdBackupFileListRequest", "requestFirmwareUpdate request=1",
                       "firmwareUpdateRequestedResponse readyForUpdate=1"}));

    tap.sendToSdk(zorv::SettingsMessageHelper::getIsSdCardMountedResponse(true));
    // The device's order, duplicates included.
    tap.sendToSdk(BackupMessageHelper::getSdBackupFileListResponse({{"b.bak"}, {kUnicodeName}, {"b.bak"}}));
    tap.sendToSdk(BackupMessageHelper::getSdBackupFileListResponse({}));
    tap.sendToSdk(BackupMessageHelper::getFirmwareUpdateRequested());
    // A backup to the card: its data stays on the card.
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::SD_BACKUP_STARTED, 0, 0));
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_IN_PROGRESS, 10, 3));
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_COMPLETE, 10, 10));
    const Strings reported = heardUntilSettled();
    // Stops the test here if the count is wrong, since the lines below index the first entry and
    // step past it. The eight are one card line and the seven in the last list.
    ASSERT_EQ(reported.size(), 8u);
    EXPECT_EQ(reported[0].rfind("sdCard 1 [", 0), 0u);
    EXPECT_NE(reported[0], "sdCard 1 []");
    EXPECT_EQ(Strings(reported.begin() + 1, reported.end()),
              (Strings{"files [b.bak] [" + kUnicodeName + "] [b.bak]", "files", "firmwareUpdateRequested",
                       "backupStarted", "backupProgress 10 3", "backupComplete", "backupSuccess"}));
}

TEST_F(BackupsBridgeTest, ADisconnectionInTheMiddleLeavesNothingTwiceAndNothingForAGoneSubscriber)
{
    connectAndSettle();
    auto leaving = std::make_unique<QObject>();
    // The callbacks share ownership of the counter, so it can be read after their subscriber is
    // gone.
    auto leavingHeard = std::make_shared<int>(0);
    manager->callOnBackupStarted(leaving.get(), [leavingHeard] { ++*leavingHeard; });
    manager->callOnBackupTransmitSuccess(leaving.get(),
                                         [leavingHeard](const std::string&) { ++*leavingHeard; });
    manager->callOnRestartNeeded(leaving.get(), [leavingHeard] { ++*leavingHeard; });

    // A backup and a restore are under way when the device goes.
    mExpected = backupData(kBackupBytes, 4);
    manager->onRequestBackup();
    takeCommands(1);
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreState(State::BACKUP_STARTED, 0, 0));
    // The first of three announced chunks, 5000 bytes, with no completion after it. If it leaked
    // into the next backup, that one would be judged altered.
    tap.sendToSdk(BackupMessageHelper::getBackupRestoreData(7, crcOf(mExpected), kBackupBytes, 3, 1,
                                                            mExpected.substr(0, 5000)));
    EXPECT_EQ(heardUntilSettled(), Strings{"backupStarted"});
    EXPECT_EQ(*leavingHeard, 1);
    leaving.reset();
    manager->onRequestRestore(backupData(kBackupBytes, 5));
    manager->disconnectDevice();

    connectAndSettle();
    EXPECT_TRUE(heard.empty());
    // The next device's backup and restore are each reported once, and whole.
    manager->onRequestBackup();
    takeCommands(1);
    sendBackup(mExpected);
    EXPECT_EQ(heardUntilSettled(),
              (Strings{"backupStarted", "backupProgress 20000 1", "backupProgress 20000 2",
                       "deviceBackupData 20000 intact", "localBackupData 20000 intact", "backupSuccess"}));
    const std::string data = backupData(kBackupBytes, 6);
    // Chunks of the interrupted restore may already have been recorded, so the new ones are
    // counted from here.
    const size_t before = chunks().size();
    manager->onRequestRestore(data);
    expectRestoreChunks(before, data);
    confirmRestore(kBackupBytes);
    EXPECT_EQ(heardUntilSettled(), (Strings{"restoreStarted", "restoreProgress 20000 20000",
                                            "restoreComplete", "restoreSuccess", "restartNeeded"}));
    // Still 1: the second backup and the restart notice did not reach the destroyed subscriber.
    EXPECT_EQ(*leavingHeard, 1);
    EXPECT_FALSE(offGuiThread);
}

TEST_F(BackupsBridgeTest, TheBridgeMayGoWhileARestoreIsSent)
{
    connectAndSettle();
    // Long enough that the transfer thread is still sending when the bridge goes.
    manager->onRequestRestore(backupData(40 * 10000, 7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chunks().empty(); }, kTimeoutMs));
    manager.reset();
    // Fewer than 41 shows that the bridge went before the restore was fully sent.
    EXPECT_LT(chunks().size(), 41u);
}

} // namespace
