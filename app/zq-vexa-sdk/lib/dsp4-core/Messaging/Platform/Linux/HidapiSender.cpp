/*
 * Each frame becomes one fixed-size HID report, built in a zeroed stack buffer and written to the
 * device in a single call. send() only unwraps an owned frame and passes its bytes to sendFrame(),
 * so both entry points share the same layout and result codes.
 */
#include "dsp4-core/Messaging/Platform/Linux/HidapiSender.h"

#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"
#include "dsp4-core/Messaging/Platform/Linux/ReportSize.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <array>

namespace zorv {

class HidapiSenderImpl
{
public:
    HidapiSenderImpl(HidapiDevice& device, uint16_t reportSize)
        : mDevice(device), mReportSize(checkedReportSize(reportSize)),
          mMaxFrameSize(static_cast<uint16_t>(mReportSize - 1))
    {
    }
    virtual ~HidapiSenderImpl() = default;

    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame)
    {
        if (!frame) {
            ZQ_WARN("Tried to send a nullptr message. Returning error status.");
            return TransportStatus::Error;
        }
        return sendFrame(frame->data(), frame->size());
    }

    // A size of 0 skips the copy, so `data` may then be null, and an all-zero report still goes
    // out. With 64-byte reports, a 10-byte frame fills bytes 1 to 10 and leaves 11 to 63 zero.
    TransportStatus sendFrame(const uint8_t* data, size_t size)
    {
        // Report id 0, then the frame, zero-padded or cut to the report size.
        std::array<uint8_t, HidapiDataBlock::kSize> report{};
        // Bytes beyond mMaxFrameSize are not sent, so longer messages must be split beforehand.
        const size_t frameBytes = std::min<size_t>(size, mMaxFrameSize);
        if (frameBytes > 0) {
            std::copy_n(data, frameBytes, report.begin() + 1);
        }
        if (mDevice.write(report.data(), mReportSize) == -1) {
            return TransportStatus::Error;
        }
        return TransportStatus::Success;
    }

    uint16_t getMaxFrameSize() const { return mMaxFrameSize; }

private:
    HidapiDevice& mDevice;
    // Initialized before mMaxFrameSize, which is computed from it; keep this declaration order.
    uint16_t mReportSize;
    uint16_t mMaxFrameSize;
};

HidapiSender::HidapiSender(HidapiDevice& device, uint16_t reportSize)
    : mImpl(std::make_unique<HidapiSenderImpl>(device, reportSize))
{
}

HidapiSender::~HidapiSender() = default;

TransportStatus HidapiSender::send(std::unique_ptr<std::vector<uint8_t>> frame)
{
    return mImpl->send(std::move(frame));
}

TransportStatus HidapiSender::sendFrame(const uint8_t* data, size_t size)
{
    return mImpl->sendFrame(data, size);
}

uint16_t HidapiSender::getMaxFrameSize()
{
    return mImpl->getMaxFrameSize();
}

} // namespace zorv
