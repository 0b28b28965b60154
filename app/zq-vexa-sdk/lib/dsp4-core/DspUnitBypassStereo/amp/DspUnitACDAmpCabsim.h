/*
 * Adds the cabinet settings as a layer between the amp base class and a concrete unit. Audio, load
 * and store calls arrive through the three amp overrides and go on to the matching pure virtual
 * cabsim hooks, which a derived class fills in. A setting can be reached in two ways: through its
 * typed accessors, or by string id through the Parameter object declared next to its value. The
 * set functions are for run-time changes and the init functions for putting a state in place; the
 * difference matters most for the switch of the second cabinet.
 */
#pragma once

#include "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmp.h"

#include <string>

// An amp with a built-in cabinet simulation: one or two cabinets, each with its model, microphone, microphone
// position, distance and axis, high-pass and low-pass frequency and pan, and a blend between them. Values
// are stored as received, without range checks. Turning the second cabinet on at run time copies the first
// cabinet to it; loading a preset never does.
class DspUnitACDAmpCabsim : public DspUnitACDAmp
{
public:
    // The strings and numbers get their working defaults during construction, not from the
    // initialisers below: a new unit stores hpf 20, lpf 20000 and 0.5 for both pans and the blend,
    // although those members start at 0.0f.
    DspUnitACDAmpCabsim(std::string quarneId, int blockSize, float sampleRate);

    void processAmp(float* inLeft, float* inRight, float* outLeft, float* outRight) override;
    // A key that the archive lacks leaves the current value alone and logs a message, so a partial
    // preset changes just what it names.
    void loadAmpParameters(DspArchive& archive) override;
    // Writes the amp layer's keys first, then the cabinet keys, then those of the derived class.
    // The order of the keys is part of the expected text in the tests, so moving one shows up
    // there.
    void storeAmpParameters(DspArchive& archive) override;

    virtual void processAmpCabsim(float* inLeft, float* inRight, float* outLeft, float* outRight) = 0;
    virtual void loadAmpCabsimParameters(DspArchive& archive) = 0;
    virtual void storeAmpCabsimParameters(DspArchive& archive) = 0;

    std::string getCabSimID() { return mCabSimId; }
    void setCabSimID(const std::string& value);
    void initCabSimID(const std::string& value);
    std::string getMic() { return mMic; }
    void setMic(const std::string& value);
    void initMic(const std::string& value);
    std::string getMicPosition() { return mMicPosition; }
    void setMicPosition(const std::string& value);
    void initMicPosition(const std::string& value);
    std::string getMicDistance() { return mMicDistance; }
    void setMicDistance(const std::string& value);
    void initMicDistance(const std::string& value);
    std::string getMicAxis() { return mMicAxis; }
    void setMicAxis(const std::string& value);
    void initMicAxis(const std::string& value);

    // These values outlast switching the second cabinet off, but the next setCabSim2Enabled(true)
    // overwrites them with those of cabinet 1.
    std::string getCab2SimID() { return mCab2SimId; }
    void setCab2SimID(const std::string& value);
    void initCab2SimID(const std::string& value);
    std::string getMicCab2() { return mMicCab2; }
    void setMicCab2(const std::string& value);
    void initMicCab2(const std::string& value);
    std::string getMicPositionCab2() { return mMicPositionCab2; }
    void setMicPositionCab2(const std::string& value);
    void initMicPositionCab2(const std::string& value);
    std::string getMicDistanceCab2() { return mMicDistanceCab2; }
    void setMicDistanceCab2(const std::string& value);
    void initMicDistanceCab2(const std::string& value);
    std::string getMicAxisCab2() { return mMicAxisCab2; }
    void setMicAxisCab2(const std::string& value);
    void initMicAxisCab2(const std::string& value);

    bool getCabSim2Enabled() { return mCabSim2Enabled; }
    // Turning the second cabinet on copies cabinet 1 into it and centres both pans and the blend.
    void setCabSim2Enabled(const bool& enabled);
    // Sets the flag without the copy. A restored state needs this: with cab2simid and a pan of 0.9
    // already in place, both are still there after initCabSim2Enabled(true).
    void initCabSim2Enabled(const bool& enabled);

    float getHPF() { return mHpf; }
    void setHPF(const float& value);
    void initHPF(const float& value);
    float getHPFCab2() { return mHpfCab2; }
    void setHPFCab2(const float& value);
    void initHPFCab2(const float& value);
    float getLPF() { return mLpf; }
    void setLPF(const float& value);
    void initLPF(const float& value);
    float getLPFCab2() { return mLpfCab2; }
    void setLPFCab2(const float& value);
    void initLPFCab2(const float& value);
    // The centre is 0.5, not 0; the same holds for the other pan and for the blend.
    float getPanCab1() { return mPanCab1; }
    void setPanCab1(const float& value);
    void initPanCab1(const float& value);
    float getPanCab2() { return mPanCab2; }
    void setPanCab2(const float& value);
    void initPanCab2(const float& value);
    float getDualCabBlend() { return mDualCabBlend; }
    void setDualCabBlend(const float& value);
    void initDualCabBlend(const float& value);

private:
    using StringSlot = PropertySlot<std::string, DspUnitACDAmpCabsim>;
    using FloatSlot = PropertySlot<float, DspUnitACDAmpCabsim>;
    using BoolSlot = PropertySlot<bool, DspUnitACDAmpCabsim>;

    // Private, so a derived class that needs the block size or sample rate has to keep its own
    // copy.
    int mBlockSize;
    float mSampleRate;
    // Each value is declared before its Parameter, so it is constructed first and destroyed last.
    std::string mCabSimId;
    Parameter<std::string> mCabSimIdParameter;
    std::string mMic;
    Parameter<std::string> mMicParameter;
    std::string mMicPosition;
    Parameter<std::string> mMicPositionParameter;
    std::string mMicDistance;
    Parameter<std::string> mMicDistanceParameter;
    std::string mMicAxis;
    Parameter<std::string> mMicAxisParameter;
    std::string mCab2SimId;
    Parameter<std::string> mCab2SimIdParameter;
    std::string mMicCab2;
    Parameter<std::string> mMicCab2Parameter;
    std::string mMicPositionCab2;
    Parameter<std::string> mMicPositionCab2Parameter;
    std::string mMicDistanceCab2;
    Parameter<std::string> mMicDistanceCab2Parameter;
    std::string mMicAxisCab2;
    Parameter<std::string> mMicAxisCab2Parameter;
    bool mCabSim2Enabled = false;
    Parameter<bool> mCabSim2EnabledParameter;
    float mHpf = 0.0f;
    Parameter<float> mHpfParameter;
    float mHpfCab2 = 0.0f;
    Parameter<float> mHpfCab2Parameter;
    float mLpf = 0.0f;
    Parameter<float> mLpfParameter;
    float mLpfCab2 = 0.0f;
    Parameter<float> mLpfCab2Parameter;
    float mPanCab1 = 0.0f;
    Parameter<float> mPanCab1Parameter;
    float mPanCab2 = 0.0f;
    Parameter<float> mPanCab2Parameter;
    float mDualCabBlend = 0.0f;
    Parameter<float> mDualCabBlendParameter;
};
