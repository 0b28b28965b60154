#include "Handlers/SettingsHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

SettingsHandler::SettingsHandler(ServerComm& serverComm, SettingsInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool SettingsHandler::sendSettingsMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->settingsmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void SettingsHandler::handleSettingsMessage(const SettingsMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
