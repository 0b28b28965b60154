#pragma once

#include <string>
#include <utility>

// A tempo-synced time in seconds: either a free time (division "off") or a note division of the tempo,
// always kept within [lower bound, upper bound]. Division names are exact and case-sensitive: "off",
// "whole", "half", "dottedHalf", "halfNoteTriplet", "quarter", "dottedQuarter", "quarterNoteTriplet",
// "eighth", "dottedEighth", "eighthNoteTriplet", "sixteenthNote", "dottedSixteenthNote",
// "sixteenthNoteTriplet", "thirtySecondsNote", "dottedThirtySecondsNote", "thirtySecondsNoteTriplet",
// "sixtyFourthsNote", "dottedSixtyFourthsNote", "sixtyFourthsNoteTriplet"; any other name selects "off".
class NoteDivisionAndBPM
{
public:
    NoteDivisionAndBPM() = default;
    // The time is stored as given, not bounded.
    NoteDivisionAndBPM(float bpm, float timeSec, float lowerBoundSec, float upperBoundSec,
                       std::string division);
    virtual ~NoteDivisionAndBPM() = default;

    static int stringToDivision(std::string name);

    // Selects a division by name; the time is not touched.
    void setDivision(std::string name);
    std::string getDivision();

    float getBpm() { return mBpm; }
    // A negative tempo is ignored.
    void setBpm(float bpm);

    // With a division, computes its time at the current tempo, bounds it and keeps it as the time.
    float getTimeSec();
    // Leaves division mode and keeps the bounded time.
    void setTimeSec(float timeSec);

    float getLowerBoundSec() { return mLowerBoundSec; }
    void setLowerBoundSec(float seconds) { mLowerBoundSec = seconds; }
    float getUpperBoundSec() { return mUpperBoundSec; }
    void setUpperBoundSec(float seconds) { mUpperBoundSec = seconds; }

private:
    void setTimeBoundsCheck(float timeSec);

    float mBpm = 120.0f;
    float mTimeSec = 0.0f;
    float mLowerBoundSec = 0.0f;
    float mUpperBoundSec = 5.0f;
    int mDivision = 0;
};

// The same for a rate in Hz: the inner object works in seconds and rates are converted with 1 / x.
class NoteDivisionAndBpmHz
{
public:
    NoteDivisionAndBpmHz(float bpm, float rateHz, float lowerRateHz, float upperRateHz, std::string division);
    virtual ~NoteDivisionAndBpmHz() = default;

    void setDivision(std::string name) { mTime.setDivision(std::move(name)); }
    std::string getDivision() { return mTime.getDivision(); }
    void setBpm(float bpm) { mTime.setBpm(bpm); }
    float getBpm() { return mTime.getBpm(); }

    void setTimeHz(float rateHz);
    float getTimeHz();

private:
    NoteDivisionAndBPM mTime;
};
