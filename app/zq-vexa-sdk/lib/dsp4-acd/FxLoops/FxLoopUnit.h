#pragma once

#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-math/ParameterFilter.h"

#include <initializer_list>
#include <string>

class DspArchive;

// What the three effects-loop units share: the latched clip flags of the loop's send and return, the
// spillover switch, and the fade to silence of a unit whose loop buffers were taken by a newer unit.
//
// The loop gains: a send is attenuated by 1/4.2 and a return boosted by 4.2, so that a loop closed by a cable
// passes the signal at unity gain.
class FxLoopUnit : public DspUnitBypassStereo
{
public:
    void reset() override {}

    // The latched return-clip flag. Setting or initialising clears it, whatever the value.
    bool getClipCheckIn() { return mClipCheckIn; }
    void setClipCheckIn(const bool& value);
    void initClipCheckIn(const bool& value);
    // The latched send-clip flag, cleared the same way.
    bool getClipCheckOut() { return mClipCheckOut; }
    void setClipCheckOut(const bool& value);
    void initClipCheckOut(const bool& value);
    // Spillover: with trails the loop's return rings on after bypass (bypass type "Pre", else "Post").
    bool getTrails() { return mTrails; }
    void setTrails(const bool& value);
    void initTrails(const bool& value);

protected:
    static constexpr float kSendGain = 1.0f / 4.2f;
    static constexpr float kReturnGain = 4.2f;

    // category: the unit id under which the accessors log.
    FxLoopUnit(std::string quarneId, int blockSize, float sampleRate, const char* category);

    // Takes the newest slot of a loop buffer and the buffer that it holds now.
    static float** takeSlot(int index, float*& buffer);
    // False, for good, once a slot has been emptied by a newer unit (or never held a buffer).
    bool buffersLive(std::initializer_list<float* const*> slots);
    // One block fading both outputs from their last values to silence.
    void fadeOut(float* outLeft, float* outRight);
    // Where a later fade starts from.
    void followOutput(float left, float right);

    // In declaration order; each concrete unit adds its jack switches after them.
    void loadCommon(DspArchive& archive);
    void storeCommon(DspArchive& archive);
    static void loadBool(DspArchive& archive, Parameter<bool>& parameter);
    static void storeBool(DspArchive& archive, Parameter<bool>& parameter);

    const char* mCategory;
    Parameter<bool> mClipCheckInParameter;
    Parameter<bool> mClipCheckOutParameter;
    Parameter<bool> mTrailsParameter;
    int mBlockSize;
    float mSampleRate;
    ParameterFilter mFadeLeft;
    ParameterFilter mFadeRight;
    bool mClipCheckIn = false;
    bool mClipCheckOut = false;
    bool mTrails = false;
    bool mBuffersValid = true;

private:
    using BoolSlot = PropertySlot<bool, FxLoopUnit>;
};
