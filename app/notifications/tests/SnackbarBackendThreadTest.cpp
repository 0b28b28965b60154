#include "BackendFixture.h"

#include "notifications/Mailbox.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using Type = MailboxEventType;

// Generous bounds for what is waited for: only a hang fails them.
constexpr int kTimeoutMs = 20000;

class SnackbarBackendThreads : public BackendTest
{
};

// Posts and withdrawals from many threads at once keep one envelope per tag set in heap order, and
// every list announced on a worker thread is the list held at that moment.
TEST_F(SnackbarBackendThreads, ConcurrentPostsAndWithdrawalsKeepTheMailboxConsistent)
{
    Mailbox view; // follows from the GUI thread through queued lists
    view.filter()->setInclude({"cloud", "songs", "setlists", "presets", "hardware"});

    std::atomic<int> emissions{0};
    std::atomic<int> staleLists{0};
    const auto connection = QObject::connect(
        &backend(), &SnackbarMessageMailboxBackend::envelopesChanged, &backend(),
        [&](const EnvelopeList& envelopes) {
            ++emissions;
            if (envelopes != backend().envelopes()) {
                ++staleLists;
            }
        },
        Qt::DirectConnection);

    const std::vector<MailboxEventType::Value> events{
        Type::NoInternet,         Type::SongsFull,
        Type::SongsInSetlistFull, Type::BackupFailed,
        Type::RestoreFailed,      Type::UserPresetsFull,
        Type::NoSdCardInserted,   Type::NoSdCardInsertedPermanent,
        Type::SignInFailed,       Type::MyDownloadsLimitReached};
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &events] {
            auto& mailbox = Singleton<SnackbarMessageMailboxBackend>::getInstance();
            for (int round = 0; round < kRounds; ++round) {
                const auto event = events[static_cast<std::size_t>(t + round) % events.size()];
                if ((t + round) % 3 == 0) {
                    mailbox.dispose(event);
                } else {
                    mailbox.notify(event);
                }
                (void)mailbox.envelopes();
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    QObject::disconnect(connection);

    EXPECT_GT(emissions.load(), 0);
    EXPECT_EQ(staleLists.load(), 0);
    const EnvelopeList held = backend().envelopes();
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t j = i + 1; j < held.size(); ++j) {
            EXPECT_NE(held[i]->tags(), held[j]->tags());
        }
        if (i > 0) {
            EXPECT_FALSE(*held[(i - 1) / 2] < *held[i]);
        }
    }

    // Once the queued lists have arrived, the view shows the current choice.
    backend().notify(Type::ConnectionUnsuccessful); // the most urgent, and it passes
    QTRY_COMPARE_WITH_TIMEOUT(view.message().text(),
                              QStringLiteral("Connection Unsuccessful. Please Try Again."), kTimeoutMs);
}

TEST_F(SnackbarBackendThreads, TimeoutOfAWorkerPostRunsOnTheGuiThread)
{
    QThread* const guiThread = QCoreApplication::instance()->thread();
    std::vector<QThread*> emittingThreads;
    const auto connection = QObject::connect(
        &backend(), &SnackbarMessageMailboxBackend::envelopesChanged, &backend(),
        [&emittingThreads](const EnvelopeList&) { emittingThreads.push_back(QThread::currentThread()); },
        Qt::DirectConnection);
    QSignalSpy spy(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged);

    // The first envelope is withdrawn at once and the notice posted again a second later: the first
    // time-out must not take the second envelope.
    const auto start = std::chrono::steady_clock::now();
    std::thread([] {
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(Type::ScenesLimitReached);
    }).join();
    const std::shared_ptr<Envelope> first = backend().envelopes().front();
    backend().dispose(Type::ScenesLimitReached);
    QTest::qWait(1000);
    backend().notify(Type::ScenesLimitReached);
    const std::shared_ptr<Envelope> second = backend().envelopes().front();
    ASSERT_NE(first, second);
    emittingThreads.clear();
    spy.clear();

    // The spy's copies keep the first envelope alive, so its time-out announces an unchanged list.
    ASSERT_TRUE(spy.wait(kTimeoutMs));
    EXPECT_EQ(spy.at(0).at(0).value<EnvelopeList>(), EnvelopeList{second});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));

    QTRY_VERIFY_WITH_TIMEOUT(backend().envelopes().empty(), kTimeoutMs);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3500));
    QObject::disconnect(connection);
    ASSERT_EQ(emittingThreads.size(), 2u);
    EXPECT_EQ(emittingThreads[0], guiThread);
    EXPECT_EQ(emittingThreads[1], guiThread);
}

// A worker that is still running when the GUI thread takes over its notice's time-out: nothing but the
// back end's own hand-over orders the worker's post before the GUI thread's handling of it.
TEST_F(SnackbarBackendThreads, TimeoutOfANoticeFromARunningWorkerIsHandedOverToTheGuiThread)
{
    // The withdrawal at the time-out is told on this thread; the worker's own telling is left alone, so that
    // the test adds no hand-over of its own.
    QThread* const guiThread = QCoreApplication::instance()->thread();
    bool timedOut = false;
    const auto connection = QObject::connect(
        &backend(), &SnackbarMessageMailboxBackend::envelopesChanged, &backend(),
        [guiThread, &timedOut](const EnvelopeList&) {
            if (QThread::currentThread() == guiThread) {
                timedOut = true;
            }
        },
        Qt::DirectConnection);
    std::promise<void> release;
    std::thread worker([done = release.get_future()] {
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(Type::ScenesLimitReached);
        done.wait();
    });

    // The three-second time-out runs on this thread while the worker waits.
    const bool ranOut = QTest::qWaitFor([&timedOut] { return timedOut; }, kTimeoutMs);
    const bool withdrawn = backend().envelopes().empty();
    release.set_value();
    worker.join();
    QObject::disconnect(connection);
    EXPECT_TRUE(ranOut);
    EXPECT_TRUE(withdrawn);
}

// A list queued from a worker can arrive after a withdrawal made since on the GUI thread; the view must
// not bring the withdrawn notice back.
TEST_F(SnackbarBackendThreads, LateQueuedListDoesNotReviveAWithdrawnNotice)
{
    Mailbox view;
    view.filter()->setInclude({"cloud"});
    std::thread([] {
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(Type::NoInternet);
    }).join();
    EXPECT_TRUE(view.isEmpty()); // the worker's list is still queued

    backend().dispose(Type::NoInternet);
    QSignalSpy spy(&view, &Mailbox::messageChanged);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    EXPECT_TRUE(view.isEmpty());
    EXPECT_EQ(spy.count(), 0);
}

} // namespace
