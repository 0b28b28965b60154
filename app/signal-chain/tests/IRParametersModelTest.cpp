/*
 * Checks the impulse-response editor's model against curves computed independently from the
 * cookbook formulas. Tests add knobs and the "sicid" list under fixed ids, change them through
 * setPosition and handleUpdate, and compare getResponseAt with expectedDb for a matching Settings
 * value. The selected entry of "sicid" decides whether the resonances join the two cuts, and also
 * which knobs the model offers. Adding parameters and handling updates refresh the curve, while
 * clear leaves it partly as it was.
 */
#include "signal-chain/IRParametersModel.h"

#include "signal-chain/tests/FilterModelFixture.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using cookbook::Kind;
using cookbook::responseDb;

// The positions must agree with kBuiltIn and kUser, which serve as indexes into this list.
const std::vector<std::string> kSics = {"None", "User"};
constexpr int kBuiltIn = 0;
constexpr int kUser = 1;

// Knob positions of the impulse-response unit, by id.
using Knobs = std::map<std::string, float>;

// The defaults are the values expected of the model when a knob is absent. Member order matters,
// because one test fills the struct by position.
struct Settings
{
    float lowCut = 20.0f;
    float highCut = 20000.0f;
    float lowFreq = 55.0f, lowGain = 7.0f, lowQ = 1.5f;
    float cabinetGain = 2.0f;
    float highFreq = 2500.0f, highGain = 3.0f, highQ = 0.2f;
};

// The curve the editor should draw: each cut twice in series, the resonances only for the user response.
double expectedDb(const Settings& s, bool user, double hz)
{
    // Responses in series multiply, so their decibels add and two equal sections give twice the
    // value. One section with Q 0.707 is at about -3.01 dB at its corner, so a pair is at about
    // -6.02 dB.
    double db = 2.0 * responseDb(Kind::HighPass, 0.0, s.lowCut, 0.707, hz) +
                2.0 * responseDb(Kind::LowPass, 0.0, s.highCut, 0.707, hz);
    if (user) {
        db += responseDb(Kind::Peak, s.lowGain, s.lowFreq, s.lowQ, hz) +
              responseDb(Kind::Peak, s.cabinetGain, 250.0, 8.0, hz) +
              responseDb(Kind::Peak, 0.5 * s.cabinetGain, 350.0, 8.0, hz) +
              responseDb(Kind::Peak, s.highGain, s.highFreq, s.highQ, hz);
    }
    return db;
}

// Includes 250 and 350 Hz, the centres of the two narrow cabinet peaks, where a wrong gain shows
// most.
const std::vector<float> kProbeHz = {20.0f,   45.0f,   80.0f,   250.0f,  350.0f,
                                     1000.0f, 3200.0f, 9000.0f, 18000.0f};

class IRParametersModelTest : public FilterModelFixture
{
protected:
    IRParametersModelTest() { registerIRParametersModelQmlType(); }

    void addKnobs(const Knobs& knobs)
    {
        for (const auto& [id, position] : knobs) {
            mModel.addParameter(id, knob(id, position));
        }
    }

    void addSic(int index) { mModel.addParameter("sicid", list<SicParameter>("sicid", kSics, index)); }

    void expectCurve(const Settings& settings, bool user)
    {
        // The tolerance depends on the probe: 0.2 dB at 20 Hz, 0.1 dB at 45 and 80 Hz, and 0.02 dB
        // from 250 Hz up.
        for (const float hz : kProbeHz) {
            EXPECT_NEAR(mModel.getResponseAt(hz), expectedDb(settings, user, hz), cookbook::toleranceDb(hz))
                << hz << " Hz";
        }
    }

    KnobParameter* knobAt(const std::string& id)
    {
        // Gives null for an object of another class. Callers dereference the result, so they must
        // have added a knob under this id.
        return qobject_cast<KnobParameter*>(mModel.getParameter(id));
    }

    // Declared here and so destroyed before the base fixture's members. The parameters it owns
    // were built with references to the translator, manager and assets there.
    IRParametersModel mModel;
};

TEST_F(IRParametersModelTest, AnEmptyModelDrawsTheTwoDefaultCutsOnly)
{
    EXPECT_NEAR(mModel.getResponseAt(1000.0f), 0.0f, 0.01f);
    EXPECT_NEAR(mModel.getResponseAt(20.0f), -6.0f, 0.2f);
    EXPECT_NEAR(mModel.getResponseAt(20000.0f), -6.0f, 0.05f);
    expectCurve(Settings{}, false);
    EXPECT_EQ(mModel.getLowCutFrequency(), 20.0f);
    EXPECT_EQ(mModel.getHighCutFrequency(), 20000.0f);

    const std::vector<QVariant> bound = mModel.getTypeBoundParameters();
    // The places in the list stay even when no knob fills them; they then hold null pointers.
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound[0].value<KnobParameter*>(), nullptr);
    EXPECT_EQ(bound[1].value<KnobParameter*>(), nullptr);
}

TEST_F(IRParametersModelTest, TheCurveFollowsTheKnobsAndTheResonancesOnlyForTheUserResponse)
{
    const Knobs knobs = {
        {"hpf", 80.0f},     {"lpf", 6000.0f},           {"lowfreq", 120.0f},   {"lowfreqresonance", 5.0f},
        {"lowfreqq", 2.0f}, {"cabinetresonance", 6.0f}, {"highfreq", 3000.0f}, {"highfreqresonance", -4.0f},
        {"highfreqq", 1.0f}};
    addSic(kBuiltIn);
    addKnobs(knobs);
    Settings cuts;
    cuts.lowCut = 80.0f;
    cuts.highCut = 6000.0f;
    EXPECT_NEAR(mModel.getResponseAt(80.0f), -6.0f + 2.0 * responseDb(Kind::LowPass, 0, 6000, 0.707, 80),
                0.02);
    expectCurve(cuts, false);
    EXPECT_EQ(mModel.getLowCutFrequency(), 80.0f);
    EXPECT_EQ(mModel.getHighCutFrequency(), 6000.0f);

    // A built-in response ignores the resonance knobs, however they move.
    knobAt("lowfreqresonance")->setPosition(12.0f);
    // The expected curve uses the 12 from setPosition, not the 0.5 in the display data. The update
    // is what prompts the model to read the knob again.
    mModel.handleUpdate("lowfreqresonance", zorv::KnobDisplayData{{"12", "12"}, 0.5f, "dB"}, true);
    expectCurve(cuts, false);

    // Selecting the user response brings in every resonance knob as it stands.
    mModel.handleUpdate("sicid", choice("User", kUser), false);
    // The fourth value is 12, not the 5 the knob started with: the move made while the built-in
    // response was selected counts now.
    const Settings user{80.0f, 6000.0f, 120.0f, 12.0f, 2.0f, 6.0f, 3000.0f, -4.0f, 1.0f};
    expectCurve(user, true);
    // The two cabinet resonances take the knob's gain and half of it.
    EXPECT_NEAR(mModel.getResponseAt(250.0f), expectedDb(user, true, 250.0), 0.02);

    // Moving a knob shows after its update has been handled.
    knobAt("hpf")->setPosition(150.0f);
    mModel.handleUpdate("hpf", zorv::KnobDisplayData{{"150", "150"}, 0.2f, "Hz"}, true);
    Settings moved = user;
    moved.lowCut = 150.0f;
    expectCurve(moved, true);
}

TEST_F(IRParametersModelTest, AbsentResonanceKnobsKeepTheFiltersOwnSettings)
{
    // Selects the user response with a single resonance knob present, so the other peaks must come
    // from the defaults in Settings.
    addSic(kUser);
    addKnobs({{"cabinetresonance", 6.0f}});
    Settings settings;
    settings.cabinetGain = 6.0f;
    expectCurve(settings, true);

    // A knob id holding an object of another class counts as absent.
    mModel.addParameter("lpf", twoWaySwitch("lpf", true));
    EXPECT_EQ(mModel.getHighCutFilterParameter(), nullptr);
    EXPECT_EQ(mModel.getHighCutFrequency(), 20000.0f);
    expectCurve(settings, true);
}

TEST_F(IRParametersModelTest, UpdatesReachTheirParameterAndAnnounceANewCurve)
{
    addSic(kBuiltIn);
    addKnobs({{"hpf", 80.0f}});
    // Attached after the additions, so the counts below start at zero and cover the updates alone.
    QSignalSpy response(&mModel, &IRParametersModel::responseDataChanged);
    QSignalSpy bound(&mModel, &IRParametersModel::typeBoundParametersChanged);

    const zorv::KnobDisplayData display{{"80 Hz", "80"}, 0.3f, "Hz"};
    mModel.handleUpdate("hpf", display, true);
    EXPECT_EQ(response.count(), 1);
    EXPECT_EQ(std::get<zorv::KnobDisplayData>(knobAt("hpf")->displayData()).displayValue.name32, "80 Hz");

    // Ids the model does not hold are dropped without a word.
    mModel.handleUpdate("level", display, false);
    EXPECT_EQ(response.count(), 1);

    // Switching to and from the user response changes the knobs offered, with the new list.
    mModel.handleUpdate("sicid", choice("User", kUser), false);
    EXPECT_TRUE(mModel.getSicIdParameter()->isUserSic());
    // The selection change alters the curve as well as the knob list, so it raises the count from
    // 1 to 2.
    EXPECT_EQ(response.count(), 2);
    ASSERT_EQ(bound.count(), 1);
    const auto nine = bound.at(0).at(0).value<std::vector<QVariant>>();
    // The two cuts plus seven resonance knobs: frequency, gain and Q for low and high, and one for
    // the cabinet.
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine.front().value<KnobParameter*>(), mModel.getLowCutFilterParameter());
    EXPECT_EQ(nine[1].value<KnobParameter*>(), nullptr); // "lowfreq" was never added
    EXPECT_EQ(mModel.property("typeBoundParameters").value<std::vector<QVariant>>().size(), 9u);

    mModel.handleUpdate("sicid", choice("None", kBuiltIn), false);
    ASSERT_EQ(bound.count(), 2);
    EXPECT_EQ(bound.at(1).at(0).value<std::vector<QVariant>>().size(), 2u);
}

TEST_F(IRParametersModelTest, ASecondParameterUnderAnIdIsDropped)
{
    auto first = knob("hpf", 80.0f);
    auto second = knob("hpf", 300.0f);
    // Taken before ownership moves into the model, to tell afterwards which of the two objects
    // survived.
    const QPointer<KnobParameter> kept = first.get();
    const QPointer<KnobParameter> dropped = second.get();
    mModel.addParameter("hpf", std::move(first));
    mModel.addParameter("hpf", std::move(second));
    EXPECT_EQ(mModel.getLowCutFilterParameter(), kept.data());
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(mModel.getLowCutFrequency(), 80.0f);

    // Only the first "sicid" is listened to.
    addSic(kBuiltIn);
    auto other = list<SicParameter>("sicid", kSics, kBuiltIn);
    const QPointer<SicParameter> otherSic = other.get();
    mModel.addParameter("sicid", std::move(other));
    EXPECT_TRUE(otherSic.isNull());
}

TEST_F(IRParametersModelTest, ClearDropsTheParametersButTheCurveWaitsForTheNextAddition)
{
    addSic(kUser);
    addKnobs({{"hpf", 80.0f}, {"cabinetresonance", 6.0f}});
    const QPointer<SicParameter> sic = mModel.getSicIdParameter();
    QSignalSpy response(&mModel, &IRParametersModel::responseDataChanged);
    QSignalSpy bound(&mModel, &IRParametersModel::typeBoundParametersChanged);
    // Measured with the user response on, so it contains the peaks that the expectation after
    // clear subtracts.
    const float before = mModel.getResponseAt(80.0f);

    mModel.clear();
    EXPECT_TRUE(sic.isNull());
    EXPECT_FALSE(mModel.containsParam("hpf"));
    for (const char* property :
         {"sicId", "lowCutFilter", "lowFreq", "lowFreqResonance", "lowFreqQ", "cabinetResonance", "highFreq",
          "highFreqResonance", "highFreqQ", "highCutFilter"}) {
        EXPECT_EQ(mModel.property(property).value<QObject*>(), nullptr) << property;
    }
    EXPECT_EQ(response.count(), 0);
    EXPECT_EQ(bound.count(), 0);
    // Without "sicid" the resonances leave the curve; the low cut still sits where the knob left it.
    EXPECT_NEAR(mModel.getResponseAt(80.0f),
                before - responseDb(Kind::Peak, 7, 55, 1.5, 80) - responseDb(Kind::Peak, 6, 250, 8, 80) -
                    responseDb(Kind::Peak, 3, 350, 8, 80) - responseDb(Kind::Peak, 3, 2500, 0.2, 80),
                0.02);

    // The next addition brings the filters back to the knobs now present.
    addKnobs({{"lpf", 9000.0f}});
    Settings settings;
    // The low cut is back at its default of 20 Hz, since "hpf" went with clear and was not added
    // again.
    settings.highCut = 9000.0f;
    expectCurve(settings, false);
}

} // namespace
