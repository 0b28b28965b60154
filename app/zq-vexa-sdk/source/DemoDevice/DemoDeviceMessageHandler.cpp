/*
 * Routes a decoded message by its group and answers through the pipeline it was given. Loopback
 * tests are echoed, connection requests get a response, heartbeats are only logged, and preset
 * messages pass to the preset handler, which shares the same pipeline and works on the store. The
 * connection and test handlers keep nothing between messages, so their replies depend on the
 * message alone.
 */
#include "DemoDevice/DemoDeviceMessageHandler.h"

#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

DemoDeviceMessageHandler::DemoDeviceMessageHandler(MessageManager<QuarneMessageZQV>& pipeline,
                                                   DemoDeviceStorage& storage)
    : mPipeline(pipeline), mPresetHandler(pipeline, storage)
{
}

void DemoDeviceMessageHandler::handleMessage(const QuarneMessageZQV& message)
{
    switch (message.type_case()) {
    case QuarneMessageZQV::kTestMessage:
        handleTestMessage(message.testmessage());
        break;
    case QuarneMessageZQV::kPresetMessage:
        mPresetHandler.handlePresetMessage(message.presetmessage());
        break;
    case QuarneMessageZQV::kSettingsMessage:
        // The simulated device has no settings; the SDK's settings requests simply go unanswered.
        break;
    case QuarneMessageZQV::kConnectionMessage:
        handleConnectionMessage(message.connectionmessage());
        break;
    // A message with no group set also lands here and is logged as type 0.
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 static_cast<unsigned>(message.type_case()));
        break;
    }
}

void DemoDeviceMessageHandler::handleTestMessage(const TestMessage& message)
{
    const auto type = static_cast<unsigned>(message.type_case());
    ZQ_INFO(TEST_TAG, "Test message Type: %u", type);
    // Loopback is the one test served; any other, or an empty test message, is logged and left
    // unanswered.
    if (message.type_case() != TestMessage::kLoopbackTest) {
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u", type);
        return;
    }
    const std::string& data = message.loopbacktest().data();
    // The log line ends at the first zero byte in the data, while the echo below is built from the
    // whole string.
    ZQ_INFO(TEST_TAG, "Loopback received from the SDK: %s", data.c_str());
    mPipeline.encodeAndSend(TestMessageHelper::getLoopbackTest(data));
}

void DemoDeviceMessageHandler::handleConnectionMessage(const ConnectionMessage& message)
{
    const auto type = static_cast<unsigned>(message.type_case());
    ZQ_INFO(CONNECTION_TAG, "Connection message Type: %u", type);
    switch (message.type_case()) {
    case ConnectionMessage::kConnectionHeartbeat:
        ZQ_INFO(CONNECTION_TAG, "Heartbeat received from the SDK.");
        break;
    case ConnectionMessage::kConnectionRequest:
        // Every device object of the SDK sends one request, and the device outlives them all: a reconnect
        // is a new request that must be answered like the first.
        ZQ_INFO(CONNECTION_TAG, "Connection request received. Sending response to SDK.");
        // The argument is the client id: every connection is given 0, so a reconnecting SDK gets
        // the same id as before.
        mPipeline.encodeAndSend(ConnectionMessageHelper::getConnectionResponse(0));
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u", type);
        break;
    }
}

} // namespace zorv
