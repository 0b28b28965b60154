#pragma once

#include "signal-chain/AbstractParameter.h"

#include <QTimer>

// A node's on/off state (its "bypass" control). A user's flip shows at once, as pending; the device's updates
// move it whenever they differ, and a flip the device does not report within the confirmation time goes back
// to what the device last reported.
class BypassParameter : public AbstractParameter
{
    Q_OBJECT
    Q_PROPERTY(bool toggled READ isToggled WRITE setToggledState NOTIFY toggledChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)

public:
    BypassParameter(ParameterServiceData serviceData, const zorv::TwoPositionSwitchControlData& controlData);

    bool isToggled() const;
    Q_INVOKABLE void setToggledState(bool toggled);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;

    bool isPending() const;
    // How long a flip waits for the device's report before it goes back.
    void setConfirmationTimeout(int milliseconds);

signals:
    void toggledChanged(bool toggled);
    void pendingChanged(bool pending);
    // A flip went back because the device did not report it in time.
    void notConfirmed();

private:
    void setPending(bool pending);

    bool mToggled;
    // What the device last reported, which an unconfirmed flip goes back to.
    bool mReported;
    bool mPending = false;
    QTimer mConfirmation;
};
