/*
 * Checks what the device's MIDI messages turn into: an acknowledgement for one status value, and
 * button signals for eight notes on channel 0. As in the looper tests, report() delivers a message
 * and returns the raised signals as text. Anything else the device sends must raise nothing.
 */
#include "Handlers/tests/TunerLooperMidiDevice.h"
#include "Shared/MessageHelpers/MidiMessageHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::test::tlm {
namespace {

using MidiHandlerTest = TunerLooperMidiDevice;

// Stands for "no signal": a bare {} cannot be passed to EXPECT_EQ, which deduces the types of its
// arguments.
std::vector<std::string> none()
{
    return {};
}

TEST_F(MidiHandlerTest, OnlyASentMessageIsAcknowledged)
{
    // Status 1 is the single value that acknowledges; its neighbours 0 and 2 and the largest value
    // raise nothing.
    const std::pair<uint32_t, std::vector<std::string>> cases[] = {
        {0, none()}, {1, {"MidiMessageResponseReceived"}}, {2, none()}, {0xFFFFFFFFu, none()}};
    for (const auto& [status, expected] : cases) {
        SCOPED_TRACE(status);
        EXPECT_EQ(report(MidiMessageHelper::getMidiMessageResponse(static_cast<MidiMessageStatus>(status))),
                  expected);
    }
}

TEST_F(MidiHandlerTest, DawModeNotesOnChannelZeroReportTheirButtons)
{
    // Indexed by note - 90, so the order matters: note 90 is the click button, 95 is stop and 97
    // is record.
    const char* buttons[] = {"DawModeClickChanged", "DawModePreRollChanged",      "DawModePunchInChanged",
                             "DawModeLoopChanged",  "DawModeReturnToZeroChanged", "DawModeStopChanged",
                             "DawModePlayChanged",  "DawModeRecordChanged"};
    for (unsigned note = 90; note <= 97; ++note) {
        SCOPED_TRACE(note);
        const std::string button = buttons[note - 90];
        EXPECT_EQ(report(MidiMessageHelper::getMidiNoteOnReceived(0, note, 127)),
                  std::vector<std::string>{button + "(true)"});
        EXPECT_EQ(report(MidiMessageHelper::getMidiNoteOnReceived(0, note, 0)),
                  std::vector<std::string>{button + "(false)"});
    }

    // Only full velocity counts as on.
    EXPECT_EQ(report(MidiMessageHelper::getMidiNoteOnReceived(0, 95, 100)),
              std::vector<std::string>{"DawModeStopChanged(false)"});
    // The test is for exactly 127, not for at least 127: 128 reports the button as off, just as
    // 100 does.
    EXPECT_EQ(report(MidiMessageHelper::getMidiNoteOnReceived(0, 96, 128)),
              std::vector<std::string>{"DawModePlayChanged(false)"});
}

TEST_F(MidiHandlerTest, OtherNotesAndChannelsRaiseNothing)
{
    // Each pair breaks one condition or both: a button's note on channel 1 or 15, or channel 0
    // with note 89 or 98, just outside the range.
    const unsigned cases[][2] = {{1, 96}, {15, 90},          {0, 89},         {0, 98},
                                 {0, 0},  {0xFFFFFFFFu, 96}, {0, 0xFFFFFFFFu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(zorv::format("channel %u note %u", c[0], c[1]));
        EXPECT_EQ(report(MidiMessageHelper::getMidiNoteOnReceived(c[0], c[1], 127)), none());
    }
    EXPECT_FALSE(log.contains("Received unexpected message type"));
    // An ignored note is still logged as received.
    EXPECT_TRUE(log.contains("MidiHandler: Received midiNoteOnReceived"));
}

TEST_F(MidiHandlerTest, CommandsAndUnsetMessagesFromTheDeviceAreLoggedAndIgnored)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(MidiMessageHelper::getSendMidiPC(0, 5));
    messages.push_back(MidiMessageHelper::getSendMidiNoteOn(0, 96, 127));
    messages.push_back(MidiMessageHelper::getSetBypassMidiExp3Effects(ExpAutoOnState{}));
    auto empty = std::make_unique<QuarneMessageZQV>();
    // An envelope with a MIDI part that holds no message; it is logged as type 0.
    empty->mutable_midimessage();
    messages.push_back(std::move(empty));

    EXPECT_EQ(report(std::move(messages)), none());
    // In the order of the messages above: program change 3, note on 8, bypass 6, unset 0.
    for (unsigned type : {3u, 8u, 6u, 0u}) {
        EXPECT_EQ(log.count(zorv::format(
                      "Received unexpected message type while waiting for control message. Type: %u", type)),
                  1u)
            << type;
    }
    EXPECT_TRUE(log.contains("Handlers/MidiHandler"));
}

} // namespace
} // namespace zorv::test::tlm
