#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiReceiver.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiSender.h"

#include "FakeHid.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

constexpr uint16_t kProduct = 0x0044;

HidDeviceInfo interfaceOf(uint16_t vendorId, uint16_t productId)
{
    HidDeviceInfo info;
    info.vendorId = vendorId;
    info.productId = productId;
    return info;
}

// The host's end of a cable whose other end the test plays by hand.
class HidTransportTest : public ::testing::Test
{
protected:
    HidTransportTest()
        : mCable(std::make_shared<FakeHidCable>()),
          mApi(std::make_shared<FakeHidApi>(
              mCable, mCable->host,
              std::vector<HidDeviceInfo>{interfaceOf(HidapiDevice::vendorId(), kProduct),
                                         interfaceOf(HidapiDevice::vendorId(), 17)})),
          mDevice(mApi)
    {
    }

    void SetUp() override { ASSERT_TRUE(mDevice.openDevice(std::to_string(kProduct))); }

    void deviceSends(const Bytes& report) { mCable->host.inbox.push_back(report); }

    std::shared_ptr<FakeHidCable> mCable;
    std::shared_ptr<FakeHidApi> mApi;
    HidapiDevice mDevice;
};

TEST_F(HidTransportTest, SenderWritesOneFullReportPerFrame)
{
    HidapiSender sender(mDevice, 64);
    EXPECT_EQ(sender.getMaxFrameSize(), 63);

    Bytes small(64, 0);
    small[1] = 0x35;
    small[2] = 0x00;
    small[3] = 0x01;
    small[4] = 0x7F;
    Bytes longFrame = pattern(70, 5);
    Bytes cut{0x00};
    cut.insert(cut.end(), longFrame.begin(), longFrame.begin() + 63);

    const struct
    {
        const char* name;
        Bytes frame;
        Bytes report;
    } cases[] = {
        {"short frame is zero-padded", {0x35, 0x00, 0x01, 0x7F}, small},
        {"long frame is cut", longFrame, cut},
    };
    for (const auto& c : cases) {
        mCable->host.written.clear();
        EXPECT_EQ(sender.send(owned(c.frame)), TransportStatus::Success) << c.name;
        ASSERT_EQ(mCable->host.written.size(), 1u) << c.name;
        EXPECT_EQ(mCable->host.written[0], c.report) << c.name;
    }
}

TEST_F(HidTransportTest, SenderReportsFailures)
{
    HidapiSender sender(mDevice, 64);
    {
        LogCapture log;
        EXPECT_EQ(sender.send(nullptr), TransportStatus::Error);
        EXPECT_TRUE(log.has("Warn: Tried to send a nullptr message. Returning error status."));
    }
    mCable->host.onWrite = [](const FakeHidCable::Report&, size_t) { return -1; };
    EXPECT_EQ(sender.send(owned({0x35, 0, 1, 1})), TransportStatus::Error);

    mCable->host.onWrite = nullptr;
    mDevice.closeDevice();
    EXPECT_EQ(sender.send(owned({0x35, 0, 1, 1})), TransportStatus::Error) << "closed device";
}

TEST_F(HidTransportTest, ReceiverHandsOutReportsWithoutTheirFirstByte)
{
    HidapiReceiver receiver(mDevice, 64, 0);
    EXPECT_EQ(receiver.getMaxFrameSize(), 63);
    EXPECT_EQ(receiver.retrieveFrame(), nullptr);
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::NoData);

    const Bytes report = pattern(64, 11);
    deviceSends(report);
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    const auto frame = receiver.retrieveFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, Bytes(report.begin() + 1, report.end()));
    EXPECT_EQ(receiver.retrieveFrame(), nullptr);

    // A short report reads as a full frame with zeros after what arrived.
    deviceSends({0x00, 0x35, 0x00, 0x01, 0x09});
    ASSERT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    Bytes expected(63, 0);
    expected[0] = 0x35;
    expected[2] = 0x01;
    expected[3] = 0x09;
    EXPECT_EQ(*receiver.retrieveFrame(), expected);

    mCable->host.failingReads = 1;
    LogCapture log;
    EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Error);
    EXPECT_TRUE(log.has("Warn: Error during receive."));
}

TEST_F(HidTransportTest, FullReceiveRingDropsTheNewestReport)
{
    HidapiReceiver receiver(mDevice, 64, 0);
    for (uint8_t i = 0; i < 26; ++i) {
        deviceSends(pattern(64, i));
    }
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    }
    {
        LogCapture log;
        EXPECT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
        EXPECT_TRUE(log.has("Warn: Tried to queue a frame when the queue is full."));
    }
    for (uint8_t i = 0; i < 25; ++i) {
        const auto frame = receiver.retrieveFrame();
        ASSERT_TRUE(frame) << int(i);
        const Bytes report = pattern(64, i);
        EXPECT_EQ(*frame, Bytes(report.begin() + 1, report.end())) << int(i);
    }
    EXPECT_EQ(receiver.retrieveFrame(), nullptr);
}

TEST_F(HidTransportTest, ClearingDiscardsQueuedAndPendingReports)
{
    HidapiReceiver receiver(mDevice, 64, 0);
    deviceSends(pattern(64, 1));
    deviceSends(pattern(64, 2));
    ASSERT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    ASSERT_EQ(receiver.pollAndQueueFrame(), TransportStatus::Success);
    deviceSends(pattern(64, 3));
    deviceSends(pattern(64, 4));

    receiver.clearQueue();
    EXPECT_EQ(receiver.retrieveFrame(), nullptr);
    EXPECT_TRUE(receiver.clearOldMessages());
    EXPECT_TRUE(mCable->host.inbox.empty());
    EXPECT_FALSE(receiver.clearOldMessages()) << "nothing left to discard";

    mCable->host.failingReads = 1;
    LogCapture log;
    EXPECT_FALSE(receiver.clearOldMessages());
    EXPECT_TRUE(log.has("Warn: Read error occurred while clearing old messages."));
}

TEST(HidapiDeviceTest, OpensByDecimalProductId)
{
    const uint16_t vid = HidapiDevice::vendorId();
    const struct
    {
        const char* id;
        bool opens;
        uint16_t product;
        const char* error;
    } cases[] = {
        {"17", true, 17, nullptr},
        {"65553", true, 17, nullptr},
        {"68", true, 0x44, nullptr},
        {"abc", false, 0, "Error: Invalid PID while opening device."},
        {"99999999999", false, 0, "Error: Integer out of range while opening device."},
        {"18", false, 0, "Error: Could not open device."},
    };
    auto cable = std::make_shared<FakeHidCable>();
    for (const auto& c : cases) {
        auto api = std::make_shared<FakeHidApi>(
            cable, cable->host, std::vector<HidDeviceInfo>{interfaceOf(vid, 17), interfaceOf(vid, 0x44)});
        HidapiDevice device(api);
        LogCapture log;
        EXPECT_EQ(device.openDevice(c.id), c.opens) << c.id;
        EXPECT_EQ(device.isOpen(), c.opens) << c.id;
        EXPECT_EQ(device.getDeviceHandle() != nullptr, c.opens) << c.id;
        if (c.opens) {
            ASSERT_EQ(api->openCalls.size(), 1u);
            EXPECT_EQ(api->openCalls[0], std::make_pair(vid, c.product)) << c.id;
            EXPECT_EQ(log.text(), "");
        } else {
            EXPECT_TRUE(log.has(c.error)) << c.id << ": " << log.text();
        }
    }
}

TEST_F(HidTransportTest, OpenAndCloseFollowTheDeviceState)
{
    {
        LogCapture log;
        EXPECT_FALSE(mDevice.openDevice("68")) << "already open";
        EXPECT_TRUE(log.has("Error: Tried to open a device that is already open."));
        EXPECT_TRUE(mDevice.isOpen());
    }
    mDevice.closeDevice();
    EXPECT_FALSE(mDevice.isOpen());
    LogCapture log;
    mDevice.closeDevice();
    EXPECT_TRUE(log.has("Warn: Attempted to destruct a device that isn't open."));
    EXPECT_TRUE(mDevice.openDevice("68")) << "opens again after closing";
}

TEST_F(HidTransportTest, EnumerationListsTheVendorsProductIds)
{
    EXPECT_EQ(HidapiDevice::enumerateDevices(*mApi), (std::vector<uint16_t>{kProduct, 17}));
    ASSERT_EQ(mApi->enumerateCalls.size(), 1u);
    EXPECT_EQ(mApi->enumerateCalls[0], std::make_pair(HidapiDevice::vendorId(), uint16_t{0}));
}

} // namespace
