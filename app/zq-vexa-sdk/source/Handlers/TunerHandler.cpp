#include "Handlers/TunerHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

TunerHandler::TunerHandler(ServerComm& serverComm, TunerInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool TunerHandler::sendTunerMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->tunermessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void TunerHandler::handleTunerMessage(const TunerMessage& message)
{
    QuarneDebug::info("DetailedMessageProcessor", "Tuner Message Type: %u", groupMemberNumber(message));
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
