#include "Connection/FrontPanel.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/FakeClock.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using namespace std::chrono_literals;

// The front-panel protocol is not spoken here; the pipeline only has to exist.
template <typename Message>
class NoEncoder : public IEncoder<Message>
{
public:
    std::unique_ptr<std::vector<uint8_t>> encode(std::unique_ptr<Message>) override { return nullptr; }
};
template <typename Message>
class NoDecoder : public IDecoder<Message>
{
public:
    std::unique_ptr<Message> decode(std::unique_ptr<std::vector<uint8_t>>) override { return nullptr; }
};

class FrontPanelTest : public ::testing::Test
{
protected:
    FrontPanelTest()
    {
        auto pipeline = std::make_unique<MessageManager<FrontPanelMessageZQV>>(
            std::make_unique<DemoDeviceSender>(frames, 63), std::make_unique<DemoDeviceReceiver>(frames, 63),
            std::make_unique<NoEncoder<FrontPanelMessageZQV>>(),
            std::make_unique<NoDecoder<FrontPanelMessageZQV>>(), 1024, 8, 8,
            MessageComposer::CompositionMode::Fragmented);
        panel = std::make_unique<FrontPanel>(manager, std::move(pipeline));
        auto name = [](EncoderAddress address) { return std::to_string(static_cast<unsigned>(address)); };
        panel->EncoderPressed.connect(
            [this, name](EncoderAddress a) { events.push_back("pressed " + name(a)); });
        panel->EncoderHeld.connect([this, name](EncoderAddress a) { events.push_back("held " + name(a)); });
        panel->EncoderReleased.connect(
            [this, name](EncoderAddress a) { events.push_back("released " + name(a)); });
        panel->DualEncodersPressed.connect([this, name](EncoderAddress a, EncoderAddress b) {
            events.push_back("dual pressed " + name(a) + "+" + name(b));
        });
        panel->DualEncodersHeld.connect([this, name](EncoderAddress a, EncoderAddress b) {
            events.push_back("dual held " + name(a) + "+" + name(b));
        });
    }

    // One report of the front board with the given encoders pressed, routed as the board's reports are.
    void report(std::vector<unsigned> pressed, size_t entries = 12)
    {
        FromFrontBoard board;
        board.encoderPressed.assign(entries, false);
        for (unsigned index : pressed) {
            board.encoderPressed[index] = true;
        }
        FrontPanelHandler& handler = panel->handler();
        if (handler.twoEncodersActive(board)) {
            handler.processDualEncoders(board);
        } else {
            handler.processIndividualEncoders(board);
        }
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ConnectionManager manager{ConnectionManager::Options{clock, {}, {}}};
    FrameQueue frames;
    std::unique_ptr<FrontPanel> panel;
    std::vector<std::string> events;
};

TEST_F(FrontPanelTest, LongPressIsPressedHeldAndReleasedOnce)
{
    report({3});
    EXPECT_TRUE(events.empty());
    clock->advance(20ms);
    report({3});
    EXPECT_TRUE(events.empty()) << "not yet 30 ms";
    clock->advance(20ms);
    report({3});
    report({3});
    clock->advance(800ms);
    report({3});
    report({3});
    report({});
    report({});
    EXPECT_EQ(events, (std::vector<std::string>{"pressed 3", "held 3", "released 3"}));
}

TEST_F(FrontPanelTest, ShortPressIsReportedAfterItEnds)
{
    report({5});
    clock->advance(10ms);
    report({});
    EXPECT_EQ(events, std::vector<std::string>{"pressed 5"});
    report({});
    report({});
    EXPECT_EQ(events, (std::vector<std::string>{"pressed 5", "released 5"}));
}

TEST_F(FrontPanelTest, TwoEncodersPressedTogetherAreOneDualGesture)
{
    report({2});
    clock->advance(20ms);
    report({2, 7});
    clock->advance(20ms);
    report({2, 7});
    clock->advance(800ms);
    report({2, 7});
    report({2, 7});
    report({7});
    report({});
    EXPECT_EQ(events,
              (std::vector<std::string>{"dual pressed 2+7", "dual held 2+7", "released 2", "released 7"}));
}

TEST_F(FrontPanelTest, OnlyExactlyTwoPressedEncodersMakeADualGesture)
{
    FromFrontBoard board;
    EXPECT_FALSE(panel->handler().twoEncodersActive(board));
    board.encoderPressed = {true, true, true, false};
    EXPECT_FALSE(panel->handler().twoEncodersActive(board));
    board.encoderPressed = {true, false, true, false};
    EXPECT_TRUE(panel->handler().twoEncodersActive(board));
}

TEST_F(FrontPanelTest, ShortReportsAreReadOnlyAsFarAsTheyGo)
{
    report({1}, 2);
    clock->advance(40ms);
    report({1}, 2);
    EXPECT_EQ(events, std::vector<std::string>{"pressed 1"});
}

} // namespace
} // namespace zorv::test
