/*
 * Checks that work posted from another thread runs on the receiving thread, in posting order, once
 * that thread processes its events, and that work still waiting when the receiver is destroyed is
 * discarded.
 */
#include "shell/QueuedWork.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Shares one application object across the suite, since delivering queued events depends on it.
class QueuedWorkTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static because QCoreApplication keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "zq_shell_threaded_tests";
        static char* argv[] = {name, nullptr};
        sApplication = std::make_unique<QCoreApplication>(argc, argv);
    }

    static void TearDownTestSuite() { sApplication.reset(); }

    static std::unique_ptr<QCoreApplication> sApplication;
};

std::unique_ptr<QCoreApplication> QueuedWorkTest::sApplication;

TEST_F(QueuedWorkTest, WorkFromAnotherThreadRunsHereInOrderAndSeesWhatWasWrittenBefore)
{
    QueuedWork queued;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;

    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // Plain data written before each post and read by the work on the other thread.
            auto text = std::make_shared<std::string>("work " + std::to_string(i));
            // The text is captured by value because the local pointer ends with each iteration,
            // while the work may run later.
            queued.post([&, text] {
                ran.push_back(*text);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joined only afterwards: until then, Qt's queue is the only order between the two threads.
    while (ran.size() < 3) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    poster.join();

    EXPECT_EQ(ran, (std::vector<std::string>{"work 0", "work 1", "work 2"}));
    for (const std::thread::id& thread : threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
}

TEST_F(QueuedWorkTest, WorkStillQueuedWhenTheReceiverGoesIsDroppedUnrun)
{
    bool ran = false;
    {
        QueuedWork queued;
        // No events are processed inside this scope, so the work is still queued when the receiver
        // is destroyed.
        std::thread poster([&] { queued.post([&] { ran = true; }); });
        poster.join();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

} // namespace
