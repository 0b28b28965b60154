/*
 * Moves backups and restores between the device and the application and tracks how far each has
 * come. Received messages enter at handleBackupMessage: data chunks are gathered in a buffer,
 * while state reports pass through backupRestoreStateMachine to the facade. Chunk failures and the
 * watchdog's ticks enter the same machine, so the state is changed under mStateLock alone. A
 * backup must have started before its chunks are accepted, and BACKUP_COMPLETE triggers the check
 * of the buffer. The watchdog and the transfer threads use the members, so stop() must join them
 * before the members are destroyed.
 */
#include "Handlers/BackupHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/BackupInterface.h"
#include "Interfaces/UpdateInterface.h"
#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/QuarneLogger.h"
#include "dsp4-utility/compression/CrcTools.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>

namespace zorv {

namespace {

// Takes a plain int because runStateMachineLocked keeps the state as a number until it has passed
// the checks.
bool startsBackup(int state)
{
    return state == BackupRestoreState::BACKUP_STARTED || state == BackupRestoreState::SD_BACKUP_STARTED;
}

bool startsRestore(int state)
{
    return state == BackupRestoreState::RESTORE_STARTED || state == BackupRestoreState::SD_RESTORE_STARTED;
}

// The two start states are not listed: the machine tests startsRestore first, and a start must be
// accepted while no restore is active.
bool isRestoreState(int state)
{
    return state == BackupRestoreState::RESTORE_IN_PROGRESS ||
           state == BackupRestoreState::RESTORE_COMPLETE || state == BackupRestoreState::RESTORE_FAILED ||
           state == BackupRestoreState::RESTORE_SUCCESS;
}

// Applied to the state that backupRestoreStateHandler returns, not to the reported one:
// BACKUP_COMPLETE comes back as BACKUP_SUCCESS or BACKUP_FAILED and so ends the backup.
bool endsBackup(BackupRestoreState::State state)
{
    return state == BackupRestoreState::BACKUP_FAILED || state == BackupRestoreState::BACKUP_SUCCESS;
}

// RESTORE_COMPLETE is not an end: the restore stays active until the device reports success or
// failure, or until the watchdog times it out.
bool endsRestore(BackupRestoreState::State state)
{
    return state == BackupRestoreState::RESTORE_FAILED || state == BackupRestoreState::RESTORE_SUCCESS;
}

} // namespace

// A null clock is replaced by the steady one. mClock is declared before mLastTransition, so it is
// already set when the start time is read from it.
BackupHandler::BackupHandler(ServerComm& serverComm, BackupInterface& facade, UpdateInterface& updateFacade,
                             ModelRefs models, std::shared_ptr<Clock> clock)
    : mServerComm(serverComm), mModels(models), mClock(clock ? std::move(clock) : Clock::steady()),
      mFacade(facade), mLastTransition(mClock->now()), mUpdateFacade(updateFacade)
{
    // Started in the body, once all members exist: the new thread uses the locks, the clock and
    // the stored state at once, and several of them are declared after mWatchdog.
    mWatchdog = std::thread(&BackupHandler::processThread, this);
}

BackupHandler::~BackupHandler()
{
    stop();
}

void BackupHandler::stop()
{
    {
        // The flag changes under the mutex the watchdog waits with. Otherwise the wake-up could
        // fall between the watchdog's test and its sleep, and stop() would wait out the rest of
        // the period.
        std::lock_guard<std::mutex> lock(mWatchdogMutex);
        mStop.store(true);
    }
    mWatchdogWake.notify_all();
    // A thread cannot join itself, so the join is skipped when stop() runs on the watchdog. After
    // a first call the thread is no longer joinable, so a second call skips it too.
    if (mWatchdog.joinable() && mWatchdog.get_id() != std::this_thread::get_id()) {
        mWatchdog.join();
    }

    std::vector<Transfer> transfers;
    {
        // The list is emptied under the lock and joined outside it. restoreFromBackup tests mStop
        // under the same mutex, so a transfer is either in the list by now or never starts.
        std::lock_guard<std::mutex> lock(mTransferMutex);
        transfers.swap(mTransfers);
    }
    for (Transfer& transfer : transfers) {
        if (transfer.thread.joinable()) {
            transfer.thread.join();
        }
    }
}

bool BackupHandler::sendBackupMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    // Logged first, because the move below leaves the pointer empty.
    if (message) {
        logSending(TAG, message->backupmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void BackupHandler::requestBackup()
{
    // Set before the request goes out, so that a quick answer already finds it. completeBackup
    // reads it to decide whether the data must be checked and handed to the facade.
    mBackupRequested.store(true);
    sendBackupMessage(BackupMessageHelper::getBackupRequest());
}

void BackupHandler::requestBackupToSdCard(const std::string& filename)
{
    // mBackupRequested is not set here. With the mark clear, completeBackup reports success
    // without looking at any data.
    sendBackupMessage(BackupMessageHelper::getSdBackupRequest(filename));
}

void BackupHandler::requestRestoreFromSdCard(const std::string& filename)
{
    sendBackupMessage(BackupMessageHelper::getSdRestoreRequest(filename));
}

void BackupHandler::requestListOfRestoreFilesOnSdCard()
{
    sendBackupMessage(BackupMessageHelper::getSdBackupFileListRequest());
}

void BackupHandler::restoreFromBackup(const std::string& backupData)
{
    // Every chunk carries the total as an unsigned 32-bit number.
    if (backupData.size() > std::numeric_limits<uint32_t>::max()) {
        ZQ_ERROR("Backup data of %zu bytes is too large to restore.", backupData.size());
        // Nothing reached the device, so it needs no restart.
        mFacade.restoreFailed();
        return;
    }
    // Called before the lock below, since it takes the same non-recursive mutex itself.
    joinFinishedTransfers();

    std::lock_guard<std::mutex> lock(mTransferMutex);
    if (mStop.load()) {
        return;
    }
    // Shared by the list entry and the thread, so the flag lives until both have let go of it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, data = backupData, finished] {
        // An exception that left the thread function would end the whole process.
        try {
            sendRestoreData(data, kChunkBytes);
        } catch (const std::exception& e) {
            ZQ_ERROR("Restore transfer failed: %s", e.what());
        } catch (...) {
            ZQ_ERROR("Restore transfer failed with an unknown exception.");
        }
        // The thread's last step, reached after a failure or a stop as well, so a later join has
        // next to nothing to wait for.
        finished->store(true);
    });
    mTransfers.push_back(Transfer{std::move(thread), std::move(finished)});
}

void BackupHandler::joinFinishedTransfers()
{
    std::vector<Transfer> done;
    {
        std::lock_guard<std::mutex> lock(mTransferMutex);
        // Puts the running transfers first and the finished ones behind them. With the flags
        // false, true, false, the middle entry goes to the end and is the only one taken out and
        // joined.
        auto running = std::partition(mTransfers.begin(), mTransfers.end(),
                                      [](const Transfer& transfer) { return !transfer.finished->load(); });
        std::move(running, mTransfers.end(), std::back_inserter(done));
        mTransfers.erase(running, mTransfers.end());
    }
    for (Transfer& transfer : done) {
        transfer.thread.join();
    }
}

void BackupHandler::requestFirmwareUpdate()
{
    log::info(TAG, "%s", "Requesting a firmware update.");
    sendBackupMessage(BackupMessageHelper::getRequestFirmwareUpdate());
}

void BackupHandler::notifyReadyForFirmwareUpdate()
{
    sendBackupMessage(BackupMessageHelper::getFirmwareUpdateRequestedResponse());
}

void BackupHandler::handleBackupMessage(const BackupMessage& message)
{
    logReceived(TAG, message);
    // A message with no member set takes the default branch, as does a member without a case here.
    // The logged number tells them apart: it is 0 when nothing is set.
    switch (message.type_case()) {
    case BackupMessage::kBackupRestoreData:
        handleBackupRestoreData(message.backuprestoredata());
        break;
    case BackupMessage::kBackupRestoreState:
        handleBackupRestoreState(message.backuprestorestate());
        break;
    case BackupMessage::kSdBackupFileListResponse:
        handleSdBackupFileListResponse(message.sdbackupfilelistresponse());
        break;
    case BackupMessage::kFirmwareUpdateRequested:
        handleFirmwareUpdateRequested(message.firmwareupdaterequested());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void BackupHandler::handleBackupRestoreState(const BackupRestoreState& report)
{
    ZQ_INFO(TAG, "%s(%d, %d, %d)", "handleBackupRestoreState", static_cast<int>(report.state()),
                      static_cast<int>(report.progresssize()), static_cast<int>(report.progressticks()));
    backupRestoreStateMachine(report.state(), report.progresssize(), report.progressticks(),
                              Trigger::DeviceReport);
}

void BackupHandler::handleSdBackupFileListResponse(const SdBackupFileListResponse& response)
{
    // A response without records still reaches the facade, as an empty list.
    std::vector<BackupFileListEntry> files;
    files.reserve(static_cast<size_t>(response.record_size()));
    for (const SdBackupFileListRecord& record : response.record()) {
        files.push_back(BackupFileListEntry{record.filename()});
    }
    mFacade.RestoreFilesOnSdCardReceived(files);
}

void BackupHandler::handleFirmwareUpdateRequested(const FirmwareUpdateRequested& /*message*/)
{
    log::info(TAG, "%s", "Firmware update has been requested.");
    mUpdateFacade.FirmwareUpdateRequested();
}

void BackupHandler::handleBackupRestoreData(const BackupRestoreData& chunk)
{
    ZQ_INFO(TAG, "%s()", "handleBackupRestoreData");
    ZQ_INFO(TAG, "Backup CRC: %d", chunk.crc());
    ZQ_INFO(TAG, "Backup bytes: %d", static_cast<int>(chunk.numbytes()));
    ZQ_INFO(TAG, "Backup #chunks: %d", static_cast<int>(chunk.numchunks()));
    ZQ_INFO(TAG, "Backup chunk#: %d", static_cast<int>(chunk.chunknum()));

    {
        // Chunks outside an active backup are dropped. The lock waits for a transition under way
        // to finish, and it is released before mDataLock is taken.
        std::shared_lock<std::shared_mutex> lock(mStateLock);
        if (!mBackupActive.load()) {
            return;
        }
    }

    // Chunk numbers count from 1, and the first chunk opens a new backup: its CRC and total size
    // become the reference. Swapping with an empty string also drops the old buffer's storage,
    // which clear() would usually keep.
    if (chunk.chunknum() == 1) {
        std::unique_lock<std::shared_mutex> lock(mDataLock);
        mBackupCrc = chunk.crc();
        mExpectedSize = chunk.numbytes();
        std::string().swap(mBackupData);
    }

    bool crcMatches = false;
    {
        std::shared_lock<std::shared_mutex> lock(mDataLock);
        // Each chunk carries the CRC of the whole backup, so a chunk with another value does not
        // belong to this one.
        crcMatches = chunk.crc() == mBackupCrc;
    }

    bool fits = true;
    if (crcMatches) {
        std::unique_lock<std::shared_mutex> lock(mDataLock);
        // Comparing with the room left avoids a sum that could overflow, and the min keeps the
        // subtraction from wrapping. The limit is 134217728 bytes: with 134210000 held, 7728 are
        // left and a chunk of 10000 is refused.
        fits = chunk.chunkdata().size() <= kMaxBackupBytes - std::min(mBackupData.size(), kMaxBackupBytes);
        if (fits) {
            mBackupData.append(chunk.chunkdata());
        }
    }

    // Both locks are released: the machine takes the state lock itself.
    if (!crcMatches) {
        ZQ_WARN("Backup CRC invalid.");
        backupRestoreStateMachine(BackupRestoreState::BACKUP_FAILED, 0, 0, Trigger::ChunkFailure);
    } else if (!fits) {
        ZQ_WARN("Backup data exceeds %zu bytes.", kMaxBackupBytes);
        backupRestoreStateMachine(BackupRestoreState::BACKUP_FAILED, 0, 0, Trigger::ChunkFailure);
    }
}

bool BackupHandler::isBackupInProgress() const
{
    // An atomic, read without the state lock so that a slot of the state signals cannot deadlock on it.
    return mBackupActive.load();
}

// The reference is the CRC of the latest first chunk. It stays after the backup ends and is 0
// before any chunk has come.
bool BackupHandler::isBackupChunkValid(int32_t crc) const
{
    std::shared_lock<std::shared_mutex> lock(mDataLock);
    return crc == mBackupCrc;
}

void BackupHandler::backupRestoreStateMachine(BackupRestoreState::State state, uint32_t progressSize,
                                              uint32_t progressTicks, Trigger trigger)
{
    std::unique_lock<std::shared_mutex> lock(mStateLock);
    runStateMachineLocked(static_cast<int>(state), progressSize, progressTicks, trigger);
}

// Tests for a repeat or a time-out, checks the range and the active flags, emits the signals and
// then stores the outcome. The early returns leave mLastTransition alone, so a rejected or
// repeated report does not put off the time-out.
void BackupHandler::runStateMachineLocked(int state, uint32_t progressSize, uint32_t progressTicks,
                                          Trigger trigger)
{
    const Clock::TimePoint now = mClock->now();

    int effectiveState = state;
    // The watchdog passes in the stored values, so its ticks match here and end in a time-out or a
    // return. Say BACKUP_IN_PROGRESS with 500 and 20 is stored: an equal report 10 s later changes
    // nothing, and a tick at 30001 ms becomes BACKUP_FAILED, while one at exactly 30000 ms does
    // not.
    if (trigger != Trigger::ChunkFailure && state == static_cast<int>(mCurrentState) &&
        progressSize == mProgressSize && progressTicks == mProgressTicks) {
        const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(now - mLastTransition);
        // With both machines active the backup fails first. The time stored at the end then gives
        // the restore a further 30 s.
        if (mBackupActive.load() && silence > kReportTimeout) {
            ZQ_WARN("Timed out waiting for backup data.");
            effectiveState = BackupRestoreState::BACKUP_FAILED;
        } else if (mRestoreActive.load() && silence > kReportTimeout) {
            ZQ_WARN("Timed out waiting for restore data.");
            effectiveState = BackupRestoreState::RESTORE_FAILED;
        } else {
            return;
        }
    }

    ZQ_INFO(TAG, "%s(%d, %d, %d)", "backupRestoreStateMachine", state,
                      static_cast<int>(progressSize), static_cast<int>(progressTicks));

    // Relies on the numbering of the enumeration: a state handled below must lie between these
    // two. It also keeps unknown numbers away from the cast to State.
    if (effectiveState < BackupRestoreState::BACKUP_STARTED ||
        effectiveState > BackupRestoreState::SD_RESTORE_STARTED) {
        ZQ_WARN("Invalid restore state (%d).", effectiveState);
        return;
    }
    // The order of the tests matters. Starts come first, as they are accepted while their flag is
    // clear; then the other restore states; whatever is left needs an active backup. A
    // BACKUP_SUCCESS that follows a BACKUP_COMPLETE which already ended the backup is therefore
    // only logged, if no new backup has started.
    if (startsBackup(effectiveState)) {
        if (mBackupActive.load()) {
            ZQ_WARN("Invalid backup state (%d).", effectiveState);
            return;
        }
        ZQ_INFO(TAG, "%s", "Entered backup state machine.");
        // Set before the signal is emitted, so other threads already see the backup in progress
        // while BackupStarted runs.
        mBackupActive.store(true);
    } else if (startsRestore(effectiveState)) {
        if (mRestoreActive.load()) {
            ZQ_WARN("Invalid restore state (%d).", effectiveState);
            return;
        }
        ZQ_INFO(TAG, "%s", "Entered restore state machine.");
        mRestoreActive.store(true);
    } else if (isRestoreState(effectiveState)) {
        if (!mRestoreActive.load()) {
            ZQ_WARN("Invalid restore state (%d).", effectiveState);
            return;
        }
    } else if (!mBackupActive.load()) {
        ZQ_WARN("Invalid backup state (%d).", effectiveState);
        return;
    }

    const BackupRestoreState::State result = backupRestoreStateHandler(
        static_cast<BackupRestoreState::State>(effectiveState), progressSize, progressTicks);

    if (endsBackup(result)) {
        ZQ_INFO(TAG, "%s", "Exited backup state machine.");
        mBackupActive.store(false);
        // The mark belongs to the backup that just ended; a later backup to the SD card is not this
        // editor's to check.
        mBackupRequested.store(false);
    } else if (endsRestore(result)) {
        ZQ_INFO(TAG, "%s", "Exited restore state machine.");
        mRestoreActive.store(false);
    }

    // One set of stored values serves both machines, so it is reset only when neither is active.
    // Idle watchdog ticks then match IDLE, 0, 0 and return early.
    if (!mBackupActive.load() && !mRestoreActive.load()) {
        mCurrentState = BackupRestoreState::IDLE;
        mProgressSize = 0;
        mProgressTicks = 0;
    } else {
        mCurrentState = result;
        mProgressSize = progressSize;
        mProgressTicks = progressTicks;
    }
    mLastTransition = now;
}

// Turns an accepted state into facade signals and returns the state to store. Only BACKUP_COMPLETE
// can come back as a different one.
BackupRestoreState::State BackupHandler::backupRestoreStateHandler(BackupRestoreState::State state,
                                                                   uint32_t progressSize,
                                                                   uint32_t progressTicks)
{
    switch (state) {
    case BackupRestoreState::BACKUP_STARTED:
    case BackupRestoreState::SD_BACKUP_STARTED:
        mFacade.BackupStarted();
        return state;
    case BackupRestoreState::BACKUP_IN_PROGRESS:
        mFacade.BackupTransmitProgress(progressSize, progressTicks);
        return state;
    case BackupRestoreState::BACKUP_FAILED:
        mFacade.backupFailed();
        return state;
    case BackupRestoreState::BACKUP_COMPLETE:
        return completeBackup();
    case BackupRestoreState::BACKUP_SUCCESS:
        mFacade.BackupSuccess();
        return state;
    case BackupRestoreState::RESTORE_STARTED:
    case BackupRestoreState::SD_RESTORE_STARTED:
        mFacade.RestoreStarted();
        return state;
    case BackupRestoreState::RESTORE_IN_PROGRESS:
        mFacade.RestoreTransmitProgress(progressSize, progressTicks);
        return state;
    case BackupRestoreState::RESTORE_COMPLETE:
        mFacade.RestoreTransmitComplete();
        return state;
    case BackupRestoreState::RESTORE_FAILED:
        // A failure reported by the device and a watchdog time-out both arrive here, so both ask
        // for a restart.
        mFacade.restoreFailed();
        mFacade.RestartNeeded();
        return state;
    case BackupRestoreState::RESTORE_SUCCESS:
        mFacade.RestoreSuccess();
        mFacade.RestartNeeded();
        return state;
    default:
        return state;
    }
}

BackupRestoreState::State BackupHandler::completeBackup()
{
    // Taken while mStateLock is held, which is the required order. It keeps the buffer unchanged
    // while the CRC is computed and the facade reads it.
    std::shared_lock<std::shared_mutex> lock(mDataLock);
    if (!mBackupRequested.load()) {
        mFacade.BackupTransmitComplete();
        mFacade.BackupSuccess();
        return BackupRestoreState::BACKUP_SUCCESS;
    }
    // This is the total announced by the first chunk, not the number of bytes received.
    if (mExpectedSize == 0) {
        mFacade.backupFailed();
        ZQ_WARN("Backup data is empty.");
        return BackupRestoreState::BACKUP_FAILED;
    }
    // Only the CRC decides: the announced size is not compared with what arrived.
    const auto crc = static_cast<int32_t>(CrcTools::crc32buf(mBackupData.data(), mBackupData.size()));
    if (crc == mBackupCrc) {
        mFacade.BackupTransmitSuccess(mBackupData);
        mFacade.BackupSuccess();
        return BackupRestoreState::BACKUP_SUCCESS;
    }
    mFacade.backupFailed();
    ZQ_WARN("Backup CRC invalid.");
    return BackupRestoreState::BACKUP_FAILED;
}

void BackupHandler::processThread()
{
    // The first tick runs at once; each later one follows a wait.
    while (!mStop.load()) {
        // A throwing slot must not end this thread, or later time-outs would go unnoticed. The
        // state lock is released at the end of the block and so is not held during the wait.
        try {
            // The stored values are read under the same lock as the run, so that a report accepted meanwhile
            // cannot make this tick look like a new report.
            std::unique_lock<std::shared_mutex> lock(mStateLock);
            runStateMachineLocked(static_cast<int>(mCurrentState), mProgressSize, mProgressTicks,
                                  Trigger::Watchdog);
        } catch (const std::exception& e) {
            ZQ_ERROR("Backup watchdog failed: %s", e.what());
        } catch (...) {
            ZQ_ERROR("Backup watchdog failed with an unknown exception.");
        }
        std::unique_lock<std::mutex> lock(mWatchdogMutex);
        // The predicate is tested before sleeping and after each wake-up, so a stop set in between
        // is not missed and a spurious wake-up does not cut the period short.
        mWatchdogWake.wait_for(lock, kWatchdogPeriod, [this] { return mStop.load(); });
    }
}

void BackupHandler::sendRestoreData(const std::string& data, size_t chunkBytes)
{
    ZQ_INFO(TAG, "%s()", "sendRestoreData");
    // Computed once over the whole data and sent with each chunk, the same scheme that
    // handleBackupRestoreData expects of the device.
    const auto crc = static_cast<int32_t>(CrcTools::crc32buf(data.data(), data.size()));
    const auto size = static_cast<uint32_t>(data.size());
    const auto chunkLimit = static_cast<uint32_t>(chunkBytes);
    ZQ_INFO(TAG, "Total backup data size: %u", size);

    // The device expects a final chunk even when the data fills the last one exactly, so a multiple of the
    // chunk size ends with an empty chunk and an empty backup is one empty chunk.
    const uint32_t numChunks = size / chunkLimit + 1;
    ZQ_INFO(TAG, "Will create %u packets.", numChunks);

    uint32_t start = 0;
    for (uint32_t i = 0; i < numChunks; ++i) {
        // Tested before each chunk, so stop() waits at most for the chunk under way and its pause.
        if (mStop.load()) {
            return;
        }
        ZQ_INFO(TAG, "Processing packet %u with start at %u, len at %u, and bufferSize at %u.", i,
                          start, chunkLimit, size);
        // 25000 bytes go out as 10000, 10000 and 5000; 20000 bytes as 10000, 10000 and 0. start
        // never passes size, so the subtraction cannot wrap, and substr accepts a start equal to
        // the size.
        const uint32_t len = std::min(size - start, chunkLimit);
        ZQ_INFO(TAG, "Creating slice with start %u and len %u.", start, len);
        std::string slice = data.substr(start, len);
        ZQ_INFO(TAG, "Slice %x is %u long", start, static_cast<unsigned>(slice.size()));

        // Straight to the link: the server link logs the envelope itself.
        if (!mServerComm.encodeAndSend(
                BackupMessageHelper::getBackupRestoreData(0, crc, size, numChunks, i + 1, slice))) {
            // No signal is emitted here. A restore the device has reported as started fails
            // through the watchdog once its reports stop.
            return;
        }
        mClock->sleepFor(kChunkPause);
        start += len;
    }
}

} // namespace zorv
