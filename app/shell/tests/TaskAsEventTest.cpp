#include "log/testing/LogCapture.h"

#include "shell/Application.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kHighPriority = 1;

QObject* applicationObject()
{
    return QCoreApplication::instance();
}

// Builds the task event and posts it, as the application's callers do.
template <typename R, typename Work>
std::future<R> postTask(QObject* receiver, Work work, int priority = kHighPriority)
{
    std::packaged_task<R()> task(std::move(work));
    std::future<R> future = task.get_future();
    Application::postEvent(receiver, new Application::TaskAsEvent<R>(std::move(task)), priority);
    return future;
}

// An object of the GUI thread that counts the task events its own handler sees.
class Receiver : public QObject
{
public:
    std::atomic<int> taskEventsSeen{0};

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == Application::kTaskEventType) {
            ++taskEventsSeen;
        }
        return QObject::event(event);
    }
};

TEST(TaskAsEvent, PostedFromAWorkerRunsOnceOnTheGuiThreadPastTheReceiversHandler)
{
    Receiver other;
    for (QObject* receiver : {applicationObject(), static_cast<QObject*>(&other)}) {
        std::atomic<int> runs{0};
        std::thread::id ranOn;
        std::atomic<bool> workerDone{false};
        int result = 0;

        std::thread worker([&] {
            std::future<int> future = postTask<int>(receiver, [&] {
                ++runs;
                ranOn = std::this_thread::get_id();
                return 42;
            });
            result = future.get();
            workerDone = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return workerDone.load(); }));
        worker.join();
        // Anything queued by mistake a second time would run here.
        QCoreApplication::processEvents();

        EXPECT_EQ(runs.load(), 1);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        EXPECT_EQ(result, 42);
    }
    EXPECT_EQ(other.taskEventsSeen.load(), 0);
}

TEST(TaskAsEvent, RunInPostingOrderAtEqualPriorityAndHigherPrioritiesFirst)
{
    std::vector<std::string> ran;
    std::thread worker([&] {
        postTask<void>(
            applicationObject(), [&] { ran.push_back("low"); }, 0);
        for (int i = 0; i < 4; ++i) {
            postTask<void>(applicationObject(), [&ran, i] { ran.push_back("high " + std::to_string(i)); });
        }
    });
    // Everything is queued before the GUI thread delivers any of it.
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 5; }));

    EXPECT_EQ(ran, (std::vector<std::string>{"high 0", "high 1", "high 2", "high 3", "low"}));
}

TEST(TaskAsEvent, AThrowingTaskHandsItsExceptionToTheFutureOnly)
{
    LogCapture log;
    std::string caught;
    std::atomic<bool> workerDone{false};
    bool laterTaskRan = false;

    std::thread worker([&] {
        std::future<void> failing =
            postTask<void>(applicationObject(), [] { throw std::runtime_error("no such preset"); });
        postTask<void>(applicationObject(), [&] { laterTaskRan = true; });
        try {
            failing.get();
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
        workerDone = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return workerDone.load(); }));
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterTaskRan; }));

    EXPECT_EQ(caught, "no such preset");
    EXPECT_EQ(log.linesContaining("Error"), 0) << log.text();
    EXPECT_EQ(log.linesContaining("Unknown error"), 0) << log.text();
}

TEST(TaskAsEvent, ATaskWhoseReceiverGoesFirstIsDroppedUnrunAndBreaksItsPromise)
{
    auto receiver = std::make_unique<Receiver>();
    bool ran = false;
    std::future<void> future;
    std::thread worker([&] { future = postTask<void>(receiver.get(), [&ran] { ran = true; }); });
    worker.join();

    receiver.reset();
    QCoreApplication::processEvents();

    EXPECT_FALSE(ran);
    try {
        future.get();
        ADD_FAILURE() << "the future of a dropped task reported a value";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::broken_promise);
    }
}

// The convenience post of the shared task event: bound to a receiver, posted to the application object.
TEST(TaskAsEvent, WorkPostedForAReceiverRunsInOrderOnTheGuiThreadAndSeesWhatWasWrittenBefore)
{
    Receiver receiver;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;

    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // Plain data written before each post and read by the work on the other thread.
            auto text = std::make_shared<std::string>("work " + std::to_string(i));
            gui_thread::post(&receiver, [&, text] {
                ran.push_back(*text);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joined only afterwards: until then, Qt's queue is the only order between the two threads.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() == 3; }));
    poster.join();

    EXPECT_EQ(ran, (std::vector<std::string>{"work 0", "work 1", "work 2"}));
    for (const std::thread::id& thread : threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
    // The work travels to the application object, never through the receiver's own handler.
    EXPECT_EQ(receiver.taskEventsSeen.load(), 0);
}

TEST(TaskAsEvent, WorkWhoseReceiverGoesBeforeItIsDeliveredIsDroppedUnrun)
{
    auto receiver = std::make_unique<Receiver>();
    Receiver stays;
    std::vector<std::string> ran;
    std::thread poster([&] {
        gui_thread::post(receiver.get(), [&ran] { ran.emplace_back("gone"); });
        gui_thread::post(&stays, [&ran] { ran.emplace_back("stays"); });
    });
    poster.join();

    receiver.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ran.empty(); }));
    QCoreApplication::processEvents();

    EXPECT_EQ(ran, (std::vector<std::string>{"stays"}));
}

TEST(TaskAsEvent, ABoundTaskWhoseReceiverIsGoneBreaksItsPromise)
{
    auto receiver = std::make_unique<Receiver>();
    std::packaged_task<int()> task([] { return 7; });
    std::future<int> future = task.get_future();
    auto* event = new Application::TaskAsEvent<int>(std::move(task), receiver.get());
    std::thread poster([event] { Application::postEvent(applicationObject(), event, kHighPriority); });
    poster.join();

    receiver.reset();
    QCoreApplication::processEvents();

    ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    try {
        future.get();
        ADD_FAILURE() << "the future of a dropped task reported a value";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::broken_promise);
    }
}

} // namespace
