/*
 * Pins down how blocks are ordered by category, looked up, and changed through presets, from the
 * category ids up to a repository built from a device's unit list. A group keeps its blocks in one
 * sequence in slot order, and the repository adds loose categories beside such groups, so the
 * later tests reuse the group from ampGroup() and check the same positions through the repository.
 * Filling the repository is silent; a preset update that changes a block emits
 * categoryContentChanged, which the fixture's spy records. The builder tests replace the hand-made
 * contents with fake node info and test assets.
 */
#include "signal-chain/CategoryRepository.h"
#include "signal-chain/BlockDataBuilder.h"
#include "signal-chain/CategoriesRepositoryBuilder.h"
#include "signal-chain/CategoryGroup.h"
#include "signal-chain/CategoryId.h"

#include "FakeNodeInfoProvider.h"
#include "TestAssets.h"
#include "log/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// These lookups run during static initialisation, so the map must already be constructed by then.
// A category missing from it makes at() throw before main, which ends the program before any test
// reports a result.
const CategoryId kCombo = kCategoryIdsByNodeCategory.at(NodeCategory::ComboAmps);
const CategoryId kStacks = kCategoryIdsByNodeCategory.at(NodeCategory::HalfStacks);
const CategoryId kBass = kCategoryIdsByNodeCategory.at(NodeCategory::BassAmps);
const CategoryId kHeads = kCategoryIdsByNodeCategory.at(NodeCategory::AmpHeads);
const CategoryId kModulation = kCategoryIdsByNodeCategory.at(NodeCategory::Modulation);
const CategoryId kDelay = kCategoryIdsByNodeCategory.at(NodeCategory::Delay);
const CategoryId kCabinets = kCategoryIdsByNodeCategory.at(NodeCategory::Cabinets);
const CategoryId kFxLoops = kCategoryIdsByNodeCategory.at(NodeCategory::FxLoops);

BlockData block(const QString& quarneId)
{
    BlockData result;
    result.quarneId = quarneId;
    result.name = quarneId;
    return result;
}

std::vector<BlockData> blocks(std::initializer_list<const char*> quarneIds)
{
    std::vector<BlockData> result;
    for (const char* quarneId : quarneIds) {
        result.push_back(block(QString::fromLatin1(quarneId)));
    }
    return result;
}

// Gives an empty list both for no range and for a range without blocks. Tests that must tell the
// two apart check the optional itself.
QStringList idsOf(const std::optional<BlockRange>& range)
{
    QStringList ids;
    if (range) {
        for (const BlockData& b : *range) {
            ids.append(b.quarneId);
        }
    }
    return ids;
}

// Only the name and the favourite flag vary between entries, so comparing whole entries in the
// tests comes down to these two.
zorv::BlockPresetData entry(std::string name, bool favorite = false)
{
    return zorv::BlockPresetData{std::move(name), false, "", "", favorite};
}

TEST(CategoryIdTest, LibraryCategoriesAreComboAmpsToFxLoops)
{
    // The sizes matter as much as the loop: 16 entries, with 16 different ids found below, leave
    // no room for an additional category in either map.
    ASSERT_EQ(kCategoryIdsByNodeCategory.size(), 16U);
    ASSERT_EQ(kCategoryIdsByDisplayName.size(), 16U);
    for (int number = 0; number <= 15; ++number) {
        const auto category = static_cast<NodeCategory>(number);
        const CategoryId expected{NodeCategoryToString(category), number};
        EXPECT_EQ(kCategoryIdsByNodeCategory.at(category), expected) << number;
        EXPECT_EQ(kCategoryIdsByDisplayName.at(expected.name), expected) << number;
    }
    EXPECT_EQ(kCategoryIdsByNodeCategory.count(NodeCategory::TwoInOneOut), 0U);
    EXPECT_EQ(kCategoryIdsByNodeCategory.count(NodeCategory::OneInTwoOut), 0U);
    EXPECT_EQ(kCategoryIdsByDisplayName.count(QStringLiteral("2 IN 1 OUT")), 0U);
    // 18 lies outside the 0 to 15 of the library categories, so the unknown id can't equal one of
    // them.
    EXPECT_EQ(kUnknownCategoryId, (CategoryId{QStringLiteral("Unknown"), 18}));
}

TEST(CategoryIdTest, EqualOnlyWithBothFieldsAndHashedByNameAndNumber)
{
    EXPECT_TRUE(kDelay == (CategoryId{QStringLiteral("Delay"), 6}));
    EXPECT_TRUE(kDelay != (CategoryId{QStringLiteral("Delay"), 7}));
    EXPECT_TRUE(kDelay != (CategoryId{QStringLiteral("delay"), 6}));

    const CategoryIdHash hash;
    // Pins the exact mix: the name's hash with seed 0, XORed with 12, which is twice Delay's
    // number 6. Another way of combining the fields fails here even if equal ids still hash alike.
    EXPECT_EQ(hash(kDelay), static_cast<std::size_t>(qHash(QStringLiteral("Delay"), 0)) ^ 12U);
    EXPECT_EQ(hash(kDelay), hash(CategoryId{QStringLiteral("Delay"), 6}));
}

// Slots Combo Amps, Half Stacks, Bass Amps filled with 2, 1 and 3 blocks, inserted out of slot order.
CategoryGroup ampGroup()
{
    // The constructor's list fixes the slot order; inserts only fill slots. B1 and B2 go in first,
    // yet C1, C2 and then S1 end up ahead of them, and B3 joins the end of its own slot.
    CategoryGroup group{kCombo, kStacks, kBass};
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and so
    // don't compile in a function that returns a group.
    EXPECT_TRUE(group.insert(kBass, blocks({"B1", "B2"})));
    EXPECT_TRUE(group.insert(kCombo, blocks({"C1", "C2"})));
    EXPECT_TRUE(group.insert(kStacks, blocks({"S1"})));
    EXPECT_TRUE(group.insert(kBass, blocks({"B3"})));
    return group;
}

TEST(CategoryGroupTest, BlocksOfEachCategoryFollowThoseOfTheCategoriesBefore)
{
    const CategoryGroup group = ampGroup();

    EXPECT_EQ(idsOf(BlockRange{&group.allBlocks(), group.allBlocks().begin(), group.allBlocks().end()}),
              (QStringList{"C1", "C2", "S1", "B1", "B2", "B3"}));
    EXPECT_EQ(idsOf(group.blockRange(kCombo)), (QStringList{"C1", "C2"}));
    EXPECT_EQ(idsOf(group.blockRange(kStacks)), QStringList{"S1"});
    EXPECT_EQ(idsOf(group.blockRange(kBass)), (QStringList{"B1", "B2", "B3"}));
    // A range points into the group's own storage instead of holding copies, so it must not be
    // used after the group is gone.
    EXPECT_EQ(group.blockRange(kBass)->blocks, &group.allBlocks());

    // An offset is the sum of the lengths of the slots before: 0 for Combo Amps, 2 for Half
    // Stacks, 2 + 1 = 3 for Bass Amps.
    EXPECT_EQ(group.getCategoryOffset(kCombo), 0U);
    EXPECT_EQ(group.getCategoryOffset(kStacks), 2U);
    EXPECT_EQ(group.getCategoryOffset(kBass), 3U);
    EXPECT_EQ(group.getCategoryLength(kBass), 3U);
    // The block passed in is a fresh object, so the group has to find it by value and not by
    // address.
    EXPECT_EQ(group.groupId(block("S1")), kStacks);
    EXPECT_EQ(group.groupId(block("B3")), kBass);
}

TEST(CategoryGroupTest, CategoriesItDoesNotHaveOrThatAreEmpty)
{
    CategoryGroup group{kCombo, kStacks};
    EXPECT_TRUE(group.insert(kCombo, blocks({"C1"})));

    // Inserting never adds a slot: the call returns false and the group keeps its single block C1.
    EXPECT_FALSE(group.insert(kDelay, blocks({"D1"})));
    EXPECT_EQ(group.allBlocks().size(), 1U);
    EXPECT_FALSE(group.contains(kDelay));
    EXPECT_FALSE(group.blockRange(kDelay));
    EXPECT_FALSE(group.blockRange(kStacks)); // present but empty
    EXPECT_FALSE(group.getCategoryOffset(kDelay));
    EXPECT_FALSE(group.getCategoryLength(kDelay));
    // An empty optional doesn't equal 0U, so this separates a present, empty category (length 0,
    // offset 1 after C1) from an absent one, which has neither value.
    EXPECT_EQ(group.getCategoryLength(kStacks), 0U);
    EXPECT_EQ(group.getCategoryOffset(kStacks), 1U);
    EXPECT_FALSE(group.groupId(block("D1")));
}

TEST(CategoryGroupTest, LastCategory)
{
    const CategoryGroup group{kCombo, kStacks};
    EXPECT_TRUE(group.isLastCategory(kStacks));
    EXPECT_FALSE(group.isLastCategory(kCombo));
    EXPECT_FALSE(CategoryGroup({}).isLastCategory(kCombo));

    // A list of const ids is a different type from a list of plain ids and doesn't convert to it,
    // so the group has to accept this type as well.
    const std::initializer_list<const CategoryId> constantIds{kDelay, kModulation};
    const CategoryGroup fromConstants(constantIds);
    ASSERT_EQ(fromConstants.categorySlots().size(), 2U);
    EXPECT_EQ(fromConstants.categorySlots()[0].id, kDelay);
    EXPECT_TRUE(fromConstants.isLastCategory(kModulation));
}

class CategoryRepositoryTest : public ::testing::Test
{
protected:
    // The spy stores signal arguments as QVariants, which needs the metatype. Registering it here
    // happens before the first fixture, and with it the first spy, is constructed.
    static void SetUpTestSuite() { qRegisterMetaType<CategoryId>(); }

    void SetUp() override
    {
        // Has to come before the inserts, since reset drops earlier content. It also decides where
        // they go: Delay has a slot in the second group, while Amp Heads and Fx Loops have none
        // and become loose categories.
        mRepository.reset({ampGroup(), CategoryGroup{kModulation, kDelay}});
        ASSERT_TRUE(mRepository.insertNodes(kDelay, blocks({"D1"})));
        ASSERT_TRUE(mRepository.insertNodes(kHeads, blocks({"H1", "H2"})));
        ASSERT_TRUE(mRepository.insertNodes(kFxLoops, {}));
    }

    // Reads the first argument of the signal at that index. Check the count first, as an index
    // past the recorded signals is out of range.
    CategoryId changedCategory(int index) const { return mChanged.at(index).at(0).value<CategoryId>(); }

    CategoryRepository mRepository;
    // Declared after the repository because members are constructed in order and the spy connects
    // to it at once. It is thus already listening during SetUp, and the zero counts in the tests
    // cover those inserts too.
    QSignalSpy mChanged{&mRepository, &CategoryRepository::categoryContentChanged};
};

TEST_F(CategoryRepositoryTest, ContentOfGroupLooseAndUnknownCategories)
{
    EXPECT_EQ(idsOf(mRepository.categoryContent(kStacks)), QStringList{"S1"});
    EXPECT_EQ(idsOf(mRepository.categoryContent(kHeads)), (QStringList{"H1", "H2"}));
    ASSERT_TRUE(mRepository.categoryContent(kFxLoops)); // loose and empty: an empty range
    EXPECT_TRUE(mRepository.categoryContent(kFxLoops)->empty());
    EXPECT_FALSE(mRepository.categoryContent(kModulation)); // in a group and empty
    EXPECT_FALSE(mRepository.categoryContent(kCabinets));
    EXPECT_FALSE(mRepository.categoryContent(kUnknownCategoryId));

    EXPECT_EQ(idsOf(mRepository.categoryGroupContent(kStacks)),
              (QStringList{"C1", "C2", "S1", "B1", "B2", "B3"}));
    // Any member category yields the whole group's range: Modulation is empty itself, but its
    // group holds D1.
    EXPECT_EQ(idsOf(mRepository.categoryGroupContent(kModulation)), QStringList{"D1"});
    EXPECT_FALSE(mRepository.categoryGroupContent(kHeads));
    EXPECT_FALSE(mRepository.categoryGroupContent(kCabinets));
    EXPECT_EQ(mChanged.count(), 0); // building emits nothing
}

TEST_F(CategoryRepositoryTest, OffsetsAndLengths)
{
    EXPECT_EQ(mRepository.getCategoryOffset(kBass), 3U); // the third slot: 2 + 1
    EXPECT_EQ(mRepository.getCategoryOffset(kDelay), 0U);
    EXPECT_EQ(mRepository.getCategoryOffset(kHeads), 0U);
    // Unlike a group, the repository answers 0 for a category it doesn't know, so an offset of 0
    // doesn't show that the category exists. The length does, being empty for absent ones.
    EXPECT_EQ(mRepository.getCategoryOffset(kUnknownCategoryId), 0U);

    EXPECT_EQ(mRepository.getCategoryLength(kBass), 3U);
    EXPECT_EQ(mRepository.getCategoryLength(kModulation), 0U);
    EXPECT_EQ(mRepository.getCategoryLength(kHeads), 2U);
    EXPECT_EQ(mRepository.getCategoryLength(kFxLoops), 0U);
    EXPECT_FALSE(mRepository.getCategoryLength(kCabinets));
    EXPECT_FALSE(mRepository.getCategoryLength(kUnknownCategoryId));
}

TEST_F(CategoryRepositoryTest, GroupsAndLastCategories)
{
    EXPECT_TRUE(mRepository.locatedInOneGroup(kCombo, kBass));
    EXPECT_TRUE(mRepository.locatedInOneGroup(kDelay, kDelay));
    EXPECT_FALSE(mRepository.locatedInOneGroup(kCombo, kDelay));
    // A loose category shares no group even with itself, whereas Delay above does.
    EXPECT_FALSE(mRepository.locatedInOneGroup(kHeads, kHeads));

    EXPECT_TRUE(mRepository.isLastCategoryInGroup(kBass));
    EXPECT_TRUE(mRepository.isLastCategoryInGroup(kDelay));
    EXPECT_FALSE(mRepository.isLastCategoryInGroup(kCombo));
    EXPECT_FALSE(mRepository.isLastCategoryInGroup(kHeads));
}

TEST_F(CategoryRepositoryTest, NodeCategoryOfGroupAndLooseUnits)
{
    EXPECT_EQ(mRepository.getNodeCategory(QStringLiteral("B2")), kBass);
    EXPECT_EQ(mRepository.getNodeCategory(QStringLiteral("D1")), kDelay);
    EXPECT_EQ(mRepository.getNodeCategory(QStringLiteral("H2")), kHeads);
    EXPECT_EQ(mRepository.getNodeCategory(QStringLiteral("ACD_Nowhere")), kUnknownCategoryId);
}

TEST_F(CategoryRepositoryTest, InsertingAppendsInGroupsButNeverReplacesALooseCategory)
{
    EXPECT_TRUE(mRepository.insertNodes(kStacks, blocks({"S2"})));
    EXPECT_TRUE(mRepository.insertNodes(kStacks, blocks({"S3"})));
    EXPECT_EQ(idsOf(mRepository.categoryContent(kStacks)), (QStringList{"S1", "S2", "S3"}));
    // Half Stacks grew from 1 to 3 blocks, so Bass Amps now start at 2 + 3 = 5. Offsets read
    // before an insert are out of date after it.
    EXPECT_EQ(mRepository.getCategoryOffset(kBass), 5U);

    EXPECT_FALSE(mRepository.insertNodes(kHeads, blocks({"H9"})));
    // Refused even though Fx Loops is empty: its first insert, in SetUp, settled its content. All
    // blocks of a loose category therefore have to arrive in one call.
    EXPECT_FALSE(mRepository.insertNodes(kFxLoops, blocks({"F1"})));
    EXPECT_EQ(idsOf(mRepository.categoryContent(kHeads)), (QStringList{"H1", "H2"}));
    EXPECT_TRUE(mRepository.categoryContent(kFxLoops)->empty());
    EXPECT_EQ(mChanged.count(), 0);
}

TEST_F(CategoryRepositoryTest, ResetStartsOverFromTheGivenGroups)
{
    mRepository.reset({CategoryGroup{kCabinets}});
    EXPECT_FALSE(mRepository.categoryContent(kHeads));
    EXPECT_FALSE(mRepository.categoryContent(kStacks));
    // Cabinets now has a slot but no blocks, which for a grouped category means no range. The
    // insert below succeeds because the slot exists.
    EXPECT_FALSE(mRepository.categoryContent(kCabinets));
    ASSERT_EQ(mRepository.groups().size(), 1U);
    EXPECT_TRUE(mRepository.looseCategories().empty());
    EXPECT_TRUE(mRepository.insertNodes(kCabinets, blocks({"Cab"})));
    EXPECT_EQ(mRepository.getNodeCategory(QStringLiteral("Cab")), kCabinets);
    EXPECT_EQ(mChanged.count(), 0);
}

TEST_F(CategoryRepositoryTest, PresetsUpdateTheUnitsBlockAndAnnounceItsCategory)
{
    // The first entry stands for the unit itself, by position and not by name: its flag goes to
    // the block, and only the entries after it become presets.
    const std::vector<zorv::BlockPresetData> list{entry("B2 itself", true), entry("Lead"), entry("Clean")};
    ASSERT_TRUE(mRepository.insertNodePresetNames(QStringLiteral("B2"), list));

    const BlockData& b2 = mRepository.categoryContent(kBass)->first[1];
    EXPECT_TRUE(b2.favorite);
    EXPECT_EQ(b2.presets, (std::vector<zorv::BlockPresetData>{entry("Lead"), entry("Clean")}));
    ASSERT_EQ(mChanged.count(), 1);
    EXPECT_EQ(changedCategory(0), kBass);

    // The same list again changes nothing.
    EXPECT_TRUE(mRepository.insertNodePresetNames(QStringLiteral("B2"), list));
    // The call still returned true: the result says that the unit was found, not that something
    // changed.
    EXPECT_EQ(mChanged.count(), 1);
}

TEST_F(CategoryRepositoryTest, UnitsOwnFavouriteFlagAloneIsAChange)
{
    ASSERT_TRUE(mRepository.insertNodePresetNames(QStringLiteral("H2"), {entry("H2 itself"), entry("Lead")}));
    ASSERT_TRUE(
        mRepository.insertNodePresetNames(QStringLiteral("H2"), {entry("H2 itself", true), entry("Lead")}));

    // The first call signals because it adds the preset Lead; the second differs only in the flag
    // of the leading entry and signals again.
    ASSERT_EQ(mChanged.count(), 2);
    EXPECT_EQ(changedCategory(1), kHeads);
    EXPECT_TRUE(mRepository.categoryContent(kHeads)->first[1].favorite);
}

TEST_F(CategoryRepositoryTest, EmptyListKeepsTheFavouriteFlagAndEmptiesThePresets)
{
    ASSERT_TRUE(mRepository.insertNodePresetNames(QStringLiteral("C1"), {entry("C1", true), entry("Lead")}));
    // Without a leading entry there is no flag to take over, so the block keeps its own while Lead
    // is removed, giving the second signal.
    ASSERT_TRUE(mRepository.insertNodePresetNames(QStringLiteral("C1"), {}));

    const BlockData& c1 = mRepository.categoryContent(kCombo)->first[0];
    EXPECT_TRUE(c1.favorite);
    EXPECT_TRUE(c1.presets.empty());
    EXPECT_EQ(mChanged.count(), 2);

    // Nothing to change: an empty list for a block without presets.
    EXPECT_TRUE(mRepository.insertNodePresetNames(QStringLiteral("C2"), {}));
    EXPECT_EQ(mChanged.count(), 2);
}

TEST_F(CategoryRepositoryTest, PresetsForAUnitItDoesNotHoldAreIgnored)
{
    EXPECT_FALSE(mRepository.insertNodePresetNames(QStringLiteral("ACD_Nowhere"), {entry("x", true)}));
    EXPECT_EQ(mChanged.count(), 0);
}

class CategoriesRepositoryBuilderTest : public ::testing::Test
{
protected:
    std::unique_ptr<CategoryRepository> build()
    {
        // The groups given here decide what is loose: Amp Heads and Cabinets are in neither, so
        // their units are filed outside the groups.
        const CategoriesRepositoryBuilder builder(
            &mNodeInfo, &mAssets.get(),
            {CategoryGroup{kCombo, kStacks, kBass}, CategoryGroup{kModulation, kDelay}});
        return builder.createInstance();
    }

    LogCapture mLog; // assets lookups of units without records warn
    TestAssets mAssets;
    FakeNodeInfoProvider mNodeInfo;
};

TEST_F(CategoriesRepositoryBuilderTest, UnitsAreFiledByCategoryInTheDevicesOrder)
{
    mNodeInfo.availableNodeTypes = {
        {NodeCategory::ComboAmps, {"ACD_Combo", "ACD_Stack"}}, {NodeCategory::AmpHeads, {"ACD_Head"}},
        {NodeCategory::Delay, {"ACD_D2", "ACD_D1"}},           {NodeCategory::Cabinets, {"ACD_CabProbe"}},
        {NodeCategory::ImpulseResponse, {"ACD_UserIRZQV"}},    {NodeCategory::Unknown, {"PLOV_Unknown"}},
    };
    mNodeInfo.displayNames["ACD_Combo"] = {"Tweed", "TWEED"};

    const auto repository = build();

    EXPECT_EQ(idsOf(repository->categoryContent(kCombo)), (QStringList{"ACD_Combo", "ACD_Stack"}));
    EXPECT_EQ(idsOf(repository->categoryContent(kDelay)), (QStringList{"ACD_D2", "ACD_D1"}));
    EXPECT_EQ(idsOf(repository->categoryContent(kHeads)), QStringList{"ACD_Head"});
    // The dual cabinet block comes first although the device doesn't list it; the listed cabinets
    // follow.
    EXPECT_EQ(idsOf(repository->categoryContent(kCabinets)), (QStringList{"ACD_CabSimZQV", "ACD_CabProbe"}));
    EXPECT_EQ(repository->categoryContent(kCabinets)->first[0], BlockDataBuilder::createDualCabInstance());
    EXPECT_EQ(repository->looseCategories().size(), 2U); // Amp Heads and Cabinets
    EXPECT_EQ(repository->getNodeCategory(QStringLiteral("ACD_UserIRZQV")), kUnknownCategoryId);
    EXPECT_EQ(repository->getNodeCategory(QStringLiteral("PLOV_Unknown")), kUnknownCategoryId);

    const BlockData& combo = repository->categoryContent(kCombo)->first[0];
    EXPECT_EQ(combo.name, QStringLiteral("Tweed"));
    EXPECT_EQ(combo.thumbnail, QString::fromLatin1(TestAssets::kProbeImage));
    // No display name was set for ACD_D2, and its block comes out named "?" instead of being left
    // out.
    EXPECT_EQ(repository->categoryContent(kDelay)->first[0].name, QStringLiteral("?"));
}

TEST_F(CategoriesRepositoryBuilderTest, CabinetImagesOnlyForHalfStacksAndBassHeads)
{
    // ACD_Head is listed under two categories on purpose: it gets a cabinet image among the Half
    // Stacks but none among the Amp Heads, so the category counts and not just the unit.
    mNodeInfo.availableNodeTypes = {
        {NodeCategory::ComboAmps, {"ACD_Combo"}},
        {NodeCategory::HalfStacks, {"ACD_Stack", "ACD_Head"}},
        {NodeCategory::BassAmps, {"ACD_BassCombo", "ACD_BassHead"}},
        {NodeCategory::AmpHeads, {"ACD_Head"}},
        {NodeCategory::Modulation, {"ACD_Chorus"}},
    };
    const auto repository = build();

    const QString probe = QString::fromLatin1(TestAssets::kProbeImage);
    struct Case
    {
        CategoryId category;
        int position;
        QString cabinetThumbnail;
    };
    const std::vector<Case> cases = {
        {kCombo, 0, QString()}, {kStacks, 0, probe}, // a stack keeps it even when its image says combo
        {kStacks, 1, probe},    {kBass, 0, QString()},       {kBass, 1, probe},
        {kHeads, 0, QString()}, {kModulation, 0, QString()},
    };
    for (const Case& c : cases) {
        const auto content = repository->categoryContent(c.category);
        ASSERT_TRUE(content) << c.category.name.toStdString();
        EXPECT_EQ(content->first[c.position].cabinetThumbnail, c.cabinetThumbnail)
            << c.category.name.toStdString() << " " << c.position;
    }
}

TEST_F(CategoriesRepositoryBuilderTest, CabinetsListedWithoutUnitsStillOfferDualCabs)
{
    // The category being listed is enough, even with no units; the test after this one shows that
    // without the listing there is no dual cabinet block.
    mNodeInfo.availableNodeTypes = {{NodeCategory::Cabinets, {}}};
    const auto repository = build();
    ASSERT_EQ(repository->getCategoryLength(kCabinets), 1U);
    EXPECT_TRUE(repository->categoryContent(kCabinets)->first->isDualCabinet());
}

TEST_F(CategoriesRepositoryBuilderTest, NoBlocksFromImpulseResponsesUnknownUnitsOrUnlistedCabinets)
{
    mNodeInfo.availableNodeTypes = {{NodeCategory::ImpulseResponse, {"ACD_UserIRZQV"}},
                                    {NodeCategory::Unknown, {"PLOV_Unknown"}}};
    const auto repository = build();

    EXPECT_TRUE(repository->looseCategories().empty());
    ASSERT_EQ(repository->groups().size(), 2U);
    for (const CategoryGroup& group : repository->groups()) {
        EXPECT_TRUE(group.allBlocks().empty());
    }
    EXPECT_FALSE(repository->categoryContent(kCabinets));
    EXPECT_EQ(repository->getNodeCategory(BlockData::kDualCabinetQuarneId), kUnknownCategoryId);
}

TEST_F(CategoriesRepositoryBuilderTest, CategoryWithoutALibraryCategoryFails)
{
    mNodeInfo.availableNodeTypes = {{NodeCategory::ComboAmps, {"ACD_Combo"}},
                                    {NodeCategory::TwoInOneOut, {"ACD_Mix"}}};
    // A try block instead of EXPECT_THROW, so that the message can be checked too. It is the
    // standard library's own text, showing that the failed map lookup reaches the caller
    // unchanged.
    try {
        build();
        ADD_FAILURE() << "a split/mix category was filed";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
}

TEST_F(CategoriesRepositoryBuilderTest, EachBuildIsIndependentOfTheLast)
{
    mNodeInfo.availableNodeTypes = {{NodeCategory::AmpHeads, {"ACD_Head"}}};
    const auto first = build();
    mNodeInfo.availableNodeTypes = {{NodeCategory::AmpHeads, {"ACD_Combo"}}};
    const auto second = build();

    EXPECT_EQ(idsOf(first->categoryContent(kHeads)), QStringList{"ACD_Head"});
    EXPECT_EQ(idsOf(second->categoryContent(kHeads)), QStringList{"ACD_Combo"});
    // The unique_ptr must be the sole owner: a QObject parent would delete the repository as well.
    EXPECT_EQ(first->parent(), nullptr);
}

} // namespace
