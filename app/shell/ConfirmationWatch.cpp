/*
 * Tracks one request at a time. start() records the wanted value and the one held before, then
 * opens the wait; setValue(), timeUp() or refuse() closes it. A request that ended unconfirmed or
 * refused can still be confirmed by a later value, which clears the flag, while a new request
 * replaces the old one and its flags. The flag setters emit on a real change alone, so repeating a
 * state is silent.
 */
#include "shell/ConfirmationWatch.h"

#include <QMetaMethod>

ConfirmationWatch::ConfirmationWatch(QObject* parent) : QObject(parent)
{
    connect(&mTimer, &ConfirmationTimer::timeout, this, [this] { timeUp(); });
}

ConfirmationWatch::~ConfirmationWatch() = default;

void ConfirmationWatch::timeUp()
{
    if (!mPending)
        return;
    setPending(false);
    // With holdUntilTimeout, value 3 and expect(5): if the value goes to 5 and is back at 3 when
    // the time is up, the request is unconfirmed; if it is still 5, neither flag is set.
    setUnconfirmed(!(mHoldUntilTimeout && holdsRequest()));
}

void ConfirmationWatch::setValue(const QVariant& value)
{
    if (value == mValue)
        return;
    mValue = value;
    emit valueChanged(mValue);
    // The device's word arrives: the wanted value (or, for a step, any new value) confirms the request.
    if ((mPending || mUnconfirmed || mRefused) && (mAnyChange || mValue == mWanted)) {
        // A model that shows the request at once may still take it back: judged when the time is up.
        if (mPending && mHoldUntilTimeout)
            return;
        mTimer.stop();
        setPending(false);
        setUnconfirmed(false);
        setRefused(false);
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
    // A step is judged by its net effect: a value that went from 3 to 4 and back to 3 holds no
    // change.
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
    setRefused(true);
    return true;
}

void ConfirmationWatch::start(const QVariant& wanted, bool anyChange)
{
    mWanted = wanted;
    mBefore = mValue;
    mAnyChange = anyChange;
    setUnconfirmed(false);
    setRefused(false);
    // setValue() ignores an equal value, so no later report of it could confirm the request. A
    // step has no known target and skips this shortcut.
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

void ConfirmationWatch::setRefusals(QObject* refusals)
{
    if (refusals == mRefusals)
        return;
    // Without this, the previous model's refusals would still end waits here.
    disconnect(mRefusalConnection);
    mRefusals = refusals;
    if (refusals) {
        // The model can be any QObject, so its signal is looked up by signature at run time; one
        // without it is still stored, but nothing is connected.
        const QMetaObject* meta = refusals->metaObject();
        const int signal = meta->indexOfSignal("changeRefused(QString)");
        if (signal < 0) {
            qWarning("ConfirmationWatch: %s tells of no refusal (changeRefused(QString))", meta->className());
        } else {
            const int slot = metaObject()->indexOfSlot("onChangeRefused(QString)");
            mRefusalConnection = connect(refusals, meta->method(signal), this, metaObject()->method(slot));
        }
    }
    emit refusalsChanged(refusals);
}

void ConfirmationWatch::setSetting(const QString& setting)
{
    if (setting == mSetting)
        return;
    mSetting = setting;
    emit settingChanged(setting);
}

void ConfirmationWatch::setRefusalText(const QString& text)
{
    if (text == mRefusalText)
        return;
    mRefusalText = text;
    emit refusalTextChanged(text);
}

void ConfirmationWatch::onChangeRefused(const QString& setting)
{
    // While no setting is named, no refusal counts as this watch's, not even one with an empty
    // name.
    if (!mSetting.isEmpty() && setting == mSetting)
        refuse();
}

void ConfirmationWatch::setRefused(bool refused)
{
    if (refused == mRefused)
        return;
    mRefused = refused;
    emit refusedChanged(mRefused);
}
