#pragma once

#include "dsp4-core/Messaging/MessageManager.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <vector>

namespace zorv::test {

using Manager = MessageManager<QuarneMessageZQV>;

inline std::unique_ptr<Manager> makeManager(std::unique_ptr<ISender> sender,
                                            std::unique_ptr<IReceiver> receiver,
                                            MessageComposer::CompositionMode mode,
                                            uint16_t receiveQueueSize = 1000)
{
    return std::make_unique<Manager>(
        std::move(sender), std::move(receiver), std::make_unique<PbEncoder<QuarneMessageZQV>>(),
        std::make_unique<PbDecoder<QuarneMessageZQV>>(), 65535, 1000, receiveQueueSize, mode);
}

// One pass of an owner's loop on each side, repeated until nothing moves: send a frame, then poll and
// take frames for as long as the transport has some. A failed send is simply tried again next pass.
inline void pump(Manager& a, Manager& b, int maxPasses = 1000000)
{
    for (int pass = 0; pass < maxPasses; ++pass) {
        bool moved = false;
        for (Manager* side : {&a, &b}) {
            const TransportStatus sent = side->sendNextFrame();
            moved = moved || sent != TransportStatus::NoData;
        }
        for (Manager* side : {&a, &b}) {
            while (side->pollAndQueueFrame() == TransportStatus::Success) {
                side->retrieveNextFrame();
                moved = true;
            }
        }
        if (!moved) {
            return;
        }
    }
}

inline std::vector<std::unique_ptr<QuarneMessageZQV>> takeAll(Manager& manager)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> out;
    while (manager.isMsgWaiting()) {
        out.push_back(manager.retrieveDecodedMessage());
    }
    return out;
}

} // namespace zorv::test
