#include "footswitches/ExpPedalAssignments.h"

#include "footswitches/ExpPedalMidiFunction.h"
#include "footswitches/ExpPedalParamFunction.h"
#include "log/Logger.h"

#include <QQmlEngine>

#include <string>

namespace {

using Type = ExpPedalAssignmentType::Type;

constexpr Type kInputs[] = {Type::Exp1, Type::Exp2, Type::MidiExp1, Type::MidiExp2, Type::ToeSwitch};

zorv::ExpPedalType pedalOf(Type type)
{
    return zorv::ExpPedalType(static_cast<uint32_t>(type));
}

void warn(const std::string& text)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "Expression assignments: " + text);
}

// The live mode an input's functions share: its first function's, when that one has one.
bool sharedLiveMode(const ExpPedalAssignmentFunctionsList* list)
{
    const auto* const sweeping = qobject_cast<const ExpPedalAssignmentParamFunctionsList*>(list);
    return sweeping != nullptr && sweeping->getLiveMode();
}

} // namespace

ExpPedalAssignments::ExpPedalAssignments(Translator& translator, IExpPedalAssignmentsManager& manager,
                                         QObject* parent)
    : QObject(parent), mTranslator(translator), mManager(manager)
{
    initAssignments();
}

ExpPedalAssignments::~ExpPedalAssignments() = default;

void ExpPedalAssignments::initAssignments()
{
    for (const Type input : kInputs) {
        std::unique_ptr<ExpPedalAssignmentFunctionsList> list;
        if (input == Type::ToeSwitch) {
            list = std::make_unique<ExpPedalAssignmentFunctionsList>(this);
        } else {
            list = std::make_unique<ExpPedalAssignmentParamFunctionsList>(this);
        }
        connect(list.get(), &ExpPedalAssignmentFunctionsList::functionChanged, this,
                [this, input](const zorv::ExpressionPedalFunction& function, int functionIndex) {
                    mManager.changeExpPedalAssignment(ExpPedalAssignmentSlot{pedalOf(input), functionIndex},
                                                      function);
                });
        QQmlEngine::setObjectOwnership(list.get(), QQmlEngine::CppOwnership);
        mAssignments[input] = std::move(list);
    }

    mManager.callOnExpPedalAssignmentsUpdated(
        this, [this](const zorv::ExpPedalAssignments& assignments) { reset(assignments); });
    mManager.callOnExpPedalAssignmentAdded(
        this, [this](zorv::ExpPedalType pedal, const zorv::ExpressionPedalFunction& function) {
            onAssignmentAdded(pedal, function);
        });
    mManager.callOnExpPedalAssignmentChanged(
        this, [this](const ExpPedalAssignmentSlot& slot, const zorv::ExpressionPedalFunction& function) {
            onAssignmentChanged(slot, function);
        });
    mManager.callOnExpPedalAssignmentRemoved(
        this, [this](const ExpPedalAssignmentSlot& slot) { onAssignmentRemoved(slot); });
    mManager.callOnAssignmentsModifiedFromAnotherDevice(
        this, [this]() { emit assignmentsModifiedFromAnotherDevice(); });
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::assignments(Type assignmentType) const
{
    const auto found = mAssignments.find(assignmentType);
    return found == mAssignments.end() ? nullptr : found->second.get();
}

void ExpPedalAssignments::reset(const zorv::ExpPedalAssignments& assignments)
{
    mAssignments.at(Type::ToeSwitch)->reset(mTranslator, assignments.toe);
    mAssignments.at(Type::Exp1)->reset(mTranslator, assignments.exp1);
    mAssignments.at(Type::Exp2)->reset(mTranslator, assignments.exp2);
    mAssignments.at(Type::MidiExp1)->reset(mTranslator, assignments.midiExp1);
    mAssignments.at(Type::MidiExp2)->reset(mTranslator, assignments.midiExp2);
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::toeSwitchAssignments() const
{
    return assignments(Type::ToeSwitch);
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::exp1Assignments() const
{
    return assignments(Type::Exp1);
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::exp2Assignments() const
{
    return assignments(Type::Exp2);
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::midiExp1Assignments() const
{
    return assignments(Type::MidiExp1);
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::midiExp2Assignments() const
{
    return assignments(Type::MidiExp2);
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::reportedList(zorv::ExpPedalType pedal,
                                                                   const char* event) const
{
    ExpPedalAssignmentFunctionsList* const list = assignments(Type(static_cast<uint32_t>(pedal)));
    if (list == nullptr) {
        warn(std::string(event) + " for input " + std::to_string(static_cast<uint32_t>(pedal)) +
             ", which does not exist; ignored");
    }
    return list;
}

ExpPedalAssignmentFunctionsList* ExpPedalAssignments::requestedList(Type assignmentType,
                                                                    const char* request) const
{
    ExpPedalAssignmentFunctionsList* const list = assignments(assignmentType);
    if (list == nullptr) {
        warn(std::string(request) + " for input " + std::to_string(static_cast<int>(assignmentType)) +
             ", which does not exist; nothing sent");
    }
    return list;
}

void ExpPedalAssignments::onAssignmentAdded(zorv::ExpPedalType pedal,
                                            const zorv::ExpressionPedalFunction& function)
{
    ExpPedalAssignmentFunctionsList* const list = reportedList(pedal, "function added");
    if (list == nullptr) {
        return;
    }
    list->add(mTranslator, function);
    emit assignmentAdded(pedal, function);
}

void ExpPedalAssignments::onAssignmentChanged(const ExpPedalAssignmentSlot& slot,
                                              const zorv::ExpressionPedalFunction& function)
{
    ExpPedalAssignmentFunctionsList* const list = reportedList(slot.expPedalType, "function changed");
    if (list == nullptr) {
        return;
    }
    const AbstractExpPedalFunction* const object = list->functionAt(slot.functionIndex);
    if (object == nullptr) {
        warn("function changed at row " + std::to_string(slot.functionIndex) + " of input " +
             std::to_string(static_cast<uint32_t>(slot.expPedalType)) + ", which does not exist; ignored");
        return;
    }
    // The device may give a function another kind; the row then shows an object of the new kind.
    if (object->function().index() == function.index()) {
        list->change(slot.functionIndex, function);
    } else {
        list->replace(mTranslator, slot.functionIndex, function);
    }
    emit assignmentChanged(slot, function);
}

void ExpPedalAssignments::onAssignmentRemoved(const ExpPedalAssignmentSlot& slot)
{
    ExpPedalAssignmentFunctionsList* const list = reportedList(slot.expPedalType, "function removed");
    if (list == nullptr) {
        return;
    }
    if (list->functionAt(slot.functionIndex) == nullptr) {
        warn("function removed at row " + std::to_string(slot.functionIndex) + " of input " +
             std::to_string(static_cast<uint32_t>(slot.expPedalType)) + ", which does not exist; ignored");
        return;
    }
    list->remove(slot.functionIndex);
    emit assignmentRemoved(slot);
}

void ExpPedalAssignments::removeAssignment(Type assignmentType, int assignmentIndex) const
{
    mManager.removeExpPedalAssignment(ExpPedalAssignmentSlot{pedalOf(assignmentType), assignmentIndex});
}

void ExpPedalAssignments::addToeSwitchAssignment(NodeId nodeId) const
{
    zorv::ExpOnOffFunction function;
    function.func = "on-off";
    function.nodeId = nodeId.id;
    try {
        function.groupId = groupToString(nodeId.group);
    } catch (const std::out_of_range& error) {
        warn(std::string("toe switch function for a node without a group name; nothing sent: ") +
             error.what());
        return;
    }
    mManager.addExpPedalAssignment(zorv::ExpPedalType::ToeSwitch, function);
}

void ExpPedalAssignments::addExpAssignment(Type assignmentType, NodeId nodeId,
                                           AbstractParameter* parameter) const
{
    const ExpPedalAssignmentFunctionsList* const list = requestedList(assignmentType, "parameter function");
    if (list == nullptr) {
        return;
    }
    try {
        zorv::ExpAutoOnState autoOn = zorv::ExpAutoOnState::Off;
        bool liveMode = false;
        if (const auto* const sweeping = qobject_cast<const ExpPedalAssignmentParamFunctionsList*>(list)) {
            autoOn = ExpAutoOn::toSdkValue(sweeping->getAutoOn());
            liveMode = sweeping->getLiveMode();
        }
        const zorv::ExpParamFunction function = ExpPedalParamFunction::buildParamFunction(
            mTranslator, nodeId, parameter, autoOn, "t50", liveMode);
        mManager.addExpPedalAssignment(pedalOf(assignmentType), function);
    } catch (const std::exception& error) {
        // Called from the views: nothing may escape, and nothing is sent.
        Logger::get().write(LogCategory::Backend, spdlog::level::critical, error.what());
    }
}

void ExpPedalAssignments::addMidiCCMessageAssignment(Type assignmentType, int channel) const
{
    const ExpPedalAssignmentFunctionsList* const list = requestedList(assignmentType, "MIDI function");
    if (list == nullptr) {
        return;
    }
    zorv::ExpMidiFunction function;
    function.func = "midi";
    function.channel = channel;
    function.cc = 0;
    function.heel = 0;
    function.toe = 127;
    function.taper = "t50";
    function.liveMode = sharedLiveMode(list);
    mManager.addExpPedalAssignment(pedalOf(assignmentType), function);
}
