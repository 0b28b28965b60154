#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/BackupTypes.h"
#include "Shared/Signal.h"

#include <string>
#include <vector>

namespace zorv {

class BackupHandler;

// Backups of the whole device, to the editor (delivered as bytes) or to the device's SD card, and restores
// of either. Each command is queued for the device worker, which runs it through the backup handler; the
// caller never waits.
//
// The progress signals (BackupStarted to RestartNeeded) are emitted while the handler holds its state lock,
// on the worker or, for a time-out, on the handler's watchdog thread: their slots must queue any follow-up
// work rather than call into the handler.
class BackupInterface : public CommandFacade<BackupHandler>
{
public:
    BackupInterface(BackupHandler& handler, CommandQueue& commandQueue);

    // The coming backup's bytes are delivered through BackupTransmitSuccess.
    void requestBackup();
    // Sends the bytes of a backup made by requestBackup back to the device, in chunks, from a thread of the
    // handler's own.
    void restoreFromBackup(const std::string& backupData);
    void requestBackupToSdCard(const std::string& filename);
    void requestRestoreFromSdCard(const std::string& filename);
    void requestListOfRestoreFilesOnSdCard();

    Signal<void(const std::vector<BackupFileListEntry>&)> RestoreFilesOnSdCardReceived;
    Signal<void()> BackupStarted;
    Signal<void(unsigned int progressSize, unsigned int progressTicks)> BackupTransmitProgress;
    // A backup to the SD card is complete; BackupSuccess follows.
    Signal<void()> BackupTransmitComplete;
    // The whole backup requested by requestBackup, its CRC-32 checked; BackupSuccess follows.
    Signal<void(const std::string& backupData)> BackupTransmitSuccess;
    Signal<void()> backupFailed;
    Signal<void()> BackupSuccess;
    Signal<void()> RestoreStarted;
    Signal<void(unsigned int progressSize, unsigned int progressTicks)> RestoreTransmitProgress;
    Signal<void()> RestoreTransmitComplete;
    // RestartNeeded follows, unless the data was refused before any of it reached the device.
    Signal<void()> restoreFailed;
    // RestartNeeded follows.
    Signal<void()> RestoreSuccess;
    Signal<void()> RestartNeeded;
};

} // namespace zorv
