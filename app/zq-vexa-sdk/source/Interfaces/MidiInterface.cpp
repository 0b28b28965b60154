/*
 * Queues MIDI messages for the device worker. The three general senders queue one handler call
 * each, while the DAW buttons go through sendDawModeNote and from there through the note-on
 * sender, so a button takes the same path as an ordinary note. Nothing is remembered about which
 * buttons are on.
 */
#include "Interfaces/MidiInterface.h"

#include "Handlers/MidiHandler.h"

namespace zorv {

MidiInterface::MidiInterface(MidiHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void MidiInterface::sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value)
{
    queue(&MidiHandler::sendMidiCCMessage, channel, controller, value);
}

void MidiInterface::sendMidiPCMessage(unsigned int channel, unsigned int program)
{
    queue(&MidiHandler::sendMidiPCMessage, channel, program);
}

void MidiInterface::sendMidiNoteOnMessage(unsigned int channel, unsigned int note, unsigned int velocity)
{
    queue(&MidiHandler::sendMidiNoteOnMessage, channel, note, velocity);
}

void MidiInterface::sendDawModeNote(unsigned int note, unsigned int velocity)
{
    // Play, for example, comes in as note 96 with velocity 127 and is queued as channel 0, note
    // 96, velocity 127.
    sendMidiNoteOnMessage(kDawModeChannel, note, velocity);
}

void MidiInterface::sendDawModeClick()
{
    sendDawModeNote(kDawModeClickNote, kDawModeOnVelocity);
}

void MidiInterface::sendDawModePreRoll()
{
    sendDawModeNote(kDawModePreRollNote, kDawModeOnVelocity);
}

void MidiInterface::sendDawModePunchIn()
{
    sendDawModeNote(kDawModePunchInNote, kDawModeOnVelocity);
}

void MidiInterface::sendDawModeLoop()
{
    sendDawModeNote(kDawModeLoopNote, kDawModeOnVelocity);
}

void MidiInterface::sendDawModeReturnToZero(bool on)
{
    // True sends note 94 with velocity 127, false sends the same note with velocity 0.
    sendDawModeNote(kDawModeReturnToZeroNote, on ? kDawModeOnVelocity : kDawModeOffVelocity);
}

void MidiInterface::sendDawModeStop()
{
    sendDawModeNote(kDawModeStopNote, kDawModeOnVelocity);
}

void MidiInterface::sendDawModePlay()
{
    sendDawModeNote(kDawModePlayNote, kDawModeOnVelocity);
}

void MidiInterface::sendDawModeRecord()
{
    sendDawModeNote(kDawModeRecordNote, kDawModeOnVelocity);
}

} // namespace zorv
