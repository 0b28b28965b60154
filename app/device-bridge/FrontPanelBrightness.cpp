#include "device-bridge/FrontPanelBrightness.h"

#include "log/Logger.h"

#include <string>

namespace {

unsigned int clamped(unsigned int level)
{
    if (level <= FrontPanelBrightness::kMaximum) {
        return level;
    }
    // The panel is then lit at its brightest.
    Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                        "The specified brightness value is out of range: " + std::to_string(level));
    return FrontPanelBrightness::kMaximum;
}

} // namespace

FrontPanelBrightness::FrontPanelBrightness(unsigned int level) : mLevel(clamped(level)) {}

FrontPanelBrightness::FrontPanelBrightness(float normalizedLevel)
    : mLevel(clamped(
          static_cast<unsigned int>(static_cast<int64_t>(normalizedLevel * static_cast<float>(kMaximum)))))
{
}
