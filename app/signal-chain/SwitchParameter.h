#pragma once

#include "signal-chain/AbstractRegularParameter.h"

#include <QString>

#include <vector>

// A two- or three-position switch. A user's flip is only a request: the switch moves with the update the
// device library publishes for it at once, and goes back when the device's account of the preset, asked
// for after a refusal, says otherwise.
class SwitchParameter : public AbstractRegularParameter
{
    Q_OBJECT
    Q_PROPERTY(std::vector<QString> values READ getValues NOTIFY valuesChanged)
    Q_PROPERTY(int position READ getPosition WRITE setPosition NOTIFY positionChanged)

public:
    SwitchParameter(ParameterServiceData serviceData, const zorv::TwoPositionSwitchControlData& controlData,
                    bool panelAssets);
    SwitchParameter(ParameterServiceData serviceData, const zorv::ThreePositionSwitchControlData& controlData,
                    bool panelAssets);

    std::vector<QString> getValues() const;
    int getPosition() const;
    int positionsAmount() const;

    void setPosition(int position);
    Q_INVOKABLE bool setPositionByValue(const QString& value);

    void requestUpdateTwoPositionSwitch(int position);
    void requestUpdateThreePositionSwitch(int position);

    void reset(const std::string& displayText, const std::vector<zorv::DisplayNames>& items, int position);
    void applyUpdate(int position, const QString& displayText, bool notify);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;

signals:
    void valuesChanged(std::vector<QString> values);
    void positionChanged(int position);

private:
    using RequestUpdate = void (SwitchParameter::*)(int);

    SwitchParameter(ParameterServiceData serviceData, const zorv::ControlDataVariant& controlData,
                    bool panelAssets, RequestUpdate requestUpdate);
    bool isTwoPosition() const;
    int clampedPosition(int position) const;

    std::vector<QString> mValues;
    RequestUpdate mRequestUpdate;
    int mPosition = 0;
};
