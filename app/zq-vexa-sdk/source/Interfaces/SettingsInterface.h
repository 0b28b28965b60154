#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class SettingsHandler;

// The global settings commands of one device object: each command is queued for the device worker, which runs
// it through the handler; the caller never waits.
class SettingsInterface
{
public:
    SettingsInterface(SettingsHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    SettingsInterface(const SettingsInterface&) = delete;
    SettingsInterface& operator=(const SettingsInterface&) = delete;

private:
    [[maybe_unused]] SettingsHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
