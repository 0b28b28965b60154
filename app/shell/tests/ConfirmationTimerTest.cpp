#include "shell/ConfirmationTimer.h"
#include "shell/ConfirmationWatch.h"
#include "shell/testing/HeldConfirmations.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// How long a request waits for the device's word before the window says it was not confirmed: long enough
// for a device busy with a preset load, short enough that a lost request is noticed. Every wait takes it
// from here (the views' watches and the models that wait themselves), and the tests of the waits hold or run
// them out rather than wait it out, so nothing else would notice it changing.
TEST(ConfirmationTimer, ARequestWaitsThreeSecondsForTheDevice)
{
    EXPECT_EQ(ConfirmationTimer().interval(), 3000);
    EXPECT_EQ(ConfirmationWatch().timeout(), 3000);
}

// A run-out ends the waits under way when it begins, each once: a wait that one of them starts again on its
// way out is a new one, held like any later wait; a wait one of them ends is not run out after it.
TEST(ConfirmationTimer, ARunOutEndsOnlyTheWaitsUnderWayWhenItBegins)
{
    ConfirmationTimer first;
    ConfirmationTimer restarted;
    ConfirmationTimer stopped;
    for (ConfirmationTimer* timer : {&first, &restarted, &stopped})
        timer->setInterval(10);
    QObject::connect(&first, &ConfirmationTimer::timeout, [&] {
        restarted.start();
        stopped.stop();
    });
    QSignalSpy firstUp(&first, &ConfirmationTimer::timeout);
    QSignalSpy restartedUp(&restarted, &ConfirmationTimer::timeout);
    QSignalSpy stoppedUp(&stopped, &ConfirmationTimer::timeout);
    HeldConfirmations held;
    for (ConfirmationTimer* timer : {&first, &restarted, &stopped})
        timer->start();

    ConfirmationTimer::runOutForTest();
    EXPECT_EQ(firstUp.count(), 1);
    EXPECT_EQ(restartedUp.count(), 0) << "started again: a later wait";
    EXPECT_TRUE(restarted.isWaiting());
    EXPECT_EQ(stoppedUp.count(), 0);
    EXPECT_FALSE(stopped.isWaiting());
    EXPECT_FALSE(first.isWaiting());

    ASSERT_TRUE(letTimePass(100));
    EXPECT_EQ(restartedUp.count(), 0) << "held still";
    ConfirmationTimer::runOutForTest();
    EXPECT_EQ(restartedUp.count(), 1);
    EXPECT_EQ(firstUp.count(), 1) << "a wait that ended does not end again";
}

} // namespace
