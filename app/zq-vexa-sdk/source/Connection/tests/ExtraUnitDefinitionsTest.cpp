#include "Connection/ExtraUnitDefinitions.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorv {
namespace {

using nlohmann::json;

TEST(ExtraUnitDefinitions, NineUnitsInOrderWithMatchingIds)
{
    const std::vector<std::string> ids = {"split1", "split2",      "split3",      "mix1",         "mix2",
                                          "mix3",   "ACD_FxLoop3", "ACD_FxLoop4", "ACD_FxLoop3_4"};
    const auto definitions = extraUnitDefinitions();
    ASSERT_EQ(definitions.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const json control = json::parse(definitions[i].controlDefinition);
        const json unit = json::parse(definitions[i].unitDefinition);
        EXPECT_EQ(control.at("quarneId"), ids[i]);
        EXPECT_EQ(unit.at("QuarneId"), ids[i]);
        EXPECT_EQ(control.at("info").at("comments"), "");
        EXPECT_EQ(unit.at("info").at("tapTempo"), "none");
        // Every control of the unit has a parameter of the same id.
        for (const json& item : control.at("ui")) {
            bool found = false;
            for (const json& parameter : unit.at("parameters")) {
                found = found || parameter.at("controlId") == item.at("controlId");
            }
            EXPECT_TRUE(found) << ids[i] << " " << item.at("controlId");
        }
    }
    EXPECT_EQ(definitions[0].controlDefinition, CDD_Split1);
    EXPECT_EQ(definitions[5].controlDefinition, CDD_Mix3);
}

// The catalogue keeps the same nine units among its definitions; the two must not drift apart.
TEST(ExtraUnitDefinitions, MatchTheCatalogue)
{
    const auto definitions = extraUnitDefinitions();
    ASSERT_EQ(definitions.size(), kBuiltInDefinitionPairCount);
    for (size_t i = 0; i < definitions.size(); ++i) {
        SCOPED_TRACE(kBuiltInDefinitionPairs[i].quarneId);
        EXPECT_EQ(json::parse(definitions[i].controlDefinition),
                  json::parse(kBuiltInDefinitionPairs[i].cddText));
        EXPECT_EQ(json::parse(definitions[i].unitDefinition),
                  json::parse(kBuiltInDefinitionPairs[i].acdText));
    }
}

TEST(ExtraUnitDefinitions, SplitControlsAndParameters)
{
    const json control = json::parse(CDD_Split2);
    EXPECT_EQ(control.at("info").at("displayNames"), (json{{"name32", "Splitter"}, {"name8", "Splitter"}}));
    const json& ui = control.at("ui");
    ASSERT_EQ(ui.size(), 6u);
    EXPECT_EQ(ui[0].at("displayType"), "2PositionToggle");
    EXPECT_EQ(ui[0].at("displayListItems"),
              json::parse(R"([{"name32":"Off","name8":""},{"name32":"On","name8":""}])"));
    EXPECT_FALSE(ui[1].contains("displayMap")) << "a knob shown without a map has none";
    EXPECT_EQ(ui[3].at("displayMap"),
              json::parse(R"({"min":20,"max":15000,"step":1,"taper":"t50","units":"Hz","precision":0})"));
    EXPECT_EQ(ui[5].at("displayMap").at("min"), -50);

    const json unit = json::parse(extraUnitDefinitions()[1].unitDefinition);
    EXPECT_EQ(unit.at("io"), (json{{"hasBypass", false}, {"inputs", 2}, {"outputs", 2}}));
    EXPECT_EQ(unit.at("parameters")[2],
              (json{{"name", "EnableCrossover"}, {"controlId", "enableXover"}, {"controlType", "bool"}}));
    EXPECT_EQ(unit.at("parameters")[5].at("max"), 15000);

    // The three splits differ only in their ids.
    std::string first = CDD_Split1;
    std::string third = CDD_Split3;
    first.replace(first.find("split1"), 6, "split3");
    EXPECT_EQ(first, third);
}

TEST(ExtraUnitDefinitions, EffectsLoopsHaveBypassAndSpillover)
{
    const auto definitions = extraUnitDefinitions();
    const json control = json::parse(definitions[8].controlDefinition);
    EXPECT_EQ(control.at("info").at("displayNames"),
              (json{{"name32", "FX Loop 3+4 Stereo"}, {"name8", "FX Loop 3+4"}}));
    EXPECT_EQ(control.at("ui")[1].at("displayNames").at("name32"), "Spillover");
    const json unit = json::parse(definitions[8].unitDefinition);
    EXPECT_EQ(unit.at("info").at("algoName"), "ACD_FxLoop3_4");
    EXPECT_EQ(unit.at("info").at("algoCategory"), "fxloop");
    EXPECT_EQ(unit.at("info").at("comments"), json::array());
    EXPECT_TRUE(unit.at("io").at("hasBypass"));
}

} // namespace
} // namespace zorv
