#pragma once

#include "signal-chain/AbstractParameter.h"

#include <QString>
#include <QUrl>

// A control drawn with a name, a value text and images. The names, ids and furniture images are fixed at
// construction; the value texts and the control image follow the control's state.
class AbstractRegularParameter : public AbstractParameter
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
    // The device refused a change made here: its account of the preset, asked for after the refusal, moved
    // the control back. Said until the next change made here or the device's next report.
    Q_PROPERTY(bool refused READ isRefused NOTIFY refusedChanged)
    // The device's account of a change made here, asked for after a refusal, did not come in its time: the
    // control shows what was sent, which the device may not hold. Said until the next change made here or
    // the device's next word on the control.
    Q_PROPERTY(bool unconfirmed READ isUnconfirmed NOTIFY unconfirmedChanged)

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
    bool isRefused() const { return mRefused; }
    bool isUnconfirmed() const { return mUnconfirmed; }

    // Marks the control refused when the account of a change made here changes the value it shows.
    void handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted) override;
    void handleAccountNotConfirmed() override;
    void handleChangeConfirmed(bool settled) override;

    // The ids to look artwork up with: the placeholder block's when the unit has none of its own.
    QString uiQuarneId() const;
    QString uiParameterId() const;

signals:
    void valueChanged(QString value);
    void shortValueChanged(QString shortValue);
    void controlChanged(QUrl control);
    void refusedChanged(bool refused);
    void unconfirmedChanged(bool unconfirmed);

protected:
    // A change made here: the notes go, and the device has yet to tell its fate.
    void changedHere();
    // The device's word on the control (its report): the notes go, and nothing of ours awaits its fate.
    void deviceSpoke();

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

private:
    void setRefused(bool refused);
    void setUnconfirmed(bool unconfirmed);

    bool mRefused = false;
    bool mUnconfirmed = false;
    // Changed here since the device's last word on the control (a report, an account, or the echo of the
    // last change sent).
    bool mChangedHere = false;
    // While an account is taken: its report leaves the notes to the account.
    bool mTakingAccount = false;
};
