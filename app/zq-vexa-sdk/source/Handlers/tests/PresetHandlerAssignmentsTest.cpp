#include "Handlers/tests/PresetHandlerRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

// The footswitch, expression-pedal and on-load MIDI commands and reports of the preset handler. Every slot
// also writes what the model held when it ran, so that each line shows the model was updated first.
class PresetAssignments : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        PresetHandlerRig::SetUp();
        CurrentPresetModel& m = currentPresetModel;
        m.footswitchAssignments = FootswitchAssignments{};
        m.expPedalAssignments = ExpPedalAssignments{};
        m.onLoadMidiMsgAssignments.clearAssignments();

        facade.FootswitchAssignmentChanged.connect(
            [this](FootswitchAddress address, unsigned int index, const FootswitchFunction& function) {
                events.add(zorv::format("FootswitchAssignmentChanged(%u,%u,%zu) %s",
                                        static_cast<unsigned>(address), index, function.index(),
                                        footswitches(address).c_str()));
            });
        facade.FootswitchAssignmentCleared.connect([this](FootswitchAddress address, unsigned int index) {
            events.add(zorv::format("FootswitchAssignmentCleared(%u,%u) %s", static_cast<unsigned>(address),
                                    index, footswitches(address).c_str()));
        });
        facade.FootswitchLinkGroupSet.connect([this](FootswitchAddress address, LinkGroup group) {
            events.add(zorv::format("FootswitchLinkGroupSet(%u,%d)", static_cast<unsigned>(address),
                                    static_cast<int>(group)));
        });
        facade.FootswitchAssignmentsChanged.connect([this](const FootswitchAssignments& assignments) {
            events.add(zorv::format("FootswitchAssignmentsChanged(%u)",
                                    assignments.getAssignmentCount(FootswitchAddress(3))));
        });
        facade.ExpPedalAssignmentAdded.connect(
            [this](ExpPedalType pedal, const ExpressionPedalFunction& function) {
                events.add(zorv::format("ExpPedalAssignmentAdded(%u,%zu) %s", static_cast<unsigned>(pedal),
                                        function.index(), pedals().c_str()));
            });
        facade.ExpPedalAssignmentChanged.connect([this](ExpPedalType pedal, int index,
                                                        const ExpressionPedalFunction& function) {
            events.add(zorv::format("ExpPedalAssignmentChanged(%u,%d,%zu) %s", static_cast<unsigned>(pedal),
                                    index, function.index(), pedals().c_str()));
        });
        facade.ExpPedalAssignmentRemoved.connect([this](ExpPedalType pedal, int index) {
            events.add(zorv::format("ExpPedalAssignmentRemoved(%u,%d) %s", static_cast<unsigned>(pedal),
                                    index, pedals().c_str()));
        });
        facade.ExpPedalAssignmentsUpdated.connect([this](const ExpPedalAssignments& assignments) {
            events.add(zorv::format("ExpPedalAssignmentsUpdated(%zu)", assignments.exp1.size()));
        });
        facade.ExpAutoOffTimeSet.connect([this](float milliseconds) {
            events.add(zorv::format("ExpAutoOffTimeSet(%g) %g", static_cast<double>(milliseconds),
                                    static_cast<double>(currentPresetModel.expAutoOffTime)));
        });
        facade.onLoadMidiMsgAssignmentAdded.connect([this](const OnLoadMidiMessageFunction& message) {
            events.add(zorv::format("onLoadMidiMsgAssignmentAdded(%u) %s", message.pcValue, midi().c_str()));
        });
        facade.onLoadMidiMsgAssignmentChanged.connect(
            [this](unsigned int index, const OnLoadMidiMessageFunction& message) {
                events.add(zorv::format("onLoadMidiMsgAssignmentChanged(%u,%u) %s", index, message.pcValue,
                                        midi().c_str()));
            });
        facade.onLoadMidiMsgAssignmentRemoved.connect([this](unsigned int index) {
            events.add(zorv::format("onLoadMidiMsgAssignmentRemoved(%u) %s", index, midi().c_str()));
        });
        facade.onLoadMidiMsgAssignmentsUpdated.connect([this](const OnLoadMidiMsgAssignments& list) {
            events.add(zorv::format("onLoadMidiMsgAssignmentsUpdated(%zu)", list.getAssignmentCount()));
        });
    }

    // The variant indices held at a footswitch address, as "[0 0 6]".
    std::string footswitches(FootswitchAddress address) const
    {
        std::string text;
        const auto& lists = currentPresetModel.footswitchAssignments.getUnderlying();
        if (static_cast<unsigned>(address) < lists.size()) {
            for (const FootswitchFunction& function : lists[static_cast<unsigned>(address)]) {
                text += (text.empty() ? "" : " ") + std::to_string(function.index());
            }
        }
        return "[" + text + "]";
    }

    // The variant indices of the Exp1 and Exp2 lists, as "exp1=[0 2] exp2=[]".
    std::string pedals() const
    {
        const auto list = [](const ExpPedalAssignments::FunctionList& functions) {
            std::string text;
            for (const ExpressionPedalFunction& function : functions) {
                text += (text.empty() ? "" : " ") + std::to_string(function.index());
            }
            return "[" + text + "]";
        };
        const ExpPedalAssignments& a = currentPresetModel.expPedalAssignments;
        return "exp1=" + list(a.exp1) + " exp2=" + list(a.exp2);
    }

    // The program values of the on-load MIDI messages, as "[1 2]".
    std::string midi() const
    {
        std::string text;
        for (const OnLoadMidiMessageFunction& message :
             currentPresetModel.onLoadMidiMsgAssignments.getUnderlying()) {
            text += (text.empty() ? "" : " ") + std::to_string(message.pcValue);
        }
        return "[" + text + "]";
    }

    static std::unique_ptr<QuarneMessageZQV> midiMessage(unsigned int pc)
    {
        return PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(
            zorv::format(R"({"ccNumber":1,"ccValue":2,"channel":3,"pcValue":%u})", pc));
    }
};

TEST_F(PresetAssignments, FootswitchReportsUpdateTheModelAndAreAlwaysPublished)
{
    const auto set = [](unsigned int address, unsigned int index, const std::string& json) {
        return PresetMessageHelper::getSetFootswitchAssignment(FootswitchAddress(address), index, json, true);
    };
    const std::string tap = R"({"func":"tap"})";

    EXPECT_EQ(reported(set(3, 0, tap)), Strings{"FootswitchAssignmentChanged(3,0,6) [6]"});
    // A gap before the index is filled with default amp control 1 functions.
    EXPECT_EQ(reported(set(3, 2, R"({"func":"looper","looperType":4})")),
              Strings{"FootswitchAssignmentChanged(3,2,11) [6 0 11]"});
    const auto& stored = std::get<FtswLooperFunction>(
        currentPresetModel.footswitchAssignments.getAssignment(FootswitchAddress(3), 2)->get());
    EXPECT_EQ(stored.looperType, FtswLooperType(4));
    EXPECT_EQ(stored.colorA, RgbColor::PurpleFull);

    // Unreadable or unknown functions still take the place the device reports, as the default function.
    EXPECT_EQ(reported(set(3, 0, "not json")), Strings{"FootswitchAssignmentChanged(3,0,0) [0 0 11]"});
    EXPECT_EQ(log.count("Failed to parse json: "), 1u);
    EXPECT_EQ(reported(set(3, 1, tap)), Strings{"FootswitchAssignmentChanged(3,1,6) [0 6 11]"});
    EXPECT_EQ(reported(set(3, 1, R"({"func":"tap","colorA":"red"})")),
              Strings{"FootswitchAssignmentChanged(3,1,0) [0 0 11]"});
    EXPECT_EQ(log.count("Failed to parse json: "), 2u);
    EXPECT_EQ(reported(set(3, 1, R"({"func":"Tap"})")),
              Strings{"FootswitchAssignmentChanged(3,1,0) [0 0 11]"});
    EXPECT_EQ(log.count("Failed to parse json: "), 2u);

    // Out of range: logged by the model, which keeps what it held, and announced as received.
    EXPECT_EQ(reported(set(25, 0, tap)), Strings{"FootswitchAssignmentChanged(25,0,6) []"});
    EXPECT_TRUE(log.contains("Invalid footswitch address: 25"));
    EXPECT_EQ(reported(set(3, 5, tap)), Strings{"FootswitchAssignmentChanged(3,5,6) [0 0 11]"});

    const auto clear = [](unsigned int address, unsigned int index) {
        return PresetMessageHelper::getClearFootswitchAssignment(FootswitchAddress(address), index);
    };
    EXPECT_EQ(reported(clear(3, 0)), Strings{"FootswitchAssignmentCleared(3,0) [0 11]"});
    EXPECT_EQ(reported(clear(3, 7)), Strings{"FootswitchAssignmentCleared(3,7) [0 11]"});

    // The link group of the functions in the model is left alone.
    EXPECT_EQ(reported(PresetMessageHelper::getFootswitchLinkGroupSet(FootswitchAddress(7), LinkGroup(2))),
              Strings{"FootswitchLinkGroupSet(7,2)"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(PresetAssignments, FootswitchCommandsLeaveTheModelToTheDevice)
{
    EXPECT_EQ(raisedBy([&] {
                  handler.setFootswitchAssignment(FootswitchAddress(3), 0, FtswTapFunction{}, false);
                  handler.clearFootswitchAssignment(FootswitchAddress(3), 0);
                  handler.getFootswitchAssignments();
              }),
              Strings{"FootswitchAssignmentsChanged(0)"});
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(raisedBy([&] { handler.setExpAutoOffTime(450.0f); }), Strings{});
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(currentPresetModel.expAutoOffTime, 300.0f);

    // Non-ASCII text goes out as UTF-8, unescaped.
    FtswTapFunction labelled;
    labelled.customLabel = "Ré";
    handler.setFootswitchAssignment(FootswitchAddress(1), 0, labelled, false);
    auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(
        messages[0]->presetmessage().setfootswitchassignment().functionjson().find(R"("customLabel":"Ré")"),
        std::string::npos);
}

TEST_F(PresetAssignments, AFunctionThatCannotBeWrittenIsNotSent)
{
    FtswParameterChangeFunction mismatched;
    mismatched.valueA = int32_t(1);
    mismatched.valueB = 0.5f;
    handler.setFootswitchAssignment(FootswitchAddress(3), 0, mismatched, false);
    EXPECT_TRUE(log.contains("Failed to parse json: "));
    EXPECT_TRUE(log.contains("Parameter assignment types are not matching."));

    FtswTapFunction badLabel;
    badLabel.customLabel = "\xff\xfe";
    handler.setFootswitchAssignment(FootswitchAddress(3), 0, badLabel, false);
    ExpOnOffFunction badNode;
    badNode.nodeId = "\xc3";
    handler.addExpPedalAssignment(ExpPedalType::Exp1, badNode);
    handler.changeExpPedalAssignment(ExpPedalType::Exp1, 0, badNode);
    EXPECT_EQ(log.count("Failed to parse json: "), 4u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PresetAssignments, ExpPedalReportsUpdateTheModelAndAreAlwaysPublished)
{
    const auto added = [](ExpPedalType pedal, const std::string& json) {
        return PresetMessageHelper::getExpPedalAssignmentAdded(pedal, json);
    };
    EXPECT_EQ(reported(added(ExpPedalType::Exp1, R"({"func":"midi","cc":4})")),
              Strings{"ExpPedalAssignmentAdded(0,0) exp1=[0] exp2=[]"});
    EXPECT_EQ(reported(added(ExpPedalType::Exp1, R"({"func":"on-off","nodeId":"amp"})")),
              Strings{"ExpPedalAssignmentAdded(0,1) exp1=[0 1] exp2=[]"});
    EXPECT_EQ(std::get<ExpOnOffFunction>(currentPresetModel.expPedalAssignments.exp1[1]).groupId, "M1");
    EXPECT_EQ(reported(PresetMessageHelper::getExpPedalAssignmentChanged(
                  ExpPedalType::Exp1, 0,
                  R"({"func":"param","nodeId":"amp","paramId":"gain","taper":"t50","valueType":"bool",)"
                  R"("groupId":"G1","heel":false,"toe":true})")),
              Strings{"ExpPedalAssignmentChanged(0,0,2) exp1=[2 1] exp2=[]"});
    EXPECT_EQ(reported(PresetMessageHelper::getExpPedalAssignmentRemoved(ExpPedalType::Exp1, 1)),
              Strings{"ExpPedalAssignmentRemoved(0,1) exp1=[2] exp2=[]"});

    // Refused by the model, announced all the same.
    EXPECT_EQ(reported(PresetMessageHelper::getExpPedalAssignmentRemoved(ExpPedalType::Exp1, 1)),
              Strings{"ExpPedalAssignmentRemoved(0,1) exp1=[2] exp2=[]"});
    EXPECT_TRUE(log.contains("Function index out of range."));
    EXPECT_EQ(reported(added(ExpPedalType(7), R"({"func":"midi"})")),
              Strings{"ExpPedalAssignmentAdded(7,0) exp1=[2] exp2=[]"});
    EXPECT_TRUE(log.contains("Unknown expression pedal."));

    EXPECT_EQ(reported(PresetMessageHelper::getExpAutoOffTimeSet(750.0f)),
              Strings{"ExpAutoOffTimeSet(750) 750"});
    EXPECT_EQ(raisedBy([&] { handler.getExpPedalAssignments(); }), Strings{"ExpPedalAssignmentsUpdated(1)"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(PresetAssignments, UnreadableExpPedalReportsAreDropped)
{
    struct Row
    {
        std::string json;
        std::string logged;
    };
    const std::vector<Row> rows = {
        {R"({"func":"volume"})", "Unknown exp pedal function type."},
        {R"({"func":3})", "Unknown exp pedal function type."},
        {"{", "Failed to parse json: "},
        {R"({"cc":4})", "Failed to parse json: "},
        {R"({"func":"midi","cc":"four"})", "Failed to parse json: "},
        {R"({"func":"param","nodeId":"a","paramId":"b","taper":"t50","valueType":"long","groupId":"G1"})",
         "Incompatible type received while parsing exp json data."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const size_t before = log.count(row.logged);
        EXPECT_EQ(reported(PresetMessageHelper::getExpPedalAssignmentAdded(ExpPedalType::Exp2, row.json)),
                  Strings{});
        EXPECT_EQ(
            reported(PresetMessageHelper::getExpPedalAssignmentChanged(ExpPedalType::Exp2, 0, row.json)),
            Strings{});
        EXPECT_EQ(log.count(row.logged), before + 2);
    }
    EXPECT_EQ(pedals(), "exp1=[] exp2=[]");
}

TEST_F(PresetAssignments, OnLoadMidiReportsUpdateTheModelAndAreAlwaysPublished)
{
    Strings expected;
    std::string held;
    for (unsigned int pc = 1; pc <= 5; ++pc) {
        held += (held.empty() ? "" : " ") + std::to_string(pc);
        expected.push_back(zorv::format("onLoadMidiMsgAssignmentAdded(%u) [%s]", pc, held.c_str()));
    }
    // The model keeps five; a sixth is announced all the same.
    expected.push_back("onLoadMidiMsgAssignmentAdded(6) [1 2 3 4 5]");
    Strings seen;
    for (unsigned int pc = 1; pc <= 6; ++pc) {
        for (std::string& event : reported(midiMessage(pc))) {
            seen.push_back(event);
        }
    }
    EXPECT_EQ(seen, expected);

    const auto change = [](unsigned int index, unsigned int pc) {
        return PresetMessageHelper::getOnLoadMidiMsgAssignmentChanged(
            index, zorv::format(R"({"ccNumber":1,"ccValue":2,"channel":3,"pcValue":%u})", pc));
    };
    EXPECT_EQ(reported(change(1, 9)), Strings{"onLoadMidiMsgAssignmentChanged(1,9) [1 9 3 4 5]"});
    EXPECT_EQ(reported(change(5, 8)), Strings{"onLoadMidiMsgAssignmentChanged(5,8) [1 9 3 4 5]"});
    EXPECT_TRUE(log.contains("Attempting to change assignment index 5, but size is 5."));
    EXPECT_EQ(reported(PresetMessageHelper::getOnLoadMidiMsgAssignmentRemoved(0)),
              Strings{"onLoadMidiMsgAssignmentRemoved(0) [9 3 4 5]"});
    EXPECT_EQ(reported(PresetMessageHelper::getOnLoadMidiMsgAssignmentRemoved(4)),
              Strings{"onLoadMidiMsgAssignmentRemoved(4) [9 3 4 5]"});
    EXPECT_TRUE(log.contains("Attempting to remove assignment index 4, but size is 4."));
    EXPECT_EQ(raisedBy([&] { handler.getOnLoadMidiMsgAssignments(); }),
              Strings{"onLoadMidiMsgAssignmentsUpdated(4)"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(PresetAssignments, UnreadableOnLoadMidiReportsAreDropped)
{
    const std::vector<std::string> texts = {
        "not json",
        R"({"ccNumber":1,"channel":3,"pcValue":4})",
        R"({"ccNumber":1,"ccValue":"2","channel":3,"pcValue":4})",
        "null",
        "[]",
    };
    reported(midiMessage(1));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const size_t before = log.count("Failed to parse for MIDI function: ");
        EXPECT_EQ(reported(PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(text)), Strings{});
        EXPECT_EQ(reported(PresetMessageHelper::getOnLoadMidiMsgAssignmentChanged(0, text)), Strings{});
        EXPECT_EQ(log.count("Failed to parse for MIDI function: "), before + 2);
    }
    EXPECT_EQ(midi(), "[1]");
}

} // namespace
} // namespace zorv::test
