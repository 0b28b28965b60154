// The effect footswitches' half of the display updater: what an effect footswitch's functions show, the
// looper functions' texts and lights, and the flashing of the record/overdub lights.
#include "front-panel/FootswitchDisplayUpdater.h"

#include "footswitches/FootswitchFunctionsList.h"
#include "front-panel/FootswitchLedData.h"
#include "front-panel/FootswitchScreenFormats.h"
#include "front-panel/FootswitchSources.h"
#include "front-panel/FootswitchUiModel.h"

#include <variant>

namespace {

using Code = FootswitchFunctionCode;
using State = zorv::LooperState;
using FootswitchColors::Rgb;
using namespace footswitchscreen;

// States without a word of their own, such as one-shot, give an empty text.
QString stateText(State state)
{
    switch (state) {
    case State::S_RECORD:
        return QStringLiteral("RECORDING");
    case State::S_PLAY:
        return QStringLiteral("PLAYING");
    case State::S_DUB:
        return QStringLiteral("OVERDUBBING");
    case State::S_STOP:
        return QStringLiteral("STOPPED");
    default:
        return {};
    }
}

// Colours for the EZ looper light and for the flash outside the looper layout. A state not listed
// is dark.
int stateColor(State state)
{
    switch (state) {
    case State::S_RECORD:
        return FootswitchColors::RedFull;
    case State::S_PLAY:
        return FootswitchColors::GreenFull;
    case State::S_DUB:
        return FootswitchColors::PurpleFull;
    case State::S_STOP:
        return FootswitchColors::BlueFull;
    default:
        return FootswitchColors::Off;
    }
}

// A template because it serves the different function types held in the variant, needing only
// their colorA and colorB. The active flag is passed separately, since looper functions take it
// from the looper's state and not from their own isActive.
template <typename Function>
int functionLight(const Function& function, bool active)
{
    return FootswitchLedData::getFootswitchLedColor(static_cast<Rgb>(function.colorA),
                                                    static_cast<Rgb>(function.colorB), active);
}

} // namespace

// Chooses by order: the first function's label, then the text of a lone function, then MULTI.
// Without a list, or with nothing assigned, the footswitch stays blank.
void FootswitchDisplayUpdater::setEffectData(int index, DisplayData& data)
{
    // The variant holds a plain QObject pointer; the cast yields null for an empty variant or an
    // object of another class.
    const auto* list =
        qobject_cast<FootswitchFunctionsList*>(
            mUiModel.getEffectFootswitchAssignmentFunctions(static_cast<unsigned>(index)).value<QObject*>());
    if (!list || list->actualAssignmentsCount() == 0) {
        return;
    }
    const AbstractFootswitchFunction* first = list->firstFunction();
    if (!first) {
        return;
    }
    // With a label or with several functions, the light follows the first function alone.
    const auto firstLight = [first] {
        return FootswitchLedData::getFootswitchLedColor(first->colorA(), first->colorB(), first->active());
    };
    // A label wins even when several functions are assigned, and is shown as typed, without upper
    // case.
    if (!first->label().isEmpty()) {
        data.displayString1 = first->label();
        data.ledColor = firstLight();
    } else if (list->actualAssignmentsCount() == 1) {
        if (const auto value = first->data()) {
            setFunctionDisplayData(*value, data);
        }
    } else {
        data.displayString1 = QStringLiteral("MULTI");
        data.ledColor = firstLight();
    }
}

// Sets light and format for the general case first and lets the branches below override them. A
// new function type without a branch would show its light but no text.
void FootswitchDisplayUpdater::setFunctionDisplayData(const zorv::FootswitchFunction& function, DisplayData& data)
{
    // Works for each type in the variant, so all of them must have colorA, colorB and isActive.
    // Looper functions replace this colour in setLooperFunctionData.
    std::visit([&data](const auto& f) { data.ledColor = functionLight(f, f.isActive); }, function);
    data.displayFormat = kBigCentered;
    if (std::holds_alternative<zorv::FtswAmpControl1Function>(function)) {
        data.displayString1 = QStringLiteral("AMP CTRL 1");
    } else if (std::holds_alternative<zorv::FtswAmpControl2Function>(function)) {
        data.displayString1 = QStringLiteral("AMP CTRL 2");
    } else if (std::holds_alternative<zorv::FtswMidiFunction>(function)) {
        data.displayString1 = QStringLiteral("MIDI CC");
    } else if (std::holds_alternative<zorv::FtswMidiPCFunction>(function)) {
        data.displayString1 = QStringLiteral("MIDI PC");
    } else if (const auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&function)) {
        // No nodes gives the plain function name, several give MULTI, and exactly one is shown by
        // its short name.
        if (onOff->nodes.empty()) {
            data.displayString1 = QStringLiteral("ON OFF");
        } else if (onOff->nodes.size() > 1) {
            data.displayString1 = QStringLiteral("MULTI");
        } else {
            const auto& node = onOff->nodes.front();
            std::optional<QString> name;
            // Building the NodeId can throw. The name then stays unset and the line after the
            // block falls back to the raw id, which is not put in upper case.
            try {
                name = mCurrentPreset.nodeShortName(NodeId(node.nodeId, node.groupId));
            } catch (const std::exception&) {
                // A group the chain cannot hold: the node is shown by its id.
            }
            data.displayString1 = name ? name->toUpper() : QString::fromStdString(node.nodeId);
        }
    } else if (const auto* param = std::get_if<zorv::FtswParameterChangeFunction>(&function)) {
        // The two lines are looked up separately: a known node with an unknown parameter shows the
        // node above an empty line. There is no fallback to ids here.
        data.displayFormat = kBigTopSmallBot;
        try {
            const NodeId node(param->nodeId, param->groupId);
            if (const auto name = mCurrentPreset.nodeShortName(node)) {
                data.displayString1 = name->toUpper();
            }
            if (const auto name = mCurrentPreset.parameterShortName(node, param->parameterId)) {
                data.displayString2 = name->toUpper();
            }
        } catch (const std::exception&) {
            // A group the chain cannot hold: nothing of it is found.
        }
    } else if (std::holds_alternative<zorv::FtswTapFunction>(function)) {
        data.displayString1 = tapText();
    } else if (std::holds_alternative<zorv::FtswTapTunerFunction>(function)) {
        data.displayString1 = tapText();
        data.displayString2 = QStringLiteral("HOLD: TUNER");
        data.displayFormat = kBigTopSmallBot;
    } else if (std::holds_alternative<zorv::FtswTunerFunction>(function)) {
        data.displayString1 = QStringLiteral("TUNER");
    } else if (std::holds_alternative<zorv::FtswModeFunction>(function)) {
        data.displayString1 = QStringLiteral("MODE");
        data.displayString2 = QStringLiteral("HOLD: LOOPER");
        data.displayFormat = kBigTopSmallBot;
    } else if (const auto* scene = std::get_if<zorv::FtswSceneFunction>(&function)) {
        data.displayString1 = QString::fromStdString(scene->customLabel).toUpper();
    } else if (const auto* looper = std::get_if<zorv::FtswLooperFunction>(&function)) {
        setLooperFunctionData(*looper, data);
    }
}

// Texts, format and light come from the looper's live state. The two-line format set first is the
// starting point; the single-word functions switch to the centred one.
void FootswitchDisplayUpdater::setLooperFunctionData(const zorv::FtswLooperFunction& function, DisplayData& data)
{
    const auto& looper = mUiModel.getCurrentLooperData();
    const State state = looper.state;
    data.displayFormat = kBigTopSmallBot;
    switch (function.looperType) {
    case zorv::FtswLooperType::Single:
        data.displayString1 = QStringLiteral("EZ LOOPER");
        // Dark while recording or overdubbing, because the flash timer lights it in short pulses.
        // A steady colour here would hide them.
        data.ledColor = FootswitchColors::Off;
        if (state == State::S_RECORD || state == State::S_DUB) {
            data.displayString2 = stateText(state);
            // Nothing in this function stops the flash; recDubFlashTick ends it by itself once the
            // state has changed.
            setRecDubLedFlash(kRecDubFlashPeriodMs);
        } else if (state == State::S_ONE_SHOT) {
            data.displayString2.clear();
        } else if ((state == State::S_PLAY || state == State::S_STOP) && !mUiModel.getLoopCleared()) {
            data.displayString2 = stateText(state);
            data.ledColor = stateColor(state);
        } else {
            data.displayString2 = QStringLiteral("RECORD");
        }
        break;
    case zorv::FtswLooperType::PlayStop:
        data.displayString1 = QStringLiteral("PLAY");
        data.displayString2 = QStringLiteral("STOP");
        // Starts with the inactive colour; only playing changes it to the active one.
        data.ledColor = functionLight(function, false);
        if (state == State::S_STOP) {
            data.displayString2 = QStringLiteral("STOPPED");
            data.displayFormat = kSmallTopBigBotInverted;
        } else if (state == State::S_PLAY) {
            data.displayString1 = QStringLiteral("PLAYING");
            data.ledColor = functionLight(function, true);
            data.displayFormat = kBigTopInvertedSmallBot;
        } else {
            data.displayFormat = kSmallTopSmallBot;
        }
        break;
    case zorv::FtswLooperType::RecordDub:
        data.displayString1 = QStringLiteral("RECORD");
        data.displayString2 = QStringLiteral("OVERDUB");
        // Unlike the EZ looper, this function has a steady light in its active colour during
        // recording and overdubbing. It starts no flash, and isFtswAssignmentEzLooper leaves it
        // out of a running one.
        data.ledColor = functionLight(function, true);
        if (state == State::S_DUB) {
            data.displayString2 = QStringLiteral("OVERDUBBING");
            data.displayFormat = kSmallTopBigBotInverted;
        } else if (state == State::S_RECORD) {
            data.displayString1 = QStringLiteral("RECORDING");
            data.displayFormat = kBigTopInvertedSmallBot;
        } else {
            data.ledColor = functionLight(function, false);
            data.displayFormat = kSmallTopSmallBot;
        }
        break;
    case zorv::FtswLooperType::OneShot:
        data.displayString1 = QStringLiteral("1-SHOT");
        data.displayFormat = kBigCentered;
        data.ledColor = functionLight(function, state == State::S_ONE_SHOT);
        break;
    case zorv::FtswLooperType::Undo:
        data.displayString1 = QStringLiteral("UNDO");
        data.displayFormat = kBigCentered;
        // Undo has no state to show, so the colour set by the general case is put out.
        data.ledColor = FootswitchColors::Off;
        break;
    case zorv::FtswLooperType::HalfSpeed:
        data.displayString1 = QStringLiteral("1/2 SPEED");
        data.displayFormat = kBigCentered;
        data.ledColor = functionLight(function, looper.speed == zorv::LooperSpeedMode::Half);
        break;
    case zorv::FtswLooperType::Reverse:
        data.displayString1 = QStringLiteral("REVERSE");
        data.displayFormat = kBigCentered;
        data.ledColor = functionLight(function, looper.direction == zorv::LooperDirectionMode::Reverse);
        break;
    }
}

// Safe to call on each refresh with the same period. The first pulse comes one full period after
// the start, not at once.
void FootswitchDisplayUpdater::setRecDubLedFlash(int periodMs)
{
    // Also drops a pending Off, so no late pulse end arrives after the stop.
    if (periodMs == 0) {
        mRecDubFlashTimer.stop();
        mRecDubOffTimer.stop();
        return;
    }
    // Restarting would push the next pulse back by a whole period, and refreshes coming faster
    // than once a second would keep the light from flashing at all.
    if (mRecDubFlashTimer.isActive() && mRecDubFlashTimer.interval() == periodMs) {
        return;
    }
    mRecDubFlashTimer.stop();
    mRecDubFlashTimer.start(periodMs);
}

// One pulse: the light goes on now and off 50 ms later, once every 1000 ms. The state is read anew
// each time, so the flash ends at the first tick after recording, even if no display update asked
// for it.
void FootswitchDisplayUpdater::recDubFlashTick()
{
    const State state = mUiModel.getCurrentLooperData().state;
    if (state != State::S_RECORD && state != State::S_DUB) {
        mRecDubFlashTimer.stop();
        mRecDubOffTimer.stop();
        return;
    }
    mRecDubOffTimer.start();
    // In the looper layout both states flash purple. Elsewhere recording flashes red and
    // overdubbing purple.
    configureRecDubLedFlash(mUiModel.getLooperIsActive() ? static_cast<int>(FootswitchColors::PurpleFull)
                                                         : stateColor(state));
}

// Sends one colour, lit or Off, to the footswitches that carry record/overdub; texts are not
// touched.
void FootswitchDisplayUpdater::configureRecDubLedFlash(int color)
{
    const State state = mUiModel.getCurrentLooperData().state;
    // Needed for the Off that arrives 50 ms after a pulse: if the looper has begun to play in
    // between, it would put out the playing light just set.
    if (state != State::S_RECORD && state != State::S_DUB) {
        return;
    }
    if (mUiModel.getLooperIsActive()) {
        // The looper layout carries record/overdub on footswitch 6.
        emit ledUpdated(6, color, 0);
        // Footswitches stand for other things in the looper layout, so the search for EZ looper
        // assignments must not run.
        return;
    }
    // The EZ looper may be assigned to more than one footswitch; all of them flash together.
    for (int index = 0; index < FootswitchUiModel::kFootswitchCount; ++index) {
        if (isFtswAssignmentEzLooper(index)) {
            emit ledUpdated(index, color, 0);
        }
    }
}

// Looks only at the first assigned function: an EZ looper in second place does not flash. A
// missing list, function or value gives false.
bool FootswitchDisplayUpdater::isFtswAssignmentEzLooper(int index) const
{
    // The assignment is only on show while the layout gives this footswitch the effect role.
    if (mUiModel.getFootswitchFunction(static_cast<unsigned>(index)) != Code::Effect) {
        return false;
    }
    const auto* list =
        qobject_cast<FootswitchFunctionsList*>(
            mUiModel.getEffectFootswitchAssignmentFunctions(static_cast<unsigned>(index)).value<QObject*>());
    const AbstractFootswitchFunction* first = list ? list->firstFunction() : nullptr;
    // Kept in a variable of its own because the looper pointer below points into it.
    const auto value = first ? first->data() : std::nullopt;
    const auto* looper = value ? std::get_if<zorv::FtswLooperFunction>(&*value) : nullptr;
    return looper && looper->looperType == zorv::FtswLooperType::Single;
}
