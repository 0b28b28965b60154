#pragma once

#include "DemoDevice/FrameQueue.h"
#include "dsp4-core/Messaging/IReceiver.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// Receives frames from an in-process frame queue instead of a USB device. The queue itself is the
// receiver's queue: polling reads nothing and only tells whether a frame waits.
class DemoDeviceReceiver : public IReceiver
{
public:
    DemoDeviceReceiver(FrameQueue& queue, uint16_t maxFrameSize);

    std::unique_ptr<std::vector<uint8_t>> retrieveFrame() override;
    bool retrieveFrameInto(std::vector<uint8_t>& frame) override;
    // The queue notifies the wakeup of every frame queued.
    bool notifyOnArrival(std::shared_ptr<Wakeup> wakeup) override;
    TransportStatus pollAndQueueFrame() override;
    // Takes every waiting frame out and drops it; always false.
    bool clearOldMessages() override;
    void clearQueue() override;
    uint16_t getMaxFrameSize() override;

private:
    FrameQueue& mQueue;
    uint16_t mMaxFrameSize;
};

} // namespace zorv
