#pragma once

#include "DemoDevice/FrameQueue.h"
#include "dsp4-core/Messaging/ISender.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// Sends frames over an in-process frame queue instead of a USB device.
class DemoDeviceSender : public ISender
{
public:
    DemoDeviceSender(FrameQueue& queue, uint16_t maxFrameSize);

    // Moves the frame into the queue, which grows as needed: Error only when it cannot.
    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) override;
    uint16_t getMaxFrameSize() override;

private:
    FrameQueue& mQueue;
    uint16_t mMaxFrameSize;
};

} // namespace zorv
