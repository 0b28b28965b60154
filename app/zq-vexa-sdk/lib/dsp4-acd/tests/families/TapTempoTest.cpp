// Tempo-synchronised units: a tapped time or rate, its note division, the tap time and the preset tempo all
// reach one value.

#include "dsp4-acd/tests/families/UnitTestSupport.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using acdtest::create;
using acdtest::readFloat;
using acdtest::readText;
using acdtest::typed;
using nlohmann::json;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The catalogue's definitions are turned into a list of tempo units, each pairing its tapped times
// or rates with their note divisions, and the first tests run over that whole list. chainFrom()
// and prefixed() build the notification order a change should give, and a recorder supplies the
// real one. The remaining tests take single units with known bounds and work through the
// arithmetic: a quarter lasts 60 / BPM seconds, a rate is the inverse of a period, and the result
// is clamped to the parameter's range. The tap time is read back from the first tapped value, so
// it shows the clamped result too.
struct TapUnit
{
    std::string id;
    bool frequency;
    // Tapped parameters and their note divisions, in order.
    std::vector<std::pair<std::string, std::string>> pairs;
    // Selects the shorter notification list expected when the seamless tempo is written.
    bool synth;
};

// Builds the list from the definitions, so a new tempo unit is covered without being named here.
// Units whose kind is neither "time" nor "frequency" are left out.
std::vector<TapUnit> tapUnits()
{
    // The row is chosen by the number of tapped parameters: one, two or three.
    static const std::vector<std::vector<std::string>> kDivisionIds = {
        {"noteDivision"},
        {"noteDivisionLeft", "noteDivisionRight"},
        {"noteDivision1", "noteDivision2", "noteDivision3"}};
    std::vector<TapUnit> units;
    for (const std::string& id : AcdDspUnitDatabase::instance()->getIds()) {
        const json def = acdtest::definition(id);
        const json& info = def.at("info");
        const std::string kind = info.at("tapTempo").get<std::string>();
        if (kind != "time" && kind != "frequency") {
            continue;
        }
        std::vector<std::string> tapped;
        for (const char* key : {"tapTempoParam", "tapTempoParam2", "tapTempoParam3"}) {
            if (!info.contains(key) || info.at(key) == "none") {
                continue;
            }
            for (const json& parameter : def.at("parameters")) {
                // The info block refers to a parameter by its name, while the tests address it by
                // controlId, so the name has to be looked up.
                if (parameter.at("name") == info.at(key)) {
                    tapped.push_back(parameter.at("controlId").get<std::string>());
                }
            }
        }
        TapUnit unit{id,
                     kind == "frequency",
                     {},
                     id == "ACD_GuitarSynth" || id == "ACD_GuitarSynthLite" || id == "ACD_QuenNitSynth"};
        for (size_t k = 0; k < tapped.size(); ++k) {
            // With two tapped parameters row 1 applies, pairing the first with "noteDivisionLeft"
            // and the second with "noteDivisionRight". at() throws if the table has no fitting row
            // or column.
            unit.pairs.emplace_back(tapped[k], kDivisionIds.at(tapped.size() - 1).at(k));
        }
        units.push_back(unit);
    }
    return units;
}

// What a change of the k-th tapped parameter or division moves: its partner and the tap time first, then
// the other tapped parameters, each with its division.
std::vector<std::string> chainFrom(const TapUnit& unit, size_t k, bool divisionFirst)
{
    // For three pairs, k = 1 and the division first, the chain is division 2, rate 2, tapTime,
    // rate 1, division 1, rate 3, division 3. The flag swaps the first two entries and leaves the
    // other pairs with the rate in front. at() throws for a unit without pairs.
    const auto& [rate, division] = unit.pairs.at(k);
    std::vector<std::string> chain = divisionFirst ? std::vector<std::string>{division, rate, "tapTime"}
                                                   : std::vector<std::string>{rate, division, "tapTime"};
    for (size_t j = 0; j < unit.pairs.size(); ++j) {
        if (j != k) {
            chain.push_back(unit.pairs[j].first);
            chain.push_back(unit.pairs[j].second);
        }
    }
    return chain;
}

// A tempo change reports its own id and then the chain of the first pair, which is what the
// callers put together here.
std::vector<std::string> prefixed(const std::string& first, std::vector<std::string> rest)
{
    rest.insert(rest.begin(), first);
    return rest;
}

class TapTempo : public testing::Test
{
protected:
    void SetUp() override { QuarneDebug::disableAllInfoCategories(); }
};

TEST_F(TapTempo, EveryTempoUnitStartsFreeAtOneSecondAnd120Bpm)
{
    const std::vector<TapUnit> units = tapUnits();
    // The exact count also keeps the loops over tapUnits() in this file from passing on an empty
    // or shortened list. LinkedParametersTest.cpp subtracts the same 58.
    ASSERT_EQ(units.size(), 58u);
    for (const TapUnit& tap : units) {
        SCOPED_TRACE(tap.id);
        auto unit = create(tap.id);
        for (const auto& [rate, division] : tap.pairs) {
            // Also where 1.0 lies outside the parameter's range.
            EXPECT_EQ(readFloat(*unit, rate), 1.0f) << rate;
            EXPECT_EQ(readText(*unit, division), "off") << division;
        }
        EXPECT_EQ(readFloat(*unit, "tapTimeBPM"), 120.0f);
        EXPECT_EQ(readFloat(*unit, "tapTimeBPMSeamless"), 120.0f);
        // One second for both kinds, since a rate of 1 Hz has a period of 1 s.
        EXPECT_EQ(readFloat(*unit, "tapTime"), 1.0f);
    }
}

TEST_F(TapTempo, EveryChangeNotifiesTheValuesItMoves)
{
    for (const TapUnit& tap : tapUnits()) {
        SCOPED_TRACE(tap.id);
        auto unit = create(tap.id);
        acdtest::NotificationRecorder recorder(*unit);

        typed<float>(*unit, "tapTimeBPM").set(100.0f);
        // The divisions are still "off" here, yet the whole chain is told of the new tempo.
        EXPECT_THAT(recorder.take(), ElementsAreArray(prefixed("tapTimeBPM", chainFrom(tap, 0, false))));

        // The tempo is already 100 from the step above; an equal value still has to notify.
        typed<float>(*unit, "tapTimeBPMSeamless").set(100.0f);
        // The synthesizers leave the seamless tempo unlinked.
        const std::vector<std::string> seamless =
            tap.synth ? std::vector<std::string>{"tapTimeBPMSeamless"}
                      : prefixed("tapTimeBPMSeamless", chainFrom(tap, 0, false));
        EXPECT_THAT(recorder.take(), ElementsAreArray(seamless));

        // A tap reports the pairs in their own order, without the changed-pair-first rule of
        // chainFrom(). A unit with several rates names them all, even those that keep their value.
        std::vector<std::string> fromTap = {"tapTime"};
        for (const auto& [rate, division] : tap.pairs) {
            fromTap.push_back(rate);
            fromTap.push_back(division);
        }
        typed<float>(*unit, "tapTime").set(0.5f);
        EXPECT_THAT(recorder.take(), ElementsAreArray(fromTap));

        for (size_t k = 0; k < tap.pairs.size(); ++k) {
            // In a time unit the tap above already left 0.5 here, so this too relies on equal
            // values being notified.
            typed<float>(*unit, tap.pairs[k].first).set(0.5f);
            EXPECT_THAT(recorder.take(), ElementsAreArray(chainFrom(tap, k, false)));
            typed<std::string>(*unit, tap.pairs[k].second).set("quarter");
            // The division now leads and its rate follows, the reverse of the line pair above.
            EXPECT_THAT(recorder.take(), ElementsAreArray(chainFrom(tap, k, true)));
        }
    }
}

TEST_F(TapTempo, ADivisionFollowsTheTempoWithinTheBounds)
{
    auto echo = create("ACD_OrvenEchoStereo"); // 0.03 s to 1.5 s
    typed<float>(*echo, "tapTimeBPM").set(100.0f);
    typed<std::string>(*echo, "noteDivision").set("quarter");
    // 60 / 100 = 0.6 s for a quarter, inside the range.
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 0.6f);
    EXPECT_FLOAT_EQ(readFloat(*echo, "tapTime"), 0.6f);
    typed<std::string>(*echo, "noteDivision").set("whole"); // 2.4 s
    // Four quarters of 0.6 s exceed the range, so both the delay and the tap time show the upper
    // bound.
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 1.5f);
    EXPECT_FLOAT_EQ(readFloat(*echo, "tapTime"), 1.5f);
    // Zero is stored as the tempo, which the check after the negative one relies on, and the delay
    // stays at its upper bound.
    typed<float>(*echo, "tapTimeBPM").set(0.0f);
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 1.5f);
    // A negative tempo is ignored.
    typed<float>(*echo, "tapTimeBPM").set(-20.0f);
    EXPECT_EQ(readFloat(*echo, "tapTimeBPM"), 0.0f);

    auto tremolo = create("ACD_StepTremolo");
    typed<std::string>(*tremolo, "noteDivision").set("quarter");
    // No tempo has been set on this unit, so the starting 120 BPM applies: 60 / 120 = 0.5 s.
    EXPECT_FLOAT_EQ(readFloat(*tremolo, "delaytime"), 0.5f);
    typed<float>(*tremolo, "tapTimeBPM").set(60.0f);
    EXPECT_FLOAT_EQ(readFloat(*tremolo, "delaytime"), 1.0f);

    // A rate: 1.5 s at 120 BPM is slower than the tremolo's lowest rate.
    auto sine = create("ACD_TremoloSine"); // 1.3 Hz to 10 Hz
    typed<std::string>(*sine, "noteDivision").set("quarter");
    EXPECT_FLOAT_EQ(readFloat(*sine, "ratehz"), 2.0f);
    typed<std::string>(*sine, "noteDivision").set("dottedHalf");
    // 1 / 1.5 s is about 0.67 Hz, which the lower bound raises to 1.3.
    EXPECT_NEAR(readFloat(*sine, "ratehz"), 1.3f, 1e-5f);

    // An unknown name selects "off", and the time is the last one the division gave.
    typed<std::string>(*tremolo, "noteDivision").set("quaver");
    EXPECT_EQ(readText(*tremolo, "noteDivision"), "off");
    EXPECT_FLOAT_EQ(readFloat(*tremolo, "delaytime"), 1.0f);
    // The preset gets the name that was selected and not the unknown one that was written.
    EXPECT_EQ(acdtest::stored(*tremolo).at("noteDivision"), "off");
}

TEST_F(TapTempo, SettingATimeFreesItWithinTheBounds)
{
    auto echo = create("ACD_OrvenEchoStereo");
    typed<std::string>(*echo, "noteDivision").set("eighth");
    // Two effects at once: the value is raised to the lower bound, and the division is released
    // because the time was given directly.
    typed<float>(*echo, "delaytime").set(0.01f);
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 0.03f);
    EXPECT_EQ(readText(*echo, "noteDivision"), "off");
    typed<float>(*echo, "delaytime").set(2.0f);
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 1.5f);

    auto tremolo = create("ACD_StepTremolo");
    typed<std::string>(*tremolo, "noteDivision").set("quarter");
    typed<float>(*tremolo, "delaytime").set(0.25f);
    EXPECT_EQ(readText(*tremolo, "noteDivision"), "off");
    // The tap time follows a directly set time just as it follows a division.
    EXPECT_FLOAT_EQ(readFloat(*tremolo, "tapTime"), 0.25f);

    auto shifter = create("ACD_ChromaticPitchShifter"); // 0 s to 0.5 s
    typed<float>(*shifter, "delay").init(0.3f);
    EXPECT_FLOAT_EQ(readFloat(*shifter, "delay"), 0.3f);
    EXPECT_EQ(readText(*shifter, "noteDivision"), "off");
}

TEST_F(TapTempo, ATapTimeMovesEveryTimeOfATimeUnit)
{
    auto delay = create("ACD_HoldDelayStereo"); // 0.005 s to 2 s
    typed<std::string>(*delay, "noteDivisionLeft").set("quarter");
    typed<std::string>(*delay, "noteDivisionRight").set("eighth");
    // One tap replaces both times, 0.5 s and 0.25 s by their divisions, and releases both
    // divisions. If they stayed selected, the next tempo change would undo the tap.
    typed<float>(*delay, "tapTime").set(0.25f);
    EXPECT_FLOAT_EQ(readFloat(*delay, "delayleft"), 0.25f);
    EXPECT_FLOAT_EQ(readFloat(*delay, "delayright"), 0.25f);
    EXPECT_EQ(readText(*delay, "noteDivisionLeft"), "off");
    EXPECT_EQ(readText(*delay, "noteDivisionRight"), "off");

    // The tap time reads the left time.
    typed<float>(*delay, "delayright").set(1.0f);
    EXPECT_FLOAT_EQ(readFloat(*delay, "tapTime"), 0.25f);

    // Taps are not checked, only clamped.
    typed<float>(*delay, "tapTime").set(-1.0f);
    EXPECT_FLOAT_EQ(readFloat(*delay, "delayleft"), 0.005f);
    EXPECT_FLOAT_EQ(readFloat(*delay, "delayright"), 0.005f);
    // init clamps like set: 9 s ends at the upper bound.
    typed<float>(*delay, "tapTime").init(9.0f);
    EXPECT_FLOAT_EQ(readFloat(*delay, "delayright"), 2.0f);
}

TEST_F(TapTempo, AFrequencyUnitTakesATapAsThePeriodOfItsFirstRate)
{
    auto flanger = create("ACD_QorFlanger"); // 0.078 Hz to 8.26 Hz
    typed<float>(*flanger, "tapTime").set(0.5f);
    // 1 / 0.5 s = 2 Hz, and reading the tap time inverts it again.
    EXPECT_FLOAT_EQ(readFloat(*flanger, "speed"), 2.0f);
    EXPECT_FLOAT_EQ(readFloat(*flanger, "tapTime"), 0.5f);

    // None of these has a usable inverse, so a rate unit refuses them, whereas the time unit above
    // clamps a negative tap. The speed must stay at the 2 Hz of the last good tap.
    for (float nonsense : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(nonsense);
        // A new capture for each value, so each refusal has to log its own error.
        LogCapture log;
        typed<float>(*flanger, "tapTime").set(nonsense);
        EXPECT_THAT(log.text(), HasSubstr("Error"));
        EXPECT_THAT(log.text(), HasSubstr("nonsense value detected"));
        EXPECT_FLOAT_EQ(readFloat(*flanger, "speed"), 2.0f);
    }

    typed<float>(*flanger, "tapTime").set(20.0f);
    // 1 / 20 s = 0.05 Hz lies below the range and is raised to its lower end. A long tap is thus
    // clamped, not refused.
    EXPECT_NEAR(readFloat(*flanger, "speed"), 0.078f, 1e-6f);

    // Only the first of several rates follows the taps; the tempo reaches them all.
    auto synth = create("ACD_GuitarSynth");
    // The second and third rates get values of their own, different from the tapped 4 Hz, so a tap
    // that reached them would show.
    typed<float>(*synth, "ratehz2").set(3.0f);
    typed<float>(*synth, "ratehz3").set(5.0f);
    typed<float>(*synth, "tapTime").set(0.25f);
    EXPECT_FLOAT_EQ(readFloat(*synth, "ratehz1"), 4.0f);
    EXPECT_FLOAT_EQ(readFloat(*synth, "ratehz2"), 3.0f);
    EXPECT_FLOAT_EQ(readFloat(*synth, "ratehz3"), 5.0f);
    for (const char* division : {"noteDivision1", "noteDivision2", "noteDivision3"}) {
        typed<std::string>(*synth, division).set("quarter");
    }
    typed<float>(*synth, "tapTimeBPM").set(90.0f);
    for (const char* rate : {"ratehz1", "ratehz2", "ratehz3"}) {
        // A quarter at 90 BPM lasts two thirds of a second, hence 1.5 Hz for all three.
        EXPECT_FLOAT_EQ(readFloat(*synth, rate), 1.5f) << rate;
    }
}

TEST_F(TapTempo, TheSeamlessTempoMovesTheTimesAsTheTempoDoes)
{
    // With and without the definition's "seamless" flag.
    for (const char* id : {"ACD_OrvenEchoStereo", "ACD_HoldDelay", "ACD_ChorusRJX2"}) {
        SCOPED_TRACE(id);
        auto unit = create(id);
        auto& stereo = dynamic_cast<DspUnitStereo&>(*unit);
        typed<std::string>(*unit, "noteDivision").set("quarter");
        typed<float>(*unit, "tapTimeBPMSeamless").set(125.0f);
        // Writing the seamless tempo moves the ordinary one as well, so both getters agree and the
        // quarter becomes 60 / 125 = 0.48 s.
        EXPECT_EQ(stereo.getTapTimeBPM(), 125.0f);
        EXPECT_EQ(stereo.getTapTimeBPMSeamless(), 125.0f);
        EXPECT_FLOAT_EQ(stereo.getTapTime(), 0.48f);
    }
}

TEST_F(TapTempo, ALoadedDivisionWinsOverTheStoredTime)
{
    auto echo = create("ACD_OrvenEchoStereo");
    acdtest::load(*echo, R"({"delaytime":0.5,"tapTimeBPM":100,"noteDivision":"eighth"})");
    // An eighth at 100 BPM lasts 0.3 s and replaces the 0.5 in the text.
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 0.3f);
    // The same unit is loaded again, so the eighth from the first load must be gone for the stored
    // time to count.
    acdtest::load(*echo, R"({"delaytime":0.5,"tapTimeBPM":100,"noteDivision":"off"})");
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 0.5f);

    // The tap time is never read from a preset, and the tempo is stored in its place.
    acdtest::load(*echo, R"({"delaytime":0.4,"tapTime":0.9,"tapTimeBPMSeamless":60,"tapTimeBPM":90})");
    // Neither the 0.9 tap nor a division worked out from either tempo shows up here; an eighth
    // would give 0.5 s at 60 BPM or 0.33 s at 90.
    EXPECT_FLOAT_EQ(readFloat(*echo, "delaytime"), 0.4f);
    const auto stored = acdtest::stored(*echo);
    EXPECT_EQ(stored.at("tapTimeBPM"), 90.0f);
    EXPECT_FLOAT_EQ(stored.at("delaytime").get<float>(), 0.4f);
}

} // namespace
