/*
 * Gates and timestamps outgoing messages on their way into the pipeline and follows the device's
 * connection replies. The client id is the whole connection state: a response sets it and starts
 * the data sync, an error puts it back to -1, and encodeAndSend() checks it for each message.
 * Receiving and frame transfer pass straight through to the message manager.
 */
#include "Connection/ServerComm.h"

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Handlers/HandlerLog.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/QuarneLogger.h"

namespace zorv {

ServerComm::ServerComm(std::unique_ptr<MessageManager<QuarneMessageZQV>> messageManager,
                       ConnectionManager& manager, CalvexVexa& device)
    : mMessageManager(std::move(messageManager)), mManager(manager), mDevice(device), mClock(manager.clock()),
      mLastSendTime(mClock->now())
{
    if (!mMessageManager) {
        ZQ_THROW("A server link needs a message pipeline.");
    }
    mMessageManager->clearOldMessages();
}

bool ServerComm::encodeAndSend(std::unique_ptr<QuarneMessageZQV> message)
{
    if (!message) {
        ZQ_WARN("Tried to send a nullptr message.");
        return false;
    }
    logSending(TAG, *message);
    // Held from the id check to the queueing, so clearOldMessages() cannot run between the two.
    std::lock_guard<std::mutex> lock(mSendMutex);
    if (mClientId.load() == -1 && message->type_case() != QuarneMessageZQV::kConnectionMessage) {
        ZQ_WARN("Tried to send message while connection was down.");
        return false;
    }
    // Stamped before queueing, so a message the pipeline turns down still restarts the idle time,
    // while one refused above does not.
    mLastSendTime.store(mClock->now());
    const bool queued = mMessageManager->encodeAndSend(std::move(message));
    // Notified only after the message is queued, so a woken worker finds it there.
    if (queued && mSendWakeup) {
        mSendWakeup->notify();
    }
    return queued;
}

std::unique_ptr<QuarneMessageZQV> ServerComm::retrieveDecodedMessage()
{
    return mMessageManager->retrieveDecodedMessage();
}

bool ServerComm::isMsgWaiting()
{
    return mMessageManager->isMsgWaiting();
}

TransportStatus ServerComm::sendNextFrame()
{
    return mMessageManager->sendNextFrame();
}

TransportStatus ServerComm::pollForNewFrames()
{
    return mMessageManager->pollAndQueueFrame();
}

bool ServerComm::retrieveNextFrame()
{
    return mMessageManager->retrieveNextFrame();
}

void ServerComm::clearOldMessages()
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    mMessageManager->clearOldMessages();
}

bool ServerComm::hasOutgoing() const
{
    return mMessageManager->hasOutgoing();
}

bool ServerComm::notifyOnArrival(std::shared_ptr<Wakeup> wakeup)
{
    return mMessageManager->getReceiver().notifyOnArrival(std::move(wakeup));
}

void ServerComm::setClientId(int clientId)
{
    mClientId.store(clientId);
}

int ServerComm::getClientId() const
{
    return mClientId.load();
}

bool ServerComm::getIsConnected() const
{
    // Only -1 means unconnected; 0 is an ordinary id.
    return mClientId.load() != -1;
}

double ServerComm::getTimeSinceLastSend() const
{
    return secondsBetween(mLastSendTime.load(), mClock->now());
}

void ServerComm::resetSendTimer()
{
    mLastSendTime.store(mClock->now());
}

void ServerComm::handleConnectionMessage(const ConnectionMessage& message)
{
    switch (message.type_case()) {
    case ConnectionMessage::kConnectionResponse:
        log::info(TAG, "Received connection response. ID: %d", message.connectionresponse().clientid());
        // The id must be stored before the sync starts, since encodeAndSend() refuses the sync's
        // requests while it is -1.
        mClientId.store(message.connectionresponse().clientid());
        mDevice.startDataSync();
        break;
    case ConnectionMessage::kConnectionError:
        log::info(TAG, "Received connection error. Error value: %d", message.connectionerror().errorenum());
        // Cleared before the device is told, so anything but a connection message sent from that
        // call on is refused.
        mClientId.store(-1);
        mDevice.onConnectionError();
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for connection message. Type: %u",
                 static_cast<unsigned int>(message.type_case()));
        break;
    }
}

} // namespace zorv
