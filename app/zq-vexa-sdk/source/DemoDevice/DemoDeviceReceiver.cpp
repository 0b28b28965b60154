#include "DemoDevice/DemoDeviceReceiver.h"

namespace zorv {

DemoDeviceReceiver::DemoDeviceReceiver(FrameQueue& queue, uint16_t maxFrameSize)
    : mQueue(queue), mMaxFrameSize(maxFrameSize)
{
}

std::unique_ptr<std::vector<uint8_t>> DemoDeviceReceiver::retrieveFrame()
{
    std::unique_ptr<std::vector<uint8_t>> frame;
    if (!mQueue.try_dequeue(frame)) {
        return nullptr;
    }
    return frame;
}

bool DemoDeviceReceiver::retrieveFrameInto(std::vector<uint8_t>& frame)
{
    std::unique_ptr<std::vector<uint8_t>> queued;
    if (!mQueue.try_dequeue(queued) || !queued) {
        return false;
    }
    // The queued frame was allocated by the sending thread; taking its storage saves a copy.
    frame.swap(*queued);
    return true;
}

bool DemoDeviceReceiver::notifyOnArrival(std::shared_ptr<Wakeup> wakeup)
{
    mQueue.setReaderWakeup(std::move(wakeup));
    return true;
}

TransportStatus DemoDeviceReceiver::pollAndQueueFrame()
{
    return mQueue.peek() != nullptr ? TransportStatus::Success : TransportStatus::NoData;
}

bool DemoDeviceReceiver::clearOldMessages()
{
    std::unique_ptr<std::vector<uint8_t>> frame;
    while (mQueue.try_dequeue(frame)) {
        frame.reset();
    }
    return false;
}

void DemoDeviceReceiver::clearQueue()
{
    // The frame queue is the receiver's only queue; clearOldMessages() empties it.
}

uint16_t DemoDeviceReceiver::getMaxFrameSize()
{
    return mMaxFrameSize;
}

} // namespace zorv
