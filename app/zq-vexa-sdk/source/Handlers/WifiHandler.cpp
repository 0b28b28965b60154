#include "Handlers/WifiHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

WifiHandler::WifiHandler(ServerComm& serverComm, WifiInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool WifiHandler::sendWifiMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->wifimessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void WifiHandler::handleWifiMessage(const WifiMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
