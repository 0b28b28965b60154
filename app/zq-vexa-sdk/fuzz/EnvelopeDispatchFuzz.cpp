// Arbitrary envelope bytes from the device, through a connected and synced device object: decoded, then
// dispatched by its worker to the handler of their group, which updates the models and emits the facades'
// signals. Bytes that are no envelope never get past the device object's decoder, so only envelopes are
// sent on.

#include "DeviceRig.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto envelope = std::make_unique<QuarneMessageZQV>();
    if (envelope->ParseFromArray(data, static_cast<int>(size))) {
        zorv::fuzz::DeviceRig::instance().deliver(std::move(envelope));
    }
    return 0;
}
