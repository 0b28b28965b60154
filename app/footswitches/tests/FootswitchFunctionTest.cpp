/*
 * Checks how footswitch functions take edits from the views and reports from the device. A user
 * edit that changes a value emits "data" with the whole function as a request and also a notify
 * signal for the field, while a device report emits notify signals without a request. The fixtures
 * attach a recorder that writes both into one event list, so the tests can compare their order as
 * well as their content. Taking the events empties that list, but the recorded requests pile up in
 * a separate one until a test clears it. Looper, on/off, parameter change, unsupported and
 * placeholder functions have rules of their own, tested after the common ones.
 */
#include "footswitches/FootswitchAmpControlFunctions.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchParamChangeFunction.h"
#include "footswitches/PlaceholderFootswitchFunction.h"
#include "footswitches/UnsupportedFootswitchFunction.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "log/testing/LogCapture.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Origin = AbstractFootswitchFunction::DataOrigin;

// Fields not set here keep the defaults of the struct; the tests rely on colorB being off and the
// function being active.
zorv::FtswMidiFunction midiFunction(uint32_t channel, uint32_t cc)
{
    zorv::FtswMidiFunction function;
    function.channel = channel;
    function.cc = cc;
    function.customLabel = "DRIVE";
    function.colorA = zorv::RgbColor::GreenFull;
    return function;
}

// The log capture is a member, so each test starts with a capture of its own.
class FootswitchFunctionTest : public ::testing::Test
{
protected:
    FootswitchTypesRegistered mTypes;
    LogCapture mLog;
};

// The common fields, checked on a MIDI function: its own update rule applies the common fields as the base
// does.
class FootswitchCommonFieldsTest : public FootswitchFunctionTest
{
protected:
    // Has to be declared before mSignals, whose initializer takes a reference to it.
    FootswitchMidiFunction mFunction{midiFunction(1, 7)};
    FunctionSignals mSignals{mFunction};
};

TEST_F(FootswitchCommonFieldsTest, AnEditFromTheViewsIsSentWholeBeforeItIsAnnouncedAndOnlyWhenItChanges)
{
    // setProperty goes through Qt's property system by name, as the views do, and returns true
    // just when the property exists and accepted the value.
    EXPECT_TRUE(mFunction.setProperty("colorA", QVariant::fromValue(FootswitchColors::BlueFull)));

    // The request comes first, so whoever reacts to the notify signal finds the new value already
    // sent. The 13 is the numeric value of BlueFull.
    EXPECT_EQ(mSignals.take(), (Events{"data", "colorA:13"}));
    ASSERT_EQ(mSignals.sent.size(), 1u);
    const auto& sent = std::get<zorv::FtswMidiFunction>(mSignals.sent[0]);
    EXPECT_EQ(sent.colorA, zorv::RgbColor::BlueFull);
    // Fields the edit did not touch travel along: the request carries cc 7 and the label next to
    // the new colour.
    EXPECT_EQ(sent.cc, 7u);
    EXPECT_EQ(sent.customLabel, "DRIVE");

    // Writing the value already held gives neither a request nor a notify signal, which keeps
    // bindings from causing endless traffic.
    mFunction.setProperty("colorA", QVariant::fromValue(FootswitchColors::BlueFull));
    EXPECT_TRUE(mSignals.take().empty());
}

TEST_F(FootswitchCommonFieldsTest, EachCommonFieldFollowsTheSetterRule)
{
    // Four edits give eight events, a request and a notify signal in turn, because each setter
    // sends at once instead of gathering changes.
    mFunction.setColorB(FootswitchColors::RedDimmed, Origin::User);
    mFunction.setSwitchType(SwitchTypes::Momentary, Origin::User);
    mFunction.setSwitchLink(SwitchLink::C, Origin::User);
    mFunction.setActive(false, Origin::User);
    EXPECT_EQ(mSignals.take(), (Events{"data", "colorB:4", "data", "switchType:1", "data", "switchLink:3",
                                       "data", "active:false"}));
    // The last request holds the results of all four edits, as each one was applied to the same
    // held value.
    const auto& last = std::get<zorv::FtswMidiFunction>(mSignals.sent.back());
    EXPECT_EQ(last.colorB, zorv::RgbColor::RedDimmed);
    EXPECT_EQ(last.switchType, zorv::FtswSwitchType::Momentary);
    EXPECT_EQ(last.linkGroup, zorv::LinkGroup::C);
    EXPECT_FALSE(last.isActive);

    // Values outside the enumerations are kept as they are.
    mFunction.setColorA(static_cast<FootswitchColors::Rgb>(42), Origin::Device);
    // The 42 is neither clamped nor replaced by a default, and since it came with the device
    // origin there is no "data" event.
    EXPECT_EQ(mFunction.colorA(), 42);
    EXPECT_EQ(mSignals.take(), (Events{"colorA:42"}));
}

TEST_F(FootswitchCommonFieldsTest, LabelsAreStoredUpperCasedSoARewriteInOtherCaseChangesNothing)
{
    FootswitchMidiFunction function;
    FunctionSignals recorded(function);
    // The two bytes c3 a9 are one character in UTF-8, whose capital is c3 89. The result shows
    // that upper-casing works on characters rather than on single ASCII bytes.
    function.setLabel(QString::fromUtf8("abc\xc3\xa9"), Origin::User);
    EXPECT_EQ(recorded.take(), (Events{"data", "label:ABC\xc3\x89"}));
    EXPECT_EQ(function.label(), QString::fromUtf8("ABC\xc3\x89"));
    EXPECT_EQ(std::get<zorv::FtswMidiFunction>(recorded.sent[0]).customLabel, "ABC\xc3\x89");

    // Compared after upper-casing: "abcé" becomes "ABCÉ", which is already held, so nothing is
    // emitted.
    function.setLabel("abc\xc3\xa9", Origin::User);
    EXPECT_TRUE(recorded.take().empty());
    // From the device too.
    function.setLabel("verse", Origin::Device);
    EXPECT_EQ(recorded.take(), (Events{"label:VERSE"}));
}

TEST_F(FootswitchCommonFieldsTest,
       TheDevicesAnswerToAnEditEmitsNothingAndADifferentReportOnlyItsNotifySignals)
{
    mFunction.setColorA(FootswitchColors::CyanFull, Origin::User);
    mSignals.take();
    // A copy of the held value plays the part of the device echoing the edit. Since it matches
    // field by field, update() finds nothing to announce.
    const zorv::FootswitchFunction answer = *mFunction.data();
    mFunction.update(answer);
    EXPECT_TRUE(mSignals.take().empty());

    // Starts from the same answer, so colorA stays equal and is missing from the expected events;
    // the three altered fields are announced in the order label, colorB, active.
    auto changed = std::get<zorv::FtswMidiFunction>(answer);
    changed.customLabel = "boost";
    changed.colorB = zorv::RgbColor::WhiteDimmed;
    changed.isActive = false;
    mFunction.update(changed);
    EXPECT_EQ(mSignals.take(), (Events{"label:BOOST", "colorB:18", "active:false"}));
    // The one request left over from the colour edit: reports must not be sent back, or editor and
    // device would answer each other.
    EXPECT_TRUE(mSignals.sent.size() == 1u);
}

TEST_F(FootswitchCommonFieldsTest, CopyingCommonFieldsSendsOneRequestPerChangedField)
{
    // This overload takes the common fields one by one and acts like a user edit, so it sends
    // requests, unlike the update() that takes a device report. Five of the six values match what
    // is held, which leaves one request, for the label.
    mFunction.update(FootswitchColors::GreenFull, FootswitchColors::Off, "other", SwitchTypes::Latching,
                     SwitchLink::Off, true);
    EXPECT_EQ(mSignals.take(), (Events{"data", "label:OTHER"}));

    mFunction.update(FootswitchColors::PinkFull, FootswitchColors::PinkDimmed, "other", SwitchTypes::Latching,
                     SwitchLink::Off, true);
    EXPECT_EQ(mSignals.take(), (Events{"data", "colorA:1", "data", "colorB:2"}));
    // The first request already carries the first change only.
    ASSERT_EQ(mSignals.sent.size(), 3u);
    // Index 0 is the label request, index 1 the colorA request. The latter still has colorB off,
    // because colorB is changed and sent in a step of its own.
    EXPECT_EQ(std::get<zorv::FtswMidiFunction>(mSignals.sent[1]).colorA, zorv::RgbColor::PinkFull);
    EXPECT_EQ(std::get<zorv::FtswMidiFunction>(mSignals.sent[1]).colorB, zorv::RgbColor::Off);
}

TEST_F(FootswitchFunctionTest, AReportOfAnotherKindIsRefusedAsEachKindSays)
{
    // A tap function matches none of the classes listed below, so each of them has to refuse it.
    const zorv::FootswitchFunction tap = zorv::FtswTapFunction{};
    struct Case
    {
        std::unique_ptr<AbstractFootswitchFunction> function;
        std::string warning; // empty: refused silently
    };
    Case cases[] = {
        {std::make_unique<FootswitchAmpControl1Function>(),
         "AbstractFootswitchFunction update type mismatch"},
        {std::make_unique<FootswitchAmpControl2Function>(),
         "AbstractFootswitchFunction update type mismatch"},
        {std::make_unique<FootswitchOnOffFunction>(), "AbstractFootswitchFunction update type mismatch"},
        {std::make_unique<FootswitchParamChangeFunction>(),
         "FootswitchParamChangeFunction update type mismatch"},
        {std::make_unique<FootswitchMidiFunction>(), ""},
        {std::make_unique<FootswitchMidiPCFunction>(), ""},
        {std::make_unique<FootswitchLooperFunction>(), ""},
    };
    for (Case& c : cases) {
        // Names the failing class in the output, since all cases share the same checks.
        SCOPED_TRACE(c.function->metaObject()->className());
        const auto before = c.function->data();
        FunctionSignals recorded(*c.function);
        c.function->update(tap);
        EXPECT_TRUE(recorded.take().empty());
        // The index tells which kind the variant holds. If it changed, later reads of the
        // function's own kind would fail.
        EXPECT_EQ(c.function->data()->index(), before->index());
        EXPECT_EQ(c.function->label(), "");
        // Taking the lines also empties the capture, so the count below concerns this case alone.
        const auto lines = mLog.take();
        if (c.warning.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, c.warning);
            EXPECT_EQ(lines[0].level, spdlog::level::warn);
            EXPECT_EQ(lines[0].logger, "Backend");
        }
    }
}

// One class is built around each kind of value, which shows that the names come from the held
// value and not from the class. The short name differs from the full one just for the amp controls
// and the parameter change.
TEST_F(FootswitchFunctionTest, KindNamesFollowTheHeldValue)
{
    struct Case
    {
        zorv::FootswitchFunction value;
        const char* name;
        const char* shortName;
    };
    const Case cases[] = {
        {zorv::FtswAmpControl1Function{}, "AMP CONTROL 1", "AMP CTRL 1"},
        {zorv::FtswAmpControl2Function{}, "AMP CONTROL 2", "AMP CTRL 2"},
        {zorv::FtswMidiFunction{}, "MIDI CC", "MIDI CC"},
        {zorv::FtswMidiPCFunction{}, "MIDI PC", "MIDI PC"},
        {zorv::FtswOnOffFunction{}, "ON/OFF", "ON/OFF"},
        {zorv::FtswParameterChangeFunction{}, "PARAMETER CHANGE", "PARAMETER"},
        {zorv::FtswTapFunction{}, "TAP", "TAP"},
        {zorv::FtswTapTunerFunction{}, "TAP TUNER", "TAP TUNER"},
        {zorv::FtswTunerFunction{}, "TUNER", "TUNER"},
        {zorv::FtswModeFunction{}, "MODE", "MODE"},
        {zorv::FtswLooperFunction{}, "LOOPER", "LOOPER"},
    };
    for (const Case& c : cases) {
        const UnsupportedFootswitchFunction function(c.value);
        EXPECT_EQ(function.name(), c.name);
        EXPECT_EQ(function.shortName(), c.shortName);
    }
}

// Default construction is how a function starts before any device value exists. The kinds do not
// share all defaults: a looper begins purple and inactive, a MIDI function red and active.
TEST_F(FootswitchFunctionTest, FunctionsMadeByTheViewsStartWithTheirKindsDefaults)
{
    const FootswitchMidiPCFunction programChange;
    EXPECT_EQ(programChange.number(), 1);
    EXPECT_EQ(programChange.channel(), 0);
    EXPECT_EQ(std::get<zorv::FtswMidiPCFunction>(*programChange.data()).func, "midiPC");

    const FootswitchLooperFunction looper;
    EXPECT_EQ(looper.colorA(), FootswitchColors::PurpleFull);
    EXPECT_FALSE(looper.active());
    EXPECT_EQ(looper.looperType(), LooperFunctionTypes::Single);

    const FootswitchMidiFunction midi;
    EXPECT_EQ(midi.colorA(), FootswitchColors::RedFull);
    EXPECT_EQ(midi.colorB(), FootswitchColors::Off);
    EXPECT_TRUE(midi.active());
    EXPECT_EQ(midi.switchType(), SwitchTypes::Latching);
    EXPECT_EQ(midi.switchLink(), SwitchLink::Off);
    // MIDI numbers are not negative, so a sum of 0 means that all four are 0.
    EXPECT_EQ(midi.number() + midi.channel() + midi.activeValue() + midi.inactiveValue(), 0);
}

TEST_F(FootswitchFunctionTest, MidiFieldsFollowTheSetterRuleAndDeviceReportsOnlyAnnounce)
{
    FootswitchMidiFunction function;
    FunctionSignals recorded(function);
    // The recorder does not note these two signals by itself. Adding them to the same list makes
    // their place relative to "data" visible.
    QObject::connect(&function, &FootswitchMidiFunction::numberChanged, recorded.context(),
                     [&](int value) { recorded.note("number:" + std::to_string(value)); });
    QObject::connect(&function, &FootswitchMidiFunction::inactiveValueChanged, recorded.context(),
                     [&](int value) { recorded.note("inactive:" + std::to_string(value)); });

    function.setProperty("number", 74);
    EXPECT_EQ(recorded.take(), (Events{"data", "number:74"}));
    // The property called number is the cc field of the sent value.
    EXPECT_EQ(std::get<zorv::FtswMidiFunction>(recorded.sent.at(0)).cc, 74u);
    function.setProperty("number", 74);
    EXPECT_TRUE(recorded.take().empty());

    // valueB is what the views read as the inactive value. Changing it in a copy of the held data
    // leaves the number at 74, so one notify signal is expected.
    auto reported = std::get<zorv::FtswMidiFunction>(*function.data());
    reported.valueB = 127;
    function.update(reported);
    EXPECT_EQ(recorded.take(), (Events{"inactive:127"}));
    // Still the single request from the edit of the number; neither the repeated write nor the
    // report added another.
    EXPECT_EQ(recorded.sent.size(), 1u);
}

TEST_F(FootswitchFunctionTest, ProgramChangeAndLooperFieldsAreSentFromTheViews)
{
    FootswitchMidiPCFunction programChange;
    FunctionSignals pcSignals(programChange);
    programChange.setProperty("channel", 3);
    // ASSERT stops the test here if nothing was sent, so that the next line does not read past the
    // end.
    ASSERT_EQ(pcSignals.sent.size(), 1u);
    EXPECT_EQ(std::get<zorv::FtswMidiPCFunction>(pcSignals.sent[0]).channel, 3u);

    FootswitchLooperFunction looper;
    FunctionSignals looperSignals(looper);
    looper.setProperty("looperType", QVariant::fromValue(LooperFunctionTypes::Reverse));
    ASSERT_EQ(looperSignals.sent.size(), 1u);
    EXPECT_EQ(std::get<zorv::FtswLooperFunction>(looperSignals.sent[0]).looperType,
              zorv::FtswLooperType::Reverse);
}

TEST_F(FootswitchFunctionTest, ALooperNeverReadsActiveAndSendsNothingForIt)
{
    FootswitchLooperFunction looper;
    FunctionSignals recorded(looper);
    looper.setProperty("active", true);
    // The setter announces false although nothing changed. A view that has already shown true is
    // thereby set back.
    EXPECT_EQ(recorded.take(), (Events{"active:false"}));
    EXPECT_TRUE(recorded.sent.empty());
    EXPECT_FALSE(looper.active());

    // Every device report tells the views so again.
    zorv::FtswLooperFunction reported;
    // With the other fields at their defaults, the flag is the one difference to the held value.
    // It is still read as false, and the signal is repeated rather than suppressed as unchanged.
    reported.isActive = true;
    looper.update(reported);
    EXPECT_EQ(recorded.take(), (Events{"active:false"}));
}

class FootswitchOnOffFunctionTest : public FootswitchFunctionTest
{
protected:
    FootswitchOnOffFunctionTest()
    {
        // Connected in the body, when both members exist. Just the number of nodes is noted, so
        // tests that care about their order compare nodes() itself.
        QObject::connect(&mFunction, &FootswitchOnOffFunction::nodesChanged, mSignals.context(),
                         [this](const std::vector<NodeId>& nodes) {
                             mSignals.note("nodes:" + std::to_string(nodes.size()));
                         });
    }

    const NodeId mDrive{"ACD_Drive", "G1"};
    const NodeId mDelay{"ACD_Delay", "M2"};
    FootswitchOnOffFunction mFunction;
    FunctionSignals mSignals{mFunction};
};

TEST_F(FootswitchOnOffFunctionTest, OnlyANewListOrOrderIsSentAndEveryChangeIsSentWhoeverMakesIt)
{
    // No origin is passed, so the function cannot tell who made the change and sends it in any
    // case. Here the notify signal comes before the request, the reverse of the common fields.
    mFunction.setNodes({mDrive, mDelay});
    EXPECT_EQ(mSignals.take(), (Events{"nodes:2", "data"}));
    const auto& sent = std::get<zorv::FtswOnOffFunction>(mSignals.sent.at(0));
    ASSERT_EQ(sent.nodes.size(), 2u);
    EXPECT_EQ(sent.nodes[1].groupId, "M2");
    EXPECT_EQ(sent.nodes[1].nodeId, "ACD_Delay");

    mFunction.setNodes({mDrive, mDelay});
    EXPECT_TRUE(mSignals.take().empty());
    // The same two nodes in another order count as a change, so the comparison is one of lists and
    // not of sets.
    mFunction.setNodes({mDelay, mDrive});
    EXPECT_EQ(mSignals.take(), (Events{"nodes:2", "data"}));
    EXPECT_EQ(mFunction.nodes(), (std::vector<NodeId>{mDelay, mDrive}));
}

// The views switch blocks in and out one at a time and compare them by their printed node ids.
TEST_F(FootswitchOnOffFunctionTest, ABlockIsSwitchedInAndOutOneAtATimeAndTheListIsSentWhole)
{
    const NodeId chorus{"ACD_Chorus", "G3"};
    mFunction.setNodes({mDrive});
    mSignals.take();
    // take() empties the events but not the requests, so the one from the setup above is removed
    // by hand.
    mSignals.sent.clear();
    struct Case
    {
        const char* name;
        NodeId node;
        bool included;
        std::vector<NodeId> expected;
        bool sent;
    };
    // The cases run on one function, each starting from the list the one before it left, so their
    // order matters. From {drive}, adding delay gives {drive, delay}; after chorus joins and delay
    // leaves, {drive, chorus} remains, and at the end {chorus}.
    const Case cases[] = {
        {"added at the end", mDelay, true, {mDrive, mDelay}, true},
        {"already in", mDrive, true, {mDrive, mDelay}, false},
        {"added after the others", chorus, true, {mDrive, mDelay, chorus}, true},
        {"taken out of the middle", mDelay, false, {mDrive, chorus}, true},
        {"already out", mDelay, false, {mDrive, chorus}, false},
        {"the first taken out", mDrive, false, {chorus}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sentBefore = mSignals.sent.size();
        // Called by name through the meta-object system, so the method has to stay invokable. With
        // both objects in the test's thread the call is direct, and its result can be checked on
        // the next line.
        QMetaObject::invokeMethod(&mFunction, "setNodeIncluded", Q_ARG(NodeId, c.node), Q_ARG(bool, c.included));
        EXPECT_EQ(mFunction.nodes(), c.expected);
        // The size is compared with the one before the call, which also shows that a case without
        // a change sent nothing.
        ASSERT_EQ(mSignals.sent.size(), sentBefore + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(std::get<zorv::FtswOnOffFunction>(mSignals.sent.back()).nodes.size(), c.expected.size());
        }
    }
    // The printed form is the group, a dollar sign and the node's id.
    EXPECT_EQ(mFunction.property("nodeTexts").toStringList(), QStringList{"G3$ACD_Chorus"});
}

TEST_F(FootswitchOnOffFunctionTest,
       ADeviceReportReplacesTheNodesWithoutSendingAndSkipsAnUnknownGroupInTheView)
{
    zorv::FtswOnOffFunction reported;
    // The device's struct names the group first and the node second, the reverse of the NodeId
    // constructor used for mDrive.
    reported.nodes = {{"G1", "ACD_Drive"}, {"X9", "ACD_Odd"}};
    mFunction.update(reported);
    // The signal carries the nodes the view can show, 1 of the 2 reported.
    EXPECT_EQ(mSignals.take(), (Events{"nodes:1"}));
    EXPECT_TRUE(mSignals.sent.empty());
    EXPECT_EQ(mFunction.nodes(), (std::vector<NodeId>{mDrive}));
    // The device's value is kept whole.
    EXPECT_EQ(std::get<zorv::FtswOnOffFunction>(*mFunction.data()).nodes.size(), 2u);
    // At least once rather than exactly once, so the test does not depend on how often the list is
    // converted.
    EXPECT_GE(mLog.linesContaining("of unknown group 'X9' left out"), 1);
}

class FootswitchParamChangeFunctionTest : public FootswitchFunctionTest
{
protected:
    FootswitchParamChangeFunctionTest()
    {
        // Nodes are noted by id without their group, so an empty NodeId shows up as "node:" with
        // nothing behind it. Changes of the inactive value are not noted.
        QObject::connect(&mFunction, &FootswitchParamChangeFunction::parameterChanged, mSignals.context(),
                         [this](const std::string& parameter) { mSignals.note("parameter:" + parameter); });
        QObject::connect(&mFunction, &FootswitchParamChangeFunction::nodeChanged, mSignals.context(),
                         [this](const NodeId& node) { mSignals.note("node:" + node.id); });
        QObject::connect(&mFunction, &FootswitchParamChangeFunction::activeValueChanged, mSignals.context(),
                         [this](const QVariant& value) {
                             mSignals.note("activeValue:" + value.toString().toStdString());
                         });
    }

    FootswitchParamChangeFunction mFunction;
    FunctionSignals mSignals{mFunction};
};

TEST_F(FootswitchParamChangeFunctionTest, NotifySignalsComeFromTheEventLoopAfterTheRequest)
{
    mFunction.setParameter("gain", Origin::User);
    // Reads the list directly, without take(), which would let the queued notify signals arrive
    // first. At this point the request is there and the notify signal is not.
    EXPECT_EQ(mSignals.events, (Events{"data"}));
    EXPECT_EQ(mSignals.take(), (Events{"data", "parameter:gain"}));
    EXPECT_EQ(std::get<zorv::FtswParameterChangeFunction>(mSignals.sent.at(0)).parameterId, "gain");

    mFunction.setNode(NodeId("ACD_Amp", "G2"), Origin::User);
    EXPECT_EQ(mSignals.take(), (Events{"data", "node:ACD_Amp"}));
    // A NodeId built anew with the same id and group counts as equal, so comparison is by content.
    mFunction.setNode(NodeId("ACD_Amp", "G2"), Origin::User);
    EXPECT_TRUE(mSignals.take().empty());
    EXPECT_EQ(mFunction.node(), NodeId("ACD_Amp", "G2"));
}

TEST_F(FootswitchParamChangeFunctionTest, WhileUnsynchronizedEditsAreShownButSentOnceSynchronizedAgain)
{
    // From here on edits change the held value and notify the views, but the requests are held
    // back.
    mFunction.setProperty("synchronized", false);
    mFunction.setProperty("parameter", QVariant::fromValue(std::string("level")));
    mFunction.setActiveValue(3, Origin::User);
    EXPECT_EQ(mSignals.take(), (Events{"parameter:level", "activeValue:3"}));
    EXPECT_TRUE(mSignals.sent.empty());

    mFunction.setProperty("synchronized", true);
    // Two edits end in one request that carries both results, with no further notify signals since
    // the views have already seen them.
    EXPECT_EQ(mSignals.take(), (Events{"data"}));
    const auto& sent = std::get<zorv::FtswParameterChangeFunction>(mSignals.sent.at(0));
    EXPECT_EQ(sent.parameterId, "level");
    // The integer from the QVariant is held as the int32_t alternative, not as a float or a text.
    EXPECT_EQ(sent.valueA, zorv::AssignmentParameterValue(int32_t{3}));
}

TEST_F(FootswitchParamChangeFunctionTest, ValuesAreStoredByTheirTypeAndOtherTypesAreRefused)
{
    // A value never set reads as this text rather than as an invalid QVariant.
    EXPECT_EQ(mFunction.activeValue(), QVariant(QString("Uninitialized Variant")));

    // An invalid QVariant and a QPoint are both refused: each logs one line, leaves the value
    // alone and emits nothing.
    mFunction.setActiveValue(QVariant(), Origin::User);
    mFunction.setActiveValue(QVariant::fromValue(QPoint(1, 2)), Origin::User);
    EXPECT_TRUE(mSignals.take().empty());
    EXPECT_EQ(mLog.linesContaining("An unsupported QVariant type was provided"), 2);

    struct Case
    {
        QVariant given;
        zorv::AssignmentParameterValue stored;
        int readType;
    };
    // A double is narrowed to float and read back as one. The example uses 0.5 because float holds
    // it exactly, so the comparison with the given double still succeeds; the other three types
    // come back as they were given.
    const Case cases[] = {
        {QVariant(0.5), 0.5f, QMetaType::Float},
        {QVariant(7), int32_t{7}, QMetaType::Int},
        {QVariant(true), true, QMetaType::Bool},
        {QVariant(QString("Hall")), std::string("Hall"), QMetaType::QString},
    };
    for (const Case& c : cases) {
        mFunction.setInactiveValue(c.given, Origin::User);
        EXPECT_EQ(std::get<zorv::FtswParameterChangeFunction>(*mFunction.data()).valueB, c.stored);
        EXPECT_EQ(mFunction.inactiveValue().userType(), c.readType);
        EXPECT_EQ(mFunction.inactiveValue(), c.given);
    }
}

TEST_F(FootswitchParamChangeFunctionTest, ADeviceReportIsAppliedWithoutSendingAndKeepsValuesWithoutAType)
{
    // Gives the active value a type first, so that the report below, which carries none, makes a
    // visible change.
    mFunction.setActiveValue(5, Origin::Device);
    mSignals.take();

    zorv::FtswParameterChangeFunction reported;
    reported.groupId = "Q7"; // names no group this editor knows
    reported.nodeId = "ACD_Amp";
    reported.parameterId = "bass";
    reported.colorA = zorv::RgbColor::YellowFull;
    mFunction.update(reported);
    const Events events = mSignals.take();
    // Common fields come first, then the function's own. The node signal is empty because group Q7
    // is unknown, and the active value falls back from 5 to the text for an unset value.
    EXPECT_EQ(events, (Events{"colorA:7", "node:", "parameter:bass", "activeValue:Uninitialized Variant"}));
    EXPECT_TRUE(mSignals.sent.empty());

    const auto held = std::get<zorv::FtswParameterChangeFunction>(*mFunction.data());
    // The group name stays in the held value although node() reads empty, so sending the function
    // again would not lose it.
    EXPECT_EQ(held.groupId, "Q7");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(held.valueA));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(held.valueB));
    EXPECT_EQ(mFunction.node(), NodeId());
}

TEST_F(FootswitchParamChangeFunctionTest, ANodeWithoutAGroupNameReadsEmpty)
{
    zorv::FtswParameterChangeFunction value;
    value.nodeId = "ACD_Amp";
    const FootswitchParamChangeFunction function(value);
    // The id alone is not enough: without a group, node() gives an empty NodeId instead of one
    // that is half filled.
    EXPECT_EQ(function.node(), NodeId());
}

TEST_F(FootswitchFunctionTest, UnsupportedAndPlaceholderFunctionsRefuseEdits)
{
    zorv::FtswTunerFunction tuner;
    tuner.customLabel = "TUNE";
    UnsupportedFootswitchFunction unsupported(tuner);
    FunctionSignals unsupportedSignals(unsupported);
    unsupported.setProperty("label", "new");
    // The device origin is refused like the user's, and all four refused setters log the same
    // line.
    unsupported.setColorA(FootswitchColors::Dim, Origin::Device);
    unsupported.setColorB(FootswitchColors::Dim, Origin::User);
    unsupported.setSwitchType(SwitchTypes::Momentary, Origin::User);
    EXPECT_EQ(mLog.linesContaining("Unsupported function is immutable"), 4);
    EXPECT_EQ(unsupported.label(), "TUNE");
    // The switch link is the exception among the fields tried here: it is accepted, sent and
    // announced even on an unsupported function.
    unsupported.setSwitchLink(SwitchLink::B, Origin::User);
    EXPECT_EQ(unsupportedSignals.take(), (Events{"data", "switchLink:2"}));

    PlaceholderFootswitchFunction placeholder(false);
    FunctionSignals placeholderSignals(placeholder);
    placeholder.setProperty("label", "x");
    placeholder.setProperty("active", true);
    placeholder.setColorA(FootswitchColors::Dim, Origin::User);
    placeholder.setColorB(FootswitchColors::Dim, Origin::User);
    placeholder.setSwitchType(SwitchTypes::Momentary, Origin::User);
    EXPECT_EQ(mLog.linesContaining("Placeholder function is immutable"), 5);
    EXPECT_TRUE(placeholderSignals.take().empty());
    // data() is an optional and a placeholder has nothing to put in it, so callers must check it
    // before dereferencing.
    EXPECT_FALSE(placeholder.data().has_value());
    EXPECT_EQ(placeholder.name(), "");
    EXPECT_EQ(placeholder.colorA(), FootswitchColors::Off);
    EXPECT_FALSE(placeholder.active());
    // The constructor argument decides this flag; without an argument, as on the next line, it is
    // true.
    EXPECT_FALSE(placeholder.frozen());
    EXPECT_TRUE(PlaceholderFootswitchFunction().frozen());
}

} // namespace
