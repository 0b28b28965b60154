#include "Handlers/SongsHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

SongsHandler::SongsHandler(ServerComm& serverComm, SongsInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool SongsHandler::sendSongMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->songmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void SongsHandler::handleSongMessage(const SongMessage& message)
{
    logReceived(TAG, message);
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

} // namespace zorv
