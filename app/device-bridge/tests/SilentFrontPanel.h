#pragma once

#include "Connection/ConnectionManager.h"
#include "Connection/FrontPanel.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include <cstdint>
#include <memory>
#include <vector>

// A front panel over `frames` whose own protocol is never spoken: on this platform the panel's pipeline
// only has to exist, and the panel's reports come through the device's connection.
inline std::unique_ptr<zorv::FrontPanel> makeSilentFrontPanel(zorv::ConnectionManager& sdk,
                                                              zorv::FrameQueue& frames)
{
    using Message = zorv::FrontPanelMessageZQV;
    struct NoEncoder : zorv::IEncoder<Message>
    {
        std::unique_ptr<std::vector<uint8_t>> encode(std::unique_ptr<Message>) override { return nullptr; }
    };
    struct NoDecoder : zorv::IDecoder<Message>
    {
        std::unique_ptr<Message> decode(std::unique_ptr<std::vector<uint8_t>>) override { return nullptr; }
    };
    auto pipeline = std::make_unique<zorv::MessageManager<Message>>(
        std::make_unique<zorv::DemoDeviceSender>(frames, 63),
        std::make_unique<zorv::DemoDeviceReceiver>(frames, 63), std::make_unique<NoEncoder>(),
        std::make_unique<NoDecoder>(), 1024, 8, 8, zorv::MessageComposer::CompositionMode::Fragmented);
    return std::make_unique<zorv::FrontPanel>(sdk, std::move(pipeline));
}
