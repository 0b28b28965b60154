/*
 * Exercises the objects that hold one expression pedal assignment each: a MIDI message, a
 * parameter sweep or an on-off switch. A setter copies the confirmed value, replaces its field and
 * announces the copy through functionChanged, while the getters go on showing the confirmed value
 * until update() delivers a new one. Announced collects those outgoing edits, recordSignals
 * collects the property signals that update() causes, and midi() and param() build the values they
 * are compared with. The log capture covers edits that are refused, where a log line takes the
 * place of an announcement.
 */
#include "footswitches/ExpPedalMidiFunction.h"
#include "footswitches/ExpPedalOnOffFunction.h"
#include "footswitches/ExpPedalParamFunction.h"
#include "footswitches/ExpPedalQmlTypes.h"
#include "footswitches/tests/ExpPedalParameterFixture.h"
#include "log/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<LogCapture::Line>;
using Strings = std::vector<std::string>;

// Returns the text of a thrown std::exception so that a test can compare it. A call that returns
// normally gives "no error", which makes a missing exception fail the comparison with a readable
// message.
std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// The functions an object announced, in order.
class Announced
{
public:
    // The slot captures this and the connection has no context object to end it, so an Announced
    // must stay at its address for as long as the function may emit. It is created after the
    // function in each test and so is destroyed first. Edits made before it exists are not
    // collected.
    explicit Announced(const AbstractExpPedalFunction& function)
    {
        QObject::connect(&function, &AbstractExpPedalFunction::functionChanged,
                         [this](const zorv::ExpressionPedalFunction& value) { values.push_back(value); });
    }

    // Expects exactly one announcement and returns it as Kind. The size check doesn't end the
    // test, so an empty list yields a default Kind and the caller's comparison fails as well. An
    // announcement of a different kind makes std::get throw.
    template <typename Kind>
    Kind only() const
    {
        EXPECT_EQ(values.size(), 1u);
        return values.empty() ? Kind() : std::get<Kind>(values.back());
    }

    // Open to the tests, which clear it between steps and index into it when several edits were
    // announced.
    std::vector<zorv::ExpressionPedalFunction> values;
};

// Records the order of the property signals of each kind.
template <typename Object, typename... Args>
void record(const Object* object, void (Object::*signal)(Args...), const std::shared_ptr<Strings>& names,
            const std::string& name)
{
    // The lambda holds its own shared_ptr, so the list lives as long as the connection does. The
    // signal's arguments are dropped, since the order of the names is what gets compared.
    QObject::connect(object, signal, [names, name](Args...) { names->push_back(name); });
}

// The order of these connections has no effect on the result: each signal has its own slot, so the
// names land in the order of emission. Heel is connected before toe here, yet the MIDI update is
// expected to report toe first.
std::shared_ptr<Strings> recordSignals(const ExpPedalMidiFunction& function)
{
    auto names = std::make_shared<Strings>();
    record(&function, &ExpPedalMidiFunction::channelChanged, names, "channel");
    record(&function, &ExpPedalMidiFunction::ccChanged, names, "cc");
    record(&function, &ExpPedalMidiFunction::heelChanged, names, "heel");
    record(&function, &ExpPedalMidiFunction::toeChanged, names, "toe");
    record(&function, &ExpPedalMidiFunction::taperChanged, names, "taper");
    record(&function, &ExpPedalMidiFunction::liveModeChanged, names, "liveMode");
    return names;
}

std::shared_ptr<Strings> recordSignals(const ExpPedalParamFunction& function)
{
    auto names = std::make_shared<Strings>();
    record(&function, &ExpPedalParamFunction::nodeIdChanged, names, "nodeId");
    record(&function, &ExpPedalParamFunction::parameterIdChanged, names, "parameterId");
    record(&function, &ExpPedalParamFunction::valueTypeChanged, names, "valueType");
    record(&function, &ExpPedalParamFunction::heelChanged, names, "heel");
    record(&function, &ExpPedalParamFunction::toeChanged, names, "toe");
    record(&function, &ExpPedalParamFunction::taperChanged, names, "taper");
    record(&function, &ExpPedalParamFunction::autoOnChanged, names, "autoOn");
    record(&function, &ExpPedalParamFunction::liveModeChanged, names, "liveMode");
    return names;
}

std::shared_ptr<Strings> recordSignals(const ExpPedalOnOffFunction& function)
{
    auto names = std::make_shared<Strings>();
    record(&function, &ExpPedalOnOffFunction::nodeIdChanged, names, "nodeId");
    return names;
}

// Sets every field except liveMode, which keeps its default; a test that needs it sets it on the
// result. Comparing whole structs then also shows that an edit left the other fields alone.
zorv::ExpMidiFunction midi(int channel, int cc, int heel, int toe, const std::string& taper = "t50")
{
    zorv::ExpMidiFunction function;
    function.channel = channel;
    function.cc = cc;
    function.heel = heel;
    function.toe = toe;
    function.taper = taper;
    return function;
}

// The valueType stays "float" whatever alternative heel and toe hold. Passing ints, bools or
// strings therefore shows that conversions follow the stored alternative and not this name. Group
// "G2" reads back as GuitarGroupId{1}.
zorv::ExpParamFunction param(zorv::AssignmentParameterValue heel, zorv::AssignmentParameterValue toe)
{
    zorv::ExpParamFunction function;
    function.nodeId = "ACD_Chorus";
    function.groupId = "G2";
    function.paramId = "rate";
    function.valueType = "float";
    function.heel = std::move(heel);
    function.toe = std::move(toe);
    return function;
}

class ExpPedalFunctionsTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since several tests reach the types through
    // Qt's meta-object system, by property name, by Q_ARG or by looking up "std::string".
    static void SetUpTestSuite() { registerExpPedalQmlTypes(); }

    // Built without a device manager, so the translator gives the int 0 as the wire value of a
    // knob or slider.
    ExpPedalParameterFixture mParameters;
    LogCapture mLog;
};

TEST_F(ExpPedalFunctionsTest, TapersAndAutoOnStatesConvertBothWays)
{
    // Each pair is checked in both directions, so a code and its type must match one to one.
    const std::vector<std::pair<std::string, Taper::Type>> tapers = {{"t10", Taper::Type::Slower},
                                                                     {"t30", Taper::Type::Slow},
                                                                     {"t50", Taper::Type::Normal},
                                                                     {"t30r", Taper::Type::Fast},
                                                                     {"t10r", Taper::Type::Faster}};
    for (const auto& [code, type] : tapers) {
        EXPECT_EQ(Taper::fromSdkValue(code), type) << code;
        EXPECT_EQ(Taper::toSdkValue(type), code) << code;
    }
    // The lookup is exact and case-sensitive: "T50" is not "t50". Reading a code outside the table
    // gives Unknown without throwing, whereas converting Unknown back to a code throws.
    for (const char* other : {"t25", "", "T50"}) {
        EXPECT_EQ(Taper::fromSdkValue(other), Taper::Type::Unknown) << other;
    }
    EXPECT_EQ(errorOf([] { Taper::toSdkValue(Taper::Type::Unknown); }),
              "Cannot retrieve map key for a given value of type Taper::Type");
    // A number cast to the enum without a table entry is refused in the same way as Unknown.
    EXPECT_THROW(Taper::toSdkValue(Taper::Type(17)), std::invalid_argument);

    const std::vector<std::pair<zorv::ExpAutoOnState, ExpAutoOn::Type>> states = {
        {zorv::ExpAutoOnState(0), ExpAutoOn::Type::Off},
        {zorv::ExpAutoOnState(1), ExpAutoOn::Type::Heel},
        {zorv::ExpAutoOnState(2), ExpAutoOn::Type::Toe}};
    for (const auto& [state, type] : states) {
        EXPECT_EQ(ExpAutoOn::fromSdkValue(state), type);
        EXPECT_EQ(ExpAutoOn::toSdkValue(type), state);
    }
    // The states 0 to 2 have entries, so 3 is the first value past the table and reads as Unknown.
    EXPECT_EQ(ExpAutoOn::fromSdkValue(zorv::ExpAutoOnState(3)), ExpAutoOn::Type::Unknown);
    EXPECT_EQ(errorOf([] { ExpAutoOn::toSdkValue(ExpAutoOn::Type::Unknown); }),
              "Cannot retrieve map key for a given value of type ExpAutoOn::Type");
}

TEST_F(ExpPedalFunctionsTest, AMidiEditIsAnnouncedFromTheConfirmedStateAndShowsOnlyAfterTheDeviceConfirms)
{
    ExpPedalMidiFunction function(midi(3, 11, 0, 127));
    Announced announced(function);
    QSignalSpy heels(&function, &ExpPedalMidiFunction::heelChanged);

    // Writing by name takes the route through the Qt property, while the later edits call the
    // setters directly; both must announce the same way.
    ASSERT_TRUE(function.setProperty("heel", 10));
    EXPECT_EQ(announced.only<zorv::ExpMidiFunction>(), midi(3, 11, 10, 127));
    EXPECT_EQ(function.heel(), 0);
    EXPECT_EQ(heels.count(), 0);

    // A second edit before any confirmation carries the first field's confirmed value.
    function.setToe(90);
    ASSERT_EQ(announced.values.size(), 2u);
    EXPECT_EQ(std::get<zorv::ExpMidiFunction>(announced.values[1]), midi(3, 11, 0, 90));

    // Every setter replaces its own field only.
    announced.values.clear();
    // The setters pass numbers on as given: a cc of -1 is announced as -1. None of the four edits
    // is confirmed, so each announced value differs from (3, 11, 0, 127) in a single field.
    function.setChannel(16);
    function.setCC(-1);
    function.setLiveMode(true);
    function.setTaper(Taper::Type::Slow);
    ASSERT_EQ(announced.values.size(), 4u);
    EXPECT_EQ(std::get<zorv::ExpMidiFunction>(announced.values[0]), midi(16, 11, 0, 127));
    EXPECT_EQ(std::get<zorv::ExpMidiFunction>(announced.values[1]), midi(3, -1, 0, 127));
    zorv::ExpMidiFunction live = midi(3, 11, 0, 127);
    live.liveMode = true;
    EXPECT_EQ(std::get<zorv::ExpMidiFunction>(announced.values[2]), live);
    EXPECT_EQ(std::get<zorv::ExpMidiFunction>(announced.values[3]), midi(3, 11, 0, 127, "t30"));

    // Plays the part of the device's confirmation. Only now does heel read 10, and heelChanged
    // fires once with 10 as its argument.
    function.update(midi(3, 11, 10, 127));
    EXPECT_EQ(function.heel(), 10);
    ASSERT_EQ(heels.count(), 1);
    EXPECT_EQ(heels.at(0).at(0).toInt(), 10);
    EXPECT_EQ(function.midiFunction(), midi(3, 11, 10, 127));
}

TEST_F(ExpPedalFunctionsTest, TapersOutsideTheTableReadAsUnknownAndUnknownIsNeverSent)
{
    ExpPedalMidiFunction function(midi(1, 7, 0, 127, "t25"));
    EXPECT_EQ(function.property("taper").value<Taper::Type>(), Taper::Type::Unknown);
    Announced announced(function);

    // Unknown has no code to send, so the setter logs the refusal and announces nothing.
    function.setTaper(Taper::Type::Unknown);
    EXPECT_TRUE(announced.values.empty());
    EXPECT_EQ(mLog.linesContaining("taper refused"), 1);

    // Holding an unlisted taper doesn't block later edits: "t25" is replaced by "t10r" as usual.
    function.setTaper(Taper::Type::Faster);
    EXPECT_EQ(announced.only<zorv::ExpMidiFunction>().taper, "t10r");
}

TEST_F(ExpPedalFunctionsTest, AnUpdateAnnouncesEveryPropertyInOrderEvenWhenNothingChanged)
{
    ExpPedalMidiFunction midiFunction(midi(3, 11, 0, 127));
    Announced announced(midiFunction);
    const auto midiOrder = recordSignals(midiFunction);
    // Passing the object its own value shows that update() doesn't compare old and new before it
    // emits.
    midiFunction.update(midiFunction.function());
    // The order differs by class: the MIDI function reports toe before heel, the parameter
    // function heel before toe.
    EXPECT_EQ(*midiOrder, (Strings{"channel", "cc", "toe", "heel", "taper", "liveMode"}));
    // A confirmed value must not go out again through functionChanged, or each confirmation would
    // look like a new edit.
    EXPECT_TRUE(announced.values.empty());

    ExpPedalParamFunction paramFunction(mParameters.translator, param(0.5f, 0.75f));
    const auto paramOrder = recordSignals(paramFunction);
    paramFunction.update(paramFunction.function());
    EXPECT_EQ(*paramOrder,
              (Strings{"nodeId", "parameterId", "valueType", "heel", "toe", "taper", "autoOn", "liveMode"}));

    ExpPedalOnOffFunction onOffFunction(zorv::ExpOnOffFunction{"on-off", "ACD_Chorus", "G3"});
    const auto onOffOrder = recordSignals(onOffFunction);
    onOffFunction.update(onOffFunction.function());
    EXPECT_EQ(*onOffOrder, Strings{"nodeId"});
}

TEST_F(ExpPedalFunctionsTest, AValueOfAnotherKindNeverChangesAnObjectsKind)
{
    ExpPedalMidiFunction function(midi(3, 11, 0, 127));
    const auto order = recordSignals(function);
    // update() accepts the variant of all kinds. A value of the wrong kind is dropped whole, with
    // no property signal and a single warning, so the stored MIDI value survives.
    function.update(zorv::ExpOnOffFunction{});
    EXPECT_EQ(function.midiFunction(), midi(3, 11, 0, 127));
    EXPECT_TRUE(order->empty());
    const Lines lines = backendLines(mLog.take());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::warn);
}

TEST_F(ExpPedalFunctionsTest, OnOffFunctionsNameTheirNodeByIdAndGroup)
{
    ExpPedalOnOffFunction function(zorv::ExpOnOffFunction{"on-off", "ACD_Chorus", "G3"});
    // Group names count from 1 and group ids from 0, so "G3" is GuitarGroupId{2}, and
    // MicGroupId{3} below is written as "M4".
    EXPECT_EQ(function.property("nodeId").value<NodeId>(), NodeId("ACD_Chorus", GuitarGroupId{2}));
    Announced announced(function);

    function.setProperty("nodeId", QVariant::fromValue(NodeId("ACD_Delay", MicGroupId{3})));
    EXPECT_EQ(announced.only<zorv::ExpOnOffFunction>(),
              (zorv::ExpOnOffFunction{"on-off", "ACD_Delay", "M4"}));
    // The new node has been announced but not confirmed, so the getter still gives the old one.
    EXPECT_EQ(function.nodeId(), NodeId("ACD_Chorus", GuitarGroupId{2}));

    // A node whose group has no name cannot be sent; a reported group without a name reads as no node.
    announced.values.clear();
    function.setNodeId(NodeId("ACD_Delay", GuitarGroupId{9}));
    EXPECT_TRUE(announced.values.empty());
    ExpPedalOnOffFunction unknown(zorv::ExpOnOffFunction{"on-off", "ACD_Chorus", "G9"});
    EXPECT_EQ(unknown.nodeId(), NodeId());
}

TEST_F(ExpPedalFunctionsTest, ParameterFunctionsShowTheirFieldsWithHeelAndToeInTheirOwnKind)
{
    // Heel and toe hold ints here although param() names the type "float"; valueType is shown as
    // stored and is not worked out from the ends.
    zorv::ExpParamFunction value = param(int32_t(2), int32_t(9));
    value.expAutoOn = zorv::ExpAutoOnState(2);
    value.taper = "t30";
    value.liveMode = true;
    ExpPedalParamFunction function(mParameters.translator, value);
    EXPECT_EQ(function.property("nodeId").value<NodeId>(), NodeId("ACD_Chorus", GuitarGroupId{1}));
    EXPECT_EQ(function.parameterId(), "rate");
    EXPECT_EQ(function.property("valueType").toString(), QStringLiteral("float"));
    EXPECT_EQ(function.property("taper").value<Taper::Type>(), Taper::Type::Slow);
    EXPECT_EQ(function.property("autoOn").value<ExpAutoOn::Type>(), ExpAutoOn::Type::Toe);
    EXPECT_TRUE(function.property("liveMode").toBool());

    struct Case
    {
        zorv::AssignmentParameterValue stored;
        int type;
        QString text;
    };
    // The id of a registered type is assigned at run time, so it has to be looked up by name.
    const int stringType = QMetaType::type("std::string");
    // If the lookup failed, the string case would expect the same type as the monostate case and
    // prove nothing, so the test stops here.
    ASSERT_NE(stringType, QMetaType::UnknownType);
    // Each alternative maps to the QVariant type of the same kind, and std::monostate maps to an
    // invalid QVariant.
    const std::vector<Case> cases = {
        {std::monostate(), QMetaType::UnknownType, ""},
        {int32_t(-4), QMetaType::Int, "-4"},
        {0.25f, QMetaType::Float, "0.25"},
        {true, QMetaType::Bool, "true"},
        {std::string("Cab4x12"), stringType, ""},
    };
    for (const Case& c : cases) {
        ExpPedalParamFunction each(mParameters.translator, param(c.stored, c.stored));
        // Heel is read through the property and toe through the getter, which covers both routes
        // with the same stored value.
        const QVariant heel = each.property("heel");
        EXPECT_EQ(heel.userType(), c.type) << c.stored.index();
        EXPECT_EQ(each.toe().userType(), c.type) << c.stored.index();
        if (c.type != stringType) {
            EXPECT_EQ(heel.toString(), c.text) << c.stored.index();
        } else {
            // The variant holds a std::string as a custom type, which toString() doesn't turn into
            // text, so the stored object is read directly.
            EXPECT_EQ(*static_cast<const std::string*>(heel.constData()), "Cab4x12");
        }
    }
}

TEST_F(ExpPedalFunctionsTest, AWrittenHeelOrToeTakesTheKindTheFunctionHolds)
{
    std::string text("Cab2x12");
    // This constructor copies the string, so the variant doesn't depend on the local afterwards.
    const QVariant stdString(QMetaType::type("std::string"), &text);
    struct Case
    {
        zorv::AssignmentParameterValue stored;
        QVariant written;
        zorv::AssignmentParameterValue sent;
    };
    // The stored alternative picks the conversion, whatever type is written. With a stored int,
    // 2.6 rounds to 3 and the text "12" becomes 12. Input that can't be converted is not refused:
    // "abc" or an invalid QVariant is sent as the zero, false or empty string of the stored kind.
    const std::vector<Case> cases = {
        {int32_t(1), QVariant(7), int32_t(7)},
        {int32_t(1), QVariant(QStringLiteral("12")), int32_t(12)},
        {int32_t(1), QVariant(2.6), int32_t(3)},
        {int32_t(1), QVariant(QStringLiteral("abc")), int32_t(0)},
        {int32_t(1), QVariant(), int32_t(0)},
        {0.5f, QVariant(0.125f), 0.125f},
        {0.5f, QVariant(0.25), 0.25f},
        {0.5f, QVariant(QStringLiteral("abc")), 0.0f},
        {false, QVariant(true), true},
        {false, QVariant(1), true},
        {true, QVariant(), false},
        {std::string("Cab4x12"), stdString, std::string("Cab2x12")},
        {std::string("Cab4x12"), QVariant(QStringLiteral("Cab1x12")), std::string("Cab1x12")},
        {std::string("Cab4x12"), QVariant(), std::string()},
    };
    for (const Case& c : cases) {
        ExpPedalParamFunction function(mParameters.translator, param(c.stored, c.stored));
        Announced announced(function);
        ASSERT_TRUE(function.setProperty("heel", c.written));
        function.setToe(c.written);
        ASSERT_EQ(announced.values.size(), 2u) << c.written.toString().toStdString();
        const auto& heelEdit = std::get<zorv::ExpParamFunction>(announced.values[0]);
        const auto& toeEdit = std::get<zorv::ExpParamFunction>(announced.values[1]);
        // The heel edit changes heel alone. The toe edit that follows carries the stored heel and
        // not the one just written, because no update() came in between.
        EXPECT_EQ(heelEdit, param(c.sent, c.stored)) << c.written.toString().toStdString();
        EXPECT_EQ(toeEdit, param(c.stored, c.sent)) << c.written.toString().toStdString();
    }

    // An empty heel stays empty; the edit is still sent.
    mLog.take();
    ExpPedalParamFunction empty(mParameters.translator, param(std::monostate(), int32_t(3)));
    Announced announced(empty);
    empty.setHeel(QVariant(5));
    EXPECT_EQ(announced.only<zorv::ExpParamFunction>(), param(std::monostate(), int32_t(3)));
    // The log was emptied just before, so this line comes from the heel edit: a stored monostate
    // gives no kind to convert the 5 to.
    EXPECT_EQ(backendLines(mLog.take()),
              (Lines{{spdlog::level::debug, "Uninitialized variant recieved.", "Backend"}}));
}

TEST_F(ExpPedalFunctionsTest, ParameterFunctionSettersReplaceTheirFieldAndRefuseUnknownValues)
{
    zorv::ExpParamFunction value = param(0.0f, 1.0f);
    value.expAutoOn = zorv::ExpAutoOnState(2);
    ExpPedalParamFunction function(mParameters.translator, value);
    Announced announced(function);

    function.setProperty("autoOn", QVariant::fromValue(ExpAutoOn::Type::Heel));
    // The state goes from 2 to 1, which is Heel in the conversion table.
    EXPECT_EQ(announced.only<zorv::ExpParamFunction>().expAutoOn, zorv::ExpAutoOnState(1));
    announced.values.clear();
    function.setTaper(Taper::Type::Fast);
    function.setLiveMode(true);
    ASSERT_EQ(announced.values.size(), 2u);
    zorv::ExpParamFunction fast = value;
    fast.taper = "t30r";
    // Starts from value and not from fast, because the taper edit before it was never confirmed.
    zorv::ExpParamFunction live = value;
    live.liveMode = true;
    EXPECT_EQ(std::get<zorv::ExpParamFunction>(announced.values[0]), fast);
    EXPECT_EQ(std::get<zorv::ExpParamFunction>(announced.values[1]), live);

    announced.values.clear();
    // Neither Unknown has a counterpart in the device's values, so both edits end before an
    // announcement and the confirmed function stays as it was.
    function.setAutoOn(ExpAutoOn::Type::Unknown);
    function.setTaper(Taper::Type::Unknown);
    EXPECT_TRUE(announced.values.empty());
    EXPECT_EQ(function.paramFunction(), value);
}

TEST_F(ExpPedalFunctionsTest, ABuiltFunctionSweepsTheWholeRangeOfItsParameter)
{
    const NodeId node("ACD_KV30Brilliant", GuitarGroupId{1});
    struct Case
    {
        std::unique_ptr<AbstractParameter> parameter;
        std::string valueType;
        zorv::AssignmentParameterValue heel;
        zorv::AssignmentParameterValue toe;
    };
    // Filled with push_back because a Case owns a unique_ptr and can't be copied, which an
    // initializer list would require.
    std::vector<Case> cases;
    // Two positions become a bool running from false to true. With more positions the ends are the
    // first and last index, so three positions give 0 to 2 and five entries give 0 to 4.
    cases.push_back({mParameters.twoPositionSwitch(), "bool", false, true});
    cases.push_back({mParameters.threePositionSwitch(), "int", int32_t(0), int32_t(2)});
    cases.push_back({mParameters.multi({"a", "b", "c", "d", "e"}), "int", int32_t(0), int32_t(4)});
    // Two entries here still give the ints 0 and 1; the bool form belongs to the two-position
    // switch.
    cases.push_back({mParameters.sic({"a", "b"}), "int", int32_t(0), int32_t(1)});
    // Without a device the translator's wire values are the int 0.
    cases.push_back({mParameters.knob(), "float", int32_t(0), int32_t(0)});
    // The valueType follows the kind of parameter and stays "float", while heel and toe keep
    // whatever alternative the translator returned, here an int.
    cases.push_back({mParameters.slider(), "float", int32_t(0), int32_t(0)});
    for (const Case& c : cases) {
        const zorv::ExpParamFunction built = ExpPedalParamFunction::buildParamFunction(
            mParameters.translator, node, c.parameter.get(), zorv::ExpAutoOnState(1), "t10", true);
        // Fields not set here, such as expAutoOff, must come out of the builder with their
        // defaults for the comparison to hold.
        zorv::ExpParamFunction expected;
        expected.nodeId = "ACD_KV30Brilliant";
        expected.groupId = "G2";
        expected.paramId = c.parameter->id();
        expected.valueType = c.valueType;
        expected.heel = c.heel;
        expected.toe = c.toe;
        expected.taper = "t10";
        expected.expAutoOn = zorv::ExpAutoOnState(1);
        expected.liveMode = true;
        EXPECT_EQ(built, expected) << c.parameter->id();
    }

    // A null parameter is reported with its own message, distinct from that of a parameter without
    // a range.
    EXPECT_EQ(errorOf([&] {
                  ExpPedalParamFunction::buildParamFunction(mParameters.translator, node, nullptr,
                                                            zorv::ExpAutoOnState(0), "t50", false);
              }),
              "Trying to build Exp assignment with null parameter");
    // These kinds give no pair of ends to sweep between, so the builder throws and doesn't return
    // a half-filled function.
    std::vector<std::unique_ptr<AbstractParameter>> withoutRange;
    withoutRange.push_back(mParameters.cabinet());
    withoutRange.push_back(mParameters.meter());
    withoutRange.push_back(mParameters.bypass());
    for (const auto& parameter : withoutRange) {
        EXPECT_EQ(errorOf([&] {
                      ExpPedalParamFunction::buildParamFunction(mParameters.translator, node, parameter.get(),
                                                                zorv::ExpAutoOnState(0), "t50", false);
                  }),
                  "Unable to set default heel and toe values")
            << parameter->id();
    }
}

TEST_F(ExpPedalFunctionsTest, ChangingTheNodeOrParameterKeepsTheSharedSettings)
{
    zorv::ExpParamFunction value = param(0.1f, 0.9f);
    value.expAutoOn = zorv::ExpAutoOnState(2);
    value.taper = "t30r";
    value.liveMode = true;
    // Set to false to show that this setting is not carried over: the rebuilt function below has
    // expAutoOff true, while taper, autoOn and liveMode are kept.
    value.expAutoOff = false;
    ExpPedalParamFunction function(mParameters.translator, value);
    Announced announced(function);
    const auto voice = mParameters.threePositionSwitch();

    // Called by name through the meta-object, which finds the method by the type names given in
    // Q_ARG; a mismatch makes invokeMethod return false. The call runs directly on the same
    // thread, so the announcement is there when it returns. The test keeps ownership of the
    // parameter.
    ASSERT_TRUE(QMetaObject::invokeMethod(&function, "changeNode",
                                          Q_ARG(NodeId, NodeId("ACD_Phaser", MicGroupId{0})),
                                          Q_ARG(AbstractParameter*, voice.get())));
    zorv::ExpParamFunction expected;
    expected.nodeId = "ACD_Phaser";
    expected.groupId = "M1";
    expected.paramId = "voice";
    expected.valueType = "int";
    // The old ends 0.1 and 0.9 belong to the previous parameter and are replaced by the full range
    // of the new one, 0 to 2 for three positions.
    expected.heel = int32_t(0);
    expected.toe = int32_t(2);
    expected.taper = "t30r";
    expected.expAutoOn = zorv::ExpAutoOnState(2);
    expected.expAutoOff = true;
    expected.liveMode = true;
    EXPECT_EQ(announced.only<zorv::ExpParamFunction>(), expected);
    EXPECT_EQ(function.paramFunction(), value);

    // Another parameter of the same node.
    announced.values.clear();
    function.changeParameter(voice.get());
    // The node comes from the confirmed value. The change to ACD_Phaser above was not confirmed,
    // so the announcement names ACD_Chorus in "G2" again.
    expected.nodeId = "ACD_Chorus";
    expected.groupId = "G2";
    EXPECT_EQ(announced.only<zorv::ExpParamFunction>(), expected);
}

TEST_F(ExpPedalFunctionsTest, AParameterWithoutARangeIsLoggedAndNothingIsSent)
{
    ExpPedalParamFunction function(mParameters.translator, param(0.1f, 0.9f));
    Announced announced(function);
    const auto cabinet = mParameters.cabinet();

    // The builder throws for both of these parameters, but changeNode and changeParameter turn the
    // exception into a critical log line, so nothing reaches the caller.
    function.changeNode(NodeId("ACD_Cab", MicGroupId{1}), cabinet.get());
    function.changeParameter(nullptr);
    EXPECT_TRUE(announced.values.empty());
    // One line per call in call order, with the builder's own messages as text.
    EXPECT_EQ(
        backendLines(mLog.take()),
        (Lines{{spdlog::level::critical, "Unable to set default heel and toe values", "Backend"},
               {spdlog::level::critical, "Trying to build Exp assignment with null parameter", "Backend"}}));

    // A reported group without a name gives no node to keep.
    zorv::ExpParamFunction lost = param(0.1f, 0.9f);
    lost.groupId = "";
    ExpPedalParamFunction orphan(mParameters.translator, lost);
    Announced orphanAnnounced(orphan);
    const auto voice = mParameters.threePositionSwitch();
    // The parameter itself has a valid range, so it is the missing node that stops this edit.
    orphan.changeParameter(voice.get());
    EXPECT_TRUE(orphanAnnounced.values.empty());
    const Lines lines = backendLines(mLog.take());
    // Stops the test before lines[0] is read from an empty list. Below, the level is compared but
    // not the wording.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::critical);
}

} // namespace
