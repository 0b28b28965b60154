#include "dsp4-core/DspUnit/NoteDivisionAndBPM.h"

#include "dsp4-utility/QuarneDebug.h"

#include <iterator>
#include <utility>

namespace {

constexpr const char* kCategory = "NoteDivisionAndBPM";

struct Division
{
    const char* name;
    float msTimesBpm; // the division's time is msTimesBpm / BPM milliseconds; 0 for "off"
};

// Indexed by the stored division number.
constexpr Division kDivisions[] = {
    {"off", 0.0f},
    {"whole", 240000.0f},
    {"half", 120000.0f},
    {"dottedHalf", 0.0f}, // half and half again, computed below
    {"halfNoteTriplet", 80000.0f},
    {"quarter", 60000.0f},
    {"dottedQuarter", 90000.0f},
    {"quarterNoteTriplet", 40000.0f},
    {"eighth", 30000.0f},
    {"dottedEighth", 45000.0f},
    {"eighthNoteTriplet", 20000.0f},
    {"sixteenthNote", 15000.0f},
    {"dottedSixteenthNote", 22500.0f},
    {"sixteenthNoteTriplet", 10000.0f},
    {"thirtySecondsNote", 7500.0f},
    {"dottedThirtySecondsNote", 11250.0f},
    {"thirtySecondsNoteTriplet", 5000.0f},
    {"sixtyFourthsNote", 3750.0f},
    {"dottedSixtyFourthsNote", 5625.0f},
    {"sixtyFourthsNoteTriplet", 2500.0f},
};

constexpr int kDottedHalf = 3;
constexpr int kDivisionCount = static_cast<int>(std::size(kDivisions));

} // namespace

NoteDivisionAndBPM::NoteDivisionAndBPM(float bpm, float timeSec, float lowerBoundSec, float upperBoundSec,
                                       std::string division)
    : mBpm(bpm), mTimeSec(timeSec), mLowerBoundSec(lowerBoundSec), mUpperBoundSec(upperBoundSec),
      mDivision(stringToDivision(std::move(division)))
{
}

int NoteDivisionAndBPM::stringToDivision(std::string name)
{
    for (int i = 0; i < kDivisionCount; ++i) {
        if (name == kDivisions[i].name) {
            return i;
        }
    }
    return 0;
}

void NoteDivisionAndBPM::setDivision(std::string name)
{
    mDivision = stringToDivision(std::move(name));
}

std::string NoteDivisionAndBPM::getDivision()
{
    if (mDivision < 0 || mDivision >= kDivisionCount) {
        return "quarter";
    }
    return kDivisions[mDivision].name;
}

void NoteDivisionAndBPM::setBpm(float bpm)
{
    if (bpm < 0.0f) {
        return;
    }
    mBpm = bpm;
}

void NoteDivisionAndBPM::setTimeBoundsCheck(float timeSec)
{
    ZQ_INFO(kCategory,
                      "NoteDivision setTimeBoundsCheck, input: %f ,upperBoundsec: %f, lowerBoundSec: %f",
                      static_cast<double>(timeSec), static_cast<double>(mUpperBoundSec),
                      static_cast<double>(mLowerBoundSec));
    if (timeSec > mUpperBoundSec) {
        mTimeSec = mUpperBoundSec;
    } else if (timeSec < mLowerBoundSec) {
        mTimeSec = mLowerBoundSec;
    } else if (timeSec < 0.0f) {
        mTimeSec = 0.0f;
    } else {
        mTimeSec = timeSec;
    }
}

float NoteDivisionAndBPM::getTimeSec()
{
    if (mDivision > 0 && mDivision < kDivisionCount) {
        float timeMs = 0.0f;
        if (mDivision == kDottedHalf) {
            timeMs = 0.5f * (120000.0f / mBpm) + 120000.0f / mBpm;
        } else {
            timeMs = kDivisions[mDivision].msTimesBpm / mBpm;
        }
        setTimeBoundsCheck(timeMs / 1000.0f);
    }
    ZQ_INFO(kCategory, "NoteDivision getTimeSec, timeSec: %f", static_cast<double>(mTimeSec));
    return mTimeSec;
}

void NoteDivisionAndBPM::setTimeSec(float timeSec)
{
    mDivision = 0;
    setTimeBoundsCheck(timeSec);
}

NoteDivisionAndBpmHz::NoteDivisionAndBpmHz(float bpm, float rateHz, float lowerRateHz, float upperRateHz,
                                           std::string division)
    : mTime(bpm, 1.0f / rateHz, 1.0f / upperRateHz, 1.0f / lowerRateHz, std::move(division))
{
}

void NoteDivisionAndBpmHz::setTimeHz(float rateHz)
{
    mTime.setTimeSec(1.0f / rateHz);
}

float NoteDivisionAndBpmHz::getTimeHz()
{
    return 1.0f / mTime.getTimeSec();
}
