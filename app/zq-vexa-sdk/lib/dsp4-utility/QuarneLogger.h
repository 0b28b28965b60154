#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <cstdarg>
#include <cstdio>
#include <string>

// Logging shorthands for the device object, the server link and the connection manager. The tag names
// the caller's class on info lines; warning and error lines carry this header's own position.
namespace zorv::log {

inline void info(const char* tag, const char* format, ...) ZQ_PRINTF_FORMAT(2, 3);
inline void warning(const char* tag, const char* format, ...) ZQ_PRINTF_FORMAT(2, 3);
inline void error(const char* tag, const char* format, ...) ZQ_PRINTF_FORMAT(2, 3);

inline void info(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    QuarneDebug::vinfo(tag, format, args);
    va_end(args);
}

inline void warning(const char* /*tag*/, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    QuarneDebug::vstandardInfo("Warn", __FILE__, __LINE__, format, args);
    va_end(args);
}

inline void error(const char* /*tag*/, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    QuarneDebug::vstandardInfo("Error", __FILE__, __LINE__, format, args);
    va_end(args);
    std::fflush(stdout);
}

// A plain text goes through "%s", so that it can never act as a format.
inline void info(const char* tag, const std::string& text)
{
    info(tag, "%s", text.c_str());
}
inline void warning(const char* tag, const std::string& text)
{
    warning(tag, "%s", text.c_str());
}
inline void error(const char* tag, const std::string& text)
{
    error(tag, "%s", text.c_str());
}

} // namespace zorv::log
