#pragma once

#include "Interfaces/CommandQueue.h"
#include "Shared/Signal.h"

namespace zorv {

class BackupHandler;

// The firmware-update handshake: the editor asks the device to update, the device announces that an
// update was requested, and the editor answers that it is ready. The backup handler does the work.
class UpdateInterface
{
public:
    UpdateInterface(BackupHandler& handler, CommandQueue& commandQueue);
    UpdateInterface(const UpdateInterface&) = delete;
    UpdateInterface& operator=(const UpdateInterface&) = delete;

    // Both queue their command for the device worker and return at once.
    void requestFirmwareUpdate();
    void notifyReadyForFirmwareUpdate();

    // Emitted on the device worker when the device asks for a firmware update.
    Signal<void()> FirmwareUpdateRequested;

private:
    BackupHandler& mHandler;
    CommandQueue& mCommandQueue;
};

} // namespace zorv
