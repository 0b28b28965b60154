#pragma once

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class MidiInterface;

// Turns MIDI commands into protocol messages and the device's MIDI messages into the MIDI facade's
// signals. Runs on the device object's worker thread.
class MidiHandler
{
public:
    static constexpr const char* TAG = "MidiHandler";

    MidiHandler(ServerComm& serverComm, MidiInterface& facade);
    MidiHandler(const MidiHandler&) = delete;
    MidiHandler& operator=(const MidiHandler&) = delete;

    void sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value);
    void sendMidiPCMessage(unsigned int channel, unsigned int program);
    void sendMidiNoteOnMessage(unsigned int channel, unsigned int note, unsigned int velocity);

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendMidiMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleMidiMessage(const MidiMessage& message);

private:
    void handleMidiNoteOnReceived(const MidiNoteOnReceived& noteOn);

    ServerComm& mServerComm;
    MidiInterface& mFacade;
};

} // namespace zorv
