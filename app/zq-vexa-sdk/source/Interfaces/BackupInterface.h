#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class BackupHandler;

// The backup and restore commands of one device object: each command is queued for the device worker,
// which runs it through the handler; the caller never waits.
class BackupInterface
{
public:
    BackupInterface(BackupHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    BackupInterface(const BackupInterface&) = delete;
    BackupInterface& operator=(const BackupInterface&) = delete;

private:
    [[maybe_unused]] BackupHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
