#pragma once

#include "DemoDevice/DemoDevicePreset.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "Shared/PresetTypes.h"
#include "dsp4-core/Messaging/MessageManager.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <vector>

namespace zorv::test {

// The device end of the in-process link, scripted by a test: a message pipeline in streaming mode over the
// two frame queues, crosswise to the SDK's. Used by one thread at a time.
class ScriptedPeer
{
public:
    // `fromSdk` is the queue the SDK writes, `toSdk` the one it reads.
    void attach(FrameQueue& fromSdk, FrameQueue& toSdk)
    {
        mPipeline = std::make_unique<MessageManager<QuarneMessageZQV>>(
            std::make_unique<DemoDeviceSender>(toSdk, 65535),
            std::make_unique<DemoDeviceReceiver>(fromSdk, 65535),
            std::make_unique<PbEncoder<QuarneMessageZQV>>(), std::make_unique<PbDecoder<QuarneMessageZQV>>(),
            65535, 1000, 1000, MessageComposer::CompositionMode::Streaming);
    }

    bool attached() const { return mPipeline != nullptr; }

    // Every message that has arrived since the last call, oldest first.
    std::vector<std::unique_ptr<QuarneMessageZQV>> receive()
    {
        std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
        while (mPipeline->pollAndQueueFrame() == TransportStatus::Success) {
            mPipeline->retrieveNextFrame();
        }
        while (mPipeline->isMsgWaiting()) {
            if (auto message = mPipeline->retrieveDecodedMessage()) {
                messages.push_back(std::move(message));
            }
        }
        return messages;
    }

    // Passes the message on whole (one frame in streaming mode).
    void send(std::unique_ptr<QuarneMessageZQV> message)
    {
        mPipeline->encodeAndSend(std::move(message));
        while (mPipeline->sendNextFrame() == TransportStatus::Success) {
        }
    }

    // Answers like the device: the connection request with `clientId`, and, while `answerSync` holds, the
    // requests that the SDK's data sync waits for. Returns whether it answered.
    bool answerLikeDevice(const QuarneMessageZQV& message)
    {
        if (message.has_connectionmessage() && message.connectionmessage().has_connectionrequest()) {
            send(ConnectionMessageHelper::getConnectionResponse(clientId));
            return true;
        }
        if (message.has_testmessage() && message.testmessage().has_loopbacktest() && echoLoopbacks) {
            send(TestMessageHelper::getLoopbackTest(message.testmessage().loopbacktest().data()));
            return true;
        }
        if (!message.has_presetmessage() || !answerSync) {
            return false;
        }
        const PresetMessage& preset = message.presetmessage();
        if (preset.has_presetlistrequest()) {
            PresetListEntry entry;
            entry.slot = 0;
            entry.displayName = "Clean";
            send(PresetMessageHelper::getPresetListResponse(
                static_cast<PresetListType>(preset.presetlistrequest().listenum()), {entry}));
        } else if (preset.has_favoritelistrequest()) {
            send(PresetMessageHelper::getFavoriteListResponse({}));
        } else if (preset.has_currentpresetinforequest()) {
            send(PresetMessageHelper::getCurrentPresetInfoChanged("Clean", false, false));
        } else if (preset.has_currentpresetdatarequest()) {
            send(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
        } else {
            return false;
        }
        return true;
    }

    int clientId = 0;
    bool answerSync = true;
    bool echoLoopbacks = true;

private:
    std::unique_ptr<MessageManager<QuarneMessageZQV>> mPipeline;
};

inline bool isConnectionRequest(const QuarneMessageZQV& message)
{
    return message.has_connectionmessage() && message.connectionmessage().has_connectionrequest();
}

inline bool isHeartbeat(const QuarneMessageZQV& message)
{
    return message.has_connectionmessage() && message.connectionmessage().has_connectionheartbeat();
}

} // namespace zorv::test
