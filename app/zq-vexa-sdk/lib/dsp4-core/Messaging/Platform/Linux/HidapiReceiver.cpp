/*
 * Polling copies one input report from the device into a fixed ring, and retrieval copies it out
 * again without its first byte, so one polling thread and one consuming thread can work without a
 * lock. The two atomic indices carry the handover: equal indices mean an empty ring, and each side
 * stores only its own. Stale data is dropped in two places: clearOldMessages() reads off what the
 * device still delivers, while clearQueue() skips what already sits in the ring. The public class
 * only forwards to the implementation object.
 */
#include "dsp4-core/Messaging/Platform/Linux/HidapiReceiver.h"

#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"
#include "dsp4-core/Messaging/Platform/Linux/ReportSize.h"
#include "dsp4-utility/QuarneDebug.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zorv {

namespace {

// A device that never stops sending must not keep the drain going forever.
constexpr int kMaxDrainedReports = 4096;

} // namespace

class HidapiReceiverImpl
{
public:
    // The checked size lies in 2 to 64, so a copy from byte 1 up to mReportSize stays inside a
    // block and yields at least one byte; a size of 64 gives frames of 63.
    HidapiReceiverImpl(HidapiDevice& device, uint16_t reportSize, uint32_t readTimeout)
        : mDevice(device), mReportSize(checkedReportSize(reportSize)),
          mMaxFrameSize(static_cast<uint16_t>(mReportSize - 1)),
          mReadTimeout(static_cast<int32_t>(readTimeout))
    {
    }
    virtual ~HidapiReceiverImpl() = default;

    std::unique_ptr<std::vector<uint8_t>> retrieveFrame()
    {
        const uint64_t read = mRead.load();
        if (read == mWrite.load()) {
            return nullptr;
        }
        const HidapiDataBlock& block = mFrameQueue[read];
        // Byte 0 of every input report is the report id; the frame starts at byte 1.
        auto frame = std::make_unique<std::vector<uint8_t>>(block.bytes.begin() + 1,
                                                            block.bytes.begin() + mReportSize);
        // Stored only after the copy, because this hands the slot back to the producer, which
        // could otherwise overwrite it mid-copy. The index wraps: slot 25 is followed by (25 + 1)
        // % 26 = 0.
        mRead.store((read + 1) % HidapiReceiver::kQueueSlots);
        return frame;
    }

    // On an empty ring `frame` keeps its old contents, so callers must look at the result first.
    bool retrieveFrameInto(std::vector<uint8_t>& frame)
    {
        const uint64_t read = mRead.load();
        if (read == mWrite.load()) {
            return false;
        }
        const HidapiDataBlock& block = mFrameQueue[read];
        frame.assign(block.bytes.begin() + 1, block.bytes.begin() + mReportSize);
        mRead.store((read + 1) % HidapiReceiver::kQueueSlots);
        return true;
    }

    TransportStatus pollAndQueueFrame()
    {
        // The block starts zeroed, so a report shorter than mReportSize leaves zeros at the end of
        // the frame, whose length is fixed.
        HidapiDataBlock block;
        const int n = mDevice.readTimeout(block.bytes.data(), mReportSize, mReadTimeout);
        if (n < 0) {
            ZQ_WARN("Error during receive.");
            return TransportStatus::Error;
        }
        if (n == 0) {
            return TransportStatus::NoData;
        }
        queueFrame(block);
        return TransportStatus::Success;
    }

    void queueFrame(const HidapiDataBlock& block)
    {
        const uint64_t write = mWrite.load();
        const uint64_t next = (write + 1) % HidapiReceiver::kQueueSlots;
        // One slot stays free to tell full from empty: with read at 0 and write at 25, next is 0
        // and the new block is dropped, while the 25 older ones stay.
        if (next == mRead.load()) {
            ZQ_WARN("Tried to queue a frame when the queue is full.");
            return;
        }
        mFrameQueue[write] = block;
        // Publishing the index after the block is filled keeps the consumer from seeing a
        // half-written slot.
        mWrite.store(next);
    }

    bool clearOldMessages()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        HidapiDataBlock scratch;
        bool discarded = false;
        int result = 0;
        for (int i = 0; i < kMaxDrainedReports; ++i) {
            result = mDevice.readTimeout(scratch.bytes.data(), mReportSize, 0);
            if (result <= 0) {
                break;
            }
            discarded = true;
        }
        // A positive result here means that the loop used up its limit without once finding the
        // device idle.
        if (result == -1) {
            ZQ_WARN("Read error occurred while clearing old messages.");
        } else if (result > 0) {
            ZQ_WARN("Device was still sending after %d old reports were discarded.", kMaxDrainedReports);
        }
        return discarded;
    }

    void clearQueue()
    {
        // The write index is read once, so blocks queued during the clearing survive it.
        const uint64_t write = mWrite.load();
        uint64_t read = mRead.load();
        while (read != write) {
            read = (read + 1) % HidapiReceiver::kQueueSlots;
            mRead.store(read);
        }
    }

    uint16_t getMaxFrameSize() const { return mMaxFrameSize; }

private:
    HidapiDevice& mDevice;
    std::array<HidapiDataBlock, HidapiReceiver::kQueueSlots> mFrameQueue{};
    std::atomic<uint64_t> mRead{0};
    std::atomic<uint64_t> mWrite{0};
    // Must stay declared before mMaxFrameSize, whose initializer reads it: members are initialized
    // in declaration order.
    uint16_t mReportSize;
    uint16_t mMaxFrameSize;
    int32_t mReadTimeout;
};

HidapiReceiver::HidapiReceiver(HidapiDevice& device, uint16_t reportSize, uint32_t readTimeout)
    : mImpl(std::make_unique<HidapiReceiverImpl>(device, reportSize, readTimeout))
{
}

HidapiReceiver::~HidapiReceiver() = default;

std::unique_ptr<std::vector<uint8_t>> HidapiReceiver::retrieveFrame()
{
    return mImpl->retrieveFrame();
}

bool HidapiReceiver::retrieveFrameInto(std::vector<uint8_t>& frame)
{
    return mImpl->retrieveFrameInto(frame);
}

TransportStatus HidapiReceiver::pollAndQueueFrame()
{
    return mImpl->pollAndQueueFrame();
}

void HidapiReceiver::queueFrame(const HidapiDataBlock& block)
{
    mImpl->queueFrame(block);
}

bool HidapiReceiver::clearOldMessages()
{
    return mImpl->clearOldMessages();
}

void HidapiReceiver::clearQueue()
{
    mImpl->clearQueue();
}

uint16_t HidapiReceiver::getMaxFrameSize()
{
    return mImpl->getMaxFrameSize();
}

} // namespace zorv
