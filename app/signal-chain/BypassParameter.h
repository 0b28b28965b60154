#pragma once

#include "signal-chain/AbstractParameter.h"

// A node's on/off state (its "bypass" control). A user's flip shows at once; the device's updates move it
// whenever they differ.
class BypassParameter : public AbstractParameter
{
    Q_OBJECT
    Q_PROPERTY(bool toggled READ isToggled WRITE setToggledState NOTIFY toggledChanged)

public:
    BypassParameter(ParameterServiceData serviceData, const zorv::TwoPositionSwitchControlData& controlData);

    bool isToggled() const;
    Q_INVOKABLE void setToggledState(bool toggled);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;

signals:
    void toggledChanged(bool toggled);

private:
    bool mToggled;
};
