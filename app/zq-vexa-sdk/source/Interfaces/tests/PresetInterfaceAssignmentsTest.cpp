/*
 * Drives the assignment commands of the preset facade against a scripted device and compares both
 * directions as text. Outgoing commands are checked by the messages the device receives, incoming
 * reports by the signals the facade raises, which SetUp turns into lines in a shared event list.
 * Setting commands must raise nothing by themselves, the getters must raise signals without
 * sending, and reports must come out as signals in the order they went in.
 */
#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/PresetInterface.h"
#include "Interfaces/tests/PresetFacadeTest.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Strings = std::vector<std::string>;

// The footswitch, expression-pedal and on-load MIDI commands of the facade of a connected device object,
// with a scripted device at the other end of the link.
class PresetFacadeAssignments : public PresetFacadeTest
{
protected:
    // facade() reaches through the device object, so startDevice() comes first. The handlers are
    // connected before the link comes up.
    void SetUp() override
    {
        startDevice();
        facade().FootswitchAssignmentsChanged.connect([this](const FootswitchAssignments& assignments) {
            events.add(zorv::format("FootswitchAssignmentsChanged(%u)",
                                    assignments.getAssignmentCount(FootswitchAddress(1))));
        });
        facade().FootswitchAssignmentChanged.connect(
            [this](FootswitchAddress address, unsigned int index, const FootswitchFunction& function) {
                // index() gives the kind of function rather than its settings; the tuner function
                // in the last test appears as 8.
                events.add(zorv::format("FootswitchAssignmentChanged(%u,%u,%zu)",
                                        static_cast<unsigned>(address), index, function.index()));
            });
        facade().ExpPedalAssignmentsUpdated.connect([this](const ExpPedalAssignments& assignments) {
            // Counts the exp2 list alone; the other pedals leave no mark in the text.
            events.add(zorv::format("ExpPedalAssignmentsUpdated(%zu)", assignments.exp2.size()));
        });
        facade().ExpPedalAssignmentRemoved.connect([this](ExpPedalType pedal, int index) {
            events.add(zorv::format("ExpPedalAssignmentRemoved(%u,%d)", static_cast<unsigned>(pedal), index));
        });
        facade().onLoadMidiMsgAssignmentsUpdated.connect([this](const OnLoadMidiMsgAssignments& list) {
            events.add(zorv::format("onLoadMidiMsgAssignmentsUpdated(%zu)", list.getAssignmentCount()));
        });
        facade().onLoadMidiMsgAssignmentAdded.connect([this](const OnLoadMidiMessageFunction& message) {
            events.add(zorv::format("onLoadMidiMsgAssignmentAdded(%u)", message.pcValue));
        });
        facade().ExpAutoOffTimeSet.connect([this](float milliseconds) {
            events.add(zorv::format("ExpAutoOffTimeSet(%g)", static_cast<double>(milliseconds)));
        });
        recordLoopbacks();
        // A fatal failure inside a helper would otherwise end just that helper; the macro makes
        // SetUp return as well.
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        // Sends no reports and drops the returned events, so that those raised while connecting
        // are not counted by the tests.
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }
};

// The functions are sent as JSON text within the message, so the debug text escapes their quotes
// and the raw strings hold them with the backslashes. Keys are in alphabetical order whatever the
// order of assignment: groupId comes before nodeId although nodeId is set first.
TEST_F(PresetFacadeAssignments, CommandsSendTheirFieldsWithTheFunctionAsCompactSortedJson)
{
    // Fields not set here keep their defaults and are sent too: colorA 3, isActive true and the
    // zeros in the expected text come from there.
    FtswMidiPCFunction programChange;
    programChange.channel = 2;
    programChange.pc = 17;
    programChange.customLabel = "Lead";
    // With cc alone set, toe 127 and taper t50 in the expected text are defaults.
    ExpMidiFunction midi;
    midi.cc = 11;
    ExpOnOffFunction onOff;
    onOff.nodeId = "amp";
    onOff.groupId = "G2";
    OnLoadMidiMessageFunction message;
    message.channel = 1;
    message.pcValue = 5;
    message.ccNumber = 7;
    message.ccValue = 100;

    // The rows that use these objects capture them by reference, so the objects must live until
    // expectCommandsSend() has run the calls.
    const std::vector<CommandRow> rows = {
        {[&](PresetInterface& f) {
             f.setFootswitchAssignment(FootswitchAddress(13), 4, FtswTapFunction{}, true);
         },
         R"(setFootswitchAssignment { footswitchAddress: 13 functionIndex: 4 )"
         R"(functionJson: "{\"colorA\":3,\"colorB\":0,\"customLabel\":\"\",\"func\":\"tap\",)"
         R"(\"isActive\":true,\"linkGroup\":0,\"switchType\":0}" swap: true })"},
        {[&](PresetInterface& f) {
             // Index 0 and swap false are zero values, which the debug text leaves out; the row
             // above uses 4 and true, so both fields appear there.
             f.setFootswitchAssignment(FootswitchAddress(2), 0, programChange, false);
         },
         R"(setFootswitchAssignment { footswitchAddress: 2 )"
         R"(functionJson: "{\"channel\":2,\"colorA\":3,\"colorB\":0,\"customLabel\":\"Lead\",\"func\":\"midiPC\",)"
         R"(\"isActive\":true,\"linkGroup\":0,\"pc\":17,\"switchType\":0}" })"},
        {[](PresetInterface& f) { f.clearFootswitchAssignment(FootswitchAddress(19), 3); },
         "clearFootswitchAssignment { footswitchAddress: 19 functionIndex: 3 }"},
        {[&](PresetInterface& f) { f.addExpPedalAssignment(ExpPedalType::Exp2, midi); },
         R"(addExpPedalAssignment { expPedalTypeEnum: 1 expPedalFuncJson: )"
         R"("{\"cc\":11,\"channel\":0,\"func\":\"midi\",\"heel\":0,\"liveMode\":false,\"taper\":\"t50\",\"toe\":127}" })"},
        {[&](PresetInterface& f) { f.changeExpPedalAssignment(ExpPedalType::ToeSwitch, 2, onOff); },
         R"(changeExpPedalAssignment { expPedalTypeEnum: 4 functionIndex: 2 )"
         R"(functionJson: "{\"func\":\"on-off\",\"groupId\":\"G2\",\"nodeId\":\"amp\"}" })"},
        {[](PresetInterface& f) { f.removeExpPedalAssignment(ExpPedalType::ExpMidi2, 1); },
         "removeExpPedalAssignment { expPedalTypeEnum: 3 functionIndex: 1 }"},
        {[](PresetInterface& f) { f.setExpAutoOffTime(450.5f); },
         "setExpAutoOffTime { expAutoOffTimeMS: 450.5 }"},
        {[&](PresetInterface& f) { f.addOnLoadMidiMsgAssignment(message); },
         R"(addOnLoadMidiMsgAssignment { onLoadMidiMsgFuncJson: )"
         R"("{\"ccNumber\":7,\"ccValue\":100,\"channel\":1,\"pcValue\":5}" })"},
        {[&](PresetInterface& f) { f.changeOnLoadMidiMsgAssignment(4, message); },
         R"(changeOnLoadMidiMsgAssignment { messageIndex: 4 )"
         R"(messageJson: "{\"ccNumber\":7,\"ccValue\":100,\"channel\":1,\"pcValue\":5}" })"},
        {[](PresetInterface& f) { f.removeOnLoadMidiMsgAssignment(2); },
         "removeOnLoadMidiMsgAssignment { messageIndex: 2 }"},
    };
    expectCommandsSend(rows);
    // Nothing is shown before the device reports it.
    EXPECT_EQ(events.take(), Strings{});
}

TEST_F(PresetFacadeAssignments, GettersRepublishTheModelWithoutAMessage)
{
    const auto messages = commands([&] {
        facade().getFootswitchAssignments();
        facade().getExpPedalAssignments();
        facade().getOnLoadMidiMsgAssignments();
    });
    // The getters answer from what the facade already holds, so no message is expected even though
    // three signals follow.
    EXPECT_TRUE(messages.empty());
    const Strings seen = events.take();
    // Must stop the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(seen.size(), 3u);
    // rfind() with position 0 acts as a starts-with test; the count after the bracket is left
    // open.
    EXPECT_EQ(seen[0].rfind("FootswitchAssignmentsChanged(", 0), 0u);
    EXPECT_EQ(seen[1].rfind("ExpPedalAssignmentsUpdated(", 0), 0u);
    EXPECT_EQ(seen[2].rfind("onLoadMidiMsgAssignmentsUpdated(", 0), 0u);
}

TEST_F(PresetFacadeAssignments, TheDevicesReportsReachTheFacadesSignals)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> reports;
    reports.push_back(PresetMessageHelper::getSetFootswitchAssignment(FootswitchAddress(1), 0,
                                                                      R"({"func":"tuner"})", false));
    reports.push_back(PresetMessageHelper::getExpPedalAssignmentRemoved(ExpPedalType::Exp1, 9));
    reports.push_back(PresetMessageHelper::getExpAutoOffTimeSet(120.0f));
    reports.push_back(PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(
        R"({"ccNumber":1,"ccValue":2,"channel":3,"pcValue":4})"));
    // The values tell the reports apart: Exp1 is printed as 0 with index 9, and of the MIDI
    // message the handler prints pcValue, here 4.
    EXPECT_EQ(report(std::move(reports)),
              (Strings{"FootswitchAssignmentChanged(1,0,8)", "ExpPedalAssignmentRemoved(0,9)",
                       "ExpAutoOffTimeSet(120)", "onLoadMidiMsgAssignmentAdded(4)"}));
}

} // namespace
} // namespace zorv::test
