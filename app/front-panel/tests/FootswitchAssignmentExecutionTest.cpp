#include "front-panel/tests/FootswitchFixture.h"

#include <QTest>

namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

zorv::FootswitchFunction onOff(std::vector<std::string> nodes, bool active, zorv::LinkGroup link)
{
    zorv::FtswOnOffFunction function;
    for (auto& node : nodes) {
        function.nodes.push_back({"G1", node});
    }
    function.isActive = active;
    function.linkGroup = link;
    return function;
}

zorv::FootswitchFunction looperFunction(zorv::FtswLooperType type)
{
    zorv::FtswLooperFunction function;
    function.looperType = type;
    return function;
}

// Effect footswitches: the current preset's assignments in effects mode.
class FootswitchAssignmentExecutionTest : public FootswitchFixture
{
protected:
    void SetUp() override
    {
        uiModel.onModeLayoutChanged(ModeLayout::Effect);
        for (const char* node : {"Drive", "Delay", "Chorus"}) {
            currentPreset.nodes[std::string("G1$") + node] = {QString(node), false, {}};
        }
        // Presses right after construction count as following a preset load.
        advance(1s);
    }

    void press(unsigned index)
    {
        executor.footswitchPressed(index);
        executor.footswitchReleased(index);
        advance(100ms);
    }
};

TEST_F(FootswitchAssignmentExecutionTest, EachKindIsToggledStoredAndPerformed)
{
    zorv::FtswMidiPCFunction pcZero;
    pcZero.pc = 0;
    pcZero.isActive = false;
    zorv::FtswMidiPCFunction pc;
    pc.pc = 5;
    pc.channel = 2;
    pc.isActive = true;
    zorv::FtswSceneFunction scene;
    scene.sceneSlot = zorv::SceneSlot::scene3;
    scene.isActive = false;
    zorv::FtswParameterChangeFunction param;
    param.groupId = "G1";
    param.nodeId = "Delay";
    param.parameterId = "time";
    param.valueA = 0.5f;
    param.valueB = 0.25f;
    param.isActive = false;
    assign(1, {pcZero, pc, scene, param, zorv::FtswAmpControl1Function{}});
    press(1);
    EXPECT_EQ(device.take(), (Lines{"assign 1/0 on", "pc 0 0", "assign 1/1 off", "pc 2 128", "assign 1/2 on",
                                    "scene 2", "assign 1/3 on", "param G1$Delay time 0.500000", "assign 1/4 off",
                                    "amp1 off"}));

    // In a scene the amp controls are the scene's.
    currentPreset.sceneSlot = 1;
    assign(2, {zorv::FtswAmpControl2Function{}});
    press(2);
    EXPECT_EQ(device.take(), (Lines{"assign 2/0 off", "sceneAmp2 off"}));
}

TEST_F(FootswitchAssignmentExecutionTest, OnOffSwitchesEachNodeAndTheEffectsLoops)
{
    currentPreset.nodes["G1$ACD_FxLoop1"] = {"Loop", true, {}};
    assign(3, {onOff({"Drive", "ACD_FxLoop1", "Missing"}, false, zorv::LinkGroup::None)});
    press(3);
    EXPECT_EQ(device.take(), (Lines{"assign 3/0 on", "param G1$Drive bypass on", "fxLoop1 off"}));
}

TEST_F(FootswitchAssignmentExecutionTest, ALinkedFootswitchSwitchesTheOthersOfItsGroupOffFirst)
{
    assign(1, {onOff({"Drive", "Delay"}, true, zorv::LinkGroup::A)});
    assign(2, {onOff({"Delay", "Chorus"}, false, zorv::LinkGroup::A)});
    press(2);
    // Delay belongs to both: it keeps its state.
    EXPECT_EQ(device.take(), (Lines{"param G1$Drive bypass on", "assign 1/0 off", "assign 2/0 on",
                                    "param G1$Chorus bypass on"}));

    // The same group again within 50 ms is the same press seen twice.
    assign(2, {onOff({"Chorus"}, true, zorv::LinkGroup::A)});
    executor.executeUserAssignments(2);
    advance(10ms);
    executor.executeUserAssignments(2);
    EXPECT_EQ(device.take().size(), 2u);
}

TEST_F(FootswitchAssignmentExecutionTest, PressesRightAfterAFootswitchPresetLoadAreIgnored)
{
    presetLists.fill(Selection::My, 6);
    uiModel.onPresetModeLayoutChanged(PresetModeLayout::ThreePresetsThreeEffects);
    loadUserPreset(1);
    uiModel.onModeLayoutChanged(ModeLayout::Preset);
    assign(6, {midi(7)});
    press(1);
    ASSERT_EQ(presetLists.loads.size(), 1u);
    press(6);
    EXPECT_TRUE(device.take().empty());
    advance(500ms);
    press(6);
    EXPECT_EQ(device.take().size(), 2u);
}

TEST_F(FootswitchAssignmentExecutionTest, MomentaryFunctionsRunOnPressAndRelease)
{
    zorv::FtswMidiFunction momentary;
    momentary.cc = 11;
    momentary.valueA = 127;
    momentary.valueB = 0;
    momentary.isActive = false;
    momentary.switchType = zorv::FtswSwitchType::Momentary;
    assign(7, {momentary});
    executor.footswitchPressed(7);
    executor.footswitchReleased(7);
    EXPECT_EQ(device.take(), (Lines{"assign 7/0 on", "cc 0 11 127", "assign 7/0 on", "cc 0 11 127"}))
        << "each run toggles the state the device holds; the device's report has not come yet";
}

TEST_F(FootswitchAssignmentExecutionTest, TheEzLooperRecordsPlaysAndDoublePressStops)
{
    assign(1, {looperFunction(zorv::FtswLooperType::Single)});
    reportLooper(zorv::LooperState::S_PLAY);
    executor.footswitchPressed(1);
    advance(100ms);
    executor.footswitchPressed(1);
    EXPECT_EQ(looperBridge.commands, (Lines{"recDub", "playStop"}));
    EXPECT_TRUE(device.take().empty()) << "a looper function has no state to store";

    looperBridge.commands.clear();
    reportLooper(zorv::LooperState::S_DUB);
    advance(300ms);
    executor.footswitchPressed(1);
    advance(100ms);
    executor.footswitchPressed(1);
    EXPECT_EQ(looperBridge.commands, (Lines{"playStop", "playStop", "playStop"}));

    // Kept down while playing, the loop is cleared.
    looperBridge.commands.clear();
    reportLooper(zorv::LooperState::S_PLAY);
    executor.footswitchHeld(1);
    QTRY_VERIFY_WITH_TIMEOUT(uiModel.getLoopCleared(), 5000);
    EXPECT_EQ(looperBridge.commands, Lines{"playStop"});
}

TEST_F(FootswitchAssignmentExecutionTest, ADeviceReportOfAChangedStateRunsTheFootswitch)
{
    assign(2, {midi(3)});
    emit device.effectsState(zorv::FootswitchAddress::Footswitch2, true);
    EXPECT_TRUE(device.take().empty()) << "the state is already active";
    emit device.effectsState(zorv::FootswitchAddress::Footswitch2, false);
    EXPECT_EQ(device.take(), (Lines{"assign 2/0 off", "cc 0 3 0"}));
}

} // namespace
