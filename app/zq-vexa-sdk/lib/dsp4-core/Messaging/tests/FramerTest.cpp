#include "dsp4-core/Messaging/MessageFramer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

using Mode = MessageComposer::CompositionMode;

struct FrameShape
{
    uint8_t type;
    size_t payload;
};

TEST(MessageFramerTest, CutsMessagesAtThePayloadCapacity)
{
    const struct
    {
        size_t messageSize;
        std::vector<FrameShape> frames;
    } cases[] = {
        {1, {{0x35, 1}}},
        {59, {{0x35, 59}}},
        {60, {{0x35, 60}}},
        {61, {{0x33, 60}, {0x35, 1}}},
        {120, {{0x33, 60}, {0x35, 60}}},
        {121, {{0x33, 60}, {0x34, 60}, {0x35, 1}}},
        {181, {{0x33, 60}, {0x34, 60}, {0x34, 60}, {0x35, 1}}},
    };
    const MessageFramer framer(63, 65535, Mode::Fragmented);
    for (const auto& c : cases) {
        const auto message = owned(pattern(c.messageSize, 3));
        size_t offset = 0;
        for (uint32_t i = 0; i < c.frames.size(); ++i) {
            const auto f = framer.getNextFrame(message, i);
            ASSERT_TRUE(f) << c.messageSize << " frame " << i;
            const FrameShape& want = c.frames[i];
            Bytes expected =
                frame(want.type, Bytes(message->begin() + offset, message->begin() + offset + want.payload));
            EXPECT_EQ(*f, expected) << c.messageSize << " frame " << i;
            offset += want.payload;
        }
        EXPECT_EQ(framer.getNextFrame(message, static_cast<uint32_t>(c.frames.size())), nullptr)
            << "no frame past the end of a " << c.messageSize << "-byte message";
        EXPECT_EQ(*message, pattern(c.messageSize, 3)) << "the message is left unchanged";
    }
}

TEST(MessageFramerTest, PayloadSizeIsBigEndian)
{
    const MessageFramer framer(65535, 65535, Mode::Streaming);
    const auto f = framer.getNextFrame(owned(Bytes(300, 0xAB)), 0);
    ASSERT_EQ(f->size(), 303u);
    EXPECT_EQ((*f)[0], 0x35);
    EXPECT_EQ((*f)[1], 0x01);
    EXPECT_EQ((*f)[2], 0x2C);
}

TEST(MessageFramerTest, ConstructionChecksOnlyLog)
{
    const struct
    {
        uint32_t maxFrameSize;
        Mode mode;
        const char* text;
    } cases[] = {
        {2, Mode::Fragmented, "Max payload size too large to fit into 16-bit payloadSize field"},
        {65539, Mode::Fragmented, "Max payload size too large to fit into 16-bit payloadSize field"},
        {63, Mode::Streaming,
         "Composer is in streaming mode, but max frame size is smaller than max message size. This is "
         "illogical: see MessageComposer::CompositionMode."},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const MessageFramer framer(c.maxFrameSize, 65535, c.mode);
        EXPECT_TRUE(log.has(std::string("Error: ") + c.text)) << c.maxFrameSize << ": " << log.text();
    }
    LogCapture quiet;
    const MessageFramer usb(63, 65535, Mode::Fragmented);
    const MessageFramer queue(65535, 65535, Mode::Streaming);
    EXPECT_EQ(quiet.text(), "");
}

} // namespace
