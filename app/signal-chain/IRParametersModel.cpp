/*
 * Holds the parameter objects of an impulse-response node by id and keeps six biquads in step with
 * their knobs, so that a view can draw the resulting curve. Additions and updates take the same
 * path: the parameter object is stored or changed first, then the filters are set from the knob
 * positions, and getResponseAt multiplies their responses. The user impulse response selection is
 * a shared gate: it decides whether the resonance filters are refreshed, whether they count in the
 * curve and whether their knobs appear in the type-bound list.
 */
#include "signal-chain/IRParametersModel.h"

#include "ResponseMaths/BiQuadCreator.h"
#include "ResponseMaths/FilterUtil.h"
#include "dsp4-math/BiQuad.h"

#include <QQmlEngine>

#include <cmath>
#include <complex>
#include <utility>

namespace {

constexpr float kDefaultLowCutHz = 20.0f;
constexpr float kDefaultHighCutHz = 20000.0f;
constexpr float kCutQ = 0.707f;

// Peaking biquads take the square root of the linear gain, hence 40 rather than 20 in the divisor:
// 0 dB gives 1, 12 dB gives about 2, and the filter then peaks at about 4 times the amplitude.
float peakAmplitude(float gainDb)
{
    return std::pow(10.0f, gainDb / 40.0f);
}

// The filters are made here with a known class, so the casts below cannot miss.
BqPassFilter& passFilter(const std::unique_ptr<BiQuad>& filter)
{
    return static_cast<BqPassFilter&>(*filter);
}

// The cast is unchecked, so pass only filters that the constructor made with createBqPeak; a pass
// filter here would be undefined behaviour.
BqPeak& peakFilter(const std::unique_ptr<BiQuad>& filter)
{
    return static_cast<BqPeak&>(*filter);
}

} // namespace

// The six filters are made once and never replaced, only retuned, which is what keeps the casts
// above valid. With no knobs yet, the two cuts start at the same defaults that the frequency
// getters fall back to.
IRParametersModel::IRParametersModel(QObject* parent)
    : QObject(parent), mLowCut(zorv::BiQuadCreator::createBqHpf(kDefaultLowCutHz, kCutQ)),
      mLowResonance(zorv::BiQuadCreator::createBqPeak(7.0f, 55.0f, 1.5f)),
      mCabinetResonance(zorv::BiQuadCreator::createBqPeak(2.0f, 250.0f, 8.0f)),
      mSecondCabinetResonance(zorv::BiQuadCreator::createBqPeak(2.0f, 350.0f, 8.0f)),
      mHighResonance(zorv::BiQuadCreator::createBqPeak(3.0f, 2500.0f, 0.2f)),
      mHighCut(zorv::BiQuadCreator::createBqLpf(kDefaultHighCutHz, kCutQ))
{
    mParameters.max_load_factor(1.0f);
}

// Defined here because the header only forward-declares BiQuad, and destroying the unique pointers
// needs the complete class.
IRParametersModel::~IRParametersModel() = default;

void IRParametersModel::addParameter(const zorv::ParameterId& id,
                                     std::unique_ptr<AbstractParameter> parameter)
{
    if (parameter == nullptr) {
        return;
    }
    // The map owns the object. Without this mark the QML engine could adopt a parentless object
    // and delete it while the map still points to it.
    QQmlEngine::setObjectOwnership(parameter.get(), QQmlEngine::CppOwnership);
    // For a duplicate id try_emplace leaves the argument unmoved, so the rejected object dies with
    // the function's parameter and the entry is still the first one.
    const auto [entry, inserted] = mParameters.try_emplace(id, std::move(parameter));
    updateFilterCoeffs();
    // A duplicate stops here as well, so the stored selector is never connected twice.
    if (!inserted || id != kSicId) {
        return;
    }
    // The selector decides which knobs the list holds, so its change is passed on with a freshly
    // built list. An object of another class under this id gets no connection.
    if (auto* sic = qobject_cast<SicParameter*>(entry->second.get())) {
        connect(sic, &SicParameter::isUserSicChanged, this,
                [this](bool) { emit typeBoundParametersChanged(getTypeBoundParameters()); });
    }
}

void IRParametersModel::handleDeviceAccount(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data,
                                            bool accounted)
{
    const auto found = mParameters.find(id);
    if (found == mParameters.end()) {
        return;
    }
    // The parameter goes first because the filters read the knob positions back from it; the
    // signal comes last, so a view that redraws on it meets the new coefficients.
    found->second->handleDeviceAccount(data, accounted);
    updateFilterCoeffs();
    emit responseDataChanged();
}

void IRParametersModel::handleAccountNotConfirmed()
{
    // The loop walks the live map, so nothing reached from a parameter's handler may add
    // parameters or clear the model.
    for (const auto& entry : mParameters) {
        entry.second->handleAccountNotConfirmed();
    }
}

void IRParametersModel::handleUpdate(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data,
                                     bool isLocal)
{
    const auto found = mParameters.find(id);
    if (found == mParameters.end()) {
        return;
    }
    found->second->handleUpdate(data, isLocal);
    updateFilterCoeffs();
    emit responseDataChanged();
}

void IRParametersModel::clear()
{
    // Moved out first, so that a slot the destruction reaches finds the model already empty.
    auto parameters = std::move(mParameters);
    // A moved-from map is valid but its contents are unspecified; clearing it guarantees the
    // emptiness that the slots rely on.
    mParameters.clear();
    parameters.clear();
}

bool IRParametersModel::containsParam(const std::string& id) const
{
    return mParameters.count(id) != 0;
}

// The pointer is borrowed: it lasts until clear() or the end of the model.
AbstractParameter* IRParametersModel::getParameter(const std::string& id) const
{
    const auto found = mParameters.find(id);
    return found != mParameters.end() ? found->second.get() : nullptr;
}

// The knob's position is used directly as hertz. The default applies both when the knob is absent
// and when the object under that id is not a KnobParameter.
float IRParametersModel::getLowCutFrequency() const
{
    const KnobParameter* knob = getLowCutFilterParameter();
    return knob != nullptr ? knob->getPosition() : kDefaultLowCutHz;
}

float IRParametersModel::getHighCutFrequency() const
{
    const KnobParameter* knob = getHighCutFilterParameter();
    return knob != nullptr ? knob->getPosition() : kDefaultHighCutHz;
}

// Gives two entries normally and nine with the user impulse response selected. Absent knobs keep
// their slot as null pointers, so an entry's place in the list does not depend on which knobs
// exist.
std::vector<QVariant> IRParametersModel::getTypeBoundParameters() const
{
    std::vector<QVariant> parameters{QVariant::fromValue(getLowCutFilterParameter())};
    if (isUserSicActive()) {
        for (KnobParameter* knob :
             {getLowFreqParameter(), getLowFreqResonanceParameter(), getLowFreqQParameter(),
              getCabinetResonanceParameter(), getHighFreqParameter(), getHighFreqResonanceParameter(),
              getHighFreqQParameter()}) {
            parameters.push_back(QVariant::fromValue(knob));
        }
    }
    parameters.push_back(QVariant::fromValue(getHighCutFilterParameter()));
    return parameters;
}

SicParameter* IRParametersModel::getSicIdParameter() const
{
    return parameterAs<SicParameter>(kSicId);
}

KnobParameter* IRParametersModel::getLowCutFilterParameter() const
{
    return parameterAs<KnobParameter>(kLowCutId);
}

KnobParameter* IRParametersModel::getLowFreqParameter() const
{
    return parameterAs<KnobParameter>(kLowFreqId);
}

KnobParameter* IRParametersModel::getLowFreqResonanceParameter() const
{
    return parameterAs<KnobParameter>(kLowFreqResonanceId);
}

KnobParameter* IRParametersModel::getLowFreqQParameter() const
{
    return parameterAs<KnobParameter>(kLowFreqQId);
}

KnobParameter* IRParametersModel::getCabinetResonanceParameter() const
{
    return parameterAs<KnobParameter>(kCabinetResonanceId);
}

KnobParameter* IRParametersModel::getHighFreqParameter() const
{
    return parameterAs<KnobParameter>(kHighFreqId);
}

KnobParameter* IRParametersModel::getHighFreqResonanceParameter() const
{
    return parameterAs<KnobParameter>(kHighFreqResonanceId);
}

KnobParameter* IRParametersModel::getHighFreqQParameter() const
{
    return parameterAs<KnobParameter>(kHighFreqQId);
}

KnobParameter* IRParametersModel::getHighCutFilterParameter() const
{
    return parameterAs<KnobParameter>(kHighCutId);
}

float IRParametersModel::getResponseAt(float freq) const
{
    using zorv::FilterUtil;
    // Each cut counts twice, as two equal stages in a row: where one stage is at -3 dB, the pair
    // is at -6 dB. Responses of filters in series multiply as complex numbers, so the conversion
    // to decibels waits until the end.
    const std::complex<float> lowCut = FilterUtil::computeBiQuadResponse(*mLowCut, freq);
    std::complex<float> total = lowCut * lowCut;
    if (isUserSicActive()) {
        total *= FilterUtil::computeBiQuadResponse(*mLowResonance, freq);
        total *= FilterUtil::computeBiQuadResponse(*mCabinetResonance, freq);
        total *= FilterUtil::computeBiQuadResponse(*mSecondCabinetResonance, freq);
        total *= FilterUtil::computeBiQuadResponse(*mHighResonance, freq);
    }
    const std::complex<float> highCut = FilterUtil::computeBiQuadResponse(*mHighCut, freq);
    total *= highCut * highCut;
    return FilterUtil::computeMagnitudeInDB(total);
}

// False also while no selector has been added, so a model that is still being filled behaves as if
// the resonances were off.
bool IRParametersModel::isUserSicActive() const
{
    const SicParameter* sic = getSicIdParameter();
    return sic != nullptr && sic->isUserSic();
}

void IRParametersModel::updateFilterCoeffs()
{
    passFilter(mLowCut).setFreq(getLowCutFrequency());

    // While the resonances are out of use their filters may lag behind the knobs, which does no
    // harm because getResponseAt leaves them out. The update that selects the user impulse
    // response also ends here and brings them up to date.
    if (isUserSicActive()) {
        // An absent knob leaves the filter's own value in place.
        const auto positionOr = [](const KnobParameter* knob, float current) {
            return knob != nullptr ? knob->getPosition() : current;
        };
        const auto setResonance = [&positionOr](BiQuad& filter, const KnobParameter* frequency,
                                                const KnobParameter* gain, const KnobParameter* q) {
            const float frequencyHz = positionOr(frequency, filter.getFreq());
            const float gainDb = positionOr(gain, filter.getGain());
            const float quality = positionOr(q, filter.getQ());
            filter.setAllParameters(peakAmplitude(gainDb), frequencyHz, quality);
        };
        setResonance(*mLowResonance, getLowFreqParameter(), getLowFreqResonanceParameter(),
                     getLowFreqQParameter());

        // One knob drives both cabinet peaks, the second at half the gain: a position of 6 sets 6
        // and 3. Only the gains are set; frequency and quality stay as the constructor chose them.
        const float cabinetGain = positionOr(getCabinetResonanceParameter(), mCabinetResonance->getGain());
        peakFilter(mCabinetResonance).setGain(cabinetGain);
        peakFilter(mSecondCabinetResonance).setGain(0.5f * cabinetGain);

        setResonance(*mHighResonance, getHighFreqParameter(), getHighFreqResonanceParameter(),
                     getHighFreqQParameter());
    }

    passFilter(mHighCut).setFreq(getHighCutFrequency());
}

// Call it before loading a QML document that imports the module.
void registerIRParametersModelQmlType()
{
    // The type-bound list travels as a signal argument.
    qRegisterMetaType<std::vector<QVariant>>("std::vector<QVariant>");
    qmlRegisterUncreatableType<IRParametersModel>("com.quarne.Parameters", 1, 0, "IRParametersModel",
                                                  QStringLiteral("The impulse-response model is made by the "
                                                                 "application"));
}
