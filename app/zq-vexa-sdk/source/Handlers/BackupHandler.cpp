#include "Handlers/BackupHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/UpdateInterface.h"
#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/QuarneLogger.h"

#include <chrono>
#include <exception>

namespace zorv {

namespace {
constexpr std::chrono::milliseconds kStateMachinePeriod{500};
}

BackupHandler::BackupHandler(ServerComm& serverComm, BackupInterface& facade, UpdateInterface& updateFacade,
                             ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mUpdateFacade(updateFacade), mModels(models)
{
    mStateMachineThread = std::thread(&BackupHandler::runStateMachine, this);
}

BackupHandler::~BackupHandler()
{
    stop();
}

void BackupHandler::stop()
{
    {
        std::lock_guard<std::mutex> lock(mStateMachineMutex);
        mStopRequested = true;
    }
    mStateMachineWake.notify_all();
    if (mStateMachineThread.joinable()) {
        mStateMachineThread.join();
    }
}

void BackupHandler::runStateMachine()
{
    std::unique_lock<std::mutex> lock(mStateMachineMutex);
    while (!mStateMachineWake.wait_for(lock, kStateMachinePeriod, [this] { return mStopRequested; })) {
        lock.unlock();
        try {
            stateMachineStep();
        } catch (const std::exception& e) {
            ZQ_ERROR("Backup step failed: %s", e.what());
        } catch (...) {
            ZQ_ERROR("%s", "Backup step failed with an unknown exception.");
        }
        lock.lock();
    }
}

void BackupHandler::stateMachineStep()
{
    // Nothing to advance while no backup or restore is in progress.
}

bool BackupHandler::sendBackupMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->backupmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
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
    switch (message.type_case()) {
    case BackupMessage::kFirmwareUpdateRequested:
        handleFirmwareUpdateRequested(message.firmwareupdaterequested());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void BackupHandler::handleFirmwareUpdateRequested(const FirmwareUpdateRequested& /*message*/)
{
    log::info(TAG, "%s", "Firmware update has been requested.");
    mUpdateFacade.FirmwareUpdateRequested();
}

} // namespace zorv
