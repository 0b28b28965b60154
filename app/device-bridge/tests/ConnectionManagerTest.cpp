#include "device-bridge/ConnectionManager.h"
#include "Connection/CalvexVexa.h"
#include "Connection/tests/AttemptHold.h"
#include "Connection/tests/FakeClock.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "log/testing/LogCapture.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "trace/testing/TraceLines.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Matcher = SimulatedDeviceTap::Matcher;

const zorv::DeviceInfo kSimulated{zorv::TransportType::Demo, 0, {}, {}};
// A USB device that is not attached: opening it fails at once.
const zorv::DeviceInfo kAbsentUsb{zorv::TransportType::Hid, 0x0044, {}, {}};

constexpr int kConnectTimeoutMs = 20000;

bool isConnectionRequest(const QuarneMessageZQV& m)
{
    return m.has_connectionmessage() && m.connectionmessage().has_connectionrequest();
}

bool isMixerDataRequest(const QuarneMessageZQV& m)
{
    return m.has_mixermessage() && m.mixermessage().has_allchannelsdisplaydatarequest();
}

bool isLooperDataRequest(const QuarneMessageZQV& m)
{
    return m.has_loopermessage() && m.loopermessage().has_looperdatarequest();
}

bool isSdCardRequest(const QuarneMessageZQV& m)
{
    return m.has_settingsmessage() && m.settingsmessage().has_issdcardmountedrequest();
}

std::vector<std::string> heldNoticeTexts()
{
    std::vector<std::string> texts;
    for (const auto& envelope : Singleton<SnackbarMessageMailboxBackend>::getInstance().envelopes()) {
        texts.push_back(std::any_cast<const SnackbarMessage&>(envelope->payload()).text().toStdString());
    }
    return texts;
}

const std::string kConnectionNotice = "Connection Unsuccessful. Please Try Again.";
const std::string kConnectionLostNotice = "Connection to the Device Lost. Connect It Again.";

bool connectionNoticeHeld()
{
    const auto texts = heldNoticeTexts();
    return std::find(texts.begin(), texts.end(), kConnectionNotice) != texts.end();
}

// A bridge over the SDK's simulated device, with every connection signal recorded as it is emitted. The
// SDK's clock stands still until a test moves it: an attempt times out only when a test makes it, never
// because a busy machine was slow to answer.
class ConnectionManagerTest : public ::testing::Test
{
protected:
    ConnectionManagerTest()
    {
        zorv::ConnectionManager::Options options;
        options.clock = clock;
        options.demoDeviceRunner = tap.runner();
        options.attemptDecided = [this](uint64_t attempt, zorv::CalvexVexa* device) {
            decidedDevice.store(device);
            if (attemptDecided) {
                attemptDecided(attempt);
            }
        };
        manager = std::make_unique<ConnectionManager>(std::move(options));
        record(&ConnectionManager::deviceConnectedChanged,
               [](bool connected) { return std::string("connected ") + (connected ? "true" : "false"); });
        record(&ConnectionManager::deviceConnectionEstablished, [] { return std::string("established"); });
        record(&ConnectionManager::deviceConnectionFailed,
               [](const zorv::DeviceInfo&) { return std::string("failed"); });
        record(&ConnectionManager::connectedDeviceChanged, [](const zorv::DeviceInfo& device) {
            return "device " + std::to_string(static_cast<int>(device.transportType));
        });
        record(&ConnectionManager::frontPanelConnectedChanged,
               [](bool connected) { return std::string("front panel ") + (connected ? "true" : "false"); });
        withdrawNotices();
    }

    ~ConnectionManagerTest() override
    {
        manager.reset();
        withdrawNotices();
    }

    static void withdrawNotices()
    {
        for (const auto notice : {MailboxEventType::ConnectionUnsuccessful, MailboxEventType::ConnectionLost,
                                  MailboxEventType::SimulatedDeviceStoreFailed}) {
            Singleton<SnackbarMessageMailboxBackend>::getInstance().dispose(notice);
        }
    }

    // Records "<event>" for each emission; a signal emitted off the GUI thread is a failure of its own.
    template <typename Signal, typename Describe>
    void record(Signal signal, Describe describe)
    {
        QObject::connect(
            manager.get(), signal, manager.get(),
            [this, describe](auto... args) {
                if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                    offGuiThread = true;
                }
                events.push_back(describe(args...));
            },
            Qt::DirectConnection);
    }

    // Lets the attempt that sent connection request number `request` time out; the tap must have left it
    // unanswered.
    void timeOutAttempt(size_t request)
    {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tap.count(isConnectionRequest) == request; }, kConnectTimeoutMs));
        // The connecting thread and the idle worker both wait through the clock: once both have come round
        // twice, the connecting thread has taken its start time.
        ASSERT_TRUE(clock->waitForSleepers(zorv::test::FakeClock::kWaited, 2, 2));
        clock->advance(std::chrono::milliseconds(300));
    }

    void connectSimulated()
    {
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        ASSERT_TRUE(established.wait(kConnectTimeoutMs));
        ASSERT_TRUE(manager->isDeviceConnected());
    }

    // A request through the bridge reaches the device it holds.
    void expectARequestReachesTheDevice()
    {
        const size_t before = tap.count(isSdCardRequest);
        manager->requestIsSdCardMounted();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return tap.count(isSdCardRequest) == before + 1; }, kConnectTimeoutMs));
    }

    std::shared_ptr<zorv::test::FakeClock> clock = std::make_shared<zorv::test::FakeClock>();
    SimulatedDeviceTap tap;
    // Called on the SDK's connection thread once an attempt's outcome is decided; set before the attempt.
    std::function<void(uint64_t)> attemptDecided;
    // The device object the last decided attempt was about to hand over, null when none.
    std::atomic<zorv::CalvexVexa*> decidedDevice{nullptr};
    std::unique_ptr<ConnectionManager> manager;
    std::vector<std::string> events;
    bool offGuiThread = false;
};

TEST_F(ConnectionManagerTest, ConnectsToTheSimulatedDeviceAndAsksForItsState)
{
    LogCapture log;
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::ConnectionUnsuccessful);
    ASSERT_TRUE(connectionNoticeHeld());
    EXPECT_FALSE(manager->isDeviceConnected());

    connectSimulated();

    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    EXPECT_FALSE(offGuiThread);
    EXPECT_FALSE(manager->isFrontPanelConnected());
    EXPECT_FALSE(connectionNoticeHeld()) << "a successful connection withdraws the failure notice";

    const std::string lines = log.text();
    EXPECT_NE(
        lines.find("[Backend] [info] Trying to establish connection with the device: { transportType: 3, "
                   "identifier: 0, deviceName: , address:  }"),
        std::string::npos)
        << lines;
    EXPECT_NE(lines.find("[Backend] [info] requestDeviceStatus"), std::string::npos) << lines;

    // The state requests reach the device in their fixed order; the looper data request comes last.
    const std::vector<Matcher> kinds = {
        [](const QuarneMessageZQV& m) { return m.settingsmessage().has_currentfwrequest(); },
        [](const QuarneMessageZQV& m) { return m.userirmessage().has_userirlistrequest(); },
        [](const QuarneMessageZQV& m) { return m.songmessage().has_songlistrequest(); },
        [](const QuarneMessageZQV& m) { return m.setlistmessage().has_setlistlistrequest(); },
        [](const QuarneMessageZQV& m) { return m.has_settingsmessage(); },
        isMixerDataRequest,
        [](const QuarneMessageZQV& m) { return m.mixermessage().has_allchannelsdisplaystaterequest(); },
        [](const QuarneMessageZQV& m) { return m.mixermessage().has_globaleqdisplayinforequest(); },
        [](const QuarneMessageZQV& m) { return m.mixermessage().has_reampmoderequest(); },
        [](const QuarneMessageZQV& m) { return m.mixermessage().has_masterlevelinforequest(); },
        isLooperDataRequest,
    };
    QTRY_VERIFY_WITH_TIMEOUT(tap.count(isLooperDataRequest) == 1, kConnectTimeoutMs);
    const std::vector<size_t> expected = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<size_t> seen = tap.order(kinds);
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<size_t>(seen.end() - static_cast<std::ptrdiff_t>(expected.size()), seen.end()),
              expected);
}

TEST_F(ConnectionManagerTest, DisconnectsCleanlyAndReconnects)
{
    connectSimulated();
    events.clear();

    // A subscription made once keeps working across connections.
    std::vector<bool> subscribed;
    QObject context;
    QObject::connect(
        manager.get(), &ConnectionManager::deviceConnectedChanged, &context,
        [&](bool connected) { subscribed.push_back(connected); }, Qt::QueuedConnection);

    {
        LogCapture log;
        manager->tryConnectToDevice(kSimulated);
        EXPECT_TRUE(events.empty()) << "the connected device is not connected again";
        // The first connection's reports may still be arriving (its device trace, its chain at info level):
        // what counts is that no connection is tried again and nothing warns.
        for (const auto& line : withoutTraceLines(log.take())) {
            EXPECT_EQ(line.text.find("Trying to establish connection"), std::string::npos) << line.text;
            EXPECT_LT(line.level, spdlog::level::warn) << line.text;
        }
        EXPECT_TRUE(manager->isDeviceConnected());

        manager->disconnectDevice();
        EXPECT_FALSE(manager->isDeviceConnected());
        EXPECT_EQ(events, (std::vector<std::string>{"front panel false", "connected false", "device 4"}));
        // The chain of the first connection may still be being reported ("... removed from the current
        // signal chain ..." at info level) while the disconnection runs: only the disconnection's own line
        // and the absence of warnings count.
        const auto lines = withoutTraceLines(log.take());
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            LogCapture::Line{spdlog::level::debug, "Device and its front panel are disconnected",
                                             "Generic"}),
                  lines.end())
            << log.text();
        for (const auto& line : lines) {
            EXPECT_LT(line.level, spdlog::level::warn) << line.text;
        }
    }

    events.clear();
    {
        LogCapture log;
        manager->disconnectDevice();
        EXPECT_TRUE(events.empty());
        // The first connection's device trace may still be arriving: what counts is that nothing is
        // disconnected a second time and nothing warns.
        for (const auto& line : withoutTraceLines(log.take())) {
            EXPECT_EQ(line.text.find("disconnected"), std::string::npos) << line.text;
            EXPECT_LT(line.level, spdlog::level::warn) << line.text;
        }
    }

    connectSimulated();
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    QTRY_COMPARE(subscribed, (std::vector<bool>{false, true}));
    EXPECT_EQ(tap.count(isConnectionRequest), 2u);
    EXPECT_FALSE(offGuiThread);
}

// The models reach the manager through these interfaces; the class holds them as bases in this order.
TEST_F(ConnectionManagerTest, HoldsItsManagerInterfacesAsBasesInTheirFixedOrder)
{
    ConnectionManager& object = *manager;
    const auto offset = [&object](const void* base) {
        return static_cast<const char*>(base) - reinterpret_cast<const char*>(&object);
    };
    const std::vector<std::ptrdiff_t> offsets{
        offset(static_cast<QObject*>(&object)),
        offset(static_cast<ISignalChainManager*>(&object)),
        offset(static_cast<INodeInfoProvider*>(&object)),
        offset(static_cast<SettingsManager*>(&object)),
        offset(static_cast<PresetAssignmentsManager*>(&object)),
        offset(static_cast<IFrontPanelConnector*>(&object)),
        offset(static_cast<IPresetSettingsManager*>(&object)),
        offset(static_cast<IPresetMidiSettingsManager*>(&object)),
        offset(static_cast<ITapTempoManager*>(&object)),
        offset(static_cast<IUserIRsManager*>(&object)),
        offset(static_cast<ISongsManager*>(&object)),
        offset(static_cast<ISetlistsManager*>(&object)),
        offset(static_cast<IOutputAssignManager*>(&object)),
        offset(static_cast<ILooperManager*>(&object)),
        offset(static_cast<IPresetsManager*>(&object)),
        offset(static_cast<IBlockPresetManager*>(&object)),
        offset(static_cast<ILocalBackupsManager*>(&object)),
        offset(static_cast<IScenesManager*>(&object)),
        offset(static_cast<IDawModeManager*>(&object)),
        offset(static_cast<IUpdateManager*>(&object)),
    };
    // Each base is laid out after the one declared before it; QObject first, as moc requires.
    EXPECT_EQ(offsets.front(), 0);
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_GT(offsets[i], offsets[i - 1]) << "base " << i;
    }
}

TEST_F(ConnectionManagerTest, AFailedAttemptPostsTheNoticeAndReportsOnlyTheFailure)
{
    QSignalSpy failed(manager.get(), &ConnectionManager::deviceConnectionFailed);
    manager->tryConnectToDevice(kAbsentUsb);
    ASSERT_TRUE(failed.wait(kConnectTimeoutMs));

    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_FALSE(offGuiThread);
    EXPECT_FALSE(manager->isDeviceConnected());
    EXPECT_TRUE(connectionNoticeHeld());
}

// The automatic reconnection at start asks for the device the start-up attempt is already connecting: that
// attempt runs on instead of starting over. After a failure the same device is tried afresh.
TEST_F(ConnectionManagerTest, TheSameDeviceAskedForDuringItsAttemptIsNotStartedAgain)
{
    LogCapture log;
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    manager->tryConnectToDevice(kSimulated);
    manager->tryConnectToDevice(kSimulated);
    ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    EXPECT_EQ(log.linesContaining("Trying to establish connection with the device: "), 1);

    QSignalSpy failed(manager.get(), &ConnectionManager::deviceConnectionFailed);
    manager->tryConnectToDevice(kAbsentUsb);
    ASSERT_TRUE(failed.wait(kConnectTimeoutMs));
    manager->tryConnectToDevice(kAbsentUsb);
    ASSERT_TRUE(failed.wait(kConnectTimeoutMs));
    EXPECT_EQ(log.linesContaining("Trying to establish connection with the device: "), 3);
}

// The simulated device runs on the user's machine, which may be too busy for it to answer in time: an
// attempt that times out is tried again, a few times, before the user is told. USB devices are not.
TEST_F(ConnectionManagerTest, TheSimulatedDeviceIsTriedAgainAfterAnAttemptThatTimedOut)
{
    const std::string kRetried = "The simulated device did not connect in time; trying it again in ";
    {
        LogCapture log;
        tap.leaveConnectionRequestsUnanswered(2);
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        timeOutAttempt(1);
        timeOutAttempt(2);
        ASSERT_TRUE(established.wait(kConnectTimeoutMs));
        EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}))
            << "the attempts that timed out are no news";
        EXPECT_FALSE(connectionNoticeHeld());
        EXPECT_EQ(tap.count(isConnectionRequest), 3u);
        EXPECT_EQ(log.linesContaining(kRetried + "250 ms (attempt 2 of 3)"), 1) << log.text();
        EXPECT_EQ(log.linesContaining(kRetried + "500 ms (attempt 3 of 3)"), 1) << log.text();
        EXPECT_EQ(log.linesContaining("Trying to establish connection with the device: "), 1);
    }

    manager->disconnectDevice();
    events.clear();
    {
        // Three attempts and no more: then the failure is reported, once.
        LogCapture log;
        tap.leaveConnectionRequestsUnanswered(3);
        QSignalSpy failed(manager.get(), &ConnectionManager::deviceConnectionFailed);
        manager->tryConnectToDevice(kSimulated);
        timeOutAttempt(4);
        timeOutAttempt(5);
        timeOutAttempt(6);
        ASSERT_TRUE(failed.wait(kConnectTimeoutMs));
        EXPECT_EQ(events, std::vector<std::string>{"failed"});
        EXPECT_TRUE(connectionNoticeHeld());
        EXPECT_EQ(tap.count(isConnectionRequest), 6u);
        EXPECT_EQ(log.linesContaining(kRetried), 2) << log.text();
        EXPECT_EQ(log.linesContaining("DeviceConnectionFailed called"), 3) << "three attempts failed";

        // The next request starts afresh, with attempts of its own.
        tap.leaveConnectionRequestsUnanswered(1);
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        timeOutAttempt(7);
        ASSERT_TRUE(established.wait(kConnectTimeoutMs));
        EXPECT_EQ(tap.count(isConnectionRequest), 8u);
    }

    events.clear();
    {
        LogCapture log;
        QSignalSpy failed(manager.get(), &ConnectionManager::deviceConnectionFailed);
        manager->tryConnectToDevice(kAbsentUsb);
        ASSERT_TRUE(failed.wait(kConnectTimeoutMs));
        EXPECT_EQ(log.linesContaining(kRetried), 0) << "a USB device is tried once";
    }
}

TEST_F(ConnectionManagerTest, ASupersededAttemptNeverConnects)
{
    QSignalSpy failed(manager.get(), &ConnectionManager::deviceConnectionFailed);
    // The simulated device answers within milliseconds, but the second request has replaced it by then.
    manager->tryConnectToDevice(kSimulated);
    manager->tryConnectToDevice(kAbsentUsb);
    ASSERT_TRUE(failed.wait(kConnectTimeoutMs));
    // Long enough for the simulated device's answer, had it been kept.
    QTest::qWait(500);

    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_FALSE(manager->isDeviceConnected());
}

TEST_F(ConnectionManagerTest, AttemptsFromOtherThreadsRunOneAtATimeInCallOrder)
{
    const auto fromAnotherThread = [](auto call) {
        std::thread caller(call);
        caller.join();
    };
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    // The later attempt wins: had the first run after it, the bridge would end without a device.
    fromAnotherThread([this] { manager->tryConnectToDevice(kAbsentUsb); });
    fromAnotherThread([this] { manager->tryConnectToDevice(kSimulated); });
    ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    EXPECT_TRUE(manager->isDeviceConnected());

    QSignalSpy disconnected(manager.get(), &ConnectionManager::deviceConnectedChanged);
    fromAnotherThread([this] { manager->disconnectDevice(); });
    ASSERT_TRUE(disconnected.wait(kConnectTimeoutMs));
    // The first attempt may have failed before the second began; nothing of it comes after.
    if (!events.empty() && events.front() == "failed") {
        events.erase(events.begin());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3", "front panel false",
                                                "connected false", "device 4"}));
    EXPECT_FALSE(offGuiThread);
    EXPECT_FALSE(manager->isDeviceConnected());
}

TEST_F(ConnectionManagerTest, WithoutAnAttachedDeviceTheSimulatedDeviceIsConnected)
{
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    manager->initDeviceConnection();
    ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    EXPECT_TRUE(manager->isDeviceConnected());
}

TEST_F(ConnectionManagerTest, PollsTheMixerMetersOnlyWhileAskedWithADevice)
{
    // Without a device the request to poll is dropped, also for the device that connects later.
    manager->startRequestingMixerChannelsData();
    connectSimulated();
    QTRY_VERIFY_WITH_TIMEOUT(tap.count(isLooperDataRequest) == 1, kConnectTimeoutMs);
    QTest::qWait(200);
    EXPECT_EQ(tap.count(isMixerDataRequest), 1u) << "only the state request after connecting";

    manager->startRequestingMixerChannelsData();
    QTRY_VERIFY_WITH_TIMEOUT(tap.count(isMixerDataRequest) >= 4, kConnectTimeoutMs);

    manager->stopRequestingMixerChannelsData();
    // A tick already queued may still be sent; nothing after it. The count is taken once a request queued
    // here behind the ticks, and so behind their requests at the device, has reached the device.
    QMetaObject::invokeMethod(
        manager.get(), [this] { manager->requestIsSdCardMounted(); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(tap.count(isSdCardRequest) == 1, kConnectTimeoutMs);
    const size_t afterStop = tap.count(isMixerDataRequest);
    QTest::qWait(200);
    EXPECT_EQ(tap.count(isMixerDataRequest), afterStop);

    // A disconnection ends the polling, and a new connection does not restart it.
    manager->startRequestingMixerChannelsData();
    QTRY_VERIFY_WITH_TIMEOUT(tap.count(isMixerDataRequest) > afterStop, kConnectTimeoutMs);
    manager->disconnectDevice();
    connectSimulated();
    QTRY_VERIFY_WITH_TIMEOUT(tap.count(isLooperDataRequest) == 2, kConnectTimeoutMs);
    const size_t afterReconnect = tap.count(isMixerDataRequest);
    QTest::qWait(200);
    EXPECT_EQ(tap.count(isMixerDataRequest), afterReconnect);
}

// A device's connection error ends the attempt it answers: the attempt reports it, and the simulated device
// is tried again once that attempt is over, never beside it. The first attempt would otherwise run on
// beside the retry and could hand over a device object that the retry then destroys.
TEST_F(ConnectionManagerTest, AConnectionErrorDuringAnAttemptEndsItBeforeTheRetry)
{
    LogCapture log;
    tap.leaveConnectionRequestsUnanswered(1);
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    manager->tryConnectToDevice(kSimulated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isConnectionRequest) == 1; }, kConnectTimeoutMs));
    tap.sendToSdk(
        zorv::ConnectionMessageHelper::getConnectionError(zorv::ConnectionErrorType::TooManyClients));

    ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    EXPECT_EQ(tap.count(isConnectionRequest), 2u);
    EXPECT_EQ(
        log.linesContaining("The simulated device reported a connection error; trying it again in 250 ms "
                            "(attempt 2 of 3)"),
        1)
        << log.text();
    EXPECT_EQ(log.linesContaining("did not connect in time"), 0) << log.text();
    EXPECT_FALSE(connectionNoticeHeld());
    expectARequestReachesTheDevice();
}

// A USB device that cannot be opened fails at once; its failure is reported only after the simulated device
// has been asked for. It is not taken for the simulated device's attempt, which connects on its first try.
TEST_F(ConnectionManagerTest, ASupersededFailureIsNotTakenForTheNextAttempt)
{
    LogCapture log;
    zorv::testing::AttemptHold hold(attemptDecided, 1);
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    manager->tryConnectToDevice(kAbsentUsb);
    ASSERT_TRUE(hold.decided(std::chrono::seconds(20)));
    manager->tryConnectToDevice(kSimulated);
    hold.release();

    ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    EXPECT_FALSE(connectionNoticeHeld());
    EXPECT_EQ(log.linesContaining("trying it again"), 0) << log.text();
    EXPECT_EQ(tap.count(isConnectionRequest), 1u);
    expectARequestReachesTheDevice();
}

// Disconnect, or a request for another device, while a retry waits ends the retries: nothing connects
// afterwards by itself.
TEST_F(ConnectionManagerTest, DisconnectWhileARetryWaitsEndsTheRetries)
{
    const std::vector<std::function<void(ConnectionManager&)>> endings = {
        [](ConnectionManager& bridge) { bridge.disconnectDevice(); },
        [](ConnectionManager& bridge) { bridge.tryConnectToDevice(kAbsentUsb); },
    };
    size_t requests = 0;
    for (size_t ending = 0; ending < endings.size(); ++ending) {
        SCOPED_TRACE("ending " + std::to_string(ending));
        LogCapture log;
        events.clear();
        tap.leaveConnectionRequestsUnanswered(1);
        manager->tryConnectToDevice(kSimulated);
        timeOutAttempt(++requests);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesContaining("trying it again in 250 ms") == 1; },
                                    kConnectTimeoutMs));
        EXPECT_TRUE(manager->isConnectionAttemptUnderWay());

        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        QSignalSpy failed(manager.get(), &ConnectionManager::deviceConnectionFailed);
        endings[ending](*manager);
        if (ending == 1) {
            ASSERT_TRUE(failed.wait(kConnectTimeoutMs));
            EXPECT_EQ(events, std::vector<std::string>{"failed"});
        } else {
            EXPECT_TRUE(events.empty());
        }
        EXPECT_FALSE(manager->isConnectionAttemptUnderWay());
        // Past the retry's wait: the retry would have connected by now.
        EXPECT_FALSE(established.wait(1000));
        EXPECT_FALSE(manager->isDeviceConnected());
        EXPECT_EQ(tap.count(isConnectionRequest), requests);
    }

    // The connection still works afterwards.
    connectSimulated();
    expectARequestReachesTheDevice();
}

} // namespace

namespace {

// Where an attempt stands when its device's connection error arrives.
enum class RefusalWindow
{
    // Settled, before its report of the device object has gone out.
    JustBeforeTheHandOver,
    // While its report of the device object goes out, before the bridge has taken the device.
    DuringTheHandOver,
};

class ARefusalBeforeTheWindowShowsTheDevice : public ConnectionManagerTest,
                                              public ::testing::WithParamInterface<RefusalWindow>
{
protected:
    // Sends the device's connection error and waits until `device` has marked it; on any thread.
    bool refuse(zorv::CalvexVexa& device)
    {
        tap.sendToSdk(
            zorv::ConnectionMessageHelper::getConnectionError(zorv::ConnectionErrorType::TooManyClients));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kConnectTimeoutMs);
        while (!device.connectionRefused() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return device.connectionRefused();
    }
};

// A connection error that reaches the device object before the window can have shown it as connected ends
// that attempt: the refused device object is never taken as connected, no loss is announced, and the
// simulated device is tried again as after any failed attempt.
TEST_P(ARefusalBeforeTheWindowShowsTheDevice, IsTheAttemptsFailureAndTriedAgain)
{
    LogCapture log;
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    if (GetParam() == RefusalWindow::JustBeforeTheHandOver) {
        zorv::testing::AttemptHold hold(attemptDecided, 1);
        manager->tryConnectToDevice(kSimulated);
        ASSERT_TRUE(hold.decided(std::chrono::seconds(20)));
        zorv::CalvexVexa* const refused = decidedDevice.load();
        ASSERT_NE(refused, nullptr);
        ASSERT_TRUE(refuse(*refused));
        hold.release();
        ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    } else {
        // Slots run in the order they were connected: the bridge has posted its report of the device before
        // this one runs, and this test's thread takes it only once the refusal has been marked.
        auto refusedInHandOver = std::make_shared<std::promise<bool>>();
        zorv::ScopedSignalConnection duringHandOver(
            manager->sdkConnectionManager().DeviceConnectionEstablished.connect(
                [this, refusedInHandOver](zorv::CalvexVexa* device, uint64_t attempt) {
                    if (attempt == 1) {
                        refusedInHandOver->set_value(refuse(*device));
                    }
                }));
        std::future<bool> refused = refusedInHandOver->get_future();
        manager->tryConnectToDevice(kSimulated);
        ASSERT_EQ(refused.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        ASSERT_TRUE(refused.get());
        ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    }

    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}))
        << "the refused device object was shown as connected";
    EXPECT_EQ(tap.count(isConnectionRequest), 2u) << "the simulated device was not tried again";
    EXPECT_EQ(log.linesContaining("The simulated device reported a connection error; trying it again"), 1)
        << log.text();
    EXPECT_FALSE(connectionNoticeHeld());
    const auto texts = heldNoticeTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kConnectionLostNotice), 0);
    // The refusal's own report, when the hand-over sends one, went out before the retry started: it has
    // been taken by now, and let nothing go.
    expectARequestReachesTheDevice();
    EXPECT_TRUE(manager->isDeviceConnected());
    EXPECT_EQ(events.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Windows, ARefusalBeforeTheWindowShowsTheDevice,
                         ::testing::Values(RefusalWindow::JustBeforeTheHandOver,
                                           RefusalWindow::DuringTheHandOver),
                         [](const ::testing::TestParamInfo<RefusalWindow>& info) {
                             return info.param == RefusalWindow::JustBeforeTheHandOver
                                        ? std::string("JustBeforeTheHandOver")
                                        : std::string("DuringTheHandOver");
                         });

// The link of a device object that fails while its attempt hands it over is not dropped as the news of an
// attempt still waiting: it reaches the bridge after the connection, which lets the device go.
TEST_F(ConnectionManagerTest, ALinkFailureDuringTheHandOverLetsTheDeviceGo)
{
    zorv::testing::AttemptHold hold(attemptDecided, 1);
    QSignalSpy connectedChanged(manager.get(), &ConnectionManager::deviceConnectedChanged);
    manager->tryConnectToDevice(kSimulated);
    ASSERT_TRUE(hold.decided(std::chrono::seconds(20)));
    zorv::CalvexVexa* const failing = decidedDevice.load();
    ASSERT_NE(failing, nullptr);
    // As the device object's worker does when a frame pass fails.
    manager->sdkConnectionManager().reportCommunicationFailure(*failing);
    hold.release();

    ASSERT_TRUE(QTest::qWaitFor([&] { return connectedChanged.size() == 2; }, kConnectTimeoutMs));
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3",
                                                "front panel false", "connected false", "device 4"}));
    EXPECT_FALSE(manager->isDeviceConnected());
}

// A failure that has passed the SDK's cancel check, and is on its way to the bridge when the next device is
// asked for, is told apart by its attempt's number alone.
TEST_F(ConnectionManagerTest, AFailureOnItsWayWhenTheNextDeviceIsAskedForIsNotTakenForIt)
{
    LogCapture log;
    std::promise<void> reported;
    zorv::ScopedSignalConnection watch(manager->sdkConnectionManager().DeviceConnectionFailed.connect(
        [&reported](uint64_t attempt, zorv::ConnectionFailure) {
            // After the bridge's own slot: its report is posted already.
            if (attempt == 1) {
                reported.set_value();
            }
        }));
    QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
    manager->tryConnectToDevice(kAbsentUsb);
    ASSERT_EQ(reported.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    manager->tryConnectToDevice(kSimulated);

    ASSERT_TRUE(established.wait(kConnectTimeoutMs));
    EXPECT_EQ(events, (std::vector<std::string>{"connected true", "established", "device 3"}));
    EXPECT_EQ(log.linesContaining("Ignoring the failure of a superseded connection attempt (1)"), 1)
        << log.text();
    EXPECT_EQ(log.linesContaining("trying it again"), 0) << log.text();
    EXPECT_EQ(tap.count(isConnectionRequest), 1u);
    EXPECT_FALSE(connectionNoticeHeld());
    expectARequestReachesTheDevice();
}

// A connected device that drops the connection, by its connection error or by its link's failure, is let go:
// no request failed, so the device list hears of no failure, and the notice says the connection was lost
// until the user has seen it.
TEST_F(ConnectionManagerTest, AConnectedDevicesConnectionErrorOrLinkFailureLetsItGoWithTheLostNotice)
{
    const std::vector<std::pair<std::string, std::function<void(zorv::CalvexVexa&)>>> losses = {
        {"connection error",
         [this](zorv::CalvexVexa&) {
             tap.sendToSdk(
                 zorv::ConnectionMessageHelper::getConnectionError(zorv::ConnectionErrorType::ProtocolError));
         }},
        // As the device object's worker does when a frame pass fails.
        {"link failure",
         [this](zorv::CalvexVexa& device) {
             manager->sdkConnectionManager().reportCommunicationFailure(device);
         }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        connectSimulated();
        zorv::CalvexVexa* const connected = decidedDevice.load();
        ASSERT_NE(connected, nullptr);
        events.clear();
        QSignalSpy disconnected(manager.get(), &ConnectionManager::deviceConnectedChanged);
        lose(*connected);
        ASSERT_TRUE(disconnected.wait(kConnectTimeoutMs));
        EXPECT_FALSE(manager->isDeviceConnected());
        EXPECT_EQ(events, (std::vector<std::string>{"front panel false", "connected false", "device 4"}));
        const auto texts = heldNoticeTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kConnectionLostNotice), 1);
        EXPECT_FALSE(connectionNoticeHeld());

        // Connecting again withdraws it.
        connectSimulated();
        const auto after = heldNoticeTexts();
        EXPECT_EQ(std::count(after.begin(), after.end(), kConnectionLostNotice), 0);
        manager->disconnectDevice();
    }
}

} // namespace
