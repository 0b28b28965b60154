#pragma once

#include "DemoDevice/DemoDevicePresetMessageHandler.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include "QuarneMessageZQV.pb.h"

namespace zorv {

class DemoDeviceStorage;

// The simulated device's answers: connection and test messages here, preset messages in the preset
// handler. Settings messages are taken without a word; every other group is refused with a log line.
class DemoDeviceMessageHandler
{
public:
    static constexpr const char* CONNECTION_TAG = "ConnectionMessageHandler";
    static constexpr const char* TEST_TAG = "TestMessageHandler";

    DemoDeviceMessageHandler(MessageManager<QuarneMessageZQV>& pipeline, DemoDeviceStorage& storage);

    void handleMessage(const QuarneMessageZQV& message);
    void handleTestMessage(const TestMessage& message);
    void handleConnectionMessage(const ConnectionMessage& message);

private:
    MessageManager<QuarneMessageZQV>& mPipeline;
    DemoDevicePresetMessageHandler mPresetHandler;
};

} // namespace zorv
