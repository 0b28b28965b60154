#include "shell/ConfirmationWatch.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A model that tells its views which of its settings the device refused to change.
class RefusingModel : public QObject
{
    Q_OBJECT

signals:
    void changeRefused(const QString& setting);
};

// A request the device never confirms is reported once its time is up; the device's word clears it.
TEST(ConfirmationWatch, ARequestTheDeviceDoesNotConfirmIsReported)
{
    ConfirmationWatch watch;
    watch.setTimeout(20);
    watch.setValue(1);
    QSignalSpy unconfirmed(&watch, &ConfirmationWatch::unconfirmedChanged);

    watch.expect(2);
    EXPECT_TRUE(watch.pending());
    watch.setValue(3); // some other value: not what was asked for
    EXPECT_TRUE(watch.pending());
    ASSERT_TRUE(unconfirmed.wait(5000));
    EXPECT_TRUE(watch.unconfirmed());
    EXPECT_FALSE(watch.pending());

    watch.setValue(2); // a late confirmation
    EXPECT_FALSE(watch.unconfirmed());
}

TEST(ConfirmationWatch, AConfirmedRequestIsNeverReported)
{
    ConfirmationWatch watch;
    watch.setTimeout(20);
    watch.setValue(QStringLiteral("Retain"));
    QSignalSpy unconfirmed(&watch, &ConfirmationWatch::unconfirmedChanged);

    watch.expect(QStringLiteral("Retain")); // already so: nothing to wait for
    EXPECT_FALSE(watch.pending());
    watch.expect(QStringLiteral("Revert"));
    watch.setValue(QStringLiteral("Revert"));
    EXPECT_FALSE(watch.pending());
    // A watch started later with the same time reports first: by then the first one's time was up too.
    ConfirmationWatch later;
    later.setTimeout(20);
    later.expect(1);
    QSignalSpy laterReported(&later, &ConfirmationWatch::unconfirmedChanged);
    ASSERT_TRUE(laterReported.wait(5000));
    EXPECT_EQ(unconfirmed.count(), 0);
    EXPECT_FALSE(watch.unconfirmed());
}

TEST(ConfirmationWatch, AStepWaitsForAnyChangeAndANewRequestStartsAfresh)
{
    ConfirmationWatch watch;
    watch.setTimeout(20);
    watch.setValue(QStringLiteral("4"));
    watch.expectChange();
    QSignalSpy unconfirmed(&watch, &ConfirmationWatch::unconfirmedChanged);
    ASSERT_TRUE(unconfirmed.wait(5000));
    EXPECT_TRUE(watch.unconfirmed());

    watch.expectChange();
    EXPECT_FALSE(watch.unconfirmed()) << "a new request clears the old report";
    watch.setValue(QStringLiteral("5"));
    EXPECT_FALSE(watch.pending());
    EXPECT_FALSE(watch.unconfirmed());
}

// A model that shows a request at once: the device taking it back before the time is up is reported, a
// request still held then is not.
TEST(ConfirmationWatch, HeldUntilTheTimeIsUpATakenBackRequestIsReported)
{
    struct Case
    {
        const char* what;
        QVariant deviceSays;
        bool anyChange;
        bool reported;
    };
    const Case cases[] = {
        {"taken back", 50, false, true},
        {"kept", 51, false, false},
        {"a step taken back", 50, true, true},
        {"a step kept", 52, true, false},
    };
    for (const Case& c : cases) {
        ConfirmationWatch watch;
        watch.setTimeout(20);
        watch.setHoldUntilTimeout(true);
        watch.setValue(50);
        QSignalSpy pending(&watch, &ConfirmationWatch::pendingChanged);
        if (c.anyChange)
            watch.expectChange();
        else
            watch.expect(51);
        watch.setValue(c.anyChange ? 52 : 51); // the model shows the request
        EXPECT_TRUE(watch.pending()) << c.what;
        watch.setValue(c.deviceSays);
        ASSERT_TRUE(pending.wait(5000)) << c.what;
        EXPECT_FALSE(watch.pending()) << c.what;
        EXPECT_EQ(watch.unconfirmed(), c.reported) << c.what;
    }
}

// The device's refusal of the request waited for ends the wait at once; a refusal of another setting, or
// one heard while nothing waits, changes nothing; a new request or the value asked for clears it.
TEST(ConfirmationWatch, ARefusalOfItsOwnSettingEndsTheWaitAtOnce)
{
    RefusingModel model;
    ConfirmationWatch watch;
    watch.setValue(1);
    watch.setRefusals(&model);
    watch.setSetting(QStringLiteral("micInputGain"));
    QSignalSpy refused(&watch, &ConfirmationWatch::refusedChanged);

    emit model.changeRefused(QStringLiteral("micInputGain"));
    EXPECT_FALSE(watch.refused()) << "nothing waited";
    watch.expect(2);
    emit model.changeRefused(QStringLiteral("lineInputGain"));
    EXPECT_TRUE(watch.pending()) << "another setting's refusal";
    emit model.changeRefused(QStringLiteral("micInputGain"));
    EXPECT_FALSE(watch.pending());
    EXPECT_TRUE(watch.refused());
    EXPECT_FALSE(watch.unconfirmed());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(watch.refusalText(), QStringLiteral("The device refused the change"));

    watch.expect(3);
    EXPECT_FALSE(watch.refused()) << "a new request starts afresh";
    watch.refuse();
    EXPECT_TRUE(watch.refused());
    watch.setValue(3); // the device did it after all
    EXPECT_FALSE(watch.refused());

    // A watch that holds until its time is up still ends at once on a refusal.
    watch.setHoldUntilTimeout(true);
    watch.expect(4);
    watch.setValue(4);
    ASSERT_TRUE(watch.pending());
    emit model.changeRefused(QStringLiteral("micInputGain"));
    EXPECT_FALSE(watch.pending());
    EXPECT_TRUE(watch.refused());

    // Handed another model, the watch hears that one only.
    RefusingModel other;
    watch.setRefusals(&other);
    watch.expect(5);
    emit model.changeRefused(QStringLiteral("micInputGain"));
    EXPECT_TRUE(watch.pending());
    emit other.changeRefused(QStringLiteral("micInputGain"));
    EXPECT_TRUE(watch.refused());
}

// The device's refusal ends the wait at once, and a late time-out reports nothing; with no request waiting
// there is nothing to refuse.
TEST(ConfirmationWatch, ARefusalEndsTheWaitAtOnce)
{
    ConfirmationWatch watch;
    watch.setTimeout(20);
    watch.setValue(1);
    QSignalSpy unconfirmed(&watch, &ConfirmationWatch::unconfirmedChanged);
    EXPECT_FALSE(watch.refuse());

    watch.expect(2);
    ASSERT_TRUE(watch.pending());
    EXPECT_TRUE(watch.refuse());
    EXPECT_FALSE(watch.pending());
    EXPECT_FALSE(watch.refuse());
    // Well past the time-out: the refused request is not reported as unconfirmed as well.
    EXPECT_FALSE(unconfirmed.wait(200));
    EXPECT_FALSE(watch.unconfirmed());

    // Refused after it was reported unconfirmed: the refusal takes the report's place.
    watch.expect(3);
    ASSERT_TRUE(unconfirmed.wait(5000));
    ASSERT_TRUE(watch.unconfirmed());
    EXPECT_TRUE(watch.refuse());
    EXPECT_FALSE(watch.unconfirmed());

    // Held until the time is up, the request is refused at once all the same.
    watch.setHoldUntilTimeout(true);
    watch.expect(4);
    watch.setValue(4);
    ASSERT_TRUE(watch.pending());
    EXPECT_TRUE(watch.refuse());
    EXPECT_FALSE(watch.pending());
}

} // namespace

namespace {

// The hold of a test, released however the test ends: the other tests of the process run unheld.
struct HeldWatches
{
    HeldWatches() { ConfirmationTimer::holdForTest(true); }
    ~HeldWatches() { ConfirmationTimer::holdForTest(false); }
};

// A test that must see the pending state holds the watches: a request waits however long the device takes,
// until the test lets the watches run out; released, a request still waiting gets the watch's own time.
TEST(ConfirmationWatch, ATestHoldsTheWatchesAndLetsThemRunOut)
{
    ConfirmationWatch early;
    early.setTimeout(20);
    early.setValue(1);
    early.expect(2);
    std::optional<HeldWatches> held(std::in_place);
    EXPECT_TRUE(ConfirmationTimer::heldForTest());
    ConfirmationWatch late;
    late.setTimeout(20);
    late.setValue(1);
    late.expect(2);
    ConfirmationWatch confirmed;
    confirmed.setTimeout(20);
    confirmed.setValue(1);
    confirmed.expect(2);
    QSignalSpy earlyReported(&early, &ConfirmationWatch::unconfirmedChanged);

    // Ten times the watches' own time.
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy markerUp(&marker, &QTimer::timeout);
    marker.start(200);
    ASSERT_TRUE(markerUp.wait(5000));
    EXPECT_TRUE(early.pending()) << "a watch already running is held too";
    EXPECT_TRUE(late.pending());
    EXPECT_EQ(earlyReported.count(), 0);
    confirmed.setValue(2);
    EXPECT_FALSE(confirmed.pending()) << "the device's word still ends the wait";

    ConfirmationTimer::runOutForTest();
    EXPECT_FALSE(early.pending());
    EXPECT_TRUE(early.unconfirmed());
    EXPECT_TRUE(late.unconfirmed());
    EXPECT_FALSE(confirmed.unconfirmed()) << "nothing to run out";
    EXPECT_TRUE(ConfirmationTimer::heldForTest()) << "later requests are held still";
    late.expect(3);
    EXPECT_TRUE(late.pending());
    EXPECT_FALSE(late.unconfirmed());

    held.reset();
    EXPECT_FALSE(ConfirmationTimer::heldForTest());
    QSignalSpy lateReported(&late, &ConfirmationWatch::unconfirmedChanged);
    ASSERT_TRUE(lateReported.wait(5000)) << "released, the watch's own time runs";
    EXPECT_TRUE(late.unconfirmed());
}

} // namespace

#include "ConfirmationWatchTest.moc"
