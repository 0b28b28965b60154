/*
 * Tests the block library behind the views, fed by a fake product profile and a recording preset
 * manager. initialize() builds the library from the profile, asks the device for presets and loads
 * Combo Amps. Loading a category fills the list with its whole group, while offset and length tell
 * which rows of it belong to that category. Preset and favourite reports arrive as posted events
 * and change the library, the loaded list and the search list. The tests therefore call initialize
 * first, then queue an answer and deliver it, and then compare rows, positions and signals.
 */
#include "signal-chain/CategoryNodesLoader.h"

#include "log/testing/LogCapture.h"
#include "signal-chain/NodeCategoriesProvider.h"

#include "BlockLibraryFixture.h"
#include "FakeNodeInfoProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace blocklibrary;

namespace {

class CategoryNodesLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected rows, offsets and lengths in the tests are counted from this table. Some
        // categories, such as Synth, are left out on purpose of the counts: they stand for a
        // category that exists but holds no units.
        const std::map<NodeCategory, std::vector<std::string>> units = {
            {NodeCategory::ComboAmps, {"ACD_Combo", "ACD_Twin"}},
            {NodeCategory::HalfStacks, {"ACD_Stack"}},
            {NodeCategory::BassAmps, {"ACD_BassCombo"}},
            {NodeCategory::AmpHeads, {"ACD_Head"}},
            {NodeCategory::Vexabox, {"ACD_Box"}},
            {NodeCategory::Modulation, {"ACD_Chorus", "ACD_Flanger"}},
            {NodeCategory::Delay, {"ACD_Echo", "ACD_Digital"}},
            {NodeCategory::Reverb, {"ACD_Spring"}},
            {NodeCategory::Cabinets, {"ACD_Green"}},
            {NodeCategory::FxLoops, {"ACD_Loop"}},
        };
        mProvider.availableNodeTypes = units;
        for (const auto& [category, ids] : units) {
            for (const std::string& id : ids) {
                // Drops the four characters of "ACD_", so "ACD_Twin" is shown as "Twin". Ids added
                // to the profile later in a test get no display name here.
                const std::string name = id.substr(4);
                mProvider.displayNames[id] = zorv::DisplayNames{name, name};
            }
        }
    }

    // Forgets the request for all presets that initialization makes, so a test sees only the
    // requests of its own steps. A test that checks that request has to call mLoader.initialize
    // directly.
    void initialize()
    {
        mLoader.initialize(mProvider);
        mManager.requests.clear();
    }

    // Marks units as favourites the way the device reports it.
    void reportFavorites(const std::vector<std::string>& favorites)
    {
        RecordingBlockPresetManager::PresetMap lists;
        for (const std::string& id : favorites) {
            // The list holds just the unit's own entry with the favourite flag set. That first
            // entry is how the device marks a unit, as opposed to one of its presets.
            lists[id] = deviceList(true, {});
        }
        mManager.answerAll(lists);
        deliver();
    }

    // The loader takes the assets and the manager in its constructor, so both are declared before
    // it and outlive it. The tester and the spies attach to the loader and therefore follow it.
    TestAssets mAssets;
    FakeNodeInfoProvider mProvider;
    RecordingBlockPresetManager mManager;
    CategoryNodesLoader mLoader{&mManager, mAssets.get()};
    // Checks the model's signals and indexes against Qt's rules in the background of each test. In
    // Warning mode a violation is written to the log and does not fail the test by itself.
    QAbstractItemModelTester mTester{mLoader.model(),
                                     QAbstractItemModelTester::FailureReportingMode::Warning};
    QSignalSpy mOffsetChanged{&mLoader, &CategoryNodesLoader::offsetChanged};
    QSignalSpy mLengthChanged{&mLoader, &CategoryNodesLoader::lengthChanged};
};

TEST_F(CategoryNodesLoaderTest, ConstructionSubscribesInItsOwnContextAndKeepsItsListsNative)
{
    ASSERT_EQ(mManager.subscriptions.size(), 3U);
    for (const auto& subscription : mManager.subscriptions) {
        EXPECT_EQ(subscription.context, &mLoader) << subscription.name;
    }
    EXPECT_TRUE(mManager.requests.isEmpty());
    // Objects that QML obtains from a method call and that have no parent may be taken over by its
    // garbage collector. Marking both lists as C++ owned keeps the engine from deleting members
    // the loader still uses.
    EXPECT_EQ(QQmlEngine::objectOwnership(mLoader.model()), QQmlEngine::CppOwnership);
    EXPECT_EQ(QQmlEngine::objectOwnership(mLoader.filterModel()), QQmlEngine::CppOwnership);
    EXPECT_EQ(mLoader.property("model").value<NodeListModel*>(), mLoader.model());
    EXPECT_EQ(mLoader.property("filterModel").value<NodeListFilterModel*>(), mLoader.filterModel());
}

TEST_F(CategoryNodesLoaderTest, InitializeBuildsTheLibraryAsksForPresetsAndLoadsComboAmps)
{
    mLoader.initialize(mProvider);

    EXPECT_EQ(mManager.requests, QStringList{"requestPresetsForAllBlocks()"});
    EXPECT_TRUE(mLoader.isCategoryLoaded(QStringLiteral("Combo Amps")));
    // The list shows all amps of the group, not only the combo amps. The category itself is the
    // first two rows, hence offset 0 and length 2.
    EXPECT_EQ(names(*mLoader.model()), (QStringList{"Combo", "Twin", "Stack", "BassCombo"}));
    EXPECT_EQ(mLoader.offset(), 0);
    EXPECT_EQ(mLoader.length(), 2U);
    EXPECT_EQ(mLoader.property("length"), QVariant(2U));
}

TEST_F(CategoryNodesLoaderTest, LoadingACategoryShowsItsWholeGroupAndWhereItLies)
{
    initialize();
    struct Case
    {
        QString category;
        QStringList rows;
        int offset;
        uint length;
    };
    // Rows 0 to 5 of the effects group: Vexabox has row 0, Modulation 1 and 2, Delay 3 and 4,
    // Reverb 5. That gives Delay offset 3 with length 2, and Reverb offset 5 with length 1.
    const QStringList effects{"Box", "Chorus", "Flanger", "Echo", "Digital", "Spring"};
    const std::vector<Case> cases = {
        {"Delay", effects, 3, 2},
        {"Half Stacks", {"Combo", "Twin", "Stack", "BassCombo"}, 2, 1},
        {"Amp Heads", {"Head"}, 0, 1},
        {"Cabinets", {"Green"}, 0, 1}, // the bare "Dual Cabs" entry is left out and not counted
        {"Reverb", effects, 5, 1},
    };
    for (const Case& c : cases) {
        mOffsetChanged.clear();
        mLengthChanged.clear();
        EXPECT_TRUE(mLoader.loadCategory(c.category)) << c.category.toStdString();
        EXPECT_EQ(names(*mLoader.model()), c.rows) << c.category.toStdString();
        EXPECT_EQ(mLoader.offset(), c.offset) << c.category.toStdString();
        EXPECT_EQ(mLoader.length(), c.length) << c.category.toStdString();
        EXPECT_TRUE(mLoader.isCategoryLoaded(c.category));
        ASSERT_FALSE(mOffsetChanged.isEmpty());
        // Looks only at the last value announced, so further signals during a load do no harm as
        // long as the final one is right.
        EXPECT_EQ(mOffsetChanged.last()[0].toInt(), c.offset);
        EXPECT_EQ(mLengthChanged.last()[0].toUInt(), c.length);
    }
    // The last case loaded Reverb, whose list has the same rows as Delay's. Being loaded goes by
    // the category and not by the group shown.
    EXPECT_FALSE(mLoader.isCategoryLoaded(QStringLiteral("Delay")));
}

TEST_F(CategoryNodesLoaderTest, FavouritesOnlyCountsOnlyFavouriteBlocks)
{
    initialize();
    reportFavorites({"ACD_Chorus", "ACD_Digital", "ACD_Green"});
    mLoader.setShowFavoritesOnly(true);

    struct Case
    {
        QString category;
        int offset;
        uint length;
    };
    // Offsets count only favourites in front of the category. In the effects group these are
    // Chorus and Digital: Delay comes after Chorus, so it has offset 1 and length 1, while Reverb
    // comes after both and has offset 2 and length 0. A category without favourites still loads.
    const std::vector<Case> cases = {
        {"Delay", 1, 1},      {"Modulation", 0, 1}, {"Reverb", 2, 0},    {"Vexabox", 0, 0},
        {"Combo Amps", 0, 0}, {"Cabinets", 0, 1},   {"Amp Heads", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(mLoader.loadCategory(c.category, CategoryNodesLoader::Reload))
            << c.category.toStdString();
        EXPECT_EQ(mLoader.offset(), c.offset) << c.category.toStdString();
        EXPECT_EQ(mLoader.length(), c.length) << c.category.toStdString();
    }
}

TEST_F(CategoryNodesLoaderTest, TheDualCabinetEntryStaysOnceItHasPresets)
{
    initialize();
    // One saved preset is enough to make the entry appear. It takes the first row of the cabinets
    // and is counted, so the length goes from 1 to 2.
    mManager.answerUpdate(BlockData::kDualCabinetQuarneId, deviceList(false, {preset("Twin Cabs")}));
    deliver();

    EXPECT_TRUE(mLoader.loadCategory(QStringLiteral("Cabinets")));
    EXPECT_EQ(names(*mLoader.model()), (QStringList{"Dual Cabs", "Green"}));
    EXPECT_EQ(mLoader.length(), 2U);
}

TEST_F(CategoryNodesLoaderTest, LoadingTheLoadedCategoryAgainOnlyAnnouncesWhereItLies)
{
    initialize();
    mLoader.loadCategory(QStringLiteral("Delay"));
    // Created after the first load, so these count only what the second one does. The list must
    // not be reset, as that would cost a view its scroll position and selection.
    QSignalSpy reset(mLoader.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(mLoader.model(), &QAbstractItemModel::dataChanged);
    mOffsetChanged.clear();
    mLengthChanged.clear();

    EXPECT_TRUE(mLoader.loadCategory(QStringLiteral("Delay")));
    EXPECT_EQ(reset.count() + changed.count(), 0);
    // The position is still announced although it is unchanged. A view that asks for the same
    // category again can use this to jump back to it.
    EXPECT_EQ(mOffsetChanged.count(), 1);
    EXPECT_EQ(mLengthChanged.count(), 1);
}

TEST_F(CategoryNodesLoaderTest, OpeningAUnitLengthensTheLoadedCategory)
{
    initialize();
    mManager.answerUpdate(QStringLiteral("ACD_Twin"),
                          deviceList(false, {preset("A"), preset("B"), preset("C")}));
    deliver();
    ASSERT_EQ(mLoader.length(), 2U);

    EXPECT_TRUE(mLoader.model()->disclose(QStringLiteral("ACD_Twin")));
    // The three presets become rows of their own under the opened unit: 2 + 3 = 5. Closing takes
    // them away again.
    EXPECT_EQ(mLoader.length(), 5U);
    EXPECT_EQ(mLengthChanged.last()[0].toUInt(), 5U);
    // Row 1 is Twin, the second combo amp.
    mLoader.model()->close(1);
    EXPECT_EQ(mLoader.length(), 2U);

    // Opened in one category and closed after another one was loaded: the length never wraps.
    mLoader.model()->disclose(1);
    mLoader.loadCategory(QStringLiteral("Bass Amps"));
    ASSERT_EQ(mLoader.length(), 1U);
    mLoader.model()->closeAll();
    // Closing removes Twin's three rows, but Bass Amps counts only one. The length is unsigned, so
    // 1 - 3 would become a huge number; it stops at 0 instead.
    EXPECT_EQ(mLoader.length(), 0U);
}

TEST_F(CategoryNodesLoaderTest, PresetReportsReloadTheLoadedGroupAndAlwaysTheSearch)
{
    initialize();
    NodeListFilterModel& filter = *mLoader.filterModel();
    // The filter is in lower case and finds "Echo", so the search ignores case.
    filter.setFilter(QStringLiteral("echo"));
    QSignalSpy filterUpdated(&filter, &NodeListFilterModel::updated);
    QSignalSpy changed(mLoader.model(), &QAbstractItemModel::dataChanged);

    // Another group: the main list stays as it is.
    mManager.answerUpdate(QStringLiteral("ACD_Echo"), deviceList(false, {preset("Echo Dub")}));
    deliver();
    // Echo is an effect while the amp group is loaded, so no row of the main list may change. The
    // search covers the whole library and picks up both the unit and its preset "Echo Dub".
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(filterUpdated.count(), 1);
    EXPECT_EQ(names(filter), (QStringList{"Echo", "Echo Dub"}));

    // The loaded group: the main list follows.
    mManager.answerUpdate(QStringLiteral("ACD_Stack"), deviceList(true, {preset("Plexi")}));
    deliver();
    // Row 2 is Stack, after Combo and Twin. The report changes its preset count and favourite flag
    // in place, while the row stays where it is.
    EXPECT_EQ(role(*mLoader.model(), 2, NodeListModel::PresetsCountRole), 1);
    EXPECT_EQ(role(*mLoader.model(), 2, NodeListModel::IsFavoriteRole), true);
    EXPECT_EQ(mLoader.getPresetsCount(QStringLiteral("ACD_Stack")), 1U);
    // The search is recomputed even though nothing about Stack matches "echo".
    EXPECT_EQ(filterUpdated.count(), 2);
}

TEST_F(CategoryNodesLoaderTest, FavouritesOnlyFromTheViewsAndFromTheDevice)
{
    initialize();
    QSignalSpy changed(&mLoader, &CategoryNodesLoader::showFavoritesOnlyChanged);
    QSignalSpy filterUpdated(mLoader.filterModel(), &NodeListFilterModel::updated);

    // Setting the property from a view does four things: it raises the signal, recomputes the
    // search list, passes the flag on to that list and tells the device.
    EXPECT_TRUE(mLoader.setProperty("showFavoritesOnly", true));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(filterUpdated.count(), 1);
    EXPECT_TRUE(mLoader.filterModel()->showFavoritesOnly());
    EXPECT_EQ(mManager.requests, QStringList{"setShowOnlyFavoriteBlocks(1)"});

    // The same value: nothing announced, but the list is recomputed and the device told again.
    mLoader.setShowFavoritesOnly(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(filterUpdated.count(), 2);
    EXPECT_EQ(mManager.requests.size(), 2);

    // The device's unchanged value does nothing; a changed one is taken without telling the device.
    mManager.answerShowOnlyFavorites(true);
    deliver();
    EXPECT_EQ(changed.count(), 1);
    mManager.answerShowOnlyFavorites(false);
    deliver();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last()[0].toBool(), false);
    EXPECT_FALSE(mLoader.showFavoritesOnly());
    EXPECT_FALSE(mLoader.filterModel()->showFavoritesOnly());
    // A value that came from the device is not sent back to it. Otherwise each report would cause
    // another request.
    EXPECT_EQ(mManager.requests.size(), 2);
}

TEST_F(CategoryNodesLoaderTest, LastCategoryOfAGroup)
{
    initialize();
    struct Case
    {
        QString category;
        bool last;
    };
    // Without the favourites filter, the order of categories decides, whether or not they hold
    // units: Synth is empty and still the last of its group, so Reverb is not. Amp Heads, which is
    // shown in a list of its own, answers false, as does a name that is no category.
    for (const Case& c : std::vector<Case>{{"Bass Amps", true},
                                           {"Combo Amps", false},
                                           {"Synth", true},
                                           {"Reverb", false},
                                           {"Amp Heads", false},
                                           {"Nope", false}}) {
        EXPECT_EQ(mLoader.isLastCategoryInGroup(c.category), c.last) << c.category.toStdString();
    }

    // With the filter on, the last category is the last one that holds a favourite. Chorus puts
    // Modulation at the end of the effects and Stack puts Half Stacks at the end of the amps, so
    // Bass Amps loses that place.
    reportFavorites({"ACD_Chorus", "ACD_Stack"});
    mLoader.setShowFavoritesOnly(true);
    for (const Case& c : std::vector<Case>{{"Modulation", true},
                                           {"Vexabox", false},
                                           {"Delay", false},
                                           {"Half Stacks", true},
                                           {"Bass Amps", false},
                                           {"Cabinets", false}}) {
        EXPECT_EQ(mLoader.isLastCategoryInGroup(c.category), c.last) << c.category.toStdString();
    }
    // A favourite in Reverb moves the end of the group from Modulation to Reverb. The answer
    // follows the device's report without loading anything again.
    reportFavorites({"ACD_Chorus", "ACD_Spring"});
    EXPECT_FALSE(mLoader.isLastCategoryInGroup(QStringLiteral("Modulation")));
    EXPECT_TRUE(mLoader.isLastCategoryInGroup(QStringLiteral("Reverb")));
}

TEST_F(CategoryNodesLoaderTest, QueriesAboutUnitsAndCategories)
{
    initialize();
    mManager.answerUpdate(QStringLiteral("ACD_Echo"), deviceList(false, {preset("A"), preset("B")}));
    deliver();

    EXPECT_EQ(mLoader.getNodeCategoryName(QStringLiteral("ACD_Echo")), QStringLiteral("Delay"));
    // An id the library does not hold gives the text "Unknown". Before there is any library the
    // answer is an empty string, which a later test checks.
    EXPECT_EQ(mLoader.getNodeCategoryName(QStringLiteral("ACD_None")), QStringLiteral("Unknown"));
    EXPECT_EQ(mLoader.getPresetsCount(QStringLiteral("ACD_Echo")), 2U);
    EXPECT_EQ(mLoader.getPresetsCount(QStringLiteral("ACD_None")), 0U);
    // Returns the units of this one category, unlike loadCategory, which shows the whole group.
    EXPECT_EQ(mLoader.getNodesForCategory(QStringLiteral("Delay")), (QStringList{"Echo", "Digital"}));
    // The bare dual-cabinet entry is included here although it has no presets, while the loaded
    // list leaves it out.
    EXPECT_EQ(mLoader.getNodesForCategory(QStringLiteral("Cabinets")), (QStringList{"Dual Cabs", "Green"}));
    EXPECT_TRUE(mLoader.getNodesForCategory(QStringLiteral("Synth")).isEmpty());
}

// The views list the categories by the names the loader takes, and every one of them loads once it holds
// blocks.
TEST_F(CategoryNodesLoaderTest, TheViewsListEveryCategoryByTheNameTheLoaderTakes)
{
    const QStringList expected = {"Combo Amps", "Half Stacks", "Bass Amps", "Amp Heads", "Vexabox",
                                  "Modulation", "Delay", "Reverb", "Dynamics", "EQ", "Filter", "Pitch",
                                  "Synth", "Cabinets", "Impulse Response", "FX Loops"};
    // Read by property name, as the views do, so renaming the property fails here too. The
    // comparison fixes the order as well as the spelling.
    EXPECT_EQ(mLoader.property("categoryNames").toStringList(), expected);

    initialize();
    for (const QString& name : expected) {
        // Categories without units, such as Synth, are skipped. The round trip is only required of
        // names that have something to show.
        if (!mLoader.getNodesForCategory(name).isEmpty()) {
            EXPECT_TRUE(mLoader.loadCategory(name)) << name.toStdString();
            EXPECT_TRUE(mLoader.isCategoryLoaded(name)) << name.toStdString();
        }
    }
}

TEST_F(CategoryNodesLoaderTest, FreeStandingListsForTheViews)
{
    initialize();
    // The dual-cabinet entry never appears here, presets or not.
    mManager.answerUpdate(BlockData::kDualCabinetQuarneId, deviceList(false, {preset("Twin Cabs")}));
    deliver();

    // The returned list has no parent and belongs to the caller. In QML the garbage collector
    // takes care of that through JavaScriptOwnership; C++ code has to delete it, hence the
    // unique_ptr.
    std::unique_ptr<NodeListModel> cabinets(mLoader.getNodesListModelForCategory(QStringLiteral("Cabinets")));
    ASSERT_NE(cabinets, nullptr);
    EXPECT_EQ(names(*cabinets), QStringList{"Green"});
    EXPECT_EQ(cabinets->parent(), nullptr);
    EXPECT_EQ(QQmlEngine::objectOwnership(cabinets.get()), QQmlEngine::JavaScriptOwnership);

    std::unique_ptr<NodeListModel> delays(mLoader.getNodesListModelForCategory(QStringLiteral("Delay")));
    ASSERT_NE(delays, nullptr);
    EXPECT_EQ(names(*delays), (QStringList{"Box", "Chorus", "Flanger", "Echo", "Digital", "Spring"}));
    // A category without units gives null and not an empty list, so callers have to check the
    // result.
    EXPECT_EQ(mLoader.getNodesListModelForCategory(QStringLiteral("Synth")), nullptr);
}

TEST_F(CategoryNodesLoaderTest, ANameThatIsNoCategoryIsRefusedAndLogged)
{
    initialize();
    LogCapture log;
    EXPECT_FALSE(mLoader.loadCategory(QStringLiteral("Nope")));
    EXPECT_EQ(mLoader.getNodesListModelForCategory(QStringLiteral("Nope")), nullptr);
    EXPECT_FALSE(mLoader.isCategoryLoaded(QStringLiteral("Nope")));
    EXPECT_TRUE(mLoader.getNodesForCategory(QStringLiteral("Nope")).isEmpty());
    EXPECT_EQ(log.linesContaining("[warning] Failed to load category Nope: "), 1);
    EXPECT_EQ(log.linesContaining("[warning] Failed to get blocks for category Nope: "), 1);
    // A refused name leaves the earlier state in place: Combo Amps, loaded by initialization, is
    // still the loaded category.
    EXPECT_TRUE(mLoader.isCategoryLoaded(QStringLiteral("Combo Amps")));
}

TEST_F(CategoryNodesLoaderTest, BeforeTheFirstProductProfileThereIsNothingToShow)
{
    LogCapture log;
    // Runs without initialize(), so there is no library to put these reports into. Each of the two
    // is logged as an error and dropped, which makes two lines.
    mManager.answerUpdate(QStringLiteral("ACD_Echo"), deviceList(false, {preset("A")}));
    mManager.answerAll({{"ACD_Echo", deviceList(false, {})}});
    deliver();
    EXPECT_EQ(log.linesContaining(
                  "[error] Failed to handle block presets update because blocks repository is empty"),
              2);

    EXPECT_FALSE(mLoader.loadCategory(QStringLiteral("Delay")));
    // With a library, Synth is the last category of its group and the answer is true. Here it is
    // false, because no group exists yet.
    EXPECT_FALSE(mLoader.isLastCategoryInGroup(QStringLiteral("Synth")));
    EXPECT_EQ(mLoader.getNodeCategoryName(QStringLiteral("ACD_Echo")), QString());
    EXPECT_EQ(mLoader.getPresetsCount(QStringLiteral("ACD_Echo")), 0U);
    EXPECT_TRUE(mLoader.getNodesForCategory(QStringLiteral("Delay")).isEmpty());
    EXPECT_EQ(mLoader.getNodesListModelForCategory(QStringLiteral("Delay")), nullptr);
    EXPECT_EQ(mLoader.model()->rowCount(), 0);
    // The switch can be set before there is a library; the search list is recomputed and stays
    // empty.
    mLoader.setShowFavoritesOnly(true);
    EXPECT_EQ(mLoader.filterModel()->rowCount(), 0);
}

TEST_F(CategoryNodesLoaderTest, ALibraryThatCannotBeBuiltKeepsThePreviousOne)
{
    initialize();
    mLoader.loadCategory(QStringLiteral("Delay"));
    LogCapture log;
    mProvider.availableNodeTypes[NodeCategory::TwoInOneOut] = {"ACD_Mixer"}; // has no library category
    // This category is valid, yet ACD_Synth must not turn up afterwards. One bad category rejects
    // the whole new library, so old and new units are not mixed.
    mProvider.availableNodeTypes[NodeCategory::Synth] = {"ACD_Synth"};

    EXPECT_NO_THROW(mLoader.initialize(mProvider));
    EXPECT_EQ(log.linesContaining("[error] Failed to build the block library"), 1);
    // No presets are requested for a library that was not built. The helper cleared the request of
    // the first initialization, so an empty list is conclusive.
    EXPECT_TRUE(mManager.requests.isEmpty());
    EXPECT_EQ(mLoader.getNodeCategoryName(QStringLiteral("ACD_Echo")), QStringLiteral("Delay"));
    EXPECT_EQ(mLoader.getNodeCategoryName(QStringLiteral("ACD_Synth")), QStringLiteral("Unknown"));
    EXPECT_TRUE(mLoader.isCategoryLoaded(QStringLiteral("Delay")));
}

TEST_F(CategoryNodesLoaderTest, ANewProductProfileRebuildsTheLibrary)
{
    initialize();
    mLoader.loadCategory(QStringLiteral("Delay"));
    mProvider.availableNodeTypes[NodeCategory::Delay] = {"ACD_Echo"};

    mLoader.initialize(mProvider);
    EXPECT_EQ(mManager.requests, QStringList{"requestPresetsForAllBlocks()"});
    // Delay was loaded before, so a new profile does not keep the earlier choice but goes back to
    // Combo Amps.
    EXPECT_TRUE(mLoader.isCategoryLoaded(QStringLiteral("Combo Amps")));
    EXPECT_EQ(mLoader.getNodesForCategory(QStringLiteral("Delay")), QStringList{"Echo"});

    // Combo Amps stays loaded, and its list follows the new library.
    mProvider.availableNodeTypes[NodeCategory::ComboAmps] = {"ACD_Combo"};
    // Attached only now, so it counts from the profile without Twin onwards. That change resets
    // the list once; the identical profile after it must leave the count at 1.
    QSignalSpy reset(mLoader.model(), &QAbstractItemModel::modelReset);
    mLoader.initialize(mProvider);
    EXPECT_EQ(names(*mLoader.model()), (QStringList{"Combo", "Stack", "BassCombo"}));
    EXPECT_EQ(mLoader.length(), 1U);
    EXPECT_EQ(reset.count(), 1);

    // The same library again changes no row.
    mLoader.initialize(mProvider);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(CategoryNodesLoaderTest, ANewLibraryRecomputesTheSearch)
{
    initialize();
    mLoader.filterModel()->setFilter(QStringLiteral("echo"));
    mLoader.filterModel()->refresh();
    // Makes sure that the search finds Echo first. Without this, the empty result at the end would
    // prove nothing.
    ASSERT_EQ(names(*mLoader.filterModel()), QStringList{"Echo"});

    // Echo leaves the profile and Digital does not match "echo". The search is not touched again
    // after this, so its rows can only vanish through initialize().
    mProvider.availableNodeTypes[NodeCategory::Delay] = {"ACD_Digital"};
    mLoader.initialize(mProvider);
    EXPECT_EQ(mLoader.filterModel()->rowCount(), 0);
}

TEST(NodeCategoriesProviderTest, AsksTheDeviceForTheCategory)
{
    FakeNodeInfoProvider info;
    info.availableNodeTypes = {{NodeCategory::Delay, {"ACD_Echo"}}, {NodeCategory::FxLoops, {"ACD_Loop"}}};
    const NodeCategoriesProvider provider(&info);
    EXPECT_EQ(provider.categoryForQuarneId(QStringLiteral("ACD_Echo")), NodeCategory::Delay);
    EXPECT_EQ(provider.categoryForQuarneId(QStringLiteral("ACD_Loop")), NodeCategory::FxLoops);
    // With a device at hand, an id found in no category is an error and throws. Without a device
    // the same query answers NodeCategory::Unknown, so callers have to be ready for both.
    EXPECT_THROW(provider.categoryForQuarneId(QStringLiteral("ACD_None")), std::runtime_error);

    const NodeCategoriesProvider withoutDevice;
    EXPECT_EQ(withoutDevice.categoryForQuarneId(QStringLiteral("ACD_Echo")), NodeCategory::Unknown);
}

TEST(BlockLibraryQmlTypesTest, TheViewsCanNameEveryType)
{
    // Must run before the component is compiled, since the imports below only resolve for types
    // already registered.
    registerBlockLibraryQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.NodeListModel 1.0
        import com.quarne.CategoryNodesLoader 1.0
        import com.quarne.NodeCategoriesProvider 1.0
        NodeCategoriesProvider {
            property int nested: NodeListModel.Nested
            property int reload: CategoryNodesLoader.Reload
        })",
                      QUrl());
    // create() hands the object to the caller. It is declared after the engine and the component,
    // so it is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the QML does not compile, for instance on an unknown import or
    // enumerator. The component's error text then names the cause.
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_NE(qobject_cast<NodeCategoriesProvider*>(object.get()), nullptr);
    // Enumerators reach QML as plain integers, so these checks also fix their numbers: Nested is 0
    // and Reload is 1.
    EXPECT_EQ(object->property("nested"), QVariant(0));
    EXPECT_EQ(object->property("reload"), QVariant(1));
}

} // namespace
