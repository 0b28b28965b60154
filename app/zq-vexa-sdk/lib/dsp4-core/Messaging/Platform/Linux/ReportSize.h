#pragma once

#include "dsp4-core/Messaging/Platform/Linux/HidapiReceiver.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cstdint>

namespace zorv {

// A report holds the report id byte and at least one frame byte, and fits one receive block.
inline uint16_t checkedReportSize(uint16_t reportSize)
{
    if (reportSize < 2 || reportSize > HidapiDataBlock::kSize) {
        const uint16_t used = reportSize < 2 ? 2 : HidapiDataBlock::kSize;
        ZQ_ERROR("Report size %u is outside 2 to %u; using %u.", static_cast<unsigned>(reportSize),
                 static_cast<unsigned>(HidapiDataBlock::kSize), static_cast<unsigned>(used));
        return used;
    }
    return reportSize;
}

} // namespace zorv
