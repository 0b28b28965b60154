#pragma once

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class MidiInterface;

// Turns MIDI commands into protocol messages and the device's MIDI messages into events.
// Runs on the device object's worker thread.
class MidiHandler
{
public:
    static constexpr const char* TAG = "MidiHandler";

    MidiHandler(ServerComm& serverComm, MidiInterface& facade);
    MidiHandler(const MidiHandler&) = delete;
    MidiHandler& operator=(const MidiHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendMidiMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleMidiMessage(const MidiMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] MidiInterface& mFacade;
};

} // namespace zorv
