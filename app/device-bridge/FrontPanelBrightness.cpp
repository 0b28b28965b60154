#include "device-bridge/FrontPanelBrightness.h"

#include "log/Logger.h"

#include <string>

namespace {

unsigned int clamped(unsigned int level)
{
    if (level <= FrontPanelBrightness::kMaximum) {
        return level;
    }
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        "Front panel brightness " + std::to_string(level) + " is out of range, using " +
                            std::to_string(FrontPanelBrightness::kMaximum));
    return FrontPanelBrightness::kMaximum;
}

} // namespace

FrontPanelBrightness::FrontPanelBrightness(unsigned int level) : mLevel(clamped(level)) {}

FrontPanelBrightness::FrontPanelBrightness(float normalizedLevel)
    : mLevel(clamped(
          static_cast<unsigned int>(static_cast<int64_t>(normalizedLevel * static_cast<float>(kMaximum)))))
{
}
