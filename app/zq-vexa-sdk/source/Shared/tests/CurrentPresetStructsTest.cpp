/*
 * Pins the protocol numbers, default values and constant nodes of the preset types, so that an
 * edit which reorders an enum or a variant fails here. Template names go through
 * templateTypeFromName and are compared with their numbers and with the host's kTemplateRunOrders.
 * The remaining tests build default objects, or read the two FX loop constants, and check them
 * field by field.
 */
#include "Shared/CurrentPresetStructs.h"
#include "Shared/FxLoopNodes.h"
#include "dsp4-core/Constants/TemplateTables.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using namespace zorv;

// GtrSeries is number 0 and also the fallback for unknown names, so a lost "gtrSeries" entry would
// still give the expected number. The empty log at the end is what rules that out.
TEST(TemplateTypeFromName, EveryTemplateHasItsProtocolNumber)
{
    const std::pair<const char*, uint32_t> kCases[] = {
        {"gtrSeries", 0},  {"gtrParallel1", 1}, {"gtrParallel2", 2},   {"gtrMicSeries", 3},
        {"micSeries", 4},  {"micParallel1", 5}, {"gtrMicParallel", 6}, {"gtrMicMix", 7},
        {"gtrMicMix2", 8}, {"gtrMicMix3", 9},   {"gtrSplit", 10},      {"micSplit", 11},
    };
    LogCapture log;
    for (const auto& [name, number] : kCases) {
        EXPECT_EQ(static_cast<uint32_t>(templateTypeFromName(name)), number) << name;
        EXPECT_EQ(kTemplateRunOrders.count(name), 1u) << name << " is not a template of the host";
    }
    EXPECT_EQ(log.finish(), "");
}

TEST(TemplateTypeFromName, UnknownNameLogsAndGivesTheSeriesTemplate)
{
    // The names are near misses: wrong case, empty, trailing space. The lookup must therefore
    // match exactly, without trimming or folding case.
    for (const char* name : {"GtrSeries", "", "gtrSeries "}) {
        LogCapture log;
        EXPECT_EQ(templateTypeFromName(name), TemplateType::GtrSeries) << name;
        const std::string text = log.finish();
        EXPECT_TRUE(contains(text, "Unknown TemplateType")) << text;
        EXPECT_TRUE(contains(text, "app/zq-vexa-sdk/source/Shared/CurrentPresetStructs: ")) << text;
        EXPECT_TRUE(contains(text, ": Error: Unknown TemplateType")) << text;
    }
}

TEST(DisplayData, AlternativeOrderAndUnplacedDefaults)
{
    // index() is the position in the variant's type list, so inserting or moving a type changes
    // these numbers. The two-position switch sits at 3 and the meter at 7 in both the display and
    // the control variant.
    EXPECT_EQ(DisplayDataVariant{}.index(), 0u);
    EXPECT_EQ(DisplayDataVariant{TwoPositionSwitchDisplayData{}}.index(), 3u);
    EXPECT_EQ(DisplayDataVariant{MeterDisplayData{}}.index(), 7u);
    EXPECT_EQ(ControlDataVariant{TwoPositionSwitchControlData{}}.index(), 3u);
    EXPECT_EQ(ControlDataVariant{MeterControlData{}}.index(), 7u);
    EXPECT_EQ(WireValueVariant{1}.index(), 0u);
    EXPECT_EQ(WireValueVariant{true}.index(), 3u);

    const KnobDisplayData knob;
    EXPECT_EQ(knob.displayValue.name32, "?");
    EXPECT_EQ(knob.displayValue.name8, "?");
    EXPECT_EQ(knob.position, 0.0f);
    EXPECT_EQ(knob.units, "");
    EXPECT_EQ(CabDisplayData{}.cabId, "?");
    EXPECT_FALSE(TwoPositionSwitchDisplayData{}.state);
}

TEST(FxLoopNodes, EachLoopHasOneBypassSwitchThatStartsOff)
{
    for (const NodeData* node : {&kFxLoop1NodeData, &kFxLoop2NodeData}) {
        SCOPED_TRACE(node->nodeId);
        EXPECT_EQ(node->nodeId, node->quarneId);
        ASSERT_EQ(node->parameters.size(), 1u);
        EXPECT_EQ(node->parameters[0].parameterId, "bypass");
        // get_if gives null when the parameter holds another kind of control, so the assertions on
        // the pointer and on the list size must come before the reads below.
        const auto* bypass = std::get_if<TwoPositionSwitchControlData>(&node->parameters[0].controlData);
        ASSERT_NE(bypass, nullptr);
        ASSERT_EQ(bypass->controlList.size(), 2u);
        EXPECT_EQ(bypass->controlList[0].name32, "Off");
        EXPECT_EQ(bypass->controlList[1].name32, "On");
        EXPECT_EQ(bypass->controlList[0].name8, "");
        EXPECT_EQ(bypass->controlList[1].name8, "");
        EXPECT_EQ(bypass->displayData.displayValue.name32, "Off");
        EXPECT_EQ(bypass->displayData.displayValue.name8, "");
        EXPECT_FALSE(bypass->displayData.state);
        EXPECT_EQ(bypass->displayStrings.name32, "");
        EXPECT_EQ(bypass->displayStrings.name8, "");
    }
    EXPECT_EQ(kFxLoop1NodeData.nodeId, "ACD_FxLoop1");
    EXPECT_EQ(kFxLoop2NodeData.nodeId, "ACD_FxLoop2");
}

TEST(SignalChain, DefaultChainIsEmptyWithEveryOutputOn)
{
    const SignalChain chain;
    EXPECT_TRUE(chain.guitarGroups.empty());
    EXPECT_TRUE(chain.splits.empty());
    EXPECT_EQ(chain.type, TemplateType::GtrSeries);
    for (const auto& row : chain.outputStates) {
        for (bool on : row) {
            EXPECT_TRUE(on);
        }
    }
    EXPECT_EQ(chain.presetFootswitchColorActive, RgbColor::Off);
}

} // namespace
