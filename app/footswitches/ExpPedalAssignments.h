#pragma once

#include "device-bridge/ExpPedalAssignmentSlot.h"
#include "device-bridge/IExpPedalAssignmentsManager.h"
#include "footswitches/ExpPedalAssignmentFunctionsList.h"
#include "footswitches/ExpPedalAssignmentType.h"
#include "footswitches/ExpPedalMetaTypes.h"
#include "shell/NodeId.h"

#include <QObject>

#include <memory>
#include <unordered_map>

class AbstractParameter;
class Translator;

// The current preset's expression-pedal assignments: one function list per expression input, mirrored
// from the device. The views' requests go to the device, and the lists change only when the device
// reports the change back. GUI thread only.
class ExpPedalAssignments : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ExpPedalAssignmentFunctionsList* toeSwitchAssignments READ toeSwitchAssignments CONSTANT)
    Q_PROPERTY(ExpPedalAssignmentFunctionsList* exp1Assignments READ exp1Assignments CONSTANT)
    Q_PROPERTY(ExpPedalAssignmentFunctionsList* exp2Assignments READ exp2Assignments CONSTANT)
    Q_PROPERTY(ExpPedalAssignmentFunctionsList* midiExp1Assignments READ midiExp1Assignments CONSTANT)
    Q_PROPERTY(ExpPedalAssignmentFunctionsList* midiExp2Assignments READ midiExp2Assignments CONSTANT)

public:
    // Both outlive the model. The lists stay empty until the device's first report of the assignments.
    ExpPedalAssignments(Translator& translator, IExpPedalAssignmentsManager& manager,
                        QObject* parent = nullptr);
    ~ExpPedalAssignments() override;

    // Null for Count or any number without an input.
    ExpPedalAssignmentFunctionsList* assignments(ExpPedalAssignmentType::Type assignmentType) const;

    // Every list takes its input's functions from the device's report.
    void reset(const zorv::ExpPedalAssignments& assignments);

    ExpPedalAssignmentFunctionsList* toeSwitchAssignments() const;
    ExpPedalAssignmentFunctionsList* exp1Assignments() const;
    ExpPedalAssignmentFunctionsList* exp2Assignments() const;
    ExpPedalAssignmentFunctionsList* midiExp1Assignments() const;
    ExpPedalAssignmentFunctionsList* midiExp2Assignments() const;

    // Passed to the device unchecked.
    Q_INVOKABLE void removeAssignment(ExpPedalAssignmentType::Type assignmentType, int assignmentIndex) const;
    // Asks for an on/off function of the node on the toe switch.
    Q_INVOKABLE void addToeSwitchAssignment(NodeId nodeId) const;
    // Asks for a function sweeping the parameter over its full range. It takes the input's shared auto-on
    // state and live mode from the input's first function. A parameter without a range is logged and
    // nothing is sent.
    Q_INVOKABLE void addExpAssignment(ExpPedalAssignmentType::Type assignmentType, NodeId nodeId,
                                      AbstractParameter* parameter) const;
    // Asks for a MIDI control change 0 from heel 0 to toe 127 on the channel, in the input's live mode.
    Q_INVOKABLE void addMidiCCMessageAssignment(ExpPedalAssignmentType::Type assignmentType,
                                                int channel) const;

signals:
    void assignmentAdded(zorv::ExpPedalType pedalType, zorv::ExpressionPedalFunction function);
    void assignmentChanged(ExpPedalAssignmentSlot slot, zorv::ExpressionPedalFunction function);
    void assignmentRemoved(ExpPedalAssignmentSlot slot);
    void assignmentsModifiedFromAnotherDevice();

private:
    void initAssignments();
    // The list of a reported input; null, after a warning, for a number without an input.
    ExpPedalAssignmentFunctionsList* reportedList(zorv::ExpPedalType pedal, const char* event) const;
    // The list of a requested input; null, after a warning, for Count or a number without an input.
    ExpPedalAssignmentFunctionsList* requestedList(ExpPedalAssignmentType::Type assignmentType,
                                                   const char* request) const;

    void onAssignmentAdded(zorv::ExpPedalType pedal, const zorv::ExpressionPedalFunction& function);
    void onAssignmentChanged(const ExpPedalAssignmentSlot& slot,
                             const zorv::ExpressionPedalFunction& function);
    void onAssignmentRemoved(const ExpPedalAssignmentSlot& slot);

    Translator& mTranslator;
    IExpPedalAssignmentsManager& mManager;
    std::unordered_map<ExpPedalAssignmentType::Type, std::unique_ptr<ExpPedalAssignmentFunctionsList>>
        mAssignments;
};
