#include "shell/ConfirmationTimer.h"

#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every timer there is, for a test's hold; GUI thread only, like the timers.
std::vector<ConfirmationTimer*>& allTimers()
{
    static std::vector<ConfirmationTimer*> timers;
    return timers;
}

bool heldByTest = false;

} // namespace

ConfirmationTimer::ConfirmationTimer(QObject* parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kDefaultTimeout);
    connect(&mTimer, &QTimer::timeout, this, [this] { timeUp(); });
    allTimers().push_back(this);
}

ConfirmationTimer::~ConfirmationTimer()
{
    auto& timers = allTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void ConfirmationTimer::setInterval(int milliseconds)
{
    mTimer.setInterval(milliseconds);
}

void ConfirmationTimer::start()
{
    mWaiting = true;
    ++mStarts;
    if (heldByTest)
        mTimer.stop();
    else
        mTimer.start();
}

void ConfirmationTimer::stop()
{
    mWaiting = false;
    mTimer.stop();
}

void ConfirmationTimer::timeUp()
{
    if (!mWaiting)
        return;
    mWaiting = false;
    emit timeout();
}

void ConfirmationTimer::holdForTest(bool hold)
{
    heldByTest = hold;
    for (ConfirmationTimer* timer : allTimers()) {
        if (hold)
            timer->mTimer.stop();
        else if (timer->mWaiting)
            // Released: a wait still under way gets its own time from now on.
            timer->mTimer.start();
    }
}

bool ConfirmationTimer::heldForTest()
{
    return heldByTest;
}

void ConfirmationTimer::runOutForTest()
{
    // Ending one wait may start, end or destroy others (a model or a view reacting to it): only the waits
    // under way now run out, each if it is still the same wait.
    std::vector<std::pair<QPointer<ConfirmationTimer>, unsigned long long>> waiting;
    for (ConfirmationTimer* timer : allTimers()) {
        if (timer->mWaiting)
            waiting.emplace_back(timer, timer->mStarts);
    }
    for (const auto& [timer, starts] : waiting) {
        if (timer && timer->mStarts == starts) {
            timer->mTimer.stop();
            timer->timeUp();
        }
    }
}
