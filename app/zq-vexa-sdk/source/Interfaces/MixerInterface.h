#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class MixerHandler;

// The mixer commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class MixerInterface
{
public:
    MixerInterface(MixerHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    MixerInterface(const MixerInterface&) = delete;
    MixerInterface& operator=(const MixerInterface&) = delete;

private:
    [[maybe_unused]] MixerHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
