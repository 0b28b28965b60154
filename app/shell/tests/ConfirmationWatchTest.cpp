#include "shell/ConfirmationWatch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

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

} // namespace

#include "ConfirmationWatchTest.moc"
