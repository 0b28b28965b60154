#pragma once

// Turns the times of successive tempo taps into a beat interval: steady tapping is smoothed, a clear change
// of pace starts again from the new interval. Used on one thread (the device worker); no lock.
class TapButton
{
public:
    // Seconds between the last two taps (smoothed), or -1 for a first tap since construction or reset() and
    // for a tap more than 2 s after the one before. `time` is in seconds from any fixed start.
    float buttonTapped(float time);
    void reset();

private:
    int mNumTaps = 0;
    float mLastTapTime = 0.0f;
    float mInterval = 0.0f;
    float mReferenceInterval = 0.0f;
    float mSmoothedInterval = 0.0f;
};
