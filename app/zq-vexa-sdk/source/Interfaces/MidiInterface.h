#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/Signal.h"

namespace zorv {

class MidiHandler;

// MIDI messages sent through the device, and the DAW mode: eight transport buttons that travel as note-on
// messages on channel 0, out to the DAW and back as the buttons' states. Every command is queued for the
// device worker; the device's reports arrive through the signals, emitted on the worker thread.
class MidiInterface : public CommandFacade<MidiHandler>
{
public:
    // The DAW's transport buttons are these notes on this channel; a button is on at full velocity.
    static constexpr unsigned int kDawModeChannel = 0;
    static constexpr unsigned int kDawModeOnVelocity = 127;
    static constexpr unsigned int kDawModeOffVelocity = 0;
    static constexpr unsigned int kDawModeClickNote = 90;
    static constexpr unsigned int kDawModePreRollNote = 91;
    static constexpr unsigned int kDawModePunchInNote = 92;
    static constexpr unsigned int kDawModeLoopNote = 93;
    static constexpr unsigned int kDawModeReturnToZeroNote = 94;
    static constexpr unsigned int kDawModeStopNote = 95;
    static constexpr unsigned int kDawModePlayNote = 96;
    static constexpr unsigned int kDawModeRecordNote = 97;

    MidiInterface(MidiHandler& handler, CommandQueue& commandQueue);

    // Values go to the device as given; MIDI's ranges are the caller's to respect.
    void sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value);
    void sendMidiPCMessage(unsigned int channel, unsigned int program);
    void sendMidiNoteOnMessage(unsigned int channel, unsigned int note, unsigned int velocity);

    void sendDawModeClick();
    void sendDawModePreRoll();
    void sendDawModePunchIn();
    void sendDawModeLoop();
    // The one button that is also switched off, by a note-on with velocity 0.
    void sendDawModeReturnToZero(bool on);
    void sendDawModeStop();
    void sendDawModePlay();
    void sendDawModeRecord();

    // The device sent the MIDI message it was asked to.
    Signal<void()> MidiMessageResponseReceived;
    // The DAW's button states, true while a button is on.
    Signal<void(bool on)> DawModeClickChanged;
    Signal<void(bool on)> DawModePreRollChanged;
    Signal<void(bool on)> DawModePunchInChanged;
    Signal<void(bool on)> DawModeLoopChanged;
    Signal<void(bool on)> DawModeReturnToZeroChanged;
    Signal<void(bool on)> DawModeStopChanged;
    Signal<void(bool on)> DawModePlayChanged;
    Signal<void(bool on)> DawModeRecordChanged;

private:
    void sendDawModeNote(unsigned int note, unsigned int velocity);
};

} // namespace zorv
