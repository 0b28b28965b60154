/*
 * Turns the parameters of one EQ band into a biquad and keeps the two in step. On construction
 * setUp finds the parameters by their prefixed names, takes their present positions, connects to
 * their changes and builds the filter last. From then on a moved knob or order control goes
 * through setParameters, which rewrites the filter and emits the change signals, while a changed
 * type replaces the filter through setFilterType. mQ and mFrequency hold the uncorrected values;
 * the filter holds Q and frequency after the corrections for the order, and the band's gain is
 * read back from it.
 */
#include "signal-chain/ParametricEqBandModel.h"

#include "ResponseMaths/BiQuadCreator.h"
#include "ResponseMaths/BiQuadQTaper.h"
#include "ResponseMaths/FilterUtil.h"
#include "dsp4-math/BiQuad.h"
#include "log/Logger.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kDefaultQ = 0.7f;
constexpr float kLowestCutHz = 20.0f;
constexpr float kHighestCutHz = 20000.0f;

// A cascade of identical sections moves the corner: the single section is shifted so that the cascade's
// corner stays at the band frequency.
float orderFactor(ParametricEqBandModel::FilterOrder order)
{
    // setParameters multiplies a low-pass frequency by this factor and divides a high-pass one. At
    // FOURTH a 1000 Hz band thus gets low-pass sections at 1247.8 Hz or high-pass sections at
    // about 801.4 Hz. FIRST and SECOND take the default and stay where they are.
    switch (order) {
    case ParametricEqBandModel::FOURTH:
        return 1.2478f;
    case ParametricEqBandModel::SIXTH:
        return 1.4f;
    case ParametricEqBandModel::EIGHTH:
        return 1.51f;
    default:
        return 1.0f;
    }
}

// Relies on the type values running without a gap from HIGHPASS (0) to LOWPASS (4), so -1 and 5
// are both turned away.
bool isValidType(int type)
{
    return type >= ParametricEqBandModel::HIGHPASS && type <= ParametricEqBandModel::LOWPASS;
}

float fourthOrderQ(float q)
{
    // Built at the first call and shared by the bands from then on.
    static const zorv::BiQuadQTaper taper;
    return taper.calculateFourthOrderQ(q);
}

// As qFuzzyCompare: zero equals only zero.
bool nearlyEqual(float a, float b)
{
    // The tolerance is relative: 0.7 and 0.700001 differ by about 0.000001, which gives 0.1
    // against 0.7 and counts as equal, while 0.7 and 0.701 give 100 and do not.
    return std::fabs(a - b) * 100000.0f <= std::min(std::fabs(a), std::fabs(b));
}

// Null for an entry that holds no object as well as for an object of another class, so callers
// test the result and not the entry.
AbstractParameter* asParameter(const QVariant& entry)
{
    return qobject_cast<AbstractParameter*>(entry.value<QObject*>());
}

// The neutral factor when the bands' responses are multiplied: magnitude 1, which is 0 dB.
const std::complex<float> kUnity{1.0f, 0.0f};

} // namespace

ParametricEqBandModel::ParametricEqBandModel(FilterType type, std::vector<QVariant> parameters,
                                             std::optional<std::string> prefix, QObject* parent)
    : ParametricEqBandModel(type, std::move(parameters), std::move(prefix), false, parent)
{
}

// PEAK is only the starting type. setUp replaces it with the selection of the type list and keeps
// it when there is no such list.
ParametricEqBandModel::ParametricEqBandModel(std::vector<QVariant> parameters, std::string prefix,
                                             QObject* parent)
    : ParametricEqBandModel(PEAK, std::move(parameters), std::move(prefix), true, parent)
{
}

ParametricEqBandModel::ParametricEqBandModel(FilterType type, std::vector<QVariant> parameters,
                                             std::optional<std::string> prefix, bool followTypeList,
                                             QObject* parent)
    : QObject(parent), mFilterType(type), mParameters(std::move(parameters)), mPrefix(std::move(prefix))
{
    setUp(followTypeList);
}

ParametricEqBandModel::~ParametricEqBandModel() = default;

// Puts the prefix before each name in turn and compares the result with the parameter ids, so the
// order of the names is their priority. Null when no name leads to an object of the wanted class.
template <typename Parameter>
Parameter* ParametricEqBandModel::findParameter(std::initializer_list<const char*> names) const
{
    for (const char* name : names) {
        const zorv::ParameterId id = mPrefix.value_or(std::string()) + name;
        const auto found = std::find_if(mParameters.begin(), mParameters.end(), [&id](const QVariant& entry) {
            const AbstractParameter* parameter = asParameter(entry);
            return parameter != nullptr && parameter->id() == id;
        });
        if (found == mParameters.end()) {
            continue;
        }
        // An id that fits but belongs to another class does not end the search; the next name is
        // tried. This lets "order" be asked for first as a switch and then as a list.
        if (auto* parameter = qobject_cast<Parameter*>(asParameter(*found))) {
            return parameter;
        }
    }
    return nullptr;
}

void ParametricEqBandModel::setUp(bool followTypeList)
{
    // The parameters belong to the node's parameters model and may outlive the band (the band list is
    // rebuilt on its own), so every connection also has the band as its receiver: it ends with either.
    if (followTypeList) {
        if (MultiParameter* typeList = getFilterTypeParameter()) {
            // The index is taken as it is. One that is no type leaves makeFilter without a filter,
            // and the band then counts as unity in the curve.
            mFilterType = static_cast<FilterType>(typeList->getSelectedIndex());
            connect(
                typeList, &MultiParameter::selectedIndexChanged, this,
                [this](int index) { setFilterType(static_cast<FilterType>(index)); }, Qt::DirectConnection);
        } else {
            Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                                "ParametricEqBandModel: no type list for the band \"" + mPrefix.value_or("") +
                                    "\"; it is drawn as a peaking band");
        }
    }

    // Bypass and enabled are opposites: position 0 means that the band is heard. isBandEnabled
    // reads the position the same way.
    if (SwitchParameter* bypass = getBypassParameter()) {
        connect(bypass, &SwitchParameter::positionChanged, this,
                [this](int position) { emit bandEnabledChanged(position == 0); });
    }

    if (auto* orderSwitch = findParameter<SwitchParameter>({"order"})) {
        // A switch knows two slopes only, position 0 for SECOND and anything else for FOURTH. A
        // list gives the order by its index, so index 3 becomes SIXTH. The order has to be known
        // before Q and the filter are worked out below.
        mFilterOrder = orderSwitch->getPosition() == 0 ? SECOND : FOURTH;
        connect(
            orderSwitch, &SwitchParameter::positionChanged, this,
            [this](int position) { onOrderChanged(position != 0 ? FOURTH : SECOND); }, Qt::DirectConnection);
    } else if (auto* orderList = findParameter<MultiParameter>({"order"})) {
        mFilterOrder = static_cast<FilterOrder>(orderList->getSelectedIndex());
        connect(
            orderList, &MultiParameter::selectedIndexChanged, this,
            [this](int index) { onOrderChanged(static_cast<FilterOrder>(index)); }, Qt::DirectConnection);
    }

    KnobParameter* qKnob = getQParameter();
    mQ = qKnob != nullptr ? qKnob->getPosition() : kDefaultQ;
    if (qKnob != nullptr) {
        connect(
            qKnob, &ContinuousParameter::positionChanged, this,
            [this](float q) {
                // mQ keeps the knob's own value, because later frequency, gain and order changes
                // pass it to setParameters again. Passing the filter's Q instead would convert a
                // fourth-order Q a second time.
                mQ = q;
                setParameters(filterGain(), mFrequency, q, true);
            },
            Qt::DirectConnection);
    }
    const float q = mFilterOrder == FOURTH ? fourthOrderQ(mQ) : mQ;

    KnobParameter* gainKnob = getGainParameter();
    const float gain = gainKnob != nullptr ? gainKnob->getPosition() : 0.0f;
    if (gainKnob != nullptr) {
        connect(
            gainKnob, &ContinuousParameter::positionChanged, this,
            [this](float newGain) { setParameters(newGain, mFrequency, mQ, true); }, Qt::DirectConnection);
    }

    KnobParameter* frequencyKnob = getFrequencyParameter();
    mFrequency = frequencyKnob != nullptr ? frequencyKnob->getPosition() : 0.0f;
    if (frequencyKnob != nullptr) {
        connect(
            frequencyKnob, &ContinuousParameter::positionChanged, this,
            [this](float frequency) { setParameters(filterGain(), frequency, mQ, false); },
            Qt::DirectConnection);
    }

    // Comes last because it needs the type, gain, frequency and Q gathered above.
    mFilter = makeFilter(mFilterType, gain, mFrequency, q);
}

// The cut types take no gain, so the gain passed for them is dropped here. A value outside the
// enumeration gives null, which the callers' later reads allow for.
std::unique_ptr<BiQuad> ParametricEqBandModel::makeFilter(FilterType type, float gain, float frequency,
                                                          float q)
{
    switch (type) {
    case HIGHPASS:
        return zorv::BiQuadCreator::createBqHpf(frequency, q);
    case LOWSHELF:
        return zorv::BiQuadCreator::createBqLowShelf(gain, frequency, q);
    case PEAK:
        return zorv::BiQuadCreator::createBqPeak(gain, frequency, q);
    case HIGHSHELF:
        return zorv::BiQuadCreator::createBqHighShelf(gain, frequency, q);
    case LOWPASS:
        return zorv::BiQuadCreator::createBqLpf(frequency, q);
    }
    return nullptr;
}

// The one way by which knob and order changes reach the filter. It takes the uncorrected values,
// applies the corrections for the order and writes the whole set at once, since the filter is
// given amplitude, frequency and Q together. Without a filter the frequency is still stored and
// the signals are still sent.
void ParametricEqBandModel::setParameters(float gain, float frequency, float q, bool force)
{
    // Converted before the comparison below, because getQ reports the filter's Q, which has
    // already been converted.
    if (isCutType() && mFilterOrder == FOURTH) {
        q = fourthOrderQ(q);
    }
    const float currentQ = getQ();
    const float currentGain = filterGain();
    const float oldFrequency = mFrequency;
    mFrequency = frequency;
    // Gain can be compared exactly: a frequency move passes the filter's own gain back in, so an
    // unchanged gain is the very same number. Q goes through the filter and is compared with a
    // tolerance.
    if (!force && nearlyEqual(currentQ, q) && currentGain == gain && oldFrequency == frequency) {
        return;
    }

    if (mFilter != nullptr) {
        const float factor = orderFactor(mFilterOrder);
        float filterFrequency = frequency;
        // For shelf and peak filters the amplitude is the square root of the linear gain: 12 dB
        // gives 10^0.3, about 2.0. The cut types replace it below with 10^0.6, about 4.0.
        float amplitude = std::pow(10.0f, gain / 40.0f);
        if (mFilterType == LOWPASS) {
            // The shift can leave the audible range: 18000 Hz at FOURTH would become about 22460
            // Hz and is held at 20000 Hz. Only the filter gets the shifted value; mFrequency stays
            // at the band frequency, where the handle is drawn.
            filterFrequency = std::clamp(frequency * factor, kLowestCutHz, kHighestCutHz);
        } else if (mFilterType == HIGHPASS) {
            filterFrequency = std::clamp(frequency / factor, kLowestCutHz, kHighestCutHz);
        }
        if (isCutType()) {
            // The cut filters take a linear pass-band factor and report it back as 20 log10; feeding them
            // the shelf amplitude would halve their gain on every move.
            amplitude = std::pow(10.0f, gain / 20.0f);
        }
        mFilter->setAllParameters(amplitude, filterFrequency, q);
    }

    emit qChanged(q);
    emit gainChanged(gain);
    emit frequencyChanged(frequency);
}

// Builds a new filter instead of changing the old one, since each type has its own creator. Gain
// and Q come from the knobs and the frequency from mFrequency.
void ParametricEqBandModel::setFilterType(FilterType type)
{
    KnobParameter* gainKnob = getGainParameter();
    KnobParameter* qKnob = getQParameter();
    if (gainKnob == nullptr || qKnob == nullptr) {
        Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                            "Setting filter type but gain / q params are invalid");
        return;
    }
    if (!isValidType(type)) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "ParametricEqBandModel: ignoring the unknown filter type " +
                                std::to_string(static_cast<int>(type)));
        return;
    }
    const float gain = gainKnob->getPosition();
    // Filter and type are both in place before the first signal, so a listener that reads the band
    // back sees the new state.
    mFilter = makeFilter(type, gain, mFrequency, qKnob->getPosition());
    mFilterType = type;
    emit filterTypeChanged(type);
    emit gainChanged(gain);
    // Cut types list the order where the others list gain and Q, so the parameter list has to be
    // read again.
    emit typeBoundParametersChanged();
}

void ParametricEqBandModel::onOrderChanged(FilterOrder order)
{
    // Set first, because setParameters reads it for the factor and the Q conversion. The call is
    // forced: going from SECOND to SIXTH leaves gain, frequency and Q equal, and without force the
    // filter would keep its old corner.
    mFilterOrder = order;
    setParameters(filterGain(), mFrequency, mQ, true);
    emit filterOrderChanged(order);
}

std::vector<QVariant> ParametricEqBandModel::getAllParameters() const
{
    return mParameters;
}

// Knobs in the order of the parameter list, then the order control, if there is one, at the end.
// The type list and the bypass switch are left out.
std::vector<QVariant> ParametricEqBandModel::getRegularParameters() const
{
    std::vector<QVariant> parameters;
    for (const QVariant& entry : mParameters) {
        if (qobject_cast<KnobParameter*>(asParameter(entry)) != nullptr) {
            parameters.push_back(entry);
        }
    }
    if (AbstractParameter* order = getOrderParameter()) {
        parameters.push_back(QVariant::fromValue(order));
    }
    return parameters;
}

// Frequency and order for a cut type, frequency, gain and Q for the others. A parameter that the
// band lacks stays in the list as a null pointer, so the positions do not shift.
std::vector<QVariant> ParametricEqBandModel::getTypeBoundParameters() const
{
    std::vector<QVariant> parameters{QVariant::fromValue(getFrequencyParameter())};
    if (isCutType()) {
        parameters.push_back(QVariant::fromValue(getOrderParameter()));
    } else {
        parameters.push_back(QVariant::fromValue(getGainParameter()));
        parameters.push_back(QVariant::fromValue(getQParameter()));
    }
    return parameters;
}

AbstractParameter* ParametricEqBandModel::getOrderParameter() const
{
    if (auto* orderSwitch = findParameter<SwitchParameter>({"order"})) {
        return orderSwitch;
    }
    return findParameter<MultiParameter>({"order"});
}

ParametricEqBandModel::FilterOrder ParametricEqBandModel::getFilterOrder() const
{
    return mFilterOrder;
}

KnobParameter* ParametricEqBandModel::getFrequencyParameter() const
{
    return findParameter<KnobParameter>({"frequency", "fc"});
}

KnobParameter* ParametricEqBandModel::getGainParameter() const
{
    // Units name this knob differently; the first name that leads to a knob wins.
    return findParameter<KnobParameter>({"gaindb", "gain", "cutdb"});
}

KnobParameter* ParametricEqBandModel::getQParameter() const
{
    return findParameter<KnobParameter>({"q"});
}

SwitchParameter* ParametricEqBandModel::getBypassParameter() const
{
    return findParameter<SwitchParameter>({"bypass"});
}

MultiParameter* ParametricEqBandModel::getFilterTypeParameter() const
{
    return findParameter<MultiParameter>({"type"});
}

ParametricEqBandModel::FilterType ParametricEqBandModel::getFilterType() const
{
    return mFilterType;
}

float ParametricEqBandModel::getGain() const
{
    return filterGain();
}

float ParametricEqBandModel::getFrequency() const
{
    return mFrequency;
}

float ParametricEqBandModel::getQ() const
{
    // With a filter this is the Q in use, which can differ from the knob's position at FOURTH.
    return mFilter != nullptr ? mFilter->getQ() : mQ;
}

bool ParametricEqBandModel::isBandEnabled() const
{
    const SwitchParameter* bypass = getBypassParameter();
    // A band without a bypass switch cannot be turned off and counts as enabled.
    return bypass == nullptr || bypass->getPosition() == 0;
}

std::complex<float> ParametricEqBandModel::computeBiQuadResponse(float frequency) const
{
    // A band without a filter (a type the unit does not know) leaves the curve as it is.
    return mFilter != nullptr ? zorv::FilterUtil::computeBiQuadResponse(*mFilter, frequency) : kUnity;
}

// Works from mFrequency alone, without the biquad, so gain, Q and the order factor have no part in
// it. The high-pass counterpart below does the same.
std::complex<float> ParametricEqBandModel::computeFirstOrderLPFResponse(float frequency) const
{
    return zorv::FilterUtil::computeLPFResponse(frequency,
                                                zorv::FilterUtil::computeBilinearAlpha(mFrequency));
}

std::complex<float> ParametricEqBandModel::computeFirstOrderHPFResponse(float frequency) const
{
    return zorv::FilterUtil::computeHPFResponse(frequency,
                                                zorv::FilterUtil::computeBilinearAlpha(mFrequency));
}

bool ParametricEqBandModel::isCutType() const
{
    return mFilterType == HIGHPASS || mFilterType == LOWPASS;
}

float ParametricEqBandModel::filterGain() const
{
    return mFilter != nullptr ? mFilter->getGain() : 0.0f;
}

// The enumerations are registered under their qualified names, the spelling that the signals use
// for their arguments.
void registerParametricEqBandModelQmlType()
{
    qRegisterMetaType<ParametricEqBandModel::FilterType>("ParametricEqBandModel::FilterType");
    qRegisterMetaType<ParametricEqBandModel::FilterOrder>("ParametricEqBandModel::FilterOrder");
    qmlRegisterUncreatableType<ParametricEqBandModel>("com.quarne.ParametricEq", 1, 0,
                                                      "ParametricEqBandModel",
                                                      QStringLiteral("Bands are made by the band list"));
}
