#pragma once

#include "Interfaces/CommandQueue.h"
#include "Shared/Signal.h"

#include <string>

namespace zorv {

class TestHandler;

// The loopback test: a text goes to the device and comes back as LoopbackReceived.
class TestInterface
{
public:
    TestInterface(TestHandler& handler, CommandQueue& commandQueue);
    TestInterface(const TestInterface&) = delete;
    TestInterface& operator=(const TestInterface&) = delete;

    // Queues the loopback for the device worker and returns at once.
    void loopback(std::string text);

    // Emitted on the device worker with the text of the device's loopback reply.
    Signal<void(std::string)> LoopbackReceived;

private:
    TestHandler& mHandler;
    CommandQueue& mCommandQueue;
};

} // namespace zorv
