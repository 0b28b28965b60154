/*
 * Checks how turning an encoder becomes whole steps of a parameter, and how the parameter's name
 * and value reach the screen. Angles gather in the item until a short window ends; the sum is then
 * divided by the step size, the whole steps go to the parameter as one request, and the rest stays
 * for the next burst. Tests therefore wait for the pending turn to finish before they read a
 * result. The step size follows from the bound parameter's range, so binding comes before turning.
 * Screen output is read as command lines from a recording connector.
 */
#include "front-panel/ParameterControlFrontPanelItem.h"

#include "front-panel/tests/RecordingFrontPanelConnector.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/tests/ParametersModelFixture.h"
#include "signal-chain/tests/RequestedDisplayData.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Item = ParameterControlFrontPanelItem;

constexpr const char* kAssets = R"json({ "modules": {}, "defaultKnobLayouts": {} })json";
// A second kind of unit, needed because its "key" list keeps the case of its text while the
// pedal's is put in capitals.
const NodeKind kShifter{"pitch shifter", NodeCategory::Modulation, "ACD_DiatonicPitchShifter",
                        NodeUiModel::Pedal};

// A knob from 0 to max that starts at position 0, so the expected positions below equal the number
// of steps turned.
zorv::ParameterData knob(const std::string& id, float max, float step = 1.0f)
{
    return {id, zorv::KnobControlData{{0, max, step}, {{"1.0", "1.0"}, 0.0f, ""}, {"Gain", "Gain"}}};
}

// Entry 1 is the selected one and carries the shown text; the others are "v0", "v2" and so on.
// Starting at 1 leaves room to move in both directions.
zorv::ParameterData list(const std::string& id, int count, const std::string& shown = "Low")
{
    std::vector<zorv::DisplayNames> items;
    for (int n = 0; n < count; ++n) {
        items.push_back({n == 1 ? shown : "v" + std::to_string(n), "lo"});
    }
    return {id, zorv::MultiControlData{items, {{shown, "lo"}, 1}, {"Mode", "Mode"}}};
}

// The item on footswitch control 1 of a connected panel, with parameters of a unit made on demand.
class ParameterControlFrontPanelItemTest : public ::testing::Test, public ParametersModelFixture
{
protected:
    ParameterControlFrontPanelItemTest() : ParametersModelFixture(kAssets)
    {
        // The order matters: the panel has no controls until the connected report, so the item is
        // attached after it. The final take() drops what the setup sent, and tests start from an
        // empty record.
        panel.setupConnections(&connector);
        emit connector.connectedReport(true);
        item.setFrontPanel(&panel);
        item.setIdentifier(AbstractFrontPanelItem::Footswitch1);
        connector.take();
    }

    AbstractRegularParameter* parameter(std::vector<zorv::ParameterData> controls, const std::string& id,
                                        const NodeKind& kind = kPedal)
    {
        // Makes a unit of the given kind, fills it with the controls and looks one up by id. The
        // parameter belongs to the fixture's node and is gone once mNode is reset.
        ParametersModel& model = make(kind);
        model.setParameters(std::move(controls));
        return model.parameterById(id);
    }

    // Turns as one burst and waits for the burst's window to end.
    void turn(const std::vector<int>& angles)
    {
        // The angles are emitted without returning to the event loop, so they fall into one
        // window. Waiting runs the loop until that window closes.
        for (int angle : angles) {
            emit item.turned(angle);
        }
        // A failed ASSERT leaves this function but not the test that called it; the test is marked
        // as failed and goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !item.turnPending(); }, 5000));
    }

    LogCapture log;
    // Connector, panel and item are declared in the order they depend on each other, so they are
    // destroyed the other way round: item, panel, connector.
    RecordingFrontPanelConnector connector;
    FrontPanel panel;
    Item item;
};

TEST_F(ParameterControlFrontPanelItemTest, TheStepSizeSpreadsAFullTurnOverTheRangeWithinBounds)
{
    // A full turn of 360 is divided by the number of steps and kept between 2 and 60. Ten steps
    // give 36, a hundred give 3.6, rounded to 4, and a thousand give 0.36, raised to 2. A zero
    // step counts as endlessly many steps and gives 2; an empty range gives 60. A list divides by
    // its entries, 360 / 8 = 45. A meter cannot be turned and has no step size.
    const struct
    {
        const char* name;
        zorv::ParameterData control;
        int stepSize;
    } cases[] = {
        {"knob of 10 steps", knob("k", 10), 36},
        {"knob of 100 steps", knob("k", 100), 4},
        {"knob of 1000 steps", knob("k", 1000), 2},
        {"knob without a step", knob("k", 10, 0.0f), 2},
        {"knob with an empty range", knob("k", 0), 60},
        {"list of 8", list("m", 8), 45},
        {"two-position switch",
         {"s",
          zorv::TwoPositionSwitchControlData{{{"Off", ""}, {"On", ""}}, {{"Off", ""}, false}, {"Sw", "Sw"}}},
         60},
        {"meter",
         {"meter", zorv::MeterControlData{{-20, 3, 0.1f}, {{"-6", "-6"}, 0.5f, "dB"}, {"Mtr", "Mtr"}}},
         Item::kNoStep},
    };
    for (const auto& c : cases) {
        // A new spy for each case counts that binding alone. One announcement is expected even
        // where the size repeats, as with the two knobs that both give 2, and none for the meter.
        QSignalSpy steps(&item, &Item::stepSizeChanged);
        item.setParameter(parameter({c.control}, c.control.parameterId));
        ASSERT_NE(item.parameter(), nullptr) << c.name;
        EXPECT_EQ(item.stepSize(), c.stepSize) << c.name;
        EXPECT_EQ(steps.count(), c.stepSize == Item::kNoStep ? 0 : 1) << c.name;
    }
    // Counts that make no sense as a divisor, not a number or negative, fall to the upper bound
    // 60; an infinite count falls to the lower bound 2.
    EXPECT_EQ(Item::stepSizeFor(std::nan("")), 60);
    EXPECT_EQ(Item::stepSizeFor(std::numeric_limits<double>::infinity()), 2);
    EXPECT_EQ(Item::stepSizeFor(-3), 60);
}

TEST_F(ParameterControlFrontPanelItemTest, ABurstOfTurnsIsOneChangeAndTheRestIsCarriedOver)
{
    auto* mode = qobject_cast<MultiParameter*>(parameter({list("mode", 8)}, "mode"));
    ASSERT_NE(mode, nullptr);
    item.setParameter(mode);
    QSignalSpy requests(mode, &AbstractParameter::updateRequested);
    // Eight entries make a step 45. The burst adds up to 60, which is one step with 15 left over.
    turn({20, 20, 20});
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(std::get<zorv::MultiDisplayData>(requested(requests)).index, 2) << "one entry on from 1";
    EXPECT_EQ(item.accumulatedTurn(), 15);

    // A new binding starts from nothing; turning backwards is negative steps and a negative rest.
    item.setParameter(nullptr);
    item.setParameter(mode);
    // -100 is two whole steps of 45 back with -10 left. Had the old 15 been kept, -85 would give
    // one step and a rest of -40.
    turn({-100});
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(std::get<zorv::MultiDisplayData>(requested(requests, 1)).index, 0)
        << "clamped at the first entry";
    EXPECT_EQ(item.accumulatedTurn(), -10);
}

TEST_F(ParameterControlFrontPanelItemTest, TurnsSmallerThanAStepWaitForTheNext)
{
    auto* toggle = qobject_cast<SwitchParameter*>(parameter(
        {{"s",
          zorv::TwoPositionSwitchControlData{{{"Off", ""}, {"On", ""}}, {{"Off", ""}, false}, {"Sw", "Sw"}}}},
        "s"));
    ASSERT_NE(toggle, nullptr);
    item.setParameter(toggle);
    QSignalSpy requests(toggle, &AbstractParameter::updateRequested);
    // A switch needs 60. The first burst stops one short and sends nothing, but its 59 is kept, so
    // a single unit more completes the step and leaves no rest.
    turn({59});
    EXPECT_EQ(requests.count(), 0);
    turn({1});
    ASSERT_EQ(requests.count(), 1);
    EXPECT_TRUE(std::get<zorv::TwoPositionSwitchDisplayData>(requested(requests)).state);
    EXPECT_EQ(item.accumulatedTurn(), 0);
}

TEST_F(ParameterControlFrontPanelItemTest, KnobsAndSlidersMoveByWholeStepsThroughTheEncoder)
{
    // The steps are angle over step size: 72 / 36, 8 / 4 and 4 / 2 each move by 2. 720 / 36 would
    // be 20 steps and stops at the knob's maximum of 10; the slider turned backwards stops at 0.
    const struct
    {
        zorv::ParameterData control;
        int angle;
        float position;
    } cases[] = {{knob("gain", 10), 72, 2},      {knob("gain", 100), 8, 2},
                 {knob("gain", 1000), 4, 2},     {knob("gain", 10), 720, 10},
                 {sliderControl("gain"), 72, 2}, {sliderControl("gain"), -72, 0}};
    for (const auto& c : cases) {
        auto* gain = qobject_cast<ContinuousParameter*>(parameter({c.control}, "gain"));
        ASSERT_NE(gain, nullptr);
        item.setParameter(gain);
        // Sent as a device report rather than on the item, so the turn takes the full way through
        // the panel and the encoder at address 1.
        emit connector.turnedReport(zorv::EncoderAddress(1), c.angle);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !item.turnPending(); }, 5000));
        EXPECT_FLOAT_EQ(gain->getPosition(), c.position) << gain->metaObject()->className() << " " << c.angle;
    }
}

TEST_F(ParameterControlFrontPanelItemTest, ANumberIsShownWithItsUnit)
{
    // The number comes from the parameter's display text, not from its position of 0.5; the unit
    // is added after a space.
    const zorv::ParameterData frequency{
        "freq", zorv::KnobControlData{{20, 2000, 1}, {{"1000", "1000"}, 0.5f, "Hz"}, {"Freq", "Freq"}}};
    item.setParameter(parameter({frequency}, "freq"));
    EXPECT_EQ(item.botText().toStdString(), "1000 Hz");
}

TEST_F(ParameterControlFrontPanelItemTest, TheScreenShowsTheNameAndValueOrTheViewsOwnTexts)
{
    // Bottom texts are put in capitals, except for the shifter's "key", which stays "Low". The
    // pedal's "key" is in capitals, so the id alone does not decide it. The top text is in
    // capitals in each case.
    const struct
    {
        const NodeKind* unit;
        const char* id;
        const char* bottom;
    } cases[] = {{&kPedal, "mode", "LOW"}, {&kPedal, "key", "LOW"}, {&kShifter, "key", "Low"}};
    for (const auto& c : cases) {
        item.setParameter(parameter({list(c.id, 3)}, c.id, *c.unit));
        EXPECT_EQ(item.topText().toStdString(), "MODE");
        EXPECT_EQ(item.botText().toStdString(), c.bottom) << c.unit->unit << " " << c.id;
    }
    connector.take();
    // The last case, the shifter's "key", is still bound, which is why the first line shows "Low".
    // Each text replaces one half of the screen and leaves the other; a null top text brings the
    // parameter's name back. Every change sends the screen and then the colour.
    item.setTopText(QStringLiteral("My mode"));
    item.setBottomText(QStringLiteral("x"));
    item.setTopText(QString());
    EXPECT_EQ(connector.take(), (Lines{"screen 1 1 My mode|Low", "color 1 0", "screen 1 1 My mode|x",
                                       "color 1 0", "screen 1 1 MODE|x", "color 1 0"}));

    // The view cannot write the screen around the parameter.
    item.setColor(AbstractFrontPanelItem::RedFullColor);
    // The qualified name calls the base class's function directly, without virtual dispatch. It is
    // refused all the same, so together with the colour two log lines are expected and no command.
    item.AbstractFrontPanelItem::setScreen(AbstractFrontPanelItem::BigCenteredFormat, QStringLiteral("X"));
    EXPECT_TRUE(connector.take().empty());
    EXPECT_EQ(log.linesContaining("An unsupported operation is called"), 2);
}

TEST_F(ParameterControlFrontPanelItemTest, RebindingTheSameParameterIsNothingAndAGoneOneIsNull)
{
    AbstractRegularParameter* mode = parameter({list("mode", 4)}, "mode");
    item.setParameter(mode);
    // The spies are made after the first binding, so the zero counts speak for the repeated one
    // alone.
    QSignalSpy changed(&item, &Item::parameterChanged);
    QSignalSpy steps(&item, &Item::stepSizeChanged);
    item.setParameter(mode);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(steps.count(), 0);

    // A step size the view writes below one step counts as one unit per step.
    item.writeStepSize(0);
    QSignalSpy requests(mode, &AbstractParameter::updateRequested);
    turn({2});
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(std::get<zorv::MultiDisplayData>(requested(requests)).index, 3);

    // Destroys the unit with its parameters while the item is still bound; the item then reports
    // null instead of a dangling pointer.
    mNode.reset();
    EXPECT_EQ(item.parameter(), nullptr);
    turn({500});
    EXPECT_EQ(item.accumulatedTurn(), 0) << "the steps are used up even with nothing left to turn";
}

} // namespace
