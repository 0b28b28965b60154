#pragma once

#include "signal-chain/CabinetParametersModel.h"

#include "signal-chain/SwitchParameter.h"

#include <string>

// The second cabinet, which the user switches on and off and blends with the first. Its enabled state is
// the enable switch's position, so it follows the device rather than the last request.
class Cabinet2ParametersModel : public CabinetParametersModel
{
    Q_OBJECT
    Q_PROPERTY(KnobParameter* blend READ blend CONSTANT)
    // The switch behind `enabled`, whose notes (refused, not confirmed) the on/off button says.
    Q_PROPERTY(SwitchParameter* enableSwitch READ getCabEnabledParameter CONSTANT)

public:
    inline static const std::string kBlendParamId = "dualcabblend";
    inline static const std::string kCabEnabledParamId = "cabsim2enabled";

    Cabinet2ParametersModel();

    KnobParameter* blend() const;
    SwitchParameter* getCabEnabledParameter() const;

    bool enabled() const override;
    // Asks the device through the enable switch; without the switch nothing happens.
    void setEnabled(bool enabled) override;
    void addParameter(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter) override;
};
