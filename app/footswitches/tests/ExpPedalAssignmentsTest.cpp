/*
 * Tests ExpPedalAssignments from both ends: a call on the model must turn up as a request in the
 * recording manager, and a report made through the manager must turn up as rows and signals.
 * Requests and reports are separate steps, so several tests check that a row is unchanged after
 * the first and changed after the second. The recorded requests pile up within a test, which is
 * why later checks use rising indexes or clear the record first. Each test starts with a new
 * model, manager and parameter set.
 */
#include "footswitches/ExpPedalAssignments.h"
#include "footswitches/ExpPedalMidiFunction.h"
#include "footswitches/ExpPedalOnOffFunction.h"
#include "footswitches/ExpPedalParamFunction.h"
#include "footswitches/ExpPedalQmlTypes.h"
#include "footswitches/tests/ExpPedalParameterFixture.h"
#include "footswitches/tests/ExpPedalRecordingAssignmentsManager.h"
#include "log/testing/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Type = ExpPedalAssignmentType::Type;
using Strings = std::vector<std::string>;

zorv::ExpMidiFunction midi(int channel, bool liveMode = false)
{
    zorv::ExpMidiFunction function;
    function.channel = channel;
    function.liveMode = liveMode;
    return function;
}

zorv::ExpParamFunction param(const std::string& paramId, int heel, zorv::ExpAutoOnState autoOn = {},
                             bool liveMode = false)
{
    zorv::ExpParamFunction function;
    function.nodeId = "ACD_Chorus";
    function.groupId = "G1";
    function.paramId = paramId;
    function.valueType = "int";
    // The casts fix the exact integer type held by the value, as the expectations further down do.
    // Toe follows heel, so a heel of 2 gives a toe of 12.
    function.heel = int32_t(heel);
    function.toe = int32_t(heel + 10);
    function.expAutoOn = autoOn;
    function.liveMode = liveMode;
    return function;
}

zorv::ExpOnOffFunction onOff(const std::string& nodeId)
{
    return zorv::ExpOnOffFunction{"on-off", nodeId, "G1"};
}

// The kind names of a list's rows, read through the model's role as the views do.
Strings kinds(const ExpPedalAssignmentFunctionsList& list)
{
    Strings names;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QVariant value =
            list.data(list.index(row), ExpPedalAssignmentFunctionsList::AssignmentFunctionRole);
        const auto* const object = value.value<AbstractExpPedalFunction*>();
        // metaObject() is virtual, so this names the class of the actual object. A missing object
        // becomes the text "null", which fails the comparison instead of crashing the test.
        names.push_back(object != nullptr ? object->metaObject()->className() : "null");
    }
    return names;
}

class ExpPedalAssignmentsTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture is built. The QML test imports the modules registered
    // here.
    static void SetUpTestSuite() { registerExpPedalQmlTypes(); }

    ExpPedalAssignmentsTest()
    {
        // The testers are attached while the lists are still empty, so they follow every later
        // insertion, removal and reset. In Warning mode a broken model rule is logged, where Fatal
        // would end the process.
        for (const Type input : kInputs) {
            mTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                mModel.assignments(input), QAbstractItemModelTester::FailureReportingMode::Warning));
        }
    }

    // Not for Type::Count, for which assignments() returns null.
    ExpPedalAssignmentFunctionsList& list(Type input) { return *mModel.assignments(input); }

    ExpPedalParamFunction* paramAt(Type input, int row)
    {
        // Null when the row holds another kind of function, which is why a test that depends on
        // the kind checks the result first.
        return qobject_cast<ExpPedalParamFunction*>(list(input).functionAt(row));
    }

    void report(std::vector<zorv::ExpressionPedalFunction> exp1,
                std::vector<zorv::ExpressionPedalFunction> toe = {})
    {
        // A full report covers all five inputs, and those not filled in are empty. report({})
        // therefore empties every list, and report({midi(9)}) also clears the toe switch.
        zorv::ExpPedalAssignments assignments;
        assignments.exp1 = std::move(exp1);
        assignments.toe = std::move(toe);
        mManager.reportUpdated(assignments);
    }

    // Count is left out because it has no list; tests that use it do so to check that case.
    static constexpr Type kInputs[] = {Type::Exp1, Type::Exp2, Type::MidiExp1, Type::MidiExp2,
                                       Type::ToeSwitch};

    // The order matters: the model takes references to the translator and the manager, so both are
    // built before it and destroyed after it. The testers come last and go before the lists they
    // watch.
    LogCapture mLog;
    ExpPedalParameterFixture mParameters;
    RecordingExpPedalAssignmentsManager mManager;
    ExpPedalAssignments mModel{mParameters.translator, mManager};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> mTesters;
};

TEST_F(ExpPedalAssignmentsTest, StartsWithFiveEmptyListsAndSubscribesToEveryReport)
{
    // The whole vector is compared, so the order of the subscriptions counts and an additional one
    // would fail the test too.
    EXPECT_EQ(mManager.subscriptions, (Strings{"updated", "added", "changed", "removed", "modified"}));
    const std::vector<std::pair<const char*, Type>> properties = {{"exp1Assignments", Type::Exp1},
                                                                  {"exp2Assignments", Type::Exp2},
                                                                  {"midiExp1Assignments", Type::MidiExp1},
                                                                  {"midiExp2Assignments", Type::MidiExp2},
                                                                  {"toeSwitchAssignments", Type::ToeSwitch}};
    for (const auto& [name, input] : properties) {
        auto* const fromProperty = mModel.property(name).value<ExpPedalAssignmentFunctionsList*>();
        ASSERT_EQ(fromProperty, mModel.assignments(input)) << name;
        EXPECT_EQ(fromProperty->rowCount(), 0) << name;
        EXPECT_EQ(fromProperty->parent(), &mModel) << name;
        EXPECT_EQ(QQmlEngine::objectOwnership(fromProperty), QQmlEngine::CppOwnership) << name;
        // The toe switch is the one input whose list lacks the parameter subclass, and with it the
        // list-wide auto-on and live mode settings.
        EXPECT_EQ(qobject_cast<ExpPedalAssignmentParamFunctionsList*>(fromProperty) != nullptr,
                  input != Type::ToeSwitch)
            << name;
    }
    EXPECT_EQ(mModel.assignments(Type::Count), nullptr);
    // Building the model may subscribe but must send no request of its own.
    EXPECT_TRUE(mManager.added.empty() && mManager.changed.empty() && mManager.removed.empty());
}

TEST_F(ExpPedalAssignmentsTest, AnUpdateResetsEveryListFromItsInputWithoutAnnouncingAdditions)
{
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // to them.
    std::vector<std::unique_ptr<QSignalSpy>> resets;
    for (const Type input : kInputs) {
        resets.push_back(
            std::make_unique<QSignalSpy>(mModel.assignments(input), &QAbstractItemModel::modelReset));
    }
    QSignalSpy added(&mModel, &ExpPedalAssignments::assignmentAdded);
    QSignalSpy exp1Changed(&list(Type::Exp1), &ExpPedalAssignmentFunctionsList::assignmentFunctionsChanged);

    report({param("rate", 1), midi(4)}, {onOff("ACD_Chorus")});
    EXPECT_EQ(kinds(list(Type::ToeSwitch)), Strings{"ExpPedalOnOffFunction"});
    EXPECT_EQ(kinds(list(Type::Exp1)), (Strings{"ExpPedalParamFunction", "ExpPedalMidiFunction"}));
    for (const Type input : {Type::Exp2, Type::MidiExp1, Type::MidiExp2}) {
        EXPECT_EQ(list(input).rowCount(), 0);
    }
    // Inputs that were empty before and after the report are reset as well, once each.
    for (const auto& spy : resets) {
        EXPECT_EQ(spy->count(), 1);
    }
    EXPECT_EQ(added.count(), 0);
    ASSERT_EQ(exp1Changed.count(), 1);
    // The signal must carry the very objects the list holds: the shared pointers are compared, not
    // the values behind them.
    EXPECT_EQ(exp1Changed.at(0).at(0).value<ExpPedalAssignmentFunctionsList::Functions>(),
              list(Type::Exp1).functions());
    auto* const first = list(Type::Exp1).functionAt(0);
    // The rows own their function objects through shared pointers, so they have no QObject parent.
    // Without the ownership mark the QML engine could collect such a parentless object while the
    // row still uses it.
    EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
    EXPECT_EQ(first->parent(), nullptr);

    // The next update replaces the rows.
    report({midi(9)});
    EXPECT_EQ(kinds(list(Type::Exp1)), Strings{"ExpPedalMidiFunction"});
    EXPECT_EQ(list(Type::ToeSwitch).rowCount(), 0);
}

TEST_F(ExpPedalAssignmentsTest, AnEditIsSentForItsRowAndShowsWhenTheDeviceConfirmsIt)
{
    zorv::ExpPedalAssignments assignments;
    assignments.exp2 = {param("rate", 1), param("depth", 2)};
    mManager.reportUpdated(assignments);
    // The second row is edited on purpose, because a slot index stuck at 0 would go unnoticed on
    // the first.
    ExpPedalParamFunction* const depth = paramAt(Type::Exp2, 1);
    ASSERT_NE(depth, nullptr);
    QSignalSpy heels(depth, &ExpPedalParamFunction::heelChanged);

    // Set by name through the property system, the way a QML assignment reaches the setter.
    depth->setProperty("heel", 7);
    ASSERT_EQ(mManager.changed.size(), 1u);
    EXPECT_EQ(mManager.changed[0].slot, (ExpPedalAssignmentSlot{zorv::ExpPedalType::Exp2, 1}));
    // The request carries the whole function, not just the changed field: heel becomes 7 while toe
    // stays at the 12 it was reported with.
    zorv::ExpParamFunction edited = param("depth", 2);
    edited.heel = int32_t(7);
    EXPECT_EQ(mManager.changed[0].function, zorv::ExpressionPedalFunction(edited));
    // The object still shows the reported heel, since the request has not been confirmed yet.
    EXPECT_EQ(depth->heel().toInt(), 2);

    QSignalSpy changed(&mModel, &ExpPedalAssignments::assignmentChanged);
    QSignalSpy listChanged(&list(Type::Exp2), &ExpPedalAssignmentFunctionsList::assignmentFunctionsChanged);
    mManager.reportChanged({zorv::ExpPedalType::Exp2, 1}, edited);
    EXPECT_EQ(depth->heel().toInt(), 7);
    // One signal in total shows that heelChanged came with the report and not already with the
    // edit.
    EXPECT_EQ(heels.count(), 1);
    EXPECT_EQ(listChanged.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<ExpPedalAssignmentSlot>(),
              (ExpPedalAssignmentSlot{zorv::ExpPedalType::Exp2, 1}));
    EXPECT_EQ(changed.at(0).at(1).value<zorv::ExpressionPedalFunction>(),
              zorv::ExpressionPedalFunction(edited));
    // The device's confirmation is not sent back.
    EXPECT_EQ(mManager.changed.size(), 1u);
}

TEST_F(ExpPedalAssignmentsTest, AfterARemovalEveryObjectSendsItsEditsForItsNewRow)
{
    report({param("a", 0), param("b", 1), param("c", 2)});
    // This copy of the shared pointer keeps the first object alive after its row is gone, as a
    // view holding on to it would.
    const std::shared_ptr<AbstractExpPedalFunction> removed = list(Type::Exp1).functions()[0];
    ExpPedalParamFunction* const third = paramAt(Type::Exp1, 2);
    QSignalSpy rowsRemoved(&list(Type::Exp1), &QAbstractItemModel::rowsRemoved);
    QSignalSpy functionRemoved(&list(Type::Exp1),
                               &ExpPedalAssignmentFunctionsList::assignmentFunctionRemoved);
    QSignalSpy modelRemoved(&mModel, &ExpPedalAssignments::assignmentRemoved);
    // The views' own binding to an object survives the renumbering.
    QSignalSpy viewBinding(third, &ExpPedalParamFunction::liveModeChanged);

    mModel.removeAssignment(Type::Exp1, 0);
    ASSERT_EQ(mManager.removed.size(), 1u);
    EXPECT_EQ(mManager.removed[0], (ExpPedalAssignmentSlot{zorv::ExpPedalType::Exp1, 0}));
    // Asking for the removal leaves all three rows in place until the report below.
    EXPECT_EQ(list(Type::Exp1).rowCount(), 3);

    mManager.reportRemoved({zorv::ExpPedalType::Exp1, 0});
    EXPECT_EQ(list(Type::Exp1).rowCount(), 2);
    ASSERT_EQ(rowsRemoved.count(), 1);
    // Argument 1 of rowsRemoved is the first removed row; argument 0 is the parent index.
    EXPECT_EQ(rowsRemoved.at(0).at(1).toInt(), 0);
    ASSERT_EQ(functionRemoved.count(), 1);
    EXPECT_EQ(functionRemoved.at(0).at(0).toInt(), 0);
    ASSERT_EQ(modelRemoved.count(), 1);

    // "c" was reported in row 2 and now sits in row 1, so its edit must go out for slot 1. Its toe
    // was 12, so 40 is a real change.
    third->setToe(QVariant(40));
    ASSERT_EQ(mManager.changed.size(), 1u);
    EXPECT_EQ(mManager.changed[0].slot, (ExpPedalAssignmentSlot{zorv::ExpPedalType::Exp1, 1}));
    EXPECT_EQ(std::get<zorv::ExpParamFunction>(mManager.changed[0].function).paramId, "c");

    // An object the views still hold after its row went edits nothing.
    static_cast<ExpPedalParamFunction*>(removed.get())->setToe(QVariant(50));
    EXPECT_EQ(mManager.changed.size(), 1u);

    // Live mode goes from false to true in this report. The spy was connected before the removal,
    // so its one signal shows that renumbering did not drop connections made from outside.
    mManager.reportChanged({zorv::ExpPedalType::Exp1, 1}, param("c", 5, {}, true));
    EXPECT_EQ(viewBinding.count(), 1);
}

TEST_F(ExpPedalAssignmentsTest, AMidiRequestAddsARowOnlyWhenTheDeviceReportsIt)
{
    mModel.addMidiCCMessageAssignment(Type::MidiExp1, 5);
    ASSERT_EQ(mManager.added.size(), 1u);
    EXPECT_EQ(mManager.added[0].pedal, zorv::ExpPedalType::ExpMidi1);
    // Apart from the requested channel 5, these are the starting values of a new MIDI function:
    // controller 0 and a sweep from 0 to 127 with taper "t50".
    zorv::ExpMidiFunction expected;
    expected.func = "midi";
    expected.channel = 5;
    expected.cc = 0;
    expected.heel = 0;
    expected.toe = 127;
    expected.taper = "t50";
    expected.liveMode = false;
    EXPECT_EQ(mManager.added[0].function, zorv::ExpressionPedalFunction(expected));
    EXPECT_EQ(list(Type::MidiExp1).rowCount(), 0);

    QSignalSpy added(&mModel, &ExpPedalAssignments::assignmentAdded);
    QSignalSpy inserted(&list(Type::MidiExp1), &QAbstractItemModel::rowsInserted);
    mManager.reportAdded(zorv::ExpPedalType::ExpMidi1, expected);
    mManager.reportAdded(zorv::ExpPedalType::ExpMidi1, param("rate", 3, {}, true));
    EXPECT_EQ(kinds(list(Type::MidiExp1)), (Strings{"ExpPedalMidiFunction", "ExpPedalParamFunction"}));
    ASSERT_EQ(inserted.count(), 2);
    // The second insertion starts at row 1, so a reported function goes behind those already
    // there.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 1);
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(added.at(0).at(0).value<zorv::ExpPedalType>(), zorv::ExpPedalType::ExpMidi1);
    EXPECT_EQ(added.at(0).at(1).value<zorv::ExpressionPedalFunction>(),
              zorv::ExpressionPedalFunction(expected));

    // A new MIDI function takes the live mode of the input's first parameter or MIDI function.
    report({param("rate", 3, {}, true)}, {});
    // Exp1 now starts with a parameter in live mode, while the toe switch list is empty. With the
    // earlier request at index 0, these two land at 1 and 2, one with live mode and one without.
    mModel.addMidiCCMessageAssignment(Type::Exp1, 2);
    mModel.addMidiCCMessageAssignment(Type::ToeSwitch, 1);
    ASSERT_EQ(mManager.added.size(), 3u);
    EXPECT_TRUE(std::get<zorv::ExpMidiFunction>(mManager.added[1].function).liveMode);
    EXPECT_EQ(mManager.added[2].pedal, zorv::ExpPedalType::ToeSwitch);
    EXPECT_FALSE(std::get<zorv::ExpMidiFunction>(mManager.added[2].function).liveMode);
}

TEST_F(ExpPedalAssignmentsTest, AParameterRequestSharesTheInputsAutoOnAndLiveMode)
{
    const auto voice = mParameters.threePositionSwitch();
    const NodeId node("ACD_KV30Brilliant", GuitarGroupId{0});

    // The two rows disagree on live mode: the parameter has it and the MIDI function does not. A
    // result of true can thus only come from the first row.
    report({param("rate", 1, zorv::ExpAutoOnState(1), true), midi(1)});
    // Called by name, as QML would do it; the assertion fails if the method is not invokable with
    // exactly these argument types.
    ASSERT_TRUE(QMetaObject::invokeMethod(&mModel, "addExpAssignment",
                                          Q_ARG(ExpPedalAssignmentType::Type, Type::Exp1),
                                          Q_ARG(NodeId, node), Q_ARG(AbstractParameter*, voice.get())));
    mModel.addExpAssignment(Type::Exp2, node, voice.get());
    mModel.addExpAssignment(Type::ToeSwitch, node, voice.get());
    ASSERT_EQ(mManager.added.size(), 3u);

    // The expected value comes from the parameter function's own builder. The comparison therefore
    // pins the arguments, auto-on 1, taper "t50" and live mode true, rather than the fields the
    // builder fills in.
    zorv::ExpParamFunction expected = ExpPedalParamFunction::buildParamFunction(
        mParameters.translator, node, voice.get(), zorv::ExpAutoOnState(1), "t50", true);
    EXPECT_EQ(mManager.added[0].pedal, zorv::ExpPedalType::Exp1);
    EXPECT_EQ(mManager.added[0].function, zorv::ExpressionPedalFunction(expected));
    EXPECT_EQ(expected.taper, "t50");
    // Exp2 and the toe switch have no first function to copy from, so their requests carry auto-on
    // 0 and no live mode. The rest of the function stays the same.
    expected.expAutoOn = zorv::ExpAutoOnState(0);
    expected.liveMode = false;
    EXPECT_EQ(mManager.added[1].pedal, zorv::ExpPedalType::Exp2);
    EXPECT_EQ(mManager.added[1].function, zorv::ExpressionPedalFunction(expected));
    EXPECT_EQ(mManager.added[2].pedal, zorv::ExpPedalType::ToeSwitch);
    EXPECT_EQ(mManager.added[2].function, zorv::ExpressionPedalFunction(expected));

    // A first MIDI function gives its live mode and no auto-on state.
    report({midi(1, true)});
    mModel.addExpAssignment(Type::Exp1, node, voice.get());
    ASSERT_EQ(mManager.added.size(), 4u);
    const auto& afterMidi = std::get<zorv::ExpParamFunction>(mManager.added[3].function);
    EXPECT_EQ(afterMidi.expAutoOn, zorv::ExpAutoOnState(0));
    EXPECT_TRUE(afterMidi.liveMode);
}

TEST_F(ExpPedalAssignmentsTest, RequestsThatCannotBeBuiltSendNothing)
{
    const NodeId node("ACD_KV30Brilliant", GuitarGroupId{0});
    const auto cabinet = mParameters.cabinet();
    const auto voice = mParameters.threePositionSwitch();

    // Two different refusals: the first has no parameter at all, the second has one from which no
    // heel and toe can be derived. Each logs its own critical line.
    mModel.addExpAssignment(Type::Exp1, node, nullptr);
    mModel.addExpAssignment(Type::Exp1, node, cabinet.get());
    EXPECT_EQ(backendLines(mLog.take()),
              (std::vector<LogCapture::Line>{
                  {spdlog::level::critical, "Trying to build Exp assignment with null parameter", "Backend"},
                  {spdlog::level::critical, "Unable to set default heel and toe values", "Backend"}}));

    // The input's first function holds an auto-on state the views cannot name.
    report({param("rate", 1, zorv::ExpAutoOnState(7))});
    // State 7 has no entry in the ExpAutoOn map, whose values used in these tests are 0, 1 and 2.
    // The lookup is logged and the request dropped, although the parameter itself could be
    // assigned.
    mModel.addExpAssignment(Type::Exp1, node, voice.get());
    EXPECT_EQ(mLog.linesContaining("Cannot retrieve map key for a given value of type ExpAutoOn::Type"), 1);

    // No list stands for Count; a removal passes it on unchanged.
    mModel.addExpAssignment(Type::Count, node, voice.get());
    mModel.addMidiCCMessageAssignment(Type::Count, 1);
    // Guitar group 12 yields no toe switch request, whereas microphone group 2 further down does.
    mModel.addToeSwitchAssignment(NodeId("ACD_Chorus", GuitarGroupId{12}));
    // Nothing has been cleared since the test began, so this covers the null parameter, the
    // cabinet, the unnamed state, both Count requests and the guitar group.
    EXPECT_TRUE(mManager.added.empty());
    mModel.removeAssignment(Type::Count, 3);
    ASSERT_EQ(mManager.removed.size(), 1u);
    // Count comes after the five inputs 0 to 4, so it reaches the manager as pedal 5, with the row
    // number 3 untouched.
    EXPECT_EQ(mManager.removed[0], (ExpPedalAssignmentSlot{zorv::ExpPedalType(5), 3}));

    mModel.addToeSwitchAssignment(NodeId("ACD_Chorus", MicGroupId{2}));
    ASSERT_EQ(mManager.added.size(), 1u);
    EXPECT_EQ(mManager.added[0].pedal, zorv::ExpPedalType::ToeSwitch);
    // Groups are written counting from 1: microphone group 2 becomes "M3".
    EXPECT_EQ(mManager.added[0].function,
              zorv::ExpressionPedalFunction(zorv::ExpOnOffFunction{"on-off", "ACD_Chorus", "M3"}));
}

TEST_F(ExpPedalAssignmentsTest, ListWideSettingsAskEachFunctionThatHasThem)
{
    report({param("a", 0), midi(2), param("c", 2), onOff("ACD_Chorus")});
    // The cast holds for Exp1, since every list but the toe switch's is of this subclass.
    auto& sweeping = static_cast<ExpPedalAssignmentParamFunctionsList&>(list(Type::Exp1));

    ASSERT_TRUE(
        QMetaObject::invokeMethod(&sweeping, "setAutoOn", Q_ARG(ExpAutoOn::Type, ExpAutoOn::Type::Toe)));
    // Of the four rows only the parameters in rows 0 and 2 have an auto-on state. The MIDI and
    // on/off functions are passed over, and the slot index stays the row number rather than a
    // running count.
    ASSERT_EQ(mManager.changed.size(), 2u);
    EXPECT_EQ(mManager.changed[0].slot.functionIndex, 0);
    EXPECT_EQ(mManager.changed[1].slot.functionIndex, 2);
    for (const auto& change : mManager.changed) {
        EXPECT_EQ(std::get<zorv::ExpParamFunction>(change.function).expAutoOn, zorv::ExpAutoOnState(2));
    }

    // Emptied so that the indexes below count the live mode requests alone.
    mManager.changed.clear();
    sweeping.setLiveMode(true);
    // Live mode also exists on MIDI functions, so rows 0, 1 and 2 are asked and only the on/off
    // function in row 3 is left out.
    ASSERT_EQ(mManager.changed.size(), 3u);
    EXPECT_TRUE(std::get<zorv::ExpParamFunction>(mManager.changed[0].function).liveMode);
    EXPECT_TRUE(std::get<zorv::ExpMidiFunction>(mManager.changed[1].function).liveMode);
    EXPECT_EQ(mManager.changed[2].slot.functionIndex, 2);

    // The shared settings read from the first function.
    EXPECT_EQ(sweeping.getAutoOn(), ExpAutoOn::Type::Off);
    // Both settings still read as reported, because the requests above were never confirmed.
    EXPECT_FALSE(sweeping.getLiveMode());
    report({param("a", 0, zorv::ExpAutoOnState(2), true)});
    EXPECT_EQ(sweeping.getAutoOn(), ExpAutoOn::Type::Toe);
    EXPECT_TRUE(sweeping.getLiveMode());
    report({midi(1, true), param("a", 0, zorv::ExpAutoOnState(2))});
    // The parameter in row 1 has state 2, but the MIDI function in row 0 decides and has no
    // auto-on, so the list answers Off.
    EXPECT_EQ(sweeping.getAutoOn(), ExpAutoOn::Type::Off);
    EXPECT_TRUE(sweeping.getLiveMode());
    report({});
    // With no first function both getters fall back to Off and false.
    EXPECT_EQ(sweeping.getAutoOn(), ExpAutoOn::Type::Off);
    EXPECT_FALSE(sweeping.getLiveMode());
}

TEST_F(ExpPedalAssignmentsTest, TheListHasOneRoleAndNothingOutsideItsRows)
{
    report({midi(1)});
    const ExpPedalAssignmentFunctionsList& exp1 = list(Type::Exp1);
    // 256 is Qt::UserRole, the first role number Qt leaves to applications. QML finds the object
    // under the name given here, so both are part of the interface to the views.
    EXPECT_EQ(exp1.roleNames(), (QHash<int, QByteArray>{{256, "assignmentFunction"}}));
    EXPECT_TRUE(exp1.data(exp1.index(0), 256).isValid());
    EXPECT_FALSE(exp1.data(exp1.index(0), 257).isValid());
    EXPECT_FALSE(exp1.data(exp1.index(0), Qt::DisplayRole).isValid());
    // The list has one row, so index(1) is already an invalid index.
    EXPECT_FALSE(exp1.data(exp1.index(1), 256).isValid());
    EXPECT_EQ(exp1.rowCount(exp1.index(0)), 0);
}

TEST_F(ExpPedalAssignmentsTest, ReportsForMissingInputsOrRowsAreIgnoredAndAKindChangeReplacesTheRow)
{
    report({midi(1), midi(2)});
    QSignalSpy added(&mModel, &ExpPedalAssignments::assignmentAdded);
    QSignalSpy changed(&mModel, &ExpPedalAssignments::assignmentChanged);
    QSignalSpy removed(&mModel, &ExpPedalAssignments::assignmentRemoved);
    mLog.take();

    // The five reports cover the edges: two pedal numbers without an input, a row one past the
    // end, a negative row, and row 0 of an empty list.
    mManager.reportAdded(zorv::ExpPedalType(7), midi(3));
    mManager.reportChanged({zorv::ExpPedalType::Exp1, 2}, midi(3));
    mManager.reportChanged({zorv::ExpPedalType(5), 0}, midi(3));
    mManager.reportRemoved({zorv::ExpPedalType::Exp1, -1});
    mManager.reportRemoved({zorv::ExpPedalType::Exp2, 0});
    // Counts cannot be negative, so a sum of zero means that none of the three signals was
    // emitted.
    EXPECT_EQ(added.count() + changed.count() + removed.count(), 0);
    // Ignored does not mean silent: each of the five reports leaves one line in the log.
    EXPECT_EQ(backendLines(mLog.take()).size(), 5u);
    EXPECT_EQ(list(Type::Exp1).rowCount(), 2);

    // The device may give a function another kind: the row then holds an object of that kind.
    QSignalSpy dataChanged(&list(Type::Exp1), &QAbstractItemModel::dataChanged);
    // Held so that the replaced object outlives its row and can be edited below.
    const std::shared_ptr<AbstractExpPedalFunction> old = list(Type::Exp1).functions()[1];
    mManager.reportChanged({zorv::ExpPedalType::Exp1, 1}, param("rate", 4));
    EXPECT_EQ(kinds(list(Type::Exp1)), (Strings{"ExpPedalMidiFunction", "ExpPedalParamFunction"}));
    // The new object arrives as a data change of row 1, not as a removal and an insertion, so
    // views keep the row itself.
    ASSERT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(dataChanged.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.count(), 1);
    // The replaced object must be cut off from the manager, or its edit would be sent for a slot
    // that now holds a parameter function.
    static_cast<ExpPedalMidiFunction*>(old.get())->setHeel(3);
    EXPECT_TRUE(mManager.changed.empty());
    // The replacement, in turn, must be connected: a heel of 6 instead of the reported 4 goes out
    // for row 1.
    paramAt(Type::Exp1, 1)->setHeel(QVariant(6));
    ASSERT_EQ(mManager.changed.size(), 1u);
    EXPECT_EQ(mManager.changed[0].slot, (ExpPedalAssignmentSlot{zorv::ExpPedalType::Exp1, 1}));
}

TEST_F(ExpPedalAssignmentsTest, AChangeElsewhereIsPassedOnAndSubscriptionsEndWithTheModel)
{
    QSignalSpy modified(&mModel, &ExpPedalAssignments::assignmentsModifiedFromAnotherDevice);
    mManager.reportModified();
    EXPECT_EQ(modified.count(), 1);

    // A manager of its own, since it has to outlive the model in the inner block.
    RecordingExpPedalAssignmentsManager manager;
    {
        ExpPedalAssignments shortLived(mParameters.translator, manager);
    }
    // There is nothing to compare here. The model is gone, and a callback still registered would
    // run on a destroyed object, so the test is that both reports pass without harm.
    manager.reportUpdated(zorv::ExpPedalAssignments{});
    manager.reportModified();
}

TEST_F(ExpPedalAssignmentsTest, TheViewsReachTheListsAndFunctionsThroughTheRegisteredTypes)
{
    // Reported before the component is created, because toeRows is read from the list at creation.
    report({param("rate", 1)}, {onOff("ACD_Chorus")});
    QQmlEngine engine;
    const auto voice = mParameters.threePositionSwitch();
    engine.rootContext()->setContextProperty("assignments", &mModel);
    engine.rootContext()->setContextProperty("voice", voice.get());
    QQmlComponent component(&engine);
    // edit makes three changes to one function, and each must become a request of its own, in the
    // order written: heel, taper, parameter.
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.ExpPedalAssignments 1.0
        import com.quarne.Enums 1.0
        QtObject {
            property int toeRows: assignments.toeSwitchAssignments.rowCount()
            property int input: ExpPedalAssignmentType.MidiExp2
            property int faster: Taper.Faster
            property int heelState: ExpAutoOn.Heel
            function edit(fn) { fn.heel = 12; fn.taper = Taper.Slower; fn.changeParameter(voice); }
            function addMidi() { assignments.addMidiCCMessageAssignment(ExpPedalAssignmentType.Exp2, 4); }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    // Creation gives null when an import, type or enum name is unknown; the component's error text
    // then says which.
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("toeRows").toInt(), 1);
    // The enum values must reach QML with the same numbers as in C++: MidiExp2 is the fourth
    // input, so 3.
    EXPECT_EQ(object->property("input").toInt(), 3);
    EXPECT_EQ(object->property("faster").toInt(), 4);
    EXPECT_EQ(object->property("heelState").toInt(), 1);

    QObject* const rate = list(Type::Exp1).functionAt(0);
    // A QML function with untyped parameters takes them as QVariant, so the object pointer is
    // wrapped before the call.
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "edit", Q_ARG(QVariant, QVariant::fromValue(rate))));
    ASSERT_EQ(mManager.changed.size(), 3u);
    // The plain QML number 12 must arrive as a 32-bit integer, matching the type of the reported
    // heel.
    EXPECT_EQ(std::get<zorv::ExpParamFunction>(mManager.changed[0].function).heel,
              zorv::AssignmentParameterValue(int32_t(12)));
    // Taper.Slower is sent to the device as the text "t10".
    EXPECT_EQ(std::get<zorv::ExpParamFunction>(mManager.changed[1].function).taper, "t10");
    EXPECT_EQ(std::get<zorv::ExpParamFunction>(mManager.changed[2].function).paramId, "voice");
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "addMidi"));
    ASSERT_EQ(mManager.added.size(), 1u);
    EXPECT_EQ(mManager.added[0].pedal, zorv::ExpPedalType::Exp2);

    // QML may use these types for properties and arguments but must not create them: their objects
    // come from the model alone, so declaring one has to be an error.
    for (const char* type :
         {"ExpPedalAssignments", "ExpPedalParamFunction", "ExpPedalAssignmentFunctionsList"}) {
        QQmlComponent creating(&engine);
        creating.setData(QByteArray("import com.quarne.ExpPedalAssignments 1.0\n") + type + " {}", QUrl());
        EXPECT_TRUE(creating.isError()) << type;
    }
}

} // namespace
