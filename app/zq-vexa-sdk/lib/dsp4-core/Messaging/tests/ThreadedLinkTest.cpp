/*
 * Two managers exchange messages over a fake HID cable while real threads drive them, once as a
 * full pipeline and once as a clash over a single device. Both tests open their devices through
 * apiFor, so each device is listed under the same ids. In the first, an envelope passes from the
 * producer's queue through frames on the cable to the main thread, and an atomic flag ends the two
 * workers. The second parks a write halfway to see what a poll from another thread gets.
 */
#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiReceiver.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiSender.h"

#include "FakeHid.h"
#include "Pipeline.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>

using namespace zorv;
using namespace zorv::test;

namespace {

using Mode = MessageComposer::CompositionMode;

std::shared_ptr<FakeHidApi> apiFor(const std::shared_ptr<FakeHidCable>& cable, FakeHidCable::End& end)
{
    HidDeviceInfo info;
    // The product id 0x44 is 68 in decimal, the number the tests hand to openDevice as text.
    info.vendorId = HidapiDevice::vendorId();
    info.productId = 0x44;
    return std::make_shared<FakeHidApi>(cable, end, std::vector<HidDeviceInfo>{info});
}

// The sides of each ring on threads of their own, as in the SDK: a command thread queues messages, the
// host worker sends frames, the device polls and composes, and a fourth thread takes the envelopes.
TEST(ThreadedLinkTest, MessagesCrossOnSeparateThreadsInOrder)
{
    auto cable = std::make_shared<FakeHidCable>();
    HidapiDevice hostHid(apiFor(cable, cable->host));
    HidapiDevice deviceHid(apiFor(cable, cable->device));
    ASSERT_TRUE(hostHid.openDevice("68"));
    ASSERT_TRUE(deviceHid.openDevice("68"));
    auto host = makeManager(std::make_unique<HidapiSender>(hostHid, 64),
                            std::make_unique<HidapiReceiver>(hostHid, 64, 0), Mode::Fragmented);
    auto device = makeManager(std::make_unique<HidapiSender>(deviceHid, 64),
                              std::make_unique<HidapiReceiver>(deviceHid, 64, 0), Mode::Fragmented);

    constexpr int kMessages = 300;
    std::atomic<bool> done{false};

    std::thread producer([&] {
        for (int i = 0; i < kMessages; ++i) {
            // Length and letter both vary with i, and the number at the end makes each text
            // unique: i = 19 gives 703 % 700 = 3, so four times 't' and then "19".
            auto envelope = TestMessageHelper::getLoopbackTest(std::string(1 + (i * 37) % 700, 'a' + i % 26) +
                                                               std::to_string(i));
            // Each attempt gives away its own copy, so the original is still whole when a refused
            // message has to be offered again.
            while (!host->encodeAndSend(std::make_unique<QuarneMessageZQV>(*envelope))) {
                std::this_thread::yield();
            }
        }
    });
    std::thread hostWorker([&] {
        while (!done.load()) {
            // Only an empty queue yields; after any other result, a failed send included, the loop
            // tries again at once.
            if (host->sendNextFrame() == TransportStatus::NoData) {
                std::this_thread::yield();
            }
        }
    });
    std::thread deviceWorker([&] {
        while (!done.load()) {
            if (device->pollAndQueueFrame() == TransportStatus::Success) {
                device->retrieveNextFrame();
            } else {
                std::this_thread::yield();
            }
        }
    });

    std::vector<std::string> received;
    while (received.size() < static_cast<size_t>(kMessages)) {
        if (device->isMsgWaiting()) {
            received.push_back(device->retrieveDecodedMessage()->testmessage().loopbacktest().data());
        } else {
            std::this_thread::yield();
        }
    }
    // Stopping the workers earlier could strand frames that are still queued, so the flag waits
    // until every message has been taken.
    done.store(true);
    producer.join();
    hostWorker.join();
    deviceWorker.join();

    for (int i = 0; i < kMessages; ++i) {
        EXPECT_EQ(received[i], std::string(1 + (i * 37) % 700, 'a' + i % 26) + std::to_string(i));
    }
}

TEST(ThreadedLinkTest, SecondThreadCannotTouchADeviceInUse)
{
    auto cable = std::make_shared<FakeHidCable>();
    HidapiDevice hid(apiFor(cable, cable->host));
    ASSERT_TRUE(hid.openDevice("68"));
    HidapiSender sender(hid, 64);
    HidapiReceiver receiver(hid, 64, 0);

    std::mutex mutex;
    std::condition_variable changed;
    bool writing = false;
    bool release = false;
    cable->host.onWrite = [&](const FakeHidCable::Report&, size_t) {
        std::unique_lock<std::mutex> lock(mutex);
        writing = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        return 1;
    };

    std::thread writer([&] { EXPECT_EQ(sender.send(owned({0x35, 0, 1, 1})), TransportStatus::Success); });
    {
        // Without this wait the poll below could run before the writer has reached the device. The
        // predicate also covers a write that began before the wait.
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return writing; });
    }
    {
        LogCapture log;
        // The poll has to return while the write is still held: release is set only further down,
        // so a poll that waited for the writer would hang here.
        EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Error);
        EXPECT_TRUE(log.has("Error: HID device is already in use by another thread."));
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    writer.join();

    // Closing waits for nothing now, and afterwards no thread can reach the device.
    hid.closeDevice();
    EXPECT_EQ(sender.send(owned({0x35, 0, 1, 1})), TransportStatus::Error);
}

} // namespace
