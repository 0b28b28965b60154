#include "shell/ConfirmationWatch.h"

ConfirmationWatch::ConfirmationWatch(QObject* parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kDefaultTimeout);
    connect(&mTimer, &QTimer::timeout, this, [this] {
        if (!mPending)
            return;
        setPending(false);
        setUnconfirmed(true);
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

void ConfirmationWatch::expect(const QVariant& wanted)
{
    start(wanted, false);
}

void ConfirmationWatch::expectChange()
{
    start({}, true);
}

void ConfirmationWatch::start(const QVariant& wanted, bool anyChange)
{
    mWanted = wanted;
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
