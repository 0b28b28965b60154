/*
 * Builds the MIDI group's messages, each in a new envelope with one leaf opened under midimessage.
 * The leaf tells the receiver what is asked or reported, and the arguments are copied into it
 * unchecked. Nothing is sent here: the caller owns the envelope and passes it on.
 */
#include "Shared/MessageHelpers/MidiMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getMidiMessageResponse(const MidiMessageStatus& status)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_midimessageresponse();
    leaf->set_status(static_cast<uint32_t>(status));
    return envelope;
}

// All three arguments are plain unsigned numbers, so swapping channel and cc still compiles; the
// order here is channel, controller, value.
std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getSendMidiCC(unsigned int channel, unsigned int cc,
                                                                   unsigned int value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_sendmidicc();
    leaf->set_channel(channel);
    leaf->set_cc(cc);
    leaf->set_value(value);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getSendMidiPC(unsigned int channel, unsigned int value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_sendmidipc();
    leaf->set_channel(channel);
    leaf->set_value(value);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getSetUnbypassMidiExp3Effects()
{
    auto envelope = newEnvelope();
    // The call matters although its result is unused: it creates the leaf. Without it the envelope
    // would go out with no MIDI message in it.
    envelope->mutable_midimessage()->mutable_setunbypassmidiexp3effects();
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getSetUnbypassMidiExp4Effects()
{
    auto envelope = newEnvelope();
    envelope->mutable_midimessage()->mutable_setunbypassmidiexp4effects();
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getSetBypassMidiExp3Effects(ExpAutoOnState autoOnState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_setbypassmidiexp3effects();
    leaf->set_autoonstate(static_cast<uint32_t>(autoOnState));
    return envelope;
}

// Differs from getSetBypassMidiExp3Effects() in the leaf alone, so a change to one usually belongs
// in the other.
std::unique_ptr<QuarneMessageZQV> MidiMessageHelper::getSetBypassMidiExp4Effects(ExpAutoOnState autoOnState)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_setbypassmidiexp4effects();
    leaf->set_autoonstate(static_cast<uint32_t>(autoOnState));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
MidiMessageHelper::getSendMidiNoteOn(unsigned int channel, unsigned int note, unsigned int velocity)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_sendmidinoteon();
    leaf->set_channel(channel);
    leaf->set_note(note);
    // A velocity of 0 is passed on as given, which MIDI itself reads as a note-off.
    leaf->set_velocity(velocity);
    return envelope;
}

// Carries the same three values as getSendMidiNoteOn() but in a leaf of its own, so a report of a
// received note cannot be taken for a command to send one.
std::unique_ptr<QuarneMessageZQV>
MidiMessageHelper::getMidiNoteOnReceived(unsigned int channel, unsigned int note, unsigned int velocity)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_midimessage()->mutable_midinoteonreceived();
    leaf->set_channel(channel);
    leaf->set_note(note);
    leaf->set_velocity(velocity);
    return envelope;
}

} // namespace zorv
