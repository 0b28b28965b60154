#include "Handlers/MixerHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

MixerHandler::MixerHandler(ServerComm& serverComm, MixerInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool MixerHandler::sendMixerMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->mixermessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void MixerHandler::handleMixerMessage(const MixerMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
