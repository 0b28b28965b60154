// A `.preset` file imported by the user: the editor lets through only a JSON object of at most 1 MiB
// (measured for depth before it is parsed); the device object then compresses it and sends it to the
// device, which answers like the device.

#include "DeviceRig.h"
#include "dsp4-utility/CheckedJson.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kMaxPresetFileBytes = 1024 * 1024;
    if (size > kMaxPresetFileBytes) {
        return 0;
    }
    const std::string document(reinterpret_cast<const char*>(data), size);
    try {
        if (!zorv::parseCheckedJson(document).is_object()) {
            return 0;
        }
    } catch (const std::exception&) {
        return 0;
    }
    auto& rig = zorv::fuzz::DeviceRig::instance();
    rig.device().mPresetInterface.importPreset(document);
    rig.settle();
    return 0;
}
