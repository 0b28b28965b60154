/*
 * Drives the objects behind knob, slider and meter controls through turns, device reports and
 * artwork lookups, and checks their position, text, image and announcement order. The first
 * fixture puts them over a bridge without a device, so conversions fail in a known way and the
 * objects' own snapping, clamping and acceleration show. The second lends the same helpers a
 * simulated device shared by its whole suite, so positions and texts come from real conversions.
 * In both, a local change ends in a request signal, and the tests play the device's part by
 * calling the update and account handlers themselves. Parameters hold pointers into the fixture,
 * so they must not outlive the test body.
 */
#include "device-bridge/ConnectionManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MeterParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/RecordingSignalChainManager.h"
#include "signal-chain/tests/RequestedDisplayData.h"
#include "signal-chain/tests/SimulatedDevice.h"
#include "signal-chain/tests/TestAssets.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Lines = std::vector<LogCapture::Line>;

// Puts the same text in both text fields and leaves the unit blank. The position is the normalized
// one, 0 to 1, not the number on the display: "7.5" on a 0 to 10 knob goes with 0.75.
zorv::KnobDisplayData knobDisplay(const std::string& text, float position)
{
    return zorv::KnobDisplayData{{text, text}, position, ""};
}

// The defaults describe a knob resting at the bottom of its travel with no unit. Callers that need
// another starting point must pass a matching text and normalized position, as nothing here checks
// one against the other.
zorv::KnobControlData knobControl(float min, float max, float step,
                                  zorv::DisplayNames names = {"Volume", "VOL"},
                                  zorv::KnobDisplayData display = knobDisplay("0.0", 0.0f))
{
    return zorv::KnobControlData{{min, max, step}, std::move(display), std::move(names)};
}

// The display is fixed at "0.0" dB and normalized 0 whatever range is passed, so a slider built
// from it starts with that text even where 0 is not the minimum.
zorv::SliderControlData sliderControl(float min, float max, float step)
{
    return zorv::SliderControlData{{min, max, step}, {{"0.0", "0.0"}, 0.0f, "dB"}, {"Level", "LVL"}};
}

// The normalized position stays 0 for every text. A meter that shows -6 for "-6" must therefore
// have read its level from the text.
zorv::MeterControlData meterControl(const std::string& text)
{
    return zorv::MeterControlData{{-20.0f, 3.0f, 0.1f}, {{text, text}, 0.0f, "dB"}, {"Meter", "MTR"}};
}

// Records the order in which a parameter announces its changes.
std::shared_ptr<std::vector<std::string>> recordOrder(ContinuousParameter& parameter)
{
    // The vector is shared between the caller and the four lambdas. They are connected without a
    // context object, so they stay attached until the parameter dies or is disconnected, and
    // shared ownership keeps the vector valid for that long. Callers may clear it between steps to
    // look at one step's events alone.
    auto events = std::make_shared<std::vector<std::string>>();
    QObject::connect(&parameter, &ContinuousParameter::positionChanged,
                     [events](float) { events->push_back("position"); });
    QObject::connect(&parameter, &ContinuousParameter::valueChanged,
                     [events](const QString&) { events->push_back("value"); });
    QObject::connect(&parameter, &ContinuousParameter::controlChanged,
                     [events](const QUrl&) { events->push_back("control"); });
    QObject::connect(&parameter, &ContinuousParameter::updateRequested,
                     [events](const zorv::DisplayDataVariant&) { events->push_back("request"); });
    return events;
}

using Strings = std::vector<std::string>;

// An assets document with artwork for the amp's volume and level controls, and for the placeholder.
class ParameterAssets : public AssetsFixture
{
public:
    ParameterAssets() : AssetsFixture(kDocument) {}

private:
    // Being a static constant, the text exists before the base class constructor receives it. The
    // meter entry has no legend, and only the volume has a shadow and a hidden label, which lets
    // the tests tell these properties from their empty defaults.
    static constexpr const char* kDocument = R"json({
      "modules": {
        "ACD_PlaceholderBlock": { "parameters": { "controls": {
          "param": { "asset": "knob_placeholder", "legend": "legend_placeholder" } } } },
        "ACD_KV30Brilliant": { "parameters": { "controls": {
          "volume": { "asset": "knob_kv", "legend": "legend_volume", "shadow_asset": "shadow_volume",
                      "is_label_hidden": true },
          "level": { "asset": "slider_kv", "legend": "legend_level" },
          "meter": { "asset": "meter_kv" } } } }
      },
      "defaultKnobLayouts": {}
    })json";
};

// Parameter objects of the amp over a bridge without a device: every conversion gives "?" and 0, so the
// positions these tests see are the objects' own arithmetic.
class ParameterTest : public ::testing::Test
{
protected:
    // The default argument gives the test framework the parameterless constructor it needs, while
    // a derived fixture can pass a bridge of its own. The test's parameters then convert through
    // that bridge instead of mOwnBridge.
    explicit ParameterTest(ConnectionManager* bridge = nullptr)
        : mTranslator(bridge != nullptr ? *bridge : mOwnBridge, nullptr)
    {
    }

    // Hands out addresses of fixture members, not copies. The unit is always the fixture's amp, so
    // a test about another unit has to build its service data by hand and keep its identification
    // alive as long as the parameter.
    ParameterServiceData service(const std::string& parameterId, bool placeholder = false)
    {
        return ParameterServiceData{&mIdentification, &mAssets.get(), nullptr, parameterId, placeholder};
    }

    // With panelAssets false the knob gets no legend, shadow or label setting from the unit's
    // artwork. With placeholder true it takes the placeholder's artwork in place of the amp's,
    // whatever id is given.
    std::unique_ptr<KnobParameter> knob(zorv::KnobControlData data, const std::string& id = "volume",
                                        bool panelAssets = true, bool placeholder = false)
    {
        return std::make_unique<KnobParameter>(service(id, placeholder), data, mManager, mTranslator,
                                               panelAssets);
    }

    // The id is always "level". Tests that need the device's 0 to 10 volume scale construct their
    // slider directly.
    std::unique_ptr<SliderParameter> slider(zorv::SliderControlData data, bool panelAssets = true)
    {
        return std::make_unique<SliderParameter>(service("level"), data, mManager, mTranslator, panelAssets);
    }

    std::unique_ptr<MeterParameter> meter(const std::string& text)
    {
        return std::make_unique<MeterParameter>(service("meter"), meterControl(text), mManager, mTranslator,
                                                true);
    }

    // Declared ahead of mTranslator because members are built in declaration order and the
    // translator's constructor is given this bridge when no other is passed.
    ConnectionManager mOwnBridge;
    ParameterAssets mAssets;
    // Parameters see later changes to this object, since service() passes its address.
    IdentificationData mIdentification{NodeId("ACD_KV30Brilliant", GuitarGroupId{2}), "ACD_KV30Brilliant"};
    RecordingSignalChainManager mManager;
    Translator mTranslator;
    LogCapture mLog;
};

// The kind of value each control takes, and the display data a parameter starts from.
class BareParameter : public AbstractParameter
{
public:
    using AbstractParameter::AbstractParameter;
    // The empty override makes the abstract base constructible, so its own behaviour can be
    // checked without any that a concrete control adds.
    void handleUpdate(const zorv::DisplayDataVariant&, bool) override {}
};

// Each control kind is default-constructed, which shows that the type name depends on the kind
// alone. The starting display is a knob's "?" at 0 even for switches, cabinets and meters, so code
// reading displayData() from the base can't assume that its variant matches the control.
TEST_F(ParameterTest, TheBaseKnowsTheValueTypeOfEveryControlAndStartsFromThePlaceholderDisplay)
{
    const std::vector<std::pair<zorv::ControlDataVariant, std::string>> cases = {
        {zorv::KnobControlData{}, "float"},
        {zorv::MultiControlData{}, "int"},
        {zorv::MultiPositionKnobControlData{}, "int"},
        {zorv::TwoPositionSwitchControlData{}, "bool"},
        {zorv::ThreePositionSwitchControlData{}, "int"},
        {zorv::SliderControlData{}, "float"},
        {zorv::CabControlData{}, "string"},
        {zorv::MeterControlData{}, "float"}};
    for (const auto& [control, type] : cases) {
        const BareParameter parameter(service("volume"), control);
        EXPECT_EQ(parameter.valueType(), type) << control.index();
        EXPECT_EQ(parameter.displayData(),
                  zorv::DisplayDataVariant(zorv::KnobDisplayData{{"?", "?"}, 0.0f, ""}));
    }
    EXPECT_TRUE(AbstractParameter::isDualCabParameter(QStringLiteral("pancab2")));
    EXPECT_FALSE(AbstractParameter::isDualCabParameter(QStringLiteral("pancab")));
}

TEST_F(ParameterTest, NamesAndIdsComeFromTheServiceDataWithAFallbackForEmptyNames)
{
    // One set of names as the device data gives them, with the long and short name the parameter
    // must report.
    struct Case
    {
        zorv::DisplayNames names;
        QString name;
        QString shortName;
    };
    // The two names fall back separately: an empty long name gives "?" while its short name "VOL"
    // is kept, and the other way round. The accented name checks that UTF-8 text survives the
    // conversion to QString.
    const std::vector<Case> cases = {{{"Volume", "VOL"}, "Volume", "VOL"},
                                     {{"", ""}, "?", "?"},
                                     {{"", "VOL"}, "?", "VOL"},
                                     {{"Lautstärke", ""}, "Lautstärke", "?"}};
    for (const Case& c : cases) {
        const auto parameter = knob(knobControl(0, 10, 0.5f, c.names));
        EXPECT_EQ(parameter->getName(), c.name);
        EXPECT_EQ(parameter->getShortName(), c.shortName);
    }
    EXPECT_EQ(AbstractParameter::kFallbackParameterName, QStringLiteral("?"));

    const auto parameter = knob(knobControl(0, 10, 0.5f));
    EXPECT_EQ(parameter->id(), "volume");
    EXPECT_EQ(parameter->getParameterId(), QStringLiteral("volume"));
    EXPECT_EQ(parameter->getUnits(), QString());
    // The native unit id follows the node; the one the views read was fixed at construction.
    mIdentification.quarneId = "ACD_Other";
    EXPECT_EQ(parameter->quarneId(), "ACD_Other");
    EXPECT_EQ(parameter->getQuarneId(), QStringLiteral("ACD_KV30Brilliant"));
}

TEST_F(ParameterTest, ArtworkComesFromTheUnitThePlaceholderOrTheCabinetSettings)
{
    const auto panel = knob(knobControl(0, 10, 0.5f));
    EXPECT_EQ(panel->getLegend(), QUrl("qrc:/assets/legends/legend_volume"));
    EXPECT_EQ(panel->getShadow(), QUrl("qrc:/assets/legends/shadow_volume"));
    EXPECT_TRUE(panel->isLabelHidden());
    EXPECT_EQ(panel->getControl(), QUrl("qrc:/assets/parameters/knob_kv_00"));

    // Without panel artwork only the control image is computed, and it is never announced.
    const auto plain = knob(knobControl(0, 10, 0.5f), "volume", false);
    EXPECT_EQ(plain->getLegend(), QUrl());
    EXPECT_EQ(plain->getShadow(), QUrl());
    EXPECT_FALSE(plain->isLabelHidden());
    EXPECT_EQ(plain->getControl(), QUrl("qrc:/assets/parameters/knob_kv_00"));
    // The spy starts after construction, so it would count just an announcement caused by the move
    // to 5.
    QSignalSpy plainControl(plain.get(), &AbstractRegularParameter::controlChanged);
    plain->setPosition(5.0f);
    EXPECT_EQ(plainControl.count(), 0);

    const auto placeholder = knob(knobControl(0, 10, 0.5f), "volume", true, true);
    EXPECT_EQ(placeholder->uiQuarneId(), AssetsProvider::kPlaceholderBlockId);
    EXPECT_EQ(placeholder->uiParameterId(), AssetsProvider::kPlaceholderParameterId);
    EXPECT_EQ(placeholder->getLegend(), QUrl("qrc:/assets/legends/legend_placeholder"));
    EXPECT_EQ(placeholder->getControl(), QUrl("qrc:/assets/parameters/knob_placeholder_00"));

    // The dual cabinet's blend and pan knobs always wear the cabinet-settings artwork.
    const auto blend = knob(knobControl(0, 10, 0.5f), "dualcabblend", false);
    // This knob was built without panel artwork and for an id that the assets document doesn't
    // list, yet it has a legend and announces its image. The dual-cabinet ids therefore take
    // precedence over the panelAssets flag.
    EXPECT_EQ(blend->getLegend(), QUrl("qrc:/assets/legends/clock_dot_1_2"));
    EXPECT_EQ(blend->getControl(), QUrl("qrc:/assets/parameters/knob_mixer_silver_00"));
    QSignalSpy blendControl(blend.get(), &AbstractRegularParameter::controlChanged);
    blend->setPosition(5.0f);
    EXPECT_EQ(blendControl.count(), 1);

    // A slider has a single image, so its URL carries no frame number such as the knob's "_00".
    // Without panel artwork it has no image at all, whereas a knob still computes one.
    EXPECT_EQ(slider(sliderControl(0, 10, 1))->getControl(), QUrl("qrc:/assets/parameters/slider_kv"));
    EXPECT_EQ(slider(sliderControl(0, 10, 1), false)->getControl(), QUrl());
}

TEST_F(ParameterTest, KnobPositionsSnapToTheStepGridAndUnchangedPositionsSendNothing)
{
    struct Case
    {
        float from;
        float to;
        float expected; // negative: nothing changes
    };
    // The -0.3 row shows the order of the checks: the snapped -0.5 differs from the current 0, so
    // it counts as a change, and clamping then brings it back to 0. One position signal and one
    // request go out although the position ends where it began. The 2.50004 row snaps to 2.5,
    // equals the current position and sends nothing.
    const std::vector<Case> cases = {
        {0.0f, 2.74f, 2.5f},     {0.0f, 2.9999f, 2.5f}, {0.0f, 2.99996f, 3.0f}, {2.5f, 2.5f, -1.0f},
        {2.5f, 2.50004f, -1.0f}, {0.0f, -0.3f, 0.0f}, // snaps to -0.5, then clamped, still sent
        {0.0f, 12.0f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const auto parameter = knob(knobControl(0, 10, 0.5f));
        // A new knob already rests at 0. Other starting points are set before the spies exist, so
        // the preparatory move isn't counted.
        if (c.from != 0.0f) {
            parameter->setPosition(c.from);
        }
        ASSERT_EQ(parameter->getPosition(), c.from);
        QSignalSpy positions(parameter.get(), &ContinuousParameter::positionChanged);
        QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);
        parameter->setPosition(c.to);
        // A negative value can serve as the marker because the range starts at 0, so no real
        // result is below it.
        if (c.expected < 0.0f) {
            EXPECT_EQ(positions.count(), 0);
            EXPECT_EQ(requests.count(), 0);
            EXPECT_EQ(parameter->getPosition(), c.from);
            continue;
        }
        ASSERT_EQ(positions.count(), 1);
        EXPECT_EQ(positions.at(0).at(0).toFloat(), c.expected);
        EXPECT_EQ(parameter->getPosition(), c.expected);
        ASSERT_EQ(requests.count(), 1);
        // Without a device the position of any display value is 0 and its text "?".
        EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::KnobDisplayData{{"", ""}, 0.0f, ""}));
        EXPECT_EQ(parameter->getValue(), QStringLiteral("?"));
    }
}

// The slider's range includes 0, so a failed conversion's 0 would pass as a valid default there.
// The expected -12 shows that the minimum itself is used.
TEST_F(ParameterTest, WithoutADeviceTheDefaultIsTheRangeMinimum)
{
    EXPECT_EQ(knob(knobControl(0, 10, 0.5f))->getDefaultPosition(), 0.0f);
    EXPECT_EQ(knob(knobControl(20, 500, 1))->getDefaultPosition(), 20.0f);
    EXPECT_EQ(slider(sliderControl(-12, 12, 0.5f))->property("defaultPosition").toFloat(), -12.0f);
}

TEST_F(ParameterTest, SlidersClampWithoutSnappingAndIgnoreFuzzilyEqualPositions)
{
    const auto parameter = slider(sliderControl(0, 10, 0.5f));
    parameter->setPosition(4.0f);
    ASSERT_EQ(parameter->getPosition(), 4.0f);
    const auto events = recordOrder(*parameter);
    QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);

    parameter->setPosition(4.00001f);
    EXPECT_EQ(parameter->getPosition(), 4.0f);
    EXPECT_EQ(*events, Strings());

    parameter->setPosition(12.0f);
    EXPECT_EQ(parameter->getPosition(), 10.0f);
    parameter->setPosition(3.3f);
    EXPECT_EQ(parameter->getPosition(), 3.3f);
    EXPECT_EQ(*events, (Strings{"position", "value", "request", "position", "value", "request"}));
    ASSERT_EQ(requests.count(), 2);
    // Index 5 is the slider alternative of the display variant. A request has to carry the
    // control's own kind, as updates of another kind are refused.
    EXPECT_EQ(requested(requests).index(), 5u);
}

TEST_F(ParameterTest, FastEncoderTurnsMoveFurtherUpToAHundredthOfTheStepCount)
{
    // The steps are signed, negative for a turn to the left, and moved is the resulting change
    // from the middle of the range, with the same sign.
    struct Case
    {
        float min;
        float max;
        float steps;
        std::chrono::microseconds elapsed;
        float moved;
    };
    // Over 20 to 20000 the cap is 19980 / 100 = 199.8. One step after 100 us reaches it and moves
    // 199, the whole part. Three steps after 10 ms get a factor of about 2.59 and move 7 of 7.77.
    // To the left the result is -7, not -8, so the travel is cut towards zero before it meets the
    // grid; from 10010, rounding 10002.23 down would give 10002. Over 0 to 100 the cap is 1, so
    // fast turns gain nothing.
    const std::vector<Case> cases = {
        {20, 20000, 1, 1s, 1},    {20, 20000, 1, 5ms, 1},    {20, 20000, 3, 10ms, 7},
        {20, 20000, 1, 1ms, 100}, {20, 20000, -3, 10ms, -7}, {20, 20000, 1, 100us, 199},
        {0, 100, 5, 100us, 5},    {0, 100, -5, 1us, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps after " + std::to_string(c.elapsed.count()) + " us");
        const auto parameter = knob(knobControl(c.min, c.max, 1));
        const float start = (c.min + c.max) / 2.0f;
        parameter->setPosition(start);
        auto now = std::chrono::steady_clock::time_point();
        // The lambda reads now by reference, so advancing it afterwards is what the parameter sees
        // as elapsed time. The result doesn't depend on how fast the test runs.
        parameter->setClock([&now] { return now; });
        now += c.elapsed;
        parameter->setPositionWithAcceleration(c.steps);
        EXPECT_EQ(parameter->getPosition(), start + c.moved);
    }

    // The factor is 0.54 * 1.6865^(steps per second / 100). One step in 5 ms is 200 per second,
    // hence the exponent 2 and about 1.54. Three steps in 10 ms are 300 per second and give 2.59.
    EXPECT_FLOAT_EQ(ContinuousParameter::getAccelerationMultiplier(1, 0.005, 19980),
                    0.54f * std::pow(1.6865f, 2.0f));
    EXPECT_NEAR(ContinuousParameter::getAccelerationMultiplier(3, 0.01, 19980), 2.590f, 0.001f);
    EXPECT_NEAR(ContinuousParameter::getAccelerationMultiplier(1, 0.001, 19980), 100.52f, 0.01f);
    EXPECT_FLOAT_EQ(ContinuousParameter::getAccelerationMultiplier(1, 0.0001, 19980), 199.8f);
    // A range of 50 would cap the factor at 0.5, but the lower bound of 1 wins, so a turn is never
    // slowed below its own step count. The next case meets the same bound from the formula: 1 /
    // 0.0085 is about 118 steps per second, which gives just under 1.
    EXPECT_FLOAT_EQ(ContinuousParameter::getAccelerationMultiplier(1, 0.0001, 50), 1.0f);
    EXPECT_FLOAT_EQ(ContinuousParameter::getAccelerationMultiplier(1, 0.0085, 19980), 1.0f);
}

// After an echo, displayData() holds the device's version while the position and text stay as they
// were. The two can differ, so what is shown must be read from getPosition() and getValue().
TEST_F(ParameterTest, TheEchoOfALocalChangeIsOnlyStored)
{
    const auto parameter = knob(knobControl(0, 10, 0.5f));
    const auto events = recordOrder(*parameter);
    const zorv::DisplayDataVariant echo = knobDisplay("7.5", 0.75f);
    parameter->handleUpdate(echo, true);
    EXPECT_EQ(*events, Strings());
    EXPECT_EQ(parameter->getPosition(), 0.0f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("0.0"));
    EXPECT_EQ(parameter->displayData(), echo);
}

TEST_F(ParameterTest, UpdatesOfAnotherKindAreLoggedAndRefused)
{
    const auto knobParameter = knob(knobControl(0, 10, 0.5f));
    const auto sliderParameter = slider(sliderControl(0, 10, 0.5f));
    const auto meterParameter = meter("-6");
    const auto knobEvents = recordOrder(*knobParameter);
    const auto sliderEvents = recordOrder(*sliderParameter);
    const auto meterEvents = recordOrder(*meterParameter);
    // Discards whatever construction logged, so the next take() holds just the lines from the
    // three updates.
    mLog.take();

    const zorv::DisplayDataVariant multi = zorv::MultiDisplayData{{"Mid", "Mid"}, 1};
    const zorv::DisplayDataVariant knobData = knobDisplay("7.5", 0.75f);
    knobParameter->handleUpdate(multi, false);
    sliderParameter->handleUpdate(knobData, false);
    meterParameter->handleUpdate(knobData, false);
    // Two lines for three refused updates: the knob and the slider warn, and the meter refuses
    // without a word. The numbers are variant indexes, so reordering the alternatives of
    // zorv::DisplayDataVariant changes these texts.
    EXPECT_EQ(
        mLog.take(),
        (Lines{{spdlog::level::warn,
                "Knob: The received update doesn't match the parameter type: zorv::DisplayDataVariant "
                "index is 1 but 0 is expected",
                "Backend"},
               {spdlog::level::warn,
                "Slider: The received update doesn't match the parameter type: zorv::DisplayDataVariant "
                "index is 0 but 5 is expected",
                "Backend"}}));
    EXPECT_EQ(*knobEvents, Strings());
    EXPECT_EQ(*sliderEvents, Strings());
    EXPECT_EQ(*meterEvents, Strings());
    EXPECT_EQ(meterParameter->getPosition(), -6.0f);
    // Only the stored display data moves on.
    EXPECT_EQ(knobParameter->displayData(), multi);
    // The data is stored even though it is refused, so displayData() may hold a kind that doesn't
    // belong to the control.
    EXPECT_EQ(meterParameter->displayData(), knobData);
}

TEST_F(ParameterTest, MetersShowTheReportedLevelOnTheirUnevenFrameScale)
{
    const auto parameter = meter("-6");
    EXPECT_EQ(parameter->getPosition(), -6.0f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("-6"));
    EXPECT_EQ(parameter->getUnits(), QStringLiteral("dB"));
    // On an even scale from -20 to 3, the level -6 would be 14 / 23 of the way, about frame 60.
    // The meter's artwork puts it at 34, leaving more frames to the upper end.
    EXPECT_EQ(parameter->currKnobAssetIndex(), 34);
    EXPECT_EQ(parameter->getControl(), QUrl("qrc:/assets/parameters/meter_kv_34"));

    struct Case
    {
        std::string text;
        float level;
        int frame;
    };
    // Levels outside the scale keep their number and only the frame is limited: -25 stays -25 at
    // frame 0, and 4 stays 4 at frame 100. Text that isn't a number is shown as it is but counts
    // as level 0, which is frame 72.
    const std::vector<Case> cases = {{"-25", -25.0f, 0}, {"-12.5", -12.5f, 13}, {"0.5", 0.5f, 77},
                                     {"2.5", 2.5f, 96},  {"4", 4.0f, 100},      {"-20", -20.0f, 0},
                                     {"nan?", 0.0f, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto events = recordOrder(*parameter);
        // A meter has no local changes of its own: an echo moves it too.
        parameter->handleUpdate(zorv::MeterDisplayData{{c.text, c.text}, 0.0f, "dB"}, true);
        EXPECT_EQ(parameter->getPosition(), c.level);
        EXPECT_EQ(parameter->getValue(), QString::fromStdString(c.text));
        EXPECT_EQ(parameter->currKnobAssetIndex(), c.frame);
        EXPECT_EQ(*events, (Strings{"control", "value", "position"}));
        // Detaches this round's recorder, so recorders don't pile up on the one meter that serves
        // all the cases.
        parameter->disconnect();
    }
}

TEST_F(ParameterTest, MetersRefuseInput)
{
    const auto parameter = meter("-6");
    const auto events = recordOrder(*parameter);
    mLog.take();
    parameter->setPosition(1.0f);
    parameter->setPositionWithAcceleration(3.0f);
    // Writing the property from a view ends in the same setter, so it is refused with the same
    // warning as the direct call.
    parameter->setProperty("position", 2.0f);
    EXPECT_EQ(mLog.take(),
              (Lines{{spdlog::level::warn, "MeterParameter::setPosition should not be called.", "Backend"},
                     {spdlog::level::warn,
                      "MeterParameter::setPositionWithAcceleration should not be called.", "Backend"},
                     {spdlog::level::warn, "MeterParameter::setPosition should not be called.", "Backend"}}));
    EXPECT_EQ(parameter->getPosition(), -6.0f);
    EXPECT_EQ(*events, Strings());
}

// A wire value skips the display path: it reaches the manager as a float with its node, unit and
// parameter id, and no update request is raised. The position stays at 0 until the device reports
// something. The group with index 2 appears as "G3" in the recorded node name.
TEST_F(ParameterTest, WireValuesGoStraightToTheDeviceAndChangeNothingHere)
{
    const auto parameter = knob(knobControl(0, 10, 0.5f));
    const auto events = recordOrder(*parameter);
    parameter->setWireValue(NodeId("ACD_KV30Brilliant", GuitarGroupId{2}), 0.75f);
    ASSERT_EQ(mManager.floatWireChanges.size(), 1u);
    EXPECT_EQ(mManager.floatWireChanges[0],
              RecordingSignalChainManager::WireChange("G3", "ACD_KV30Brilliant", "volume", 0.75f));
    EXPECT_EQ(mManager.otherWireChanges, 0);
    EXPECT_EQ(*events, Strings());
    EXPECT_EQ(parameter->getPosition(), 0.0f);
}

TEST_F(ParameterTest, TheViewsCanNameEveryTypeButCreateNone)
{
    // Has to run before the component is compiled, as the import and the type names are resolved
    // then.
    registerParameterQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.Parameters 1.0
        QtObject {
            property AbstractParameter parameter: null
            property AbstractRegularParameter regular: null
            property ContinuousParameter continuous: null
            property KnobParameter knob: null
            property SliderParameter slider: null
            property MeterParameter meter: null
        })",
                      QUrl());
    // The caller owns what create() returns. The object is declared after the engine and the
    // component, so it is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();

    QQmlComponent creating(&engine);
    creating.setData("import com.quarne.Parameters 1.0\nKnobParameter {}", QUrl());
    // The type resolves but can't be instantiated from QML, so the component fails at compilation
    // and create() isn't needed to see it.
    EXPECT_TRUE(creating.isError());
}

// The same objects over the simulated device, whose catalogue shows the amp's volume 0 to 10 over the
// knob's travel: positions, texts and requests are the device's own.
class ParameterWithDeviceTest : public ParameterTest
{
protected:
    // One device serves every test of the suite, so anything a test changed in it would still be
    // there for the next one. The framework calls this before it constructs the first fixture,
    // which is why the constructor below can use the pointer without a check.
    static void SetUpTestSuite() { sDevice = new SimulatedDevice(); }
    static void TearDownTestSuite()
    {
        delete sDevice;
        sDevice = nullptr;
    }

    ParameterWithDeviceTest() : ParameterTest(&sDevice->manager()) {}

    inline static SimulatedDevice* sDevice = nullptr;
};

// On the 0 to 10 scale, position 7.5 becomes 0.75, returns as 7.5 and reads "7.5". The image frame
// is the normalized position in hundredths, so 5.0 gives frame 50.
TEST_F(ParameterWithDeviceTest, PositionsAndNormalizedPositionsRoundTrip)
{
    const auto parameter = knob(knobControl(0, 10, 0.5f, {"Volume", "VOL"}, knobDisplay("5.0", 0.5f)));
    EXPECT_EQ(parameter->getPosition(), 5.0f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("5.0"));
    EXPECT_EQ(parameter->currKnobAssetIndex(), 50);
    EXPECT_EQ(parameter->getControl(), QUrl("qrc:/assets/parameters/knob_kv_50"));

    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "0.0"}, {2.5f, "2.5"}, {7.5f, "7.5"}, {10.0f, "10.0"}};
    for (const auto& [position, text] : cases) {
        const float normalized = parameter->normalizedPosition(position);
        EXPECT_FLOAT_EQ(normalized, position / 10.0f);
        EXPECT_FLOAT_EQ(parameter->positionFromNormalized(normalized), position);
        EXPECT_EQ(parameter->normalizedPositionToDisplayValue(normalized).toStdString(), text);
    }
    // Out of range on either side reads as the nearest end.
    EXPECT_FLOAT_EQ(parameter->normalizedPosition(14.0f), 1.0f);
    EXPECT_FLOAT_EQ(parameter->normalizedPosition(-3.0f), 0.0f);
}

TEST_F(ParameterWithDeviceTest, AUsersTurnShowsAtOnceAndRequestsTheNormalizedPosition)
{
    const auto parameter = knob(knobControl(0, 10, 0.5f, {"Volume", "VOL"}, knobDisplay("5.0", 0.5f)));
    const auto events = recordOrder(*parameter);
    QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);
    QSignalSpy values(parameter.get(), &AbstractRegularParameter::valueChanged);

    // Goes through the property, as a view's binding would. 2.6 is snapped to 2.5, which gives the
    // text "2.5", frame 25 and a request for 0.25. The request's text and unit stay empty, because
    // the position alone says what is wanted.
    parameter->setProperty("position", 2.6f);
    EXPECT_EQ(parameter->getPosition(), 2.5f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("2.5"));
    EXPECT_EQ(values.at(0).at(0).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(parameter->getControl(), QUrl("qrc:/assets/parameters/knob_kv_25"));
    // A local turn announces the position first and the request last, so by the time the request
    // goes out the view has been told everything. A change from elsewhere runs the other way, with
    // the position last and no request, which would send the device its own value back.
    EXPECT_EQ(*events, (Strings{"position", "value", "control", "request"}));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::KnobDisplayData{{"", ""}, 0.25f, ""}));

    // The device's echo of that change is skipped; a change from elsewhere moves the knob.
    events->clear();
    parameter->handleUpdate(knobDisplay("2.5", 0.25f), true);
    parameter->handleUpdate(knobDisplay("7.5", 0.75f), false);
    EXPECT_EQ(parameter->getPosition(), 7.5f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("7.5"));
    EXPECT_EQ(*events, (Strings{"control", "value", "position"}));
    // The same position with another text changes nothing.
    events->clear();
    // An update is compared by position, not by text, so a new text at an unchanged position is
    // not shown.
    parameter->handleUpdate(knobDisplay("seven and a half", 0.75f), false);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("7.5"));
    EXPECT_EQ(*events, Strings());
}

// The text beside a control is the value with its unit; a value without a unit stays the bare number, and
// one not placed keeps its "?". (The views' tests follow it through turns and the device's reports.)
TEST_F(ParameterTest, TheDisplayTextCarriesTheUnit)
{
    zorv::KnobDisplayData cut = knobDisplay("260", 0.5f);
    cut.units = "Hz";
    const auto lowCut = knob(knobControl(20, 500, 1, {"Low Cut", "LCUT"}, cut), "hpf");
    EXPECT_EQ(lowCut->getValue(), QStringLiteral("260"));
    EXPECT_EQ(lowCut->property("displayText").toString(), QStringLiteral("260 Hz"));

    const auto volume = knob(knobControl(0, 10, 0.5f, {"Volume", "VOL"}, knobDisplay("5.0", 0.5f)));
    EXPECT_EQ(volume->property("displayText").toString(), QStringLiteral("5.0"));
    const auto level = slider(sliderControl(-60, 0, 1));
    EXPECT_EQ(level->property("displayText").toString(), QStringLiteral("0.0 dB"));
    // The unit is given here and still left out: "? dB" would look like a reading.
    const auto unknown = knob(knobControl(0, 10, 0.5f, {"Volume", "VOL"}, zorv::KnobDisplayData{{"?", "?"}, 0.0f, "dB"}));
    EXPECT_EQ(unknown->property("displayText").toString(), QStringLiteral("?"));
}

// A turn shows at once and stays: the device library drops the device's report of a change made here, so
// its own echo is all that comes back, and that moves nothing. The device's refusal names no parameter:
// only its account of the preset, asked for after the refusal, moves a control back, and the control then
// says so until the next turn or report. A control the account leaves where it is says nothing.
TEST_F(ParameterWithDeviceTest, ATurnStaysUntilTheDevicesAccountMovesItBack)
{
    const auto parameter = knob(knobControl(0, 10, 0.5f, {"Volume", "VOL"}, knobDisplay("5.0", 0.5f)));
    QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);

    parameter->setPosition(2.5f);
    parameter->handleUpdate(knobDisplay("2.5", 0.25f), true);
    EXPECT_EQ(parameter->getPosition(), 2.5f);
    EXPECT_FALSE(parameter->isRefused());
    EXPECT_FALSE(parameter->metaObject()->indexOfProperty("pending") >= 0) << "nothing can confirm a turn";

    // The device took the turn: its account holds it.
    QSignalSpy positions(parameter.get(), &ContinuousParameter::positionChanged);
    QSignalSpy refused(parameter.get(), &ContinuousParameter::refusedChanged);
    // The flag is true here as in the refusals below, yet no note appears, because the account
    // agrees with the current position. It takes both the flag and an actual move to mark the
    // control as refused.
    parameter->handleDeviceAccount(knobDisplay("2.5", 0.25f), true);
    EXPECT_EQ(parameter->getPosition(), 2.5f);
    EXPECT_FALSE(parameter->isRefused());
    EXPECT_EQ(positions.count(), 0);
    EXPECT_EQ(refused.count(), 0);

    // Turned twice more, and the device kept the first turn only.
    parameter->setPosition(7.5f);
    parameter->setPosition(8.0f);
    positions.clear();
    parameter->handleDeviceAccount(knobDisplay("2.5", 0.25f), true);
    EXPECT_TRUE(parameter->isRefused());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(parameter->getPosition(), 2.5f) << "what the device holds, not what came before the turns";
    EXPECT_EQ(parameter->getValue(), QStringLiteral("2.5"));
    EXPECT_EQ(positions.count(), 1);
    // The three requests are the turns to 2.5, 7.5 and 8.0. A fourth would mean that applying the
    // account had been treated as a local change.
    EXPECT_EQ(requests.count(), 3) << "taking the account asks the device for nothing";
    EXPECT_EQ(parameter->getControl(), QUrl("qrc:/assets/parameters/knob_kv_25"));

    // The next turn takes the note away, and so does the device's next report.
    parameter->setPosition(4.0f);
    EXPECT_FALSE(parameter->isRefused());
    parameter->handleDeviceAccount(knobDisplay("6.0", 0.6f), true);
    EXPECT_EQ(parameter->getPosition(), 6.0f);
    EXPECT_TRUE(parameter->isRefused());
    // The report repeats the position already shown, and still clears the note. Clearing must
    // therefore not depend on the check that ignores updates with an unchanged position.
    parameter->handleUpdate(knobDisplay("6.0", 0.6f), false);
    EXPECT_FALSE(parameter->isRefused());

    const auto level = std::make_unique<SliderParameter>(service("volume"), sliderControl(0, 10, 0.5f), mManager,
                                                         mTranslator, true);
    const float before = level->getPosition();
    // Taken as a copy before the turn, because the echo further down replaces the stored display
    // data even though it moves nothing.
    const zorv::DisplayDataVariant held = level->displayData();
    level->setPosition(2.5f);
    level->handleUpdate(zorv::SliderDisplayData{{"2.5", "2.5"}, 0.25f, "dB"}, true);
    EXPECT_EQ(level->getPosition(), 2.5f);
    level->handleDeviceAccount(held, true);
    EXPECT_TRUE(level->isRefused());
    EXPECT_EQ(level->getPosition(), before);
}

// The notes stand only where the user acted: an account that moves a control nobody changed here sets it
// without a word; a refusal said stays said through the answers to later refusals, until the next turn; an
// account that never comes leaves "not confirmed" on a control changed here since the device's last word.
TEST_F(ParameterWithDeviceTest, TheNotesStandOnlyWhereTheUserActed)
{
    const auto parameter = knob(knobControl(0, 10, 0.5f, {"Volume", "VOL"}, knobDisplay("5.0", 0.5f)));
    QSignalSpy refused(parameter.get(), &ContinuousParameter::refusedChanged);

    // The control moves from 5.0 to 2.5, but with the flag false the move is silent.
    parameter->handleDeviceAccount(knobDisplay("2.5", 0.25f), false);
    EXPECT_EQ(parameter->getPosition(), 2.5f) << "the device's value";
    EXPECT_FALSE(parameter->isRefused()) << "nobody turned it here";

    parameter->setPosition(8.0f);
    parameter->handleDeviceAccount(knobDisplay("2.5", 0.25f), true);
    EXPECT_TRUE(parameter->isRefused());
    parameter->handleDeviceAccount(knobDisplay("2.5", 0.25f), false);
    parameter->handleDeviceAccount(knobDisplay("2.5", 0.25f), true);
    EXPECT_TRUE(parameter->isRefused()) << "later answers leave the note standing";
    EXPECT_EQ(refused.count(), 1) << "said once";

    // The refusal note still stands here, but the last account has settled the position, so there
    // is no open change left to call unconfirmed.
    parameter->handleAccountNotConfirmed();
    EXPECT_FALSE(parameter->isUnconfirmed()) << "nothing changed here since the device's word";
    parameter->setPosition(7.0f);
    EXPECT_FALSE(parameter->isRefused());
    // Unlike a refusal, this leaves the position at 7.0: nothing has said what the device holds,
    // so there is no value to go back to.
    parameter->handleAccountNotConfirmed();
    EXPECT_TRUE(parameter->isUnconfirmed());
    EXPECT_EQ(parameter->getPosition(), 7.0f) << "what was sent";
    parameter->handleUpdate(knobDisplay("6.0", 0.6f), false);
    EXPECT_FALSE(parameter->isUnconfirmed()) << "the device's report is its word";
}

// A reset puts a control where a freshly inserted unit starts: the middle of the range the unit stores, in
// the display's numbers. A tone stored in Hz from 500 to 8000 starts at 4250 Hz, which its knob's taper
// puts well away from the middle of the knob's travel.
TEST_F(ParameterWithDeviceTest, TheDefaultIsTheMiddleOfTheRangeTheUnitStores)
{
    const auto volume = knob(knobControl(0, 10, 0.1f, {"Volume", "VOL"}, knobDisplay("2.5", 0.25f)));
    EXPECT_FLOAT_EQ(volume->property("defaultPosition").toFloat(), 5.0f);
    QSignalSpy requests(volume.get(), &AbstractParameter::updateRequested);
    // Resets the way a view would, by writing the default into the position property, so a reset
    // sends one request like an ordinary turn.
    volume->setProperty("position", volume->property("defaultPosition"));
    // Compared with a tolerance because the step 0.1 has no exact float form, so a multiple of it
    // may be off in the last digit.
    EXPECT_FLOAT_EQ(volume->getPosition(), 5.0f);
    EXPECT_EQ(volume->getValue(), QStringLiteral("5.0"));
    ASSERT_EQ(requests.count(), 1);

    // A local identification, because service() always names the amp. The parameter keeps its
    // address, so it has to be declared first and live longer.
    const IdentificationData booster{NodeId("ACD_WDQBooster", GuitarGroupId{0}), "ACD_WDQBooster"};
    const KnobParameter tone(ParameterServiceData{&booster, &mAssets.get(), nullptr, "tone", false},
                             zorv::KnobControlData{{500, 8000, 1}, {{"500", "500"}, 0.0f, "Hz"}, {"Tone", "TONE"}},
                             mManager, mTranslator, true);
    EXPECT_FLOAT_EQ(tone.getDefaultPosition(), 4250.0f);
    // A straight scale would put 4250 at (4250 - 500) / 7500 = 0.5 exactly. The distance from 0.5
    // shows that the default is taken in stored units and not from the middle of the knob's
    // travel.
    EXPECT_GT(std::fabs(tone.normalizedPosition(tone.getDefaultPosition()) - 0.5f), 0.05f);
}

// Values kept as wire values elsewhere (a pedal's heel and toe) are typed and shown in the knob's unit, through
// the catalogue's translation; a value outside the range gives no wire value and says why.
TEST_F(ParameterWithDeviceTest, TypedValuesInTheDisplayUnitBecomeWireValuesAndBack)
{
    const IdentificationData delay{NodeId("ACD_BoilerPlateMono", GuitarGroupId{0}), "ACD_BoilerPlateMono"};
    const KnobParameter lowCut(ParameterServiceData{&delay, &mAssets.get(), nullptr, "lowcut", false},
                               zorv::KnobControlData{{20, 1000, 1}, {{"20", "20"}, 0.0f, "Hz"}, {"Low Cut", "LOCUT"}},
                               mManager, mTranslator, true);
    EXPECT_EQ(lowCut.rangeText().toStdString(), "20 to 1000 Hz");
    // The unit may be typed or left out, and both ends of the range are allowed.
    for (const char* typed : {"20", "250", "250 Hz", "1000"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(lowCut.typedValueProblem(typed).isEmpty());
        const QVariant wire = lowCut.wireValueOfTypedValue(typed);
        ASSERT_TRUE(wire.isValid());
        const QString shown = lowCut.displayTextOfWireValue(wire);
        // toFloat() gives 0 for text with a unit behind the number, so this also requires the
        // shown text to be a bare number. The typed text may carry " Hz", which is removed before
        // comparing.
        EXPECT_EQ(shown.toFloat(), QString(typed).remove(" Hz").toFloat()) << shown.toStdString();
    }
    EXPECT_EQ(lowCut.typedValueProblem("1001").toStdString(),
              "1001 Hz is outside the parameter's range, 20 to 1000 Hz.");
    EXPECT_FALSE(lowCut.wireValueOfTypedValue("1001").isValid());
    // The number is in range, but the unit isn't the parameter's. It is rejected, not read as 250
    // Hz.
    EXPECT_FALSE(lowCut.wireValueOfTypedValue("250 ms").isValid());
    // An invalid QVariant is what a failed conversion returns, so passing it on gives an empty
    // text and not a misleading 0.
    EXPECT_TRUE(lowCut.displayTextOfWireValue(QVariant()).isEmpty());
}

TEST_F(ParameterWithDeviceTest, SlidersFollowTheDeviceWithoutTouchingTheirImage)
{
    const auto parameter = std::make_unique<SliderParameter>(service("volume"), sliderControl(0, 10, 0.5f),
                                                             mManager, mTranslator, true);
    const auto events = recordOrder(*parameter);
    QSignalSpy requests(parameter.get(), &AbstractParameter::updateRequested);

    parameter->setPosition(2.5f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("2.5"));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requested(requests), zorv::DisplayDataVariant(zorv::SliderDisplayData{{"", ""}, 0.25f, ""}));

    events->clear();
    parameter->handleUpdate(zorv::SliderDisplayData{{"2.5", "2.5"}, 0.25f, "dB"}, true);
    // This echo carries a different value, 9.0, and is ignored all the same: the flag alone
    // decides, not a comparison with what was sent. An echo that arrives late can't pull the
    // slider away from the user's latest position.
    parameter->handleUpdate(zorv::SliderDisplayData{{"9.0", "9.0"}, 0.9f, "dB"}, true);
    EXPECT_EQ(parameter->getPosition(), 2.5f);
    EXPECT_EQ(*events, Strings());
    parameter->handleUpdate(zorv::SliderDisplayData{{"7.5", "7.5"}, 0.75f, "dB"}, false);
    EXPECT_EQ(parameter->getPosition(), 7.5f);
    EXPECT_EQ(parameter->getValue(), QStringLiteral("7.5"));
    // A slider announces the position before the text for a device's change, the reverse of a
    // knob, and "control" is missing because its image is the same at every position.
    EXPECT_EQ(*events, (Strings{"position", "value"}));
}

} // namespace
