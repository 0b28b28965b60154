#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class ILocalBackupsManager;

// The device's backup or restore that is running, whoever started it (this editor, the SD-card page, the
// cloud page or the device's own screen), with its progress as the device counts it: `done` of `total`,
// both 0 until the device reports them. Only one runs at a time; the pages start none while `running`.
// A transfer this editor asked for counts as running from the request on, so that it cannot be asked for
// twice before the device answers; when the device says nothing for `startTimeout`, it is given up.
// GUI thread only.
class BackupRestoreProgress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool restoring READ restoring NOTIFY changed)
    Q_PROPERTY(double done READ done NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)

public:
    enum class Kind
    {
        Backup,
        Restore,
    };

    static constexpr std::chrono::milliseconds kStartTimeout{30000};

    // The manager is not owned and must outlive this object.
    explicit BackupRestoreProgress(ILocalBackupsManager* manager,
                                   std::chrono::milliseconds startTimeout = kStartTimeout,
                                   QObject* parent = nullptr);

    bool running() const { return mRunning; }
    bool restoring() const { return mKind == Kind::Restore; }
    double done() const { return mDone; }
    double total() const { return mTotal; }

    // This editor has asked the device for a backup or a restore.
    void expect(Kind kind);

signals:
    void changed();

private:
    void start(Kind kind);
    void report(Kind kind, unsigned total, unsigned done);
    void finish();

    bool mRunning = false;
    Kind mKind = Kind::Backup;
    double mDone = 0;
    double mTotal = 0;
    QTimer mStartTimer;
};
