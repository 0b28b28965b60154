#pragma once

// The tempo binding that the generator puts beneath every tempo-synchronised unit class: a delay time, an
// LFO rate or a step time that follows the preset's tempo.

#include "dsp4-core/DspUnit/NoteDivisionAndBPM.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"

#include <string>
#include <vector>

// One tapped rate of a stored voice: a note division, or "off" and a free rate in Hz.
struct AcdVoiceRate
{
    std::string division;
    float rateHz;
};

// Each tapped parameter keeps its value in a timing member that also holds the tempo and a note division,
// so that the parameter itself, its note division, a tapped interval and a new tempo all reach one value.
// Timing is NoteDivisionAndBPM for times in seconds and NoteDivisionAndBpmHz for rates in Hz; the tapped
// parameters are numbered from 0 in the order of the unit definition.
//
// The tap time moves every time of a "time" unit, but only the first rate of a "frequency" unit.
template <typename Timing>
class AcdTapTempoUnit : public DspUnitBypassStereo
{
public:
    // Every timing member starts free at 1 s (or 1 Hz) and 120 BPM, with the definition's bounds: seconds for
    // times, Hz for rates (a lowest rate of 0 leaves the time unbounded above).
    AcdTapTempoUnit(std::string quarneId, int blockSize, float sampleRate, int tappedCount, float lowerBound,
                    float upperBound);

    // A negative tempo is ignored.
    void setTapTimeBPM(const float& bpm) override;
    void initTapTimeBPM(const float& bpm) override;
    float getTapTimeBPM() override;
    void setTapTime(const float& seconds) override;
    void initTapTime(const float& seconds) override;
    float getTapTime() override;

protected:
    // Seconds or Hz; reading a synced value stores the division's length as the free value.
    float getTapped(int index);
    // Frees the value from the tempo (division "off").
    void setTapped(int index, float value);
    std::string getTapDivision(int index);
    // An unknown name selects "off".
    void setTapDivision(int index, std::string name);

    // False when a "frequency" unit refuses a tap time that is not above 0 (logged); nothing changes then.
    bool applyTapTime(float seconds);

    AcdVoiceRate getVoiceRate(int index);
    void setVoiceRate(int index, const AcdVoiceRate& rate);

private:
    std::vector<Timing> mTiming;
};

extern template class AcdTapTempoUnit<NoteDivisionAndBPM>;
extern template class AcdTapTempoUnit<NoteDivisionAndBpmHz>;
