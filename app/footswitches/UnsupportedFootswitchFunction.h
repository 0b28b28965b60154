#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

// Shows a function of a kind the editor does not edit (tap, tap tuner, tuner, mode), holding the value the
// device reported. Its label, colours and switch type stay as the device set them.
class UnsupportedFootswitchFunction : public AbstractFootswitchFunction
{
    Q_OBJECT

public:
    explicit UnsupportedFootswitchFunction(const zorv::FootswitchFunction& data, QObject* parent = nullptr);

    void setLabel(const QString& label, DataOrigin origin) override;
    void setColorA(FootswitchColors::Rgb color, DataOrigin origin) override;
    void setColorB(FootswitchColors::Rgb color, DataOrigin origin) override;
    void setSwitchType(SwitchTypes::ActivationMethod method, DataOrigin origin) override;
};
