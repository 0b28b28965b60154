// Backup, restore and firmware-update messages from the device (backup data in chunks with their CRC-32,
// restore states, SD-card file lists), through a connected device object's backup handler.

#include "DeviceRig.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto envelope = std::make_unique<QuarneMessageZQV>();
    if (envelope->mutable_backupmessage()->ParseFromArray(data, static_cast<int>(size))) {
        zorv::fuzz::DeviceRig::instance().deliver(std::move(envelope));
    }
    return 0;
}
