/*
 * Holds the settings of two simulated cabinets, each with its microphone and filters, plus the pan
 * and blend that combine them, and exposes them as parameters. No sound is made here: the values
 * are stored for the derived model, whose processAmpCabsim does the processing. The set and init
 * forms of a setting are alike except for the second cabinet's switch, where set also copies the
 * first cabinet's settings across and init does not. Loading relies on that difference to bring
 * back a second cabinet that differs from the first.
 */
#include "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmpCabsim.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace {

constexpr const char* kCategory = "DspUnitACDAmpCabsim";
constexpr const char* kDefaultCabinet = "BlsVzkIV_WickerantTypeA";
constexpr const char* kDefaultMic = "z414";
constexpr const char* kDefaultMicPosition = "cap";
constexpr const char* kDefaultMicDistance = "0inch";
constexpr const char* kDefaultMicAxis = "on_axis";
constexpr float kDefaultHpf = 20.0f;
constexpr float kDefaultLpf = 20000.0f;
// Serves as the middle for both pans and for the blend, in the constructor and again when the
// second cabinet is switched on.
constexpr float kCentre = 0.5f;

// Reads a key with the parameter's current value as default and applies it as a loaded value.
template <typename T>
void loadInto(DspArchive& archive, Parameter<T>& parameter)
{
    // The key comes from the parameter's id, so the ids given in the constructor are part of the
    // preset format. A key absent from the archive leaves the value the unit has at that moment,
    // which on a unit already in use may differ from the constructor's default.
    T value = parameter.get();
    archive.get(parameter.getId(), value);
    parameter.init(value);
}

} // namespace

// The slots tie each parameter to this object's get, set and init methods. The ids are also the
// archive keys, and storeAmpParameters spells the same keys out by hand, so changing one here
// means changing it there too.
DspUnitACDAmpCabsim::DspUnitACDAmpCabsim(std::string quarneId, int blockSize, float sampleRate)
    : DspUnitACDAmp(std::move(quarneId), blockSize, sampleRate), mBlockSize(blockSize),
      mSampleRate(sampleRate),
      mCabSimIdParameter("cabsimid",
                         StringSlot(this, &DspUnitACDAmpCabsim::getCabSimID,
                                    &DspUnitACDAmpCabsim::setCabSimID, &DspUnitACDAmpCabsim::initCabSimID)),
      mMicParameter("mic", StringSlot(this, &DspUnitACDAmpCabsim::getMic, &DspUnitACDAmpCabsim::setMic,
                                      &DspUnitACDAmpCabsim::initMic)),
      mMicPositionParameter("micposition", StringSlot(this, &DspUnitACDAmpCabsim::getMicPosition,
                                                      &DspUnitACDAmpCabsim::setMicPosition,
                                                      &DspUnitACDAmpCabsim::initMicPosition)),
      mMicDistanceParameter("micdistance", StringSlot(this, &DspUnitACDAmpCabsim::getMicDistance,
                                                      &DspUnitACDAmpCabsim::setMicDistance,
                                                      &DspUnitACDAmpCabsim::initMicDistance)),
      mMicAxisParameter("micaxis",
                        StringSlot(this, &DspUnitACDAmpCabsim::getMicAxis, &DspUnitACDAmpCabsim::setMicAxis,
                                   &DspUnitACDAmpCabsim::initMicAxis)),
      mCab2SimIdParameter("cab2simid", StringSlot(this, &DspUnitACDAmpCabsim::getCab2SimID,
                                                  &DspUnitACDAmpCabsim::setCab2SimID,
                                                  &DspUnitACDAmpCabsim::initCab2SimID)),
      mMicCab2Parameter("miccab2",
                        StringSlot(this, &DspUnitACDAmpCabsim::getMicCab2, &DspUnitACDAmpCabsim::setMicCab2,
                                   &DspUnitACDAmpCabsim::initMicCab2)),
      mMicPositionCab2Parameter("micpositioncab2", StringSlot(this, &DspUnitACDAmpCabsim::getMicPositionCab2,
                                                              &DspUnitACDAmpCabsim::setMicPositionCab2,
                                                              &DspUnitACDAmpCabsim::initMicPositionCab2)),
      mMicDistanceCab2Parameter("micdistancecab2", StringSlot(this, &DspUnitACDAmpCabsim::getMicDistanceCab2,
                                                              &DspUnitACDAmpCabsim::setMicDistanceCab2,
                                                              &DspUnitACDAmpCabsim::initMicDistanceCab2)),
      mMicAxisCab2Parameter("micaxiscab2", StringSlot(this, &DspUnitACDAmpCabsim::getMicAxisCab2,
                                                      &DspUnitACDAmpCabsim::setMicAxisCab2,
                                                      &DspUnitACDAmpCabsim::initMicAxisCab2)),
      mCabSim2EnabledParameter("cabsim2enabled", BoolSlot(this, &DspUnitACDAmpCabsim::getCabSim2Enabled,
                                                          &DspUnitACDAmpCabsim::setCabSim2Enabled,
                                                          &DspUnitACDAmpCabsim::initCabSim2Enabled)),
      mHpfParameter("hpf", FloatSlot(this, &DspUnitACDAmpCabsim::getHPF, &DspUnitACDAmpCabsim::setHPF,
                                     &DspUnitACDAmpCabsim::initHPF)),
      mHpfCab2Parameter("hpfcab2",
                        FloatSlot(this, &DspUnitACDAmpCabsim::getHPFCab2, &DspUnitACDAmpCabsim::setHPFCab2,
                                  &DspUnitACDAmpCabsim::initHPFCab2)),
      mLpfParameter("lpf", FloatSlot(this, &DspUnitACDAmpCabsim::getLPF, &DspUnitACDAmpCabsim::setLPF,
                                     &DspUnitACDAmpCabsim::initLPF)),
      mLpfCab2Parameter("lpfcab2",
                        FloatSlot(this, &DspUnitACDAmpCabsim::getLPFCab2, &DspUnitACDAmpCabsim::setLPFCab2,
                                  &DspUnitACDAmpCabsim::initLPFCab2)),
      mPanCab1Parameter("pancab1",
                        FloatSlot(this, &DspUnitACDAmpCabsim::getPanCab1, &DspUnitACDAmpCabsim::setPanCab1,
                                  &DspUnitACDAmpCabsim::initPanCab1)),
      mPanCab2Parameter("pancab2",
                        FloatSlot(this, &DspUnitACDAmpCabsim::getPanCab2, &DspUnitACDAmpCabsim::setPanCab2,
                                  &DspUnitACDAmpCabsim::initPanCab2)),
      mDualCabBlendParameter("dualcabblend", FloatSlot(this, &DspUnitACDAmpCabsim::getDualCabBlend,
                                                       &DspUnitACDAmpCabsim::setDualCabBlend,
                                                       &DspUnitACDAmpCabsim::initDualCabBlend))
{
    // The defaults are written through the init methods directly, not through the parameters. C++
    // runs this constructor before that of the derived model, so a model that wants another
    // cabinet or filter setting can apply it in its own constructor and have it stand.
    initCabSimID(kDefaultCabinet);
    initMic(kDefaultMic);
    initMicPosition(kDefaultMicPosition);
    initMicDistance(kDefaultMicDistance);
    initMicAxis(kDefaultMicAxis);
    initHPF(kDefaultHpf);
    initLPF(kDefaultLpf);
    initCab2SimID(kDefaultCabinet);
    initMicCab2(kDefaultMic);
    initMicPositionCab2(kDefaultMicPosition);
    initMicDistanceCab2(kDefaultMicDistance);
    initMicAxisCab2(kDefaultMicAxis);
    initHPFCab2(kDefaultHpf);
    initLPFCab2(kDefaultLpf);
    // The init form only writes the flag, so its place among these calls does not matter and the
    // second cabinet's defaults above are left alone.
    initCabSim2Enabled(false);
    initDualCabBlend(kCentre);
    initPanCab1(kCentre);
    initPanCab2(kCentre);

    // Each setting is registered once, first and second cabinet alike, whether or not the second
    // cabinet is enabled.
    addParameter(mCabSimIdParameter);
    addParameter(mCab2SimIdParameter);
    addParameter(mMicParameter);
    addParameter(mMicCab2Parameter);
    addParameter(mMicPositionParameter);
    addParameter(mMicPositionCab2Parameter);
    addParameter(mMicDistanceParameter);
    addParameter(mMicDistanceCab2Parameter);
    addParameter(mMicAxisParameter);
    addParameter(mMicAxisCab2Parameter);
    addParameter(mHpfParameter);
    addParameter(mHpfCab2Parameter);
    addParameter(mLpfParameter);
    addParameter(mLpfCab2Parameter);
    addParameter(mCabSim2EnabledParameter);
    addParameter(mPanCab1Parameter);
    addParameter(mPanCab2Parameter);
    addParameter(mDualCabBlendParameter);

    // Observers of the second cabinet hear about it whenever the switch changes.
    mCabSim2EnabledParameter.addLinkedParameter(&mMicCab2Parameter);
    // The linked parameters have to match the fields that setCabSim2Enabled overwrites: the second
    // cabinet's seven settings, both pans and the blend. A field copied there without a link here
    // would change while its observers still show the old value. The first cabinet's pan belongs
    // in the list because switching on recentres it.
    mCabSim2EnabledParameter.addLinkedParameter(&mDualCabBlendParameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mPanCab1Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mPanCab2Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mHpfCab2Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mLpfCab2Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mMicPositionCab2Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mMicDistanceCab2Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mMicAxisCab2Parameter);
    mCabSim2EnabledParameter.addLinkedParameter(&mCab2SimIdParameter);
}

void DspUnitACDAmpCabsim::processAmp(float* inLeft, float* inRight, float* outLeft, float* outRight)
{
    // By now the base class has filled mMonoBuffer for this block, and it applies the output level
    // after this returns, so the model should not apply that level itself.
    processAmpCabsim(inLeft, inRight, outLeft, outRight);
}

void DspUnitACDAmpCabsim::loadAmpParameters(DspArchive& archive)
{
    loadInto(archive, mCabSimIdParameter);
    // The switch is loaded through its init form, which copies nothing. With a preset holding hpf
    // 80, hpfcab2 120 and the switch on, this line sets only the flag and the later lines give 80
    // and 120. The set form would copy the first cabinet as it stands at this point, before its
    // microphone and filters are loaded, and any second-cabinet key absent from the preset would
    // keep that copy.
    loadInto(archive, mCabSim2EnabledParameter);
    loadInto(archive, mMicParameter);
    loadInto(archive, mMicPositionParameter);
    loadInto(archive, mMicDistanceParameter);
    loadInto(archive, mMicAxisParameter);
    loadInto(archive, mHpfParameter);
    loadInto(archive, mLpfParameter);
    // The second cabinet is read even when the switch is off, so its stored settings survive a
    // load and save.
    loadInto(archive, mCab2SimIdParameter);
    loadInto(archive, mMicCab2Parameter);
    loadInto(archive, mMicAxisCab2Parameter);
    loadInto(archive, mMicPositionCab2Parameter);
    loadInto(archive, mMicDistanceCab2Parameter);
    loadInto(archive, mLpfCab2Parameter);
    loadInto(archive, mHpfCab2Parameter);
    loadInto(archive, mPanCab1Parameter);
    loadInto(archive, mPanCab2Parameter);
    loadInto(archive, mDualCabBlendParameter);
    // The model's own keys come last, when all the cabinet settings it may depend on are in place.
    loadAmpCabsimParameters(archive);
}

void DspUnitACDAmpCabsim::storeAmpParameters(DspArchive& archive)
{
    // The keys must equal the parameter ids, because loading looks values up by id. A key misspelt
    // here would still be written, but the next load would not find it and would keep the unit's
    // current value.
    archive.set("cabsimid", mCabSimId);
    archive.set("mic", mMic);
    archive.set("micposition", mMicPosition);
    archive.set("micdistance", mMicDistance);
    archive.set("micaxis", mMicAxis);
    archive.set("hpf", mHpf);
    archive.set("lpf", mLpf);
    archive.set("cab2simid", mCab2SimId);
    archive.set("miccab2", mMicCab2);
    archive.set("micaxiscab2", mMicAxisCab2);
    archive.set("micpositioncab2", mMicPositionCab2);
    archive.set("micdistancecab2", mMicDistanceCab2);
    archive.set("lpfcab2", mLpfCab2);
    archive.set("hpfcab2", mHpfCab2);
    // The order of writing is free, since each value has its own key; only the order of loading
    // has a reason.
    archive.set("cabsim2enabled", mCabSim2Enabled);
    archive.set("pancab1", mPanCab1);
    archive.set("pancab2", mPanCab2);
    archive.set("dualcabblend", mDualCabBlend);
    storeAmpCabsimParameters(archive);
}

// Generates the set and init methods of one text setting. Name is pasted into both method names,
// so it must match the names the constructor's slots refer to, and label must be a string literal
// because it is joined to the format text. Neither method checks the value: an unknown cabinet or
// microphone name is stored as given.
#define ZQ_CABSIM_STRING(Name, member, label)                                                                \
    void DspUnitACDAmpCabsim::set##Name(const std::string& value)                                            \
    {                                                                                                        \
        ZQ_INFO(kCategory, label " set, %s", value.c_str());                                       \
        member = value;                                                                                      \
    }                                                                                                        \
    void DspUnitACDAmpCabsim::init##Name(const std::string& value)                                           \
    {                                                                                                        \
        ZQ_INFO(kCategory, label " init, %s", value.c_str());                                      \
        member = value;                                                                                      \
    }

// The same pair for a number. Values are stored without clamping or smoothing, so a model that
// needs a range or a gradual change has to provide it where it reads the value.
#define ZQ_CABSIM_FLOAT(Name, member, label)                                                                 \
    void DspUnitACDAmpCabsim::set##Name(const float& value)                                                  \
    {                                                                                                        \
        ZQ_INFO(kCategory, label " set, %f", static_cast<double>(value));                          \
        member = value;                                                                                      \
    }                                                                                                        \
    void DspUnitACDAmpCabsim::init##Name(const float& value)                                                 \
    {                                                                                                        \
        ZQ_INFO(kCategory, label " init, %f", static_cast<double>(value));                         \
        member = value;                                                                                      \
    }

// These lines cover every setting but the second cabinet's switch, which is written out below
// because its set form does more than store. A new setting needs a line here, a parameter that is
// registered, and an entry in both the load and the store method.
ZQ_CABSIM_STRING(CabSimID, mCabSimId, "Cabsim")
ZQ_CABSIM_STRING(Mic, mMic, "Mic")
ZQ_CABSIM_STRING(MicPosition, mMicPosition, "Mic Position")
ZQ_CABSIM_STRING(MicDistance, mMicDistance, "Mic Distance")
ZQ_CABSIM_STRING(MicAxis, mMicAxis, "Mic Axis")
ZQ_CABSIM_STRING(Cab2SimID, mCab2SimId, "Cab2sim")
ZQ_CABSIM_STRING(MicCab2, mMicCab2, "Mic 2")
ZQ_CABSIM_STRING(MicPositionCab2, mMicPositionCab2, "Mic 2 Position")
ZQ_CABSIM_STRING(MicDistanceCab2, mMicDistanceCab2, "Mic 2 Distance")
ZQ_CABSIM_STRING(MicAxisCab2, mMicAxisCab2, "Mic 2 Axis")
ZQ_CABSIM_FLOAT(HPF, mHpf, "Hpf")
ZQ_CABSIM_FLOAT(HPFCab2, mHpfCab2, "Hpf 2")
ZQ_CABSIM_FLOAT(LPF, mLpf, "Lpf")
ZQ_CABSIM_FLOAT(LPFCab2, mLpfCab2, "Lpf 2")
ZQ_CABSIM_FLOAT(PanCab1, mPanCab1, "Pan cab 1")
ZQ_CABSIM_FLOAT(PanCab2, mPanCab2, "Pan cab 2")
ZQ_CABSIM_FLOAT(DualCabBlend, mDualCabBlend, "Dual cab blend")

#undef ZQ_CABSIM_STRING
#undef ZQ_CABSIM_FLOAT

void DspUnitACDAmpCabsim::setCabSim2Enabled(const bool& enabled)
{
    // The flag is logged as 1.0 or 0.0 because the format asks for a floating-point value.
    ZQ_INFO(kCategory, "Cabsim 2 enabled set, %f", enabled ? 1.0 : 0.0);
    mCabSim2Enabled = enabled;
    // Switching off leaves the second cabinet's settings as they are, but they do not come back on
    // the next switch-on, which replaces them with the first cabinet's.
    if (!enabled) {
        return;
    }
    // Plain member writes: the switch's parameter tells the linked parameters' observers afterwards.
    mCab2SimId = mCabSimId;
    // Copying makes the second cabinet start as a twin of the first. With hpf at 100 and hpfcab2
    // at 40, switching on gives 100 for both. This happens on each call with true, even if the
    // switch was on already, so a repeated call discards edits made to the second cabinet in
    // between.
    mMicCab2 = mMic;
    mMicAxisCab2 = mMicAxis;
    mMicDistanceCab2 = mMicDistance;
    mMicPositionCab2 = mMicPosition;
    mLpfCab2 = mLpf;
    mHpfCab2 = mHpf;
    // Both pans and the blend return to 0.5, so a first cabinet panned to 0.2 moves back to the
    // middle when the second joins it.
    mPanCab1 = kCentre;
    mPanCab2 = kCentre;
    mDualCabBlend = kCentre;
}

void DspUnitACDAmpCabsim::initCabSim2Enabled(const bool& enabled)
{
    ZQ_INFO(kCategory, "Cabsim 2 enabled init, %f", enabled ? 1.0 : 0.0);
    // Only the flag changes, which keeps second-cabinet settings that were loaded or set earlier.
    mCabSim2Enabled = enabled;
}
