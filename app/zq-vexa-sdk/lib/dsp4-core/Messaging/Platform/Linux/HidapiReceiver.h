#pragma once

#include "dsp4-core/Messaging/IReceiver.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

class HidapiDevice;
class HidapiReceiverImpl;

// One input report as read.
struct HidapiDataBlock
{
    static constexpr uint16_t kSize = 64;
    std::array<uint8_t, kSize> bytes{};
};

// Reads input reports into a fixed ring of 26 blocks (25 usable) and hands out frames one at a time: the
// frame is a report without its first byte. The ring has one producer (pollAndQueueFrame, queueFrame)
// and one consumer (retrieveFrame, clearQueue). Holds the device by reference: it must not outlive it.
class HidapiReceiver : public IReceiver
{
public:
    static constexpr uint64_t kQueueSlots = 26;

    // reportSize is at most HidapiDataBlock::kSize; readTimeout in milliseconds, 0 for non-blocking reads.
    HidapiReceiver(HidapiDevice& device, uint16_t reportSize, uint32_t readTimeout);
    ~HidapiReceiver() override;

    std::unique_ptr<std::vector<uint8_t>> retrieveFrame() override;
    // Copies the frame out of its ring block: nothing is allocated once `frame` has grown to a frame.
    bool retrieveFrameInto(std::vector<uint8_t>& frame) override;
    TransportStatus pollAndQueueFrame() override;
    void queueFrame(const HidapiDataBlock& block);
    bool clearOldMessages() override;
    void clearQueue() override;
    uint16_t getMaxFrameSize() override;

private:
    std::unique_ptr<HidapiReceiverImpl> mImpl;
};

} // namespace zorv
