/*
 * Runs searches, favourites views and edits on a filter model and compares the resulting rows. The
 * fixture fills a small category repository, a list of impulse responses and a recording preset
 * manager, then hands them to the filter. Text goes in through setFilter() and takes effect on
 * refresh(), which reports with updated(); category, favourites flag and impulse response changes
 * act without that call. Rows come from the repository and not from the main list, which
 * contributes the unit that is currently opened. The tests read rows by name and compare the
 * requests that reached the manager.
 */
#include "signal-chain/NodeListFilterModel.h"

#include "library/UserIRs.h"
#include "shell/NodeCategory.h"
#include "signal-chain/CategoryNodesLoader.h"
#include "signal-chain/CategoryRepository.h"

#include "BlockLibraryFixture.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace blocklibrary;

namespace {

// The lookup uses at(), so a category that has no entry in the table throws instead of yielding an
// empty id.
const CategoryId& category(NodeCategory category)
{
    return kCategoryIdsByNodeCategory.at(category);
}

// Favourites in this library are the units Plexi, Tape Echo and Green Back and the presets Crunch
// and Long Delay. The expected rows of the favourites tests follow from these five, so a new
// favourite here changes several of them.
class NodeListFilterModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The groups must be in place for the favourites view: it lists a whole group when the
        // current category belongs to one. Cabinets stand outside both groups.
        mRepository->reset({CategoryNodesLoader::kAmpCategoryIds, CategoryNodesLoader::kEffectCategoryIds});
        BlockData combo = unit("ACD_Combo", "Clean Combo");
        combo.tags = QStringList{"Clean", "Vintage"};
        BlockData twin = unit("ACD_Twin", "Twin Reverb");
        twin.presets = {preset("Lead Solo"), preset("Crunch", true)};
        BlockData echo = unit("ACD_Echo", "Tape Echo", 0, true);
        echo.presets = {preset("Slapback"), preset("Long Delay", true)};
        BlockData spring = unit("ACD_Spring", "Spring");
        spring.tags = QStringList{"Vintage", "Room"};
        ASSERT_TRUE(mRepository->insertNodes(category(NodeCategory::ComboAmps), {combo, twin}));
        ASSERT_TRUE(mRepository->insertNodes(category(NodeCategory::HalfStacks),
                                             {unit("ACD_Stack", "Plexi", 0, true)}));
        ASSERT_TRUE(mRepository->insertNodes(category(NodeCategory::Delay), {echo}));
        ASSERT_TRUE(mRepository->insertNodes(category(NodeCategory::Reverb), {spring}));
        // The dual cabinet goes in without presets on purpose; in that state the filter has to
        // leave it out.
        ASSERT_TRUE(mRepository->insertNodes(
            category(NodeCategory::Cabinets),
            {unit(BlockData::kDualCabinetQuarneId, "Dual Cabs"), unit("ACD_Green", "Green Back", 0, true)}));
        ASSERT_TRUE(mRepository->insertNodes(category(NodeCategory::FxLoops), {unit("ACD_Loop", "Loop 1")}));

        mFilter.setRepository(mRepository.get());
        mFilter.setBlockPresetManager(&mManager);
        for (const char* name : {"Big Room", "Closet"}) {
            auto* item = new QStandardItem();
            // The name is stored under this role alone, with no display text, so the rows prove
            // that the filter reads this role.
            item->setData(QString::fromLatin1(name), Qt::UserRole + 2);
            mIrs.appendRow(item);
        }
    }

    // Setting the text only stores it; refresh() is what recomputes the rows.
    void search(const QString& text)
    {
        mFilter.setFilter(text);
        mFilter.refresh();
    }

    TestAssets mAssets;
    RecordingBlockPresetManager mManager;
    // Held by pointer so that a test can destroy the repository while the filter still refers to
    // it.
    std::unique_ptr<CategoryRepository> mRepository = std::make_unique<CategoryRepository>();
    NodeListModel mSource{mAssets.get()};
    // Takes the source's address and the assets, so both have to be declared above it; the tester
    // and the spy below attach to the filter in turn.
    NodeListFilterModel mFilter{&mSource, mAssets.get()};
    QAbstractItemModelTester mTester{&mFilter, QAbstractItemModelTester::FailureReportingMode::Warning};
    QStandardItemModel mIrs;
    QSignalSpy mUpdated{&mFilter, &NodeListFilterModel::updated};
};

TEST_F(NodeListFilterModelTest, SearchMatchesNamesTagsAndCategoriesWordByWord)
{
    struct Case
    {
        QString text;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"  tape   echo  ", {"Tape Echo"}},
        {"vintage room", {"Spring"}},                   // the tags together hold both words
        {"clean vintage", {"Clean Combo"}},             // both in the tags
        {"combo amps", {"Clean Combo", "Twin Reverb"}}, // the category's display string
        {"COMBO amps", {"Clean Combo", "Twin Reverb"}},
        {"reverb", {"Twin Reverb", "Spring"}},  // search order: combo amps before reverbs
        {"solo", {"Lead Solo"}},                // a preset alone
        {"delay", {"Tape Echo", "Long Delay"}}, // the category lists all blocks, only matching presets
        {"nothing like it", {}},
    };
    for (const Case& c : cases) {
        search(c.text);
        EXPECT_EQ(names(mFilter), c.rows) << c.text.toStdString();
    }
    search(QStringLiteral("delay"));
    // Preset numbers start at 1, so Long Delay is preset 2 of the echo. It stands on its own in
    // row 1, below the unit, and therefore reports itself as not nested.
    EXPECT_EQ(mFilter.standalonePresetListIndex(QStringLiteral("ACD_Echo"), 2), 1);
    EXPECT_EQ(role(mFilter, 1, NodeListModel::NestedRole), false);
    EXPECT_EQ(role(mFilter, 1, NodeListModel::IsFavoriteRole), true);
    // One signal per refresh, the search without a match included: nine cases and the repeated
    // "delay" make ten. The setters called in SetUp add none.
    EXPECT_EQ(mUpdated.count(), static_cast<int>(cases.size()) + 1);
}

TEST_F(NodeListFilterModelTest, FavouritesOnlySearchKeepsEffectsLoopsAndFavouritePresets)
{
    // With no text yet this already asks for the favourites view; each search below then replaces
    // those rows.
    mFilter.setShowFavoritesOnly(true);
    struct Case
    {
        QString text;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"fx loops", {"Loop 1"}}, // not a favourite, listed all the same
        {"clean", {}},            // not a favourite
        {"crunch", {"Crunch"}},   // a favourite preset of a unit that is none
        {"delay", {"Tape Echo", "Long Delay"}},
    };
    for (const Case& c : cases) {
        search(c.text);
        EXPECT_EQ(names(mFilter), c.rows) << c.text.toStdString();
    }
}

TEST_F(NodeListFilterModelTest, ImpulseResponsesFollowTheBlocks)
{
    mFilter.setIrSource(&mIrs);
    struct Case
    {
        QString text;
        QStringList rows;
    };
    // Neither name contains "ir", so that text stands for the whole list, in any case. For "room",
    // Spring matches through its tag and comes first, as blocks precede impulse responses.
    const std::vector<Case> cases = {
        {"ir", {"Big Room", "Closet"}},   {"IR", {"Big Room", "Closet"}}, {"iR", {"Big Room", "Closet"}},
        {"room", {"Spring", "Big Room"}}, {"clos", {"Closet"}},
    };
    for (const Case& c : cases) {
        search(c.text);
        EXPECT_EQ(names(mFilter), c.rows) << c.text.toStdString();
    }
    // Row 0 is what the last case, "clos", left behind. The file index is the position in the
    // source list, 1 for Closet, and not the row in the results.
    const NodeListElement closet = mFilter.at(0).value<NodeListElement>();
    EXPECT_EQ(closet.getQuarneId(), UserIRs::kQuarneId);
    EXPECT_EQ(closet.getIrFileIndex(), 1);
    EXPECT_EQ(closet.getPresetIndex(), -1);
    EXPECT_EQ(role(mFilter, 0, NodeListModel::ThumbnailRole),
              AssetsProvider::kExternalCabinetStaticImagePath);
    EXPECT_EQ(role(mFilter, 0, NodeListModel::CabinetRole), QString());
    EXPECT_EQ(mFilter.irListIndex(QStringLiteral("Closet"), 1), 0);
}

TEST_F(NodeListFilterModelTest, ChangesOfTheImpulseResponseListRecomputeTheRows)
{
    QSignalSpy sourceChanged(&mFilter, &NodeListFilterModel::irSourceChanged);
    mFilter.setIrSource(&mIrs);
    // Setting the same source again must be silent, hence a single signal for two calls.
    mFilter.setIrSource(&mIrs);
    EXPECT_EQ(sourceChanged.count(), 1);
    search(QStringLiteral("ir"));

    auto* item = new QStandardItem();
    item->setData(QStringLiteral("Hall"), Qt::UserRole + 2);
    mIrs.appendRow(item);
    // No refresh() is called from here on: insertion, removal and data changes in the source each
    // have to recompute the rows by themselves.
    EXPECT_EQ(names(mFilter), (QStringList{"Big Room", "Closet", "Hall"}));
    mIrs.removeRow(0);
    EXPECT_EQ(names(mFilter), (QStringList{"Closet", "Hall"}));
    mIrs.item(0)->setData(QStringLiteral("Cellar"), Qt::UserRole + 2);
    EXPECT_EQ(names(mFilter), (QStringList{"Cellar", "Hall"}));

    // A replaced list no longer drives the rows.
    QStandardItemModel other;
    mFilter.setIrSource(&other);
    // Cleared after the switch, so that a recomputation caused by the switch itself is not
    // counted.
    mUpdated.clear();
    mIrs.removeRow(0);
    EXPECT_EQ(mUpdated.count(), 0);
}

TEST_F(NodeListFilterModelTest, TheBareDualCabinetEntryIsNeverAResult)
{
    search(QStringLiteral("cabinets"));
    EXPECT_EQ(names(mFilter), QStringList{"Green Back"});

    // One preset is enough to make the dual cabinet a result. "Twin Cabs" itself does not match
    // the text, so only the unit joins the list.
    ASSERT_TRUE(mRepository->insertNodePresetNames(BlockData::kDualCabinetQuarneId,
                                                   deviceList(false, {preset("Twin Cabs")})));
    search(QStringLiteral("cabinets"));
    EXPECT_EQ(names(mFilter), (QStringList{"Dual Cabs", "Green Back"}));
}

TEST_F(NodeListFilterModelTest, TheFilterTextAloneChangesNothing)
{
    search(QStringLiteral("echo"));
    mFilter.setFilter(QStringLiteral("spring"));
    EXPECT_EQ(mFilter.getFilter(), QStringLiteral("spring"));
    EXPECT_EQ(names(mFilter), QStringList{"Tape Echo"});
    // Called by its name through the meta-object, which the compiler cannot check: after a rename
    // the call would merely return false and the row check below would fail.
    QMetaObject::invokeMethod(&mFilter, "filterBlocks");
    EXPECT_EQ(names(mFilter), QStringList{"Spring"});
}

TEST_F(NodeListFilterModelTest, WithoutTextTheFavouritesOfTheCurrentGroupAreListed)
{
    struct Case
    {
        NodeCategory category;
        QStringList rows;
    };
    // Crunch precedes Plexi because combo amps are listed before half stacks; the order of the
    // categories in the group decides.
    const std::vector<Case> cases = {
        {NodeCategory::Reverb, {"Tape Echo", "Long Delay"}}, // the whole effects group
        {NodeCategory::BassAmps, {"Crunch", "Plexi"}},       // the amp group, even from an empty category
        {NodeCategory::Cabinets, {"Green Back"}},            // a loose category alone
        {NodeCategory::Synth, {"Tape Echo", "Long Delay"}},
        {NodeCategory::Pitch, {"Tape Echo", "Long Delay"}},
        {NodeCategory::AmpHeads, {}}, // not in the library at all
    };
    for (const Case& c : cases) {
        // From the second case on the flag is already set, so the rows must follow the new
        // category although the flag does not change.
        mFilter.setCategoryId(category(c.category));
        mFilter.setShowFavoritesOnly(true);
        EXPECT_EQ(names(mFilter), c.rows) << static_cast<int>(c.category);
    }
    EXPECT_EQ(mFilter.standalonePresetListIndex(QStringLiteral("ACD_Twin"), 2), -1);

    // Switching favourites off with no text empties the list.
    mUpdated.clear();
    mFilter.setShowFavoritesOnly(false);
    EXPECT_EQ(mFilter.rowCount(), 0);
    EXPECT_EQ(mUpdated.count(), 0);
}

TEST_F(NodeListFilterModelTest, UnmarkingAFavouriteInTheFavouritesViewDropsTheRow)
{
    mFilter.setCategoryId(category(NodeCategory::Delay));
    mFilter.setShowFavoritesOnly(true);
    mFilter.disclose(0);
    // Long Delay appears twice: nested under the opened unit, which shows its presets whether
    // favourite or not, and once more as a favourite in its own right.
    ASSERT_EQ(names(mFilter), (QStringList{"Tape Echo", "Slapback", "Long Delay", "Long Delay"}));

    // Index -1 addresses the unit itself, and the device receives it as 0.
    mFilter.setBlockPresetFavorite(QStringLiteral("ACD_Echo"), -1, false);
    EXPECT_EQ(names(mFilter), QStringList{"Long Delay"}); // its preset rows went with it
    EXPECT_EQ(mManager.requests, QStringList{"setBlockPresetFavorite(ACD_Echo, 0, 0)"});

    mFilter.setBlockPresetFavorite(QStringLiteral("ACD_Echo"), 2, false);
    EXPECT_EQ(mFilter.rowCount(), 0);
    mFilter.setBlockPresetFavorite(QStringLiteral("ACD_Echo"), 2, false);
    EXPECT_EQ(mManager.requests.size(), 2); // no row, nothing sent
}

TEST_F(NodeListFilterModelTest, UnmarkingAFavouriteInSearchResultsKeepsTheRowAsItWas)
{
    search(QStringLiteral("echo"));
    mFilter.setBlockPresetFavorite(QStringLiteral("ACD_Echo"), 0, false);
    EXPECT_EQ(names(mFilter), QStringList{"Tape Echo"});
    // The request goes out, but the row keeps its old mark.
    EXPECT_EQ(role(mFilter, 0, NodeListModel::IsFavoriteRole), true);
    EXPECT_EQ(mManager.requests, QStringList{"setBlockPresetFavorite(ACD_Echo, 0, 0)"});
}

TEST_F(NodeListFilterModelTest, AUnitOpenedInTheMainListIsOpenedInTheResults)
{
    BlockData twin = unit("ACD_Twin", "Twin Reverb");
    twin.presets = {preset("Lead Solo"), preset("Crunch", true)};
    mSource.fill({unit("ACD_Combo", "Clean Combo"), twin});
    // Row 1 of the main list is the Twin; opening it there must carry over to the results, where
    // its presets take rows 2 and 3.
    mSource.disclose(1);

    search(QStringLiteral("combo amps"));
    EXPECT_EQ(names(mFilter), (QStringList{"Clean Combo", "Twin Reverb", "Lead Solo", "Crunch"}));
    EXPECT_EQ(mFilter.nestedPresetListIndex(QStringLiteral("ACD_Twin"), 2), 3);
}

TEST_F(NodeListFilterModelTest, WithoutARepositoryTheListStaysEmpty)
{
    // The filter still holds what SetUp gave it, so it has to notice that the repository is gone
    // and neither fill rows nor signal an update.
    mRepository.reset();
    mFilter.setShowFavoritesOnly(true);
    search(QStringLiteral("echo"));
    EXPECT_EQ(mFilter.rowCount(), 0);
    EXPECT_EQ(mUpdated.count(), 0);
}

} // namespace
