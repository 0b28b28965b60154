#include "Handlers/SetlistsHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

SetlistsHandler::SetlistsHandler(ServerComm& serverComm, SetlistsInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool SetlistsHandler::sendSetlistMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->setlistmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void SetlistsHandler::handleSetlistMessage(const SetlistMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
