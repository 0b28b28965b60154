#include "Connection/ConnectionManager.h"
#include "Connection/CalvexVexa.h"
#include "Connection/tests/AttemptHold.h"
#include "Connection/tests/DeviceTestSupport.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/LogCapture.h"
#include "Connection/tests/ScriptedPeer.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {
namespace {

using namespace std::chrono_literals;

const DeviceInfo kDemo{TransportType::Demo, 0, {}, {}};

// A connection manager whose simulated device is a scripted peer that the test drives itself.
class ConnectionManagerTest : public ::testing::Test
{
protected:
    ConnectionManagerTest()
    {
        ConnectionManager::Options options;
        options.clock = clock;
        options.demoDeviceRunner = [this](FrameQueue& toDevice, FrameQueue& fromDevice, std::atomic<bool>&,
                                          const std::function<void()>&) {
            peer.attach(toDevice, fromDevice);
            attached.set_value();
        };
        options.attemptDecided = [this](uint64_t attempt, zorv::CalvexVexa* device) {
            decidedDevice.store(device);
            if (attemptDecided) {
                attemptDecided(attempt);
            }
        };
        manager = std::make_unique<ConnectionManager>(std::move(options));
        manager->DeviceConnectionEstablished.connect([this](CalvexVexa* device, uint64_t attempt) {
            // The attempt first: a test that waits for the report then finds its attempt.
            establishedAttempts.push(attempt);
            established.push(device);
        });
        manager->DeviceConnectionFailed.connect([this](uint64_t attempt, ConnectionFailure reason) {
            failedAttempts.push({attempt, reason});
            failures.push(1);
        });
    }

    ~ConnectionManagerTest() override { manager.reset(); }

    uint64_t connect()
    {
        const uint64_t attempt = manager->initiateDeviceConnection(kDemo);
        if (!peerReady) {
            EXPECT_EQ(attached.get_future().wait_for(30s), std::future_status::ready);
            peerReady = true;
        }
        return attempt;
    }

    // Waits for the next connection request, unanswered.
    void awaitConnectionRequest()
    {
        const size_t before =
            countIf(received, [](const QuarneMessageZQV& m) { return isConnectionRequest(m); });
        ASSERT_TRUE(pumpUntil(
            peer, received,
            [&] {
                return countIf(received, [](const QuarneMessageZQV& m) { return isConnectionRequest(m); }) >
                       before;
            },
            false));
    }

    // While the device object is linking or syncing, exactly two threads wait through the clock: the
    // connecting thread (for the device object's state) and the idle worker. Both having come round
    // `times` times means the connecting thread has looked at the clock since the test last moved it.
    void awaitLinkWait(size_t times = 2) { ASSERT_TRUE(clock->waitForSleepers(FakeClock::kWaited, 2, times)); }
    void awaitSyncWait(size_t times = 2) { ASSERT_TRUE(clock->waitForSleepers(FakeClock::kWaited, 2, times)); }

    bool pump(const std::function<bool()>& done, bool answer = true)
    {
        return pumpUntil(peer, received, done, answer);
    }

    LogCapture log;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // Called on the connection thread once an attempt's outcome is decided; set before the attempt.
    std::function<void(uint64_t)> attemptDecided;
    // The device object the last decided attempt was about to hand over, null when none.
    std::atomic<zorv::CalvexVexa*> decidedDevice{nullptr};
    ScriptedPeer peer;
    std::promise<void> attached;
    bool peerReady = false;
    std::vector<std::unique_ptr<QuarneMessageZQV>> received;
    Inbox<CalvexVexa*> established;
    Inbox<int> failures;
    Inbox<uint64_t> establishedAttempts;
    Inbox<std::pair<uint64_t, ConnectionFailure>> failedAttempts;
    std::unique_ptr<ConnectionManager> manager;
};

TEST_F(ConnectionManagerTest, ConnectsAndSyncsInOneBatchOfNine)
{
    connect();
    awaitConnectionRequest();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(isConnectionRequest(*received.front()));

    peer.send(ConnectionMessageHelper::getConnectionResponse(0));
    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    ASSERT_NE(established.values().front(), nullptr);
    EXPECT_TRUE(established.values().front()->getIsSynced());
    EXPECT_EQ(failures.size(), 0u);

    ASSERT_GE(received.size(), 10u);
    struct Expected
    {
        const char* what;
        std::function<bool(const QuarneMessageZQV&)> matches;
        int32_t batchStatus;
    };
    auto list = [](uint32_t type) {
        return [type](const QuarneMessageZQV& m) {
            return m.presetmessage().has_presetlistrequest() &&
                   m.presetmessage().presetlistrequest().listenum() == type;
        };
    };
    const std::vector<Expected> expected = {
        {"user presets", list(1), 1},
        {"favourites", [](const QuarneMessageZQV& m) { return m.presetmessage().has_favoritelistrequest(); },
         2},
        {"factory presets", list(4), 2},
        {"cloud presets", list(3), 2},
        {"product profile",
         [](const QuarneMessageZQV& m) { return m.presetmessage().has_productprofilerequest(); }, 2},
        {"preset info",
         [](const QuarneMessageZQV& m) { return m.presetmessage().has_currentpresetinforequest(); }, 2},
        {"tempo", [](const QuarneMessageZQV& m) { return m.has_settingsmessage(); }, 2},
        {"user IRs", [](const QuarneMessageZQV& m) { return m.has_userirmessage(); }, 2},
        {"preset data",
         [](const QuarneMessageZQV& m) { return m.presetmessage().has_currentpresetdatarequest(); }, 3},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const QuarneMessageZQV& message = *received[i + 1];
        EXPECT_TRUE(expected[i].matches(message)) << expected[i].what << ": " << message.ShortDebugString();
        EXPECT_EQ(message.batchstatus(), expected[i].batchStatus) << expected[i].what;
    }
}

TEST_F(ConnectionManagerTest, ResponseAfterTheLinkWaitIsTooLate)
{
    connect();
    awaitConnectionRequest();
    awaitLinkWait();
    clock->advance(300ms);
    ASSERT_TRUE(failures.waitForSize(1));
    EXPECT_TRUE(log.contains("Device connection timed out after 0.250 seconds."));

    peer.send(ConnectionMessageHelper::getConnectionResponse(0));
    EXPECT_FALSE(manager->disconnectDevice()) << "the timed-out device object is gone";
    EXPECT_EQ(established.size(), 0u);
}

TEST_F(ConnectionManagerTest, LinkWaitFailsOnlyWhenStrictlyExceeded)
{
    connect();
    awaitConnectionRequest();
    awaitLinkWait();
    clock->advance(250ms);
    awaitLinkWait();
    EXPECT_EQ(failures.size(), 0u);

    peer.send(ConnectionMessageHelper::getConnectionResponse(0));
    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    EXPECT_EQ(failures.size(), 0u);
}

TEST_F(ConnectionManagerTest, SyncMayTakeFiveSecondsButNoLonger)
{
    peer.answerSync = false;
    connect();
    awaitConnectionRequest();
    peer.send(ConnectionMessageHelper::getConnectionResponse(0));
    ASSERT_TRUE(pump([this] { return received.size() == 10; }));
    awaitSyncWait();

    clock->advance(5s);
    awaitSyncWait();
    EXPECT_EQ(failures.size(), 0u);

    clock->advance(1ms);
    ASSERT_TRUE(failures.waitForSize(1));
    EXPECT_TRUE(log.contains("Data sync timed out after 5.000 seconds."));
    EXPECT_EQ(established.size(), 0u);
}

TEST_F(ConnectionManagerTest, SyncCompletingInTimeEstablishes)
{
    peer.answerSync = false;
    connect();
    awaitConnectionRequest();
    peer.send(ConnectionMessageHelper::getConnectionResponse(0));
    ASSERT_TRUE(pump([this] { return received.size() == 10; }));
    awaitSyncWait();
    clock->advance(4900ms);

    for (size_t i = 1; i < received.size(); ++i) {
        peer.answerSync = true;
        peer.answerLikeDevice(*received[i]);
    }
    ASSERT_TRUE(established.waitForSize(1));
    EXPECT_EQ(failures.size(), 0u);
}

TEST_F(ConnectionManagerTest, InvalidTransportStartsNothing)
{
    manager->initiateDeviceConnection({static_cast<TransportType>(7), 0, {}, {}});
    EXPECT_TRUE(log.contains("Attempted to connect using invalid transport."));
    EXPECT_FALSE(manager->disconnectDevice());
}

TEST_F(ConnectionManagerTest, UnavailableTransportsEndWithoutADevice)
{
    manager->initiateDeviceConnection({TransportType::Ble, 0, "00:11:22:33:44:55", {}});
    manager->initiateDeviceConnection({TransportType::Pmq, 0, {}, {}});
    manager.reset();
    EXPECT_EQ(established.size() + failures.size(), 0u);
}

TEST_F(ConnectionManagerTest, DisconnectDuringTheWaitAbandonsTheAttempt)
{
    connect();
    awaitConnectionRequest();
    EXPECT_TRUE(manager->disconnectDevice());

    // The next attempt starts only once the teardown is done; the peer answers it.
    connect();
    awaitConnectionRequest();
    peer.send(ConnectionMessageHelper::getConnectionResponse(1));
    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    EXPECT_EQ(failures.size(), 0u) << "an abandoned attempt reports nothing";
}

// A disconnect after each number of answered sync requests (none, some, all but the last): the attempt is
// abandoned without a signal, and answers still on their way never reach the next device object, which
// then connects and syncs as if nothing had happened.
TEST_F(ConnectionManagerTest, DisconnectAtEveryStepOfTheSyncLeavesTheNextConnectionWhole)
{
    for (size_t answered = 0; answered < 9; ++answered) {
        SCOPED_TRACE("answered " + std::to_string(answered));
        peer.answerSync = false;
        received.clear();
        connect();
        awaitConnectionRequest();
        peer.send(ConnectionMessageHelper::getConnectionResponse(0));
        ASSERT_TRUE(pump([this] { return received.size() == 10; }));
        peer.answerSync = true;
        for (size_t i = 1; i <= answered; ++i) {
            peer.answerLikeDevice(*received[i]);
        }
        EXPECT_TRUE(manager->disconnectDevice());
    }
    peer.answerSync = true;
    received.clear();
    connect();
    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    EXPECT_TRUE(established.values().front()->getIsSynced());
    EXPECT_EQ(failures.size(), 0u) << "an abandoned attempt reports nothing";
}

TEST_F(ConnectionManagerTest, SlotsMayReconnectFromInsideConnectionSignals)
{
    // The slots may still be running on the connect thread when the test body returns: they own their
    // counters.
    auto failureSlotCalls = std::make_shared<std::atomic<int>>(0);
    auto establishedSlotCalls = std::make_shared<std::atomic<int>>(0);
    manager->DeviceConnectionFailed.connect([this, failureSlotCalls](uint64_t, ConnectionFailure) {
        if ((*failureSlotCalls)++ == 0) {
            manager->initiateDeviceConnection(kDemo);
        }
    });
    manager->DeviceConnectionEstablished.connect([this, establishedSlotCalls](CalvexVexa*, uint64_t) {
        if ((*establishedSlotCalls)++ == 0) {
            manager->disconnectDevice();
            manager->initiateDeviceConnection(kDemo);
        }
    });

    connect();
    awaitConnectionRequest();
    awaitLinkWait();
    clock->advance(1s);
    ASSERT_TRUE(failures.waitForSize(1));

    // The attempt started by the failure slot, then the one started by the first established slot.
    ASSERT_TRUE(pump([&] { return established.size() == 2; }));
    EXPECT_EQ(countIf(received, [](const QuarneMessageZQV& m) { return isConnectionRequest(m); }), 3u);
    EXPECT_EQ(failures.size(), 1u);
}

// A connection error that answers the connection request ends the attempt: it is reported once, by the
// attempt, with its own reason, and the device object is gone, so that a late response connects nothing.
// Once the device object is handed over, its connection error is reported by itself, with its attempt.
TEST_F(ConnectionManagerTest, AConnectionErrorEndsTheAttemptItAnswers)
{
    const uint64_t first = connect();
    awaitConnectionRequest();
    peer.send(ConnectionMessageHelper::getConnectionError(ConnectionErrorType::TooManyClients));
    ASSERT_TRUE(failures.waitForSize(1));
    EXPECT_EQ(failedAttempts.values().front(), std::make_pair(first, ConnectionFailure::Refused));
    EXPECT_FALSE(manager->disconnectDevice()) << "the attempt and its device object are over";
    peer.send(ConnectionMessageHelper::getConnectionResponse(0));

    const uint64_t second = connect();
    EXPECT_GT(second, first);
    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    EXPECT_EQ(establishedAttempts.values(), std::vector<uint64_t>{second});
    EXPECT_EQ(failures.size(), 1u);

    peer.send(ConnectionMessageHelper::getConnectionError(ConnectionErrorType::ProtocolError));
    ASSERT_TRUE(pump([this] { return failures.size() == 2; }));
    EXPECT_EQ(failedAttempts.values().back(), std::make_pair(second, ConnectionFailure::Refused));
}

// The time-outs report their own reasons, each with its attempt's number.
TEST_F(ConnectionManagerTest, ATimeOutReportsItsReasonAndAttempt)
{
    const uint64_t first = connect();
    awaitConnectionRequest();
    awaitLinkWait();
    clock->advance(300ms);
    ASSERT_TRUE(failures.waitForSize(1));

    peer.answerSync = false;
    const uint64_t second = connect();
    awaitConnectionRequest();
    peer.send(ConnectionMessageHelper::getConnectionResponse(0));
    ASSERT_TRUE(pump([this] { return received.size() == 11; }));
    awaitSyncWait();
    clock->advance(6s);
    ASSERT_TRUE(failures.waitForSize(2));
    EXPECT_EQ(failedAttempts.values(),
              (std::vector<std::pair<uint64_t, ConnectionFailure>>{
                  {first, ConnectionFailure::TimedOut}, {second, ConnectionFailure::SyncTimedOut}}));
}

// An outcome decided before a cancel is looked at again before it is reported: a failure decided while
// the caller was already ending the attempt is not reported, for the caller to take for its next attempt's.
TEST_F(ConnectionManagerTest, AFailureDecidedBeforeACancelIsNotReported)
{
    zorv::testing::AttemptHold hold(attemptDecided, 1);
    connect();
    awaitConnectionRequest();
    awaitLinkWait();
    clock->advance(300ms);
    ASSERT_TRUE(hold.decided(30s));
    manager->disconnectDevice();
    const uint64_t next = connect();
    hold.release();

    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    EXPECT_EQ(establishedAttempts.values(), std::vector<uint64_t>{next});
    EXPECT_EQ(failures.size(), 0u) << "the cancelled attempt's failure was reported";
}

// A connection error that comes after the attempt has settled, while its report is still to go out, ends
// the attempt in place of the hand-over: the refusal is reported alone, and the refused device object does
// not stay behind with the manager.
TEST_F(ConnectionManagerTest, AConnectionErrorJustBeforeTheHandOverEndsTheAttemptInstead)
{
    zorv::testing::AttemptHold hold(attemptDecided, 1);
    const uint64_t first = connect();
    ASSERT_TRUE(pump([&] { return hold.decided(); }));
    CalvexVexa* const refused = decidedDevice.load();
    ASSERT_NE(refused, nullptr) << "the attempt was to hand its device object over";
    peer.send(ConnectionMessageHelper::getConnectionError(ConnectionErrorType::TooManyClients));
    ASSERT_TRUE(pump([&] { return refused->connectionRefused(); }, false));
    hold.release();

    ASSERT_TRUE(failures.waitForSize(1));
    EXPECT_EQ(failedAttempts.values(),
              (std::vector<std::pair<uint64_t, ConnectionFailure>>{{first, ConnectionFailure::Refused}}));
    const uint64_t second = connect();
    ASSERT_TRUE(pump([this] { return established.size() == 1; }));
    EXPECT_EQ(establishedAttempts.values(), std::vector<uint64_t>{second})
        << "the refused device object was handed over";
    EXPECT_EQ(failures.size(), 1u);
}

// A connection error that comes while the hand-over's report is going out is reported after it, never
// before: a caller that takes the reports in order lets the device go.
TEST_F(ConnectionManagerTest, AConnectionErrorDuringTheHandOverIsReportedAfterIt)
{
    std::vector<std::string> order;
    std::mutex orderMutex;
    const auto note = [&](std::string what) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(std::move(what));
    };
    std::promise<void> reporting;
    std::promise<void> sent;
    std::shared_future<void> errorSent = sent.get_future().share();
    manager->DeviceConnectionFailed.connect([&](uint64_t, ConnectionFailure) { note("failed"); });
    manager->DeviceConnectionEstablished.connect([&, errorSent](CalvexVexa* device, uint64_t) {
        // The error reaches the worker while the report is on its way.
        reporting.set_value();
        errorSent.wait();
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!device->connectionRefused() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        note(device->connectionRefused() ? "established, refused meanwhile" : "established");
    });
    const uint64_t first = connect();
    std::future<void> reportingNow = reporting.get_future();
    ASSERT_TRUE(pump([&] { return reportingNow.wait_for(0s) == std::future_status::ready; }));
    peer.send(ConnectionMessageHelper::getConnectionError(ConnectionErrorType::TooManyClients));
    sent.set_value();
    ASSERT_TRUE(pump([this] { return failures.size() == 1; }, false));
    std::lock_guard<std::mutex> lock(orderMutex);
    EXPECT_EQ(order, (std::vector<std::string>{"established, refused meanwhile", "failed"}));
    EXPECT_EQ(failedAttempts.values(),
              (std::vector<std::pair<uint64_t, ConnectionFailure>>{{first, ConnectionFailure::Refused}}));
}

// A link failure before the hand-over is reported after the attempt's report of the device object, never
// before it: a caller would take it for the news of an attempt still waiting and drop it.
TEST_F(ConnectionManagerTest, ALinkFailureBeforeTheHandOverIsReportedAfterIt)
{
    zorv::testing::AttemptHold hold(attemptDecided, 1);
    Inbox<uint64_t> linkFailures;
    manager->DeviceCommunicationFailed.connect([&](uint64_t attempt) {
        EXPECT_EQ(established.size(), 1u) << "reported before the hand-over";
        linkFailures.push(attempt);
    });
    const uint64_t first = connect();
    ASSERT_TRUE(pump([&] { return hold.decided(); }));
    CalvexVexa* const device = decidedDevice.load();
    ASSERT_NE(device, nullptr);
    manager->reportCommunicationFailure(*device);
    EXPECT_EQ(linkFailures.size(), 0u);
    hold.release();

    ASSERT_TRUE(linkFailures.waitForSize(1));
    EXPECT_EQ(linkFailures.values(), std::vector<uint64_t>{first});
    EXPECT_EQ(establishedAttempts.values(), std::vector<uint64_t>{first});
    // Handed over, the device object reports its link at once.
    manager->reportCommunicationFailure(*device);
    EXPECT_EQ(linkFailures.size(), 2u);
}

// A simulated device that takes long to start (its store is made and filled first) is given its whole time
// to answer from the moment it says it is ready: the device object is built only then.
TEST(ConnectionManagerDemoDevice, TheDeviceObjectWaitsUntilTheSimulatedDeviceIsReady)
{
    LogCapture log;
    auto clock = std::make_shared<FakeClock>();
    ScriptedPeer peer;
    std::promise<void> entered;
    std::promise<void> started;
    std::shared_future<void> startedFuture = started.get_future().share();

    ConnectionManager::Options options;
    options.clock = clock;
    options.demoDeviceRunner = [&](FrameQueue& toDevice, FrameQueue& fromDevice, std::atomic<bool>&,
                                   const std::function<void()>& ready) {
        peer.attach(toDevice, fromDevice);
        entered.set_value();
        startedFuture.wait();
        ready();
    };
    auto manager = std::make_unique<ConnectionManager>(std::move(options));
    Inbox<CalvexVexa*> established;
    Inbox<int> failures;
    manager->DeviceConnectionEstablished.connect(
        [&](CalvexVexa* device, uint64_t) { established.push(device); });
    manager->DeviceConnectionFailed.connect([&](uint64_t, ConnectionFailure) { failures.push(1); });

    manager->initiateDeviceConnection(kDemo);
    ASSERT_EQ(entered.get_future().wait_for(30s), std::future_status::ready);
    // While the device starts, no device object speaks to it, and none waits for it: a start far longer
    // than the time to answer costs the attempt nothing.
    std::vector<std::unique_ptr<QuarneMessageZQV>> received;
    const auto deadline = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < deadline && received.empty()) {
        for (auto& message : peer.receive()) {
            received.push_back(std::move(message));
        }
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(received.empty()) << "a device object spoke before the device was ready";
    clock->advance(1s);
    EXPECT_EQ(failures.size(), 0u);

    started.set_value();
    ASSERT_TRUE(pumpUntil(peer, received, [&] { return established.size() == 1; }));
    EXPECT_EQ(failures.size(), 0u);
    EXPECT_FALSE(log.contains("Device connection timed out"));
    manager.reset();
}

// Reconnects and tears down while commands are queued from several threads and the peer keeps sending.
// The sanitizer builds catch any use of a torn-down device object; a late slot call is counted here.
TEST(ConnectionManagerStress, ReconnectAndDestroyWhileBusy)
{
    LogCapture log;
    auto clock = std::make_shared<FakeClock>();
    std::atomic<bool> managerGone{false};
    std::atomic<int> lateCalls{0};
    std::atomic<int> loopbacksSeen{0};

    ConnectionManager::Options options;
    options.clock = clock;
    options.demoDeviceRunner = [](FrameQueue& toDevice, FrameQueue& fromDevice, std::atomic<bool>& stop,
                                  const std::function<void()>& ready) {
        ScriptedPeer peer;
        peer.attach(toDevice, fromDevice);
        ready();
        int sent = 0;
        int passes = 0;
        // Like a device, the peer talks only once it has answered a connection request.
        bool linked = false;
        while (!stop.load()) {
            for (auto& message : peer.receive()) {
                linked = linked || isConnectionRequest(*message);
                peer.answerLikeDevice(*message);
            }
            // Busy, but never so busy that the link's queue fills and drops the answers of the data sync:
            // the sanitizer builds handle a message many times slower.
            if (linked && ++passes % 5 == 0) {
                peer.send(TestMessageHelper::getLoopbackTest("peer " + std::to_string(sent++)));
            }
            std::this_thread::sleep_for(1ms);
        }
    };
    auto manager = std::make_unique<ConnectionManager>(std::move(options));

    Inbox<CalvexVexa*> established;
    manager->DeviceConnectionEstablished.connect([&](CalvexVexa* device, uint64_t) {
        device->mTestInterface.LoopbackReceived.connect([&](const std::string&) {
            if (managerGone.load()) {
                ++lateCalls;
            }
            ++loopbacksSeen;
        });
        established.push(device);
    });

    for (size_t round = 1; round <= 3; ++round) {
        manager->initiateDeviceConnection(kDemo);
        ASSERT_TRUE(established.waitForSize(round));
        CalvexVexa* device = established.values().back();
        std::vector<std::thread> producers;
        for (int t = 0; t < 3; ++t) {
            producers.emplace_back([device] {
                for (int i = 0; i < 200; ++i) {
                    device->mTestInterface.loopback("command " + std::to_string(i));
                }
            });
        }
        for (auto& producer : producers) {
            producer.join();
        }
        if (round == 2) {
            // Replacing a connection tears the old one down first.
            continue;
        }
        EXPECT_TRUE(manager->disconnectDevice());
    }
    manager->initiateDeviceConnection(kDemo);
    ASSERT_TRUE(established.waitForSize(4));
    established.values().back()->mTestInterface.loopback("queued at the end");
    // The peer keeps talking to the last device, so its reports arrive; waiting for one keeps the check
    // below from depending on how fast a loaded machine gets there before the teardown.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (loopbacksSeen.load() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    manager.reset();
    managerGone.store(true);

    EXPECT_EQ(lateCalls.load(), 0);
    EXPECT_GT(loopbacksSeen.load(), 0);
}

} // namespace
} // namespace zorv::test
