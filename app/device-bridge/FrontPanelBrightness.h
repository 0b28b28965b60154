#pragma once

#include <cstdint>

// The front panel's overall brightness: a level from 0 (darkest) to 31 (brightest). A level beyond 31 is
// taken as 31, and logged, since it can only come from a mistake upstream.
class FrontPanelBrightness
{
public:
    static constexpr unsigned int kMaximum = 31;

    explicit FrontPanelBrightness(unsigned int level);
    // A normalised level, 0 to 1, scaled to the panel's range and truncated.
    explicit FrontPanelBrightness(float normalizedLevel);

    operator unsigned int() const { return mLevel; }

private:
    unsigned int mLevel = 0;
};
