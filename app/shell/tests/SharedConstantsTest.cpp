#include "device-bridge/INodeInfoProvider.h"
#include "library/UserIRs.h"
#include "shell/FxLoopNodeIds.h"
#include "shell/NodeCategory.h"

#include "log/testing/LogCapture.h"

#include "Shared/FxLoopNodes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(SharedConstants, FxLoopNodesSitInTheFirstGuitarGroupUnderTheirUnitIds)
{
    EXPECT_EQ(QString(kFxLoop1NodeId), QStringLiteral("G1$ACD_FxLoop1"));
    EXPECT_EQ(QString(kFxLoop2NodeId), QStringLiteral("G1$ACD_FxLoop2"));
    EXPECT_EQ(kFxLoop1NodeId.id, zorv::kFxLoop1NodeData.quarneId);
    EXPECT_EQ(kFxLoop2NodeId.id, zorv::kFxLoop2NodeData.quarneId);
    EXPECT_EQ(groupToSdkGroup(kFxLoop1NodeId.group), zorv::GroupId::G1);
}

TEST(SharedConstants, ClassConstants)
{
    EXPECT_EQ(INodeInfoProvider::kFallbackDisplayName, QStringLiteral("?"));
    EXPECT_EQ(UserIRs::kQuarneId, QStringLiteral("ACD_UserIRZQV"));
}

TEST(SharedConstants, CategoryTexts)
{
    EXPECT_EQ(NodeCategoryToString(NodeCategory::ComboAmps), QStringLiteral("Combo Amps"));
    EXPECT_EQ(NodeCategoryToString(NodeCategory::Eq), QStringLiteral("EQ"));
    EXPECT_EQ(NodeCategoryToString(NodeCategory::ImpulseResponse), QStringLiteral("Impulse Response"));
    EXPECT_EQ(NodeCategoryToString(NodeCategory::TwoInOneOut), QStringLiteral("2 IN 1 OUT"));
    EXPECT_EQ(NodeCategoryToString(NodeCategory::Unknown), QStringLiteral("Unknown"));
    EXPECT_THROW(NodeCategoryToString(static_cast<NodeCategory>(19)), std::out_of_range);
    EXPECT_THROW(NodeCategoryToString(static_cast<NodeCategory>(-1)), std::out_of_range);
}

TEST(SharedConstants, CategoriesOfTheProductProfile)
{
    const std::pair<const char*, NodeCategory> kCases[] = {
        {"combos", NodeCategory::ComboAmps},      {"halfstacks", NodeCategory::HalfStacks},
        {"bassAmps", NodeCategory::BassAmps},     {"head", NodeCategory::AmpHeads},
        {"vexabox", NodeCategory::Vexabox},       {"modulation", NodeCategory::Modulation},
        {"delay", NodeCategory::Delay},           {"reverb", NodeCategory::Reverb},
        {"dynamicRange", NodeCategory::Dynamics}, {"eq", NodeCategory::Eq},
        {"filter", NodeCategory::Filter},         {"pitch", NodeCategory::Pitch},
        {"synth", NodeCategory::Synth},           {"cabinets", NodeCategory::Cabinets},
        {"IR", NodeCategory::ImpulseResponse},    {"fxLoops", NodeCategory::FxLoops},
    };
    LogCapture log;
    for (const auto& [text, category] : kCases) {
        EXPECT_EQ(nodeCategoryFromSdkString(text), category) << text;
    }
    EXPECT_EQ(log.text(), "");
}

TEST(SharedConstants, UnknownProfileCategoriesAreLoggedAndShownAsUnknown)
{
    for (const char* text : {"ir", "Combos", "", "2 IN 1 OUT", "Unknown"}) {
        LogCapture log;
        EXPECT_EQ(nodeCategoryFromSdkString(text), NodeCategory::Unknown) << text;
        EXPECT_EQ(log.linesContaining(std::string("[Backend] [critical] Unknown SDK node category: ") + text),
                  1)
            << text;
    }
}

} // namespace
