#include "shell/AppNapLock.h"

#include "log/Logger.h"

AppNapLock::AppNapLock()
{
    Logger::get().write(LogCategory::Generic, spdlog::level::info, "Prevent AppNap");
}

AppNapLock::~AppNapLock()
{
    Logger::get().write(LogCategory::Generic, spdlog::level::info, "Allow AppNap");
}
