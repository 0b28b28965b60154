#include "shell/ConfirmationWatch.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// Every watch there is, for a test's hold; GUI thread only, like the watches.
std::vector<ConfirmationWatch*>& allWatches()
{
    static std::vector<ConfirmationWatch*> watches;
    return watches;
}

bool heldByTest = false;

} // namespace

ConfirmationWatch::ConfirmationWatch(QObject* parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kDefaultTimeout);
    connect(&mTimer, &QTimer::timeout, this, [this] { timeUp(); });
    allWatches().push_back(this);
}

ConfirmationWatch::~ConfirmationWatch()
{
    auto& watches = allWatches();
    watches.erase(std::remove(watches.begin(), watches.end(), this), watches.end());
}

void ConfirmationWatch::timeUp()
{
    if (!mPending)
        return;
    setPending(false);
    setUnconfirmed(!(mHoldUntilTimeout && holdsRequest()));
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
    if (heldByTest)
        mTimer.stop();
    else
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

void ConfirmationWatch::holdForTest(bool hold)
{
    heldByTest = hold;
    for (ConfirmationWatch* watch : allWatches()) {
        if (hold)
            watch->mTimer.stop();
        else if (watch->mPending)
            // Released: a request still waiting gets the watch's own time from now on.
            watch->mTimer.start();
    }
}

bool ConfirmationWatch::heldForTest()
{
    return heldByTest;
}

void ConfirmationWatch::runOutForTest()
{
    // Ending one watch may make or destroy others (a view reacting to its note).
    std::vector<QPointer<ConfirmationWatch>> waiting;
    for (ConfirmationWatch* watch : allWatches()) {
        if (watch->mPending)
            waiting.emplace_back(watch);
    }
    for (const QPointer<ConfirmationWatch>& watch : waiting) {
        if (watch) {
            watch->mTimer.stop();
            watch->timeUp();
        }
    }
}
