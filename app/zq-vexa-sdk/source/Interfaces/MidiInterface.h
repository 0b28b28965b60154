#pragma once

#include "Interfaces/CommandQueue.h"

namespace zorv {

class MidiHandler;

// The MIDI commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class MidiInterface
{
public:
    MidiInterface(MidiHandler& handler, CommandQueue& commandQueue)
        : mHandler(handler), mCommandQueue(commandQueue)
    {
    }
    MidiInterface(const MidiInterface&) = delete;
    MidiInterface& operator=(const MidiInterface&) = delete;

private:
    [[maybe_unused]] MidiHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
};

} // namespace zorv
