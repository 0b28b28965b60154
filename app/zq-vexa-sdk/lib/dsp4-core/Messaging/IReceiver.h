#pragma once

#include "dsp4-core/Messaging/TransportStatus.h"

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

    // Reads at most one frame from the transport into the queue: Success when one was read, NoData when
    // nothing was available, Error on a read failure.
    virtual TransportStatus pollAndQueueFrame() = 0;

    // Discards whatever the transport still holds from before; true when something was discarded.
    virtual bool clearOldMessages() = 0;

    // Empties the receiver's own queue.
    virtual void clearQueue() = 0;

    // The longest frame the transport delivers.
    virtual uint16_t getMaxFrameSize() = 0;
};

} // namespace zorv
