#pragma once

#include <QObject>
#include <QTimer>
#include <QVariant>

// Watches one setting a view asked the device to change. The view binds `value` to what the model holds
// (the device's word) and calls `expect` with what it asked for; when the value has not become that within
// `timeout` milliseconds, `unconfirmed` turns true, until the value arrives or the next request. A request
// for a step, whose outcome the view does not know, waits for any change (`expectChange`). A model that shows
// a request at once and takes it back when the device reports otherwise is watched with `holdUntilTimeout`:
// the request counts as confirmed only if the value still holds it when the time is up. A refusal the
// device reports ends the wait at once (`refuse`). GUI thread only.
class ConfirmationWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(
        bool holdUntilTimeout READ holdUntilTimeout WRITE setHoldUntilTimeout NOTIFY holdUntilTimeoutChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(bool unconfirmed READ unconfirmed NOTIFY unconfirmedChanged)

public:
    static constexpr int kDefaultTimeout = 3000;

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
    // The device refused the request: its wait ends at once, neither pending nor unconfirmed, and the view
    // says the refusal instead. False when no request was waiting or left unconfirmed.
    Q_INVOKABLE bool refuse();

    // Time held by a test: one that must look at the pending state, which lasts only the watch's time,
    // holds every watch until it lets them run out. GUI thread only.
    // While held, a request waits for the device however long it takes.
    static void holdForTest(bool hold);
    static bool heldForTest();
    // Every watch waiting now ends as if its time were up; later requests wait as the hold says.
    static void runOutForTest();

signals:
    void valueChanged(const QVariant& value);
    void timeoutChanged(int milliseconds);
    void holdUntilTimeoutChanged(bool hold);
    void pendingChanged(bool pending);
    void unconfirmedChanged(bool unconfirmed);

private:
    void start(const QVariant& wanted, bool anyChange);
    void setPending(bool pending);
    void setUnconfirmed(bool unconfirmed);
    bool holdsRequest() const;
    void timeUp();

    QVariant mValue;
    QVariant mWanted;
    QVariant mBefore;
    bool mAnyChange = false;
    bool mHoldUntilTimeout = false;
    bool mPending = false;
    bool mUnconfirmed = false;
    QTimer mTimer;
};
