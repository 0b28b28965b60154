#include "signal-chain/BypassParameter.h"

#include "log/Logger.h"

#include <string>
#include <utility>

BypassParameter::BypassParameter(ParameterServiceData serviceData,
                                 const zorv::TwoPositionSwitchControlData& controlData, bool awaitsReport)
    : AbstractParameter(std::move(serviceData), controlData), mToggled(controlData.displayData.state),
      mReported(controlData.displayData.state), mAwaitsReport(awaitsReport)
{
    mDisplayData = controlData.displayData;
    connect(&mConfirmation, &ConfirmationTimer::timeout, this, [this] {
        returnToReported();
        emit notConfirmed();
        setPending(false);
        setUnreported(false);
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

bool BypassParameter::isUnreported() const
{
    return mUnreported;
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

void BypassParameter::setUnreported(bool unreported)
{
    if (unreported == mUnreported) {
        return;
    }
    mUnreported = unreported;
    emit unreportedChanged(mUnreported);
}

void BypassParameter::returnToReported()
{
    if (mToggled != mReported) {
        mToggled = mReported;
        emit toggledChanged(mToggled);
    }
}

void BypassParameter::setToggledState(bool toggled)
{
    if (toggled == mToggled) {
        return;
    }
    mToggled = toggled;
    emit toggledChanged(mToggled);
    setUnreported(true);
    if (mAwaitsReport) {
        setPending(true);
        mConfirmation.start();
    }
    emit updateRequested(zorv::TwoPositionSwitchDisplayData{zorv::DisplayNames{}, toggled});
}

void BypassParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal)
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
    // The device library's own echo of a change made here is not the device's word: it is shown, but
    // neither ends a wait nor becomes what a refusal goes back to.
    if (!isLocal) {
        mReported = bypass->state;
        mConfirmation.stop();
        setPending(false);
        setUnreported(false);
    }
    if (bypass->state != mToggled) {
        mToggled = bypass->state;
        emit toggledChanged(mToggled);
    }
}

void BypassParameter::handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted)
{
    const auto* bypass = std::get_if<zorv::TwoPositionSwitchDisplayData>(&data);
    // A loop's bypass does not go through the parameter changes the refusal is about.
    if (mAwaitsReport || bypass == nullptr) {
        handleUpdate(data, false);
        return;
    }
    mDisplayData = data;
    mReported = bypass->state;
    const bool moved = mReported != mToggled;
    returnToReported();
    if (!accounted) {
        // Nobody flipped it here (the device's own panel did), or the flip came after the request and the
        // account holds it already: the state follows without a word.
        if (moved) {
            setUnreported(false);
        }
        return;
    }
    // Said before the flip counts as reported, so that the views still know where it was asked.
    if (moved) {
        emit refused();
    }
    setUnreported(false);
}

void BypassParameter::handleChangeConfirmed(bool settled)
{
    // The device's echo of the last flip made here: it holds the state shown, which a refusal's account
    // goes back from. A loop's bypass is confirmed by its report instead.
    if (mAwaitsReport || !settled) {
        return;
    }
    mReported = mToggled;
    setUnreported(false);
}

void BypassParameter::handleAccountNotConfirmed()
{
    // A loop's flip has a wait of its own.
    if (!mAwaitsReport && mUnreported) {
        emit notConfirmed();
    }
}
