/*
 * Folds the manager's backup and restore callbacks into one running state, told through a single
 * signal. Start and progress reports both set it running; success or failure of either kind ends
 * it. The timer is armed only for a request made here, and the first report stops it.
 */
#include "settings/BackupRestoreProgress.h"

#include "device-bridge/ILocalBackupsManager.h"
#include "settings/SettingsGuard.h"

#include <algorithm>

BackupRestoreProgress::BackupRestoreProgress(ILocalBackupsManager* manager,
                                             std::chrono::milliseconds startTimeout, QObject* parent)
    : QObject(parent)
{
    mStartTimer.setSingleShot(true);
    mStartTimer.setInterval(startTimeout);
    connect(&mStartTimer, &QTimer::timeout, this, [this] {
        settingsLog(spdlog::level::warn, "The device did not start the backup or restore it was asked for");
        finish();
    });
    // The timer is already connected here, so without a manager expect() still ends by time-out.
    if (!manager) {
        return;
    }
    manager->callOnBackupStarted(this, [this] { start(Kind::Backup); });
    manager->callOnBackupTransmitProgress(this, [this](int total, int done) {
        // Negative counts become 0 first; cast directly, -1 would turn into a huge unsigned
        // number.
        report(Kind::Backup, static_cast<unsigned>(std::max(total, 0)), static_cast<unsigned>(std::max(done, 0)));
    });
    manager->callOnBackupSuccess(this, [this] { finish(); });
    manager->callOnBackupFailed(this, [this] { finish(); });
    manager->callOnRestoreStarted(this, [this] { start(Kind::Restore); });
    manager->callOnRestoreTransmitProgress(
        this, [this](unsigned total, unsigned done) { report(Kind::Restore, total, done); });
    manager->callOnRestoreSuccess(this, [this] { finish(); });
    manager->callOnRestoreFailed(this, [this] { finish(); });
}

void BackupRestoreProgress::expect(Kind kind)
{
    // start() stops the timer, so arming it must come second, or the time-out would never fire.
    start(kind);
    mStartTimer.start();
}

void BackupRestoreProgress::start(Kind kind)
{
    mStartTimer.stop();
    mRunning = true;
    mKind = kind;
    mDone = 0;
    mTotal = 0;
    emit changed();
}

void BackupRestoreProgress::report(Kind kind, unsigned total, unsigned done)
{
    mStartTimer.stop();
    mRunning = true;
    mKind = kind;
    mTotal = total;
    // A device that counts past its own total still shows a full bar, never more.
    mDone = std::min(done, total);
    emit changed();
}

void BackupRestoreProgress::finish()
{
    mStartTimer.stop();
    // An ending with nothing running emits no signal.
    if (!mRunning) {
        return;
    }
    mRunning = false;
    mDone = 0;
    mTotal = 0;
    emit changed();
}
