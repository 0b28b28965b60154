/*
 * Follows a notice from the back end to the single message a view shows. A MessageFilter decides
 * by tags which envelopes pass, and a Mailbox shows one passing message, choosing again when the
 * back end announces a change, the filter changes or it is enabled. Withdrawals travel the other
 * way, through SnackbarMessage::discard() or the PostalService, and reach every mailbox that
 * follows the back end. The MailboxView tests share that process-wide back end and rely on the
 * fixture to empty it before and after each one.
 */
#include "BackendFixture.h"

#include "notifications/Mailbox.h"
#include "notifications/MessageFilter.h"
#include "notifications/PostalService.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

namespace {

using Type = MailboxEventType;
using Tags = QSet<QString>;

TEST(MessageFilter, ChecksIncludedAndExcludedTags)
{
    MessageFilter filter;
    // A new filter is closed, not open: with nothing included, nothing passes.
    EXPECT_FALSE(filter.check(QStringLiteral("cloud")));
    EXPECT_FALSE(filter.check(Tags{"cloud", "NoInternet"}));

    filter.setInclude({"cloud", "songs"});
    filter.setExclude({"NoInternet"});
    struct Case
    {
        Tags tags;
        bool passes;
    };
    // One included tag is enough: {"presets", "songs"} passes through "songs" alone.
    const Case cases[] = {
        {{"cloud"}, true},  {{"presets", "songs"}, true},     {{"presets"}, false},
        {{}, false},        {{"cloud", "NoInternet"}, false}, // one excluded tag is enough
        {{"Cloud"}, false},                                   // case-sensitive
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filter.check(c.tags), c.passes) << QStringList(c.tags.values()).join(',').toStdString();
    }
    // A single name follows the same rule as a set with that one tag.
    EXPECT_TRUE(filter.check(QStringLiteral("songs")));
    EXPECT_FALSE(filter.check(QStringLiteral("NoInternet")));
}

TEST(MessageFilter, AnnouncesOnlyRealChanges)
{
    MessageFilter filter;
    QSignalSpy includeSpy(&filter, &MessageFilter::includeChanged);
    QSignalSpy excludeSpy(&filter, &MessageFilter::excludeChanged);
    QSignalSpy tagsSpy(&filter, &MessageFilter::tagsChanged);

    filter.setInclude({"cloud"});
    filter.setInclude({"cloud"});
    // The exclude set is empty from the start, so this changes nothing and must stay silent.
    filter.setExclude({});
    filter.setExclude({"cognito"});
    EXPECT_EQ(includeSpy.count(), 1);
    EXPECT_EQ(includeSpy.at(0).at(0).value<Tags>(), Tags{"cloud"});
    EXPECT_EQ(excludeSpy.count(), 1);
    // One include change and one exclude change; the two repeated values add nothing.
    EXPECT_EQ(tagsSpy.count(), 2);

    // The views write arrays of names.
    EXPECT_TRUE(filter.setProperty("include", QStringList{"songs", "setlists", "songs"}));
    // The repeated "songs" collapses, because the array ends up as a set.
    EXPECT_EQ(filter.include(), (Tags{"songs", "setlists"}));
    EXPECT_TRUE(filter.setProperty("exclude", QVariantList{QStringLiteral("wifi")}));
    EXPECT_EQ(filter.exclude(), Tags{"wifi"});
    EXPECT_EQ(tagsSpy.count(), 4);
}

class MailboxView : public BackendTest
{
protected:
    static QString shown(const Mailbox& mailbox) { return mailbox.message().text(); }
};

TEST_F(MailboxView, ShowsNothingUntilTagsAreIncluded)
{
    // Both notices are held before the mailbox exists, so it has something to choose from and must
    // still stay empty.
    backend().notify(Type::NoInternet);
    backend().notify(static_cast<MailboxEventType::Value>(1000)); // no tags at all
    Mailbox mailbox;
    QSignalSpy spy(&mailbox, &Mailbox::messageChanged);
    EXPECT_TRUE(mailbox.isEmpty());
    EXPECT_EQ(mailbox.message(), SnackbarMessage());
    EXPECT_FALSE(mailbox.message().discardable());

    mailbox.filter()->setExclude({"cloud"});
    backend().notify(Type::SongsFull);
    EXPECT_TRUE(mailbox.isEmpty());

    // The notice is tagged "NoInternet" and "cloud": the first is included, the second excluded,
    // and exclusion wins.
    mailbox.filter()->setInclude({"NoInternet"}); // excluded through "cloud"
    EXPECT_TRUE(mailbox.isEmpty());
    EXPECT_EQ(spy.count(), 0);

    // Lifting the exclusion makes the mailbox look at the held envelopes again, with no new post.
    mailbox.filter()->setExclude({});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(shown(mailbox), QStringLiteral("No Internet Connection Detected"));
    EXPECT_EQ(spy.at(0).at(0).value<SnackbarMessage>().text(), shown(mailbox));
}

TEST_F(MailboxView, ShowsTheMostUrgentPassingNoticeAndFollowsWithdrawals)
{
    Mailbox mailbox;
    mailbox.filter()->setInclude({"cloud"});
    backend().notify(Type::BackupFailed);  // 32
    backend().notify(Type::SignInFailed);  // 26
    backend().notify(Type::IRImportFiles); // 64, not included
    // 26 beats 32, so the sign-in text is shown although the backup notice was posted first.
    EXPECT_EQ(shown(mailbox),
              QStringLiteral("The email address or password is incorrect. Please try again."));

    // The backup notice was held all along, so it comes back without being posted again.
    backend().dispose(Type::SignInFailed);
    EXPECT_EQ(shown(mailbox), QStringLiteral("Backup Failed. Please Try Again."));

    // The greatest envelope does not pass: the first passing one in storage order is shown.
    backend().notify(Type::WifiConnectionFailed); // 26, tagged "wifi"
    EXPECT_EQ(shown(mailbox), QStringLiteral("Backup Failed. Please Try Again."));

    backend().dispose(Type::BackupFailed);
    // Empty means that nothing passes the filter: the wifi notice is still held by the back end.
    EXPECT_TRUE(mailbox.isEmpty());
}

TEST_F(MailboxView, SwitchingMessagesAnnouncesBothProperties)
{
    Mailbox mailbox;
    mailbox.filter()->setInclude({"cloud"});
    QSignalSpy emptySpy(&mailbox, &Mailbox::isEmptyChanged);
    QSignalSpy messageSpy(&mailbox, &Mailbox::messageChanged);

    backend().notify(Type::NoInternet);
    backend().notify(Type::SignInFailed);
    // One signal for each message shown. The second replaces a message directly, without an empty
    // state in between, and still announces isEmpty with its unchanged value false.
    ASSERT_EQ(emptySpy.count(), 2);
    EXPECT_FALSE(emptySpy.at(0).at(0).toBool());
    EXPECT_FALSE(emptySpy.at(1).at(0).toBool());
    ASSERT_EQ(messageSpy.count(), 2);
    EXPECT_EQ(messageSpy.at(1).at(0).value<SnackbarMessage>().text(), shown(mailbox));
}

TEST_F(MailboxView, SameTextAndSeverityDoesNotReplaceTheShownMessage)
{
    Mailbox mailbox;
    mailbox.filter()->setInclude({"songs", "setlists"});
    backend().notify(Type::SongsFull);
    QSignalSpy emptySpy(&mailbox, &Mailbox::isEmptyChanged);
    QSignalSpy messageSpy(&mailbox, &Mailbox::messageChanged);

    backend().notify(Type::SongsInSetlistFull); // the newer envelope is now the greatest
    // Messages are compared by what they show: one built from just this text and severity equals
    // the held one. That is why the mailbox sees no change when the other song notice takes over.
    EXPECT_EQ(messageOf(backend().envelopes().front()),
              SnackbarMessage("Song Limit Reached", EventSeverity::Critical));
    EXPECT_EQ(emptySpy.count(), 0);
    EXPECT_EQ(messageSpy.count(), 0);
    EXPECT_EQ(shown(mailbox), QStringLiteral("Song Limit Reached"));
}

TEST_F(MailboxView, DisablingClearsAndEnablingChoosesAgain)
{
    Mailbox mailbox;
    mailbox.filter()->setInclude({"cloud"});
    backend().notify(Type::NoInternet);
    QSignalSpy emptySpy(&mailbox, &Mailbox::isEmptyChanged);
    QSignalSpy messageSpy(&mailbox, &Mailbox::messageChanged);
    QSignalSpy enabledSpy(&mailbox, &Mailbox::enabledChanged);

    mailbox.setEnabled(false);
    // The second call changes nothing and must not announce or clear again.
    mailbox.setEnabled(false);
    ASSERT_EQ(enabledSpy.count(), 1);
    ASSERT_EQ(emptySpy.count(), 1);
    EXPECT_TRUE(emptySpy.at(0).at(0).toBool());
    ASSERT_EQ(messageSpy.count(), 1);
    // Clearing announces a default message, so views drop the old text.
    EXPECT_EQ(messageSpy.at(0).at(0).value<SnackbarMessage>(), SnackbarMessage());

    // While disabled, nothing reaches it.
    backend().notify(Type::SignInFailed);
    // Tries the other two ways in, a filter change and a direct call to process(), after the post
    // above.
    mailbox.filter()->setInclude({"cloud", "songs"});
    mailbox.process(backend().envelopes());
    EXPECT_TRUE(mailbox.isEmpty());
    EXPECT_EQ(messageSpy.count(), 1);

    EXPECT_TRUE(mailbox.setProperty("enabled", true));
    EXPECT_EQ(shown(mailbox),
              QStringLiteral("The email address or password is incorrect. Please try again."));
    // The clearing was the first change and this choice the second. It finds the sign-in notice,
    // which was posted while the mailbox was disabled.
    EXPECT_EQ(messageSpy.count(), 2);

    // Following again, and only once: one post, one change.
    backend().dispose(Type::SignInFailed);
    EXPECT_EQ(shown(mailbox), QStringLiteral("No Internet Connection Detected"));
    EXPECT_EQ(messageSpy.count(), 3);
}

TEST_F(MailboxView, DiscardingTheShownMessageWithdrawsItEverywhere)
{
    // The two mailboxes include different tags of the same notice, so both show it.
    Mailbox first;
    Mailbox second;
    first.filter()->setInclude({"footswitch"});
    second.filter()->setInclude({"footswitch_presets_mode_info"});
    backend().notify(Type::FootswitchPresetsModeInfo);
    ASSERT_FALSE(second.isEmpty());

    // This is a copy, as a view would hold, yet discarding it must still reach the back end.
    SnackbarMessage shownMessage = first.message();
    ASSERT_TRUE(shownMessage.discardable());
    // The views call it through the gadget's meta-object.
    const int discard = SnackbarMessage::staticMetaObject.indexOfMethod("discard()");
    // The index is -1 when the method isn't known to the meta-object, and the views could not call
    // it then.
    ASSERT_GE(discard, 0);
    SnackbarMessage::staticMetaObject.method(discard).invokeOnGadget(&shownMessage);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());
}

TEST_F(MailboxView, PostalServiceWithdrawsEachValueInTurn)
{
    // Both arguments may be null, and a later call returns the same object.
    PostalService* service = PostalService::getInstance(nullptr, nullptr);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(PostalService::getInstance(nullptr, nullptr), service);

    service->postMessage(Type::NoInternet);
    service->postMessage(Type::SongsFull);
    EXPECT_EQ(backend().envelopes().size(), 2u);
    service->discardMessage(Type::SongsFull);
    EXPECT_EQ(heldTexts(), (std::vector<std::string>{"No Internet Connection Detected"}));

    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);
    service->discardAllMessages({});
    // No values mean no withdrawals, so there is no announcement either.
    EXPECT_EQ(spy.count(), 0);

    // The views hand in an array; it reaches the invokable as a vector of values.
    const QVariant array = QVariantList{Type::NoInternet, Type::SignInFailed, Type::BackupFailed};
    // Without a registered conversion, value() below would give an empty vector and nothing would
    // be withdrawn.
    ASSERT_TRUE(array.canConvert<std::vector<MailboxEventType::Value>>());
    const auto values = array.value<std::vector<MailboxEventType::Value>>();
    ASSERT_TRUE(QMetaObject::invokeMethod(service, "discardAllMessages",
                                          Q_ARG(std::vector<MailboxEventType::Value>, values)));
    // Each value is withdrawn and announced by itself. Only NoInternet was held, but withdrawing
    // something that isn't held is announced too.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(backend().envelopes().empty());
}

TEST(PostalService, AnEngineThatDeletesTheServiceLeavesNothingDangling)
{
    // Stands in for an engine that owns the service and deletes it. The next getInstance() has to
    // build a new one instead of returning the old pointer.
    delete PostalService::getInstance(nullptr, nullptr);
    PostalService* again = PostalService::getInstance(nullptr, nullptr);
    ASSERT_NE(again, nullptr);
    // Uses the new object, since a pointer that isn't null doesn't prove there is a live object
    // behind it.
    again->discardMessage(MailboxEventType::NoInternet);
}

} // namespace
