/*
 * Checks how BlockData compares and classifies itself and how BlockDataBuilder fills one from a
 * unit id. The comparison tests start from one fully described sample and change a single field at
 * a time, so a field left out of operator== shows up by name. The builder tests join a TestAssets
 * provider, which supplies tags and images, with a FakeNodeInfoProvider, which supplies display
 * names and records the ids it was asked for.
 */
#include "signal-chain/BlockData.h"
#include "signal-chain/BlockDataBuilder.h"

#include "FakeNodeInfoProvider.h"
#include "TestAssets.h"
#include "library/UserIRs.h"
#include "log/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Uses dual cabs on, two different cabinets and no favourite, so that each change made in the
// equality test below really alters a value.
zorv::BlockPresetData preset(std::string name)
{
    return zorv::BlockPresetData{std::move(name), true, "CabA", "CabB", false};
}

// The two presets differ in name so that swapping them is a visible change. dualCabEnabled and
// favorite keep their default of false, which the tests flip to true.
BlockData sampleBlock()
{
    BlockData block;
    block.quarneId = QStringLiteral("ACD_Combo");
    block.name = QStringLiteral("Combo");
    block.tags = QStringList{QStringLiteral("Clean")};
    block.thumbnail = QStringLiteral("thumb");
    block.cabinetThumbnail = QStringLiteral("cab");
    block.presets = {preset("Lead"), preset("Rhythm")};
    block.presetIndex = 2;
    block.irFileIndex = 3;
    return block;
}

// One mutation with a label, so a failure names the field that was not compared.
struct Change
{
    const char* what;
    std::function<void(BlockData&)> apply;
};

TEST(BlockPresetDataTest, EqualOnlyWhenEveryReportedFieldIsEqual)
{
    const zorv::BlockPresetData base = preset("Lead");
    EXPECT_TRUE(base == preset("Lead"));
    // Both operators are checked throughout, so a field handled in one but not in the other is
    // noticed.
    EXPECT_FALSE(base != preset("Lead"));

    const std::vector<std::function<void(zorv::BlockPresetData&)>> changes = {
        [](auto& p) { p.name = "Other"; },  [](auto& p) { p.dualCabsEnabled = false; },
        [](auto& p) { p.cab1Id = "CabX"; }, [](auto& p) { p.cab2Id = "CabX"; },
        [](auto& p) { p.favorite = true; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy per round; accumulated changes would hide a field that the comparison
        // ignores.
        zorv::BlockPresetData changed = base;
        changes[i](changed);
        EXPECT_FALSE(base == changed) << "change " << i;
        EXPECT_TRUE(base != changed) << "change " << i;
    }
}

// Blocks that differ only in their tags count as equal, so comparing two blocks does not reveal a
// change of tags.
TEST(BlockDataTest, TagsAreNotCompared)
{
    BlockData other = sampleBlock();
    other.tags = QStringList{QStringLiteral("Heavy"), QStringLiteral("Modern")};
    EXPECT_TRUE(sampleBlock() == other);
    EXPECT_FALSE(sampleBlock() != other);
}

TEST(BlockDataTest, EveryOtherFieldIsCompared)
{
    // A new BlockData field needs an entry here, since nothing else would notice its absence from
    // the comparison. The preset entries cover the number, the content and the order of the list.
    const std::vector<Change> changes = {
        {"quarneId", [](BlockData& b) { b.quarneId = QStringLiteral("ACD_Other"); }},
        {"name", [](BlockData& b) { b.name = QStringLiteral("Other"); }},
        {"thumbnail", [](BlockData& b) { b.thumbnail.clear(); }},
        {"cabinetThumbnail", [](BlockData& b) { b.cabinetThumbnail.clear(); }},
        {"dualCabEnabled", [](BlockData& b) { b.dualCabEnabled = true; }},
        {"favorite", [](BlockData& b) { b.favorite = true; }},
        {"preset count", [](BlockData& b) { b.presets.pop_back(); }},
        {"favourite of one preset", [](BlockData& b) { b.presets[1].favorite = true; }},
        {"preset order", [](BlockData& b) { std::swap(b.presets[0], b.presets[1]); }},
        {"presetIndex", [](BlockData& b) { b.presetIndex = 1; }},
        {"irFileIndex", [](BlockData& b) { b.irFileIndex = -1; }},
    };
    for (const Change& change : changes) {
        BlockData changed = sampleBlock();
        change.apply(changed);
        EXPECT_FALSE(sampleBlock() == changed) << change.what;
        EXPECT_TRUE(sampleBlock() != changed) << change.what;
    }
}

// A default block has -1 for both indices, meaning that no preset and no IR file is chosen.
TEST(BlockDataTest, DefaultsStandForTheUnitItself)
{
    const BlockData block;
    EXPECT_EQ(block.presetIndex, -1);
    EXPECT_EQ(block.irFileIndex, -1);
    EXPECT_FALSE(block.dualCabEnabled);
    EXPECT_FALSE(block.favorite);
    EXPECT_TRUE(block.isBasePreset());
}

TEST(BlockDataTest, BasePresetIsZeroOrBelow)
{
    // The boundary lies between 0 and 1. Both -1, the default, and 0 mean the unit itself, so
    // numbered presets start at 1.
    const std::vector<std::pair<int, bool>> cases = {
        {-5, true}, {-1, true}, {0, true}, {1, false}, {7, false}};
    for (const auto& [index, base] : cases) {
        BlockData block;
        block.presetIndex = index;
        EXPECT_EQ(block.isBasePreset(), base) << "presetIndex " << index;
    }
}

// Ids are matched whole and case-sensitively: the lower-case "acd_cabsimzqv" is no dual cabinet,
// and a null id belongs to no kind.
TEST(BlockDataTest, UnitKindsFollowTheUnitIdExactly)
{
    struct Case
    {
        QString quarneId;
        bool dualCabinet;
        bool externalCabinet;
        bool ir;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("ACD_CabSimZQV"), true, false, false},
        {QStringLiteral("ACD_ExternalCab"), false, true, false},
        {UserIRs::kQuarneId, false, false, true},
        {QStringLiteral("acd_cabsimzqv"), false, false, false},
        {QStringLiteral("ACD_UserIRZQV2"), false, false, false},
        {QString(), false, false, false},
    };
    for (const Case& c : cases) {
        BlockData block;
        block.quarneId = c.quarneId;
        EXPECT_EQ(block.isDualCabinet(), c.dualCabinet) << c.quarneId.toStdString();
        EXPECT_EQ(block.isExternalCabinet(), c.externalCabinet) << c.quarneId.toStdString();
        EXPECT_EQ(block.isIR(), c.ir) << c.quarneId.toStdString();
    }
}

class BlockDataBuilderTest : public ::testing::Test
{
protected:
    // Declared first, so it already captures while the assets are being set up and is destroyed
    // last.
    LogCapture mLog; // assets lookups of units without records warn
    TestAssets mAssets;
    FakeNodeInfoProvider mNodeInfo;
    // Holds pointers to the two members above, so it has to be declared after them: it is built
    // last and destroyed first.
    BlockDataBuilder mBuilder{&mAssets.get(), &mNodeInfo};
};

TEST_F(BlockDataBuilderTest, UnitTakesItsLongNameTagsAndImages)
{
    // The pair is {long name, short name}; the builder is expected to take the first.
    mNodeInfo.displayNames["ACD_Combo"] = {"Tweed Combo", "TWEED"};

    const BlockData block = mBuilder.createInstance(QStringLiteral("ACD_Combo"));

    // Comparing the whole list shows that the name was requested exactly once and with the
    // unchanged unit id.
    EXPECT_EQ(mNodeInfo.askedForNames, std::vector<std::string>{"ACD_Combo"});
    EXPECT_EQ(block.quarneId, QStringLiteral("ACD_Combo"));
    EXPECT_EQ(block.name, QStringLiteral("Tweed Combo"));
    EXPECT_EQ(block.tags, (QStringList{QStringLiteral("Clean"), QStringLiteral("Vintage")}));
    EXPECT_EQ(block.thumbnail, QString::fromLatin1(TestAssets::kProbeImage));
    EXPECT_EQ(block.cabinetThumbnail, QString::fromLatin1(TestAssets::kProbeImage)); // its default cabinet's
    EXPECT_FALSE(block.dualCabEnabled);
    EXPECT_FALSE(block.favorite);
    EXPECT_TRUE(block.presets.empty());
    // Presets are not the builder's concern: the list stays empty and both indices keep their
    // default of -1.
    EXPECT_EQ(block.presetIndex, -1);
    EXPECT_EQ(block.irFileIndex, -1);
}

TEST_F(BlockDataBuilderTest, NamesArriveAsUtf8)
{
    // The escapes spell the UTF-8 bytes of "ö" (C3 B6) and "™" (E2 84 A2). Read as Latin-1 they
    // would become five separate characters.
    mNodeInfo.displayNames["ACD_Chorus"] = {"Ch\xC3\xB6rus \xE2\x84\xA2", "CHORUS"};
    EXPECT_EQ(mBuilder.createInstance(QStringLiteral("ACD_Chorus")).name, QString::fromUtf8("Chörus ™"));
}

TEST_F(BlockDataBuilderTest, UnitWithoutDisplayNameIsShownAsQuestionMark)
{
    // The fake has no entry for this id, so the builder shows "?" rather than an empty name.
    EXPECT_EQ(mBuilder.createInstance(QStringLiteral("ACD_Combo")).name, QStringLiteral("?"));
}

TEST_F(BlockDataBuilderTest, UnitWithoutArtworkGetsThePlaceholderImages)
{
    mNodeInfo.displayNames["ACD_Chorus"] = {"Chorus", "CHORUS"};
    const BlockData block = mBuilder.createInstance(QStringLiteral("ACD_Chorus"));
    EXPECT_EQ(block.thumbnail, AssetsProvider::kPlaceholderBlockStaticImagePath);
    // The cabinet image falls back separately, so a unit without a cabinet picture still gets a
    // path that can be drawn.
    EXPECT_EQ(block.cabinetThumbnail, AssetsProvider::kPlaceholderBlockStaticImagePath);

    const BlockData unknown = mBuilder.createInstance(QStringLiteral("ACD_NotInTheDocument"));
    EXPECT_EQ(unknown.thumbnail, AssetsProvider::kPlaceholderBlockStaticImagePath);
    // The placeholder lends its image to an unknown unit but no tags.
    EXPECT_TRUE(unknown.tags.isEmpty());
}

TEST_F(BlockDataBuilderTest, ExternalCabinetShowsTheCabinetSettingsImage)
{
    // Its own record has an image that exists; the external cabinet still shows the settings image.
    const BlockData block = mBuilder.createInstance(BlockData::kExternalCabinetQuarneId);
    EXPECT_TRUE(block.isExternalCabinet());
    // Choosing by the unit id has to come before the ordinary image lookup, which would succeed
    // here and return the record's own picture.
    EXPECT_EQ(block.thumbnail, AssetsProvider::kExternalCabinetStaticImagePath);
}

// createDualCabInstance is static and needs neither assets nor names, hence a plain test without
// the builder fixture.
TEST(BlockDataBuilderDualCabTest, DualCabEntryIsTheBareCabinetUnitWithTwoCabinets)
{
    const BlockData block = BlockDataBuilder::createDualCabInstance();
    EXPECT_EQ(block.quarneId, QStringLiteral("ACD_CabSimZQV"));
    EXPECT_EQ(block.name, QStringLiteral("Dual Cabs"));
    EXPECT_EQ(block.thumbnail, AssetsProvider::kDualCabinetStaticImagePath);
    // The thumbnail already shows the cabinets, and this field stays empty instead of holding the
    // placeholder path that createInstance would give.
    EXPECT_TRUE(block.cabinetThumbnail.isEmpty());
    EXPECT_TRUE(block.tags.isEmpty());
    EXPECT_TRUE(block.dualCabEnabled);
    EXPECT_TRUE(block.isDualCabinet());
    EXPECT_TRUE(block.isBasePreset());
    EXPECT_FALSE(block.favorite);
    EXPECT_TRUE(block.presets.empty());
    EXPECT_EQ(block.presetIndex, -1);
    EXPECT_EQ(block.irFileIndex, -1);
}

} // namespace
