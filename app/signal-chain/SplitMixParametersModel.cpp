/*
 * Owns the parameters of a split or mix point in a map keyed by id. The four getters share knob(),
 * while updates are forwarded to whichever parameter has the id. The QML properties are CONSTANT,
 * so parameters must be added before QML first reads them.
 */
#include "signal-chain/SplitMixParametersModel.h"

#include <QQmlEngine>

#include <utility>

SplitMixParametersModel::SplitMixParametersModel(QObject* parent) : QObject(parent)
{
    mParameters.max_load_factor(1.0f);
}

SplitMixParametersModel::~SplitMixParametersModel() = default;

KnobParameter* SplitMixParametersModel::getLevelA() const
{
    return knob(kLevelAId);
}

KnobParameter* SplitMixParametersModel::getPanA() const
{
    return knob(kPanAId);
}

KnobParameter* SplitMixParametersModel::getLevelB() const
{
    return knob(kLevelBId);
}

KnobParameter* SplitMixParametersModel::getPanB() const
{
    return knob(kPanBId);
}

void SplitMixParametersModel::addParameter(const zorv::ParameterId& id,
                                           std::unique_ptr<AbstractParameter> parameter)
{
    // handleUpdate() dereferences entries unchecked, so null must never enter the map.
    if (parameter == nullptr) {
        return;
    }
    // The map's unique_ptr is the sole owner; the QML engine must not collect the object as well.
    QQmlEngine::setObjectOwnership(parameter.get(), QQmlEngine::CppOwnership);
    mParameters.try_emplace(id, std::move(parameter));
}

void SplitMixParametersModel::handleUpdate(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data,
                                           bool isLocal)
{
    const auto found = mParameters.find(id);
    if (found != mParameters.end()) {
        found->second->handleUpdate(data, isLocal);
    }
}

// True for a held parameter of another type too, where knob() gives null.
bool SplitMixParametersModel::containsParam(const std::string& id) const
{
    return mParameters.count(id) != 0;
}

KnobParameter* SplitMixParametersModel::knob(const std::string& id) const
{
    const auto found = mParameters.find(id);
    return found != mParameters.end() ? qobject_cast<KnobParameter*>(found->second.get()) : nullptr;
}
