#pragma once

#include "shell/ConfirmationTimer.h"

#include <QSignalSpy>
#include <QTimer>

// A test's hold of every wait for the device's word, released however the test ends: the other tests of
// the process run unheld.
struct HeldConfirmations
{
    HeldConfirmations() { ConfirmationTimer::holdForTest(true); }
    ~HeldConfirmations() { ConfirmationTimer::holdForTest(false); }
    HeldConfirmations(const HeldConfirmations&) = delete;
    HeldConfirmations& operator=(const HeldConfirmations&) = delete;
};

// Lets `milliseconds` pass on the event loop. A timer started before with a shorter time has fired by the
// time this returns, unless something holds it: the event loop fires the timers that are due in the order
// of their times, however late it comes to them.
[[nodiscard]] inline bool letTimePass(int milliseconds)
{
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy up(&marker, &QTimer::timeout);
    marker.start(milliseconds);
    return up.wait(milliseconds + 10000);
}
