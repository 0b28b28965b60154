/*
 * Runs SD-card work in two steps: a request is stored while the device is asked about its card,
 * and the answer in onSdCardMounted then runs or aborts it. Backup, restore and list requests go
 * on to the manager, while a deletion removes the file through this machine's file system. The
 * list model is filled whole from the device's reports and loses a single row after a successful
 * deletion.
 */
#include "settings/LocalBackupsModel.h"

#include "device-bridge/ILocalBackupsManager.h"
#include "settings/BackupName.h"
#include "settings/SettingsGuard.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>

#include <functional>
#include <utility>

LocalBackupList::LocalBackupList(QObject* parent) : QAbstractListModel(parent) {}

int LocalBackupList::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a row, and a flat list has none.
    return parent.isValid() ? 0 : static_cast<int>(mNames.size());
}

QVariant LocalBackupList::data(const QModelIndex& index, int role) const
{
    // An index kept from before a removal or a reset can point past the end, so the row is checked
    // against the current count.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    // This role has the value 0, the same as Qt::DisplayRole, so code that asks for the display
    // text also gets the name.
    case NameRole:
        return mNames.at(index.row());
    case SectionRole:
        // Every row gives the same section, so a view that groups by this role puts all backups
        // under one heading.
        return QStringLiteral("1");
    default:
        return {};
    }
}

QHash<int, QByteArray> LocalBackupList::roleNames() const
{
    return {{NameRole, "name"}, {SectionRole, "section"}};
}

void LocalBackupList::setBackups(const QStringList& names)
{
    // The new list may differ in length and order, so the views start afresh. The names may change
    // only between the two calls, or views would hold rows that no longer match.
    beginResetModel();
    mNames = names;
    endResetModel();
}

void LocalBackupList::removeBackup(const QString& name)
{
    const int row = static_cast<int>(mNames.indexOf(name));
    if (row < 0) {
        return;
    }
    // First and last row are both inclusive, so a single row is passed twice. The call has to come
    // before the removal, while the old row numbers still hold.
    beginRemoveRows(QModelIndex(), row, row);
    mNames.removeAt(row);
    endRemoveRows();
}

namespace {

// A request that runs one action once the card is known to be there.
class ActionRequest : public LocalBackupsModel::RequestData
{
public:
    ActionRequest(std::function<void(const QString&)> action, std::string refusal)
        : mAction(std::move(action)), mRefusal(std::move(refusal))
    {
    }

    void execute(const QString& mountDirectory) override { mAction(mountDirectory); }
    // Only writes a log line; views learn that there is no card from sdCardStatusReceived(false).
    void abort() override { settingsLog(spdlog::level::debug, mRefusal); }

private:
    std::function<void(const QString&)> mAction;
    std::string mRefusal;
};

} // namespace

// The four request kinds differ in type only and take over the base constructor. Their base has
// internal linkage, so they are completed here and the header just declares them.
class LocalBackupsModel::BackupRequestData : public ActionRequest
{
    using ActionRequest::ActionRequest;
};
class LocalBackupsModel::RestoreRequestData : public ActionRequest
{
    using ActionRequest::ActionRequest;
};
class LocalBackupsModel::FileListRequestData : public ActionRequest
{
    using ActionRequest::ActionRequest;
};
class LocalBackupsModel::RemoveRequestData : public ActionRequest
{
    using ActionRequest::ActionRequest;
};

LocalBackupsModel::LocalBackupsModel(ILocalBackupsManager* manager, QObject* parent, QString mountRoot)
    : QObject(parent), mManager(manager), mMountRoot(std::move(mountRoot))
{
    // The list is a member, so the QML engine must never take ownership and delete it.
    QQmlEngine::setObjectOwnership(&mBackupList, QQmlEngine::CppOwnership);
    // Without a manager the name checks still work, but no answer about the card ever arrives and
    // a stored request never runs.
    if (!mManager) {
        return;
    }
    mManager->callOnRestoreFilesOnSdCardReceived(
        this, [this](const QStringList& names) { mBackupList.setBackups(names); });
    mManager->callOnBackupStarted(this, [this] { emit backupStarted(); });
    mManager->callOnBackupFailed(this, [this] { emit backupFailed(); });
    mManager->callOnBackupSuccess(this, [this] { emit backupFinished(); });
    mManager->callOnIsSdCardMountedReceived(
        this, [this](bool mounted, const std::string& directory) { onSdCardMounted(mounted, directory); });
}

LocalBackupsModel::~LocalBackupsModel() = default;

bool LocalBackupsModel::isValidBackupName(const QString& name) const
{
    return BackupName::isValid(name);
}

bool LocalBackupsModel::acceptName(const QString& name)
{
    if (BackupName::isValid(name)) {
        return true;
    }
    // The name itself may hold anything; only its length goes to the log.
    settingsLog(spdlog::level::warn, "Refused a backup name that is not a bare file name (" +
                                         std::to_string(name.size()) + " characters)");
    emit backupNameRejected(name);
    return false;
}

void LocalBackupsModel::requestIsSdCardMounted()
{
    // A plain status question drops the waiting action, so its answer cannot set off an earlier
    // backup or deletion.
    mPending.reset();
    if (mManager) {
        mManager->requestIsSdCardMounted();
    }
}

void LocalBackupsModel::makePending(std::unique_ptr<RequestData> request)
{
    // Stored before the question goes out; an answer delivered from within the call would
    // otherwise find nothing to run.
    mPending = std::move(request);
    if (mManager) {
        mManager->requestIsSdCardMounted();
    }
}

void LocalBackupsModel::requestBackupToSdCard(const QString& filename)
{
    if (!acceptName(filename)) {
        return;
    }
    // The name is captured by copy because the action runs after this method has returned. It can
    // use mManager without a check, since it runs only from a callback that the manager delivers.
    makePending(std::make_unique<BackupRequestData>(
        [this, filename](const QString&) {
            settingsLog(spdlog::level::debug,
                        "Initiating a backup to SD card. Backup name: " + filename.toStdString());
            mManager->requestBackupToSdCard(filename);
        },
        "SD card not found so no backup is possible"));
}

void LocalBackupsModel::requestRestoreFromSdCard(const QString& filename)
{
    if (!acceptName(filename)) {
        return;
    }
    makePending(std::make_unique<RestoreRequestData>(
        [this, filename](const QString&) {
            settingsLog(spdlog::level::debug,
                        "Initiating a restore from SD card. Backup name: " + filename.toStdString());
            mManager->requestRestoreFromSdCard(filename);
        },
        "SD card not found so restore is not possible"));
}

void LocalBackupsModel::removeBackupFromSdCard(const QString& filename)
{
    if (!acceptName(filename)) {
        return;
    }
    makePending(std::make_unique<RemoveRequestData>(
        [this, filename](const QString& directory) { removeLocally(directory, filename); },
        "Cannot delete a backup because there is no SD card"));
}

void LocalBackupsModel::requestListOfRestoreFilesOnSdCard()
{
    // There is no name to check here. The names come back later through the callback set in the
    // constructor, which refills mBackupList.
    makePending(std::make_unique<FileListRequestData>(
        [this](const QString&) { mManager->requestListOfRestoreFilesOnSdCard(); },
        "Unable to retrieve backup list from SD card"));
}

void LocalBackupsModel::onSdCardMounted(bool mounted, const std::string& mountDirectory)
{
    // Sent for every answer, including one that no action waits for, and before the pending
    // request is looked at.
    emit sdCardStatusReceived(mounted);
    if (!mPending) {
        return;
    }
    if (!mounted) {
        mPending->abort();
        return;
    }
    // The action may make a new request; the one that ran is gone either way.
    std::unique_ptr<RequestData> running = std::move(mPending);
    settingsGuarded("SD card request", [&] { running->execute(QString::fromStdString(mountDirectory)); });
}

void LocalBackupsModel::removeLocally(const QString& mountDirectory, const QString& name)
{
    settingsLog(spdlog::level::debug,
                "Removing a backup file from an SD card. Backup name: " + name.toStdString());
    // The device's own mount point is the only directory deleted from, whatever the device reports.
    if (QDir::cleanPath(mountDirectory) != QDir::cleanPath(kMountDirectory)) {
        // Cleaning drops a trailing slash, so a report of /run/mount/sdcard passes the comparison,
        // while /run/mount/sdcard2 ends here.
        settingsLog(spdlog::level::err, "Unable to delete backup from SD card. Unexpected mount directory: " +
                                            mountDirectory.toStdString());
        emit backupRemoved(name, false);
        return;
    }
    // Built from the constant rather than from the reported directory: with a mount root of
    // /tmp/x, the name Rock gives /tmp/x/run/mount/sdcard/Rock.fbk.
    const QString path = QDir(mMountRoot + kMountDirectory).filePath(name + QStringLiteral(".fbk"));
    // Removal also fails for a file that is already gone; the row then stays until the device
    // sends a new list.
    if (!QFile::remove(path)) {
        settingsLog(spdlog::level::err,
                    "Unable to delete backup from SD card. Filepath: " + path.toStdString());
        emit backupRemoved(name, false);
        return;
    }
    // The row goes before the signal, so a handler that reads the list no longer finds the name.
    mBackupList.removeBackup(name);
    emit backupRemoved(name, true);
}
