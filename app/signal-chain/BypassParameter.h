#pragma once

#include "signal-chain/AbstractParameter.h"

#include "shell/ConfirmationTimer.h"

// A node's on/off state (its "bypass" control). A user's flip shows at once. For most nodes it stays: the
// device library drops the device's report of a change made here, so only a refusal can come. The refusal
// names no parameter: the flip goes back only when the device's account of the preset, asked for after
// it, says the device holds the other state. An effects loop's bypass is a preset setting that
// the device reports back: its flip is pending until that report, and goes back when it does not come in
// the confirmation time. The device's updates move the state whenever they differ.
class BypassParameter : public AbstractParameter
{
    Q_OBJECT
    Q_PROPERTY(bool toggled READ isToggled WRITE setToggledState NOTIFY toggledChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)
    // A flip made here that the device has not reported since, pending or not.
    Q_PROPERTY(bool unreported READ isUnreported NOTIFY unreportedChanged)

public:
    // With `awaitsReport` a flip waits for the device's report (an effects loop's bypass).
    BypassParameter(ParameterServiceData serviceData, const zorv::TwoPositionSwitchControlData& controlData,
                    bool awaitsReport = false);

    bool isToggled() const;
    Q_INVOKABLE void setToggledState(bool toggled);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;
    void handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted) override;
    void handleAccountNotConfirmed() override;
    void handleChangeConfirmed(bool settled) override;

    bool isPending() const;
    bool isUnreported() const;
    // How long a flip that awaits the device's report waits before it goes back.
    void setConfirmationTimeout(int milliseconds);

signals:
    void toggledChanged(bool toggled);
    void pendingChanged(bool pending);
    void unreportedChanged(bool unreported);
    // A flip went back because the device did not report it in time; or, for a flip that nothing confirms,
    // the device's account asked for after a refusal did not come in time (the flip stays as sent).
    void notConfirmed();
    // A flip went back because the device refused it: its account of the preset holds the other state.
    void refused();

private:
    void setPending(bool pending);
    void setUnreported(bool unreported);
    void returnToReported();

    bool mToggled;
    // What the device last reported, which a flip it did not take goes back to.
    bool mReported;
    bool mAwaitsReport;
    bool mPending = false;
    bool mUnreported = false;
    ConfirmationTimer mConfirmation;
};
