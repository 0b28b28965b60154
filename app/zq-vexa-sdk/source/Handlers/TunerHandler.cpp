/*
 * Turns a tuner command into one protocol message, sent through a single shared function, and an
 * incoming tuner message into one facade event. The setters change no local state; this code
 * updates the stored tuner flag only when the device reports that the tuner was switched. The
 * other reports are passed on without being kept.
 */
#include "Handlers/TunerHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/TunerInterface.h"
#include "Models/TunerModel.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cstdint>

namespace zorv {

TunerHandler::TunerHandler(ServerComm& serverComm, TunerInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

// A request only: the flag in the model and TunerIsActiveChanged follow when the device's report
// reaches handleTunerMessage.
void TunerHandler::setTunerIsActive(bool active)
{
    sendTunerMessage(TunerMessageHelper::getActivateTuner(active));
}

void TunerHandler::setTunerLineInputEnabled(bool enabled)
{
    sendTunerMessage(TunerMessageHelper::getSetTunerLineInputEnabled(enabled));
}

void TunerHandler::setTunerMicInputEnabled(bool enabled)
{
    sendTunerMessage(TunerMessageHelper::getSetTunerMicInputEnabled(enabled));
}

void TunerHandler::setTunerIsMuted(bool muted)
{
    sendTunerMessage(TunerMessageHelper::getSetTunerIsMuted(muted));
}

void TunerHandler::setTunerReferenceFrequency(int frequency)
{
    // The wire field is unsigned; the bits travel unchanged.
    sendTunerMessage(TunerMessageHelper::getSetTunerReferenceFrequency(static_cast<unsigned int>(frequency)));
}

bool TunerHandler::sendTunerMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    // Guards the logging alone, which reads the group message through the pointer; a null envelope
    // still goes on to encodeAndSend.
    if (message) {
        logSending(TAG, message->tunermessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void TunerHandler::handleTunerMessage(const TunerMessage& message)
{
    // Note reports stream in while the tuner runs, so only the type is logged, not the whole message.
    ZQ_INFO("DetailedMessageProcessor", "Tuner Message Type: %u", groupMemberNumber(message));

    switch (message.type_case()) {
    case TunerMessage::kTunerActivated: {
        const bool isActive = message.tuneractivated().isactive();
        // Stored first, so that a slot already finds the tuner state up to date.
        mModels.tunerModel.tunerActive = isActive;
        mFacade.TunerIsActiveChanged(isActive);
        break;
    }
    case TunerMessage::kTunerNoteStatus:
        mFacade.TunerNoteStatusUpdated(static_cast<int>(message.tunernotestatus().midinotenumber()),
                                       message.tunernotestatus().midicents());
        break;
    case TunerMessage::kTunerIsMutedChanged:
        mFacade.TunerIsMutedChanged(message.tunerismutedchanged().ismuted());
        break;
    case TunerMessage::kTunerInputsChanged:
        mFacade.TunerInputsChanged(message.tunerinputschanged().lineinputenabled(),
                                   message.tunerinputschanged().micinputenabled());
        break;
    // Undoes the cast made in setTunerReferenceFrequency: an int of -1 leaves as 4294967295, and
    // the same bits coming back are -1 again.
    case TunerMessage::kTunerReferenceFrequencySet:
        mFacade.TunerReferenceFrequencySet(
            static_cast<int>(message.tunerreferencefrequencyset().referencefrequency()));
        break;
    case TunerMessage::kUpdateTunerDisplay:
        mFacade.UpdateTunerDisplay(message.updatetunerdisplay().isactive());
        break;
    // Also reached when no member is set, and for the commands that this side sends itself.
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

} // namespace zorv
