#pragma once

#include "log/testing/LogCapture.h"

#include <algorithm>
#include <string>
#include <vector>

// For tests that check the application's own log lines while a device is connected: the device trace
// writes a line for every device event beside them ("<event> called", with or without parameters).
inline bool isTraceLine(const LogCapture::Line& line)
{
    const std::string called = " called";
    const bool plain = line.text.size() >= called.size() &&
                       line.text.compare(line.text.size() - called.size(), called.size(), called) == 0;
    return line.logger == "Generic" && line.level == spdlog::level::debug &&
           (plain || line.text.find(" called with parameters: ") != std::string::npos);
}

inline std::vector<LogCapture::Line> withoutTraceLines(std::vector<LogCapture::Line> lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(), isTraceLine), lines.end());
    return lines;
}
