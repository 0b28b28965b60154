#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class LooperHandler;

// The looper commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class LooperInterface
{
public:
    LooperInterface(LooperHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    LooperInterface(const LooperInterface&) = delete;
    LooperInterface& operator=(const LooperInterface&) = delete;

private:
    [[maybe_unused]] LooperHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
