// The half of the footswitch executor that runs the current preset's footswitch assignments: toggling and
// storing each function's state, keeping link groups exclusive, and the one-footswitch looper.
#include "front-panel/FootswitchFunctionExecutor.h"

#include "footswitches/FootswitchFunctionsList.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "front-panel/FootswitchSources.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/IFootswitchDevice.h"
#include "log/Logger.h"
#include "looper/LooperManager.h"

#include <stdexcept>
#include <variant>

namespace {

using namespace std::chrono_literals;

// Executions are ignored this long after a footswitch loaded a preset: the press that loaded it must not
// also switch the new preset's effects.
constexpr auto kBlockAfterPresetLoad = 500ms;
// A second function of the same link group within this time is the same press seen twice.
constexpr auto kLinkGroupDebounce = 50ms;
// The bound is included: a press 199 ms after the first still makes a pair, one at 200 ms does
// not.
constexpr auto kDoublePressWindow = 199ms;
// The program change a footswitch sends while it is off: "no program" on the device.
constexpr unsigned kNoProgram = 128;
constexpr const char* kFxLoop1 = "ACD_FxLoop1";
constexpr const char* kFxLoop2 = "ACD_FxLoop2";

bool isActive(const zorv::FootswitchFunction& function)
{
    return std::visit([](const auto& f) { return f.isActive; }, function);
}

void setActive(zorv::FootswitchFunction& function, bool active)
{
    // Changes only the object passed in. Callers work on copies from valuesOf, so the new state
    // reaches the device only through setPresetFootswitchAssignment.
    std::visit([active](auto& f) { f.isActive = active; }, function);
}

zorv::LinkGroup linkGroupOf(const zorv::FootswitchFunction& function)
{
    return std::visit([](const auto& f) { return f.linkGroup; }, function);
}

FootswitchFunctionsList* listAt(const PresetFootswitchAssignments& assignments, unsigned address)
{
    // Gives null when the address has no list or the object is of another type; callers check for
    // it or pass it to valuesOf, which then returns no functions.
    return qobject_cast<FootswitchFunctionsList*>(assignments.getFunctionsList(address).value<QObject*>());
}

// The functions of a footswitch as the device holds them, by position; none for a placeholder.
std::vector<std::optional<zorv::FootswitchFunction>> valuesOf(const FootswitchFunctionsList* list)
{
    std::vector<std::optional<zorv::FootswitchFunction>> values;
    if (list) {
        for (const AbstractFootswitchFunction* function : list->toStdVector()) {
            values.push_back(function ? function->data() : std::nullopt);
        }
    }
    return values;
}

// The footswitches that hold no user assignments: the mode and tap footswitches and their second functions.
bool footswitchAssignable(unsigned address)
{
    // Leaves sixteen addresses: 0 to 3, 5 to 8, 10 to 13 and 15 to 18.
    return address < 20 && address != 4 && address != 9 && address != 14 && address != 19;
}

// The program change a switched-on function sends: the stored number counts from 1, the device's from 0.
unsigned programToSend(const zorv::FtswMidiPCFunction& function, bool active)
{
    if (!active) {
        return kNoProgram;
    }
    // The check for 0 keeps the unsigned subtraction from wrapping round to a huge number. Stored
    // 0 and 1 both send 0, and stored 128 sends 127, which stays apart from the 128 of a
    // switched-off function.
    return function.pc == 0 ? 0 : function.pc - 1;
}

} // namespace

void FootswitchFunctionExecutor::executeUserAssignmentsAtFootswitch(unsigned index)
{
    executeUserAssignments(mUiModel.getEffectFootswitchAssignmentIndex(index));
}

// False as well for an address without a list, a position past the end and a placeholder.
bool FootswitchFunctionExecutor::getFootswitchFunctionIsActive(unsigned address, unsigned position) const
{
    const auto values = valuesOf(listAt(mAssignments, address));
    return position < values.size() && values[position] && isActive(*values[position]);
}

// Works in two passes over a copy of the functions. The first may still drop the press and counts
// the nodes of linked on/off functions; the second toggles, stores and runs. The counts must be
// complete before anything runs, because performOnOff relies on them.
void FootswitchFunctionExecutor::executeUserAssignments(unsigned address)
{
    const auto now = mClock();
    if (now - mLastPresetLoad < kBlockAfterPresetLoad) {
        return;
    }
    const FootswitchFunctionsList* list = listAt(mAssignments, address);
    if (!list) {
        mLastExecution = now;
        return;
    }
    auto values = valuesOf(list);

    for (const auto& value : values) {
        if (!value) {
            continue;
        }
        const zorv::LinkGroup group = linkGroupOf(*value);
        // With one link group pressed at 0, 30 and 60 ms, the press at 30 is dropped and the one
        // at 60 runs: a dropped press leaves mLastExecution alone, so the time still counts from
        // 0.
        if (now - mLastExecution < kLinkGroupDebounce && group != zorv::LinkGroup::None &&
            group == mLastLinkGroup) {
            mNodeCounts.clear();
            return;
        }
        mLastLinkGroup = group;
        if (const auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&*value);
            onOff && group != zorv::LinkGroup::None) {
            for (const auto& node : onOff->nodes) {
                // Say this footswitch switches X and Y, and an active one of its group switches X
                // and Z. X is counted here and again in updateLinkGroupFunctionsForFtsw, reaching
                // 2, so neither side touches it; Y and Z stay at 1 and are switched.
                ++mNodeCounts[{node.groupId, node.nodeId}];
            }
        }
    }

    bool performed = false;
    for (std::size_t position = 0; position < values.size(); ++position) {
        if (!values[position]) {
            continue;
        }
        zorv::FootswitchFunction& value = *values[position];
        const bool wasActive = isActive(value);
        const zorv::LinkGroup group = linkGroupOf(value);
        // Only the first function's group, and only when it is about to go on, switches other
        // footswitches off. They are handled before this one changes, and switching off leaves the
        // rest of the group alone.
        if (position == 0 && !wasActive && group != zorv::LinkGroup::None) {
            for (unsigned other = 0; other < 20; ++other) {
                if (other != address && footswitchAssignable(other)) {
                    updateLinkGroupFunctionsForFtsw(other, group);
                }
            }
        }
        // A looper function's light follows the looper, so it has no state of its own to toggle.
        if (!std::holds_alternative<zorv::FtswLooperFunction>(value)) {
            // The toggle must come before both calls below, since each reads the new state from
            // this value.
            setActive(value, !wasActive);
            mDevice.setPresetFootswitchAssignment(
                AssignmentSlot{static_cast<zorv::FootswitchAddress>(address), static_cast<uint32_t>(position)},
                value, false);
        }
        executeFootswitchFunction(value);
        performed = true;
    }

    if (performed) {
        // Counts belong to a single press. Left in place, they would make the next press skip
        // nodes it should switch.
        mNodeCounts.clear();
        if (mUiModel.getCloseTunerOnPresetLoad() && mUiModel.getTunerIsActive()) {
            emit tunerFunctionTriggered();
        }
    }
    mLastExecution = now;
}

// Switches off the active functions of one group on another footswitch. Inactive functions, other
// groups and placeholders are left as they are.
void FootswitchFunctionExecutor::updateLinkGroupFunctionsForFtsw(unsigned address, zorv::LinkGroup group)
{
    auto values = valuesOf(listAt(mAssignments, address));
    for (std::size_t position = 0; position < values.size(); ++position) {
        if (!values[position]) {
            continue;
        }
        zorv::FootswitchFunction& value = *values[position];
        if (!isActive(value) || linkGroupOf(value) != group) {
            continue;
        }
        if (const auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&value)) {
            for (const auto& node : onOff->nodes) {
                // Must come before executeFootswitchFunction below, which looks the count up to
                // decide whether to leave a shared node alone.
                ++mNodeCounts[{node.groupId, node.nodeId}];
            }
        }
        setActive(value, false);
        executeFootswitchFunction(value);
        mDevice.setPresetFootswitchAssignment(
            AssignmentSlot{static_cast<zorv::FootswitchAddress>(address), static_cast<uint32_t>(position)}, value,
            false);
    }
}

// Turns a function's state, as already set by the caller, into device commands. It neither toggles
// nor stores anything, so calling it with an unchanged state sends the same MIDI, parameter or
// scene command again.
void FootswitchFunctionExecutor::executeFootswitchFunction(const zorv::FootswitchFunction& function)
{
    const bool active = isActive(function);
    // Decides whether amp control goes to the preset's own setting or to that of the current
    // scene.
    const bool noScene = mCurrentPreset.currentSceneSlot() == static_cast<int>(zorv::SceneSlot::baseScene);
    if (std::holds_alternative<zorv::FtswAmpControl1Function>(function)) {
        noScene ? mDevice.setAmpControl1(active) : mDevice.setSceneAmpControl1(active);
    } else if (std::holds_alternative<zorv::FtswAmpControl2Function>(function)) {
        noScene ? mDevice.setAmpControl2(active) : mDevice.setSceneAmpControl2(active);
    } else if (const auto* midi = std::get_if<zorv::FtswMidiFunction>(&function)) {
        mDevice.sendMidiCCMessage(midi->channel, midi->cc, active ? midi->valueA : midi->valueB);
    } else if (const auto* pc = std::get_if<zorv::FtswMidiPCFunction>(&function)) {
        mDevice.sendMidiPCMessage(pc->channel, programToSend(*pc, active));
    } else if (const auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&function)) {
        performOnOff(*onOff);
    } else if (const auto* param = std::get_if<zorv::FtswParameterChangeFunction>(&function)) {
        mDevice.changeParameterWire(param->groupId, param->nodeId, param->parameterId,
                                    active ? param->valueA : param->valueB);
    } else if (const auto* scene = std::get_if<zorv::FtswSceneFunction>(&function)) {
        // Switching a scene function off returns to the base scene, not to whichever scene was
        // loaded before.
        mDevice.loadScene(active ? scene->sceneSlot : zorv::SceneSlot::baseScene);
    } else if (const auto* looper = std::get_if<zorv::FtswLooperFunction>(&function)) {
        performLooper(*looper);
    }
}

// Does not read the function's isActive: each node's next bypass comes from the current preset, so
// nodes of one function need not end up in the same state.
void FootswitchFunctionExecutor::performOnOff(const zorv::FtswOnOffFunction& function)
{
    for (const auto& identity : function.nodes) {
        // Stays empty when the lookup throws, so one unusable node is skipped and the rest of the
        // function still runs.
        std::optional<bool> toggled;
        try {
            toggled = mCurrentPreset.nodeBypassToggled(NodeId(identity.nodeId, identity.groupId));
        } catch (const std::exception&) {
            // A group name the chain cannot hold names no node of it.
        }
        if (!toggled) {
            continue;
        }
        // Uses find so that looking up an uncounted node adds no entry. Nodes of functions without
        // a link group are not counted by this press, and a missing entry does not hold a node
        // back.
        const auto count = mNodeCounts.find({identity.groupId, identity.nodeId});
        if (count != mNodeCounts.end() && count->second > 1) {
            // Switched off by one function of this press and on by another: it keeps its state.
            continue;
        }
        const bool next = !*toggled;
        if (identity.nodeId == kFxLoop1) {
            mDevice.setFxLoop1Bypass(next);
        } else if (identity.nodeId == kFxLoop2) {
            mDevice.setFxLoop2Bypass(next);
        } else {
            mDevice.changeParameterWire(identity.groupId, identity.nodeId, "bypass", next);
        }
    }
}

void FootswitchFunctionExecutor::performLooper(const zorv::FtswLooperFunction& function)
{
    const bool cleared = mUiModel.getLoopCleared();
    switch (function.looperType) {
    case zorv::FtswLooperType::Single:
        // The first press on a cleared loop records straight away and does not arm the double
        // press; only later presses go through ezLooperPress.
        if (cleared) {
            mUiModel.setLoopCleared(false);
            mLooper.recDub();
        } else {
            ezLooperPress();
        }
        break;
    case zorv::FtswLooperType::PlayStop:
        // A cleared loop has nothing to play, so the press sends nothing; OneShot below follows
        // the same rule.
        if (!cleared) {
            mLooper.playStop();
        }
        break;
    case zorv::FtswLooperType::RecordDub:
        // Recording ends the cleared state, which lets PlayStop and OneShot through again.
        mUiModel.setLoopCleared(false);
        mLooper.recDub();
        break;
    case zorv::FtswLooperType::OneShot:
        if (!cleared) {
            mLooper.oneShot();
        }
        break;
    case zorv::FtswLooperType::Undo:
        mLooper.undo();
        break;
    case zorv::FtswLooperType::HalfSpeed:
        mLooper.halfSpeedToggle();
        break;
    case zorv::FtswLooperType::Reverse:
        mLooper.fwdRwdToggle();
        break;
    }
}

// One footswitch steps through the looper: S_INIT to recording, S_RECORD to playback, S_PLAY to
// overdub, S_DUB back to playback and S_STOP to playback. The choice rests on the last state held
// in the UI model.
void FootswitchFunctionExecutor::ezLooperPress()
{
    using State = zorv::LooperState;
    const State state = mUiModel.getCurrentLooperData().state;
    const auto now = mClock();
    if (mDoublePressArmed && now - mLastLooperPress <= kDoublePressWindow) {
        // Disarms first, so a third quick press starts a new pair instead of counting as another
        // double press.
        resetLooperDoublePress();
        if (state == State::S_PLAY) {
            mLooper.playStop();
        } else if (state == State::S_DUB) {
            // The first press of the pair may already have started an overdub. The first call ends
            // it and the second stops playback; clearing mOverdubEnded between them keeps a later
            // hold from being taken for an undo.
            mLooper.playStop();
            mOverdubEnded = false;
            mLooper.playStop();
        }
        return;
    }
    mLastLooperPress = now;
    mDoublePressArmed = true;
    switch (state) {
    case State::S_INIT:
    case State::S_PLAY:
        mLooper.recDub();
        break;
    case State::S_RECORD:
    case State::S_STOP:
        mLooper.playStop();
        break;
    case State::S_DUB:
        // Remembered for a hold: once the looper reports S_PLAY,
        // executeSingleLooperHoldAssignments can tell that this press ended an overdub and choose
        // undo over clear.
        mOverdubEnded = true;
        mLooper.playStop();
        break;
    // Other states, such as S_ONE_SHOT, send no command, yet the press has still armed the double
    // press.
    default:
        break;
    }
}

void FootswitchFunctionExecutor::resetLooperDoublePress()
{
    // The old press time can stay, because it is compared only while the flag is set.
    mDoublePressArmed = false;
}

void FootswitchFunctionExecutor::executeSingleLooperHoldAssignments(unsigned index)
{
    const auto* list = qobject_cast<FootswitchFunctionsList*>(mAssignments.getFunctionsListForHwFootswitch(index).value<QObject*>());
    const auto values = valuesOf(list);
    if (values.empty() || !values.front() || !std::holds_alternative<zorv::FtswLooperFunction>(*values.front())) {
        return;
    }
    const zorv::LooperState state = mUiModel.getCurrentLooperData().state;
    if (state == zorv::LooperState::S_PLAY) {
        // In playback a hold means undo if an overdub has just ended, otherwise clear. The flag is
        // used up here, so the next hold in playback starts the clear timer.
        if (mOverdubEnded) {
            mUndoTimer.start();
            mOverdubEnded = false;
        } else {
            mClearTimer.start();
        }
    } else if (state == zorv::LooperState::S_DUB) {
        mUndoTimer.start();
    }
}

void FootswitchFunctionExecutor::releaseEffectFootswitch(unsigned index)
{
    const auto* list = qobject_cast<FootswitchFunctionsList*>(mUiModel.getEffectFootswitchAssignmentFunctions(index).value<QObject*>());
    const AbstractFootswitchFunction* first = list ? list->firstFunction() : nullptr;
    if (!first || isPlaceholder(first)) {
        return;
    }
    // A momentary footswitch runs its assignments again on release, undoing the press: off goes on
    // when pressed and off again when let go. The first function's switch type decides for all
    // functions of the footswitch.
    if (first->switchType() == SwitchTypes::Momentary) {
        executeUserAssignmentsAtFootswitch(index);
    }
    const auto value = first->data();
    if (value && std::holds_alternative<zorv::FtswLooperFunction>(*value)) {
        // Letting go while a hold timer is still running cancels the undo or clear it would lead
        // to.
        mUndoTimer.stop();
        mClearTimer.stop();
    }
}

void FootswitchFunctionExecutor::onLinkGroupSet(zorv::FootswitchAddress /*address*/)
{
    // A footswitch put into a link group on the device changes nothing here: the device keeps the group's
    // footswitches exclusive from then on, and the assignments follow its reports.
}
