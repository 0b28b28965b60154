#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class TunerHandler;

// The tuner commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class TunerInterface
{
public:
    TunerInterface(TunerHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    TunerInterface(const TunerInterface&) = delete;
    TunerInterface& operator=(const TunerInterface&) = delete;

private:
    [[maybe_unused]] TunerHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
