/*
 * Keeps one timing member for each tempo-bound parameter and routes tempo, tapped interval, note
 * division and free value into it. The same template serves times in seconds and rates in Hz:
 * overloaded helpers read and write the right quantity, and compile-time branches handle the tap
 * time, which is given in seconds for both kinds. Indexes follow the order in which the members
 * are created.
 */
#include "dsp4-acd/generator/AcdTapTempo.h"

#include "dsp4-utility/QuarneDebug.h"

#include <type_traits>
#include <utility>

namespace {

constexpr float kStartTempo = 120.0f;
// 1 s for a time, 1 Hz for a rate.
constexpr float kStartValue = 1.0f;
constexpr const char* kOff = "off";

// Overloads rather than members of the template: the argument type picks seconds or Hz, so
// getTapped and setTapped need no branch of their own.
float readValue(NoteDivisionAndBPM& timing)
{
    return timing.getTimeSec();
}

float readValue(NoteDivisionAndBpmHz& timing)
{
    return timing.getTimeHz();
}

void writeValue(NoteDivisionAndBPM& timing, float seconds)
{
    timing.setTimeSec(seconds);
}

void writeValue(NoteDivisionAndBpmHz& timing, float rateHz)
{
    timing.setTimeHz(rateHz);
}

} // namespace

template <typename Timing>
AcdTapTempoUnit<Timing>::AcdTapTempoUnit(std::string quarneId, int blockSize, float sampleRate,
                                         int tappedCount, float lowerBound, float upperBound)
    : DspUnitBypassStereo(std::move(quarneId), blockSize, sampleRate)
{
    // One allocation for all members; tappedCount must not be negative, since the cast would turn
    // it into a huge size.
    mTiming.reserve(static_cast<size_t>(tappedCount));
    for (int i = 0; i < tappedCount; ++i) {
        mTiming.emplace_back(kStartTempo, kStartValue, lowerBound, upperBound, kOff);
    }
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::setTapTimeBPM(const float& bpm)
{
    for (Timing& timing : mTiming) {
        timing.setBpm(bpm);
    }
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::initTapTimeBPM(const float& bpm)
{
    setTapTimeBPM(bpm);
}

template <typename Timing>
float AcdTapTempoUnit<Timing>::getTapTimeBPM()
{
    // All members receive the same tempo, so the first one answers for all. There must be at least
    // one.
    return mTiming.front().getBpm();
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::setTapTime(const float& seconds)
{
    // The result is dropped, so a refused tap shows only in the log.
    applyTapTime(seconds);
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::initTapTime(const float& seconds)
{
    applyTapTime(seconds);
}

template <typename Timing>
float AcdTapTempoUnit<Timing>::getTapTime()
{
    if constexpr (std::is_same_v<Timing, NoteDivisionAndBpmHz>) {
        // The tap time is an interval even for a rate: 2 Hz reads back as 0.5 s, and applyTapTime
        // turns 0.5 s into 2 Hz again.
        return 1.0f / mTiming.front().getTimeHz();
    } else {
        return mTiming.front().getTimeSec();
    }
}

template <typename Timing>
bool AcdTapTempoUnit<Timing>::applyTapTime(float seconds)
{
    if constexpr (std::is_same_v<Timing, NoteDivisionAndBpmHz>) {
        // Also refuses NaN. Only the first rate follows the taps; the others keep their own.
        if (!(seconds > 0.0f)) {
            ZQ_ERROR("nonsense value detected");
            return false;
        }
        mTiming.front().setTimeHz(1.0f / seconds);
    } else {
        // Out-of-range times are clamped by the timing members.
        for (Timing& timing : mTiming) {
            timing.setTimeSec(seconds);
        }
    }
    return true;
}

template <typename Timing>
float AcdTapTempoUnit<Timing>::getTapped(int index)
{
    // at() throws std::out_of_range for an index that is negative or past the last tapped
    // parameter; the cast makes a negative one very large.
    return readValue(mTiming.at(static_cast<size_t>(index)));
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::setTapped(int index, float value)
{
    writeValue(mTiming.at(static_cast<size_t>(index)), value);
}

template <typename Timing>
std::string AcdTapTempoUnit<Timing>::getTapDivision(int index)
{
    return mTiming.at(static_cast<size_t>(index)).getDivision();
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::setTapDivision(int index, std::string name)
{
    mTiming.at(static_cast<size_t>(index)).setDivision(std::move(name));
}

template <typename Timing>
AcdVoiceRate AcdTapTempoUnit<Timing>::getVoiceRate(int index)
{
    // The value first: reading a synced rate is what settles it.
    const float value = getTapped(index);
    return AcdVoiceRate{getTapDivision(index), value};
}

template <typename Timing>
void AcdTapTempoUnit<Timing>::setVoiceRate(int index, const AcdVoiceRate& rate)
{
    // The division is set first, and the free rate is written only for "off". Writing a value
    // switches the division to "off", so doing it for a synced rate would undo the division just
    // selected.
    setTapDivision(index, rate.division);
    if (rate.division == kOff) {
        setTapped(index, rate.rateHz);
    }
}

// The header declares both instantiations extern, so the member bodies exist only through these
// lines.
template class AcdTapTempoUnit<NoteDivisionAndBPM>;
template class AcdTapTempoUnit<NoteDivisionAndBpmHz>;
