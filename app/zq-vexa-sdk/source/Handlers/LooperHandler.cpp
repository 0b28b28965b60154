#include "Handlers/LooperHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

LooperHandler::LooperHandler(ServerComm& serverComm, LooperInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool LooperHandler::sendLooperMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->loopermessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void LooperHandler::handleLooperMessage(const LooperMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
