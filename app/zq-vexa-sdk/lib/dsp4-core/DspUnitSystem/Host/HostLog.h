/*
 * Passes a level word, the shared source name, the line of the call and printf-style arguments to
 * QuarneDebug::standardInfo. The arguments are evaluated only while QuarneDebug has its standard
 * output enabled, so they must not carry side effects the program needs. The do-while(false) form
 * makes each macro a single statement, which also fits an if without braces.
 */
#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <cstdio>

// Warnings and errors of the graph host carry one source name for every file of the host.
namespace dsp4host {
constexpr const char* kSourceName = "zq-vexa-sdk/lib/dsp4-core/DspUnitSystem/DspUnitHost";
}

#define HOST_WARN(...)                                                                                       \
    do {                                                                                                     \
        if (::QuarneDebug::isStandardEnabled()) {                                                            \
            ::QuarneDebug::standardInfo("Warn", ::dsp4host::kSourceName, __LINE__, __VA_ARGS__);             \
        }                                                                                                    \
    } while (false)
// Errors also flush stdout, so the line is written out even when the program ends abnormally soon
// afterwards.
#define HOST_ERROR(...)                                                                                      \
    do {                                                                                                     \
        if (::QuarneDebug::isStandardEnabled()) {                                                            \
            ::QuarneDebug::standardInfo("Error", ::dsp4host::kSourceName, __LINE__, __VA_ARGS__);            \
            std::fflush(stdout);                                                                             \
        }                                                                                                    \
    } while (false)
