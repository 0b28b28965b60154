/*
 * Sends MIDI commands to the device and turns the device's MIDI messages into signals on the
 * facade. Each command is built by MidiMessageHelper and goes out through sendMidiMessage, which
 * logs it before giving it to ServerComm. In the other direction, handleMidiMessage logs a
 * message, picks a case by its type and raises the acknowledgement signal or, through
 * handleMidiNoteOnReceived, one of the DAW-mode signals. The handler keeps only references to
 * ServerComm and the facade, so both must outlive it.
 */
#include "Handlers/MidiHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/MidiInterface.h"
#include "Shared/MessageHelpers/MidiMessageHelper.h"
#include "Shared/MidiTypes.h"
#include "dsp4-utility/QuarneDebug.h"

#include <array>

namespace zorv {

namespace {

// The DAW-mode buttons in note order, from the click's note on.
constexpr std::array<Signal<void(bool)> MidiInterface::*, 8> kDawModeSignals = {
    &MidiInterface::DawModeClickChanged,        &MidiInterface::DawModePreRollChanged,
    &MidiInterface::DawModePunchInChanged,      &MidiInterface::DawModeLoopChanged,
    &MidiInterface::DawModeReturnToZeroChanged, &MidiInterface::DawModeStopChanged,
    &MidiInterface::DawModePlayChanged,         &MidiInterface::DawModeRecordChanged,
};

// The table is indexed by note minus kDawModeClickNote, so a note range that grows without a new
// table entry fails to compile here instead of reading past the array.
static_assert(MidiInterface::kDawModeRecordNote - MidiInterface::kDawModeClickNote + 1 ==
                  kDawModeSignals.size(),
              "one signal per DAW-mode note");

} // namespace

MidiHandler::MidiHandler(ServerComm& serverComm, MidiInterface& facade)
    : mServerComm(serverComm), mFacade(facade)
{
}

void MidiHandler::sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value)
{
    sendMidiMessage(MidiMessageHelper::getSendMidiCC(channel, controller, value));
}

void MidiHandler::sendMidiPCMessage(unsigned int channel, unsigned int program)
{
    sendMidiMessage(MidiMessageHelper::getSendMidiPC(channel, program));
}

void MidiHandler::sendMidiNoteOnMessage(unsigned int channel, unsigned int note, unsigned int velocity)
{
    sendMidiMessage(MidiMessageHelper::getSendMidiNoteOn(channel, note, velocity));
}

bool MidiHandler::sendMidiMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    // Logging has to come before the move below, which gives the envelope away; a null message is
    // not logged but is still passed on.
    if (message) {
        logSending(TAG, message->midimessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void MidiHandler::handleMidiMessage(const MidiMessage& message)
{
    logReceived(TAG, message);

    switch (message.type_case()) {
    case MidiMessage::kMidiMessageResponse:
        // Only a sent message is acknowledged; other results have no signal.
        if (message.midimessageresponse().status() == static_cast<uint32_t>(MidiMessageStatus::Sent)) {
            mFacade.MidiMessageResponseReceived();
        }
        break;
    case MidiMessage::kMidiNoteOnReceived:
        handleMidiNoteOnReceived(message.midinoteonreceived());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void MidiHandler::handleMidiNoteOnReceived(const MidiNoteOnReceived& noteOn)
{
    // Notes that are not DAW-mode buttons are the DAW's own traffic and of no interest here.
    if (noteOn.channel() != MidiInterface::kDawModeChannel ||
        noteOn.note() < MidiInterface::kDawModeClickNote ||
        noteOn.note() > MidiInterface::kDawModeRecordNote) {
        return;
    }
    // A velocity other than kDawModeOnVelocity means off, so both states arrive as note on
    // messages. The range check above keeps the index within 0 to 7: kDawModeClickNote + 3 gives
    // index 3, the loop signal.
    const bool on = noteOn.velocity() == MidiInterface::kDawModeOnVelocity;
    (mFacade.*kDawModeSignals[noteOn.note() - MidiInterface::kDawModeClickNote])(on);
}

} // namespace zorv
