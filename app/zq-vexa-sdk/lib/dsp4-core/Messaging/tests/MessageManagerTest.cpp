#include "MemoryLink.h"
#include "Pipeline.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

using namespace zorv;
using namespace zorv::test;

namespace {

using Mode = MessageComposer::CompositionMode;

// Two managers over an in-process link of frames of at most maxFrameSize bytes.
class MessageManagerTest : public ::testing::Test
{
protected:
    void build(uint16_t maxFrameSize, Mode mode)
    {
        mHostToDevice = std::make_shared<FrameQueue>();
        mDeviceToHost = std::make_shared<FrameQueue>();
        mHost = makeManager(std::make_unique<QueueSender>(mHostToDevice, maxFrameSize),
                            std::make_unique<QueueReceiver>(mDeviceToHost, maxFrameSize), mode);
        mDevice = makeManager(std::make_unique<QueueSender>(mDeviceToHost, maxFrameSize),
                              std::make_unique<QueueReceiver>(mHostToDevice, maxFrameSize), mode);
    }
    void SetUp() override { build(65535, Mode::Streaming); }

    std::shared_ptr<FrameQueue> mHostToDevice;
    std::shared_ptr<FrameQueue> mDeviceToHost;
    std::unique_ptr<Manager> mHost;
    std::unique_ptr<Manager> mDevice;
};

TEST_F(MessageManagerTest, FullSendQueueRefusesTheNewMessageOnly)
{
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(mHost->encodeAndSend(TestMessageHelper::getLoopbackTest(std::to_string(i))));
    }
    {
        LogCapture log;
        EXPECT_FALSE(mHost->encodeAndSend(TestMessageHelper::getLoopbackTest("refused")));
        EXPECT_TRUE(log.has("Warn: Tried to send a message while queue is full."));
    }
    ASSERT_EQ(mHost->sendNextFrame(), TransportStatus::Success);
    EXPECT_TRUE(mHost->encodeAndSend(TestMessageHelper::getLoopbackTest("1000")));

    std::vector<std::unique_ptr<QuarneMessageZQV>> got;
    while (mHost->sendNextFrame() == TransportStatus::Success) {
        while (mDevice->pollAndQueueFrame() == TransportStatus::Success) {
            mDevice->retrieveNextFrame();
        }
        for (auto& envelope : takeAll(*mDevice)) {
            got.push_back(std::move(envelope));
        }
    }
    ASSERT_EQ(got.size(), 1001u);
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i]->testmessage().loopbacktest().data(), std::to_string(i));
    }
}

TEST_F(MessageManagerTest, EnvelopesThatDoNotEncodeAreRefused)
{
    struct
    {
        const char* name;
        std::unique_ptr<QuarneMessageZQV> envelope;
        const char* warning;
    } cases[] = {
        {"too large", envelopeOfSize(65536), "Warn: Tried to encode a messagePtr that would be too large."},
        {"null", nullptr, "Warn: Tried to encode a nullptr messagePtr. Returning nullptr. \r\n"},
        {"no content", std::make_unique<QuarneMessageZQV>(), "Warn: Failed to encode messagePtr."},
    };
    for (auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(mHost->encodeAndSend(std::move(c.envelope))) << c.name;
        EXPECT_TRUE(log.has(c.warning)) << c.name << log.text();
        EXPECT_TRUE(log.has("Error: Message failed to encode properly.")) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::NoData);
    EXPECT_EQ(log.text(), "") << "an idle pipeline logs nothing";
}

TEST_F(MessageManagerTest, RefusedFrameIsSentAgainUnchanged)
{
    build(63, Mode::Fragmented);
    int calls = 0;
    mHostToDevice->onSend = [&](const std::vector<uint8_t>&) {
        return ++calls == 2 ? TransportStatus::Error : TransportStatus::Success;
    };
    ASSERT_TRUE(mHost->encodeAndSend(envelopeOfSize(121)));
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::Success);
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::Error);
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::Success);
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::Success);
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::NoData);

    ASSERT_EQ(mHostToDevice->sent.size(), 3u);
    EXPECT_EQ(mHostToDevice->sent[0][0], 0x33);
    EXPECT_EQ(mHostToDevice->sent[1][0], 0x34);
    EXPECT_EQ(mHostToDevice->sent[2][0], 0x35);
    pump(*mHost, *mDevice);
    const auto got = takeAll(*mDevice);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*got[0], *envelopeOfSize(121)));
}

TEST_F(MessageManagerTest, FullReceiveQueueDropsTheNewestEnvelope)
{
    for (int i = 0; i <= 1000; ++i) {
        ASSERT_TRUE(mHost->encodeAndSend(TestMessageHelper::getLoopbackTest(std::to_string(i))));
        ASSERT_EQ(mHost->sendNextFrame(), TransportStatus::Success);
    }
    LogCapture log;
    while (mDevice->pollAndQueueFrame() == TransportStatus::Success) {
        mDevice->retrieveNextFrame();
    }
    EXPECT_EQ(log.count("Error: Tried to push message into full queue."), 1u);
    const auto got = takeAll(*mDevice);
    ASSERT_EQ(got.size(), 1000u);
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i]->testmessage().loopbacktest().data(), std::to_string(i));
    }
}

TEST_F(MessageManagerTest, RetrievingFromAnEmptyQueueWarns)
{
    LogCapture log;
    EXPECT_FALSE(mDevice->isMsgWaiting());
    EXPECT_EQ(mDevice->retrieveDecodedMessage(), nullptr);
    EXPECT_TRUE(log.has("Warn: Tried to retrieve a message while msgWaiting == false."));
}

TEST_F(MessageManagerTest, UndecodableMessageIsLostAlone)
{
    // A field tag with no value: no envelope parses from it.
    mDeviceToHost->frames.push_back({0x35, 0x00, 0x01, 0x0A});
    ASSERT_TRUE(mDevice->encodeAndSend(TestMessageHelper::getLoopbackTest("after")));
    LogCapture log;
    pump(*mHost, *mDevice);
    EXPECT_TRUE(log.has("Warn: Failed protobuf parse."));
    EXPECT_TRUE(log.has("Error: Message failed to decode properly."));
    const auto got = takeAll(*mHost);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->testmessage().loopbacktest().data(), "after");
}

TEST_F(MessageManagerTest, ClearOldMessagesEmptiesThePipeline)
{
    build(63, Mode::Fragmented);
    ASSERT_TRUE(mHost->encodeAndSend(envelopeOfSize(200)));
    ASSERT_TRUE(mHost->encodeAndSend(envelopeOfSize(30)));
    ASSERT_EQ(mHost->sendNextFrame(), TransportStatus::Success);
    // The device gets a whole message and the start of another.
    ASSERT_TRUE(mDevice->encodeAndSend(envelopeOfSize(20)));
    ASSERT_TRUE(mDevice->encodeAndSend(envelopeOfSize(150)));
    ASSERT_EQ(mDevice->sendNextFrame(), TransportStatus::Success);
    ASSERT_EQ(mDevice->sendNextFrame(), TransportStatus::Success);
    while (mHost->pollAndQueueFrame() == TransportStatus::Success) {
        mHost->retrieveNextFrame();
    }
    ASSERT_TRUE(mHost->isMsgWaiting());

    mHost->clearOldMessages();
    EXPECT_FALSE(mHost->isMsgWaiting());
    EXPECT_EQ(mHost->sendNextFrame(), TransportStatus::NoData);
    EXPECT_EQ(mDeviceToHost->clearQueueCalls, 1);
    EXPECT_EQ(mDeviceToHost->clearOldMessagesCalls, 1);

    // The half-received message is gone: its remaining frames are not taken for a message.
    ASSERT_EQ(mDevice->sendNextFrame(), TransportStatus::Success);
    LogCapture log;
    pump(*mHost, *mDevice);
    EXPECT_FALSE(mHost->isMsgWaiting());
    EXPECT_TRUE(log.has("Received a continue frame while not composing a message."));
}

} // namespace
