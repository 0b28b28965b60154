#pragma once

#include "log/Logger.h"

#include <string>

// Every line of the cloud side goes to the "Cloud" logger. Texts that come from the network are only ever
// appended to a constant text; tokens, passwords, codes and e-mail addresses are never passed here.
namespace cloudlog {

inline void debug(const std::string& text) { Logger::get().write(LogCategory::Cloud, spdlog::level::debug, text); }
inline void info(const std::string& text) { Logger::get().write(LogCategory::Cloud, spdlog::level::info, text); }
inline void warn(const std::string& text) { Logger::get().write(LogCategory::Cloud, spdlog::level::warn, text); }
inline void error(const std::string& text) { Logger::get().write(LogCategory::Cloud, spdlog::level::err, text); }
inline void critical(const std::string& text) { Logger::get().write(LogCategory::Cloud, spdlog::level::critical, text); }

} // namespace cloudlog
