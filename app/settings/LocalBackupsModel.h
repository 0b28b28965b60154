#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class ILocalBackupsManager;

// The names of the backups on the device's SD card, in the device's order. Shown only: a name becomes a
// path solely through LocalBackupsModel, after it has been checked to be a bare file name.
class LocalBackupList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        NameRole = 0,
        SectionRole = 1,
    };

    explicit LocalBackupList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList backups() const { return mNames; }
    void setBackups(const QStringList& names);
    // The first row of exactly that name, if any.
    void removeBackup(const QString& name);

private:
    QStringList mNames;
};

// Backups to and restores from the device's SD card, the list of backups on it, and deleting one. Each
// action first asks the device whether a card is mounted and runs once it says yes; until then it waits as
// the one pending request, and a newer request replaces it. Names must be bare file names (see
// BackupName); any other is refused with a log line and nothing goes to the device. GUI thread only.
class LocalBackupsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LocalBackupList* backupList READ backupList CONSTANT)

public:
    // Where the device mounts its card; the only directory a deletion ever touches.
    inline static const QString kMountDirectory = QStringLiteral("/run/mount/sdcard/");

    class RequestData
    {
    public:
        virtual ~RequestData() = default;
        // Runs the action; `mountDirectory` is where the device reported its card.
        virtual void execute(const QString& mountDirectory) = 0;
        // Logs why the action cannot run.
        virtual void abort() = 0;
    };
    class BackupRequestData;
    class RestoreRequestData;
    class FileListRequestData;
    class RemoveRequestData;

    // The manager is not owned and must outlive the model. `mountRoot`, for tests only, stands in for the
    // root of this machine's file system under which the card's directory is found.
    explicit LocalBackupsModel(ILocalBackupsManager* manager, QObject* parent = nullptr,
                               QString mountRoot = QString());
    ~LocalBackupsModel() override;

    LocalBackupList* backupList() { return &mBackupList; }

    Q_INVOKABLE bool isValidBackupName(const QString& name) const;
    Q_INVOKABLE void requestIsSdCardMounted();
    Q_INVOKABLE void requestBackupToSdCard(const QString& filename);
    Q_INVOKABLE void requestRestoreFromSdCard(const QString& filename);
    Q_INVOKABLE void removeBackupFromSdCard(const QString& filename);
    Q_INVOKABLE void requestListOfRestoreFilesOnSdCard();

signals:
    void sdCardStatusReceived(bool isMounted);
    void backupStarted();
    void backupFinished();
    void backupFailed();
    // A name that is not a bare file name was refused.
    void backupNameRejected(QString name);
    // Kept for symmetry; SD-card restores are reported through the device model.
    void restoreStarted();
    void restoreFinished();
    void restoreFailed();
    void restartNeeded();
    // A deletion ran: `removed` tells whether the backup is gone from the card.
    void backupRemoved(QString name, bool removed);

private:
    void makePending(std::unique_ptr<RequestData> request);
    bool acceptName(const QString& name);
    void onSdCardMounted(bool mounted, const std::string& mountDirectory);
    void removeLocally(const QString& mountDirectory, const QString& name);

    ILocalBackupsManager* mManager;
    QString mMountRoot;
    LocalBackupList mBackupList;
    std::unique_ptr<RequestData> mPending;
};
