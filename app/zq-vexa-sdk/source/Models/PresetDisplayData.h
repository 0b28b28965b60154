#pragma once

#include <cstdint>
#include <string>

namespace zorv {

// One entry of a preset list as the device reports it.
struct PresetDisplayData
{
    std::string displayName;
    uint32_t activeColor = 0;
    uint32_t inactiveColor = 0;
};

} // namespace zorv
