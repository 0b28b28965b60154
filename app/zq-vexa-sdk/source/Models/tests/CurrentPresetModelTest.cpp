#include "Models/CurrentPresetModel.h"
#include "Models/tests/ModelTestSupport.h"
#include "dsp4-core/DspUnit/DspUnit.h"
#include "dsp4-utility/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace modeltest;
using testing::HasSubstr;
using zorv::CurrentPresetModel;

class CurrentPresetModelTest : public testing::Test
{
protected:
    void SetUp() override { model.host.load(fixtureGraph(), model.tempo); }

    IDspUnit& unit(const std::string& groupId, const std::string& nodeId)
    {
        return *group(model, groupId).getNodeDspUnit(nodeId);
    }

    std::string storedGraph()
    {
        DspArchive archive;
        model.host.store(archive);
        return archive.toString();
    }

    CurrentPresetModel model{sharedTranslator()};
};

TEST(CurrentPresetModelState, ANewModelHoldsTheInitialValues)
{
    CurrentPresetModel model(sharedTranslator());
    EXPECT_FALSE(model.isFullyInitialized());
    EXPECT_EQ(model.tempo, 120.0f);
    EXPECT_EQ(model.expAutoOffTime, 300.0f);
    EXPECT_EQ(model.currentScene.slot, zorv::SceneSlot::baseScene);
    EXPECT_FALSE(model.currentScene.fxLoop1SceneEdit);
    EXPECT_TRUE(model.currentScene.sceneEditNodes.empty());
    EXPECT_EQ(model.originatorId, 1);
    EXPECT_EQ(static_cast<uint32_t>(model.presetFootswitchColorActive), 20u);
    EXPECT_EQ(static_cast<uint32_t>(model.presetFootswitchColorInactive), 20u);
    for (const auto& row : model.outputStates) {
        for (bool on : row) {
            EXPECT_TRUE(on);
        }
    }
    EXPECT_FALSE(model.fxLoop1Enabled || model.fxLoop2Enabled || model.fxLoop1Bypassed ||
                 model.fxLoop2Bypassed);
    EXPECT_FALSE(model.ampControl1 || model.ampControl2);
    EXPECT_TRUE(model.productProfile.effectCategories.empty());
    for (const auto& functions : model.footswitchAssignments.getUnderlying()) {
        EXPECT_TRUE(functions.empty());
    }
    EXPECT_EQ(model.footswitchAssignments.getUnderlying().size(), 20u);
    const zorv::ExpPedalAssignments& pedals = model.expPedalAssignments;
    EXPECT_TRUE(pedals.exp1.empty() && pedals.exp2.empty() && pedals.midiExp1.empty() &&
                pedals.midiExp2.empty() && pedals.toe.empty());
    EXPECT_EQ(model.onLoadMidiMsgAssignments.getAssignmentCount(), 0u);
    EXPECT_TRUE(model.sceneNames.empty());
    EXPECT_TRUE(model.activeDisplayParameters.empty());
    EXPECT_EQ(model.displayName, "");
    EXPECT_EQ(model.host.getActiveTemplate(), "gtrMicSeries");
    EXPECT_EQ(&model.unitDatabase, AcdDspUnitDatabase::instance());
}

TEST(CurrentPresetModelState, TheSyncIsCompleteOnlyOnceInfoAndDataHaveBothArrived)
{
    struct Case
    {
        bool info;
        bool data;
        bool complete;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, true}}) {
        CurrentPresetModel model(sharedTranslator());
        model.infoReceived = c.info;
        model.dataReceived = c.data;
        EXPECT_EQ(model.isFullyInitialized(), c.complete) << c.info << c.data;
    }
}

TEST(CurrentPresetModelState, EffectsLoopUnitsAreRegisteredOnceAndLoadWithAPreset)
{
    LogCapture log(LogCapture::Lines::All);
    CurrentPresetModel first(sharedTranslator());
    CurrentPresetModel second(sharedTranslator());
    for (const char* id : {"ACD_FxLoop3", "ACD_FxLoop4", "ACD_FxLoop3_4"}) {
        EXPECT_LE(log.count(std::string("Registered ACD (legacy): ") + id + "\r"), 1u) << id;
        EXPECT_EQ(AcdDspUnitDatabase::instance()->getIds().count(id), 1u) << id;
    }
    log.finish();

    Json graph = fixtureGraph();
    graph["guitarNodes"]["G4"] =
        Json::array({{{"nodeId", "ACD_FxLoop3_4"},
                      {"nodeType", "dspUnit"},
                      {"QuarneId", "ACD_FxLoop3_4"},
                      {"dspUnitParameters", {{"bypass", false}, {"bypassType", "Post"}, {"trails", true}}}}});
    second.host.load(graph, second.tempo);
    const zorv::SignalChain chain = second.getCurrentSignalChain();
    ASSERT_EQ(chain.guitarGroups.at(3).size(), 1u);
    EXPECT_EQ(chain.guitarGroups[3][0].quarneId, "ACD_FxLoop3_4");
    EXPECT_FALSE(chain.guitarGroups[3][0].parameters.empty());
}

TEST_F(CurrentPresetModelTest, ReportedValuesReachTheUnitOfTheNamedGroupOrSplitMixPoint)
{
    LogCapture log;
    model.setParameter(
        parameterChanged("SplitMix", "split1", "levelA", [](auto& m) { m.set_floatval(0.25f); }));
    model.setParameter(
        parameterChanged("G3", "ACD_NoiseGate", "threshold", [](auto& m) { m.set_floatval(-20.0f); }));
    model.setParameter(parameterChanged("G1", "ACD_Dremmelor", "shift", [](auto& m) { m.set_intval(0); }));
    model.setParameter(
        parameterChanged("G1", "ACD_Dremmelor", "deep", [](auto& m) { m.set_boolval(false); }));
    model.setParameter(
        parameterChanged("M2", "ACD_ChromeGate_1", "mode", [](auto& m) { m.set_stringval("gate"); }));
    EXPECT_EQ(log.finish(), "");

    EXPECT_EQ(std::get<float>(wireValueOf(*model.host.getNodeDspUnit("split1"), "levelA")), 0.25f);
    EXPECT_EQ(std::get<float>(wireValueOf(unit("G3", "ACD_NoiseGate"), "threshold")), -20.0f);
    EXPECT_EQ(std::get<int>(wireValueOf(unit("G1", "ACD_Dremmelor"), "shift")), 0);
    EXPECT_FALSE(std::get<bool>(wireValueOf(unit("G1", "ACD_Dremmelor"), "deep")));
    EXPECT_EQ(std::get<std::string>(wireValueOf(unit("M2", "ACD_ChromeGate_1"), "mode")), "gate");
    // The gate of the same model in another group keeps its own value.
    EXPECT_EQ(std::get<std::string>(wireValueOf(unit("G1", "ACD_ChromeGate"), "mode")), "duck");
}

TEST_F(CurrentPresetModelTest, ReportsThatCannotBeAppliedAreLoggedAndChangeNothing)
{
    struct Case
    {
        ParameterChanged message;
        const char* expectedLog; // "" for none
    };
    const Case kCases[] = {
        {parameterChanged("G3", "ACD_Missing", "threshold", [](auto& m) { m.set_floatval(-1.0f); }),
         "Error: Parameter out of range. GroupID: G3, NodeID: ACD_Missing, ParameterID: threshold"},
        {parameterChanged("G2", "ACD_NoiseGate", "threshold", [](auto& m) { m.set_floatval(-1.0f); }),
         "Parameter out of range. GroupID: G2, NodeID: ACD_NoiseGate, ParameterID: threshold"},
        {parameterChanged("SplitMix", "ACD_NoiseGate", "threshold", [](auto& m) { m.set_floatval(-1.0f); }),
         "Parameter out of range. GroupID: SplitMix, NodeID: ACD_NoiseGate, ParameterID: threshold"},
        {parameterChanged("G9", "ACD_NoiseGate", "threshold", [](auto& m) { m.set_floatval(-1.0f); }),
         "Parameter out of range. GroupID: G9, NodeID: ACD_NoiseGate, ParameterID: threshold"},
        {parameterChanged("split1", "levelA", "levelA", [](auto& m) { m.set_floatval(0.1f); }),
         "Parameter out of range. GroupID: split1, NodeID: levelA, ParameterID: levelA"},
        {parameterChanged("G3", "ACD_NoiseGate", "threshold", [](auto& m) { m.set_intval(-1); }),
         "Error: Parameter did not match given type. GroupID: G3, NodeID: ACD_NoiseGate, ParameterID: "
         "threshold, "
         "Type: 5"},
        {parameterChanged("G1", "ACD_Dremmelor", "deep", [](auto& m) { m.set_stringval("on"); }),
         "Parameter did not match given type. GroupID: G1, NodeID: ACD_Dremmelor, ParameterID: deep, Type: "
         "7"},
        {parameterChanged("G1", "ACD_Dremmelor", "shift", [](auto& m) { m.set_boolval(true); }),
         "Parameter did not match given type. GroupID: G1, NodeID: ACD_Dremmelor, ParameterID: shift, Type: "
         "8"},
        {parameterChanged("G1", "ACD_Dremmelor", "sparkle", [](auto& m) { m.set_floatval(1.0f); }),
         "Error: Failed to set parameter. GroupID: G1, NodeID: ACD_Dremmelor, ParameterID: sparkle: Unknown "
         "parameter sparkle."},
        {parameterChanged("G1", "ACD_Dremmelor", "gain", nullptr), ""},
    };
    const std::string before = storedGraph();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message.ShortDebugString());
        LogCapture log;
        model.setParameter(c.message);
        const std::string text = log.finish();
        if (*c.expectedLog == '\0') {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_THAT(text, HasSubstr(c.expectedLog));
            EXPECT_THAT(text, HasSubstr("app/zq-vexa-sdk/source/Models/CurrentPresetModel"));
        }
        EXPECT_EQ(storedGraph(), before);
    }
}

TEST_F(CurrentPresetModelTest, QuarneIdOfANodeOrEmptyWithAnErrorLine)
{
    struct Case
    {
        const char* group;
        const char* node;
        const char* expected;
    };
    const Case kCases[] = {
        {"G1", "ACD_ChromeGate", "ACD_ChromeGate"},
        {"M2", "ACD_ChromeGate_1", "ACD_ChromeGate"},
        {"SplitMix", "mix2", "mix2"},
        {"M9", "x", ""},
        {"G2", "ACD_Dremmelor", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.node);
        LogCapture log;
        EXPECT_EQ(model.getQuarneId(c.group, c.node), c.expected);
        const std::string text = log.finish();
        if (*c.expected == '\0') {
            EXPECT_THAT(text, HasSubstr(std::string("Error: Failed to get quarneId. groupId: ") + c.group +
                                        ", nodeId: " + c.node));
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

TEST_F(CurrentPresetModelTest, ControlDataFollowsTheParametersValueType)
{
    IDspUnit* amp = &unit("G1", "ACD_Dremmelor");
    const auto control = [&](const char* id) {
        return model.getControlDataFromParam(amp, id, "ACD_Dremmelor");
    };

    const zorv::ControlDataVariant shift = control("shift"); // an int parameter
    ASSERT_TRUE(std::holds_alternative<zorv::ThreePositionSwitchControlData>(shift));
    EXPECT_EQ(std::get<zorv::ThreePositionSwitchControlData>(shift).displayData.index, 2);
    EXPECT_EQ(std::get<zorv::ThreePositionSwitchControlData>(shift).displayData.displayValue.name32, "High");

    const zorv::ControlDataVariant deep = control("deep"); // a bool parameter
    ASSERT_TRUE(std::holds_alternative<zorv::TwoPositionSwitchControlData>(deep));
    EXPECT_TRUE(std::get<zorv::TwoPositionSwitchControlData>(deep).displayData.state);

    const zorv::ControlDataVariant gate = control("gatePreset"); // a text parameter
    ASSERT_TRUE(std::holds_alternative<zorv::MultiControlData>(gate));
    EXPECT_EQ(std::get<zorv::MultiControlData>(gate).displayData.displayValue.name32, "Mid");

    const zorv::ControlDataVariant gain = control("gain"); // a float parameter
    expectSameControl(gain, sharedTranslator().getParameterControlData("ACD_Dremmelor", "gain", 0.75f));

    // What cannot be shown reaches the caller.
    EXPECT_THROW(control("outputLevel"), zorv::Exception);
    EXPECT_THROW(control("sparkle"), std::runtime_error);
}

// A unit whose parameter holds a value type that the wire does not carry.
class DoubleValuedUnit : public DspUnit
{
public:
    DoubleValuedUnit() : DspUnit("ACD_ChromeGate", 2, 2, 8) { addParameter(mThreshold); }
    void reset() override {}
    void process() override {}
    void load(DspArchive&) override {}
    void store(DspArchive&) override {}

private:
    double getThreshold() { return mValue; }
    void setThreshold(const double& value) { mValue = value; }

    double mValue = -40.0;
    Parameter<double> mThreshold{"threshold",
                                 PropertySlot<double, DoubleValuedUnit>(this, &DoubleValuedUnit::getThreshold,
                                                                        &DoubleValuedUnit::setThreshold,
                                                                        &DoubleValuedUnit::setThreshold)};
};

TEST_F(CurrentPresetModelTest, AValueTypeTheWireDoesNotCarryGivesTheDefaultControlData)
{
    DoubleValuedUnit unit;
    LogCapture log;
    const zorv::ControlDataVariant control =
        model.getControlDataFromParam(&unit, "threshold", "ACD_ChromeGate");
    EXPECT_THAT(log.finish(), HasSubstr("Error: no matching type for parameter value"));
    ASSERT_TRUE(std::holds_alternative<zorv::KnobControlData>(control));
    EXPECT_EQ(std::get<zorv::KnobControlData>(control).displayData.displayValue.name32, "?");
}

} // namespace
