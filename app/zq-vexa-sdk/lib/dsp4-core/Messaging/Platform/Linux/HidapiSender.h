#pragma once

#include "dsp4-core/Messaging/ISender.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

class HidapiDevice;
class HidapiSenderImpl;

// Writes one frame per output report: a report id byte 0x00, the frame, zero padding to the report size.
// Holds the device by reference: it must not outlive it.
class HidapiSender : public ISender
{
public:
    HidapiSender(HidapiDevice& device, uint16_t reportSize);
    ~HidapiSender() override;

    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) override;
    // Copies the frame straight into the report: nothing is allocated.
    TransportStatus sendFrame(const uint8_t* data, size_t size) override;
    // The report size less the report id byte.
    uint16_t getMaxFrameSize() override;

private:
    std::unique_ptr<HidapiSenderImpl> mImpl;
};

} // namespace zorv
