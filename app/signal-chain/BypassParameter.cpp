#include "signal-chain/BypassParameter.h"

#include "log/Logger.h"
#include "shell/ConfirmationWatch.h"

#include <string>
#include <utility>

BypassParameter::BypassParameter(ParameterServiceData serviceData,
                                 const zorv::TwoPositionSwitchControlData& controlData)
    : AbstractParameter(std::move(serviceData), controlData), mToggled(controlData.displayData.state),
      mReported(controlData.displayData.state)
{
    mDisplayData = controlData.displayData;
    mConfirmation.setSingleShot(true);
    mConfirmation.setInterval(ConfirmationWatch::kDefaultTimeout);
    connect(&mConfirmation, &QTimer::timeout, this, [this] {
        if (mToggled != mReported) {
            mToggled = mReported;
            emit toggledChanged(mToggled);
        }
        emit notConfirmed();
        setPending(false);
    });
}

bool BypassParameter::isToggled() const
{
    return mToggled;
}

bool BypassParameter::isPending() const
{
    return mPending;
}

void BypassParameter::setConfirmationTimeout(int milliseconds)
{
    mConfirmation.setInterval(milliseconds);
}

void BypassParameter::setPending(bool pending)
{
    if (pending == mPending) {
        return;
    }
    mPending = pending;
    emit pendingChanged(mPending);
}

void BypassParameter::setToggledState(bool toggled)
{
    if (toggled == mToggled) {
        return;
    }
    mToggled = toggled;
    emit toggledChanged(mToggled);
    setPending(true);
    mConfirmation.start();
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
    mReported = bypass->state;
    mConfirmation.stop();
    setPending(false);
    if (bypass->state != mToggled) {
        mToggled = bypass->state;
        emit toggledChanged(mToggled);
    }
}
