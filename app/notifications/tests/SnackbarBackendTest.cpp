/*
 * Checks the back end itself: how an event becomes a held envelope, when two events count as one
 * notice, and what each change announces. notify() wraps the event's row in an envelope and posts
 * it, and envelopesChanged carries the held list after a successful post. dispose() withdraws
 * either by the tag set of an event or by one particular envelope, and a message's discard() leads
 * to the same withdrawal. The tests count signals closely, because refused posts are silent while
 * withdrawals are announced even when they remove nothing.
 */
#include "BackendFixture.h"

#include <QSignalSpy>

#include <algorithm>

namespace {

using Type = MailboxEventType;

// Unpacks the envelope list that the signal with the given index carried as its first argument.
EnvelopeList listAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<EnvelopeList>();
}

class SnackbarBackend : public BackendTest
{
};

TEST_F(SnackbarBackend, PostWrapsTheRowOfTheEvent)
{
    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);
    backend().notify(Type::UserPresetsFull);
    backend().notify(Type::UserPresetsFull);

    // The second post has the same tag set, so it is refused and not announced.
    ASSERT_EQ(spy.count(), 1);
    const EnvelopeList held = backend().envelopes();
    ASSERT_EQ(held.size(), 1u);
    // Compares pointers: the signal hands out the very envelopes that are held, not copies.
    EXPECT_EQ(listAt(spy, 0), held);
    EXPECT_EQ(held[0]->priority(), 48);
    EXPECT_EQ(held[0]->tags(), (std::set<std::string>{"UserPresetsFull", "presets"}));
    const SnackbarMessage& message = messageOf(held[0]);
    EXPECT_EQ(message.text(), QStringLiteral("Preset Limit Reached"));
    EXPECT_EQ(message.severity(), EventSeverity::Critical);
    EXPECT_FALSE(message.discardable());

    // UTF-8 text, apostrophe and all.
    backend().notify(Type::IRImportFailed);
    // Both notices have priority 48, so the later post goes first.
    EXPECT_EQ(heldTexts().front(),
              "Unsupported IR Files Not Imported. See Owner's Manual for IR Specifications");
}

TEST_F(SnackbarBackend, HeldListIsInMailboxOrder)
{
    // Posted from least to most urgent, so each one has to rise past those already held.
    backend().notify(Type::IRImportFiles);        // 64
    backend().notify(Type::SongsFull);            // 48
    backend().notify(Type::NoInternet);           // 32
    backend().notify(Type::WifiConnectionFailed); // 26
    const EnvelopeList held = backend().envelopes();
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(held[0]->priority(), 26);
    // Only the first place is certain; after that, each entry is just no greater than its parent.
    // With four entries, 1 and 2 are checked against 0, and 3 against 1.
    for (std::size_t i = 1; i < held.size(); ++i) {
        EXPECT_FALSE(*held[(i - 1) / 2] < *held[i]);
    }
}

TEST_F(SnackbarBackend, EventsSharingATagSetAreOneNotice)
{
    backend().notify(Type::BackupFailed);
    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);

    // Refused without a trace: the held notice keeps its text.
    backend().notify(Type::BackupSuccessful);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(heldTexts(), (std::vector<std::string>{"Backup Failed. Please Try Again."}));

    // Withdrawing any member withdraws whichever member is held.
    backend().dispose(Type::RestoreSuccessful);
    EXPECT_TRUE(backend().envelopes().empty());

    // The two SD card events have the same tags, so withdrawing one removes the other.
    backend().notify(Type::NoSdCardInsertedPermanent);
    backend().dispose(Type::NoSdCardInserted);
    EXPECT_TRUE(backend().envelopes().empty());

    // Same text, different tags: two notices.
    backend().notify(Type::SongsFull);
    backend().notify(Type::SongsInSetlistFull);
    EXPECT_EQ(heldTexts(), (std::vector<std::string>{"Song Limit Reached", "Song Limit Reached"}));
}

TEST_F(SnackbarBackend, WithdrawingAnnouncesEvenWhenNothingWasHeld)
{
    backend().notify(Type::NoInternet);
    const EnvelopeList before = backend().envelopes();
    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);

    backend().dispose(Type::SignInFailed);
    ASSERT_EQ(spy.count(), 1);
    // The announced list is the unchanged one, with the same envelope in it.
    EXPECT_EQ(listAt(spy, 0), before);

    backend().dispose(Type::NoInternet);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(listAt(spy, 1).empty());
}

TEST_F(SnackbarBackend, DiscardWithdrawsOnlyDiscardableNoticesAndOnlyOnce)
{
    backend().notify(Type::MyDownloadsLimitReached);
    backend().notify(Type::NoInternet);
    SnackbarMessage downloads;
    SnackbarMessage noInternet;
    // Storage order isn't relied on here: the priority, 48 or 32, tells the two apart.
    for (const auto& envelope : backend().envelopes()) {
        (envelope->priority() == 48 ? downloads : noInternet) = messageOf(envelope);
    }
    ASSERT_TRUE(downloads.discardable());
    ASSERT_FALSE(noInternet.discardable());

    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);
    // Does nothing on a notice that may not be discarded, so there is no announcement.
    noInternet.discard();
    EXPECT_EQ(spy.count(), 0);

    // Taken before the discard below, because each copy keeps its own discardable flag.
    SnackbarMessage secondCopy = downloads;
    downloads.discard();
    EXPECT_FALSE(downloads.discardable());
    EXPECT_EQ(heldTexts(), (std::vector<std::string>{"No Internet Connection Detected"}));
    ASSERT_EQ(spy.count(), 1);
    // The first call turned this copy's flag off, so the second does nothing. Otherwise it would
    // be announced, as any withdrawal is.
    downloads.discard();
    EXPECT_EQ(spy.count(), 1);

    // A copy taken before the notice went withdraws whatever now holds its tag set.
    backend().notify(Type::MyDownloadsLimitReached);
    ASSERT_TRUE(secondCopy.discardable());
    secondCopy.discard();
    EXPECT_EQ(heldTexts(), (std::vector<std::string>{"No Internet Connection Detected"}));
}

TEST_F(SnackbarBackend, TimeoutWithdrawsItsOwnEnvelopeOnly)
{
    backend().notify(Type::NoInternet);
    // Keeps the first envelope alive after its withdrawal, so that the weak pointer made from it
    // later doesn't count as expired.
    std::shared_ptr<Envelope> first = backend().envelopes().front();
    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);

    // Expired: nothing to do, not even an announcement.
    std::weak_ptr<Envelope> expired;
    {
        auto gone = std::make_shared<Envelope>(std::any(), 0, std::set<std::string>{"NoInternet", "cloud"});
        // The envelope dies at the end of this block and leaves the weak pointer expired.
        expired = gone;
    }
    backend().dispose(expired);
    EXPECT_EQ(spy.count(), 0);

    // An envelope with the held tag set that is not the held object leaves the held one alone.
    backend().dispose(Type::NoInternet);
    backend().notify(Type::NoInternet);
    backend().dispose(std::weak_ptr<Envelope>(first));
    EXPECT_EQ(backend().envelopes().size(), 1u);
    // One each for the withdrawal, the new post and the attempt with the old envelope, which is
    // announced although it removed nothing.
    EXPECT_EQ(spy.count(), 3);

    backend().dispose(std::weak_ptr<Envelope>(backend().envelopes().front()));
    EXPECT_TRUE(backend().envelopes().empty());
    EXPECT_EQ(spy.count(), 4);
}

TEST_F(SnackbarBackend, ReceiverOnTheEmittingThreadMayPostAgain)
{
    int calls = 0;
    // A direct connection runs the receiver inside notify(), so the nested post has to get through
    // while the outer call is still announcing.
    const auto connection = QObject::connect(
        &backend(), &SnackbarMessageMailboxBackend::envelopesChanged, &backend(),
        [&calls](const EnvelopeList& envelopes) {
            ++calls;
            // Ends the recursion: the nested post brings the list to two, so the second call posts
            // nothing.
            if (envelopes.size() == 1) {
                backend().notify(Type::NoInternet);
            }
        },
        Qt::DirectConnection);
    backend().notify(Type::SignInFailed);
    // The back end outlives this test and the receiver refers to the local counter, so it must be
    // gone before TearDown() withdraws notices and sets off more announcements.
    QObject::disconnect(connection);

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(heldTexts(),
              (std::vector<std::string>{"The email address or password is incorrect. Please try again.",
                                        "No Internet Connection Detected"}));
}

TEST_F(SnackbarBackend, ValueWithoutARowPostsAnEmptyNoticeOnce)
{
    const auto unknown = static_cast<MailboxEventType::Value>(1000);
    backend().notify(unknown);
    // Two empty tag sets are equal, so the second post is refused like any other duplicate.
    backend().notify(unknown);
    const EnvelopeList held = backend().envelopes();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held[0]->tags().empty());
    EXPECT_TRUE(messageOf(held[0]).text().isEmpty());
    EXPECT_FALSE(messageOf(held[0]).discardable());
}

} // namespace
