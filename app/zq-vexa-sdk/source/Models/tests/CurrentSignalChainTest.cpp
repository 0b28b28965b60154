#include "Models/CurrentPresetModel.h"
#include "Models/tests/ModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace modeltest;
using testing::HasSubstr;
using zorv::CurrentPresetModel;
using zorv::SignalChain;

std::vector<std::string> parameterIds(const zorv::NodeData& node)
{
    std::vector<std::string> ids;
    for (const zorv::ParameterData& parameter : node.parameters) {
        ids.push_back(parameter.parameterId);
    }
    return ids;
}

std::vector<std::string> controlIds(zorv::CddAcdTranslator& translator, const std::string& definitionId)
{
    std::vector<std::string> ids;
    for (const zorv::UiElement& element : translator.getUiElements(definitionId)) {
        ids.push_back(element.controlId);
    }
    return ids;
}

std::unique_ptr<CurrentPresetModel> loadedModel(zorv::CddAcdTranslator& translator)
{
    auto model = std::make_unique<CurrentPresetModel>(translator);
    model->host.load(fixtureGraph(), model->tempo);
    return model;
}

// Every node of every group with every control of its definition, each showing the unit's current value.
void expectChainShowsTheGraph(CurrentPresetModel& model, const SignalChain& chain)
{
    ASSERT_EQ(chain.guitarGroups.size(), 7u);
    ASSERT_EQ(chain.micGroups.size(), 4u);
    const char* const kGroups[] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "M1", "M2", "M3", "M4"};
    for (size_t g = 0; g < 11; ++g) {
        SCOPED_TRACE(kGroups[g]);
        const std::vector<zorv::NodeData>& nodes = g < 7 ? chain.guitarGroups[g] : chain.micGroups[g - 7];
        DspUnitHost& host = group(model, kGroups[g]);
        ASSERT_EQ(nodes.size(), host.getNodeIds().size());
        for (size_t n = 0; n < nodes.size(); ++n) {
            const zorv::NodeData& node = nodes[n];
            SCOPED_TRACE(node.nodeId);
            EXPECT_EQ(node.nodeId, host.getNodeIds()[n]);
            IDspUnit& unit = *host.getNodeDspUnit(node.nodeId);
            EXPECT_EQ(node.quarneId, unit.getQuarneId());
            ASSERT_EQ(parameterIds(node), controlIds(model.translator, node.quarneId));
            for (const zorv::ParameterData& parameter : node.parameters) {
                SCOPED_TRACE(parameter.parameterId);
                expectSameControl(parameter.controlData, model.translator.getParameterControlData(
                                                             node.quarneId, parameter.parameterId,
                                                             wireValueOf(unit, parameter.parameterId)));
            }
        }
    }
}

// split1..split3 and mix1..mix3 in order, each with every control of its definition.
void expectPointsInOrder(CurrentPresetModel& model, const SignalChain& chain)
{
    ASSERT_EQ(chain.splits.size(), 3u);
    ASSERT_EQ(chain.mixes.size(), 3u);
    std::vector<const zorv::SplitMixData*> points;
    for (const auto& point : chain.splits) {
        points.push_back(&point);
    }
    for (const auto& point : chain.mixes) {
        points.push_back(&point);
    }
    const char* const kIds[] = {"split1", "split2", "split3", "mix1", "mix2", "mix3"};
    for (size_t i = 0; i < 6; ++i) {
        const zorv::SplitMixData& point = *points[i];
        SCOPED_TRACE(kIds[i]);
        EXPECT_EQ(point.nodeId, kIds[i]);
        std::vector<std::string> ids;
        for (const zorv::SplitMixParameterData& parameter : point.parameters) {
            ids.push_back(parameter.parameterId);
            expectSameControl(parameter.controlData, model.translator.getParameterControlData(
                                                         point.nodeId, parameter.parameterId,
                                                         wireValueOf(*model.host.getNodeDspUnit(point.nodeId),
                                                                     parameter.parameterId)));
        }
        EXPECT_EQ(ids, controlIds(model.translator, point.nodeId));
    }
}

TEST(CurrentSignalChain, APresetGivesEveryUnitWithEveryControlAtItsValue)
{
    auto model = loadedModel(sharedTranslator());
    LogCapture log;
    const SignalChain chain = model->getCurrentSignalChain();
    EXPECT_EQ(log.finish(), "");

    expectChainShowsTheGraph(*model, chain);
    expectPointsInOrder(*model, chain);
    ASSERT_EQ(chain.guitarGroups[0].size(), 2u);
    EXPECT_EQ(chain.guitarGroups[0][0].quarneId, "ACD_Dremmelor");
    EXPECT_TRUE(chain.guitarGroups[1].empty());
    EXPECT_EQ(chain.guitarGroups[2][0].nodeId, "ACD_NoiseGate");
    EXPECT_TRUE(chain.guitarGroups[3].empty());
    ASSERT_EQ(chain.micGroups[1].size(), 1u);
    EXPECT_EQ(chain.micGroups[1][0].nodeId, "ACD_ChromeGate_1");
    EXPECT_EQ(chain.micGroups[1][0].quarneId, "ACD_ChromeGate");

    // Spot checks against the fixture's values.
    const zorv::NodeData& amp = chain.guitarGroups[0][0];
    ASSERT_EQ(amp.parameters[0].parameterId, "bypass");
    EXPECT_TRUE(
        std::get<zorv::TwoPositionSwitchControlData>(amp.parameters[0].controlData).displayData.state);
    const auto shift = std::find_if(amp.parameters.begin(), amp.parameters.end(),
                                    [](const auto& p) { return p.parameterId == "shift"; });
    ASSERT_NE(shift, amp.parameters.end());
    EXPECT_EQ(
        std::get<zorv::ThreePositionSwitchControlData>(shift->controlData).displayData.displayValue.name32,
        "High");
    const auto& enableXover = chain.splits[0].parameters[0];
    EXPECT_EQ(enableXover.parameterId, "enableXover");
    EXPECT_TRUE(std::get<zorv::TwoPositionSwitchControlData>(enableXover.controlData).displayData.state);
}

TEST(CurrentSignalChain, AnEmptyGraphStillListsEveryGroupAndEveryPoint)
{
    CurrentPresetModel model(sharedTranslator());
    const SignalChain chain = model.getCurrentSignalChain();
    ASSERT_EQ(chain.guitarGroups.size(), 7u);
    ASSERT_EQ(chain.micGroups.size(), 4u);
    for (const auto& nodes : chain.guitarGroups) {
        EXPECT_TRUE(nodes.empty());
    }
    expectPointsInOrder(model, chain);
    EXPECT_EQ(chain.type, zorv::TemplateType::GtrMicSeries);
    EXPECT_EQ(chain.presetLevel, 1.0f);
    EXPECT_TRUE(chain.spillover);
    EXPECT_EQ(chain.presetFootswitchColorActive, zorv::RgbColor::NotSet);
}

TEST(CurrentSignalChain, TemplateLevelAndPresetSettingsAreCopied)
{
    auto model = loadedModel(sharedTranslator());
    model->fxLoop1Enabled = true;
    model->fxLoop2Bypassed = true;
    model->ampControl2 = true;
    model->inputImpedanceMode = "1M";
    model->outputStates[1][2] = false;
    model->outputStates[2][0] = false;
    model->presetFootswitchColorActive = zorv::RgbColor::RedFull;
    model->presetFootswitchColorInactive = zorv::RgbColor::BlueDimmed;

    SignalChain chain = model->getCurrentSignalChain();
    EXPECT_EQ(chain.type, zorv::TemplateType::GtrMicParallel);
    EXPECT_EQ(chain.presetLevel, 0.75f);
    EXPECT_FALSE(chain.spillover);
    EXPECT_TRUE(chain.fxLoop1Enabled);
    EXPECT_FALSE(chain.fxLoop2Enabled);
    EXPECT_FALSE(chain.fxLoop1Bypassed);
    EXPECT_TRUE(chain.fxLoop2Bypassed);
    EXPECT_FALSE(chain.ampControl1);
    EXPECT_TRUE(chain.ampControl2);
    EXPECT_EQ(chain.inputImpedanceMode, "1M");
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(chain.outputStates[row][column], model->outputStates[row][column]) << row << column;
        }
    }
    EXPECT_EQ(chain.presetFootswitchColorActive, zorv::RgbColor::RedFull);
    EXPECT_EQ(chain.presetFootswitchColorInactive, zorv::RgbColor::BlueDimmed);

    model->host.switchTemplate("micSplit");
    model->host.setPresetLevel(0.5f);
    chain = model->getCurrentSignalChain();
    EXPECT_EQ(chain.type, zorv::TemplateType::MicSplit);
    EXPECT_EQ(chain.presetLevel, 0.5f);
    // The guitar path is gone with the template, its groups still have their places.
    ASSERT_EQ(chain.guitarGroups.size(), 7u);
    EXPECT_TRUE(chain.guitarGroups[0].empty());
    EXPECT_EQ(chain.micGroups[1].size(), 1u);
}

TEST(CurrentSignalChain, EveryBuildShowsTheValuesAsTheyAreNow)
{
    auto model = loadedModel(sharedTranslator());
    const SignalChain before = model->getCurrentSignalChain();
    model->setParameter(
        parameterChanged("G1", "ACD_Dremmelor", "gatePreset", [](auto& m) { m.set_stringval("super"); }));
    model->setParameter(
        parameterChanged("SplitMix", "mix3", "mainLevel", [](auto& m) { m.set_floatval(0.25f); }));
    const SignalChain after = model->getCurrentSignalChain();
    expectChainShowsTheGraph(*model, after);
    expectPointsInOrder(*model, after);
    const auto gateOf = [](const SignalChain& chain) {
        for (const auto& parameter : chain.guitarGroups[0][0].parameters) {
            if (parameter.parameterId == "gatePreset") {
                return std::get<zorv::MultiControlData>(parameter.controlData)
                    .displayData.displayValue.name32;
            }
        }
        return std::string("missing");
    };
    EXPECT_EQ(gateOf(before), "Mid");
    EXPECT_EQ(gateOf(after), "Super");
}

TEST(CurrentSignalChain, AControlThatCannotBeShownIsLeftOutAndNamedInAWarning)
{
    auto translator = makeTranslator();
    Json definition = Json::parse(zorv::cddDefinitionText("ACD_ChromeGate"));
    for (Json& element : definition["ui"]) {
        if (element["controlId"] == "mode") {
            element["displayType"] = "dial"; // no control type of that name
        }
    }
    definition["ui"].push_back({{"controlId", "sparkle"}, // a control the unit does not have
                                {"displayNames", {{"name32", "Sparkle"}, {"name8", "Sparkle"}}},
                                {"displayType", "knob"}});
    translator->addCddAcdToDatabase(definition.dump(), zorv::acdDefinitionText("ACD_ChromeGate"));
    auto model = loadedModel(*translator);

    LogCapture log;
    const SignalChain chain = model->getCurrentSignalChain();
    const std::string text = log.finish();
    EXPECT_EQ(log.count("Warn: UI parameter is not in CDD file: mode"), 1u) << text;
    EXPECT_EQ(log.count("Warn: UI parameter is not in CDD file: sparkle"), 1u) << text;
    EXPECT_EQ(log.count("Warn: Not a UI parameter: mode"), 1u) << text;
    EXPECT_EQ(log.count("Warn: Not a UI parameter: sparkle"), 1u) << text;
    EXPECT_EQ(log.count("Warn"), 4u) << text;

    const std::vector<std::string> shown{"bypass", "threshold", "attack", "release"};
    ASSERT_EQ(chain.guitarGroups[0].size(), 2u);
    EXPECT_EQ(chain.guitarGroups[0][1].nodeId, "ACD_ChromeGate");
    EXPECT_EQ(parameterIds(chain.guitarGroups[0][1]), shown);
    EXPECT_EQ(parameterIds(chain.micGroups[1][0]), shown);
    EXPECT_EQ(parameterIds(chain.guitarGroups[0][0]), controlIds(*translator, "ACD_Dremmelor"));
}

TEST(CurrentSignalChain, AUnitWithoutAControlDefinitionGivesTheDefaultChainLoggedOnce)
{
    auto translator = makeTranslator("ACD_NoiseGate");
    auto model = loadedModel(*translator);
    model->presetFootswitchColorActive = zorv::RgbColor::RedFull;
    model->fxLoop1Enabled = true;

    LogCapture log;
    const SignalChain chain = model->getCurrentSignalChain();
    const std::string text = log.finish();
    EXPECT_EQ(log.count("Failed to get current signal chain data."), 1u) << text;
    EXPECT_THAT(text, HasSubstr("Warn: Failed to get current signal chain data. "));
    EXPECT_THAT(text, HasSubstr("Failed to get UI elements from CDD for Quarne ID ACD_NoiseGate."));

    EXPECT_TRUE(chain.guitarGroups.empty());
    EXPECT_TRUE(chain.micGroups.empty());
    EXPECT_TRUE(chain.splits.empty());
    EXPECT_TRUE(chain.mixes.empty());
    EXPECT_EQ(chain.type, zorv::TemplateType::GtrSeries);
    EXPECT_FALSE(chain.fxLoop1Enabled);
    EXPECT_EQ(chain.presetLevel, 0.0f);
    EXPECT_EQ(chain.presetFootswitchColorActive, zorv::RgbColor::Off);
}

} // namespace
