#include "Handlers/UserIRHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

UserIRHandler::UserIRHandler(ServerComm& serverComm, UserIRInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool UserIRHandler::sendUserIRMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->userirmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void UserIRHandler::handleUserIRMessage(const UserIRMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
