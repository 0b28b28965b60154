/*
 * Builds one band object for each filter of an equalizer unit, lists the bands to QML and answers
 * for the unit as a whole. The unit's id picks the equalizer type, and the constructor then hands
 * each band its share of the parameters model's regular parameters. The response curve multiplies
 * the responses of the enabled bands. The assignment lists gather the bands' parameters, and the
 * expression-pedal list is the parameter-change list reduced to its knobs.
 */
#include "signal-chain/ParametricEqBandListModel.h"

#include "ResponseMaths/FilterUtil.h"
#include "signal-chain/AbstractParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/ParametersModel.h"

#include <QQmlEngine>

#include <algorithm>
#include <complex>
#include <optional>
#include <string>

namespace {

// Keeps the entries whose id starts with the prefix, in their original order. Only leading
// characters count, so "filter1" would also take an id starting with "filter10"; the bands' shares
// stay apart only while band numbers have one digit.
std::vector<QVariant> withPrefix(const std::vector<QVariant>& parameters, const std::string& prefix)
{
    std::vector<QVariant> share;
    for (const QVariant& entry : parameters) {
        const auto* parameter = qobject_cast<const AbstractParameter*>(entry.value<QObject*>());
        if (parameter != nullptr && parameter->id().compare(0, prefix.size(), prefix) == 0) {
            share.push_back(entry);
        }
    }
    return share;
}

// A missing knob is no knob: a pedal cannot be assigned to nothing.
bool isKnob(const QVariant& entry)
{
    // A variant holding a null KnobParameter pointer still counts as convertible, so the pointer
    // itself is tested too.
    return entry.canConvert<KnobParameter*>() &&
           qobject_cast<KnobParameter*>(entry.value<QObject*>()) != nullptr;
}

// How many identical sections draw a cut band of the given slope.
int sectionCount(ParametricEqBandModel::FilterOrder order)
{
    // A biquad is a second-order section, so a slope of order n takes n / 2 of them: SIXTH gives
    // 3. First-order cuts have their own formulas in getResponseAt and do not come here.
    switch (order) {
    case ParametricEqBandModel::FOURTH:
        return 2;
    case ParametricEqBandModel::SIXTH:
        return 3;
    case ParametricEqBandModel::EIGHTH:
        return 4;
    default:
        return 1;
    }
}

} // namespace

ParametricEqBandListModel::ParametricEqBandListModel(const QString& quarneId,
                                                     ParametersModel* parametersModel, QObject* parent)
    : QAbstractListModel(parent), mParametersModel(parametersModel), mEqType(eqTypeOf(quarneId))
{
    // The list is read once, so the parameters model must already hold its controls when this
    // object is built. With a null model the bands are still created, but from an empty list.
    const std::vector<QVariant> parameters =
        mParametersModel != nullptr ? mParametersModel->regularParameters() : std::vector<QVariant>{};
    using Band = ParametricEqBandModel;
    switch (mEqType) {
    case HIGHPASS:
        // A single-filter unit gives its band the whole list and no prefix.
        addBand(new Band(Band::HIGHPASS, parameters, std::nullopt, this));
        break;
    case LOWPASS:
        addBand(new Band(Band::LOWPASS, parameters, std::nullopt, this));
        break;
    case NOTCH:
        addBand(new Band(Band::PEAK, parameters, std::nullopt, this));
        break;
    case HIGHLOWPASS:
        // Both filters' controls share one list here, so the id prefix decides which band gets
        // which.
        addBand(new Band(Band::HIGHPASS, withPrefix(parameters, "hpf"), std::string("hpf"), this));
        addBand(new Band(Band::LOWPASS, withPrefix(parameters, "lpf"), std::string("lpf"), this));
        break;
    case FIVEBAND:
        for (int number = 1; number <= kFiveBandCount; ++number) {
            const std::string prefix = "filter" + std::to_string(number);
            // No filter type is passed, unlike for the other units: here the type can change while
            // the band lives.
            auto* band = new Band(withPrefix(parameters, prefix), prefix, this);
            addBand(band);
            // A band's type decides which of its parameters may be assigned. Emitted from one handler so
            // that every receiver sees the type change before the lists it changes.
            connect(band, &Band::filterTypeChanged, this, [this] {
                emit filterTypeChanged();
                emit paramChangeAssignmentParametersChanged();
                emit expAssignmentParametersChanged();
            });
        }
        break;
    case UNKNOWN:
        break;
    }
}

ParametricEqBandListModel::~ParametricEqBandListModel() = default;

ParametricEqBandListModel::EqType ParametricEqBandListModel::eqTypeOf(const QString& quarneId)
{
    // The id must match exactly, case included. Any other id gives UNKNOWN, which leaves the list
    // without bands.
    static const QHash<QString, EqType> kUnits = {
        {QStringLiteral("ACD_HighPass"), HIGHPASS},        {QStringLiteral("ACD_LowPass"), LOWPASS},
        {QStringLiteral("ACD_HighLowPass"), HIGHLOWPASS},  {QStringLiteral("ACD_NotchFilter"), NOTCH},
        {QStringLiteral("ACD_FiveBandParamEQ"), FIVEBAND},
    };
    return kUnits.value(quarneId, UNKNOWN);
}

void ParametricEqBandListModel::addBand(ParametricEqBandModel* band)
{
    // Bands reach QML through get() and data(); this keeps the QML engine's garbage collector from
    // deleting them.
    QQmlEngine::setObjectOwnership(band, QQmlEngine::CppOwnership);
    // No row-insertion signals are sent, which holds only while bands are added during
    // construction, before a view can be attached.
    mBands.push_back(band);
}

int ParametricEqBandListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a band, and a band has no rows beneath it.
    return parent.isValid() ? 0 : int(mBands.size());
}

QVariant ParametricEqBandListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != PointModelRole) {
        return {};
    }
    // get() checks the range, so a stale row yields an empty variant.
    ParametricEqBandModel* band = get(index.row());
    return band != nullptr ? QVariant::fromValue(band) : QVariant();
}

QHash<int, QByteArray> ParametricEqBandListModel::roleNames() const
{
    return {{PointModelRole, QByteArrayLiteral("pointModel")}};
}

ParametricEqBandListModel::EqType ParametricEqBandListModel::eqType() const
{
    return mEqType;
}

ParametricEqBandModel* ParametricEqBandListModel::get(int index) const
{
    if (index < 0 || index >= int(mBands.size())) {
        return nullptr;
    }
    return mBands[std::size_t(index)];
}

float ParametricEqBandListModel::getResponseAt(float freq) const
{
    // Filters in series multiply as complex numbers, phase included, and become decibels only at
    // the end. Starting from 1 leaves the curve flat at 0 dB when no band is enabled.
    std::complex<float> total{1.0f, 0.0f};
    for (const ParametricEqBandModel* band : mBands) {
        if (!band->isBandEnabled()) {
            continue;
        }
        const auto type = band->getFilterType();
        const auto order = band->getFilterOrder();
        const bool cut = type == ParametricEqBandModel::HIGHPASS || type == ParametricEqBandModel::LOWPASS;
        // A first-order slope is less than one biquad, so it is computed separately and skips the
        // section loop.
        if (cut && order == ParametricEqBandModel::FIRST) {
            total *= type == ParametricEqBandModel::LOWPASS ? band->computeFirstOrderLPFResponse(freq)
                                                            : band->computeFirstOrderHPFResponse(freq);
            continue;
        }
        const std::complex<float> section = band->computeBiQuadResponse(freq);
        // The order matters only for cuts; other types apply one section whatever it says. For an
        // EIGHTH cut whose section has magnitude 0.5 at this frequency, four passes give 0.0625,
        // about -24 dB.
        const int sections = cut ? sectionCount(order) : 1;
        for (int applied = 0; applied < sections; ++applied) {
            total *= section;
        }
    }
    return zorv::FilterUtil::computeMagnitudeInDB(total);
}

int ParametricEqBandListModel::indexOf(ParametricEqBandModel* bandModel) const
{
    // Compares addresses, so null or another list's band gives -1.
    const auto found = std::find(mBands.begin(), mBands.end(), bandModel);
    return found != mBands.end() ? int(found - mBands.begin()) : -1;
}

std::vector<QVariant> ParametricEqBandListModel::getParamChangeAssignmentParameters() const
{
    std::vector<QVariant> parameters;
    if (mEqType == FIVEBAND) {
        for (const ParametricEqBandModel* band : mBands) {
            parameters.push_back(QVariant::fromValue(band->getBypassParameter()));
            parameters.push_back(QVariant::fromValue(band->getFilterTypeParameter()));
            // These follow the band's current filter type, so a list fetched before a type change
            // is out of date; the constructor's handler announces that.
            const std::vector<QVariant> bound = band->getTypeBoundParameters();
            parameters.insert(parameters.end(), bound.begin(), bound.end());
        }
        // The level belongs to the whole unit, so it comes once, after the bands. It may be a null
        // entry, which callers must expect.
        parameters.push_back(QVariant::fromValue(
            mParametersModel != nullptr ? mParametersModel->parametricEqLevel() : nullptr));
        return parameters;
    }
    for (const ParametricEqBandModel* band : mBands) {
        const std::vector<QVariant> all = band->getAllParameters();
        parameters.insert(parameters.end(), all.begin(), all.end());
    }
    return parameters;
}

std::vector<QVariant> ParametricEqBandListModel::getExpAssignmentParameters() const
{
    std::vector<QVariant> parameters = getParamChangeAssignmentParameters();
    // Removal keeps the remaining order and also drops null entries, such as an absent level.
    parameters.erase(std::remove_if(parameters.begin(), parameters.end(),
                                    [](const QVariant& entry) { return !isKnob(entry); }),
                     parameters.end());
    return parameters;
}

void registerParametricEqBandListModelQmlType()
{
    qmlRegisterUncreatableType<ParametricEqBandListModel>("com.quarne.ParametricEq", 1, 0,
                                                          "ParametricEqBandListModel", QString());
}
