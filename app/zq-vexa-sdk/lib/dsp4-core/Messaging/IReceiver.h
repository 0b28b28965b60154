#pragma once

#include "dsp4-core/Messaging/TransportStatus.h"
#include "dsp4-core/Messaging/Wakeup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// The receiving half of a transport: reads frames into a queue of its own, from which they are taken one
// at a time.
class IReceiver
{
public:
    virtual ~IReceiver() = default;

    // The oldest received frame, null when none is waiting.
    virtual std::unique_ptr<std::vector<uint8_t>> retrieveFrame() = 0;

    // The oldest received frame written into `frame`, whose storage is reused; false when none is waiting.
    // A transport that holds its frames in buffers of its own overrides this and hands a frame over
    // without a heap allocation; the default takes the owned frame of retrieveFrame().
    virtual bool retrieveFrameInto(std::vector<uint8_t>& frame)
    {
        std::unique_ptr<std::vector<uint8_t>> owned = retrieveFrame();
        if (!owned) {
            return false;
        }
        frame.swap(*owned);
        return true;
    }

    // Reads at most one frame from the transport into the queue: Success when one was read, NoData when
    // nothing was available, Error on a read failure.
    virtual TransportStatus pollAndQueueFrame() = 0;

    // Discards whatever the transport still holds from before; true when something was discarded.
    virtual bool clearOldMessages() = 0;

    // Empties the receiver's own queue.
    virtual void clearQueue() = 0;

    // Asks the transport to notify `wakeup` whenever a frame arrives, so that its reader can wait for
    // frames instead of polling. False when the transport cannot (a USB device is polled): the reader must
    // then look again within its poll interval. Null stops the notifications.
    virtual bool notifyOnArrival(std::shared_ptr<Wakeup> wakeup) { return false; }

    // The longest frame the transport delivers.
    virtual uint16_t getMaxFrameSize() = 0;
};

} // namespace zorv
