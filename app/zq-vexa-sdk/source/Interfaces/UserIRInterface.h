#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class UserIRHandler;

// The user impulse-response commands of one device object: each command is queued for the device worker,
// which runs it through the handler; the caller never waits.
class UserIRInterface
{
public:
    UserIRInterface(UserIRHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    UserIRInterface(const UserIRInterface&) = delete;
    UserIRInterface& operator=(const UserIRInterface&) = delete;

private:
    [[maybe_unused]] UserIRHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
