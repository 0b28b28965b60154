#include "dsp4-core/Messaging/Platform/Linux/HidapiDevice.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiReceiver.h"
#include "dsp4-core/Messaging/Platform/Linux/HidapiSender.h"

#include "FakeHid.h"
#include "MemoryLink.h"
#include "Pipeline.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

using namespace zorv;
using namespace zorv::test;

namespace {

using Mode = MessageComposer::CompositionMode;
using google::protobuf::util::MessageDifferencer;

// Two message pipelines joined either by a USB HID cable (fragmented: 64-byte reports) or by the
// in-process frame queues of the simulated device (streaming: frames of up to 65535 bytes).
class Link
{
public:
    explicit Link(Mode mode, uint16_t deviceReceiveQueueSize = 1000)
    {
        if (mode == Mode::Fragmented) {
            cable = std::make_shared<FakeHidCable>();
            HidDeviceInfo info;
            info.vendorId = HidapiDevice::vendorId();
            info.productId = 0x44;
            mHostHid = std::make_unique<HidapiDevice>(
                std::make_shared<FakeHidApi>(cable, cable->host, std::vector<HidDeviceInfo>{info}));
            mDeviceHid = std::make_unique<HidapiDevice>(
                std::make_shared<FakeHidApi>(cable, cable->device, std::vector<HidDeviceInfo>{info}));
            EXPECT_TRUE(mHostHid->openDevice("68"));
            EXPECT_TRUE(mDeviceHid->openDevice("68"));
            host = makeManager(std::make_unique<HidapiSender>(*mHostHid, 64),
                               std::make_unique<HidapiReceiver>(*mHostHid, 64, 0), mode);
            device = makeManager(std::make_unique<HidapiSender>(*mDeviceHid, 64),
                                 std::make_unique<HidapiReceiver>(*mDeviceHid, 64, 0), mode,
                                 deviceReceiveQueueSize);
        } else {
            auto toDevice = std::make_shared<FrameQueue>();
            auto toHost = std::make_shared<FrameQueue>();
            host = makeManager(std::make_unique<QueueSender>(toDevice, 65535),
                               std::make_unique<QueueReceiver>(toHost, 65535), mode);
            device =
                makeManager(std::make_unique<QueueSender>(toHost, 65535),
                            std::make_unique<QueueReceiver>(toDevice, 65535), mode, deviceReceiveQueueSize);
        }
    }

    std::shared_ptr<FakeHidCable> cable;
    // The managers hold the HID devices by reference, so they are declared after them.
    std::unique_ptr<HidapiDevice> mHostHid;
    std::unique_ptr<HidapiDevice> mDeviceHid;
    std::unique_ptr<Manager> host;
    std::unique_ptr<Manager> device;
};

size_t smallestEnvelope()
{
    return TestMessageHelper::getLoopbackTest("x")->ByteSizeLong();
}

class HidLinkTest : public ::testing::TestWithParam<Mode>
{
};

TEST_P(HidLinkTest, CarriesEnvelopesUnchangedInBothDirections)
{
    Link link(GetParam());
    const std::vector<size_t> sizes = {smallestEnvelope(),
                                       59,
                                       60,
                                       61,
                                       62,
                                       63,
                                       64,
                                       119,
                                       120,
                                       121,
                                       122,
                                       1000,
                                       4096,
                                       65531,
                                       65532,
                                       65533,
                                       65534,
                                       65535};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        const auto sent = envelopeOfSize(size, static_cast<char>('a' + size % 26));
        ASSERT_EQ(sent->ByteSizeLong(), size);
        LogCapture log;
        ASSERT_TRUE(link.host->encodeAndSend(std::make_unique<QuarneMessageZQV>(*sent)));
        ASSERT_TRUE(link.device->encodeAndSend(std::make_unique<QuarneMessageZQV>(*sent)));
        pump(*link.host, *link.device);
        for (Manager* receiver : {link.device.get(), link.host.get()}) {
            const auto got = takeAll(*receiver);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_TRUE(MessageDifferencer::Equals(*got[0], *sent));
        }
        EXPECT_EQ(log.text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, HidLinkTest, ::testing::Values(Mode::Fragmented, Mode::Streaming),
                         [](const auto& info) {
                             return info.param == Mode::Fragmented ? "UsbHid" : "FrameQueues";
                         });

TEST(HidLinkReportsTest, ReportsAroundThePayloadBoundary)
{
    for (size_t size : {59u, 60u, 61u, 62u, 120u, 121u}) {
        SCOPED_TRACE(size);
        Link link(Mode::Fragmented);
        const auto envelope = envelopeOfSize(size);
        const std::string encoded = envelope->SerializeAsString();
        ASSERT_TRUE(link.host->encodeAndSend(std::make_unique<QuarneMessageZQV>(*envelope)));
        pump(*link.host, *link.device);

        const auto& reports = link.cable->host.written;
        const size_t frames = (size + 59) / 60;
        ASSERT_EQ(reports.size(), frames);
        for (size_t i = 0; i < frames; ++i) {
            const size_t payload = std::min<size_t>(60, size - i * 60);
            const uint8_t type = frames == 1 || i == frames - 1 ? 0x35 : (i == 0 ? 0x33 : 0x34);
            Bytes expected(64, 0);
            expected[0] = 0x00;
            expected[1] = type;
            expected[2] = static_cast<uint8_t>(payload >> 8);
            expected[3] = static_cast<uint8_t>(payload & 0xFF);
            std::copy_n(encoded.begin() + i * 60, payload, expected.begin() + 4);
            EXPECT_EQ(reports[i], expected) << "report " << i;
        }
        EXPECT_EQ(takeAll(*link.device).size(), 1u);
    }
}

struct Fault
{
    const char* name;
    // Sizes of the messages sent before the one that must get through; the fault hits these.
    std::vector<size_t> sizes;
    std::function<int(const FakeHidCable::Report&, size_t)> onHostWrite;
    std::vector<size_t> delivered;
    const char* text;
    uint16_t deviceReceiveQueueSize = 1000;
    // Without a checksum a duplicated piece cannot be told from a real one: the message must not come
    // through intact, but what the decoder makes of it is left open.
    bool corrupted = false;
};

TEST(HidLinkFaultTest, PipelineRecoversForTheNextMessage)
{
    // 150 bytes travel as start, continue and end reports (numbers 0, 1, 2 of their message).
    const std::vector<Fault> faults = {
        {"lost start",
         {150},
         [](const auto&, size_t n) { return n == 0 ? 0 : 1; },
         {},
         "Error: Received a continue frame while not composing a message."},
        {"lost end",
         {150, 150},
         [](const auto&, size_t n) { return n == 2 ? 0 : 1; },
         {},
         "Error: Received a start frame while already composing a message."},
        {"lost end of a message before a good one",
         {150, 150, 30},
         [](const auto&, size_t n) { return n == 2 ? 0 : 1; },
         {2},
         "Error: Received a start frame while already composing a message."},
        {"duplicated continue",
         {150},
         [](const auto&, size_t n) { return n == 1 ? 2 : 1; },
         {},
         nullptr,
         1000,
         true},
        {"failed send is sent again",
         {150},
         [](const auto&, size_t n) { return n == 1 ? -1 : 1; },
         {0},
         nullptr},
        {"full receive ring",
         {30, 40, 50},
         nullptr,
         {0, 1},
         "Error: Tried to push message into full queue.",
         2},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        Link link(Mode::Fragmented, fault.deviceReceiveQueueSize);
        link.cable->host.onWrite = fault.onHostWrite;
        std::vector<std::unique_ptr<QuarneMessageZQV>> sent;
        for (size_t i = 0; i < fault.sizes.size(); ++i) {
            sent.push_back(envelopeOfSize(fault.sizes[i], static_cast<char>('a' + i)));
            ASSERT_TRUE(link.host->encodeAndSend(std::make_unique<QuarneMessageZQV>(*sent.back())));
        }

        LogCapture log;
        pump(*link.host, *link.device);
        const auto got = takeAll(*link.device);
        if (fault.corrupted) {
            for (const auto& envelope : got) {
                EXPECT_FALSE(MessageDifferencer::Equals(*envelope, *sent[0]));
            }
        } else {
            ASSERT_EQ(got.size(), fault.delivered.size()) << log.text();
            // The tail of a broken message never reaches the decoder as a message of its own.
            EXPECT_FALSE(log.has("Message failed to decode properly.")) << log.text();
        }
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(MessageDifferencer::Equals(*got[i], *sent[fault.delivered[i]])) << i;
        }
        if (fault.text) {
            EXPECT_TRUE(log.has(fault.text)) << log.text();
        }

        // The pipeline carries the next message, whatever happened to the ones before.
        link.cable->host.onWrite = nullptr;
        const auto next = envelopeOfSize(150, 'z');
        ASSERT_TRUE(link.host->encodeAndSend(std::make_unique<QuarneMessageZQV>(*next)));
        pump(*link.host, *link.device);
        const auto after = takeAll(*link.device);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_TRUE(MessageDifferencer::Equals(*after[0], *next));
    }
}

} // namespace
