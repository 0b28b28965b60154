/*
 * Checks how looper volumes are converted between control positions and decibels, and how looper
 * messages from the device become signals. The volume tests call the two static conversions of
 * LooperHandler directly. The others hand messages to report() on a device fixture and compare the
 * signals it returns as text, in which enum values appear as plain numbers. Messages that a client
 * would send are expected in the log and nowhere else.
 */
#include "Handlers/LooperHandler.h"
#include "Handlers/tests/TunerLooperMidiDevice.h"
#include "Shared/MessageHelpers/LooperMessageHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zorv::test::tlm {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(LooperVolumeTest, PositionsBecomeDecibelsThroughTheTaper)
{
    // 20 log10 of the "t10" taper at the quietest position: (81^1e-6 - 1) / 80.
    const float kQuietestDecibels = LooperHandler::volumeToDecibels(LooperHandler::kMinVolume);
    EXPECT_NEAR(kQuietestDecibels, -145.2f, 0.1f);

    // The taper is (81^x - 1) / 80. Position 0.5 gives (9 - 1) / 80 = 0.1, which is -20 dB; 0.25
    // gives (3 - 1) / 80 = 0.025, which is -32.04 dB. Positions above 1 count as 1.
    const std::pair<float, float> cases[] = {
        {1.0f, 0.0f},
        {0.5f, -20.0f},
        {0.25f, -32.04f},
        {2.0f, 0.0f},
        {kInf, 0.0f},
        // Below the quietest position, and nonsense, all give the quietest level rather than -inf or NaN.
        {0.0f, kQuietestDecibels},
        {-1.0f, kQuietestDecibels},
        {1e-7f, kQuietestDecibels},
        {-kInf, kQuietestDecibels},
        {kNaN, kQuietestDecibels},
    };
    for (const auto& [volume, decibels] : cases) {
        SCOPED_TRACE(volume);
        EXPECT_NEAR(LooperHandler::volumeToDecibels(volume), decibels, 0.01f);
    }
}

TEST(LooperVolumeTest, DecibelsBecomePositionsClampedToTheControlsRange)
{
    // The way back: -60 dB is a factor of 0.001, and 81^x = 1 + 80 * 0.001 = 1.08 gives x =
    // 0.0175. Levels above 0 dB stop at 1, while very low ones and NaN end at the quietest
    // position.
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f},      {6.0f, 1.0f},     {kInf, 1.0f},   {-20.0f, 0.5f},
        {-60.0f, 0.0175f}, {-200.0f, 1e-6f}, {-kInf, 1e-6f}, {kNaN, 1e-6f},
    };
    for (const auto& [decibels, volume] : cases) {
        SCOPED_TRACE(decibels);
        EXPECT_NEAR(LooperHandler::decibelsToVolume(decibels), volume, 1e-4f);
    }
}

TEST(LooperVolumeTest, APositionSentAndReportedBackIsTheSamePosition)
{
    // Steps down by a factor of 0.7, so the 39 positions are spread evenly over the whole
    // logarithmic range instead of crowding at the loud end.
    for (float volume = 1.0f; volume >= 1e-6f; volume *= 0.7f) {
        SCOPED_TRACE(volume);
        const float back = LooperHandler::decibelsToVolume(LooperHandler::volumeToDecibels(volume));
        // Near the quiet end the taper's b^x - 1 cancels in single precision; the position stays within a few
        // per cent there and within a few units in the last place elsewhere.
        EXPECT_NEAR(back, volume, volume < 1e-3f ? volume * 0.05f : volume * 1e-5f + 1e-6f);
    }
}

using LooperHandlerTest = TunerLooperMidiDevice;

TEST_F(LooperHandlerTest, DataReportIsConvertedAndPassedOnOnce)
{
    // The volume alone is converted, -20 dB to 0.5; the two frequencies and the four enum values
    // arrive as they were sent.
    EXPECT_EQ(report(LooperMessageHelper::getLooperDataChanged(
                  -20.0f, 80.0f, 12000.0f, ZQVLooperPosition::MicLinePost, LooperState::S_DUB,
                  LooperSpeedMode::Half, LooperDirectionMode::Reverse)),
              std::vector<std::string>{"LooperDataChanged{0.5,80,12000,3,3,1,1}"});

    // Values this editor has no name for are the device's and pass through unchanged.
    EXPECT_EQ(report(LooperMessageHelper::getLooperDataChanged(
                  0.0f, 0.0f, 0.0f, static_cast<ZQVLooperPosition>(9), static_cast<LooperState>(7),
                  static_cast<LooperSpeedMode>(4), static_cast<LooperDirectionMode>(0xFFFFFFFFu))),
              std::vector<std::string>{"LooperDataChanged{1,0,0,9,7,4,4294967295}"});

    // Here -200 dB lies below the range and becomes the quietest position, 1e-06. The empty braces
    // are enum values of 0.
    EXPECT_EQ(report(LooperMessageHelper::getLooperDataChanged(-200.0f, 20.0f, 20000.0f, {}, {}, {}, {})),
              std::vector<std::string>{"LooperDataChanged{1e-06,20,20000,0,0,0,0}"});
}

TEST_F(LooperHandlerTest, PositionReportIsPassedOn)
{
    EXPECT_EQ(report(LooperMessageHelper::getLooperPositionChanged(ZQVLooperPosition::MicLinePre)),
              std::vector<std::string>{"LooperPositionChanged(2)"});
}

TEST_F(LooperHandlerTest, EachErrorCodeRaisesTheSignalOfThatCodeOnly)
{
    // Takes both ends of the range 1 to 12 and the values just outside it. Codes outside must
    // raise nothing, not the signal of a neighbour.
    for (uint32_t code : {0u, 1u, 2u, 7u, 11u, 12u, 13u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(code);
        const auto raised =
            report(LooperMessageHelper::getLooperErrorMessage(static_cast<LooperError>(code)));
        if (code >= 1 && code <= 12) {
            EXPECT_EQ(raised, std::vector<std::string>{zorv::format("looperError%u", code)});
        } else {
            EXPECT_TRUE(raised.empty());
        }
    }
    // An unknown code is still a proper error message, so it must not be logged as an unexpected
    // type.
    EXPECT_FALSE(log.contains("Received unexpected message type"));
}

TEST_F(LooperHandlerTest, CommandsAndUnsetMessagesFromTheDeviceAreLoggedAndIgnored)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(LooperMessageHelper::getLooperDataRequest());
    messages.push_back(LooperMessageHelper::getLooperRecDub());
    messages.push_back(LooperMessageHelper::getSetLooperVolumedB(-3.0f));
    auto empty = std::make_unique<QuarneMessageZQV>();
    // Selects the looper part of the envelope but sets no message inside it, which is the type 0
    // expected below.
    empty->mutable_loopermessage();
    messages.push_back(std::move(empty));

    EXPECT_TRUE(report(std::move(messages)).empty());
    // In the order of the messages above: data request 1, record/dub 9, volume 4, unset 0.
    for (unsigned type : {1u, 9u, 4u, 0u}) {
        EXPECT_EQ(log.count(zorv::format(
                      "Received unexpected message type while waiting for control message. Type: %u", type)),
                  1u)
            << type;
    }
    EXPECT_TRUE(log.contains("LooperHandler: Received looperRecDub"));
    EXPECT_TRUE(log.contains("Handlers/LooperHandler"));
}

} // namespace
} // namespace zorv::test::tlm
