/*
 * Binds the shared cabinet model to the second cabinet's parameter ids and ties its enabled state
 * to a switch held in the same map. Setting the state only moves that switch; enabledChanged
 * follows from the switch's positionChanged, which addParameter connects when the switch arrives.
 */
#include "signal-chain/Cabinet2ParametersModel.h"

#include <utility>

Cabinet2ParametersModel::Cabinet2ParametersModel()
    : CabinetParametersModel(ParameterIds{"micpositioncab2", "micdistancecab2", "miccab2", "micaxiscab2",
                                          "cab2simid", "hpfcab2", "lpfcab2", "pancab2"})
{
}

KnobParameter* Cabinet2ParametersModel::blend() const
{
    return parameterAs<KnobParameter>(kBlendParamId);
}

SwitchParameter* Cabinet2ParametersModel::getCabEnabledParameter() const
{
    return parameterAs<SwitchParameter>(kCabEnabledParamId);
}

bool Cabinet2ParametersModel::enabled() const
{
    const SwitchParameter* enable = getCabEnabledParameter();
    return enable != nullptr && enable->getPosition() == 1;
}

void Cabinet2ParametersModel::setEnabled(bool enabled)
{
    if (SwitchParameter* enable = getCabEnabledParameter()) {
        enable->setPosition(enabled ? 1 : 0);
    }
}

void Cabinet2ParametersModel::addParameter(const zorv::ParameterId& id,
                                           std::unique_ptr<AbstractParameter> parameter)
{
    // Read before the base call, which would make containsParam true: a second switch under this
    // id is dropped there, and connecting the kept one again would emit enabledChanged twice per
    // move.
    const bool isNewSwitch = id == kCabEnabledParamId && !containsParam(id);
    CabinetParametersModel::addParameter(id, std::move(parameter));
    SwitchParameter* enable = isNewSwitch ? getCabEnabledParameter() : nullptr;
    if (enable == nullptr) {
        return;
    }
    emit enabledChanged(enable->getPosition() == 1);
    connect(enable, &SwitchParameter::positionChanged, this,
            [this](int position) { emit enabledChanged(position == 1); });
}
