/*
 * Passes ownership of each frame to a queue held by reference, which must outlive the sender, and
 * reports the queue's answer as a transport status.
 */
#include "DemoDevice/DemoDeviceSender.h"

#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace zorv {

DemoDeviceSender::DemoDeviceSender(FrameQueue& queue, uint16_t maxFrameSize)
    : mQueue(queue), mMaxFrameSize(maxFrameSize)
{
}

TransportStatus DemoDeviceSender::send(std::unique_ptr<std::vector<uint8_t>> frame)
{
    // Refused before the queue, so a null frame never takes a place in it.
    if (!frame) {
        ZQ_WARN("Tried to send a nullptr message. Returning error status.");
        return TransportStatus::Error;
    }
    return mQueue.enqueue(std::move(frame)) ? TransportStatus::Success : TransportStatus::Error;
}

uint16_t DemoDeviceSender::getMaxFrameSize()
{
    return mMaxFrameSize;
}

} // namespace zorv
