#pragma once

#include "log/Logger.h"

#include <exception>
#include <string>

// The settings models are called by the views and by queued reports of the device; a value the tables do
// not know must not take the event loop down with it. Each such call runs through here: an error is logged
// with where it happened and the call ends as if nothing had been asked.
template <typename Call>
void settingsGuarded(const char* where, Call&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string(where) + " failed: " + error.what());
    } catch (...) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err, std::string(where) + " failed");
    }
}

inline void settingsLog(spdlog::level::level_enum level, const std::string& text)
{
    Logger::get().write(LogCategory::Backend, level, text);
}

// Stores a reported value and announces it, only when it differs from the held one.
template <typename Value, typename Announce>
void storeIfChanged(Value& held, const Value& reported, Announce&& announce)
{
    if (held == reported) {
        return;
    }
    held = reported;
    announce(reported);
}
