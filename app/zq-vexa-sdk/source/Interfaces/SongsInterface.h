#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class SongsHandler;

// The song commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class SongsInterface
{
public:
    SongsInterface(SongsHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    SongsInterface(const SongsInterface&) = delete;
    SongsInterface& operator=(const SongsInterface&) = delete;

private:
    [[maybe_unused]] SongsHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
