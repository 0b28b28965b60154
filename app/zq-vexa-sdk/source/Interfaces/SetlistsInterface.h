#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class SetlistsHandler;

// The setlist commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class SetlistsInterface
{
public:
    SetlistsInterface(SetlistsHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    SetlistsInterface(const SetlistsInterface&) = delete;
    SetlistsInterface& operator=(const SetlistsInterface&) = delete;

private:
    [[maybe_unused]] SetlistsHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
