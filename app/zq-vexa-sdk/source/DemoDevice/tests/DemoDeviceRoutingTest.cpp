#include "DemoDevice/tests/DeviceFixture.h"
#include "DemoDevice/tests/TempDir.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

std::unique_ptr<QuarneMessageZQV> loopback(const std::string& data)
{
    return TestMessageHelper::getLoopbackTest(data);
}

class DemoDeviceRouting : public DeviceFixture
{
protected:
    // Lets the device handle exactly one decoded message; reports whether it sent anything.
    bool handleOne()
    {
        const size_t before = fromDevice.size_approx();
        device->processMessage();
        device->processWaitingFrames();
        return fromDevice.size_approx() != before;
    }
};

TEST_F(DemoDeviceRouting, ABatchIsHeldUntilItsLastMessage)
{
    sdk.send(loopback("first"), 1);
    sdk.send(loopback("second"), 2);
    sdk.send(loopback("third"), 3);
    // Every waiting frame is taken in one pass.
    device->processWaitingFrames();
    ASSERT_TRUE(device->isMsgWaiting());
    EXPECT_FALSE(handleOne());
    EXPECT_FALSE(handleOne());
    EXPECT_TRUE(handleOne());
    EXPECT_EQ(summaries(settle()), (Lines{"Loopback first", "Loopback second", "Loopback third"}));
}

TEST_F(DemoDeviceRouting, ASingleMessageGoesAheadOfAHeldBatch)
{
    sdk.send(loopback("batch 1"), 1);
    sdk.send(loopback("single"), 0);
    sdk.send(loopback("batch 2"), 2);
    EXPECT_EQ(summaries(settle()), Lines{"Loopback single"});
    // The hold stays between passes; a batch that never began with 1 ends all the same.
    sdk.send(loopback("batch 3"), 3);
    EXPECT_EQ(summaries(settle()), (Lines{"Loopback batch 1", "Loopback batch 2", "Loopback batch 3"}));
    sdk.send(loopback("alone"), 3);
    EXPECT_EQ(summaries(settle()), Lines{"Loopback alone"});
}

// A peer that opens a batch and never ends it cannot make the device hold more than the caps: the batch
// is dropped unanswered, with the rest of it until its end, and the next batch is answered as usual.
TEST_F(DemoDeviceRouting, ABatchGrowingPastTheCapsIsDropped)
{
    struct Case
    {
        const char* what;
        size_t messages;
        size_t bytes;
    };
    const std::vector<Case> cases{
        {"more messages than held", BatchHold::kMaxMessages + 40, 10},
        {"more bytes than held", BatchHold::kMaxBytes / 60000 + 8, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Lines replies;
        for (size_t i = 0; i < c.messages; ++i) {
            sdk.send(loopback(std::to_string(i) + std::string(c.bytes, 'x')), i == 0 ? 1 : 2);
            // A few at a time, as a peer would send them, so that no queue runs full on the way.
            if (i % 16 == 15) {
                for (const std::string& line : summaries(settle())) {
                    replies.push_back(line);
                }
            }
        }
        sdk.send(loopback("end"), 3);
        for (const std::string& line : summaries(settle())) {
            replies.push_back(line);
        }
        EXPECT_EQ(replies, Lines{});
        EXPECT_EQ(log.count("Dropped a batch that grew beyond 256 messages or 2097152 bytes before its end."),
                  1u)
            << log.text();

        sdk.send(loopback("next 1"), 1);
        sdk.send(loopback("next 2"), 3);
        EXPECT_EQ(summaries(settle()), (Lines{"Loopback next 1", "Loopback next 2"}));
    }
}

// A batch that a connection leaves unfinished is not answered to the next connection.
TEST_F(DemoDeviceRouting, AConnectionRequestStartsWithoutAHeldBatch)
{
    LogCapture log;
    sdk.send(loopback("of the first connection 1"), 1);
    sdk.send(loopback("of the first connection 2"), 2);
    EXPECT_EQ(summaries(settle()), Lines{});

    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
    sdk.send(loopback("of the second connection 1"), 1);
    sdk.send(loopback("of the second connection 2"), 3);
    EXPECT_EQ(summaries(settle()),
              (Lines{"Loopback of the second connection 1", "Loopback of the second connection 2"}));
    EXPECT_TRUE(log.has("Dropped the unfinished batch of 2 messages of an earlier connection."))
        << log.text();

    // Nothing held, nothing dropped: a connection request alone says nothing of batches.
    LogCapture quiet;
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
    EXPECT_FALSE(quiet.has("Dropped")) << quiet.text();
}

TEST_F(DemoDeviceRouting, UnknownBatchStatusesAreDroppedWithoutAWord)
{
    LogCapture log;
    sdk.send(ConnectionMessageHelper::getConnectionRequest(), 4);
    sdk.send(loopback("minus one"), -1);
    sdk.send(loopback("large"), 1000);
    EXPECT_EQ(summaries(settle()), Lines{});
    EXPECT_EQ(log.text(), "");
    // The device is still there for the next message.
    EXPECT_EQ(exchange(ConnectionMessageHelper::getConnectionRequest()), Lines{"ConnectionResponse 0"});
}

TEST_F(DemoDeviceRouting, RepliesGoOutOneFramePerPass)
{
    sdk.send(loopback("a"));
    sdk.send(loopback("b"));
    device->processWaitingFrames();
    while (device->isMsgWaiting()) {
        device->processMessage();
    }
    EXPECT_EQ(fromDevice.size_approx(), 0u);
    device->processWaitingFrames();
    EXPECT_EQ(fromDevice.size_approx(), 1u);
    device->processWaitingFrames();
    EXPECT_EQ(fromDevice.size_approx(), 2u);
    device->processWaitingFrames();
    EXPECT_EQ(fromDevice.size_approx(), 2u);
    EXPECT_EQ(summaries(sdk.receive()), (Lines{"Loopback a", "Loopback b"}));
}

// Whatever arrives broken is dropped with the pipeline's own line; the device answers the next message.
TEST_F(DemoDeviceRouting, BrokenFramesAreDroppedAndTheDeviceGoesOn)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> frame;
        const char* logLine;
    };
    const std::vector<Case> cases{
        {"empty frame", {}, ""},
        {"unknown frame type", {0x99, 0x00, 0x01, 0x00}, "Wrong type received. Type: 153"},
        {"payload length beyond a frame", {0x35, 0xFF, 0xFF, 0x00}, "Payload size is too large."},
        {"not a protocol message", {0x35, 0x00, 0x03, 0xFF, 0xFF, 0xFF}, "Failed protobuf parse."},
        {"an envelope without a group",
         {0x35, 0x00, 0x02, 0x78, 0x01},
         "Received unexpected message type while waiting for control message. Type: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            LogCapture log;
            toDevice.enqueue(std::make_unique<std::vector<uint8_t>>(c.frame));
            EXPECT_EQ(summaries(settle()), Lines{});
            EXPECT_TRUE(contains(log.text(), c.logLine)) << log.text();
        }
        EXPECT_EQ(exchange(loopback("still here")), Lines{"Loopback still here"});
    }
}

// Streaming mode carries a message of nearly the largest size as one frame, both ways.
TEST_F(DemoDeviceRouting, ALargeMessageTravelsWhole)
{
    const std::string data(65000, 'd');
    EXPECT_EQ(exchange(loopback(data)), Lines{"Loopback " + data});
}

TEST_F(DemoDeviceRouting, AStopFlagSetBeforeRunLeavesTheQueuesAlone)
{
    sdk.send(loopback("unread"));
    stop.store(true);
    device->run();
    EXPECT_EQ(toDevice.size_approx(), 1u);
    EXPECT_FALSE(device->isMsgWaiting());
}

TEST_F(DemoDeviceRouting, AStorageThatCannotOpenStopsTheDeviceBeingBuilt)
{
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    device.reset();
    DemoDevice::setStoragePath(dir.file("no such folder") / "device.db");
    try {
        DemoDevice failing(toDevice, fromDevice, stop);
        ADD_FAILURE() << "the device was built";
    } catch (const Exception& e) {
        EXPECT_TRUE(contains(e.what(), "Could not open demo device storage with path: ")) << e.what();
    }
    // Nothing of the failed device is left on the link.
    EXPECT_EQ(fromDevice.size_approx(), 0u);
}

} // namespace
} // namespace zorv::test
