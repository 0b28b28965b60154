/*
 * Turns plain tuner values into protobuf messages. Every function here takes the same path: it
 * gets an envelope from newEnvelope, reaches through the tuner group to one leaf message, fills
 * that leaf and returns the envelope, which the caller then owns. The choice of leaf is what tells
 * one message from another, since several leaves carry the same kind of value. No state is kept
 * between calls, and values are not range-checked.
 */
#include "Shared/MessageHelpers/TunerMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getActivateTuner(bool isActive)
{
    auto envelope = newEnvelope();
    // The leaf belongs to the envelope, so it must not be deleted or used after the envelope is
    // gone. Calling the mutable accessors already marks both nested messages as present, so
    // isActive == false still yields a recognisable message.
    auto* leaf = envelope->mutable_tunermessage()->mutable_activatetuner();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getTunerActivated(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_tuneractivated();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getRequestTunerNoteStatus()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_requesttunernotestatus();
    // The request has no arguments; this flag is the only field written and carries no tuner data.
    leaf->set_placeholder(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getTunerNoteStatus(int midiNoteNumber, float midiCents)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_tunernotestatus();
    // The cast keeps notes from 0 up unchanged, so 69 stays 69, but a negative note wraps: -1
    // becomes 4294967295.
    leaf->set_midinotenumber(static_cast<uint32_t>(midiNoteNumber));
    leaf->set_midicents(midiCents);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getSetTunerIsMuted(bool isMuted)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_settunerismuted();
    leaf->set_ismuted(isMuted);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getTunerIsMutedChanged(bool isMuted)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_tunerismutedchanged();
    leaf->set_ismuted(isMuted);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getSetTunerLineInputEnabled(bool enabled)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_settunerlineinputenabled();
    leaf->set_enabled(enabled);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getSetTunerMicInputEnabled(bool enabled)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_settunermicinputenabled();
    leaf->set_enabled(enabled);
    return envelope;
}

// Both flags travel together, so a caller must know the state of both inputs even if just one
// changed. They share a type, so swapped arguments would still compile.
std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getTunerInputsChanged(bool lineInputEnabled,
                                                                            bool micInputEnabled)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_tunerinputschanged();
    leaf->set_lineinputenabled(lineInputEnabled);
    leaf->set_micinputenabled(micInputEnabled);
    return envelope;
}

// Whole numbers only: 440 is written as 440, while a caller passing 442.5 would have it converted
// to 442 before the call.
std::unique_ptr<QuarneMessageZQV>
TunerMessageHelper::getSetTunerReferenceFrequency(unsigned int referenceFrequency)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_settunerreferencefrequency();
    leaf->set_referencefrequency(referenceFrequency);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
TunerMessageHelper::getTunerReferenceFrequencySet(unsigned int referenceFrequency)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_tunerreferencefrequencyset();
    leaf->set_referencefrequency(referenceFrequency);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> TunerMessageHelper::getUpdateTunerDisplay(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_tunermessage()->mutable_updatetunerdisplay();
    leaf->set_isactive(isActive);
    return envelope;
}

} // namespace zorv
