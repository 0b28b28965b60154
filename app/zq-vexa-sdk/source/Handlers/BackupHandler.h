#pragma once

#include "Connection/Clock.h"
#include "Models/ModelRefs.h"

#include "QuarneMessageZQV.pb.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorv {

class BackupInterface;
class ServerComm;
class UpdateInterface;

// Backups to the editor and to the device's SD card, restores, the SD card's list of backups and the
// firmware-update handshake.
//
// The device reports the progress of every backup and restore as BackupRestoreState messages; a small state
// machine turns them into the backup facade's signals. A backup machine and a restore machine run
// independently. A watchdog thread of the handler's own drives the same machine every 0.5 s, so that a
// backup or restore whose reports stop fails after 30 s. A restore sends its chunks from a transfer thread
// of its own, which the handler joins.
//
// Threads: requests, received messages and chunk assembly run on the device worker; the watchdog emits
// backupFailed, restoreFailed and RestartNeeded for a time-out on its own thread. Every state signal is
// emitted while the state lock is held: its slots must not call back into this handler on that thread.
class BackupHandler
{
public:
    static constexpr const char* TAG = "BackupHandler";

    // Restores travel in chunks of this many bytes at most.
    static constexpr size_t kChunkBytes = 10000;
    // A backup assembled from the device's chunks may not grow beyond this.
    static constexpr size_t kMaxBackupBytes = 128u * 1024u * 1024u;
    // A backup or restore without a new state report for longer than this has failed.
    static constexpr std::chrono::milliseconds kReportTimeout{30000};
    static constexpr std::chrono::milliseconds kWatchdogPeriod{500};
    static constexpr std::chrono::milliseconds kChunkPause{10};

    // Starts the watchdog. The clock gives the time of the reports and the pause between restore chunks.
    BackupHandler(ServerComm& serverComm, BackupInterface& facade, UpdateInterface& updateFacade,
                  ModelRefs models, std::shared_ptr<Clock> clock = Clock::steady());
    ~BackupHandler();
    BackupHandler(const BackupHandler&) = delete;
    BackupHandler& operator=(const BackupHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendBackupMessage(std::unique_ptr<QuarneMessageZQV> message);

    // Worker thread.
    void requestBackup();
    void requestBackupToSdCard(const std::string& filename);
    void requestRestoreFromSdCard(const std::string& filename);
    void requestListOfRestoreFilesOnSdCard();
    // Starts a transfer thread with its own copy of the data and returns at once.
    void restoreFromBackup(const std::string& backupData);
    void requestFirmwareUpdate();
    void notifyReadyForFirmwareUpdate();

    void handleBackupMessage(const BackupMessage& message);

    // Any thread, but not from a slot of this handler's state signals.
    bool isBackupInProgress() const;
    bool isBackupChunkValid(int32_t crc) const;

    // Ends the watchdog and every transfer (at its next chunk) and joins them; the destructor does it too.
    // Safe to call twice.
    void stop();

private:
    enum class Trigger
    {
        DeviceReport, // a report equal to the last accepted one counts as a watchdog tick
        Watchdog,
        ChunkFailure, // a failure found here, never mistaken for a repeated report
    };

    struct Transfer
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void handleBackupRestoreData(const BackupRestoreData& chunk);
    void handleBackupRestoreState(const BackupRestoreState& report);
    void handleSdBackupFileListResponse(const SdBackupFileListResponse& response);
    void handleFirmwareUpdateRequested(const FirmwareUpdateRequested& message);

    void backupRestoreStateMachine(BackupRestoreState::State state, uint32_t progressSize,
                                   uint32_t progressTicks, Trigger trigger);
    // Runs with the state lock held exclusively.
    void runStateMachineLocked(int state, uint32_t progressSize, uint32_t progressTicks, Trigger trigger);
    BackupRestoreState::State backupRestoreStateHandler(BackupRestoreState::State state,
                                                        uint32_t progressSize, uint32_t progressTicks);
    BackupRestoreState::State completeBackup();

    void processThread();
    void sendRestoreData(const std::string& data, size_t chunkBytes);
    void joinFinishedTransfers();

    ServerComm& mServerComm;
    [[maybe_unused]] ModelRefs mModels;
    std::shared_ptr<Clock> mClock;
    std::thread mWatchdog;
    std::atomic<bool> mStop{false};
    BackupInterface& mFacade;
    // Whether the coming backup's data is meant for this editor; it holds until that backup ends.
    std::atomic<bool> mBackupRequested{false};

    mutable std::shared_mutex mStateLock; // taken before mDataLock
    BackupRestoreState::State mCurrentState = BackupRestoreState::IDLE;
    uint32_t mProgressSize = 0;
    uint32_t mProgressTicks = 0;
    Clock::TimePoint mLastTransition;
    std::atomic<bool> mBackupActive{false};
    std::atomic<bool> mRestoreActive{false};

    mutable std::shared_mutex mDataLock;
    int32_t mBackupCrc = 0;
    uint32_t mExpectedSize = 0;
    std::string mBackupData;

    UpdateInterface& mUpdateFacade;

    // Wakes the watchdog early when the handler stops.
    std::mutex mWatchdogMutex;
    std::condition_variable mWatchdogWake;

    std::mutex mTransferMutex;
    std::vector<Transfer> mTransfers;
};

} // namespace zorv
