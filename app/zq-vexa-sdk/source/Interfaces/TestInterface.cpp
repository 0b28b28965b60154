/*
 * Queues the loopback as a lambda that owns the text, moved in so that the caller's string may end
 * first.
 */
#include "Interfaces/TestInterface.h"

#include "Handlers/TestHandler.h"

#include <utility>

namespace zorv {

TestInterface::TestInterface(TestHandler& handler, CommandQueue& commandQueue)
    : mHandler(handler), mCommandQueue(commandQueue)
{
}

void TestInterface::loopback(std::string text)
{
    mCommandQueue.enqueue([&handler = mHandler, text = std::move(text)] { handler.sendLoopback(text); });
}

} // namespace zorv
