#include "signal-chain/BypassParameter.h"

#include "log/Logger.h"

#include <string>
#include <utility>

BypassParameter::BypassParameter(ParameterServiceData serviceData,
                                 const zorv::TwoPositionSwitchControlData& controlData)
    : AbstractParameter(std::move(serviceData), controlData), mToggled(controlData.displayData.state)
{
    mDisplayData = controlData.displayData;
}

bool BypassParameter::isToggled() const
{
    return mToggled;
}

void BypassParameter::setToggledState(bool toggled)
{
    if (toggled == mToggled) {
        return;
    }
    mToggled = toggled;
    emit toggledChanged(mToggled);
    emit updateRequested(zorv::TwoPositionSwitchDisplayData{zorv::DisplayNames{}, toggled});
}

void BypassParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool /*isLocal*/)
{
    mDisplayData = data;
    const auto* bypass = std::get_if<zorv::TwoPositionSwitchDisplayData>(&data);
    if (bypass == nullptr) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Bypass: The received update doesn't match the parameter type: "
                            "zorv::DisplayDataVariant index is " +
                                std::to_string(data.index()) + " but 3 is expected");
        return;
    }
    if (bypass->state != mToggled) {
        mToggled = bypass->state;
        emit toggledChanged(mToggled);
    }
}
