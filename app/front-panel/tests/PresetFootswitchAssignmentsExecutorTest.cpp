#include "front-panel/PresetFootswitchAssignmentsExecutor.h"

#include "front-panel/tests/ChainFootswitchFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Type = zorv::FtswLooperType;

// The executor of footswitch 3's functions over the chain's real assignment lists and units, and the real
// looper manager; the units' changes are read from the recording chain manager.
class PresetFootswitchAssignmentsExecutorTest : public ChainFootswitchFixture
{
protected:
    PresetFootswitchAssignmentsExecutorTest()
    {
        executor.setAssignments(list(3));
        executor.setSignalChain(&mChain);
        executor.setTranslator(&mTranslator);
        executor.setLooperManager(&mLooper);
    }

    // The unit switches and wire values sent since the last take, as "<unit> on|off" and "<unit> rate <v>".
    Lines take()
    {
        Lines lines;
        for (const auto& [node, parameter, data] : mManager.parameterChanges) {
            if (const auto* state = std::get_if<zorv::TwoPositionSwitchDisplayData>(&data)) {
                lines.push_back(node.id + " " + (state->state ? "on" : "off"));
            }
        }
        for (const auto& [group, node, parameter, value] : mManager.floatWireChanges) {
            lines.push_back(node + " " + parameter + " " + std::to_string(value));
        }
        mManager.parameterChanges.clear();
        mManager.floatWireChanges.clear();
        return lines;
    }

    PresetFootswitchAssignmentsExecutor executor;
};

TEST_F(PresetFootswitchAssignmentsExecutorTest, EachKindIsPerformedForTheGivenState)
{
    assign(3, {onOffFunction({"Drive", "Missing", "Delay"}), rateChange("Chorus", 0.75f, 0.25f)});
    executor.onFootswitchStateChanged(true);
    EXPECT_EQ(take(), (Lines{"Drive on", "Delay on", "Chorus rate 0.750000"}));
    executor.onFootswitchStateChanged(false);
    EXPECT_EQ(take(), (Lines{"Drive off", "Delay off", "Chorus rate 0.250000"}))
        << "on/off flips each unit from the state it shows";

    const struct
    {
        Type type;
        Lines commands;
    } loopers[] = {{Type::PlayStop, {"playStop"}},
                   {Type::RecordDub, {"recDub"}},
                   {Type::OneShot, {"oneShot"}},
                   {Type::Undo, {"undo"}},
                   {Type::HalfSpeed, {"halfSpeed"}},
                   {Type::Reverse, {"fwdRwd"}},
                   {Type::Single, {}}};
    for (const auto& c : loopers) {
        assign(3, {looperFunction(c.type)});
        mLooperBridge.commands.clear();
        executor.onFootswitchStateChanged(false);
        EXPECT_EQ(mLooperBridge.commands, c.commands) << static_cast<int>(c.type);
    }
}

TEST_F(PresetFootswitchAssignmentsExecutorTest, NothingHappensWithoutTheListOrTheChain)
{
    assign(3, {onOffFunction({"Drive"})});
    executor.setSignalChain(nullptr);
    executor.onFootswitchStateChanged(true);
    executor.setSignalChain(&mChain);
    executor.setAssignments(nullptr);
    executor.onFootswitchStateChanged(true);
    EXPECT_TRUE(take().empty());

    // The properties announce real changes only.
    QSignalSpy lists(&executor, &PresetFootswitchAssignmentsExecutor::assignmentsChanged);
    executor.setAssignments(list(3));
    executor.setAssignments(list(3));
    EXPECT_EQ(lists.count(), 1);
}

TEST_F(PresetFootswitchAssignmentsExecutorTest, ALinkedFootswitchSwitchesTheOthersOfItsGroupOff)
{
    // Footswitch 1 is on, in group B with footswitch 3; Delay belongs to both.
    assign(1,
           {onOffFunction({"Drive", "Delay"}, true, zorv::LinkGroup::B), rateChange("Chorus", 0.9f, 0.1f)});
    assign(3, {onOffFunction({"Delay", "Chorus"}, false, zorv::LinkGroup::B)});
    assign(5, {onOffFunction({"Drive"}, true, zorv::LinkGroup::A)});
    list(1)->toStdVector()[1]->setActive(true, AbstractFootswitchFunction::DataOrigin::Device);

    executor.onFootswitchStateChanged(true);
    EXPECT_EQ(take(), (Lines{"Drive on", "Chorus on", "Chorus rate 0.100000"}))
        << "footswitch 1's units and parameter go off first; Delay keeps its state";
    EXPECT_FALSE(list(1)->toStdVector()[0]->active());
    EXPECT_FALSE(list(1)->toStdVector()[1]->active());
    EXPECT_TRUE(list(5)->firstFunction()->active()) << "another group is left alone";

    // Switching off runs the group's deactivation too, but footswitch 1 is off now: Delay, shared no more in
    // this press, flips with Chorus.
    executor.onFootswitchStateChanged(false);
    EXPECT_EQ(take(), (Lines{"Delay on", "Chorus off"}));
}

TEST_F(PresetFootswitchAssignmentsExecutorTest, AChangeWithoutValuesChangesNothingElse)
{
    // A list parameter's change with no values stored: there is no entry to select.
    zorv::FtswParameterChangeFunction unset;
    unset.groupId = "G1";
    unset.nodeId = "Delay";
    unset.parameterId = "mode";
    assign(3, {unset, onOffFunction({"Drive"})});
    EXPECT_NO_THROW(executor.onFootswitchStateChanged(true));
    EXPECT_EQ(take(), Lines{"Drive on"}) << "the footswitch's other functions still run";
}

} // namespace
