#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

// Fills a row of a footswitch's function list that holds no function. The one placeholder that is not
// frozen marks where the next function can be added; those behind it are frozen. It shows nothing, holds
// no value to send, and refuses edits.
class PlaceholderFootswitchFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(bool frozen READ frozen NOTIFY frozenChanged)

public:
    explicit PlaceholderFootswitchFunction(bool frozen = true, QObject* parent = nullptr);

    bool frozen() const;
    void freeze();
    void defrost();

    QString name() const override;
    QString shortName() const override;
    QString label() const override;
    FootswitchColors::Rgb colorA() const override;
    FootswitchColors::Rgb colorB() const override;
    SwitchTypes::ActivationMethod switchType() const override;
    bool active() const override;
    std::optional<zorv::FootswitchFunction> data() const override;

    void setLabel(const QString& label, DataOrigin origin) override;
    void setColorA(FootswitchColors::Rgb color, DataOrigin origin) override;
    void setColorB(FootswitchColors::Rgb color, DataOrigin origin) override;
    void setSwitchType(SwitchTypes::ActivationMethod method, DataOrigin origin) override;
    void setActive(bool active, DataOrigin origin) override;

signals:
    void frozenChanged(bool state);

private:
    bool mFrozen;
};
