/*
 * Runs a footswitch press in three stages that share mNodeCounts. First the units of the pressed
 * footswitch's own linked on/off functions are counted, then the active footswitches of its link
 * group are counted and switched off, and last its own functions are performed row by row.
 * switchOnOff serves both of the later stages and leaves alone a unit counted more than once, so
 * the counting has to be complete before the first unit is switched. Lists and functions are
 * looked up again or held weakly, because carrying out one function may rebuild them.
 */
#include "front-panel/PresetFootswitchAssignmentsExecutor.h"

#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/FootswitchAmpControlFunctions.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchParamChangeFunction.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "log/Logger.h"
#include "shell/PresetSceneSlot.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SwitchParameter.h"

#include <exception>

namespace {

// A MIDI number the device can carry; a negative one is never sent as a huge unsigned value.
bool midiValue(int value, unsigned& out)
{
    if (value < 0) {
        return false;
    }
    out = static_cast<unsigned>(value);
    return true;
}

template <typename Property>
bool store(QPointer<Property>& stored, Property* next)
{
    // Returns false when nothing changes, and the setters then emit no signal. A destroyed object
    // reads as null here, so it compares equal to a null argument.
    if (stored.data() == next) {
        return false;
    }
    stored = next;
    return true;
}

} // namespace

PresetFootswitchAssignmentsExecutor::PresetFootswitchAssignmentsExecutor(QObject* parent) : QObject(parent) {}

void PresetFootswitchAssignmentsExecutor::setAssignments(FootswitchFunctionsList* assignments)
{
    if (store(mAssignments, assignments)) {
        emit assignmentsChanged(assignments);
    }
}

void PresetFootswitchAssignmentsExecutor::setSignalChain(SignalChainUiModel* signalChain)
{
    if (store(mSignalChain, signalChain)) {
        emit signalChainChanged(signalChain);
    }
}

void PresetFootswitchAssignmentsExecutor::setTranslator(Translator* translator)
{
    if (store(mTranslator, translator)) {
        emit translatorChanged(translator);
    }
}

void PresetFootswitchAssignmentsExecutor::setScenesManager(ScenesManager* scenesManager)
{
    if (store(mScenesManager, scenesManager)) {
        emit scenesManagerChanged(scenesManager);
    }
}

void PresetFootswitchAssignmentsExecutor::setLooperManager(LooperManager* looperManager)
{
    if (store(mLooperManager, looperManager)) {
        emit looperManagerChanged(looperManager);
    }
}

void PresetFootswitchAssignmentsExecutor::count(const FootswitchOnOffFunction& function)
{
    for (const NodeId& node : function.nodes()) {
        // A unit not seen before starts at zero, so the first function naming it brings it to 1
        // and the next one to 2.
        ++mNodeCounts[node];
    }
}

void PresetFootswitchAssignmentsExecutor::onFootswitchStateChanged(bool state)
{
    // Counts belong to one press. Left over from the last one, they would make switchOnOff skip
    // units that only one footswitch switches now.
    mNodeCounts.clear();
    if (!mAssignments || !mSignalChain) {
        return;
    }
    const std::vector<AbstractFootswitchFunction*> functions = mAssignments->toStdVector();
    for (const AbstractFootswitchFunction* function : functions) {
        const auto* onOff = qobject_cast<const FootswitchOnOffFunction*>(function);
        // Functions outside a link group stay uncounted by this loop: no other footswitch is
        // switched off on their account, so they cannot clash with one.
        if (onOff && onOff->switchLink() != SwitchLink::Off) {
            count(*onOff);
        }
    }
    // Has to come between the counting above and the perform pass: it adds the other footswitches'
    // units to the counts, and those counts then decide what both passes may switch.
    deactivateLinkedFootswitches();
    // The rows can change under the perform pass (a parameter change reaches the device's echo only later,
    // but a view may rebuild the list): each row is looked up again and a gone list ends the pass.
    for (std::size_t row = 0; row < functions.size(); ++row) {
        if (!mAssignments || !mSignalChain) {
            return;
        }
        const std::vector<AbstractFootswitchFunction*> current = mAssignments->toStdVector();
        // The loop runs to the row count taken before the group was switched off, so rows added
        // since are not performed, and a list that has become shorter yields null here.
        AbstractFootswitchFunction* function = row < current.size() ? current[row] : nullptr;
        if (!function || isPlaceholder(function)) {
            return;
        }
        perform(*function, state);
    }
}

void PresetFootswitchAssignmentsExecutor::deactivateLinkedFootswitches()
{
    // The first function stands for the whole footswitch: its link picks the group, and its
    // address tells the footswitch's own list from the others below.
    const AbstractFootswitchFunction* own = mAssignments->firstFunction();
    PresetFootswitchAssignments* all = mSignalChain->assignments();
    if (!own || !all) {
        return;
    }
    // Weak: switching a function off is sent to the device, whose answer may rebuild the lists meanwhile.
    std::vector<std::vector<QPointer<AbstractFootswitchFunction>>> others;
    for (const auto& list : all->link(own->switchLink())) {
        if (!list.empty() && list.front() != own) {
            others.emplace_back(list.begin(), list.end());
        }
    }
    // All lists are counted before any is switched off. Take unit A, switched by the pressed
    // footswitch and by an active one of the group: its count reaches 2, so neither pass toggles
    // it. Counting and switching in one loop would toggle units whose second footswitch comes
    // later. Inactive functions are left out, as they are not switched off either.
    for (const auto& list : others) {
        for (const auto& function : list) {
            const auto* onOff = qobject_cast<const FootswitchOnOffFunction*>(function.data());
            if (onOff && onOff->active()) {
                count(*onOff);
            }
        }
    }
    for (const auto& list : others) {
        for (const auto& weak : list) {
            AbstractFootswitchFunction* function = weak.data();
            if (!function || isPlaceholder(function) || !function->active()) {
                continue;
            }
            // Each kind is undone in its own way: a parameter goes to its inactive value, a unit's
            // bypass is toggled back and an amp control is set to off. MIDI and looper functions
            // send nothing here; only their active property is cleared.
            if (const auto* param = qobject_cast<const FootswitchParamChangeFunction*>(function)) {
                changeParameter(*param, false);
            } else if (const auto* onOff = qobject_cast<const FootswitchOnOffFunction*>(function)) {
                switchOnOff(*onOff);
            } else if (qobject_cast<const FootswitchAmpControl1Function*>(function)) {
                setAmpControl(false, false);
            } else if (qobject_cast<const FootswitchAmpControl2Function*>(function)) {
                setAmpControl(true, false);
            }
            // Checked again because the call above may have led to the function's destruction.
            if (weak) {
                weak->setProperty("active", false);
            }
        }
    }
}

void PresetFootswitchAssignmentsExecutor::perform(AbstractFootswitchFunction& function, bool state)
{
    if (const auto* param = qobject_cast<const FootswitchParamChangeFunction*>(&function)) {
        changeParameter(*param, state);
    } else if (const auto* onOff = qobject_cast<const FootswitchOnOffFunction*>(&function)) {
        // The state is not passed on: an on/off function toggles its units on each call, for
        // switching on and for switching off alike.
        switchOnOff(*onOff);
    } else if (qobject_cast<const FootswitchAmpControl1Function*>(&function)) {
        setAmpControl(false, state);
    } else if (qobject_cast<const FootswitchAmpControl2Function*>(&function)) {
        setAmpControl(true, state);
    } else if (const auto* midi = qobject_cast<const FootswitchMidiFunction*>(&function)) {
        unsigned channel = 0;
        unsigned number = 0;
        unsigned value = 0;
        PresetFootswitchAssignments* all = mSignalChain->assignments();
        // All three numbers have to be valid before anything is sent; one negative value drops the
        // whole message.
        if (all && midiValue(midi->channel(), channel) && midiValue(midi->number(), number) &&
            midiValue(state ? midi->activeValue() : midi->inactiveValue(), value)) {
            all->sendMidiCCMessage(channel, number, value);
        }
    } else if (const auto* pc = qobject_cast<const FootswitchMidiPCFunction*>(&function)) {
        unsigned channel = 0;
        unsigned program = 0;
        PresetFootswitchAssignments* all = mSignalChain->assignments();
        // Switching off sends program 0, since this function has a single number and no inactive
        // one.
        if (all && midiValue(pc->channel(), channel) && midiValue(state ? pc->number() : 0, program)) {
            all->sendMidiPCMessage(channel, program);
        }
    } else if (const auto* looper = qobject_cast<const FootswitchLooperFunction*>(&function)) {
        // The state plays no part for the looper: switching on and switching off trigger the same
        // command.
        if (!mLooperManager) {
            return;
        }
        switch (looper->looperType()) {
        case LooperFunctionTypes::PlayStop:
            mLooperManager->playStop();
            break;
        case LooperFunctionTypes::RecDub:
            mLooperManager->recDub();
            break;
        case LooperFunctionTypes::OneShot:
            mLooperManager->oneShot();
            break;
        case LooperFunctionTypes::Undo:
            mLooperManager->undo();
            break;
        case LooperFunctionTypes::HalfSpeed:
            mLooperManager->halfSpeedToggle();
            break;
        case LooperFunctionTypes::Reverse:
            mLooperManager->fwdRwdToggle();
            break;
        case LooperFunctionTypes::Single:
            break;
        }
    }
}

void PresetFootswitchAssignmentsExecutor::changeParameter(const FootswitchParamChangeFunction& function,
                                                          bool state)
{
    const NodeId node = function.node();
    NodeUiModel* nodeModel = mSignalChain->nodeModelForId(node);
    // A unit that has left the chain, is unknown or has no parameters is passed over silently.
    if (!nodeModel || nodeModel->isUnknown() || !nodeModel->parametersModel()) {
        return;
    }
    AbstractRegularParameter* parameter = nodeModel->parametersModel()->parameterById(function.parameter());
    const QVariant value = state ? function.activeValue() : function.inactiveValue();
    // Knobs and sliders take the stored number as it is, so they work without a translator. A
    // parameter the unit lacks is null, fails each cast and changes nothing.
    if (auto* knob = qobject_cast<KnobParameter*>(parameter)) {
        knob->setWireValue(node, value.toFloat());
    } else if (auto* slider = qobject_cast<SliderParameter*>(parameter)) {
        slider->setWireValue(node, value.toFloat());
    } else if (parameter && mTranslator) {
        // The remaining kinds are set by their display text, so the stored value has to be
        // translated first; without a translator they stay as they are.
        QString display;
        try {
            display = mTranslator->translateWireValue(nodeModel->getQuarneId(), function.parameter(), value)
                          .toString();
        } catch (const std::exception& error) {
            // A value the translator cannot read (none stored, or of another kind) changes nothing; the
            // footswitch's other functions still run.
            Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                                "Footswitch parameter change of " + function.parameter() +
                                    " not performed: " + error.what());
            return;
        }
        if (auto* multi = qobject_cast<MultiParameter*>(parameter)) {
            multi->setSelectedIndexByValue(display);
        } else if (auto* switchParameter = qobject_cast<SwitchParameter*>(parameter)) {
            switchParameter->setPositionByValue(display);
        }
    }
}

void PresetFootswitchAssignmentsExecutor::switchOnOff(const FootswitchOnOffFunction& function)
{
    for (const NodeId& node : function.nodes()) {
        NodeUiModel* nodeModel = mSignalChain->nodeModelForId(node);
        if (nodeModel && nodeModel->isUnknown()) {
            return;
        }
        BypassParameter* bypass =
            nodeModel && nodeModel->parametersModel() ? nodeModel->parametersModel()->bypass() : nullptr;
        // A unit missing from the chain or without a bypass is skipped, and the units after it are
        // still switched.
        if (!bypass) {
            continue;
        }
        // A unit without an entry belongs to an unlinked function and is toggled like one counted
        // once.
        const auto found = mNodeCounts.find(node);
        if (found != mNodeCounts.end() && found->second > 1) {
            // Switched one way by one footswitch of this press and the other way by another.
            continue;
        }
        // Relative to the current state, so a second call for the same unit would undo the first.
        // The count check above relies on this.
        bypass->setToggledState(!bypass->isToggled());
    }
}

void PresetFootswitchAssignmentsExecutor::setAmpControl(bool second, bool state)
{
    // The argument "second" picks amp control 2 over 1; whether a scene is applied then decides if
    // the scene's value or the preset's own is written.
    PresetSettingsUiModel* settings = mSignalChain->getCurrentPresetSettingsModel();
    if (!settings) {
        return;
    }
    // Without a scenes manager nothing says a scene is applied: the preset's own amp controls are meant.
    const bool inScene = mScenesManager && mScenesManager->currentSceneSlot() != PresetSceneSlot::BaseScene;
    if (second) {
        inScene ? settings->setSceneAmpControl2(state) : settings->setAmpControl2(state);
    } else {
        inScene ? settings->setSceneAmpControl1(state) : settings->setAmpControl1(state);
    }
}
