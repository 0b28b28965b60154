/*
 * Pushes byte frames through one shared frame queue, with a sender at one end and a receiver at
 * the other, and checks what comes out. The first two tests run both ends on one thread and cover
 * order, ownership, empty and null cases, and clearing. The last puts the sender on its own thread
 * while the test thread polls.
 */
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace zorv {
namespace {

std::unique_ptr<std::vector<uint8_t>> frame(std::vector<uint8_t> bytes)
{
    return std::make_unique<std::vector<uint8_t>>(std::move(bytes));
}

TEST(FrameQueueTransport, SenderMovesFramesInOrderAndReceiverTakesThemOut)
{
    FrameQueue queue;
    DemoDeviceSender sender(queue, 65535);
    DemoDeviceReceiver receiver(queue, 65535);
    EXPECT_EQ(sender.getMaxFrameSize(), 65535);
    EXPECT_EQ(receiver.getMaxFrameSize(), 65535);

    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::NoData);
    EXPECT_EQ(receiver.retrieveFrame(), nullptr);

    EXPECT_EQ(sender.send(frame({0x35, 0x00, 0x01, 0x7F})), TransportStatus::Success);
    EXPECT_EQ(sender.send(frame({0x35, 0x00, 0x01, 0x80})), TransportStatus::Success);
    // A null frame is refused and adds nothing: after the two real frames are taken out, the final
    // poll finds no data.
    EXPECT_EQ(sender.send(nullptr), TransportStatus::Error);

    // Polling only looks: the frame stays until it is retrieved.
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    auto first = receiver.retrieveFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (std::vector<uint8_t>{0x35, 0x00, 0x01, 0x7F}));
    auto second = receiver.retrieveFrame();
    ASSERT_NE(second, nullptr);
    // The two frames differ only in their last byte, so this byte alone tells that the second one
    // came second.
    EXPECT_EQ(second->back(), 0x80);
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::NoData);
}

TEST(FrameQueueTransport, ClearingDropsEveryWaitingFrame)
{
    FrameQueue queue;
    DemoDeviceSender sender(queue, 65535);
    DemoDeviceReceiver receiver(queue, 65535);
    for (uint8_t i = 0; i < 5; ++i) {
        sender.send(frame({i}));
    }
    receiver.clearQueue();
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    EXPECT_FALSE(receiver.clearOldMessages());
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::NoData);
    EXPECT_EQ(receiver.retrieveFrame(), nullptr);
}

// The queue grows past its first block, and frames cross from one thread to another whole and in order.
TEST(FrameQueueTransport, FramesCrossThreadsInOrder)
{
    // Each index travels as three bytes, lowest first, so 4999 (0x1387) is sent as 0x87, 0x13,
    // 0x00 and rebuilt by the shifts below.
    constexpr uint32_t kFrames = 5000;
    FrameQueue queue;
    DemoDeviceReceiver receiver(queue, 65535);
    std::thread producer([&queue] {
        DemoDeviceSender sender(queue, 65535);
        for (uint32_t i = 0; i < kFrames; ++i) {
            ASSERT_EQ(sender.send(frame({uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16)})),
                      TransportStatus::Success);
        }
    });
    uint32_t expected = 0;
    while (expected < kFrames) {
        if (receiver.pollAndQueueFrame() != TransportStatus::Success) {
            std::this_thread::yield();
            continue;
        }
        auto received = receiver.retrieveFrame();
        ASSERT_NE(received, nullptr);
        ASSERT_EQ(received->size(), 3u);
        const uint32_t value = (*received)[0] | ((*received)[1] << 8) | ((*received)[2] << 16);
        // Comparing with a running counter catches a lost, repeated or reordered frame at the
        // first index where it shows.
        ASSERT_EQ(value, expected);
        ++expected;
    }
    // The producer holds the queue by reference, so it has to end before the queue goes out of
    // scope.
    producer.join();
}

} // namespace
} // namespace zorv
