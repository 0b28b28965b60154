/*
 * These tests feed hand-built and framer-built frames to the message composer and compare the
 * messages it completes, its return values and the errors it logs. Fragmented mode gets whole
 * frames, one per call, while streaming mode gets byte runs that may split or join frames
 * anywhere. Both are checked for recovery: after a broken message, the composer must drop what
 * belongs to it and still accept the next one. The helpers drain() and feed() collect completed
 * messages right after each call, so results can be tied to a single delivery.
 */
#include "dsp4-core/Messaging/MessageComposer.h"
#include "dsp4-core/Messaging/MessageFramer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

using Mode = MessageComposer::CompositionMode;

// The first byte of a frame: 0x33 starts a message, 0x34 continues it and 0x35 ends it. A message
// that fits one frame is a lone end frame. Two length bytes follow, high byte first, then the
// payload.
constexpr uint8_t S = 0x33;
constexpr uint8_t C = 0x34;
constexpr uint8_t E = 0x35;

// These texts are looked up in the captured log behind an "Error: " prefix, so a change to the
// composer's wording has to be repeated here.
const char* const kMalformed = "Received a malformed or empty message.";
// The numbers are decimal and belong to the frames below: type 50 is 0x32, and 5 is the length of
// the payload {1, 2, 3, 4, 5}.
const char* const kBadType = "Received message's type is not valid. (type = 50, size = 5).\nReturning false.";
const char* const kTooLarge = "Received message is too large. Returning false.";
const char* const kPayloadTooLarge = "Payload size too large. Returning false.";
const char* const kPayloadZero = "Payload size is 0. Returning false.";
const char* const kContinueWhileIdle =
    "Received a continue frame while not composing a message. This could mean that a start frame wasdropped. "
    "Returning false.";
const char* const kStartWhileComposing =
    "Received a start frame while already composing a message. This could mean that an end frame wasdropped. "
    "Returning false.";

// A USB frame: 63 bytes whatever the payload.
Bytes usb(uint8_t type, const Bytes& payload, int announcedSize = -1)
{
    // announcedSize lets a case put a length in the header that the payload does not have, such as
    // 61 over a single byte.
    return frame(type, payload, 63, announcedSize);
}

// Empties the composer in completion order; a null result marks the end.
std::vector<Bytes> drain(MessageComposer& composer)
{
    std::vector<Bytes> out;
    while (auto m = composer.retrieveCompletedMessage()) {
        out.push_back(*m);
    }
    return out;
}

// One composer run: the frames go in one by one, and all completed messages must equal `messages`.
// Each entry of `texts` must be logged exactly once; an empty list demands a silent log, but a
// filled one does not rule out further errors.
struct FragmentedCase
{
    const char* name;
    std::vector<Bytes> frames;
    std::vector<Bytes> messages;
    std::vector<const char*> texts;
    uint32_t maxMessageSize = 65535;
};

TEST(MessageComposerTest, FragmentedFramesAreCheckedAndComposed)
{
    // A 63-byte frame less its 3 header bytes holds 60 payload bytes, so these two patterns fill a
    // frame exactly and a payload of 61 is the first that is too large. abTail is 60 + 60 + 7 =
    // 127 bytes, which also exceeds the limit of 100 used in one case.
    const Bytes a = pattern(60, 1);
    const Bytes b = pattern(60, 2);
    const Bytes tail = pattern(7, 3);
    Bytes abTail = a;
    abTail.insert(abTail.end(), b.begin(), b.end());
    abTail.insert(abTail.end(), tail.begin(), tail.end());

    const std::vector<FragmentedCase> cases = {
        {"single frame, padding ignored", {usb(E, {1, 2, 3, 4, 5})}, {{1, 2, 3, 4, 5}}, {}},
        {"start, continue, end", {usb(S, a), usb(C, b), usb(E, tail)}, {abTail}, {}},
        {"end frames of unpadded length",
         {frame(S, a), frame(E, tail)},
         {[&] {
             // The expected message has 60 + 7 = 67 bytes, the last 7 from an end frame of only 10
             // bytes: fragmented mode accepts frames without padding.
             Bytes m = a;
             m.insert(m.end(), tail.begin(), tail.end());
             return m;
         }()},
         {}},
        {"empty frame", {Bytes{}}, {}, {kMalformed}},
        {"header only", {Bytes{E, 0, 1}}, {}, {kMalformed}},
        {"frame longer than a report",
         {frame(E, Bytes(61, 9))},
         {},
         {"Frame too large. Frame size: 64, max frame size: 63"}},
        {"unknown type", {usb(0x32, {1, 2, 3, 4, 5})}, {}, {kBadType}},
        {"message beyond the limit", {usb(S, a), usb(C, b), usb(E, tail)}, {}, {kTooLarge}, 100},
        {"payload beyond a frame", {usb(E, {1}, 61)}, {}, {kPayloadTooLarge}},
        {"empty payload", {usb(E, {})}, {}, {kPayloadZero}},
        {"frame shorter than its payload size",
         {frame(E, {1, 2, 3}, 0, 20)},
         {},
         {"Frame holds fewer bytes than its payload size. Frame size: 6, payload size: 20"}},

        // A message that breaks off never leaves its tail behind as a message of its own.
        {"lost start", {usb(C, b), usb(E, tail)}, {}, {kContinueWhileIdle}},
        {"lost start, then a whole message",
         {usb(C, b), usb(E, tail), usb(S, a), usb(E, tail)},
         {[&] {
             // Only the second message comes out. The first end frame closes the dropped one, so
             // the start after it finds the composer idle.
             Bytes m = a;
             m.insert(m.end(), tail.begin(), tail.end());
             return m;
         }()},
         {kContinueWhileIdle}},
        {"lost end: the next message is dropped to its end",
         {usb(S, a), usb(C, b), usb(S, b), usb(C, a), usb(E, tail)},
         {},
         {kStartWhileComposing}},
        {"bad type mid-message", {usb(S, a), usb(0x32, {1, 2, 3, 4, 5}), usb(E, tail)}, {}, {kBadType}},
        {"empty continue mid-message", {usb(S, a), usb(C, {}), usb(C, b), usb(E, tail)}, {}, {kPayloadZero}},
        {"oversized start", {usb(S, a, 61), usb(C, b), usb(E, tail)}, {}, {kPayloadTooLarge}},
        {"a start ends the dropping",
         {usb(C, b), usb(S, a), usb(E, tail)},
         {[&] {
             // No end frame arrives between the stray continue and this start, so the start alone
             // must stop the dropping. A start that interrupts a composition is treated
             // differently: it is rejected and its own message is dropped as well.
             Bytes m = a;
             m.insert(m.end(), tail.begin(), tail.end());
             return m;
         }()},
         {kContinueWhileIdle}},
        // A rejected end frame closes its message: what follows is new.
        {"rejected end mid-message", {usb(S, a), usb(E, {}), usb(E, tail)}, {tail}, {kPayloadZero}},
        {"garbage while idle",
         {Bytes(63, 0), usb(E, tail)},
         {tail},
         {"Received message's type is not valid. (type = 0, size = 0).\nReturning false."}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageComposer composer(63, c.maxMessageSize, Mode::Fragmented);
        LogCapture log;
        std::vector<Bytes> got;
        for (const Bytes& f : c.frames) {
            // Draining after each frame ties the return value to that frame: it must be true
            // exactly when a message became available.
            const bool completed = composer.addData(owned(f));
            auto messages = drain(composer);
            EXPECT_EQ(completed, !messages.empty());
            got.insert(got.end(), messages.begin(), messages.end());
        }
        EXPECT_EQ(got, c.messages);
        for (const char* text : c.texts) {
            EXPECT_EQ(log.count(std::string("Error: ") + text), 1u) << text << "\nlog:\n" << log.text();
        }
        if (c.texts.empty()) {
            EXPECT_EQ(log.text(), "");
        }

        // Whatever came before, the composer takes the next message.
        EXPECT_FALSE(composer.isDroppingBrokenMessage());
        EXPECT_TRUE(composer.addData(owned(usb(E, {42}))));
        EXPECT_EQ(drain(composer), std::vector<Bytes>{{42}});
    }
}

// Leaves one completed message and one open composition behind, so that a single clear() has both
// to remove.
TEST(MessageComposerTest, ClearDropsTheCompositionAndCompletedMessages)
{
    MessageComposer composer(63, 65535, Mode::Fragmented);
    ASSERT_TRUE(composer.addData(owned(usb(E, {1}))));
    EXPECT_FALSE(composer.addData(owned(usb(S, pattern(60, 1)))));
    composer.clear();
    EXPECT_EQ(composer.retrieveCompletedMessage(), nullptr);

    LogCapture log;
    // This continue frame would be accepted if the composition had survived; the idle error shows
    // that it is gone.
    EXPECT_FALSE(composer.addData(owned(usb(C, pattern(60, 2)))));
    EXPECT_TRUE(log.has(kContinueWhileIdle));
}

// Collects the messages of all deliveries. `results` gets one flag per delivery, not per message,
// and is appended to, so callers clear it between runs.
std::vector<Bytes> feed(MessageComposer& composer, const std::vector<Bytes>& deliveries,
                        std::vector<bool>* results = nullptr)
{
    std::vector<Bytes> got;
    for (const Bytes& d : deliveries) {
        const bool completed = composer.addData(owned(d));
        if (results) {
            results->push_back(completed);
        }
        auto messages = drain(composer);
        got.insert(got.end(), messages.begin(), messages.end());
    }
    return got;
}

TEST(MessageComposerTest, StreamingParsesFramesSplitAnywhere)
{
    MessageComposer composer(65535, 65535, Mode::Streaming);
    std::vector<bool> results;
    // The header itself is split: the type comes alone, then the length 0x0002 with the first
    // payload byte. The message completes only with 0xBB, in the third delivery.
    EXPECT_EQ(feed(composer, {{E}, {0x00, 0x02, 0xAA}, {0xBB}}, &results),
              (std::vector<Bytes>{{0xAA, 0xBB}}));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));

    Bytes two = frame(E, {1, 2, 3});
    const Bytes second = frame(E, {4});
    two.insert(two.end(), second.begin(), second.end());
    results.clear();
    EXPECT_EQ(feed(composer, {two}, &results), (std::vector<Bytes>{{1, 2, 3}, {4}}));
    // Two messages complete in this one delivery, yet there is a single true.
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST(MessageComposerTest, StreamingRejectionsStopTheDelivery)
{
    // In the "empty payload" case, the expected error names a data size of 4, so the zero length
    // is rejected on the first byte of the second delivery, printed in hex as 35. The rest of that
    // delivery is lost with it, including the 9, and only {8} comes out.
    const struct
    {
        const char* name;
        uint32_t maxFrameSize;
        std::vector<Bytes> deliveries;
        std::vector<Bytes> messages;
        const char* text;
    } cases[] = {
        {"wrong type",
         65535,
         {{0x32, 0x00, 0x01, 0x07}, frame(E, {8})},
         {{8}},
         "Wrong type received. Type: 50"},
        {"payload beyond a frame",
         63,
         {frame(E, Bytes(61, 1)), frame(E, {8})},
         {{8}},
         "Payload size is too large."},
        {"empty payload",
         65535,
         {{E, 0, 0}, {E, 0, 1, 9}, frame(E, {8})},
         {{8}},
         "Unexpected situation during composition. compositionIndex: 3, data size: 4, byte: 35"},
        // A message completed before the rejection in the same delivery is kept.
        {"message before the rejection",
         65535,
         {[] {
              // The 0x00 is rejected as a type, and the E after it must be discarded too. If it
              // were kept as a type, the next delivery's bytes 35 00 would be read as a length of
              // 13568 and {8} would never complete.
              Bytes d = frame(E, {5});
              d.push_back(0x00);
              d.push_back(E);
              return d;
          }(),
          frame(E, {8})},
         {{5}, {8}},
         "Wrong type received. Type: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageComposer composer(c.maxFrameSize, 65535, Mode::Streaming);
        LogCapture log;
        EXPECT_EQ(feed(composer, c.deliveries), c.messages);
        EXPECT_EQ(log.count(std::string("Error: ") + c.text), 1u) << log.text();
    }
}

TEST(MessageComposerTest, StreamingReassemblesMessagesLongerThanOneFrame)
{
    // The framer cuts a message longer than one frame's payload into start, continue and end frames;
    // the streaming side must put them back together rather than lose the message.
    for (uint32_t maxFrameSize : {63u, 65535u}) {
        // With 63-byte frames the 65535 bytes need at least 1093 frames of 60 payload bytes; with
        // 65535-byte frames, 65532 fit into one, so a second is still needed. Both sizes therefore
        // exercise reassembly.
        SCOPED_TRACE(maxFrameSize);
        const MessageFramer framer(maxFrameSize, 65535, Mode::Fragmented);
        MessageComposer composer(maxFrameSize, 65535, Mode::Streaming);
        const auto message = owned(pattern(65535, 9));
        Bytes stream;
        for (uint32_t i = 0;; ++i) {
            auto f = framer.getNextFrame(message, i);
            stream.insert(stream.end(), f->begin(), f->end());
            // The end frame is the only stop condition; the framer is asked by index and the
            // message stays intact for the comparison below.
            if ((*f)[0] == E) {
                break;
            }
        }
        // Deliveries of awkward sizes, so headers and payloads are split across calls.
        std::vector<Bytes> deliveries;
        // The position advances by the old step before the step changes, giving sizes 1, 4, 13,
        // 40, 121, 364, 92 and so on. The + 1 keeps the step from reaching 0, which would loop
        // forever.
        for (size_t at = 0, step = 1; at < stream.size(); at += step, step = step * 3 % 1001 + 1) {
            // The last delivery is clipped to the end of the stream.
            deliveries.emplace_back(stream.begin() + at, stream.begin() + std::min(stream.size(), at + step));
        }
        LogCapture log;
        EXPECT_EQ(feed(composer, deliveries), std::vector<Bytes>{*message});
        EXPECT_EQ(log.text(), "");
    }
}

TEST(MessageComposerTest, StreamingDropsTheTailOfABrokenMessage)
{
    MessageComposer composer(63, 65535, Mode::Streaming);
    LogCapture log;
    // The continue frame has no start, so it is rejected, and the end frame with {1, 2} must be
    // swallowed as its tail although it looks like a complete message. Only {3} is new.
    EXPECT_EQ(feed(composer, {frame(C, pattern(60, 1)), frame(E, {1, 2}), frame(E, {3})}),
              std::vector<Bytes>{{3}});
    EXPECT_TRUE(log.has(kContinueWhileIdle));
}

} // namespace
