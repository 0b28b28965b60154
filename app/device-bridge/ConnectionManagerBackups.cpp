// Backups and restores, to this application and on the device's SD card, and the firmware-update
// handshake: their reports, the device model's backup and restore commands, and the local backups and
// update managers.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "log/Logger.h"

#include <string>
#include <utility>
#include <vector>

using connection_manager_internal::subscribe;
using connection_manager_internal::toUtf8;

// Turns the device's backup, restore and firmware-update reports into this object's signals, and
// carries requests the other way. The setup function dereferences mDevice unchecked, so a device
// must be set before it runs, while the request functions test the pointer on each call. A
// backup's data and its failure each leave by two signals, a plain one and a "local" one, and the
// subscription functions for backups and restores hand out the local ones. Without a device, a
// backup or restore to this application reports failure at once, while the SD card and firmware
// requests are dropped silently.
void ConnectionManager::setupBackupObservables()
{
    // This reference serves only to attach the slots. The lambdas capture this and never the
    // reference, so no slot keeps hold of the device's interface.
    zorv::BackupInterface& backup = mDevice->mBackupInterface;
    // The backup handler emits these while it holds its own lock, on the worker or on its watchdog thread:
    // each slot only emits, and every subscriber hears it by one queued hop.
    attachEventSlot(
        backup.RestoreFilesOnSdCardReceived, [this](const std::vector<zorv::BackupFileListEntry>& files) {
            // The names are collected first and sent in one signal, in the order reported. An
            // empty report still emits, with an empty list, so subscribers hear that no files were
            // found.
            BackupList names;
            names.reserve(static_cast<int>(files.size()));
            for (const zorv::BackupFileListEntry& file : files) {
                // Names are read as UTF-8, and the restore request encodes them the same way, so a
                // listed name can be handed back. The explicit length means no terminator is
                // looked for.
                names.append(QString::fromUtf8(file.filename.data(), static_cast<int>(file.filename.size())));
            }
            emit restoreFilesOnSdCardReceived(names);
        });
    attachEventSlot(backup.BackupStarted, [this] { emit localBackupStarted(); });
    attachEventSlot(backup.BackupTransmitProgress, [this](unsigned int size, unsigned int done) {
        // The total comes first and the amount done second: a report of 4096 and 1024 means a
        // quarter is sent. The values become int here because the backup progress callback takes
        // int, unlike the restore one.
        emit localBackupTransmitProgress(static_cast<int>(size), static_cast<int>(done));
    });
    // Carries no data. The backup itself arrives with BackupTransmitSuccess, so a subscriber that
    // needs the bytes must wait for that one.
    attachEventSlot(backup.BackupTransmitComplete, [this] { emit localBackupTransmitComplete(); });
    // Two slots each for the outcome of a backup: the device model and the local backups model both hear it
    // and decide whether it is theirs.
    attachEventSlot(backup.BackupTransmitSuccess,
                    [this](const std::string& data) { emit backupTransmitSuccess(data); });
    attachEventSlot(backup.BackupTransmitSuccess,
                    [this](const std::string& data) { emit localBackupTransmitSuccess(data); });
    attachEventSlot(backup.backupFailed, [this] { emit backupFailed(); });
    attachEventSlot(backup.backupFailed, [this] { emit localBackupFailed(); });
    attachEventSlot(backup.BackupSuccess, [this] { emit localBackupSuccess(); });
    attachEventSlot(backup.RestoreStarted, [this] { emit localRestoreStarted(); });
    // The same order as for backups, total then amount, but the values stay unsigned all the way
    // to the callback.
    attachEventSlot(backup.RestoreTransmitProgress, [this](unsigned int size, unsigned int fill) {
        emit localRestoreTransmitProgress(size, fill);
    });
    attachEventSlot(backup.RestoreTransmitComplete, [this] { emit localRestoreTransmitComplete(); });
    // A failure reported by the handler leaves as localRestoreFailed. The plain restoreFailed
    // signal is emitted in onRequestRestore instead.
    attachEventSlot(backup.restoreFailed, [this] { emit localRestoreFailed(); });
    attachEventSlot(backup.RestoreSuccess, [this] { emit localRestoreSuccess(); });
    attachEventSlot(backup.RestartNeeded, [this] { emit restartNeeded(); });

    // This report comes from the update interface, not the backup one, but it is attached here so
    // that one setup call covers both.
    attachEventSlot(mDevice->mUpdateInterface.FirmwareUpdateRequested,
                    [this] { emit firmwareUpdateRequested(); });
}

// Returns nothing to the caller: the outcome is heard through signals, whether the device does the
// work or is missing.
void ConnectionManager::onRequestBackup()
{
    if (!mDevice) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Request backup failed due to missing device connection");
        // Only the plain signal is emitted, so callOnBackupFailed subscribers, who listen to
        // localBackupFailed, do not hear about a missing device from here.
        emit backupFailed();
        return;
    }
    mDevice->mBackupInterface.requestBackup();
}

// The backup goes to the handler byte for byte, with no check of its content or of an empty string
// here.
void ConnectionManager::onRequestRestore(std::string data)
{
    if (!mDevice) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Request restore failed due to missing device connection");
        emit restoreFailed();
        return;
    }
    // The backup handler sends its own copy from a thread of its own.
    mDevice->mBackupInterface.restoreFromBackup(data);
}

// The answer is heard through callOnIsSdCardMountedReceived. Without a device nothing is asked, so
// a caller must not wait for an answer to this call.
void ConnectionManager::requestIsSdCardMounted()
{
    // The card belongs to the device's settings, not to its backups.
    if (mDevice) {
        mDevice->mSettingsInterface.requestIsSdCardMounted();
    }
}

// The name is sent as UTF-8 and is neither checked nor completed here: an empty name or one
// without an extension goes out as given.
void ConnectionManager::requestBackupToSdCard(const QString& filename)
{
    if (mDevice) {
        mDevice->mBackupInterface.requestBackupToSdCard(toUtf8(filename));
    }
}

void ConnectionManager::requestRestoreFromSdCard(const QString& filename)
{
    if (mDevice) {
        mDevice->mBackupInterface.requestRestoreFromSdCard(toUtf8(filename));
    }
}

// The list comes back through RestoreFilesOnSdCardReceived, which the setup function turns into
// the signal behind callOnRestoreFilesOnSdCardReceived.
void ConnectionManager::requestListOfRestoreFilesOnSdCard()
{
    if (mDevice) {
        mDevice->mBackupInterface.requestListOfRestoreFilesOnSdCard();
    }
}

QMetaObject::Connection
ConnectionManager::callOnIsSdCardMountedReceived(const QObject* context,
                                                 std::function<void(bool, const std::string&)> callback)
{
    return subscribe(this, &ConnectionManager::isSdCardMountedReceived, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnRestoreFilesOnSdCardReceived(const QObject* context,
                                                      std::function<void(const QStringList&)> callback)
{
    return subscribe(this, &ConnectionManager::restoreFilesOnSdCardReceived, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnBackupStarted(const QObject* context,
                                                               std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localBackupStarted, context, std::move(callback));
}

// The callback gets the total and then the amount done. A total of zero is passed on too, so a
// view must test it before dividing to get a percentage.
QMetaObject::Connection
ConnectionManager::callOnBackupTransmitProgress(const QObject* context,
                                                std::function<void(int, int)> callback)
{
    return subscribe(this, &ConnectionManager::localBackupTransmitProgress, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnBackupTransmitComplete(const QObject* context,
                                                                        std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localBackupTransmitComplete, context, std::move(callback));
}

// Delivers the backup's bytes from the local signal. The plain backupTransmitSuccess carries the
// same string for its own listeners.
QMetaObject::Connection
ConnectionManager::callOnBackupTransmitSuccess(const QObject* context,
                                               std::function<void(const std::string&)> callback)
{
    return subscribe(this, &ConnectionManager::localBackupTransmitSuccess, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnBackupFailed(const QObject* context,
                                                              std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localBackupFailed, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnBackupSuccess(const QObject* context,
                                                               std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localBackupSuccess, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnRestoreStarted(const QObject* context,
                                                                std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localRestoreStarted, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnRestoreTransmitProgress(const QObject* context,
                                                 std::function<void(unsigned, unsigned)> callback)
{
    return subscribe(this, &ConnectionManager::localRestoreTransmitProgress, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnRestoreTransmitComplete(const QObject* context,
                                                                         std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localRestoreTransmitComplete, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnRestoreFailed(const QObject* context,
                                                               std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localRestoreFailed, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnRestoreSuccess(const QObject* context,
                                                                std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::localRestoreSuccess, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnRestartNeeded(const QObject* context,
                                                               std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::restartNeeded, context, std::move(callback));
}

// Starting the update and reporting readiness are two separate calls. Nothing here links them or
// remembers which came first, so the caller keeps the order.
void ConnectionManager::requestFirmwareUpdate()
{
    if (mDevice) {
        mDevice->mUpdateInterface.requestFirmwareUpdate();
    }
}

void ConnectionManager::notifyReadyForFirmwareUpdate()
{
    if (mDevice) {
        mDevice->mUpdateInterface.notifyReadyForFirmwareUpdate();
    }
}

// Hears the device's own request for an update, not an echo of requestFirmwareUpdate made here.
QMetaObject::Connection ConnectionManager::callOnFirmwareUpdateRequested(const QObject* context,
                                                                         std::function<void()> callback)
{
    return subscribe(this, &ConnectionManager::firmwareUpdateRequested, context, std::move(callback));
}
