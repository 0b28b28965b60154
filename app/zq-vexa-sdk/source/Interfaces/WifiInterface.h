#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class WifiHandler;

// The Wi-Fi commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class WifiInterface
{
public:
    WifiInterface(WifiHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    WifiInterface(const WifiInterface&) = delete;
    WifiInterface& operator=(const WifiInterface&) = delete;

private:
    [[maybe_unused]] WifiHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
