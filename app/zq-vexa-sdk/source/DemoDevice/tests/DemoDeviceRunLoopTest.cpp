/*
 * Starts a demo device on a second thread and talks to it through two frame queues from the test's
 * thread, so that the device's own run loop is exercised instead of single calls into it. A
 * request goes through the SDK side into one queue, the device answers into the other, and the
 * answers are compared as short text lines. The stop flag ends the loop; the thread must be joined
 * before its failure text is read and before the queues are destroyed.
 */
#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/DemoDevicePreset.h"
#include "DemoDevice/tests/SdkSide.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "dsp4-utility/compression/Lz4.h"

#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;
using Helper = PresetMessageHelper;

// The simulated device on a thread of its own, as the SDK's connection manager runs it, with the SDK's end
// of the link on the test's thread.
class RunningDemoDevice : public ::testing::Test
{
protected:
    RunningDemoDevice()
    {
        DemoDevice::setStoragePath({});
        // Started in the constructor's body because mFailure is declared after mThread: from the
        // initializer list the thread could run before that string exists.
        mThread = std::thread([this] {
            try {
                DemoDevice device(toDevice, fromDevice, stop);
                device.run();
            } catch (const std::exception& e) {
                // An exception that leaves a thread's function ends the whole process, so its text
                // is kept for stopDevice() to report.
                mFailure = e.what();
            }
        });
    }

    ~RunningDemoDevice() override { stopDevice(); }

    // Returns once the device's thread has ended.
    void stopDevice()
    {
        stop.store(true);
        // A test may stop the device itself and the destructor then does so again; by that time
        // the thread is no longer joinable and the join is skipped.
        if (mThread.joinable()) {
            mThread.join();
        }
        // Read after the join, so the string needs no lock.
        EXPECT_EQ(mFailure, "");
    }

    Lines exchange(std::unique_ptr<QuarneMessageZQV> request, size_t replies)
    {
        sdk.send(std::move(request));
        // The caller gives the number of replies, since one request can yield several: the current
        // preset info request below yields two.
        return summaries(sdk.receive(replies));
    }

    FrameQueue toDevice;
    FrameQueue fromDevice;
    std::atomic<bool> stop{false};
    SdkSide sdk{toDevice, fromDevice};

private:
    std::thread mThread;
    std::string mFailure;
};

TEST_F(RunningDemoDevice, ConnectsAnswersTestAndPresetRequestsAndStops)
{
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest(), 1), Lines{"ConnectionResponse 0"});

    // Replies keep the order of the requests: the heartbeat, which gets none, comes before the loopback.
    sdk.send(ConnectionMessageHelper::getConnectionHeartbeat());
    EXPECT_EQ(exchange(TestMessageHelper::getLoopbackTest("after the heartbeat"), 1),
              Lines{"Loopback after the heartbeat"});

    EXPECT_EQ(exchange(Helper::getCurrentPresetInfoRequest(), 2),
              (Lines{"Info Guitar Mic Parallel clean favorite", "Loaded tab 1 slot 1"}));

    // The SDK's data sync: one batch, answered once it is complete. The tempo and impulse response requests
    // go unanswered.
    std::vector<std::unique_ptr<QuarneMessageZQV>> sync;
    sync.push_back(Helper::getPresetListRequest(PresetListType::UserPresets));
    sync.push_back(Helper::getFavoriteListRequest());
    sync.push_back(Helper::getPresetListRequest(PresetListType::FactoryPresets));
    sync.push_back(Helper::getPresetListRequest(PresetListType::CloudPresets));
    sync.push_back(Helper::getProductProfileRequest());
    sync.push_back(Helper::getCurrentPresetInfoRequest());
    sync.push_back(SettingsMessageHelper::getCurrentBPMRequest());
    sync.push_back(UserIRMessageHelper::getUserIRListRequest());
    sync.push_back(Helper::getCurrentPresetDataRequest());
    for (size_t i = 0; i < sync.size(); ++i) {
        // With nine requests, index 0 is sent with 1, indexes 1 to 7 with 2 and index 8 with 3,
        // which completes the batch.
        sdk.send(std::move(sync[i]), i == 0 ? 1 : (i + 1 == sync.size() ? 3 : 2));
    }
    // Nine requests less the two unanswered ones leave seven, and the current preset info request
    // adds a second reply: eight.
    const auto replies = sdk.receive(8);
    Lines heads;
    for (const std::string& line : summaries(replies)) {
        // Only the part before the first colon is compared; a line without a colon is kept whole.
        heads.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ(heads, (Lines{"List 1", "Favorites", "List 4", "List 3", "Profile",
                            "Info Guitar Mic Parallel clean favorite", "Loaded tab 1 slot 1", "Data"}));
    ASSERT_EQ(replies.size(), 8u);
    const std::string& data = replies[7]->presetmessage().currentpresetdatachanged().presetjson();
    std::string text(300000, '\0');
    // The buffer starts larger than the text and is cut to the length that decompress returns, so
    // the comparison also covers the length.
    text.resize(Lz4::decompress(data.data(), data.size(), text.data(), text.size()));
    EXPECT_EQ(text, PresetKV30BrilliantV2_0);

    stopDevice();
    // The loop has ended, so a surplus reply would show here.
    EXPECT_EQ(summaries(sdk.receive()), Lines{});
}

TEST_F(RunningDemoDevice, ManyRequestsAreAllAnsweredInOrder)
{
    constexpr int kRequests = 300;
    for (int i = 0; i < kRequests; ++i) {
        // All requests are sent before a reply is read; the number in each text shows a lost,
        // doubled or reordered one.
        sdk.send(TestMessageHelper::getLoopbackTest("request " + std::to_string(i)));
    }
    const Lines replies = summaries(sdk.receive(kRequests));
    ASSERT_EQ(replies.size(), static_cast<size_t>(kRequests));
    for (int i = 0; i < kRequests; ++i) {
        EXPECT_EQ(replies[i], "Loopback request " + std::to_string(i));
    }
}

} // namespace
} // namespace zorv::test
