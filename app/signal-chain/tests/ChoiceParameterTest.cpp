/*
 * Tests the parameters that offer a set of choices: multi-position choices, speaker curves,
 * switches, the bypass and the cabinet selector. ChoiceParameterTest builds them directly from
 * control data over a bridge without a device, feeds them updates, echoes and device accounts by
 * hand, and checks the state shown, the requests sent and the order of signals.
 * ChoiceParameterWithDeviceTest repeats the fixture over a simulated device, whose translator can
 * turn a chosen index into text, so that local choices show at once. The boolean passed to
 * handleUpdate separates the local echo of a change made here from a report of the device, and
 * much of the behaviour under test depends on it.
 */
#include "ResponseMaths/SpeakerImpedanceCurves.h"
#include "device-bridge/ConnectionManager.h"
#include "dsp4-core/Constants/CabinetTable.h"
#include "library/UserIRs.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/NodeListModel.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/FakeNodeInfoProvider.h"
#include "signal-chain/tests/RequestedDisplayData.h"
#include "signal-chain/tests/SimulatedDevice.h"
#include "shell/testing/HeldConfirmations.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<LogCapture::Line>;
using Strings = std::vector<std::string>;

// Fills in the long names and leaves the short ones empty, so a short text seen in a test comes
// from elsewhere or stands in for a missing one.
std::vector<zorv::DisplayNames> items(const Strings& names)
{
    std::vector<zorv::DisplayNames> result;
    for (const std::string& name : names) {
        result.push_back({name, ""});
    }
    return result;
}

// The index goes into the data unchecked, while the text falls back to "?" when the index has no
// name, as in multiControl({}, 0). The short text is the first letter: "Off" gives "O".
zorv::MultiControlData multiControl(const Strings& names, int index)
{
    const std::string text = index >= 0 && index < int(names.size()) ? names[std::size_t(index)] : "?";
    return zorv::MultiControlData{items(names), {{text, text.substr(0, 1)}, index}, {"Speed", "SPD"}};
}

// The short text is empty in both states, which is why a moving switch announces no shortValue in
// the tests below.
zorv::TwoPositionSwitchControlData twoPositionControl(bool state)
{
    return zorv::TwoPositionSwitchControlData{
        items({"Off", "On"}), {{state ? "On" : "Off", ""}, state}, {"Bright", "BRT"}};
}

// The position indexes the three names directly and has to be 0, 1 or 2.
zorv::ThreePositionSwitchControlData threePositionControl(int position)
{
    const Strings names = {"Low", "Mid", "High"};
    return zorv::ThreePositionSwitchControlData{
        items(names), {{names[std::size_t(position)], ""}, position}, {"Voice", "VCE"}};
}

// Records the order in which a parameter announces its changes.
std::shared_ptr<Strings> recordOrder(AbstractRegularParameter& parameter)
{
    // Each lambda holds a share of the list, so it stays valid for as long as either the parameter
    // or the test needs it. Tests clear it between steps and the connections go on writing to the
    // same list.
    auto events = std::make_shared<Strings>();
    QObject::connect(&parameter, &AbstractRegularParameter::controlChanged,
                     [events](const QUrl&) { events->push_back("control"); });
    QObject::connect(&parameter, &AbstractRegularParameter::valueChanged,
                     [events](const QString&) { events->push_back("value"); });
    QObject::connect(&parameter, &AbstractRegularParameter::shortValueChanged,
                     [events](const QString&) { events->push_back("shortValue"); });
    QObject::connect(&parameter, &AbstractParameter::updateRequested,
                     [events](const zorv::DisplayDataVariant&) { events->push_back("request"); });
    // The signals of the derived types are added to the same list, so their place among the common
    // ones can be checked. A parameter of neither type just records the common signals.
    if (auto* multi = qobject_cast<MultiParameter*>(&parameter)) {
        QObject::connect(multi, &MultiParameter::selectedIndexChanged,
                         [events](int) { events->push_back("selectedIndex"); });
    }
    if (auto* toggle = qobject_cast<SwitchParameter*>(&parameter)) {
        QObject::connect(toggle, &SwitchParameter::positionChanged,
                         [events](int) { events->push_back("position"); });
    }
    return events;
}

// Artwork for the amp's choice and switch controls; no unit has a static image that exists.
class ChoiceAssets
{
public:
    ChoiceAssets()
    {
        const QString path = mFolder.filePath(QStringLiteral("extender.json"));
        QFile file(path);
        // The write is attempted once the file is open, and a short write counts as a failure too.
        // ADD_FAILURE is used because the ASSERT macros return from the function, which a
        // constructor does not allow.
        if (!file.open(QIODevice::WriteOnly) || file.write(kDocument) != qint64(qstrlen(kDocument))) {
            ADD_FAILURE() << "cannot write the assets fixture";
        }
        // Closing flushes the buffered text to disk before the provider is given the path.
        file.close();
        mAssets = std::make_unique<AssetsProvider>(QFileInfo(path));
    }

    const AssetsProvider& get() const { return *mAssets; }

private:
    // An asset entry is a base name; the parameters append a frame number to it, so "speed_kv"
    // becomes for example "speed_kv_50". The static image of the cabinet names a file that does
    // not exist, which leads the cabinet test to the placeholder.
    static constexpr const char* kDocument = R"json({
      "modules": {
        "ACD_KV30Brilliant": { "parameters": { "controls": {
          "gatePreset": { "asset": "gate_kv" },
          "speed": { "asset": "speed_kv" },
          "bright": { "asset": "toggle_kv" },
          "voice": { "asset": "voice_kv" } } } },
        "ACD_Cab4x12": { "static": "cab_4x12_missing" }
      },
      "defaultKnobLayouts": {}
    })json";

    // Declared before the provider, so the folder with the document is removed after the provider
    // is gone.
    QTemporaryDir mFolder;
    std::unique_ptr<AssetsProvider> mAssets;
};

// The choice parameters of the amp over a bridge without a device, whose conversions give only the
// placeholder display: what these tests see is the objects' own bookkeeping.
class ChoiceParameterTest : public ::testing::Test
{
protected:
    // Without an argument the translator works on the fixture's own bridge, which has no device.
    // The derived suite passes the simulated device's manager instead. mOwnBridge is declared
    // before mTranslator because the translator receives a reference to it.
    explicit ChoiceParameterTest(ConnectionManager* bridge = nullptr)
        : mTranslator(bridge != nullptr ? *bridge : mOwnBridge, nullptr)
    {
    }

    // Hands out pointers to the fixture's members and not copies, so a test can change
    // mIdentification first and then build a parameter that sees the change. The fixture has to
    // outlive the parameters it makes.
    ParameterServiceData service(const std::string& parameterId)
    {
        return ParameterServiceData{&mIdentification, &mAssets.get(), &mNodeInfo, parameterId, false};
    }

    // panelAssets decides whether the parameter has a control image at all; with false,
    // getControl() stays an empty URL.
    std::unique_ptr<MultiParameter> multi(const Strings& names, int index, const std::string& id = "speed",
                                          bool panelAssets = true)
    {
        return std::make_unique<MultiParameter>(service(id), multiControl(names, index), mTranslator,
                                                panelAssets);
    }

    std::unique_ptr<SicParameter> sic(const Strings& names, int index)
    {
        return std::make_unique<SicParameter>(service("sicid"), multiControl(names, index), mTranslator,
                                              false);
    }

    ConnectionManager mOwnBridge;
    ChoiceAssets mAssets;
    FakeNodeInfoProvider mNodeInfo;
    IdentificationData mIdentification{NodeId("ACD_KV30Brilliant", GuitarGroupId{2}), "ACD_KV30Brilliant"};
    Translator mTranslator;
    LogCapture mLog;
};

// With three choices the image frames come out at 0, 50 and 100.
const Strings kSpeeds = {"Off", "Slow", "Fast"};

TEST_F(ChoiceParameterTest, ChoicesClampToTheListAndPickTheirImageFrame)
{
    const auto parameter = multi(kSpeeds, 0);
    EXPECT_EQ(parameter->getValues(), (std::vector<QString>{"Off", "Slow", "Fast"}));
    EXPECT_EQ(parameter->getValue(), QStringLiteral("Off"));
    EXPECT_EQ(parameter->getShortValue(), QStringLiteral("O"));
    EXPECT_TRUE(parameter->appliesLocally());
    // Below the list the first index is taken and beyond it the last: -4 becomes 0, and 7 becomes
    // 2.
    for (const auto& [index, clamped] : std::vector<std::pair<int, int>>{{-4, 0}, {1, 1}, {2, 2}, {7, 2}}) {
        EXPECT_EQ(parameter->clampedIndex(index), clamped) << index;
    }
    // An empty list has no index to clamp to, which -1 expresses.
    EXPECT_EQ(multi({}, 0)->clampedIndex(3), -1);

    struct Case
    {
        Strings names;
        int index;
        int frame;
    };
    const Strings five = {"a", "b", "c", "d", "e"};
    // The frame spreads the choices evenly over 0 to 100, as index * 100 / (count - 1). For five
    // choices index 1 gives 100 / 4 = 25 and index 2 gives 200 / 4 = 50. With one choice or none
    // that divisor would be zero or negative, and the frame is 0.
    const std::vector<Case> cases = {{five, 2, 50}, {five, 4, 100}, {five, 1, 25}, {{"a"}, 0, 0}, {{}, 0, 0}};
    for (const Case& c : cases) {
        const auto choice = multi(c.names, c.index);
        EXPECT_EQ(choice->currKnobAssetIndex(), c.frame) << c.names.size() << " " << c.index;
        // The frame is padded to at least two digits, so 0 is written "00" while 100 keeps its
        // three digits.
        EXPECT_EQ(
            choice->getControl(),
            QUrl(QStringLiteral("qrc:/assets/parameters/speed_kv_%1").arg(c.frame, 2, 10, QLatin1Char('0'))));
    }
    // Without panel artwork the control image is never computed.
    EXPECT_EQ(multi(five, 2, "speed", false)->getControl(), QUrl());
}

TEST_F(ChoiceParameterTest, ADeviceUpdateShowsANewChoiceAndNothingElse)
{
    const auto parameter = multi(kSpeeds, 0);
    const auto events = recordOrder(*parameter);
    // The false marks a change reported by the device. Index 2 of three choices is frame 2 * 100 /
    // 2 = 100.
    parameter->handleUpdate(zorv::MultiDisplayData{{"Fast", "F"}, 2}, false);
    EXPECT_EQ(parameter->getSelectedIndex(), 2);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("Fast"));
    EXPECT_EQ(parameter->getShortValue(), QStringLiteral("F"));
    EXPECT_EQ(parameter->getControl(), QUrl("qrc:/assets/parameters/speed_kv_100"));
    // Each signal comes exactly once, and there is no "request" among them: showing what the
    // device reported must not send it back.
    EXPECT_EQ(*events, (Strings{"control", "value", "shortValue", "selectedIndex"}));

    // The multi-position-knob alternative is taken as well; the index already shown changes nothing, even
    // with other texts.
    events->clear();
    parameter->handleUpdate(zorv::MultiPositionKnobDisplayData{{"Slow", "S"}, 1}, false);
    parameter->handleUpdate(zorv::MultiDisplayData{{"Renamed", "R"}, 1}, false);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("Slow"));
    // All four events stem from the first of the two updates; the second one carries the index
    // already shown and is dropped before its text is looked at.
    EXPECT_EQ(*events, (Strings{"control", "value", "shortValue", "selectedIndex"}));
}

TEST_F(ChoiceParameterTest, ChoicesAskedForByTextOrShownLocally)
{
    const auto parameter = multi(kSpeeds, 0);
    const auto events = recordOrder(*parameter);
    QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);

    // The text is matched without regard to case, so "fast" finds "Fast" at index 2. The result
    // tells whether the text was found, not whether the choice is already shown.
    EXPECT_TRUE(parameter->setSelectedIndexByValue(QStringLiteral("fast")));
    ASSERT_EQ(requests.count(), 1);
    // A request carries the index alone and leaves both texts empty; the proper text comes back
    // with the answer.
    EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::MultiDisplayData{{"", ""}, 2}));
    EXPECT_FALSE(parameter->setSelectedIndexByValue(QStringLiteral("Turbo")));
    EXPECT_EQ(requests.count(), 1);
    // The bridge without a device has no display for the choice, so nothing shows until the device answers.
    EXPECT_EQ(parameter->getSelectedIndex(), 0);

    events->clear();
    // 3 lies past the end, -1 before the start, and 0 is already shown. Here an index out of range
    // is ignored, whereas the selectedIndex property clamps it.
    for (const int ignored : {3, -1, 0}) {
        parameter->setSelectedIndexLocally(ignored);
    }
    EXPECT_EQ(*events, Strings());
    // This shows the choice without a request. The texts come from the list, and as the entry has
    // no short name, the long one is used for both. The control image is not part of it: frame 00
    // stays and no "control" is announced.
    parameter->setSelectedIndexLocally(1);
    EXPECT_EQ(parameter->getSelectedIndex(), 1);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("Slow"));
    EXPECT_EQ(parameter->getShortValue(), QStringLiteral("Slow"));
    EXPECT_EQ(parameter->getControl(), QUrl("qrc:/assets/parameters/speed_kv_00"));
    EXPECT_EQ(*events, (Strings{"value", "shortValue", "selectedIndex"}));
}

TEST_F(ChoiceParameterTest, UnitsThatLoadAResponseWaitForTheDeviceEvenForTheirOwnEcho)
{
    for (const std::string& unit : {std::string("ACD_ExternalCab"), UserIRs::kQuarneId.toStdString()}) {
        SCOPED_TRACE(unit);
        // Has to be set before the parameter is built, since the unit is what decides whether a
        // choice applies locally.
        mIdentification.quarneId = unit;
        const auto parameter = multi(kSpeeds, 0);
        EXPECT_FALSE(parameter->appliesLocally());
        QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);
        // Writes through the Qt property, as a view would. The 7 is clamped to 2 before it is
        // requested, and the shown index stays 0.
        parameter->setProperty("selectedIndex", 7);
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::MultiDisplayData{{"", ""}, 2}));
        EXPECT_EQ(parameter->getSelectedIndex(), 0);
        // For an ordinary unit an update flagged as local is stored without being shown. Here
        // nothing was shown in advance, so skipping the echo would leave the old choice on screen.
        parameter->handleUpdate(zorv::MultiDisplayData{{"Fast", "F"}, 2}, true);
        EXPECT_EQ(parameter->getSelectedIndex(), 2);
        EXPECT_EQ(parameter->getValue(), QStringLiteral("Fast"));
    }
}

TEST_F(ChoiceParameterTest, SpeakerCurveChoicesNameACabinetTheUserCurveOrNone)
{
    // Guards front() and back(), which must not be called on an empty table.
    ASSERT_FALSE(kCabinetTable.empty());
    const CabinetEntry& first = kCabinetTable.front();
    const CabinetEntry& last = kCabinetTable.back();
    // One cabinet is listed by its long name and the other by its short name, because the lookup
    // has to accept either.
    const Strings names = {"None", first.longName, last.shortName, "User", "Something else"};
    // The expected ids cover both lookups, the fixed word "User" and the fallback: a text that
    // names no cabinet, such as the one at index 4, and an index outside the list, such as 9, both
    // give "None".
    const std::vector<std::pair<int, std::string>> cases = {{0, "None"}, {1, first.id}, {2, last.id},
                                                            {3, "User"}, {4, "None"},   {9, "None"}};
    for (const auto& [index, id] : cases) {
        EXPECT_EQ(sic(names, index)->getSicId(), id) << index;
    }

    const auto parameter = sic(names, 1);
    EXPECT_FALSE(parameter->isUserSic());
    QSignalSpy user(parameter.get(), &SicParameter::isUserSicChanged);
    // Going from one cabinet to another changes the id but not the answer to isUserSic, so nothing
    // is announced. The two signals counted below come from entering "User" and from leaving it.
    parameter->handleUpdate(zorv::MultiDisplayData{{last.shortName, ""}, 2}, false);
    EXPECT_EQ(parameter->sicId(), last.id);
    EXPECT_EQ(user.count(), 0);
    parameter->handleUpdate(zorv::MultiDisplayData{{"User", ""}, 3}, false);
    EXPECT_TRUE(parameter->isUserSic());
    parameter->handleUpdate(zorv::MultiDisplayData{{"None", ""}, 0}, false);
    EXPECT_FALSE(parameter->isUserSic());
    ASSERT_EQ(user.count(), 2);
    EXPECT_TRUE(user.at(0).at(0).toBool());
    EXPECT_FALSE(user.at(1).at(0).toBool());
}

TEST_F(ChoiceParameterTest, SpeakerCurveResponsesReadTheSelectedCurve)
{
    const CabinetEntry& cabinet = kCabinetTable.front();
    const zorv::SpeakerImpedanceCurve& curve = zorv::getSpeakerImpedanceCurve(cabinet.id);
    // Checked first because the lines below read the curve's ends and index into it.
    ASSERT_EQ(curve.size(), zorv::kSpeakerImpedanceCurveLength);
    const auto parameter = sic({"None", cabinet.longName, "User"}, 1);
    // 10 Hz reads the first point of the curve and 20000 Hz the last. Above that range the last
    // point is kept, so 25000 Hz gives the same value.
    EXPECT_EQ(parameter->getResponseAt(10.0f), curve.front());
    EXPECT_EQ(parameter->getResponseAt(20000.0f), curve.back());
    EXPECT_EQ(parameter->getResponseAt(25000.0f), curve.back());
    // Uses the library's own mapping from frequency to index, so the test does not depend on how
    // the points are spaced.
    EXPECT_EQ(parameter->getResponseAt(1000.0f), curve[zorv::frequencyToIndex(1000.0f)]);
    // "None" has no curve; "User" reads whatever curve the impedance table keeps under that id.
    EXPECT_EQ(sic({"None", cabinet.longName, "User"}, 0)->getResponseAt(1000.0f), 0.0f);
    EXPECT_EQ(sic({"None", cabinet.longName, "User"}, 2)->getResponseAt(1000.0f),
              zorv::getSpeakerImpedanceCurve("User")[zorv::frequencyToIndex(1000.0f)]);
}

TEST_F(ChoiceParameterTest, SwitchesMoveOnlyWhenTheDeviceAnswers)
{
    const auto toggle = std::make_unique<SwitchParameter>(service("bright"), twoPositionControl(false), true);
    EXPECT_EQ(toggle->getValues(), (std::vector<QString>{"Off", "On"}));
    EXPECT_EQ(toggle->positionsAmount(), 2);
    EXPECT_EQ(toggle->getValue(), QStringLiteral("Off"));
    EXPECT_EQ(toggle->getShortValue(), QString());
    EXPECT_EQ(toggle->getControl(), QUrl("qrc:/assets/parameters/toggle_kv_00"));
    const auto events = recordOrder(*toggle);
    QSignalSpy requests(toggle.get(), &AbstractParameter::updateRequested);

    // 5 is clamped to the last position, 1, which a two-position switch sends as true. The switch
    // itself stays at 0, since its position waits for an update.
    toggle->setProperty("position", 5);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests),
              zorv::DisplayDataVariant(zorv::TwoPositionSwitchDisplayData{{"", ""}, true}));
    EXPECT_EQ(toggle->getPosition(), 0);
    // The device's answer moves it, flagged local or not.
    events->clear();
    toggle->handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
    EXPECT_EQ(toggle->getPosition(), 1);
    EXPECT_EQ(toggle->getValue(), QStringLiteral("On"));
    // A switch numbers its frames by position, but a two-position one shows 02 when it is on.
    // Frame 01 is what a three-position switch shows in the middle.
    EXPECT_EQ(toggle->getControl(), QUrl("qrc:/assets/parameters/toggle_kv_02"));
    // No "shortValue" here: the short text was empty before the update and is empty after it.
    EXPECT_EQ(*events, (Strings{"control", "value", "position"}));
    // Asking for the position it has, by number or by text, sends nothing; an unknown text is refused.
    toggle->setPosition(1);
    EXPECT_TRUE(toggle->setPositionByValue(QStringLiteral("on")));
    EXPECT_FALSE(toggle->setPositionByValue(QStringLiteral("Maybe")));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(toggle->setPositionByValue(QStringLiteral("OFF")));
    ASSERT_EQ(requests.count(), 2);
    // The second argument picks the request by its place in the spy, counted from zero.
    EXPECT_EQ(requested(requests, 1),
              zorv::DisplayDataVariant(zorv::TwoPositionSwitchDisplayData{{"", ""}, false}));
}

TEST_F(ChoiceParameterTest, ThreePositionSwitchesTakeEitherSwitchUpdate)
{
    struct Case
    {
        int start;
        zorv::DisplayDataVariant update;
        int position;
        std::size_t events;
    };
    // A two-position update tells on from off and nothing more. At position 0, "on" moves the
    // switch to 1. At position 2 the switch is on already, so it stays there and the text "Mid" is
    // not taken over. A three-position update names the position itself. A move gives three
    // events, control, value and position; agreement gives none.
    const std::vector<Case> cases = {
        {0, zorv::TwoPositionSwitchDisplayData{{"Mid", ""}, true}, 1, 3},
        {2, zorv::TwoPositionSwitchDisplayData{{"Mid", ""}, true}, 2, 0},
        {0, zorv::ThreePositionSwitchDisplayData{{"High", ""}, 2}, 2, 3},
        {2, zorv::ThreePositionSwitchDisplayData{{"High", ""}, 2}, 2, 0},
    };
    for (const Case& c : cases) {
        // Names the case by its start position and by which alternative of the variant it holds: 3
        // for a two-position update, 4 for a three-position one.
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.update.index()));
        const auto voice =
            std::make_unique<SwitchParameter>(service("voice"), threePositionControl(c.start), true);
        const auto events = recordOrder(*voice);
        voice->handleUpdate(c.update, false);
        EXPECT_EQ(voice->getPosition(), c.position);
        EXPECT_EQ(events->size(), c.events);
        EXPECT_EQ(voice->getControl(), QUrl(QStringLiteral("qrc:/assets/parameters/voice_kv_%1")
                                                .arg(c.position, 2, 10, QLatin1Char('0'))));
    }

    const auto voice = std::make_unique<SwitchParameter>(service("voice"), threePositionControl(1), true);
    QSignalSpy requests(voice.get(), &AbstractParameter::updateRequested);
    // -2 is clamped to 0. The request takes the three-position form that matches the switch's own
    // control data, and the position stays at 1 until an update comes.
    voice->setPosition(-2);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests),
              zorv::DisplayDataVariant(zorv::ThreePositionSwitchDisplayData{{"", ""}, 0}));
    EXPECT_EQ(voice->getPosition(), 1);
}

// A node's flip shows at once and stays: the device library's echo of it is not the device's word, and no
// time runs out on it. The device's account after a refusal brings it back where the device holds the
// other state, and says so. An effects loop's flip waits for the device's report, which the device sends
// for that setting, and goes back without it.
TEST_F(ChoiceParameterTest, ABypassFlipStaysUnlessTheDevicesAccountHoldsTheOtherState)
{
    BypassParameter bypass(service("bypass"), twoPositionControl(false));
    // The third argument makes this the effects loop's bypass, which waits for the device's
    // report; without it the parameter behaves as a node's bypass.
    BypassParameter loop(service("bypass"), twoPositionControl(false), true);
    // With a time of zero, a wait that was started ends as soon as the event loop runs. The states
    // below can therefore still be read before wait() is called.
    bypass.setConfirmationTimeout(0);
    loop.setConfirmationTimeout(0);
    QSignalSpy refused(&bypass, &BypassParameter::refused);
    QSignalSpy bypassNotConfirmed(&bypass, &BypassParameter::notConfirmed);
    QSignalSpy loopNotConfirmed(&loop, &BypassParameter::notConfirmed);

    // The node's flip first: had it a watch, it would run out before the loop's.
    bypass.setToggledState(true);
    bypass.handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
    loop.setToggledState(true);
    // The two states differ: pending means that a timed wait is running, unreported that a flip
    // made here has not had the device's word yet. The node's bypass gets the second without the
    // first, and the local echo just above does not settle it.
    EXPECT_FALSE(bypass.isPending());
    EXPECT_TRUE(bypass.isUnreported());
    EXPECT_TRUE(loop.isPending());
    ASSERT_TRUE(loopNotConfirmed.wait(5000));
    EXPECT_FALSE(loop.isToggled());
    EXPECT_FALSE(loop.isPending());
    EXPECT_TRUE(bypass.isToggled());
    EXPECT_TRUE(bypass.isUnreported());
    EXPECT_EQ(bypassNotConfirmed.count(), 0);

    // The device's account after a refusal holds the other state: the flip goes back, said as refused
    // before it counts as reported, so that a view still knows where it was asked.
    std::vector<std::string> order;
    // Connected only now, so the list holds what the account causes and not the "unreported" of
    // the flip above.
    QObject::connect(&bypass, &BypassParameter::refused, [&order] { order.push_back("refused"); });
    QObject::connect(&bypass, &BypassParameter::unreportedChanged,
                     [&order](bool unreported) { order.push_back(unreported ? "unreported" : "reported"); });
    // The state shown is on and the account says off, so the flip is undone. The order matters to
    // listeners of refused, who may still ask whether the flip was unreported.
    bypass.handleDeviceAccount(zorv::TwoPositionSwitchDisplayData{{"Off", ""}, false}, true);
    EXPECT_FALSE(bypass.isToggled());
    EXPECT_FALSE(bypass.isUnreported());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"refused", "reported"}));

    // An account that holds the flip shown: it stays, without a word.
    bypass.setToggledState(true);
    // The account settles the flip just as a report would: unreported ends, and the refusal count
    // keeps its earlier value of 1.
    bypass.handleDeviceAccount(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
    EXPECT_TRUE(bypass.isToggled());
    EXPECT_FALSE(bypass.isUnreported());
    EXPECT_EQ(refused.count(), 1);

    // A state nobody flipped here that the account moves (the device's own panel flipped it) follows
    // without a word.
    bypass.handleDeviceAccount(zorv::TwoPositionSwitchDisplayData{{"Off", ""}, false}, false);
    EXPECT_FALSE(bypass.isToggled());
    EXPECT_EQ(refused.count(), 1);

    // An account that never comes: a flip made here since the device's last word stays as sent and says
    // that the device did not confirm it; without one there is nothing to say.
    bypass.handleAccountNotConfirmed();
    EXPECT_EQ(bypassNotConfirmed.count(), 0);
    bypass.setToggledState(true);
    bypass.handleAccountNotConfirmed();
    EXPECT_TRUE(bypass.isToggled());
    EXPECT_EQ(bypassNotConfirmed.count(), 1);

    // The loop's flip does not go through the parameter changes a refusal is about: the account is only
    // the device's report of it.
    loop.setToggledState(true);
    // A report not flagged as local ends the loop's wait and leaves the flip in place.
    loop.handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    EXPECT_FALSE(loop.isPending());
    QSignalSpy loopRefused(&loop, &BypassParameter::refused);
    loop.setToggledState(false);
    // The loop was just asked to go off and the account says on. It goes back and its wait ends,
    // yet refused is not emitted, unlike for the node's bypass.
    loop.handleDeviceAccount(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
    EXPECT_TRUE(loop.isToggled());
    EXPECT_FALSE(loop.isPending());
    EXPECT_EQ(loopRefused.count(), 0);
}

// An effects loop's wait for its flip is one of the waits a test holds: held, the flip waits however long
// the device takes; run out, it goes back as if its time were up; released, a flip still waiting gets the
// loop's own time.
TEST_F(ChoiceParameterTest, ATestsHoldReachesALoopsBypassWait)
{
    BypassParameter loop(service("bypass"), twoPositionControl(false), true);
    // A short time of its own, so that the 100 ms let pass below would run it out many times over
    // if the hold did not reach it.
    loop.setConfirmationTimeout(10);
    QSignalSpy notConfirmed(&loop, &BypassParameter::notConfirmed);
    // Kept in an optional so that the hold can be ended in the middle of the test; the waits are
    // held for as long as the object exists.
    std::optional<HeldConfirmations> held(std::in_place);

    loop.setToggledState(true);
    ASSERT_TRUE(letTimePass(100));
    EXPECT_TRUE(loop.isPending()) << "held past the loop's own time";
    EXPECT_TRUE(loop.isToggled());
    EXPECT_EQ(notConfirmed.count(), 0);

    // Ends the waits being held at once, with the same outcome as a real timeout: one notConfirmed
    // and the state back to off. The hold itself goes on, as the next flip shows.
    ConfirmationTimer::runOutForTest();
    EXPECT_EQ(notConfirmed.count(), 1);
    EXPECT_FALSE(loop.isPending());
    EXPECT_FALSE(loop.isToggled()) << "back to the device's word";

    loop.setToggledState(true);
    EXPECT_TRUE(loop.isPending()) << "a later flip is held still";
    // Destroys the hold while a flip is pending. Its 10 ms start to count now, and the second
    // notConfirmed arrives through the event loop.
    held.reset();
    ASSERT_TRUE(notConfirmed.wait(5000)) << "released, the loop's own time runs";
    EXPECT_FALSE(loop.isToggled());
}

TEST_F(ChoiceParameterTest, TheBypassShowsAFlipAtOnceAndFollowsTheDevice)
{
    zorv::TwoPositionSwitchControlData control = twoPositionControl(false);
    BypassParameter bypass(service("bypass"), control);
    EXPECT_FALSE(bypass.isToggled());
    EXPECT_EQ(bypass.displayData(), zorv::DisplayDataVariant(control.displayData));
    QSignalSpy toggled(&bypass, &BypassParameter::toggledChanged);
    QSignalSpy requests(&bypass, &AbstractParameter::updateRequested);

    // The setter and the property ask for the same state. The second call finds it already shown,
    // so one signal and one request come out of the two calls.
    bypass.setToggledState(true);
    bypass.setProperty("toggled", true);
    EXPECT_TRUE(bypass.isToggled());
    ASSERT_EQ(toggled.count(), 1);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests),
              zorv::DisplayDataVariant(zorv::TwoPositionSwitchDisplayData{{"", ""}, true}));

    // Echoes that agree change nothing; any report that differs moves it back.
    bypass.handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, true);
    EXPECT_EQ(toggled.count(), 1);
    // The local flag does not protect the flip here: a report that says off is followed even when
    // it is marked as an echo. It is shown without a new request, so the request count stays at 1.
    bypass.handleUpdate(zorv::TwoPositionSwitchDisplayData{{"Off", ""}, false}, true);
    EXPECT_FALSE(bypass.isToggled());
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    EXPECT_EQ(requests.count(), 1);
}

TEST_F(ChoiceParameterTest, CabinetsListTheirChoicesAndChangeOnlyWhenTheDeviceAnswers)
{
    // Names are looked up under the id with its "ACD_" prefix, while the control data and the list
    // use the bare id. Cab1x12 gets no entry on purpose, and its name therefore reads "?".
    mNodeInfo.displayNames["ACD_Cab4x12"] = {"4x12 Vintage", "4x12"};
    const zorv::CabControlData control{
        {"Cab4x12", "Cab1x12"}, {{"4x12 Vintage", "4x12"}, "Cab4x12"}, {"Cab", "CAB"}};
    const auto cabinet = std::make_unique<CabinetParameter>(service("cabsimid"), control);
    EXPECT_EQ(CabinetParameter::cabinetIdToQuarneId(QStringLiteral("Cab1x12")),
              QStringLiteral("ACD_Cab1x12"));
    EXPECT_EQ(cabinet->getCurrentCabinetId(), QStringLiteral("Cab4x12"));
    EXPECT_EQ(cabinet->getCurrentCabinetNameLong(), QStringLiteral("4x12 Vintage"));
    EXPECT_EQ(cabinet->getCurrentCabinetNameShort(), QStringLiteral("4x12"));
    // The document names an image that does not exist.
    EXPECT_EQ(cabinet->getCurrentCabinetImage(), AssetsProvider::kPlaceholderBlockStaticImagePath);
    EXPECT_EQ(cabinet->property("currentCabinetParallelImage").toString(),
              AssetsProvider::kPlaceholderBlockStaticImagePath);
    EXPECT_EQ(cabinet->displayData(), zorv::DisplayDataVariant(control.displayData));

    // The list is a child of the cabinet parameter, which deletes it; the test must not.
    NodeListModel* list = cabinet->getSupportedCabinets();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->parent(), cabinet.get());
    const auto row = [list](int index, int role) { return list->data(list->index(index), role).toString(); };
    EXPECT_EQ(row(0, NodeListModel::QuarneIdRole), QStringLiteral("Cab4x12"));
    EXPECT_EQ(row(0, NodeListModel::NodeNameRole), QStringLiteral("4x12 Vintage"));
    EXPECT_EQ(row(1, NodeListModel::QuarneIdRole), QStringLiteral("Cab1x12"));
    EXPECT_EQ(row(1, NodeListModel::NodeNameRole), QStringLiteral("?"));

    QSignalSpy requests(cabinet.get(), &AbstractParameter::updateRequested);
    QSignalSpy ids(cabinet.get(), &CabinetParameter::currentCabinetIdChanged);
    QSignalSpy names(cabinet.get(), &CabinetParameter::currentCabinetNameChanged);
    QSignalSpy images(cabinet.get(), &CabinetParameter::currentCabinetImageChanged);
    // Asking for the cabinet already shown sends nothing.
    cabinet->changeCabinet(QStringLiteral("Cab4x12"));
    EXPECT_EQ(requests.count(), 0);
    cabinet->changeCabinet(QStringLiteral("Cab1x12"));
    ASSERT_EQ(requests.count(), 1);
    // The request carries the bare id together with the long name found for it, here "?" for the
    // cabinet without an entry.
    EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::CabDisplayData{{"?", ""}, "Cab1x12"}));
    EXPECT_EQ(cabinet->getCurrentCabinetId(), QStringLiteral("Cab4x12"));

    // Same cabinet and same long name, but a new short name: one name signal and no id signal.
    // Unlike a choice, the cabinet shows an update flagged as local.
    cabinet->handleUpdate(zorv::CabDisplayData{{"4x12 Vintage", "4x12 V"}, "Cab4x12"}, true);
    EXPECT_EQ(ids.count(), 0);
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QStringLiteral("4x12 V"));
    cabinet->handleUpdate(zorv::CabDisplayData{{"1x12 Open", "1x12"}, "Cab1x12"}, false);
    ASSERT_EQ(ids.count(), 1);
    EXPECT_EQ(ids.at(0).at(0).toString(), QStringLiteral("Cab1x12"));
    // One signal from the update before and two from this one, since both names changed. The long
    // name is announced before the short one, each with its own text as the argument.
    ASSERT_EQ(names.count(), 3);
    EXPECT_EQ(names.at(1).at(0).toString(), QStringLiteral("1x12 Open"));
    EXPECT_EQ(names.at(2).at(0).toString(), QStringLiteral("1x12"));
    // Still the placeholder: nothing to announce.
    EXPECT_EQ(images.count(), 0);
}

// A cabinet chosen here whose account, asked for after a refusal, never comes shows the cabinet sent and says
// that the device did not confirm it; a cabinet nobody chose here says nothing. The next choice, the
// device's report of the cabinet and a late account take the note away.
TEST_F(ChoiceParameterTest, ACabinetChosenHereWhoseAccountNeverComesSaysSo)
{
    // Three cabinets, so that a second choice can differ from both the first one and the one shown
    // at the start.
    const zorv::CabControlData control{
        {"Cab4x12", "Cab1x12", "Cab2x12"}, {{"4x12 Vintage", "4x12"}, "Cab4x12"}, {"Cab", "CAB"}};
    const auto cabinet = std::make_unique<CabinetParameter>(service("cabsimid"), control);
    QSignalSpy unconfirmed(cabinet.get(), &CabinetParameter::unconfirmedChanged);
    cabinet->handleAccountNotConfirmed();
    EXPECT_FALSE(cabinet->isUnconfirmed()) << "nothing was chosen here";

    const zorv::CabDisplayData chosen{{"1x12 Open", "1x12"}, "Cab1x12"};
    cabinet->changeCabinet(QStringLiteral("Cab1x12"));
    // The local echo changes the cabinet shown but does not count as the device's word. The choice
    // stays open, and so the missing account leaves a note.
    cabinet->handleUpdate(chosen, true);
    cabinet->handleAccountNotConfirmed();
    EXPECT_TRUE(cabinet->isUnconfirmed());
    EXPECT_TRUE(cabinet->property("unconfirmed").toBool());
    EXPECT_EQ(cabinet->getCurrentCabinetId(), QStringLiteral("Cab1x12")) << "the cabinet sent";
    EXPECT_FALSE(cabinet->isRefused());
    EXPECT_EQ(unconfirmed.count(), 1);

    cabinet->changeCabinet(QStringLiteral("Cab2x12"));
    EXPECT_FALSE(cabinet->isUnconfirmed()) << "a new choice, a new outcome";
    cabinet->handleAccountNotConfirmed();
    EXPECT_TRUE(cabinet->isUnconfirmed());
    // A report not flagged as local closes the choice. That takes the note away, and it also keeps
    // the next handleAccountNotConfirmed from setting it again.
    cabinet->handleUpdate(zorv::CabDisplayData{{"2x12 Blue", "2x12"}, "Cab2x12"}, false);
    EXPECT_FALSE(cabinet->isUnconfirmed()) << "the device's report is its word";
    cabinet->handleAccountNotConfirmed();
    EXPECT_FALSE(cabinet->isUnconfirmed()) << "nothing of ours awaits the device's word";

    cabinet->changeCabinet(QStringLiteral("Cab1x12"));
    cabinet->handleUpdate(chosen, true);
    cabinet->handleAccountNotConfirmed();
    // The account agrees with the cabinet shown, so it removes the note without turning it into a
    // refusal. It closes the choice as well, which the repeated call after it confirms.
    cabinet->handleDeviceAccount(chosen, true);
    EXPECT_FALSE(cabinet->isUnconfirmed()) << "the account came late, and holds the choice";
    EXPECT_FALSE(cabinet->isRefused());
    cabinet->handleAccountNotConfirmed();
    EXPECT_FALSE(cabinet->isUnconfirmed());

    // The device's echo of the choice is its word, unless a later choice is still on its way.
    cabinet->changeCabinet(QStringLiteral("Cab2x12"));
    // The argument tells whether the confirmed change was the last one made here. With false the
    // newer choice remains open and a missing account is still noted; with true the choice is
    // closed and nothing is noted.
    cabinet->handleChangeConfirmed(false);
    cabinet->handleAccountNotConfirmed();
    EXPECT_TRUE(cabinet->isUnconfirmed()) << "a later choice awaits its echo";
    cabinet->changeCabinet(QStringLiteral("Cab1x12"));
    cabinet->handleChangeConfirmed(true);
    cabinet->handleAccountNotConfirmed();
    EXPECT_FALSE(cabinet->isUnconfirmed()) << "the device echoed the last choice";
}

TEST_F(ChoiceParameterTest, UpdatesOfAnotherKindAreLoggedAndOnlyStored)
{
    auto choice = multi(kSpeeds, 0);
    // Built from the multi-position-knob data, so it expects another alternative of the variant
    // than choice does: index 2 instead of 1.
    auto knobChoice = std::make_unique<MultiParameter>(
        service("speed"),
        zorv::MultiPositionKnobControlData{items(kSpeeds), {{"Off", ""}, 0}, {"Speed", "SPD"}}, mTranslator,
        true);
    auto toggle = std::make_unique<SwitchParameter>(service("bright"), twoPositionControl(false), true);
    auto voice = std::make_unique<SwitchParameter>(service("voice"), threePositionControl(0), true);
    auto bypass = std::make_unique<BypassParameter>(service("bypass"), twoPositionControl(false));
    auto cabinet = std::make_unique<CabinetParameter>(
        service("cabsimid"),
        zorv::CabControlData{{"Cab4x12"}, {{"4x12", "4x12"}, "Cab4x12"}, {"Cab", "CAB"}});
    EXPECT_EQ(knobChoice->displayData(),
              zorv::DisplayDataVariant(zorv::MultiPositionKnobDisplayData{{"Off", ""}, 0}));
    // Empties the log, so that whatever was written while the parameters were built does not count
    // below.
    mLog.take();

    const zorv::DisplayDataVariant knob = zorv::KnobDisplayData{{"7", "7"}, 0.7f, ""};
    const zorv::DisplayDataVariant cab = zorv::CabDisplayData{{"1x12", "1x12"}, "Cab1x12"};
    const std::vector<AbstractParameter*> parameters = {choice.get(), knobChoice.get(), toggle.get(),
                                                        voice.get(),  bypass.get(),     cabinet.get()};
    for (AbstractParameter* parameter : parameters) {
        // Every parameter gets a kind it cannot show: the cabinet receives knob data and the
        // others receive cabinet data.
        parameter->handleUpdate(parameter == cabinet.get() ? knob : cab, false);
    }
    // The numbers are positions in the variant. A cabinet update (6) sent to a choice that wants
    // alternative 1 gives "index is 6 but 1 is expected"; the knob update sent to the cabinet is
    // index 0 against 6.
    const auto warning = [](const std::string& kind, int received, int expected) {
        return LogCapture::Line{spdlog::level::warn,
                                kind +
                                    ": The received update doesn't match the parameter type: "
                                    "zorv::DisplayDataVariant index is " +
                                    std::to_string(received) + " but " + std::to_string(expected) +
                                    " is expected",
                                "Backend"};
    };
    EXPECT_EQ(mLog.take(), (Lines{warning("Multi", 6, 1), warning("Multi", 6, 2), warning("Switch", 6, 3),
                                  warning("Switch", 6, 4), warning("Bypass", 6, 3), warning("Cab", 0, 6)}));
    EXPECT_EQ(choice->getValue(), QStringLiteral("Off"));
    EXPECT_EQ(voice->getPosition(), 0);
    EXPECT_EQ(cabinet->getCurrentCabinetId(), QStringLiteral("Cab4x12"));
    // The stored data is replaced even though the choice, the position and the cabinet shown keep
    // their values. displayData() and the visible state can therefore disagree after a mismatch.
    EXPECT_EQ(choice->displayData(), cab);
    EXPECT_EQ(cabinet->displayData(), knob);
}

TEST_F(ChoiceParameterTest, TheViewsCanNameEveryTypeButCreateNone)
{
    // Has to run before the component below is compiled, or its import and type names would not
    // resolve.
    registerChoiceParameterQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The properties are declared with the types but left null, so the document needs the names to
    // be known and no instance to be made. One unknown name would make create() return null.
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.Parameters 1.0
        QtObject {
            property MultiParameter multi: null
            property SicParameter sic: null
            property SwitchParameter toggle: null
            property BypassParameter bypass: null
            property CabinetParameter cabinet: null
            property CabinetParametersModel cabinetModel: null
        })",
                      QUrl());
    // create() hands the object over to the caller, so the test owns it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();

    QQmlComponent creating(&engine);
    // Here the type is instantiated instead of named. The error is already there once the text is
    // compiled, without a call to create().
    creating.setData("import com.quarne.Parameters 1.0\nSwitchParameter {}", QUrl());
    EXPECT_TRUE(creating.isError());
}

// Over the simulated device, whose amp offers the noise-gate choice Off, Low, Mid, High, Super.
class ChoiceParameterWithDeviceTest : public ChoiceParameterTest
{
protected:
    // The device is shared by the whole suite. It is created before the first fixture is built,
    // which the constructor below relies on when it takes the manager.
    static void SetUpTestSuite() { sDevice = new SimulatedDevice(); }
    static void TearDownTestSuite()
    {
        delete sDevice;
        sDevice = nullptr;
    }

    ChoiceParameterWithDeviceTest() : ChoiceParameterTest(&sDevice->manager()) {}

    inline static SimulatedDevice* sDevice = nullptr;
};

TEST_F(ChoiceParameterWithDeviceTest, ALocalChoiceShowsAtOnceAndSkipsItsEcho)
{
    const auto gate = multi({"Off", "Low", "Mid", "High", "Super"}, 0, "gatePreset");
    const auto events = recordOrder(*gate);
    QSignalSpy requests(gate.get(), &AbstractParameter::updateRequested);

    // 7 is clamped to 4. The request has no text in it, so "Super" comes from the translator's
    // conversion, which the bridge without a device cannot give.
    gate->setProperty("selectedIndex", 7);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::MultiDisplayData{{"", ""}, 4}));
    EXPECT_EQ(gate->getSelectedIndex(), 4);
    EXPECT_EQ(gate->getValue(), QStringLiteral("Super"));
    EXPECT_EQ(gate->getControl(), QUrl("qrc:/assets/parameters/gate_kv_100"));
    // The request leaves first and the display follows, all before setProperty returns.
    EXPECT_EQ(*events, (Strings{"request", "control", "value", "shortValue", "selectedIndex"}));

    // The echo is only stored; choosing the choice shown sends nothing.
    events->clear();
    // The echo differs from the choice shown on purpose: if it were applied, the index would drop
    // to 2. It ends up in displayData() alone and no signal is sent.
    const zorv::DisplayDataVariant echo = zorv::MultiDisplayData{{"Mid", ""}, 2};
    gate->handleUpdate(echo, true);
    gate->setSelectedIndex(4);
    EXPECT_EQ(gate->getSelectedIndex(), 4);
    EXPECT_EQ(gate->displayData(), echo);
    EXPECT_EQ(*events, Strings());
    // A change from elsewhere shows.
    gate->handleUpdate(zorv::MultiDisplayData{{"Low", ""}, 1}, false);
    EXPECT_EQ(gate->getValue(), QStringLiteral("Low"));
    EXPECT_EQ(gate->getSelectedIndex(), 1);
}

// A choice or a switch changed here shows the change at once (the switch with the device library's echo)
// and keeps it; after a refusal, the device's account of the preset takes it back where the device holds
// another value, with the note, and leaves it where the device took it.
TEST_F(ChoiceParameterWithDeviceTest, AChoiceOrSwitchChangedHereGoesBackWhereTheDevicesAccountDiffers)
{
    const auto gate = multi({"Off", "Low", "Mid", "High", "Super"}, 1, "gatePreset");
    gate->setSelectedIndex(3);
    gate->setSelectedIndex(4);
    // The echo repeats the last choice and settles nothing, so the choice can still be taken back
    // by the account below.
    gate->handleUpdate(zorv::MultiDisplayData{{"Super", ""}, 4}, true);
    EXPECT_EQ(gate->getSelectedIndex(), 4);
    // Two choices were made, 3 and then 4, and the account holds 3. The parameter goes back to
    // what the device has, not to the 1 it started with.
    gate->handleDeviceAccount(zorv::MultiDisplayData{{"High", ""}, 3}, true);
    EXPECT_EQ(gate->getSelectedIndex(), 3) << "what the device holds";
    EXPECT_EQ(gate->getValue(), QStringLiteral("High"));
    EXPECT_TRUE(gate->isRefused());
    // The account agrees with the choice shown and comes with false, as nothing was changed here
    // since. It neither moves the choice nor clears the note.
    gate->handleDeviceAccount(zorv::MultiDisplayData{{"High", ""}, 3}, false);
    EXPECT_TRUE(gate->isRefused()) << "the answer to a later refusal leaves the note standing";
    gate->setSelectedIndex(2);
    EXPECT_FALSE(gate->isRefused()) << "a new choice takes the note away";
    gate->handleDeviceAccount(zorv::MultiDisplayData{{"Mid", ""}, 2}, true);
    EXPECT_EQ(gate->getSelectedIndex(), 2);
    EXPECT_FALSE(gate->isRefused()) << "the device took it";

    const auto voice = std::make_unique<SwitchParameter>(service("voice"), threePositionControl(0), true);
    voice->setPosition(2);
    EXPECT_EQ(voice->getPosition(), 0) << "a request only";
    // For a switch it is the echo that makes the change visible, so this step has to come before
    // the account can take anything back.
    voice->handleUpdate(zorv::ThreePositionSwitchDisplayData{{"High", ""}, 2}, true);
    EXPECT_EQ(voice->getPosition(), 2);
    QSignalSpy positions(voice.get(), &SwitchParameter::positionChanged);
    // The spy was made after the move to 2, so its first signal is the return to 0.
    voice->handleDeviceAccount(zorv::ThreePositionSwitchDisplayData{{"Low", ""}, 0}, true);
    EXPECT_EQ(voice->getPosition(), 0);
    EXPECT_EQ(positions.count(), 1);
    EXPECT_TRUE(voice->isRefused());
    voice->handleUpdate(zorv::ThreePositionSwitchDisplayData{{"High", ""}, 2}, false);
    EXPECT_FALSE(voice->isRefused()) << "the device's report takes the note away";
    // The account agrees with the position shown. The count of 2 is made up of the return to 0 and
    // the report of 2, with nothing added here.
    voice->handleDeviceAccount(zorv::ThreePositionSwitchDisplayData{{"High", ""}, 2}, false);
    EXPECT_EQ(positions.count(), 2);
    EXPECT_FALSE(voice->isRefused());
}

} // namespace
