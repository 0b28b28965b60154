#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <cstdio>

// Every warning and error of the current-preset model and its chain builder names the model as its source
// and is flushed at once.
namespace zorv::currentpreset {
constexpr const char* kSourceName = "app/zq-vexa-sdk/source/Models/CurrentPresetModel";
}

#define CURRENT_PRESET_LOG(level, ...)                                                                       \
    do {                                                                                                     \
        if (::QuarneDebug::isStandardEnabled()) {                                                            \
            ::QuarneDebug::standardInfo(level, ::zorv::currentpreset::kSourceName, __LINE__, __VA_ARGS__);   \
            std::fflush(stdout);                                                                             \
        }                                                                                                    \
    } while (false)
