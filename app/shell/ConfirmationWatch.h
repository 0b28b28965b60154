#pragma once

#include "shell/ConfirmationTimer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// Watches one setting a view asked the device to change. The view binds `value` to what the model holds
// (the device's word) and calls `expect` with what it asked for; when the value has not become that within
// `timeout` milliseconds, `unconfirmed` turns true, until the value arrives or the next request. A request
// for a step, whose outcome the view does not know, waits for any change (`expectChange`). Where the model
// shows a request at once, the view binds `value` to what the device itself last reported, so that silence
// says the request was not confirmed. Only a model that shows a request at once and has no report of the
// device's own to give is watched with `holdUntilTimeout`: the request counts as confirmed if the value still
// holds it when the time is up.
//
// A request the device refuses ends at once: `refuse` ends the wait with `refused` true (and `refusalText`
// to say so) instead of waiting for the time to run out. A watch handed the model it writes to
// (`refusals`) and the name of the setting it watches (`setting`) ends so on its own when that model emits
// changeRefused(QString) with that name while the watch waits (or stays unconfirmed); a refusal heard while
// no request of its own is open is another request's. Its time is a ConfirmationTimer's, which a test can
// hold. GUI thread only.
class ConfirmationWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(
        bool holdUntilTimeout READ holdUntilTimeout WRITE setHoldUntilTimeout NOTIFY holdUntilTimeoutChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(bool unconfirmed READ unconfirmed NOTIFY unconfirmedChanged)
    Q_PROPERTY(QObject* refusals READ refusals WRITE setRefusals NOTIFY refusalsChanged)
    Q_PROPERTY(QString setting READ setting WRITE setSetting NOTIFY settingChanged)
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)
    Q_PROPERTY(QString refusalText READ refusalText WRITE setRefusalText NOTIFY refusalTextChanged)

public:
    static constexpr int kDefaultTimeout = ConfirmationTimer::kDefaultTimeout;

    explicit ConfirmationWatch(QObject* parent = nullptr);
    ~ConfirmationWatch() override;

    QVariant value() const { return mValue; }
    void setValue(const QVariant& value);
    int timeout() const { return mTimer.interval(); }
    void setTimeout(int milliseconds);
    bool holdUntilTimeout() const { return mHoldUntilTimeout; }
    void setHoldUntilTimeout(bool hold);
    bool pending() const { return mPending; }
    bool unconfirmed() const { return mUnconfirmed; }

    Q_INVOKABLE void expect(const QVariant& wanted);
    Q_INVOKABLE void expectChange();
    // The device refused the request: its wait ends at once, neither pending nor unconfirmed but `refused`,
    // and the view says the refusal instead. False, changing nothing, when no request was waiting or left
    // unconfirmed.
    Q_INVOKABLE bool refuse();

    QObject* refusals() const { return mRefusals; }
    void setRefusals(QObject* refusals);
    QString setting() const { return mSetting; }
    void setSetting(const QString& setting);
    bool refused() const { return mRefused; }
    QString refusalText() const { return mRefusalText; }
    void setRefusalText(const QString& text);

signals:
    void valueChanged(const QVariant& value);
    void timeoutChanged(int milliseconds);
    void holdUntilTimeoutChanged(bool hold);
    void pendingChanged(bool pending);
    void unconfirmedChanged(bool unconfirmed);
    void refusalsChanged(QObject* refusals);
    void settingChanged(const QString& setting);
    void refusedChanged(bool refused);
    void refusalTextChanged(const QString& text);

private slots:
    void onChangeRefused(const QString& setting);

private:
    void start(const QVariant& wanted, bool anyChange);
    void setPending(bool pending);
    void setUnconfirmed(bool unconfirmed);
    bool holdsRequest() const;
    void timeUp();
    void setRefused(bool refused);

    QVariant mValue;
    QVariant mWanted;
    QVariant mBefore;
    bool mAnyChange = false;
    bool mHoldUntilTimeout = false;
    bool mPending = false;
    bool mUnconfirmed = false;
    ConfirmationTimer mTimer;
    QPointer<QObject> mRefusals;
    QMetaObject::Connection mRefusalConnection;
    QString mSetting;
    bool mRefused = false;
    QString mRefusalText = tr("The device refused the change");
};
