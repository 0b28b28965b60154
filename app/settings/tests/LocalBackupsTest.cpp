// SD-card backups over a recording manager that speaks as the device.

#include "RecordingSettingsManager.h"
#include "log/testing/LogCapture.h"
#include "settings/BackupName.h"
#include "settings/LocalBackupsModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Mounted = void(bool, const std::string&);
// The mount directory as the device reports it. Deletion depends on it: a report naming another
// directory makes the model refuse.
const std::string kCard = "/run/mount/sdcard/";

// The recording manager notes each request the model makes, and take() hands the list over and
// empties it, so a check sees only what came since the last one. report() plays a device callback
// by name. Files are looked for under a temporary root, so deletions act on planted files.
class LocalBackupsTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration: root comes before the model that takes
    // its path, and the model before the tester that watches its list. The tester aborts the run
    // if the list announces its changes inconsistently.
    LocalBackupsTest()
        : model(&device, nullptr, root.path()),
          tester(model.backupList(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        // QFile does not create missing directories, so plant() could not open its files without
        // this.
        QDir().mkpath(root.path() + LocalBackupsModel::kMountDirectory);
    }

    void plant(const QString& name)
    {
        QFile file(root.path() + LocalBackupsModel::kMountDirectory + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    bool planted(const QString& name) const
    {
        return QFile::exists(root.path() + LocalBackupsModel::kMountDirectory + name);
    }

    QTemporaryDir root;
    RecordingSettingsManager device;
    LocalBackupsModel model;
    QAbstractItemModelTester tester;
};

TEST_F(LocalBackupsTest, OnlyTheNewestRequestRunsOnceTheCardIsThere)
{
    LogCapture log;
    model.requestBackupToSdCard("b1");
    // Asks for the card again and replaces the waiting backup, so the single report below starts
    // only the restore of b2.
    model.requestRestoreFromSdCard("b2");
    EXPECT_EQ(device.take(), (Lines{"requestIsSdCardMounted", "requestIsSdCardMounted"}));
    QSignalSpy status(&model, &LocalBackupsModel::sdCardStatusReceived);
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, kCard);
    EXPECT_EQ(device.take(), Lines{"requestRestoreFromSdCard [b2]"});
    EXPECT_EQ(log.linesContaining("Initiating a restore from SD card. Backup name: b2"), 1);
    EXPECT_EQ(log.linesContaining("Initiating a backup"), 0);
    // The request was used up by the first report. A second one still reaches the views as a
    // status, but must not start the restore again.
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, kCard);
    EXPECT_TRUE(device.take().empty());
    EXPECT_EQ(status.count(), 2);
}

TEST_F(LocalBackupsTest, WithoutACardTheRequestIsRefusedButWaitsUntilDropped)
{
    LogCapture log;
    model.requestBackupToSdCard("b1");
    QSignalSpy status(&model, &LocalBackupsModel::sdCardStatusReceived);
    device.report<Mounted>("callOnIsSdCardMountedReceived", false, std::string());
    EXPECT_EQ(log.linesContaining("SD card not found so no backup is possible"), 1);
    ASSERT_EQ(status.count(), 1);
    EXPECT_FALSE(status.at(0).at(0).toBool());

    // Asking only for the card's status drops the waiting backup. When the card then appears, the
    // record holds two status requests and no backup.
    model.requestIsSdCardMounted();
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, kCard);
    EXPECT_EQ(device.take(), (Lines{"requestIsSdCardMounted", "requestIsSdCardMounted"}));
}

TEST_F(LocalBackupsTest, ListsComeFromTheDeviceAndADeletionRemovesTheLocalFileAndOneRow)
{
    model.requestListOfRestoreFilesOnSdCard();
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, kCard);
    EXPECT_EQ(device.take(), (Lines{"requestIsSdCardMounted", "requestListOfRestoreFilesOnSdCard"}));
    QSignalSpy reset(model.backupList(), &QAbstractItemModel::modelReset);
    device.report<void(const QStringList&)>("callOnRestoreFilesOnSdCardReceived",
                                            QStringList{"b1", "b2", "b1"});
    EXPECT_EQ(reset.count(), 1);
    LocalBackupList* list = model.backupList();
    EXPECT_EQ(list->data(list->index(2), LocalBackupList::SectionRole).toString(), "1");

    plant("b1.fbk");
    QSignalSpy outcome(&model, &LocalBackupsModel::backupRemoved);
    model.removeBackupFromSdCard("b1");
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, kCard);
    EXPECT_FALSE(planted("b1.fbk"));
    // The list held b1, b2, b1. One deletion takes away only the first b1 row, although both rows
    // carry the same name.
    EXPECT_EQ(list->backups(), (QStringList{"b2", "b1"}));

    LogCapture log;
    // No file of that name exists, so the deletion fails: the rows stay as they are and the
    // outcome carries false.
    model.removeBackupFromSdCard("b9");
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, kCard);
    EXPECT_EQ(log.linesContaining("Unable to delete backup from SD card. Filepath: "), 1);
    EXPECT_EQ(list->rowCount(), 2);
    ASSERT_EQ(outcome.count(), 2);
    EXPECT_EQ(outcome.at(0), (QVariantList{QStringLiteral("b1"), true}));
    EXPECT_EQ(outcome.at(1), (QVariantList{QStringLiteral("b9"), false}));

    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    // Names are matched with their case, so "B2" does not remove "b2".
    list->removeBackup("B2");
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(LocalBackupsTest, NamesThatAreNotBareFileNamesNeverReachTheDeviceOrTheDisk)
{
    // Separators, two dots in a row even inside a name, control characters and the empty name are
    // refused. The length limit is 64: 65 characters fail here and 64 pass below.
    for (const QString& bad :
         {QString(), QString(".."), QString("../b1"), QString("a/b"), QString("a\\b"), QString("x..y"),
          QString("line\nbreak"), QString("tab\tname"), QString(65, 'a')}) {
        EXPECT_FALSE(BackupName::isValid(bad)) << bad.toStdString();
    }
    EXPECT_TRUE(BackupName::isValid(QString::fromUtf8("Gig 2024 é")));
    EXPECT_TRUE(BackupName::isValid(QString(64, 'a')));

    plant("victim.fbk");
    QSignalSpy rejected(&model, &LocalBackupsModel::backupNameRejected);
    model.requestBackupToSdCard("../../etc/x");
    model.requestRestoreFromSdCard("a/b");
    // This path climbs out and comes back to the planted file, so it would find its target if it
    // were used. It has to be refused for its form, before the device is asked anything.
    model.removeBackupFromSdCard("../sdcard/victim");
    EXPECT_EQ(rejected.count(), 3);
    EXPECT_TRUE(device.take().empty());

    // A mount directory the device reports elsewhere is not deleted from.
    LogCapture log;
    QSignalSpy removed(&model, &LocalBackupsModel::backupRemoved);
    model.removeBackupFromSdCard("victim");
    // The path begins with the expected directory but resolves to one further up, so comparing
    // only its beginning would let it through. The file must survive and the views must hear of a
    // failure.
    device.report<Mounted>("callOnIsSdCardMountedReceived", true, std::string("/run/mount/sdcard/../../"));
    EXPECT_TRUE(planted("victim.fbk"));
    EXPECT_EQ(log.linesContaining("Unexpected mount directory"), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0), (QVariantList{QStringLiteral("victim"), false}));
}

// Each report of the device reaches its own signal, and only that one: a success never reads as a failure.
TEST_F(LocalBackupsTest, BackupProgressIsRelayedAsReported)
{
    QSignalSpy started(&model, &LocalBackupsModel::backupStarted);
    QSignalSpy finished(&model, &LocalBackupsModel::backupFinished);
    QSignalSpy failed(&model, &LocalBackupsModel::backupFailed);
    // The numbers are running totals, since the spies are not cleared between steps. The second
    // start brings started to 2 while finished stays at 1, and the failure then raises failed
    // alone.
    const struct
    {
        const char* report;
        int started;
        int finished;
        int failed;
    } steps[] = {
        {"callOnBackupStarted", 1, 0, 0},
        {"callOnBackupSuccess", 1, 1, 0},
        {"callOnBackupStarted", 2, 1, 0},
        {"callOnBackupFailed", 2, 1, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.report);
        device.report<void()>(step.report);
        EXPECT_EQ(started.count(), step.started);
        EXPECT_EQ(finished.count(), step.finished);
        EXPECT_EQ(failed.count(), step.failed);
    }
    EXPECT_TRUE(device.take().empty()) << "progress sends nothing back";
}

} // namespace
