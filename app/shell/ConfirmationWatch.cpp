#include "shell/ConfirmationWatch.h"

ConfirmationWatch::ConfirmationWatch(QObject* parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kDefaultTimeout);
    connect(&mTimer, &QTimer::timeout, this, [this] {
        if (!mPending)
            return;
        setPending(false);
        setUnconfirmed(!(mHoldUntilTimeout && holdsRequest()));
    });
}

void ConfirmationWatch::setValue(const QVariant& value)
{
    if (value == mValue)
        return;
    mValue = value;
    emit valueChanged(mValue);
    // The device's word arrives: the wanted value (or, for a step, any new value) confirms the request.
    if ((mPending || mUnconfirmed) && (mAnyChange || mValue == mWanted)) {
        // A model that shows the request at once may still take it back: judged when the time is up.
        if (mPending && mHoldUntilTimeout)
            return;
        mTimer.stop();
        setPending(false);
        setUnconfirmed(false);
    }
}

void ConfirmationWatch::setTimeout(int milliseconds)
{
    if (milliseconds == mTimer.interval() || milliseconds < 0)
        return;
    mTimer.setInterval(milliseconds);
    emit timeoutChanged(milliseconds);
}

void ConfirmationWatch::setHoldUntilTimeout(bool hold)
{
    if (hold == mHoldUntilTimeout)
        return;
    mHoldUntilTimeout = hold;
    emit holdUntilTimeoutChanged(hold);
}

bool ConfirmationWatch::holdsRequest() const
{
    return mAnyChange ? mValue != mBefore : mValue == mWanted;
}

void ConfirmationWatch::expect(const QVariant& wanted)
{
    start(wanted, false);
}

void ConfirmationWatch::expectChange()
{
    start({}, true);
}

bool ConfirmationWatch::refuse()
{
    if (!mPending && !mUnconfirmed)
        return false;
    mTimer.stop();
    setPending(false);
    setUnconfirmed(false);
    return true;
}

void ConfirmationWatch::start(const QVariant& wanted, bool anyChange)
{
    mWanted = wanted;
    mBefore = mValue;
    mAnyChange = anyChange;
    setUnconfirmed(false);
    if (!anyChange && mValue == wanted) {
        mTimer.stop();
        setPending(false);
        return;
    }
    setPending(true);
    mTimer.start();
}

void ConfirmationWatch::setPending(bool pending)
{
    if (pending == mPending)
        return;
    mPending = pending;
    emit pendingChanged(mPending);
}

void ConfirmationWatch::setUnconfirmed(bool unconfirmed)
{
    if (unconfirmed == mUnconfirmed)
        return;
    mUnconfirmed = unconfirmed;
    emit unconfirmedChanged(mUnconfirmed);
}
