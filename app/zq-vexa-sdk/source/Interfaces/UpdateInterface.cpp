/*
 * Queues both of the editor's handshake steps as lambdas that hold a reference to the handler, so
 * the handler must outlive every command still to be run.
 */
#include "Interfaces/UpdateInterface.h"

#include "Handlers/BackupHandler.h"

namespace zorv {

UpdateInterface::UpdateInterface(BackupHandler& handler, CommandQueue& commandQueue)
    : mHandler(handler), mCommandQueue(commandQueue)
{
}

void UpdateInterface::requestFirmwareUpdate()
{
    mCommandQueue.enqueue([&handler = mHandler] { handler.requestFirmwareUpdate(); });
}

void UpdateInterface::notifyReadyForFirmwareUpdate()
{
    mCommandQueue.enqueue([&handler = mHandler] { handler.notifyReadyForFirmwareUpdate(); });
}

} // namespace zorv
