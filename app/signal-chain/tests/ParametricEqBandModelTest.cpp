/*
 * Drives the band model from outside: the biquad response it computes is compared in decibels with
 * reference curves from the cookbook helpers, and its getters and signals are compared with the
 * knobs, switches and lists that feed it. The fixture owns those parameters and gathers them as
 * QVariant entries, which a band receives at construction and searches by name. Tests then move a
 * parameter, or emit its signal by hand, and look at the band again. Where a test adds an entry
 * later, it builds a new band to take it in.
 */
#include "signal-chain/ParametricEqBandModel.h"

#include "ResponseMaths/FilterUtil.h"
#include "signal-chain/tests/FilterModelFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Band = ParametricEqBandModel;
using cookbook::Kind;

// Positions double as FilterType values: tests pass Band::PEAK as the starting position of this
// list and pair "Low Cut" with Band::HIGHPASS, so reordering the names would break that pairing.
const std::vector<std::string> kTypes = {"Low Cut", "Low Shelf", "Peak", "High Shelf", "High Cut"};
// The slope test casts a position straight to Band::FilterOrder, so these names have to follow the
// order of the enumerators.
const std::vector<std::string> kOrders = {"6 dB", "12 dB", "24 dB", "36 dB", "48 dB"};

// Values without a case of their own, PEAK among them, map to the peak section.
Kind kindOf(Band::FilterType type)
{
    switch (type) {
    case Band::HIGHPASS:
        return Kind::HighPass;
    case Band::LOWSHELF:
        return Kind::LowShelf;
    case Band::HIGHSHELF:
        return Kind::HighShelf;
    case Band::LOWPASS:
        return Kind::LowPass;
    default:
        return Kind::Peak;
    }
}

// The fourth-order Q curve: ten equal segments through these points over Q 0.1 to 10.
double taperedQ(double q)
{
    // Eleven points bound the ten segments, each 0.99 wide in Q.
    const double points[] = {0.1, 0.9, 1.3, 1.6, 1.9, 2.15, 2.4, 2.6, 2.7, 2.9, 3.1};
    // Q is clamped to the range of the curve and scaled to 0 to 10, so the whole part picks the
    // segment and the fraction the place within it. For Q 0.7, x is 0.606 and the result is 0.1 +
    // 0.8 * 0.606 = 0.5848, the value the 24 dB cut cases expect.
    const double x = std::clamp((q - 0.1) / 9.9, 0.0, 1.0) * 10.0;
    // At Q 10 x reaches 10, and points[i + 1] would lie outside the array. With the index held at
    // 9 the fraction becomes 1 and the result is the last point, 3.1.
    const int i = std::min(int(x), 9);
    return points[i] + (points[i + 1] - points[i]) * (x - i);
}

double bandDb(const Band& band, float hz)
{
    return zorv::FilterUtil::computeMagnitudeInDB(band.computeBiQuadResponse(hz));
}

// The band's biquad against a cookbook section, around its corner.
void expectBiQuad(const Band& band, Band::FilterType type, double gainDb, double centreHz, double q)
{
    // The ratios probe both sides of the corner and the corner itself. The clamp can merge probes:
    // for a 20 Hz corner 0.25 and 0.7 both land on 20 Hz, and for a 20 kHz corner 1.4 and 4 both
    // land on 21 kHz.
    for (const double ratio : {0.25, 0.7, 1.0, 1.4, 4.0}) {
        const double hz = std::clamp(centreHz * ratio, 20.0, 21000.0);
        EXPECT_NEAR(bandDb(band, float(hz)), cookbook::responseDb(kindOf(type), gainDb, centreHz, q, hz),
                    cookbook::toleranceDb(hz))
            << hz << " Hz";
    }
}

// Bands and spies are locals of the tests while the parameters are members here, so at the end of
// a test the band is destroyed first and its parameters outlive it.
class ParametricEqBandTest : public FilterModelFixture
{
protected:
    ParametricEqBandTest() { registerParametricEqBandModelQmlType(); }

    // Takes ownership, lists the object for the next band and returns a plain pointer that stays
    // valid until the fixture ends, since growing mOwned moves the unique_ptrs and not the
    // objects.
    template <typename Parameter>
    Parameter* keep(std::unique_ptr<Parameter> parameter)
    {
        Parameter* raw = parameter.get();
        mOwned.push_back(std::move(parameter));
        mEntries.push_back(QVariant::fromValue(raw));
        return raw;
    }

    // The parameters model owns the objects and may destroy them before or after the band.
    std::vector<std::unique_ptr<AbstractParameter>> mOwned;
    // Holds pointers without owning them. Clearing or replacing this list leaves the objects alive
    // in mOwned, so a test can build another band from a different set.
    std::vector<QVariant> mEntries;
};

// How the slope is offered. With None there is no order entry and the band is second order. A
// switch covers 12 and 24 dB and a list the five slopes of kOrders, so one slope has two
// positions: 24 dB is 1 on the switch but 2 in the list.
enum class OrderControl
{
    None,
    Switch,
    List,
};

struct SlopeCase
{
    const char* name;
    Band::FilterType type;
    OrderControl control;
    int orderPosition; // switch position or list index
    float frequency;
    float q;
    float gain;
    // After the first knob move.
    double filterHz;
    // Also the value getQ() and qChanged must report. The frequency differs here: getFrequency()
    // keeps the knob position even where filterHz is shifted away from it.
    double filterQ;
};

TEST_F(ParametricEqBandTest, TypesAndSlopesPlaceTheBiquadAfterTheFirstMove)
{
    // Cuts steeper than 12 dB push the biquad's corner outwards: 100 / 1.2478 is about 80.1 Hz for
    // a low cut, 2000 * 1.2478 about 2495.6 Hz for a high cut. The high cut's factors at 36 and 48
    // dB are 1.4 and 1.51. The result is held within 20 Hz and 20 kHz, so 15000 * 1.4 = 21000
    // becomes 20000. The tapered Q stays with the 24 dB cuts, while the 24 dB peak goes back to
    // its knob value.
    const std::vector<SlopeCase> cases = {
        {"low cut 12 dB", Band::HIGHPASS, OrderControl::Switch, 0, 100.0f, 0.7f, 0.0f, 100.0, 0.7},
        {"low cut 24 dB", Band::HIGHPASS, OrderControl::Switch, 1, 100.0f, 0.7f, 0.0f, 100.0 / 1.2478,
         0.5848},
        {"high cut 24 dB list", Band::LOWPASS, OrderControl::List, 2, 2000.0f, 0.7f, 0.0f, 2000.0 * 1.2478,
         0.5848},
        {"high cut 36 dB", Band::LOWPASS, OrderControl::List, 3, 1000.0f, 0.7f, 0.0f, 1400.0, 0.7},
        {"high cut 48 dB", Band::LOWPASS, OrderControl::List, 4, 1000.0f, 0.7f, 0.0f, 1510.0, 0.7},
        {"low cut 48 dB at the floor", Band::HIGHPASS, OrderControl::List, 4, 25.0f, 0.7f, 0.0f, 20.0, 0.7},
        {"high cut 36 dB at the ceiling", Band::LOWPASS, OrderControl::List, 3, 15000.0f, 0.7f, 0.0f, 20000.0,
         0.7},
        {"peak", Band::PEAK, OrderControl::None, 0, 1000.0f, 2.0f, 6.0f, 1000.0, 2.0},
        {"peak 24 dB keeps the knob Q", Band::PEAK, OrderControl::List, 2, 1000.0f, 2.0f, -6.0f, 1000.0, 2.0},
        {"low shelf", Band::LOWSHELF, OrderControl::None, 0, 200.0f, 0.7f, 6.0f, 200.0, 0.7},
        {"high shelf", Band::HIGHSHELF, OrderControl::None, 0, 5000.0f, 0.9f, -4.5f, 5000.0, 0.9},
    };
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the list would still hold the previous case's knobs under the same names,
        // and the lookup could pick those.
        mEntries.clear();
        keep(knob("frequency", c.frequency));
        keep(knob("gain", c.gain));
        KnobParameter* q = keep(knob("q", c.q));
        if (c.control == OrderControl::Switch) {
            keep(twoWaySwitch("order", c.orderPosition != 0));
        } else if (c.control == OrderControl::List) {
            keep(list("order", kOrders, c.orderPosition));
        }
        Band band(c.type, mEntries, std::nullopt);

        // Set-up puts the biquad at the knob frequency; a 24 dB band starts on the tapered Q whatever its
        // type.
        const bool fourth =
            c.control != OrderControl::None && c.orderPosition == (c.control == OrderControl::Switch ? 1 : 2);
        // The state right after construction is checked apart from the state after a move because
        // they differ. The 24 dB peak with its knob at Q 2 starts on a tapered 1.268 and reaches
        // 2.0 with the first move; the steep cuts start at the knob frequency, without their
        // factor.
        expectBiQuad(band, c.type, c.gain, c.frequency, fourth ? taperedQ(c.q) : c.q);
        EXPECT_EQ(band.getFilterOrder(), c.control == OrderControl::None ? Band::SECOND
                                         : c.control == OrderControl::Switch
                                             ? (c.orderPosition != 0 ? Band::FOURTH : Band::SECOND)
                                             : Band::FilterOrder(c.orderPosition));

        QSignalSpy qChanged(&band, &Band::qChanged);
        // Emitted by hand with the value the knob already holds, so the band recomputes although
        // nothing has moved. The spy is made after construction and therefore counts this one
        // report.
        emit q->positionChanged(c.q);
        expectBiQuad(band, c.type, c.gain, c.filterHz, c.filterQ);
        EXPECT_NEAR(band.getQ(), c.filterQ, 1e-4);
        EXPECT_FLOAT_EQ(band.getFrequency(), c.frequency);
        EXPECT_NEAR(band.getGain(), c.gain, 1e-4);
        ASSERT_EQ(qChanged.count(), 1);
        EXPECT_NEAR(qChanged.at(0).at(0).toFloat(), c.filterQ, 1e-4);
    }
}

TEST_F(ParametricEqBandTest, OrderChangesReshapeTheBandAndAreAnnounced)
{
    keep(knob("hpffrequency", 100.0f));
    keep(knob("hpfq", 0.7f));
    SwitchParameter* order = keep(twoWaySwitch("hpforder", false));
    // The prefix is joined to the names the band looks for, which is how "frequency" is found as
    // "hpffrequency".
    Band band(Band::HIGHPASS, mEntries, std::string("hpf"));
    EXPECT_FLOAT_EQ(band.getQ(), 0.7f);
    QSignalSpy orders(&band, &Band::filterOrderChanged);

    // No knob moves here: the switch alone has to change the order, retune the biquad from 100 Hz
    // to about 80.1 Hz and taper Q from 0.7 to 0.5848.
    order->handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    ASSERT_EQ(orders.count(), 1);
    EXPECT_EQ(orders.at(0).at(0).value<Band::FilterOrder>(), Band::FOURTH);
    EXPECT_NEAR(band.getQ(), 0.5848, 1e-4);
    expectBiQuad(band, Band::HIGHPASS, 0.0, 100.0 / 1.2478, 0.5848);

    order->handleUpdate(zorv::TwoPositionSwitchDisplayData{{"Off", ""}, false}, false);
    // The full 0.7 has to come back, so the taper must start from the knob's Q. Working from the
    // band's last Q would make it drift with each switch.
    EXPECT_EQ(band.getFilterOrder(), Band::SECOND);
    expectBiQuad(band, Band::HIGHPASS, 0.0, 100.0, 0.7);
}

TEST_F(ParametricEqBandTest, FirstOrderCurvesAreOnePoleAtTheBandFrequency)
{
    keep(knob("frequency", 500.0f));
    keep(list("order", kOrders, 0));
    const Band band(Band::HIGHPASS, mEntries, std::nullopt);
    // One high-pass band supplies both curves. At 500 Hz each is about 3 dB down, and a decade
    // into its cut side, 50 Hz for the high-pass and 5000 Hz for the low-pass, about 20 dB down.
    for (const float hz : {50.0f, 500.0f, 5000.0f}) {
        EXPECT_NEAR(zorv::FilterUtil::computeMagnitudeInDB(band.computeFirstOrderHPFResponse(hz)),
                    cookbook::onePoleDb(true, 500.0, hz), 0.02);
        EXPECT_NEAR(zorv::FilterUtil::computeMagnitudeInDB(band.computeFirstOrderLPFResponse(hz)),
                    cookbook::onePoleDb(false, 500.0, hz), 0.02);
    }
}

TEST_F(ParametricEqBandTest, UnchangedFrequencyReportsAreQuietWhileQAndGainMovesAlwaysSpeak)
{
    KnobParameter* frequency = keep(knob("frequency", 1000.0f));
    KnobParameter* gain = keep(knob("gain", 3.0f));
    KnobParameter* q = keep(knob("q", 1.0f));
    Band band(Band::PEAK, mEntries, std::nullopt);
    QSignalSpy qs(&band, &Band::qChanged);
    QSignalSpy gains(&band, &Band::gainChanged);
    QSignalSpy frequencies(&band, &Band::frequencyChanged);

    // A report of the frequency the band already has ends without a signal, even for Q and gain.
    emit frequency->positionChanged(1000.0f);
    EXPECT_EQ(qs.count() + gains.count() + frequencies.count(), 0);

    // A repeated Q is not filtered out, and this single report announces Q, gain and frequency
    // together.
    emit q->positionChanged(1.0f);
    EXPECT_EQ(qs.count(), 1);
    EXPECT_EQ(gains.count(), 1);
    EXPECT_EQ(frequencies.count(), 1);

    frequency->setPosition(2000.0f);
    ASSERT_EQ(frequencies.count(), 2);
    EXPECT_FLOAT_EQ(frequencies.at(1).at(0).toFloat(), 2000.0f);
    gain->setPosition(-9.0f);
    // Index 2 is the third gain announcement: the Q report made the first, the frequency move the
    // second and this gain move the third. A frequency move therefore announces the gain as well.
    EXPECT_FLOAT_EQ(gains.at(2).at(0).toFloat(), -9.0f);
    expectBiQuad(band, Band::PEAK, -9.0, 2000.0, 1.0);
}

TEST_F(ParametricEqBandTest, TheBypassSwitchDecidesWhetherTheBandIsEnabled)
{
    keep(knob("frequency", 1000.0f));
    {
        // No bypass entry exists yet, and a band without one counts as enabled.
        const Band band(Band::PEAK, mEntries, std::nullopt);
        EXPECT_TRUE(band.isBandEnabled());
    }
    SwitchParameter* bypass = keep(twoWaySwitch("bypass", false));
    Band band(Band::PEAK, mEntries, std::nullopt);
    EXPECT_TRUE(band.isBandEnabled());
    EXPECT_EQ(band.getBypassParameter(), bypass);
    QSignalSpy enabled(&band, &Band::bandEnabledChanged);

    // Bypass on means band off, so bandEnabledChanged carries the inverse of the switch: false for
    // this update, true for the next.
    bypass->handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    EXPECT_FALSE(band.isBandEnabled());
    bypass->handleUpdate(zorv::TwoPositionSwitchDisplayData{{"Off", ""}, false}, false);
    ASSERT_EQ(enabled.count(), 2);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());
    EXPECT_TRUE(enabled.at(1).at(0).toBool());
}

TEST_F(ParametricEqBandTest, ATypeListSwitchesTheFilterAndTheParametersOffered)
{
    KnobParameter* frequency = keep(knob("filter1frequency", 800.0f));
    KnobParameter* gain = keep(knob("filter1gain", 6.0f));
    KnobParameter* q = keep(knob("filter1q", 1.5f));
    MultiParameter* order = keep(list("filter1order", kOrders, 1));
    MultiParameter* type = keep(list("filter1type", kTypes, Band::PEAK));
    keep(knob("filter2gain", 1.0f)); // another band's
    // No filter type is passed to this constructor; the band takes it from the "filter1type" list,
    // which stands at Peak.
    Band band(mEntries, "filter1");
    EXPECT_EQ(band.getFilterType(), Band::PEAK);
    EXPECT_EQ(band.getFilterTypeParameter(), type);
    const auto bound = band.getTypeBoundParameters();
    // This set follows the current filter. A peak offers frequency, gain and Q; after the change
    // to a low cut below, two entries remain and the order list is the second.
    ASSERT_EQ(bound.size(), 3u);
    EXPECT_EQ(bound[0].value<KnobParameter*>(), frequency);
    EXPECT_EQ(bound[1].value<KnobParameter*>(), gain);
    EXPECT_EQ(bound[2].value<KnobParameter*>(), q);
    // The knobs as listed (the band list hands each band only its own), then the order.
    const auto regular = band.getRegularParameters();
    // Three filter1 knobs, the filter2 knob and the order list make five. The sixth entry, the
    // type list, is left out and is reached through getFilterTypeParameter().
    ASSERT_EQ(regular.size(), 5u);
    EXPECT_EQ(regular[0].value<KnobParameter*>(), frequency);
    EXPECT_EQ(regular[4].value<AbstractParameter*>(), order);

    QSignalSpy types(&band, &Band::filterTypeChanged);
    QSignalSpy boundChanged(&band, &Band::typeBoundParametersChanged);
    type->handleUpdate(choice("Low Cut", Band::HIGHPASS), false);
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types.at(0).at(0).value<Band::FilterType>(), Band::HIGHPASS);
    EXPECT_EQ(boundChanged.count(), 1);
    const auto cut = band.getTypeBoundParameters();
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].value<AbstractParameter*>(), order);
    // The new filter takes the knobs as they are, with neither taper nor order factor.
    expectBiQuad(band, Band::HIGHPASS, 0.0, 800.0, 1.5);

    // Unknown types are refused and the band stays as it was.
    band.setFilterType(Band::FilterType(7));
    EXPECT_EQ(band.getFilterType(), Band::HIGHPASS);
    EXPECT_EQ(types.count(), 1);
}

TEST_F(ParametricEqBandTest, ChangingTypeWithoutGainAndQKnobsIsLoggedAndRefused)
{
    keep(knob("frequency", 800.0f));
    keep(knob("gain", 6.0f));
    Band band(Band::PEAK, mEntries, std::nullopt);
    // Discards what was logged during set-up, so the count below covers the refused change alone.
    mLog.take();
    QSignalSpy types(&band, &Band::filterTypeChanged);
    // The gain knob is present and the Q knob is not; one of the two missing is enough for a
    // refusal.
    band.setFilterType(Band::LOWPASS);
    EXPECT_EQ(types.count(), 0);
    EXPECT_EQ(band.getFilterType(), Band::PEAK);
    // The curve is still a 6 dB peak at the fallback Q of 0.7, so a refusal must leave the filter
    // untouched as well as the type.
    expectBiQuad(band, Band::PEAK, 6.0, 800.0, 0.7);
    const auto lines = mLog.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::critical);
    EXPECT_EQ(lines[0].text, "Setting filter type but gain / q params are invalid");
}

TEST_F(ParametricEqBandTest, LookupFollowsTheCandidateNamesAndClasses)
{
    keep(twoWaySwitch("gaindb", false)); // not a knob: the next name is tried
    KnobParameter* gain = keep(knob("gain", 4.0f));
    keep(knob("cutdb", -8.0f));
    // There is no "frequency" entry, so the band has to accept this alternative name.
    KnobParameter* fc = keep(knob("fc", 300.0f));
    {
        const Band band(Band::PEAK, mEntries, std::nullopt);
        EXPECT_EQ(band.getGainParameter(), gain);
        EXPECT_EQ(band.getFrequencyParameter(), fc);
        EXPECT_EQ(band.getQParameter(), nullptr);
        EXPECT_EQ(band.getOrderParameter(), nullptr);
        // Missing knobs fall back to Q 0.7.
        expectBiQuad(band, Band::PEAK, 4.0, 300.0, 0.7);
    }
    // The name order wins over the list order, whatever pointer type an entry holds.
    mEntries = {QVariant::fromValue(static_cast<AbstractParameter*>(gain))};
    // Listed after "gain" yet chosen, because "gaindb" is tried first and this time it is a knob.
    KnobParameter* gainDb = keep(knob("gaindb", 2.0f));
    const Band band(Band::PEAK, mEntries, std::nullopt);
    EXPECT_EQ(band.getGainParameter(), gainDb);
    EXPECT_EQ(band.getAllParameters().size(), 2u);
}

TEST_F(ParametricEqBandTest, ACutBandKeepsItsGainAcrossFrequencyMoves)
{
    KnobParameter* frequency = keep(knob("frequency", 1000.0f));
    KnobParameter* gain = keep(knob("gain", 0.0f));
    keep(knob("q", 0.7f));
    Band band(Band::LOWPASS, mEntries, std::nullopt);
    gain->setPosition(6.0f);
    EXPECT_NEAR(band.getGain(), 6.0f, 1e-4);
    // Several moves in a row would expose a gain that is lost or altered a little at each
    // recompute.
    for (const float hz : {1200.0f, 1500.0f, 2000.0f}) {
        frequency->setPosition(hz);
        EXPECT_NEAR(band.getGain(), 6.0f, 1e-4) << hz;
    }
    // 50 Hz lies far below the 2 kHz corner, where a high cut passes the signal unchanged, so the
    // reading is the gain itself.
    EXPECT_NEAR(bandDb(band, 50.0f), 6.0, 0.02);
}

TEST_F(ParametricEqBandTest, ParametersOutlivingTheirBandNoLongerReachIt)
{
    KnobParameter* frequency = keep(knob("frequency", 1000.0f));
    KnobParameter* q = keep(knob("q", 1.0f));
    SwitchParameter* bypass = keep(twoWaySwitch("bypass", false));
    MultiParameter* order = keep(list("order", kOrders, 1));
    MultiParameter* type = keep(list("type", kTypes, Band::PEAK));
    keep(knob("gain", 0.0f));
    auto band = std::make_unique<Band>(mEntries, "");
    // The band goes first while its parameters live on. The calls below carry no expectations:
    // each one sends a change that a leftover connection would deliver to a destroyed band.
    band.reset();
    frequency->setPosition(2000.0f);
    q->setPosition(2.0f);
    bypass->handleUpdate(zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    order->handleUpdate(choice("48 dB", 4), false);
    type->handleUpdate(choice("Low Cut", 0), false);
}

TEST_F(ParametricEqBandTest, ABandOfAnUnknownTypeLeavesTheCurveFlat)
{
    KnobParameter* frequency = keep(knob("frequency", 1000.0f));
    Band band(Band::FilterType(9), mEntries, std::nullopt);
    frequency->setPosition(500.0f);
    EXPECT_FLOAT_EQ(band.getFrequency(), 500.0f);
    // 1 + 0i is unity, or 0 dB. It is compared exactly because no filter calculation, and so no
    // rounding, should be involved.
    EXPECT_EQ(band.computeBiQuadResponse(500.0f), std::complex<float>(1.0f, 0.0f));
    EXPECT_EQ(band.getGain(), 0.0f);
}

} // namespace
