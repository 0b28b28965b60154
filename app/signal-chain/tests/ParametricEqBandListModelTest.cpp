/*
 * Checks the band list behind a parametric EQ display: which bands a unit yields, how they are
 * reached as rows, which parameters they offer for assignment, and what response curve they add up
 * to. A test describes a unit as a list of control data, has the fixture build a node from it, and
 * reads the node's list model. Later changes go in through report, by node id and parameter id,
 * and the same list is then read again. Expected curves come from the bands' own filter responses
 * or from a separate one-pole formula, compared in decibels.
 */
#include "signal-chain/ParametricEqBandListModel.h"

#include "ResponseMaths/FilterUtil.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/tests/FilterModelFixture.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Band = ParametricEqBandModel;
using List = ParametricEqBandListModel;

// Positions matter here: the tests pass Band's filter type values as indexes into this list, so
// Band::PEAK has to land on "Peak" and Band::HIGHPASS on "Low Cut". Reordering the names would
// pair labels with the wrong types.
const std::vector<std::string> kTypes = {"Low Cut", "Low Shelf", "Peak", "High Shelf", "High Cut"};
// Also addressed by position: index 0 is the 6 dB slope, 1 is 12 dB, and 4 is 48 dB.
const std::vector<std::string> kOrders = {"6 dB", "12 dB", "24 dB", "36 dB", "48 dB"};
// The probes fall on both sides of the cutoffs used below. For a 200 Hz low cut, 40 and 150 Hz lie
// in the attenuated range and the other three above it.
const float kProbeHz[] = {40.0f, 150.0f, 700.0f, 2500.0f, 9000.0f};

double db(std::complex<float> response)
{
    return zorv::FilterUtil::computeMagnitudeInDB(response);
}

// The controls of one band of the five-band unit.
void addFiveBandControls(std::vector<zorv::ParameterData>& controls, int number, int type, float frequency)
{
    // The id is the prefix and suffix joined without a separator, as in "filter1frequency". The
    // tests rebuild the same strings when they report changes and when they compare ids.
    const std::string prefix = "filter" + std::to_string(number);
    controls.push_back(switchParameter(prefix + "bypass", false));
    controls.push_back(listParameter(prefix + "type", kTypes, type));
    controls.push_back(knobParameter(prefix + "frequency", frequency));
    controls.push_back(knobParameter(prefix + "gain", 6.0f));
    controls.push_back(knobParameter(prefix + "q", 1.0f));
    // Index 1 selects 12 dB, so a band switched to a cut type starts there until another order is
    // reported.
    controls.push_back(listParameter(prefix + "order", kOrders, 1));
}

class BandListTest : public NodeModelFixture
{
protected:
    // GoogleTest constructs a new fixture for each test, so this registration runs again before
    // each of them, in the same process.
    BandListTest() { registerParametricEqBandModelQmlType(); }

    NodeUiModel& fiveBand(int type = Band::PEAK)
    {
        std::vector<zorv::ParameterData> controls;
        for (int number = 1; number <= 5; ++number) {
            // The squared number spreads the bands over 100, 400, 900, 1600 and 2500 Hz. Band 1
            // therefore sits at 100 Hz, which the one-pole test relies on.
            addFiveBandControls(controls, number, type, 100.0f * float(number * number));
        }
        // The level knob belongs to no band and carries no filter prefix. It comes last here, and
        // the assignment lists are expected to end with it too.
        controls.push_back(knobParameter("leveldb", 0.0f));
        return eq("ACD_FiveBandParamEQ", controls);
    }

    // The node with every knob turned to the position its control data gives.
    NodeUiModel& eq(const std::string& unit, const std::vector<zorv::ParameterData>& controls)
    {
        NodeUiModel& node = make(unit, controls);
        for (const zorv::ParameterData& control : controls) {
            // get_if yields null for switches and lists, so those stay as make set them up and
            // only knobs are turned.
            if (const auto* knob = std::get_if<zorv::KnobControlData>(&control.controlData)) {
                turn(node, control.parameterId.c_str(), knob->displayData.position);
            }
        }
        return node;
    }

    static List& bands(NodeUiModel& node)
    {
        // The fatal ASSERT macros need a function returning void, so this helper, which returns a
        // reference, uses EXPECT.
        EXPECT_NE(node.parametricEqModel(), nullptr);
        return *node.parametricEqModel();
    }

    static std::vector<std::string> ids(const std::vector<QVariant>& entries)
    {
        std::vector<std::string> result;
        for (const QVariant& entry : entries) {
            const auto* parameter = qobject_cast<AbstractParameter*>(entry.value<QObject*>());
            // An entry that is not a parameter shows up as "null", so a wrong entry appears in the
            // failed comparison at its own position.
            result.push_back(parameter != nullptr ? parameter->id() : "null");
        }
        return result;
    }
};

TEST_F(BandListTest, TheUnitDecidesTheBands)
{
    struct Case
    {
        const char* unit;
        List::EqType type;
        std::vector<Band::FilterType> bands;
        std::vector<zorv::ParameterData> controls;
    };
    // The first three units have unprefixed controls and a single band; the last has two bands
    // told apart by "hpf" and "lpf". Its low-pass frequency is listed first on purpose of the
    // check: row 0 must still be the high-pass band, so row order does not follow control order.
    const std::vector<Case> kCases = {
        {"ACD_HighPass",
         List::HIGHPASS,
         {Band::HIGHPASS},
         {knobParameter("frequency", 80.0f), knobParameter("q", 0.7f)}},
        {"ACD_LowPass",
         List::LOWPASS,
         {Band::LOWPASS},
         {knobParameter("frequency", 8000.0f), knobParameter("q", 0.7f)}},
        {"ACD_NotchFilter",
         List::NOTCH,
         {Band::PEAK},
         {knobParameter("frequency", 1000.0f), knobParameter("gain", -12.0f), knobParameter("q", 4.0f)}},
        {"ACD_HighLowPass",
         List::HIGHLOWPASS,
         {Band::HIGHPASS, Band::LOWPASS},
         {knobParameter("lpffrequency", 6000.0f), knobParameter("hpffrequency", 100.0f),
          knobParameter("hpfq", 0.7f), knobParameter("lpfq", 0.7f)}},
    };
    for (const Case& c : kCases) {
        NodeUiModel& node = eq(c.unit, c.controls);
        List& list = bands(node);
        EXPECT_EQ(list.eqType(), c.type) << c.unit;
        // Reading through the property system covers the route QML uses, besides the C++ getter
        // above.
        EXPECT_EQ(list.property("eqType").toInt(), int(c.type)) << c.unit;
        // Fatal, because the loop below indexes the expected bands by row and would run past their
        // end if the list had more rows.
        ASSERT_EQ(list.rowCount(), int(c.bands.size())) << c.unit;
        for (int row = 0; row < list.rowCount(); ++row) {
            EXPECT_EQ(list.get(row)->getFilterType(), c.bands[std::size_t(row)]) << c.unit << " row " << row;
            // A QObject parent deletes its children, so this pins the list as owner of its bands.
            EXPECT_EQ(list.get(row)->parent(), &list);
        }
    }

    // The two-band unit's bands share the controls by prefix, the low cut first.
    NodeUiModel& node = eq("ACD_HighLowPass", kCases[3].controls);
    // The index 3 picks the two-band case out of the table, so a case inserted before it would
    // shift this lookup.
    EXPECT_EQ(ids(bands(node).get(0)->getAllParameters()),
              (std::vector<std::string>{"hpffrequency", "hpfq"}));
    EXPECT_EQ(ids(bands(node).get(1)->getAllParameters()),
              (std::vector<std::string>{"lpffrequency", "lpfq"}));
    // 100 Hz is the value of hpffrequency; reading 6000 here would mean the band had taken the
    // other prefix's knob.
    EXPECT_FLOAT_EQ(bands(node).get(0)->getFrequency(), 100.0f);
}

TEST_F(BandListTest, RowsAreReachedByIndexRoleAndBand)
{
    NodeUiModel& node = fiveBand();
    List& list = bands(node);
    // 257 is Qt::UserRole + 1, the model's single role. The name is what QML delegates bind to, so
    // number and name are both fixed here.
    EXPECT_EQ(list.roleNames(), (QHash<int, QByteArray>{{257, "pointModel"}}));
    EXPECT_EQ(list.data(list.index(2), 257).value<Band*>(), list.get(2));
    EXPECT_FALSE(list.data(list.index(2), Qt::DisplayRole).isValid());
    // Five bands occupy rows 0 to 4, which makes 5 the first row past the end.
    EXPECT_FALSE(list.data(list.index(5), 257).isValid());
    EXPECT_FALSE(list.data(QModelIndex(), 257).isValid());
    EXPECT_EQ(list.get(-1), nullptr);
    EXPECT_EQ(list.get(5), nullptr);
    EXPECT_EQ(list.indexOf(list.get(4)), 4);
    // A band outside the list, though of the same type as the listed ones, must not be found: the
    // lookup goes by identity, not by matching settings.
    Band stranger(Band::PEAK, {}, std::nullopt);
    EXPECT_EQ(list.indexOf(&stranger), -1);
    EXPECT_EQ(list.indexOf(nullptr), -1);
}

TEST_F(BandListTest, AnUnknownUnitHasNoBandsAFlatCurveAndNothingToAssign)
{
    // This node only supplies a parameters model. The list under test is built directly on it with
    // a unit name that maps to no EQ type, and even the leveldb knob present in the model must not
    // be offered.
    NodeUiModel& node = eq("ACD_FiveBandParamEQ", {knobParameter("leveldb")});
    List other(QStringLiteral("ACD_Graphic"), node.parametersModel(), nullptr);
    EXPECT_EQ(other.eqType(), List::UNKNOWN);
    EXPECT_EQ(other.rowCount(), 0);
    EXPECT_EQ(other.getResponseAt(1000.0f), 0.0f);
    EXPECT_TRUE(other.getParamChangeAssignmentParameters().empty());
    EXPECT_TRUE(other.getExpAssignmentParameters().empty());
}

TEST_F(BandListTest, FiveBandAssignmentsFollowTheBandTypes)
{
    NodeUiModel& node = fiveBand(Band::PEAK);
    List& list = bands(node);
    std::vector<std::string> paramChange;
    std::vector<std::string> exp;
    // The expectation for five peak bands: 5 times 5 parameters plus the level makes 26 for
    // parameter changes, and 5 times 3 plus the level makes 16 for expression. The order control
    // is absent, since a peak has no slope to choose, and the expression list holds knobs only.
    for (int number = 1; number <= 5; ++number) {
        const std::string prefix = "filter" + std::to_string(number);
        for (const char* suffix : {"bypass", "type", "frequency", "gain", "q"}) {
            paramChange.push_back(prefix + suffix);
        }
        for (const char* suffix : {"frequency", "gain", "q"}) {
            exp.push_back(prefix + suffix);
        }
    }
    paramChange.push_back("leveldb");
    exp.push_back("leveldb");
    EXPECT_EQ(ids(list.property("paramChangeAssignmentParameters").value<std::vector<QVariant>>()),
              paramChange);
    EXPECT_EQ(ids(list.getExpAssignmentParameters()), exp);
    // The variants wrap QObject pointers, and canConvert then tests the real class of the object.
    // The first entry is filter1bypass, a switch, and the last is leveldb, a knob.
    EXPECT_TRUE(list.getParamChangeAssignmentParameters().front().canConvert<SwitchParameter*>());
    EXPECT_TRUE(list.getParamChangeAssignmentParameters().back().canConvert<KnobParameter*>());

    // The three handlers append to one vector, so comparing it checks both the sequence and that
    // each signal fires exactly once. The lambdas run directly on emission, so the vector is
    // filled by the time report returns.
    std::vector<std::string> order;
    QObject::connect(&list, &List::filterTypeChanged, [&] { order.emplace_back("type"); });
    QObject::connect(&list, &List::paramChangeAssignmentParametersChanged,
                     [&] { order.emplace_back("paramChange"); });
    QObject::connect(&list, &List::expAssignmentParametersChanged, [&] { order.emplace_back("exp"); });
    report(node.getNodeId(), "filter1type", zorv::MultiDisplayData{{"Low Cut", ""}, Band::HIGHPASS});
    EXPECT_EQ(order, (std::vector<std::string>{"type", "paramChange", "exp"}));

    // A cut band offers its slope in place of gain and Q.
    const std::vector<std::string> cut = {"filter1bypass", "filter1type", "filter1frequency", "filter1order"};
    std::vector<std::string> expected(cut);
    // Skipping 5 entries drops band 1's old peak parameters. Of the 26, 21 remain, and the 4 cut
    // parameters bring the total to 25.
    expected.insert(expected.end(), paramChange.begin() + 5, paramChange.end());
    EXPECT_EQ(ids(list.getParamChangeAssignmentParameters()), expected);
    EXPECT_EQ(list.getParamChangeAssignmentParameters().size(), 25u);
    std::vector<std::string> expectedExp{"filter1frequency"};
    // Band 1 had 3 entries here and keeps only its frequency, so 16 becomes 1 + 13 = 14. The slope
    // is a list control and stays out.
    expectedExp.insert(expectedExp.end(), exp.begin() + 3, exp.end());
    EXPECT_EQ(ids(list.getExpAssignmentParameters()), expectedExp);
    EXPECT_EQ(list.getExpAssignmentParameters().size(), 14u);
}

TEST_F(BandListTest, SingleBandUnitsOfferAllTheirBandsParameters)
{
    NodeUiModel& node =
        eq("ACD_HighLowPass", {knobParameter("hpffrequency", 100.0f), listParameter("hpforder", kOrders, 1),
                               knobParameter("lpffrequency", 6000.0f), switchParameter("lpfbypass", false)});
    List& list = bands(node);
    // Only the controls the unit really has appear, grouped by band: the low cut here has no
    // bypass and the high cut no order, and neither leaves a gap. The expression list keeps just
    // the knobs.
    EXPECT_EQ(ids(list.getParamChangeAssignmentParameters()),
              (std::vector<std::string>{"hpffrequency", "hpforder", "lpffrequency", "lpfbypass"}));
    EXPECT_EQ(ids(list.getExpAssignmentParameters()),
              (std::vector<std::string>{"hpffrequency", "lpffrequency"}));
    // Unit-type changes cannot happen here: nothing is announced.
    QSignalSpy changes(&list, &List::paramChangeAssignmentParametersChanged);
    // Index 2 is "24 dB". A changed slope alters the curve but not which parameters are on offer.
    report(node.getNodeId(), "hpforder", zorv::MultiDisplayData{{"24 dB", ""}, 2});
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(BandListTest, TheCurveIsTheProductOfTheEnabledBands)
{
    NodeUiModel& node =
        eq("ACD_HighLowPass", {knobParameter("hpffrequency", 120.0f), knobParameter("hpfq", 0.7f),
                               listParameter("hpforder", kOrders, 1), switchParameter("hpfbypass", false),
                               knobParameter("lpffrequency", 5000.0f), knobParameter("lpfq", 0.7f),
                               listParameter("lpforder", kOrders, 1), switchParameter("lpfbypass", false)});
    List& list = bands(node);
    for (const float hz : kProbeHz) {
        // Both slopes are 12 dB, one section per band, so a band's biquad response is its whole
        // contribution and the decibel values simply add.
        EXPECT_NEAR(list.getResponseAt(hz),
                    db(list.get(0)->computeBiQuadResponse(hz)) + db(list.get(1)->computeBiQuadResponse(hz)),
                    1e-3)
            << hz;
    }
    // 1000 Hz lies well inside the 120 to 5000 Hz passband, so the curve is nearly flat. 30 Hz is
    // two octaves below the low cut, where 12 dB per octave gives roughly -24 dB, well under the
    // -10 dB limit.
    EXPECT_NEAR(list.getResponseAt(1000.0f), 0.0, 0.1);
    EXPECT_LT(list.getResponseAt(30.0f), -10.0f);

    // With the low cut bypassed the curve is the high cut alone.
    report(node.getNodeId(), "hpfbypass", zorv::TwoPositionSwitchDisplayData{{"On", ""}, true});
    // Fatal, since the comparison below only makes sense once the reported switch has taken the
    // band out.
    ASSERT_FALSE(list.get(0)->isBandEnabled());
    for (const float hz : kProbeHz) {
        EXPECT_NEAR(list.getResponseAt(hz), db(list.get(1)->computeBiQuadResponse(hz)), 1e-3) << hz;
    }
    report(node.getNodeId(), "lpfbypass", zorv::TwoPositionSwitchDisplayData{{"On", ""}, true});
    for (const float hz : kProbeHz) {
        // Compared exactly: with no band enabled the curve must be 0 dB itself, with no rounding
        // left over.
        EXPECT_EQ(list.getResponseAt(hz), 0.0f) << hz;
    }
}

TEST_F(BandListTest, SteepCutsRepeatTheBandsSectionAndGentleOnesAreOnePole)
{
    struct Case
    {
        int order;
        int sections;
    };
    // The order is an index into kOrders, and a second-order section falls by 12 dB per octave.
    // Index 3, "36 dB", therefore needs three sections in series. Index 0 has no whole section and
    // is checked separately below.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}}) {
        NodeUiModel& node =
            eq("ACD_HighPass", {knobParameter("frequency", 200.0f), knobParameter("q", 0.7f),
                                listParameter("order", kOrders, c.order), switchParameter("bypass", false)});
        List& list = bands(node);
        for (const float hz : kProbeHz) {
            // The band's biquad response describes one section whatever the order, so it is scaled
            // by the section count. Rounding in that one value is scaled too, up to four times.
            EXPECT_NEAR(list.getResponseAt(hz), c.sections * db(list.get(0)->computeBiQuadResponse(hz)), 2e-3)
                << "order " << c.order << " at " << hz;
        }
    }

    // 6 dB per octave: the one-pole curves at the band frequency.
    NodeUiModel& lowCut = eq("ACD_HighPass", {knobParameter("frequency", 200.0f), knobParameter("q", 0.7f),
                                              listParameter("order", kOrders, 0)});
    NodeUiModel& highCut = eq("ACD_LowPass", {knobParameter("frequency", 3000.0f), knobParameter("q", 0.7f),
                                              listParameter("order", kOrders, 0)});
    for (const float hz : kProbeHz) {
        EXPECT_NEAR(bands(lowCut).getResponseAt(hz),
                    db(bands(lowCut).get(0)->computeFirstOrderHPFResponse(hz)), 1e-4);
        EXPECT_NEAR(bands(highCut).getResponseAt(hz),
                    db(bands(highCut).get(0)->computeFirstOrderLPFResponse(hz)), 1e-4);
        // The two checks above compare the list with its own band's formula; this one uses the
        // separate reference. For example, a one-pole cut at 200 Hz gives about -14 dB at 40 Hz.
        EXPECT_NEAR(bands(lowCut).getResponseAt(hz), cookbook::onePoleDb(true, 200.0, hz), 0.05) << hz;
    }
}

TEST_F(BandListTest, AFiveBandLowCutAtSixDbIsOnePoleAndBypassedBandsAreFlat)
{
    NodeUiModel& node = fiveBand(Band::PEAK);
    List& list = bands(node);
    // The bands start as peaks with 6 dB of gain, so one left enabled would lift the curve and
    // hide band 1's shape.
    for (int number = 2; number <= 5; ++number) {
        report(node.getNodeId(), "filter" + std::to_string(number) + "bypass",
               zorv::TwoPositionSwitchDisplayData{{"On", ""}, true});
    }
    report(node.getNodeId(), "filter1type", zorv::MultiDisplayData{{"Low Cut", ""}, Band::HIGHPASS});
    // The band starts at 12 dB, so the type change alone would leave a second-order cut; the order
    // has to be reported as well.
    report(node.getNodeId(), "filter1order", zorv::MultiDisplayData{{"6 dB", ""}, 0});
    ASSERT_EQ(list.get(0)->getFilterOrder(), Band::FIRST);
    for (const float hz : kProbeHz) {
        EXPECT_NEAR(list.getResponseAt(hz), cookbook::onePoleDb(true, 100.0, hz), 0.05) << hz;
    }
    report(node.getNodeId(), "filter1bypass", zorv::TwoPositionSwitchDisplayData{{"On", ""}, true});
    for (const float hz : kProbeHz) {
        EXPECT_EQ(list.getResponseAt(hz), 0.0f) << hz;
    }
}

// An unprefixed "bypass" belongs to the unit rather than to a band. The parameters model holds it,
// the band has no bypass parameter and so counts as enabled, and the curve keeps showing the
// filter while the unit is off.
TEST_F(BandListTest, TheUnitsOwnBypassDoesNotFlattenTheCurve)
{
    NodeUiModel& node =
        eq("ACD_NotchFilter", {knobParameter("frequency", 1000.0f), knobParameter("gain", -12.0f),
                               knobParameter("q", 4.0f), switchParameter("bypass", true)});
    List& list = bands(node);
    ASSERT_NE(node.parametersModel()->bypass(), nullptr);
    EXPECT_EQ(list.get(0)->getBypassParameter(), nullptr);
    EXPECT_TRUE(list.get(0)->isBandEnabled());
    // At its centre frequency a peak filter reaches exactly its gain whatever its Q, so the notch
    // reads -12 dB at 1000 Hz.
    EXPECT_NEAR(list.getResponseAt(1000.0f), -12.0, 0.05);
}

} // namespace
