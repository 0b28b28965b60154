/*
 * Holds one cabinet's parameter objects in a map by id and gives the editor typed access to them.
 * mIds says which id plays which role, so a subclass serves another cabinet by passing other ids.
 * Device data enters through handleUpdate or handleDeviceAccount, is forwarded to the object with
 * that id, and refreshes the microphone text when it concerned position or distance. The accessors
 * look the object up on each call, so they return null before addParameter supplies it and after
 * clear.
 */
#include "signal-chain/CabinetParametersModel.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>

namespace {

// Matches the value exactly, upper and lower case included; an unknown value gives an empty
// string, which makes the whole microphone text empty.
QString micPositionLabel(const QString& value)
{
    static const std::vector<std::pair<QString, QString>> kLabels = {
        {QStringLiteral("cap"), QStringLiteral("CAP")},
        {QStringLiteral("capEdge"), QStringLiteral("CAP EDGE")},
        {QStringLiteral("cone"), QStringLiteral("CONE")},
        {QStringLiteral("coneEdge"), QStringLiteral("CONE EDGE")}};
    for (const auto& [text, label] : kLabels) {
        if (text == value) {
            return label;
        }
    }
    return QString();
}

QString micDistanceLabel(const QString& value)
{
    // Drops the unit from the value, as in "0.5 in" to "0.5", because micPositionDisplayString
    // adds its own inch mark.
    static const std::vector<std::pair<QString, QString>> kLabels = {
        {QStringLiteral("0 in"), QStringLiteral("0")}, {QStringLiteral("0.5 in"), QStringLiteral("0.5")},
        {QStringLiteral("1 in"), QStringLiteral("1")}, {QStringLiteral("2 in"), QStringLiteral("2")},
        {QStringLiteral("3 in"), QStringLiteral("3")}, {QStringLiteral("4 in"), QStringLiteral("4")},
        {QStringLiteral("5 in"), QStringLiteral("5")}, {QStringLiteral("6 in"), QStringLiteral("6")}};
    for (const auto& [text, label] : kLabels) {
        if (text == value) {
            return label;
        }
    }
    return QString();
}

} // namespace

CabinetParametersModel::CabinetParametersModel()
    : CabinetParametersModel(
          ParameterIds{"micposition", "micdistance", "mic", "micaxis", "cabsimid", "hpf", "lpf", "pancab1"})
{
}

CabinetParametersModel::CabinetParametersModel(ParameterIds ids) : mIds(std::move(ids))
{
    mParameters.max_load_factor(1.0f);
}

CabinetParametersModel::~CabinetParametersModel() = default;

CabinetParameter* CabinetParametersModel::cabinet() const
{
    return parameterAs<CabinetParameter>(mIds.cabinet);
}

MultiParameter* CabinetParametersModel::microphone() const
{
    return parameterAs<MultiParameter>(mIds.microphone);
}

MultiParameter* CabinetParametersModel::micAxis() const
{
    return parameterAs<MultiParameter>(mIds.micAxis);
}

MultiParameter* CabinetParametersModel::micPosition() const
{
    return parameterAs<MultiParameter>(mIds.micPosition);
}

MultiParameter* CabinetParametersModel::micDistance() const
{
    return parameterAs<MultiParameter>(mIds.micDistance);
}

KnobParameter* CabinetParametersModel::lowCutFilter() const
{
    return parameterAs<KnobParameter>(mIds.lowCutFilter);
}

KnobParameter* CabinetParametersModel::highCutFilter() const
{
    return parameterAs<KnobParameter>(mIds.highCutFilter);
}

KnobParameter* CabinetParametersModel::pan() const
{
    return parameterAs<KnobParameter>(mIds.pan);
}

std::vector<QVariant> CabinetParametersModel::frequencyParameters() const
{
    return {QVariant::fromValue(lowCutFilter()), QVariant::fromValue(highCutFilter())};
}

int CabinetParametersModel::currentMicPositionIndex() const
{
    const MultiParameter* parameter = micPosition();
    return parameter != nullptr ? parameter->getSelectedIndex() : 0;
}

int CabinetParametersModel::currentMicDistanceIndex() const
{
    const MultiParameter* parameter = micDistance();
    return parameter != nullptr ? parameter->getSelectedIndex() : 0;
}

QString CabinetParametersModel::micPositionDisplayString() const
{
    const MultiParameter* position = micPosition();
    const MultiParameter* distance = micDistance();
    if (position == nullptr || distance == nullptr) {
        return QString();
    }
    const QString positionLabel = micPositionLabel(position->getValue());
    const QString distanceLabel = micDistanceLabel(distance->getValue());
    // With "cone" and "3 in" the labels are "CONE" and "3", giving "CONE: 3''"; one half is not
    // shown without the other.
    if (positionLabel.isEmpty() || distanceLabel.isEmpty()) {
        return QString();
    }
    return positionLabel + QStringLiteral(": ") + distanceLabel + QStringLiteral("''");
}

// This base has no switch to consult, so it reports true and setEnabled below ignores its
// argument; a subclass that can be turned off overrides both.
bool CabinetParametersModel::enabled() const
{
    return true;
}

void CabinetParametersModel::setEnabled(bool /*enabled*/) {}

void CabinetParametersModel::addParameter(const zorv::ParameterId& id,
                                          std::unique_ptr<AbstractParameter> parameter)
{
    if (parameter == nullptr) {
        return;
    }
    // The map's unique_ptr deletes the object, so the QML engine must not delete it too.
    QQmlEngine::setObjectOwnership(parameter.get(), QQmlEngine::CppOwnership);
    // try_emplace leaves the pointer unmoved when the id is taken, so the newcomer dies with the
    // argument and pointers to the first object stay valid.
    mParameters.try_emplace(id, std::move(parameter));
}

void CabinetParametersModel::setMicPositionByIndex(int index)
{
    if (MultiParameter* parameter = micPosition()) {
        // With four positions the range is 0 to 3, so -1 becomes 0 and 7 becomes 3. No text signal
        // is sent here; handleUpdate and handleDeviceAccount send it.
        parameter->setSelectedIndex(std::clamp(index, 0, kMicPositionCount - 1));
    }
}

void CabinetParametersModel::setMicDistanceByIndex(int index)
{
    if (MultiParameter* parameter = micDistance()) {
        parameter->setSelectedIndex(std::clamp(index, 0, kMicDistanceCount - 1));
    }
}

void CabinetParametersModel::handleDeviceAccount(const zorv::ParameterId& id,
                                                 const zorv::DisplayDataVariant& data, bool accounted)
{
    const auto found = mParameters.find(id);
    if (found == mParameters.end()) {
        return;
    }
    found->second->handleDeviceAccount(data, accounted);
    if (id == mIds.micPosition || id == mIds.micDistance) {
        emit updateMicPositionDisplayString();
    }
}

void CabinetParametersModel::handleAccountNotConfirmed()
{
    // A slot reached from here must not add or clear parameters, because either can invalidate the
    // iterator this loop holds.
    for (const auto& entry : mParameters) {
        entry.second->handleAccountNotConfirmed();
    }
}

void CabinetParametersModel::handleUpdate(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data,
                                          bool isLocal)
{
    const auto found = mParameters.find(id);
    if (found == mParameters.end()) {
        return;
    }
    found->second->handleUpdate(data, isLocal);
    // Sent after the object took the data, so a slot that rereads micPositionDisplayString gets
    // the new text.
    if (id == mIds.micPosition || id == mIds.micDistance) {
        emit updateMicPositionDisplayString();
    }
}

void CabinetParametersModel::clear()
{
    // Moved out first, so that a slot the destruction reaches finds the model already empty.
    auto parameters = std::move(mParameters);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    mParameters.clear();
    parameters.clear();
    emit enabledChanged(false);
}

bool CabinetParametersModel::containsParam(const zorv::ParameterId& id) const
{
    return mParameters.count(id) != 0;
}

AbstractParameter* CabinetParametersModel::getParameter(const zorv::ParameterId& id) const
{
    const auto found = mParameters.find(id);
    return found != mParameters.end() ? found->second.get() : nullptr;
}
