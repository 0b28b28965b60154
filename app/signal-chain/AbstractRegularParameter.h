#pragma once

#include "signal-chain/AccountedParameter.h"

#include <QString>
#include <QUrl>

// A control drawn with a name, a value text and images. The names, ids and furniture images are fixed at
// construction; the value texts and the control image follow the control's state.
class AbstractRegularParameter : public AccountedParameter
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString shortName READ getShortName CONSTANT)
    Q_PROPERTY(QString value READ getValue NOTIFY valueChanged)
    // The value as a player reads it, with its unit where it has one ("1000 Hz", "-6.0 dB"): what a view
    // shows beside its control. `value` stays the bare number, which the entry fields read and compare.
    Q_PROPERTY(QString displayText READ getDisplayText NOTIFY valueChanged)
    Q_PROPERTY(QString shortValue READ getShortValue NOTIFY shortValueChanged)
    Q_PROPERTY(QString quarneId READ getQuarneId CONSTANT)
    Q_PROPERTY(QString parameterId READ getParameterId CONSTANT)
    Q_PROPERTY(QUrl control READ getControl NOTIFY controlChanged)
    Q_PROPERTY(QUrl legend READ getLegend CONSTANT)
    Q_PROPERTY(QUrl shadow READ getShadow CONSTANT)
    Q_PROPERTY(bool isLabelHidden READ isLabelHidden CONSTANT)

public:
    // With `panelAssets` the legend, shadow and label visibility come from the unit's panel artwork.
    AbstractRegularParameter(ParameterServiceData serviceData, const zorv::ControlDataVariant& controlData,
                             bool panelAssets);

    QString getName() const;
    QString getShortName() const;
    QString getValue() const;
    virtual QString getDisplayText() const;
    QString getShortValue() const;
    // The unit id as it was when the parameter was made.
    QString getQuarneId() const;
    QString getParameterId() const;
    QUrl getControl() const;
    QUrl getLegend() const;
    QUrl getShadow() const;
    bool isLabelHidden() const;

    // Marks the control refused when the account of a change made here changes the value it shows.
    void handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted) override;

    // The ids to look artwork up with: the placeholder block's when the unit has none of its own.
    QString uiQuarneId() const;
    QString uiParameterId() const;

signals:
    void valueChanged(QString value);
    void shortValueChanged(QString shortValue);
    void controlChanged(QUrl control);

protected:
    QString mQuarneId;
    QString mParameterIdText;
    QString mName;
    QString mShortName;
    bool mPanelAssets;
    // Always a text the unit catalogue made; this class never formats numbers or units itself.
    QString mValue;
    QString mShortValue;
    QUrl mControl;
    QUrl mLegend;
    QUrl mShadow;
    bool mIsLabelHidden = false;
};
