#include "trace/tests/TraceRig.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

long countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return std::count(lines.begin(), lines.end(), line);
}

TEST(WhistleblowerLifetimeTest, WritesItsOwnLifeAndTheManagersConnectionEvents)
{
    TraceRig rig;
    rig.sdk->DeviceConnectionFailed(1, zorv::ConnectionFailure::TimedOut);
    rig.sdk->DeviceCommunicationFailed(1);
    rig.sdk->FrontPanelConnectionEstablished(nullptr);
    rig.sdk->FrontPanelConnectionFailed();
    rig.sdk->FrontPanelCommunicationFailed();
    rig.whistleblower.reset();
    // Gone with the logger: no line any more.
    rig.sdk->DeviceConnectionFailed(1, zorv::ConnectionFailure::TimedOut);

    EXPECT_EQ(rig.traceLines(), (std::vector<std::string>{
                                    "Whistleblower::Whistleblower(ConnectionManager &) called",
                                    "DeviceConnectionFailed called",
                                    "DeviceCommunicationFailed called",
                                    "FrontPanelConnectionEstablished called",
                                    "FrontPanelConnectionFailed called",
                                    "FrontPanelCommunicationFailed called",
                                    "Whistleblower::~Whistleblower() called",
                                }));
}

TEST(WhistleblowerLifetimeTest, TracesEachDeviceObjectOnceAcrossReconnections)
{
    TraceRig rig;
    zorv::CalvexVexa* first = rig.connect();
    ASSERT_NE(first, nullptr);
    rig.sdk->disconnectDevice();
    zorv::CalvexVexa* second = rig.connect();
    ASSERT_NE(second, nullptr);

    rig.report([] {
        std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
        messages.push_back(zorv::PresetMessageHelper::getCurrentPresetInfoChanged("Again", false, true));
        return messages;
    }());
    second->mPresetInterface.PresetMoved(1u, 2u);

    const std::vector<std::string> lines = rig.traceLines();
    EXPECT_EQ(countOf(lines, "CurrentPresetInfoChanged called with parameters: [Again] [false] [true] "), 1);
    EXPECT_EQ(countOf(lines, "PresetMoved called with parameters: [1] [2] "), 1);
}

TEST(WhistleblowerLifetimeTest, EveryConnectionIsAnnounced)
{
    TraceRig rig;
    ASSERT_NE(rig.connect(), nullptr);
    rig.sdk->disconnectDevice();
    ASSERT_NE(rig.connect(), nullptr);
    // connect() drops the lines written up to its end, so count on the whole capture.
    EXPECT_EQ(rig.log.linesContaining("DeviceConnectionEstablished called"), 2);
}

// The device keeps reporting while its connection is torn down and while the logger goes: nothing may run
// on a destroyed object (the sanitizer builds check the memory, the last emissions check the detaching).
TEST(WhistleblowerLifetimeTest, SurvivesTeardownWhileEventsArrive)
{
    TraceRig rig;
    ASSERT_NE(rig.connect(), nullptr);

    // A steady stream of reports from the device, paced so that the link's queue does not bury the next
    // connection's answer.
    std::atomic<bool> stop{false};
    std::thread reporter([&] {
        int serial = 0;
        while (!stop.load()) {
            rig.tap.sendToSdk(zorv::PresetMessageHelper::getCurrentPresetInfoChanged(
                "P" + std::to_string(serial++), true, true));
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });

    // Torn down under the reports, and a new device object built under them.
    EXPECT_TRUE(rig.sdk->disconnectDevice());
    zorv::CalvexVexa* again = rig.connect();
    ASSERT_NE(again, nullptr);

    // The logger goes while the worker reports and while another thread emits straight into the facade.
    std::atomic<bool> emitting{true};
    std::promise<void> started;
    std::thread emitter([&] {
        started.set_value();
        for (int i = 0; emitting.load(); ++i) {
            again->mSettingsInterface.TapTempoBpmChanged(static_cast<float>(i));
        }
    });
    started.get_future().wait();
    rig.whistleblower.reset();
    emitting = false;
    emitter.join();
    stop = true;
    reporter.join();

    rig.traceLines();
    again->mPresetInterface.PresetMoved(1u, 2u);
    again->mSettingsInterface.TapTempoBpmChanged(1.0f);
    rig.sdk->DeviceCommunicationFailed(1);
    EXPECT_TRUE(rig.traceLines().empty());
}

// The logger goes while the manager's connection thread may be inside the connection-established slot.
TEST(WhistleblowerLifetimeTest, DestroyedWhileAConnectionIsEstablished)
{
    TraceRig rig;
    auto established = std::make_shared<std::promise<void>>();
    rig.sdk->DeviceConnectionEstablished.connect([established](zorv::CalvexVexa*, uint64_t) {
        try {
            established->set_value();
        } catch (const std::future_error&) {
        }
    });
    rig.sdk->initiateDeviceConnection(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
    std::this_thread::yield();
    rig.whistleblower.reset();
    ASSERT_EQ(established->get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);

    rig.traceLines();
    EXPECT_TRUE(rig.sdk->disconnectDevice());
    EXPECT_TRUE(rig.traceLines().empty());
}

} // namespace
