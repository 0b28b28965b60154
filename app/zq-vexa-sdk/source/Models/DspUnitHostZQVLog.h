#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <cstdio>

// Warnings and errors of the device graph host carry one source name for all of its files.
namespace dsp4hostzqv {
constexpr const char* kSourceName = "app/zq-vexa-sdk/source/Models/DspUnitHostZQV";
}

#define ZQV_HOST_WARN(...)                                                                                   \
    do {                                                                                                     \
        if (::QuarneDebug::isStandardEnabled()) {                                                            \
            ::QuarneDebug::standardInfo("Warn", ::dsp4hostzqv::kSourceName, __LINE__, __VA_ARGS__);          \
        }                                                                                                    \
    } while (false)
#define ZQV_HOST_ERROR(...)                                                                                  \
    do {                                                                                                     \
        if (::QuarneDebug::isStandardEnabled()) {                                                            \
            ::QuarneDebug::standardInfo("Error", ::dsp4hostzqv::kSourceName, __LINE__, __VA_ARGS__);         \
            std::fflush(stdout);                                                                             \
        }                                                                                                    \
    } while (false)
