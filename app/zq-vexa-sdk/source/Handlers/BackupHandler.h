#pragma once

#include "Models/ModelRefs.h"

#include "QuarneMessageZQV.pb.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace zorv {

class BackupInterface;
class ServerComm;
class UpdateInterface;

// Backups, restores and the firmware-update handshake. Messages are sent and handled on the device
// worker; the backup and restore progress runs on a thread of the handler's own, every 0.5 s.
class BackupHandler
{
public:
    static constexpr const char* TAG = "BackupHandler";

    BackupHandler(ServerComm& serverComm, BackupInterface& facade, UpdateInterface& updateFacade,
                  ModelRefs models);
    ~BackupHandler();
    BackupHandler(const BackupHandler&) = delete;
    BackupHandler& operator=(const BackupHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendBackupMessage(std::unique_ptr<QuarneMessageZQV> message);

    void requestFirmwareUpdate();
    void notifyReadyForFirmwareUpdate();

    void handleBackupMessage(const BackupMessage& message);
    void handleFirmwareUpdateRequested(const FirmwareUpdateRequested& message);

    // Stops and joins the handler's own thread; the destructor does it too. Safe to call twice.
    void stop();

private:
    void runStateMachine();
    void stateMachineStep();

    ServerComm& mServerComm;
    [[maybe_unused]] BackupInterface& mFacade;
    UpdateInterface& mUpdateFacade;
    [[maybe_unused]] ModelRefs mModels;

    std::mutex mStateMachineMutex;
    std::condition_variable mStateMachineWake;
    bool mStopRequested = false;
    std::thread mStateMachineThread;
};

} // namespace zorv
