/*
 * Exercises how parameter values travel between the views and a device, with a simulated device
 * whose traffic a tap records and can add reports to. The describe helpers turn wire values,
 * display data and sent messages into short texts, so expectations compare as strings. One fixture
 * drives the whole ConnectionManager and collects updates on the GUI thread; its tests typically
 * connect, act, call settle() and then compare records, since a check that something did not
 * happen means little before the marker change has come back. The other fixture attaches the
 * adapter alone to a device and fires the preset facade's signals by hand, so its updates can be
 * read straight after the call.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ParameterOperationsAdapter.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "log/testing/LogCapture.h"
#include "shell/FxLoopNodeIds.h"

#include "Connection/CalvexVexa.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/Exception.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

// Lets a failing comparison show the node as the application prints it.
static void PrintTo(const NodeId& node, std::ostream* out)
{
    *out << static_cast<QString>(node).toStdString();
}

namespace {

using Strings = std::vector<std::string>;
using Matcher = SimulatedDeviceTap::Matcher;

const zorv::DeviceInfo kSimulated{zorv::TransportType::Demo, 0, {}, {}};
// Upper bound for a wait, not a delay: the waits return as soon as their condition holds, so a
// long limit costs time just when a test fails.
constexpr int kTimeoutMs = 20000;
// The one unit of the simulated device's preset, in the first guitar group.
const std::string kAmp = "ACD_KV30Brilliant";
// Group ids count from zero while the printed names count from one, so GuitarGroupId{0} prints as
// "G1" and MicGroupId{1} as "M2".
const NodeId kAmpNode{kAmp, GuitarGroupId{0}};

// The type name leads the text so that values of equal content stay distinct: an int 0 gives "int
// 0" and a false gives "bool 0". Tests use this to check which alternative a conversion chose, not
// just its value.
std::string describe(const zorv::WireValueVariant& value)
{
    return std::visit(
        [](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, int>) {
                return "int " + std::to_string(member);
            } else if constexpr (std::is_same_v<Member, float>) {
                // QString::number writes the shortest general form, so 0.25f reads "0.25", where
                // std::to_string would give "0.250000".
                return "float " + QString::number(static_cast<double>(member)).toStdString();
            } else if constexpr (std::is_same_v<Member, std::string>) {
                return "string " + member;
            } else {
                // Takes whatever the branches above did not, so a further alternative in the
                // variant would need its own branch or be worded as a bool.
                return std::string("bool ") + (member ? "1" : "0");
            }
        },
        value);
}

// "<alternative>:<long text>/<short text>", with the state of a two-position switch.
std::string describe(const zorv::DisplayDataVariant& data)
{
    // The alternative's index comes first because different kinds of control can show the same
    // text. A knob at 2.5 with no short text gives "0:2.5/", and a list entry "High" gives
    // "1:High/".
    std::string text = std::visit(
        [&data](const auto& shown) {
            return std::to_string(data.index()) + ":" + shown.displayValue.name32 + "/" +
                   shown.displayValue.name8;
        },
        data);
    // The state is written apart from the text because the two are separate fields: a switch that
    // is off reads "3:Off/ off".
    if (const auto* two = std::get_if<zorv::TwoPositionSwitchDisplayData>(&data)) {
        text += two->state ? " on" : " off";
    }
    return text;
}

// Joins the parts with spaces, as in "G1$ACD_KV30Brilliant volume 0:7.5/". settle() builds the
// same text by hand, so a change of format here must be made there too.
std::string describe(const NodeId& node, const zorv::ParameterId& parameter,
                     const zorv::DisplayDataVariant& data)
{
    return static_cast<QString>(node).toStdString() + " " + parameter + " " + describe(data);
}

// Sets just the position and leaves the display texts at their defaults. A text such as "2.5" in
// an update caused by this data therefore did not come from the test.
zorv::DisplayDataVariant knobAt(float position)
{
    zorv::KnobDisplayData knob;
    knob.position = position;
    return knob;
}

// As with knobAt, the texts stay at their defaults and the state is what the caller chooses.
zorv::DisplayDataVariant switchedTo(bool state)
{
    zorv::TwoPositionSwitchDisplayData data;
    data.state = state;
    return data;
}

bool isChangeParameter(const QuarneMessageZQV& m)
{
    return m.has_presetmessage() && m.presetmessage().has_changeparameter();
}

// "<group>,<node>,<parameter>,<wire value>" of a parameter change sent to the device.
std::string describeChange(const QuarneMessageZQV& m)
{
    // Reading an unset protobuf submessage yields a default instance rather than an error, so
    // callers test isChangeParameter first; otherwise an unrelated message would read as
    // ",,,none".
    const auto& change = m.presetmessage().changeparameter();
    zorv::WireValueVariant value;
    // Copies the set field into the variant so that sent messages get the same wording as
    // converted values, for example "G1,ACD_KV30Brilliant,treble,float 0.25".
    switch (change.value_case()) {
    case ChangeParameter::kIntVal:
        value = static_cast<int>(change.intval());
        break;
    case ChangeParameter::kFloatVal:
        value = change.floatval();
        break;
    case ChangeParameter::kStringVal:
        value = change.stringval();
        break;
    case ChangeParameter::kBoolVal:
        value = change.boolval();
        break;
    case ChangeParameter::VALUE_NOT_SET:
        // Returns early because a default-constructed variant already holds a value, which would
        // be worded as if it had been sent.
        return change.groupid() + "," + change.nodeid() + "," + change.parameterid() + ",none";
    }
    return change.groupid() + "," + change.nodeid() + "," + change.parameterid() + "," + describe(value);
}

// Captures the text by value, since the matcher is stored and run after the argument is gone. The
// type test comes first and keeps other messages away from describeChange.
Matcher changeDescribedAs(const std::string& expected)
{
    return [expected](const QuarneMessageZQV& m) {
        return isChangeParameter(m) && describeChange(m) == expected;
    };
}

// The log lines that a conversion or a sender wrote, apart from those of the connection around it.
std::vector<LogCapture::Line> valueLines(LogCapture& log)
{
    // take() hands over the lines gathered so far, so a second call on the same capture sees just
    // what was logged in between.
    std::vector<LogCapture::Line> lines = log.take();
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const LogCapture::Line& line) {
                                   // rfind with position 0 can match at the start alone, which
                                   // makes it a prefix test. A line stays if it begins with
                                   // "Uninitialized" or contains "not available yet" anywhere.
                                   return line.text.rfind("Uninitialized", 0) != 0 &&
                                          line.text.find("not available yet") == std::string::npos;
                               }),
                lines.end());
    return lines;
}

// The bridge over the simulated device, which reports back every parameter change it takes. Both ways of
// hearing of updates are recorded: the signal itself (with the local-echo flag) and a subscription.
class ParameterRoadTest : public ::testing::Test
{
protected:
    // Gives the manager the tap's runner in place of a device, then attaches both recorders before
    // any connection exists, so that no early update is missed.
    ParameterRoadTest()
    {
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        manager = std::make_unique<ConnectionManager>(std::move(options));
        QObject::connect(
            manager.get(), &ConnectionManager::parameterUpdateReceived, &context,
            [this](const NodeId& node, const zorv::ParameterId& parameter,
                   const zorv::DisplayDataVariant& data, bool isLocal) {
                // Runs inside the handler because the thread can be judged just at the moment of
                // delivery.
                noteThread();
                signalled.push_back(describe(node, parameter, data) + (isLocal ? " local" : " device"));
            },
            // As the models listen: a device's report is emitted on the device worker and takes this one
            // queued hop, like every other report of the device.
            Qt::QueuedConnection);
        manager->callOnParameterUpdateReceived(&context,
                                               [this](const NodeId& node, const zorv::ParameterId& parameter,
                                                      const zorv::DisplayDataVariant& data) {
                                                   noteThread();
                                                   // The node and its text are added together, so index
                                                   // i in one list belongs to index i in the other;
                                                   // settle() depends on that when it removes an entry.
                                                   subscribedNodes.push_back(node);
                                                   subscribed.push_back(describe(node, parameter, data));
                                               });
    }

    // Members are destroyed in reverse order of declaration, so without this reset the recording
    // lists and the context would go while the manager could still deliver to them.
    ~ParameterRoadTest() override { manager.reset(); }

    // Latches the flag: one delivery off the GUI thread is enough, and later correct ones do not
    // clear it.
    void noteThread()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            offGuiThread = true;
        }
    }

    void connectSimulated()
    {
        // The spy is attached before the attempt, and wait() runs the event loop until the signal
        // comes. It counts emissions made while it waits, so the connection has to be announced
        // after tryConnectToDevice returns.
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        // A failed ASSERT leaves this helper but not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(established.wait(kTimeoutMs));
    }

    // Sends a wire change that the device reports back and waits for that report: whatever was queued
    // for the device before it has been sent and answered by then.
    void settle()
    {
        // The marker is volume at 0.75, which the unit shows as 7.5. A test should not cause this
        // same report itself, because the first match is the one removed below.
        const std::string report = "G1$ACD_KV30Brilliant volume 0:7.5/";
        // Searches afresh on each call, since new updates may reallocate the list and invalidate
        // an earlier iterator.
        const auto heard = [&] { return std::find(subscribed.begin(), subscribed.end(), report); };
        manager->changeParameterWire("G1", kAmp, "volume", 0.75f);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard() != subscribed.end(); }, kTimeoutMs));
        // The marker's own report is not what the test is about.
        const auto index = heard() - subscribed.begin();
        // The position was taken as an index before erasing, so it serves both lists and keeps
        // them in step.
        subscribed.erase(subscribed.begin() + index);
        subscribedNodes.erase(subscribedNodes.begin() + index);
        // The marker carries the " device" suffix because a change sent as a wire value is heard
        // of through the device's report, not as a local echo. The marker's message stays in the
        // tap, so each settle() adds one to the count of parameter changes.
        signalled.erase(std::find(signalled.begin(), signalled.end(), report + " device"));
    }

    // Declared before the manager so that it is destroyed after it: the manager works with a
    // runner obtained from the tap.
    SimulatedDeviceTap tap;
    std::unique_ptr<ConnectionManager> manager;
    // Receiver for both recorders. It lives on the thread that builds the fixture, and the queued
    // signal is delivered there.
    QObject context;
    Strings signalled;
    Strings subscribed;
    std::vector<NodeId> subscribedNodes;
    bool offGuiThread = false;
};

TEST_F(ParameterRoadTest, WithoutADeviceConversionsGiveFixedDefaultsAndNothingIsSent)
{
    LogCapture log;
    struct Case
    {
        const char* name;
        std::function<zorv::WireValueVariant()> convert;
    };
    // The argument's type picks the conversion, hence one lambda per type. Without a device all
    // four give the same "int 0", even for a bool, float or text.
    const std::vector<Case> cases = {
        {"bool", [&] { return manager->getWireValue(kAmp, "bypass", true); }},
        {"int", [&] { return manager->getWireValue(kAmp, "gatePreset", 2); }},
        {"float", [&] { return manager->getWireValue(kAmp, "volume", 0.5f); }},
        {"text", [&] { return manager->getWireValue(kAmp, "gatePreset", std::string("Super")); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.convert()), "int 0") << c.name;
    }
    EXPECT_EQ(describe(manager->getDisplayValue(kAmp, "volume", zorv::WireValueVariant{0.25f})), "0:?/?");
    EXPECT_EQ(describe(manager->getDisplayValue(kAmp, "bypass", zorv::WireValueVariant{true})), "0:?/?");
    // Compared exactly because this is a fixed default, not the result of arithmetic.
    EXPECT_EQ(manager->getPositionFromDisplayValue(kAmp, "volume", 5.0f), 0.0f);

    manager->updateNodeParameterData(kAmpNode, "treble", knobAt(0.25f));
    manager->updateNodeParameterData(kFxLoop1NodeId, "bypass", switchedTo(true));
    manager->changeParameterWire("G1", kAmp, "bypass", true);
    manager->changeParameterWire("G1", kAmp, "gatePreset", 1);
    manager->changeParameterWire("G1", kAmp, "volume", 0.5f);
    manager->changeParameterWire("G1", kAmp, "gatePreset", std::string("mid"));
    // Delivers queued signals first; otherwise the check that nothing was signalled could pass
    // while an update was still waiting in the event queue.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.take().empty()) << log.text();
    EXPECT_TRUE(signalled.empty());

    // Nothing was held back for the device that connects later.
    connectSimulated();
    // Changes kept from before the connection would go out ahead of the marker or alongside it and
    // raise the count above one.
    settle();
    EXPECT_EQ(tap.count(isChangeParameter), 1u) << "only the settling change";
    EXPECT_TRUE(subscribed.empty());
}

TEST_F(ParameterRoadTest, WithADeviceConversionsComeFromItsUnitCatalogue)
{
    connectSimulated();
    struct Case
    {
        const char* name;
        std::function<zorv::WireValueVariant()> convert;
        std::string expected;
    };
    // List controls turn both an index and a shown text into the wire text: index 2 becomes "mid"
    // and "Super" becomes "super". A knob position passes through as a float, and a switch as a
    // bool.
    const std::vector<Case> cases = {
        {"position", [&] { return manager->getWireValue(kAmp, "volume", 0.5f); }, "float 0.5"},
        {"list index", [&] { return manager->getWireValue(kAmp, "gatePreset", 2); }, "string mid"},
        {"list text", [&] { return manager->getWireValue(kAmp, "gatePreset", std::string("Super")); },
         "string super"},
        {"switch", [&] { return manager->getWireValue(kAmp, "bypass", true); }, "bool 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.convert()), c.expected) << c.name;
    }

    // The wire value goes on in the alternative it holds.
    EXPECT_EQ(describe(manager->getDisplayValue(kAmp, "volume", zorv::WireValueVariant{0.25f})), "0:2.5/");
    EXPECT_EQ(
        describe(manager->getDisplayValue(kAmp, "gatePreset", zorv::WireValueVariant{std::string("high")})),
        "1:High/");
    EXPECT_EQ(describe(manager->getDisplayValue(kAmp, "bypass", zorv::WireValueVariant{false})),
              "3:Off/ off");
    // The reverse of the display conversion: 5.0 on the shown scale is position 0.5, just as
    // position 0.25 shows as 2.5. The tolerant comparison allows for rounding in the scaling.
    EXPECT_FLOAT_EQ(manager->getPositionFromDisplayValue(kAmp, "volume", 5.0f), 0.5f);

    // The catalogue's errors reach the caller unchanged.
    EXPECT_THROW(manager->getWireValue("ACD_NoSuchUnit", "volume", 0.5f), zorv::Exception);
    // Here the unit is known and the parameter is not, whereas the check before it fails on the
    // unit.
    EXPECT_THROW(manager->getDisplayValue(kAmp, "noSuchControl", zorv::WireValueVariant{0.5f}),
                 zorv::Exception);
}

TEST_F(ParameterRoadTest, NoValueArgumentsLogOnceAskNothingAndGiveTheDefaults)
{
    // Builds a list of exactly one line, so the comparison fails on a second line as well as on a
    // wrong level or text.
    const auto line = [](const char* text) {
        return std::vector<LogCapture::Line>{{spdlog::level::debug, text, "Backend"}};
    };
    // The order matters: both rounds share one manager, which stays connected once the second
    // round has connected it.
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "with a device" : "without a device");
        if (connected) {
            connectSimulated();
        }
        // Created after connecting, so lines written while the connection was set up are not
        // captured.
        LogCapture log;
        EXPECT_EQ(describe(manager->getWireValue(kAmp, "volume", std::monostate{})), "int 0");
        EXPECT_EQ(valueLines(log), line("Uninitialized position value."));
        EXPECT_EQ(describe(manager->getDisplayValue(kAmp, "volume", std::monostate{})), "0:?/?");
        EXPECT_EQ(valueLines(log), line("Uninitialized wire value."));
        manager->changeParameterWire("G1", kAmp, "volume", std::monostate{});
        EXPECT_EQ(valueLines(log), line("Uninitialized wire value."));
    }
    // Runs once after both rounds, so a count of one covers the empty wire change made without a
    // device and the one made with it.
    settle();
    EXPECT_EQ(tap.count(isChangeParameter), 1u) << "only the settling change";
}

TEST_F(ParameterRoadTest, AChangeIsSentShownOnceOnTheGuiThreadAndItsEchoSkipped)
{
    connectSimulated();
    manager->updateNodeParameterData(kAmpNode, "treble", knobAt(0.25f));
    // Waits for the first showing of the change. The settle() that follows then leaves time for
    // the device's own report, which would appear as a second entry if it were not skipped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !subscribed.empty(); }, kTimeoutMs));
    settle();

    EXPECT_EQ(tap.count(changeDescribedAs("G1,ACD_KV30Brilliant,treble,float 0.25")), 1u);
    // The SDK shows the change at once; the device's report of it is not shown a second time.
    EXPECT_EQ(signalled, Strings{"G1$ACD_KV30Brilliant treble 0:2.5/ local"});
    EXPECT_EQ(subscribed, Strings{"G1$ACD_KV30Brilliant treble 0:2.5/"});
    EXPECT_FALSE(offGuiThread);
}

TEST_F(ParameterRoadTest, DeviceReportsReachSubscribersWithTheirNode)
{
    connectSimulated();
    // Another client's changes, as the device reports them. A group the views do not have is dropped.
    tap.sendToSdk(zorv::PresetMessageHelper::getParameterChanged(7, "M2", "ACD_CabSimZQV", "level", 0.5f));
    tap.sendToSdk(zorv::PresetMessageHelper::getParameterChanged(7, "G9", kAmp, "volume", 0.5f));
    tap.sendToSdk(zorv::PresetMessageHelper::getParameterChanged(7, "G1", kAmp, "bypass", true));
    // Two of the three reports are expected. Settling afterwards gives the "G9" one time to turn
    // up, and the full comparisons below would then fail.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed.size() >= 2; }, kTimeoutMs));
    settle();

    EXPECT_EQ(subscribedNodes,
              (std::vector<NodeId>{NodeId("ACD_CabSimZQV", MicGroupId{1}), NodeId(kAmp, GuitarGroupId{0})}));
    // The M2 report is not dropped although its text is just "?/?", the same placeholder that
    // conversions give without a device.
    EXPECT_EQ(signalled, (Strings{"M2$ACD_CabSimZQV level 0:?/? device",
                                  "G1$ACD_KV30Brilliant bypass 3:On/ on device"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(ParameterRoadTest, AfterReconnectingEachReportArrivesOnce)
{
    connectSimulated();
    manager->disconnectDevice();
    // Reports of the old connection that were still on their way are no concern here.
    QTest::qWait(50);
    // All three lists are cleared together to keep the node list in step with the subscription
    // texts.
    signalled.clear();
    subscribed.clear();
    subscribedNodes.clear();

    connectSimulated();
    tap.sendToSdk(zorv::PresetMessageHelper::getParameterChanged(7, "G1", kAmp, "bypass", false));
    // Handlers left over from the first connection would record the report twice. They would also
    // double the marker, of which settle() removes one, so the comparisons would show that too.
    settle();
    EXPECT_EQ(signalled, Strings{"G1$ACD_KV30Brilliant bypass 3:Off/ off device"});
    EXPECT_EQ(subscribed, Strings{"G1$ACD_KV30Brilliant bypass 3:Off/ off"});
}

TEST_F(ParameterRoadTest, WireSendersSendTheValueInItsOwnType)
{
    connectSimulated();
    manager->changeParameterWire("G1", kAmp, "bypass", true);
    manager->changeParameterWire("M1", "ACD_CabSimZQV", "mode", 3);
    manager->changeParameterWire("SplitMix", "split1", "balanceA", 0.25f);
    manager->changeParameterWire("G1", kAmp, "gatePreset", std::string("mid"));
    // An effects loop's wire value is no bypass command: it goes out like any other.
    manager->changeParameterWire("G1", "ACD_FxLoop1", "bypass", true);
    settle();

    // The marker from settle() is listed last, as it was sent last; it is part of the expected
    // order and of the total.
    const Strings expected = {
        "G1,ACD_KV30Brilliant,bypass,bool 1",  "M1,ACD_CabSimZQV,mode,int 3",
        "SplitMix,split1,balanceA,float 0.25", "G1,ACD_KV30Brilliant,gatePreset,string mid",
        "G1,ACD_FxLoop1,bypass,bool 1",        "G1,ACD_KV30Brilliant,volume,float 0.75",
    };
    std::vector<Matcher> matchers;
    for (const std::string& change : expected) {
        matchers.push_back(changeDescribedAs(change));
    }
    // order() answers with matcher indices in the order their messages were sent, so 0 to 5 means
    // the changes left in call order. The count after it rules out extra changes that no matcher
    // describes.
    EXPECT_EQ(tap.order(matchers), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tap.count(isChangeParameter), expected.size());
}

TEST_F(ParameterRoadTest, EffectsLoopNodesAreNotOrdinaryParameters)
{
    // Checks that the message is present before reading it, because an unset bypass reads as false
    // and would pass for a sent "off".
    const auto loopBypass = [](int loop, bool bypass) -> Matcher {
        return [loop, bypass](const QuarneMessageZQV& m) {
            const auto& preset = m.presetmessage();
            return loop == 1 ? preset.has_setfxloop1bypass() && preset.setfxloop1bypass().bypass() == bypass
                             : preset.has_setfxloop2bypass() && preset.setfxloop2bypass().bypass() == bypass;
        };
    };
    connectSimulated();
    manager->updateNodeParameterData(kFxLoop1NodeId, "bypass", switchedTo(true));
    // Any parameter of a loop node is its bypass.
    manager->updateNodeParameterData(kFxLoop2NodeId, "level", switchedTo(false));
    // The bypass is a switch: other display data is ignored.
    manager->updateNodeParameterData(kFxLoop2NodeId, "bypass", knobAt(1.0f));
    // The same node id in another group is an ordinary node.
    manager->updateNodeParameterData(NodeId("ACD_FxLoop1", GuitarGroupId{1}), "bypass", switchedTo(true));
    settle();

    // The preset has no node "ACD_FxLoop1" in G2, so the device side drops that ordinary change.
    EXPECT_EQ(tap.count(isChangeParameter), 1u) << "only the settling change";
    // Index 0 is loop 1 on and index 3 is loop 2 off. Index 2, loop 2 on, would appear if the knob
    // at 1.0 had been taken as a switch, and index 1 if loop 1 had been turned off.
    EXPECT_EQ(tap.order({loopBypass(1, true), loopBypass(1, false), loopBypass(2, true), loopBypass(2, false)}),
              (std::vector<size_t>{0, 3}));
}

TEST_F(ParameterRoadTest, DisplayParametersAreInertHere)
{
    // Wider than isChangeParameter on purpose: it would catch a display parameter request sent as
    // some other kind of preset message.
    const auto isPresetMessage = [](const QuarneMessageZQV& m) { return m.has_presetmessage(); };
    connectSimulated();
    settle();
    // A baseline is needed because messages sent before this point, including the first marker,
    // are already counted.
    const size_t presetMessages = tap.count(isPresetMessage);
    LogCapture log;
    manager->activateDisplayParameter(zorv::GroupId::G1, kAmp, "volume", knobAt(0.5f));
    EXPECT_TRUE(manager->getActiveDisplayParameters().empty());
    manager->disableAllActiveDisplayParameters();
    EXPECT_TRUE(manager->getActiveDisplayParameters().empty());
    EXPECT_TRUE(valueLines(log).empty());
    settle();
    EXPECT_EQ(tap.count(isPresetMessage), presetMessages + 1) << "only the settling change";
}

// The adapter on its own, fed by the preset facade's signals as the device worker fires them.
class ParameterAdapterTest : public ::testing::Test
{
protected:
    ParameterAdapterTest()
    {
        sdk = tap.makeSdk();
        // Yields a plain pointer that may be null. A constructor cannot use ASSERT, so the tests
        // check it first.
        device = SimulatedDeviceTap::connectSdk(*sdk);
        // A direct connection runs the handler in the emitting thread. Signals fired by a test are
        // thus recorded before the call returns, while echoes from the worker arrive on another
        // thread and make the lock necessary.
        QObject::connect(
            &adapter, &ParameterOperationsAdapter::parameterUpdateReceived, &adapter,
            [this](const NodeId& node, const zorv::ParameterId& parameter,
                   const zorv::DisplayDataVariant& data, bool isLocal) {
                // The SDK's own echoes come from the device worker.
                std::lock_guard<std::mutex> lock(mutex);
                nodes.push_back(node);
                updates.push_back(describe(node, parameter, data) + (isLocal ? " local" : " device"));
            },
            Qt::DirectConnection);
    }

    // Detaches the adapter while the lists and the mutex still exist; they are declared after it
    // and so are destroyed before it.
    ~ParameterAdapterTest() override { adapter.setDevice(nullptr); }

    zorv::PresetInterface& facade() { return device->mPresetInterface; }

    // Empties the list under the lock, so each call returns the updates since the previous one.
    // The nodes list is not touched.
    Strings takeUpdates()
    {
        std::lock_guard<std::mutex> lock(mutex);
        Strings taken;
        taken.swap(updates);
        return taken;
    }

    SimulatedDeviceTap tap;
    std::unique_ptr<zorv::ConnectionManager> sdk;
    zorv::CalvexVexa* device = nullptr;
    ParameterOperationsAdapter adapter;
    // Guards both nodes and updates, which the handler may fill from the device worker while a
    // test reads them.
    std::mutex mutex;
    std::vector<NodeId> nodes;
    Strings updates;
};

TEST_F(ParameterAdapterTest, ReportsBecomeUpdatesOfTheViewsNodes)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    // Carries its own texts, unlike switchedTo(), so the expected "3:On/On on" shows that the
    // adapter passes display data on unchanged.
    zorv::TwoPositionSwitchDisplayData shown;
    shown.displayValue = zorv::DisplayNames{"On", "On"};
    shown.state = true;

    struct Case
    {
        std::string group;
        std::string expected; // empty: no update
    };
    // Names inside the views' groups give an update; "G8" and "M0" lie just outside, and "g1"
    // shows that case counts. The true flag passed with each report is what yields " local".
    const std::vector<Case> cases = {
        {"M2", "M2$ACD_Node level 3:On/On on local"},
        {"M4", "M4$ACD_Node level 3:On/On on local"},
        {"G7", "G7$ACD_Node level 3:On/On on local"},
        {"SplitMix", "SplitMix$ACD_Node level 3:On/On on local"},
        {"G8", ""},
        {"M0", ""},
        {"", ""},
        {"g1", ""},
    };
    for (const Case& c : cases) {
        facade().ParameterChanged(c.group, "ACD_Node", "level", shown, true);
        EXPECT_EQ(takeUpdates(), c.expected.empty() ? Strings{} : Strings{c.expected}) << c.group;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // takeUpdates() leaves the nodes of the accepted cases behind, so they are cleared to
        // leave exactly one node for the check below.
        nodes.clear();
    }
    facade().ParameterChanged("M2", "ACD_Node", "level", shown, false);
    EXPECT_EQ(takeUpdates(), Strings{"M2$ACD_Node level 3:On/On on device"});
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(nodes, std::vector<NodeId>{NodeId("ACD_Node", MicGroupId{1})});
    }

    // These signals carry just a bool. The adapter supplies the rest: group G1, the loop's node,
    // the parameter "bypass", switch data with the text "On" or "Off", and the device as origin.
    facade().FxLoop1BypassChanged(true);
    facade().FxLoop1BypassChanged(false);
    facade().FxLoop2BypassChanged(true);
    EXPECT_EQ(takeUpdates(),
              (Strings{"G1$ACD_FxLoop1 bypass 3:On/ on device", "G1$ACD_FxLoop1 bypass 3:Off/ off device",
                       "G1$ACD_FxLoop2 bypass 3:On/ on device"}));
}

TEST_F(ParameterAdapterTest, FollowsOneDeviceAtATime)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    // Setting the same device again must not attach a second set of handlers; two reports would
    // then give four updates instead of two.
    adapter.setDevice(device);
    facade().FxLoop2BypassChanged(false);
    facade().ParameterChanged("G1", kAmp, "volume", knobAt(0.5f), false);
    EXPECT_EQ(takeUpdates().size(), 2u) << "one update per report";

    adapter.setDevice(nullptr);
    facade().FxLoop1BypassChanged(true);
    facade().ParameterChanged("G1", kAmp, "volume", knobAt(0.5f), false);
    EXPECT_TRUE(takeUpdates().empty());

    // Without a device nothing reaches the device; the change made once it is back does.
    adapter.changeParameter(kAmpNode, "treble", knobAt(0.25f));
    adapter.setDevice(device);
    adapter.changeParameter(kAmpNode, "treble", knobAt(0.75f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isChangeParameter) == 1; }, kTimeoutMs));
    // The wait above ends at the first change sent. This pause lets a late second one, such as the
    // 0.25 requested without a device, show up in the count.
    QTest::qWait(50);
    EXPECT_EQ(tap.count(isChangeParameter), 1u);
    EXPECT_EQ(tap.count(changeDescribedAs("G1,ACD_KV30Brilliant,treble,float 0.75")), 1u);
    // Covers everything since the last takeUpdates(): the 0.25 attempt left no local echo, and the
    // device's report of 0.75 did not repeat the change.
    EXPECT_EQ(takeUpdates(), Strings{"G1$ACD_KV30Brilliant treble 0:7.5/ local"});
}

} // namespace
