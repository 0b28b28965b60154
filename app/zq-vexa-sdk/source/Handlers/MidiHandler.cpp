#include "Handlers/MidiHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

MidiHandler::MidiHandler(ServerComm& serverComm, MidiInterface& facade)
    : mServerComm(serverComm), mFacade(facade)
{
}

bool MidiHandler::sendMidiMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->midimessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void MidiHandler::handleMidiMessage(const MidiMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
