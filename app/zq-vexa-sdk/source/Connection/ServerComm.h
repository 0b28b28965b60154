#pragma once

#include "Connection/Clock.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include "QuarneMessageZQV.pb.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace zorv {

class CalvexVexa;
class ConnectionManager;

// The device object's endpoint on the link. It owns the message pipeline, holds the client id that the
// device assigns, refuses everything but connection messages while it has none, and remembers when it last
// passed a message on, from which the worker decides on heartbeats.
//
// The worker calls everything; encodeAndSend() may also be called from other threads (a restore sends its
// chunks from a thread of its own), so sending and resetting the pipeline are serialised by one mutex.
class ServerComm
{
public:
    static constexpr const char* TAG = "ServerComm";

    ServerComm(std::unique_ptr<MessageManager<QuarneMessageZQV>> messageManager, ConnectionManager& manager,
               CalvexVexa& device);
    ServerComm(const ServerComm&) = delete;
    ServerComm& operator=(const ServerComm&) = delete;

    // Queues one envelope for sending; the envelope is consumed whatever the result.
    bool encodeAndSend(std::unique_ptr<QuarneMessageZQV> message);

    std::unique_ptr<QuarneMessageZQV> retrieveDecodedMessage();
    bool isMsgWaiting();
    TransportStatus sendNextFrame();
    TransportStatus pollForNewFrames();
    bool retrieveNextFrame();
    void clearOldMessages();
    // Worker only: an encoded message waits to be sent or is partly sent.
    bool hasOutgoing() const;
    // Passes `wakeup` to the transport; false when the transport must be polled.
    bool notifyOnArrival(std::shared_ptr<Wakeup> wakeup);
    // Notifies `wakeup` after every message queued for sending, from whichever thread queued it. Set once,
    // before any other thread sends.
    void notifyOnSend(std::shared_ptr<Wakeup> wakeup) { mSendWakeup = std::move(wakeup); }

    void setClientId(int clientId);
    int getClientId() const;
    bool getIsConnected() const;

    double getTimeSinceLastSend() const;
    void resetSendTimer();

    void handleConnectionMessage(const ConnectionMessage& message);

private:
    std::unique_ptr<MessageManager<QuarneMessageZQV>> mMessageManager;
    ConnectionManager& mManager;
    CalvexVexa& mDevice;
    std::shared_ptr<Clock> mClock;
    std::atomic<int32_t> mClientId{-1};
    std::atomic<Clock::TimePoint> mLastSendTime;
    std::mutex mSendMutex;
    std::shared_ptr<Wakeup> mSendWakeup;
};

} // namespace zorv
