/*
 * Drives one PresetListSelector through its slots, as the device side would, and reads back its
 * four list models, its signals and the requests it sends. Rows are compared as text through
 * shape(): a preset reads as name, zero-based position, slash and slot number, while an indented
 * scene row reads as name, position in the preset and slot. Scene lists, scene events, refusals
 * and empty-slot answers come in through the recording managers, and the tests call
 * deliverPosted() before they check the effect. Recorded requests, log lines and collected
 * listEntriesChanged signals are emptied when read, so a later check sees just what happened since
 * the last reading.
 */
#include "library/PresetListSelector.h"
#include "device-bridge/testing/RecordingScenesManager.h"
#include "library/tests/PresetListFixtures.h"
#include "library/tests/RecordingPresetsManager.h"
#include "log/testing/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Shape = std::vector<std::string>;
using Names = std::vector<std::string>;

// A whole list as the device sends it: a placeholder, then slot 1, 2 ...
std::vector<zorv::PresetDisplayData> deviceList(const Names& names)
{
    // The placeholder makes the index in the vector equal to the slot number. A call with no names
    // still yields one entry, which the selector must turn into an empty list.
    std::vector<zorv::PresetDisplayData> list{{"placeholder", 0, 0}};
    // Colours differ from entry to entry, so a mix-up of rows or of the two colours shows: the
    // first name gets 1 and 101, the second 2 and 102.
    uint32_t colour = 1;
    for (const std::string& name : names) {
        list.push_back({name, colour, colour + 100});
        ++colour;
    }
    return list;
}

// Holds a fresh selector for each test together with everything that watches it. Member order
// matters: the selector is built from the two recording managers, and the testers and the spy look
// at the selector, so they come after it and are destroyed before it.
class PresetListSelectorTest : public ::testing::Test
{
protected:
    // Puts a model tester on each of the four lists, so every test also checks that row inserts,
    // moves and removals keep Qt's item model rules. In Warning mode a broken rule is logged and
    // the test runs on.
    PresetListSelectorTest()
    {
        for (auto choice : {Selection::My, Selection::Favorite, Selection::Factory, Selection::Cloud}) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                selector.getPresetsModel(choice), QAbstractItemModelTester::FailureReportingMode::Warning));
        }
    }

    // Dereferences without a check, so it may be called only with My, Favorite, Factory or Cloud;
    // for other choices the selector returns a null model.
    PresetsModel& list(Selection::Choice choice) { return *selector.getPresetsModel(choice); }

    // The device's scene list for the loaded preset, delivered as the bridge does.
    void sceneListArrives(const Names& names)
    {
        // The list carries no slot. It is applied to the preset that onPresetLoaded() named last,
        // so a test calls that first.
        emit scenes.listReceived(names);
        deliverPosted();
    }

    // Returns the lists named by listEntriesChanged since the last call, in the order of the
    // signals, and forgets them. A test that leaves signals unread will find them in its next
    // call.
    std::vector<Selection::Choice> takeEntriesChanged()
    {
        std::vector<Selection::Choice> changed;
        for (const auto& arguments : entriesChanged) {
            changed.push_back(arguments.at(0).value<Selection::Choice>());
        }
        entriesChanged.clear();
        return changed;
    }

    RecordingPresetsManager presets;
    RecordingScenesManager scenes;
    PresetListSelector selector{presets, scenes};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    QSignalSpy entriesChanged{&selector, &PresetListSelector::listEntriesChanged};
};

TEST_F(PresetListSelectorTest, DeviceListsBecomeRowsNumberedFromSlotOne)
{
    // Four near misses in one list: only the exact text "Empty" marks an empty slot. The
    // lower-case word and the one with a trailing space are ordinary names and are kept unchanged.
    selector.onUserPresetListUpdated(deviceList({"Clean", "Empty", "empty", "Empty "}));
    selector.onFactoryPresetsListUpdated(deviceList({"Factory"}));
    selector.onCloudPresetListUpdated(deviceList({}));

    EXPECT_EQ(shape(list(Selection::My)), (Shape{"Clean 0/1", "Empty 1/2", "empty 2/3", "Empty  3/4"}));
    const auto& rows = list(Selection::My).rows();
    std::vector<bool> empty;
    for (const auto& row : rows) {
        empty.push_back(row.isEmpty);
    }
    EXPECT_EQ(empty, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(rows[0].activeColor, 1u);
    EXPECT_EQ(rows[0].inactiveColor, 101u);
    // Ids are checked by their form, braces at both ends, and by being different in two rows, not
    // against a fixed text.
    EXPECT_TRUE(rows[0].id.startsWith('{') && rows[0].id.endsWith('}')) << rows[0].id.toStdString();
    EXPECT_NE(rows[0].id, rows[1].id);

    EXPECT_EQ(shape(list(Selection::Factory)), (Shape{"Factory 0/1"}));
    // The cloud list got the placeholder alone, and that must not become a row.
    EXPECT_TRUE(list(Selection::Cloud).isEmpty());
    EXPECT_EQ(list(Selection::Cloud).getMaximumListSize(), 100);
    // Replacing whole lists does not raise listEntriesChanged; the later tests show which edits
    // do.
    EXPECT_TRUE(takeEntriesChanged().empty());
}

TEST_F(PresetListSelectorTest, FavouritesBeforeTheUserPresetsAskForBothListsTwice)
{
    LogCapture log;
    // The common start of both warnings; the loop adds the number of the try, and the end of the
    // test uses it once more to prove that counting restarts.
    const std::string retry =
        "Favorite presets received, but My Presets list is empty. Requesting both lists "
        "again. Try ";
    for (const char* attempt : {"1/2", "2/2"}) {
        // Entry 0 is the placeholder, so this names two favourites, in user slots 2 and 5. With no
        // user presets there is nothing to copy names from, and the selector asks again instead of
        // showing them.
        selector.onFavoritePresetListUpdated({0, 2, 5});
        EXPECT_EQ(presets.take(), Names{"request lists"});
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], (LogCapture::Line{spdlog::level::warn, retry + attempt, "Generic"}));
        EXPECT_TRUE(list(Selection::Favorite).isEmpty());
    }

    // The third time the favourites are built from what there is, and the count starts again.
    selector.onFavoritePresetListUpdated({0, 2, 5});
    EXPECT_TRUE(presets.take().empty());
    EXPECT_TRUE(log.take().empty());
    // Favourites that cannot be matched still get a row with their slot number, 2 and 5, but carry
    // the name "Undefined" and no id.
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"Undefined 0/2", "Undefined 1/5"}));
    EXPECT_TRUE(list(Selection::Favorite).rows()[0].id.isEmpty());

    selector.onFavoritePresetListUpdated({0, 2});
    const auto again = log.take();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].text, retry + "1/2");
}

TEST_F(PresetListSelectorTest, FavouritesCopyTheUserPresetsTheyPointTo)
{
    selector.onUserPresetListUpdated(deviceList({"Clean", "Crunch", "Lead"}));
    // The user list shows the loaded preset's scenes; the favourites list does not yet.
    selector.onPresetLoaded(loaded(zorv::TabType::UserPresets, 3));
    sceneListArrives({"Verse"});
    list(Selection::Favorite).clear();

    // Only the leading 0 is the placeholder. The second 0 and the 7, which lies beyond the three
    // user presets, each keep a row as "Undefined", so "Clean" stays at position 3 and positions
    // still agree with the device.
    selector.onFavoritePresetListUpdated({0, 3, 0, 7, 1});
    EXPECT_EQ(shape(list(Selection::Favorite)),
              (Shape{"Lead 0/3", "Undefined 1/0", "Undefined 2/7", "Clean 3/1"}));
    const auto& favorite = list(Selection::Favorite).rows()[0];
    // A favourite shares the id of its user row, so both can be recognised as the same preset. The
    // scene names come along, but not the revealed state, which is why no scene rows appear yet.
    EXPECT_EQ(favorite.id, list(Selection::My).rows()[2].id);
    EXPECT_EQ(favorite.scenes, (std::vector<QString>{"Verse"}));
    EXPECT_FALSE(favorite.scenesRevealed);

    // A new scene of the loaded preset is only stored there: no scene row lands among the favourites.
    emit scenes.created(zorv::SceneSlot::scene2, QStringLiteral("Chorus"));
    deliverPosted();
    // Four presets and no scene row. A scene row inserted under a favourite whose scenes are
    // hidden would make this five.
    EXPECT_EQ(list(Selection::Favorite).rowCount(), 4);
    EXPECT_EQ(list(Selection::Favorite).rows()[0].scenes, (std::vector<QString>{"Verse", "Chorus"}));
    // In the user list the scenes of slot 3 are shown, and "Lead" is the last preset, so the new
    // scene becomes the very last row: scene position 1 of slot 3.
    EXPECT_EQ(shape(list(Selection::My)).back(), "  Chorus 1 3");
}

TEST_F(PresetListSelectorTest, EntryChangesRenameAndRecolourExistingRowsOnly)
{
    selector.onUserPresetListUpdated(deviceList({"Clean", "Crunch"}));
    selector.onFavoritePresetListUpdated({0, 2});
    QSignalSpy myUpdated(&list(Selection::My), &VexaListModel::updated);

    // One batch with four cases: a slot that exists, an entry of another list, slot 9 past the two
    // presets, and slot 0, which is the placeholder's place. Only the first may change a row.
    selector.onPresetListEntriesChanged({
        {zorv::PresetListType::UserPresets, 2, {"Empty", 7, 8}},
        {zorv::PresetListType::FavoritePresets, 1, {"Ignored", 0, 0}},
        {zorv::PresetListType::UserPresets, 9, {"Nowhere", 0, 0}},
        {zorv::PresetListType::UserPresets, 0, {"Nowhere", 0, 0}},
    });
    EXPECT_EQ(shape(list(Selection::My)), (Shape{"Clean 0/1", "Empty 1/2"}));
    // The empty mark has to be worked out again on a rename, not just when a whole list arrives.
    EXPECT_TRUE(list(Selection::My).rows()[1].isEmpty);
    EXPECT_EQ(list(Selection::My).rows()[1].activeColor, 7u);
    EXPECT_EQ(list(Selection::My).rows()[1].inactiveColor, 8u);
    // The batch gives one updated signal with the argument false, not one signal per entry.
    ASSERT_EQ(myUpdated.count(), 1);
    EXPECT_FALSE(myUpdated.at(0).at(0).toBool());
    EXPECT_EQ(takeEntriesChanged(), std::vector<Selection::Choice>{Selection::My});

    // Entries of other lists only: nothing changes, and still the views are told.
    selector.onPresetListEntriesChanged({{zorv::PresetListType::FavoritePresets, 1, {"Ignored", 0, 0}}});
    EXPECT_EQ(shape(list(Selection::My)), (Shape{"Clean 0/1", "Empty 1/2"}));
    EXPECT_EQ(myUpdated.count(), 2);
    EXPECT_EQ(takeEntriesChanged(), std::vector<Selection::Choice>{Selection::My});

    // A favourite's entry names its user slot.
    selector.onFavoriteListEntriesChanged({{1, 1, {"Clean", 3, 4}}, {4, 2, {"Nowhere", 0, 0}}});
    // The one favourite takes the new name and also goes from user slot 2 to slot 1. The entry {4,
    // 2} finds no row in a list of one and is dropped.
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"Clean 0/1"}));
    EXPECT_EQ(takeEntriesChanged(), std::vector<Selection::Choice>{Selection::Favorite});
}

TEST_F(PresetListSelectorTest, MovesFollowTheDeviceSlots)
{
    selector.onUserPresetListUpdated(deviceList({"A", "B", "C"}));
    selector.onFavoritePresetListUpdated({0, 1, 2, 3});

    // Takes "A" out of slot 1 and puts it in at slot 3, so "B" and "C" close up. The user rows
    // change places but keep the number after the slash, which is why "A" reads 2/1.
    selector.onPresetMoved(1, 3);
    EXPECT_EQ(shape(list(Selection::My)), (Shape{"B 0/2", "C 1/3", "A 2/1"}));
    // The favourites point to the same presets in their new slots, and the device is asked for its own.
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"A 0/3", "B 1/1", "C 2/2"}));
    // A user move makes the selector ask for the favourites again, yet the rows above were already
    // corrected without waiting for the answer.
    EXPECT_EQ(presets.take(), std::vector<std::string>{"request favourites"});
    EXPECT_EQ(takeEntriesChanged(), std::vector<Selection::Choice>{Selection::Favorite});
    // Moves the favourite at position 3 to the top. The numbers here are positions in the
    // favourites list; the user slots after the slash travel with their rows.
    selector.onFavoritePresetMoved(3, 1);
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"C 0/2", "A 1/3", "B 2/1"}));

    // Slots the lists do not hold change nothing.
    selector.onPresetMoved(1, 0);
    selector.onPresetMoved(9, 1);
    selector.onFavoritePresetMoved(0, 1);
    selector.onFavoritePresetMoved(4, 1);
    EXPECT_EQ(shape(list(Selection::My)), (Shape{"B 0/2", "C 1/3", "A 2/1"}));
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"C 0/2", "A 1/3", "B 2/1"}));
    // These two checks cover the accepted favourite move as well: since the last readings it
    // raised no listEntriesChanged and sent no request.
    EXPECT_TRUE(takeEntriesChanged().empty());
    EXPECT_TRUE(presets.take().empty());
}

TEST_F(PresetListSelectorTest, AFavouriteFollowsItsUserPresetThroughAMoveAndNamesTheSlotThatLoadsIt)
{
    // Favourites of the presets in slots 1, 2 and 4; the one in slot 2 is dragged to slot 5.
    selector.onUserPresetListUpdated(deviceList({"Clean", "My Crunch", "Lead", "Ambient", "Blues", "Fuzz"}));
    selector.onFavoritePresetListUpdated({0, 1, 2, 4});
    EXPECT_EQ(selector.favoriteUserSlots(), (std::vector<int>{1, 2, 4}));
    QSignalSpy slotsChanged(&selector, &PresetListSelector::favoriteUserSlotsChanged);
    // Moving slot 2 to slot 5 shifts slots 3, 4 and 5 down by one. Favourite slot 1 lies outside
    // that range and stays, 2 becomes 5 and 4 becomes 3, hence {1, 5, 3}.
    selector.onPresetMoved(2, 5);
    // At least one signal is required; how many the selector sends for one move is left open.
    EXPECT_GE(slotsChanged.count(), 1);
    EXPECT_EQ(selector.favoriteUserSlots(), (std::vector<int>{1, 5, 3}));
    // The device reports the new content of every slot the move touched, 2 to 5. The favourites
    // already show the right names and must not be changed by it.
    selector.onPresetListEntriesChanged({{zorv::PresetListType::UserPresets, 2, {"Lead", 0, 0}},
                                         {zorv::PresetListType::UserPresets, 3, {"Ambient", 0, 0}},
                                         {zorv::PresetListType::UserPresets, 4, {"Blues", 0, 0}},
                                         {zorv::PresetListType::UserPresets, 5, {"My Crunch", 0, 0}}});
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"Clean 0/1", "My Crunch 1/5", "Ambient 2/3"}));
    // Each favourite's slot holds the preset it shows.
    for (const PresetListExchangeInfo& favorite : selector.getPresetsList(Selection::Favorite)) {
        const auto user =
            list(Selection::My).getPresetByDisplayIndex(static_cast<unsigned>(favorite.displayIndex));
        // Stops the test here when the slot is not found, because the next line dereferences the
        // optional.
        ASSERT_TRUE(user.has_value());
        EXPECT_EQ(user->name, favorite.name);
    }
    // The device's own list, asked for after the move, then says the same.
    EXPECT_EQ(presets.take(), std::vector<std::string>{"request favourites"});
    selector.onFavoritePresetListUpdated({0, 1, 5, 3});
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"Clean 0/1", "My Crunch 1/5", "Ambient 2/3"}));
}

TEST_F(PresetListSelectorTest, FavouritesAreMovedByTheirPositionNotByTheirUserSlot)
{
    selector.onUserPresetListUpdated(deviceList({"A", "B", "C", "D", "E", "F"}));
    // Positions 1, 2, 3 and 4 point to user slots 1, 6, 2 and 4.
    selector.onFavoritePresetListUpdated({0, 1, 6, 2, 4});
    // The last three have no favourite: slot 3 holds a preset that is not one, and 0 and -1 are no
    // slots. Each must give position 0, which means "not found" since positions count from 1.
    const std::vector<int> userSlots = {1, 6, 2, 4, 3, 0, -1};
    std::vector<int> positions;
    for (int userSlot : userSlots) {
        positions.push_back(selector.favoritePosition(userSlot));
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 0, 0, 0}));

    // The third favourite dragged to the top: the device moves position 3 to 1, and the positions follow.
    selector.onFavoritePresetMoved(static_cast<uint>(selector.favoritePosition(2)),
                                   static_cast<uint>(selector.favoritePosition(1)));
    // User slots 2 and 1 become positions 3 and 1, so "B" goes to the top. Passing the user slots
    // unconverted would move position 2 to 1 and put "F" first instead.
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"B 0/2", "A 1/1", "F 2/6", "D 3/4"}));
    positions.clear();
    for (int userSlot : userSlots) {
        positions.push_back(selector.favoritePosition(userSlot));
    }
    // The order of the answers follows userSlots, not the list: slot 1 is now at position 2, slot
    // 6 at 3, slot 2 at 1, and slot 4 stays at 4.
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 1, 4, 0, 0, 0}));
}

TEST_F(PresetListSelectorTest, AddedFavouritesTakeTheScenesOfTheirUserPreset)
{
    selector.onUserPresetListUpdated(deviceList({"A", "B"}));
    selector.onFavoritePresetListUpdated({0, 1});
    selector.onPresetLoaded(loaded(zorv::TabType::UserPresets, 2));
    sceneListArrives({"Verse", "Chorus"});

    // Takes the position first, then the user slot. Slot 2 is the loaded preset and its scenes are
    // known, so the new row appears with both scene rows below it.
    selector.onFavoritePresetAdded(2, 2, {"B", 5, 6});
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"A 0/1", "B 1/2", "  Verse 0 2", "  Chorus 1 2"}));
    // The colour comes from the added entry, 5, and not from the user row, whose active colour is
    // 2.
    EXPECT_EQ(list(Selection::Favorite).rows()[1].activeColor, 5u);

    // Not the loaded preset: stored, not shown.
    selector.onFavoritePresetAdded(3, 1, {"A", 0, 0});
    // Three presets and the two scene rows of "B".
    EXPECT_EQ(list(Selection::Favorite).rowCount(), 5);
    EXPECT_TRUE(takeEntriesChanged().empty());

    // Removing a favourite must take its scene rows with it; the last "A" then moves up to
    // position 1. Unlike adding, a removal raises listEntriesChanged.
    selector.onFavoritePresetRemoved(2, 2);
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"A 0/1", "A 1/1"}));
    EXPECT_EQ(takeEntriesChanged(), std::vector<Selection::Choice>{Selection::Favorite});
}

TEST_F(PresetListSelectorTest, TheNewestDownloadIsCloudSlotOne)
{
    selector.onCloudPresetAdded({"Older", 0, 0});
    // Each addition goes in at the front, so "Older" moves from slot 1 to slot 2 and its slot
    // number has to follow.
    selector.onCloudPresetAdded({"Newer", 0, 0});
    EXPECT_EQ(shape(list(Selection::Cloud)), (Shape{"Newer 0/1", "Older 1/2"}));
    EXPECT_FALSE(list(Selection::Cloud).rows()[0].id.isEmpty());
    EXPECT_TRUE(takeEntriesChanged().empty());

    // The slots are renumbered after a removal too: with "Newer" gone, "Older" is slot 1 again.
    selector.onCloudPresetRemoved(1);
    EXPECT_EQ(shape(list(Selection::Cloud)), (Shape{"Older 0/1"}));
    EXPECT_EQ(takeEntriesChanged(), std::vector<Selection::Choice>{Selection::Cloud});
    EXPECT_EQ(selector.getMyDownloadsList(), &list(Selection::Cloud));
    // The Qt property must hand out the same model object as the getter, since views bind to the
    // property.
    EXPECT_EQ(selector.property("myDownloadsList").value<PresetsModel*>(), &list(Selection::Cloud));
}

TEST_F(PresetListSelectorTest, OnlyAFullLoadInTheSameListKeepsRevealedScenes)
{
    // A load that follows a state with revealed scenes, and whether those scenes should still be
    // shown after it.
    struct Case
    {
        const char* name;
        LoadedPresetInfo next;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"device load, same list", loaded(zorv::TabType::UserPresets, 1), true},
        {"partial load, same list", loaded(zorv::TabType::UserPresets, 1, true), false},
        {"device load, another list", loaded(zorv::TabType::FactoryPresets, 1), false},
    };
    selector.onUserPresetListUpdated(deviceList({"A", "B"}));
    selector.onFavoritePresetListUpdated({0, 2});
    selector.onFactoryPresetsListUpdated(deviceList({"F"}));
    selector.onCloudPresetListUpdated(deviceList({"C"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case begins with the same load of user slot 2, so that the outcome of the case
        // before does not matter.
        selector.onPresetLoaded(loaded(zorv::TabType::UserPresets, 2));
        sceneListArrives({"Verse"});
        // A scene list goes just to the lists of the loaded tab, so the factory and cloud lists
        // get their scenes directly on the model, one scene each.
        list(Selection::Factory).resetPresetScenesByDisplayIndex(1, {"X"});
        list(Selection::Factory).revealPresetScenes(1);
        list(Selection::Cloud).resetPresetScenesByDisplayIndex(1, {"Y"});
        list(Selection::Cloud).revealPresetScenes(1);

        selector.onPresetLoaded(c.next);
        // Each list shows exactly one scene row, so a kept state is one row more: the user list
        // has 3 rows when kept and 2 when not. All four lists must agree.
        const int extra = c.kept ? 1 : 0;
        EXPECT_EQ(list(Selection::My).rowCount(), 2 + extra);
        EXPECT_EQ(list(Selection::Favorite).rowCount(), 1 + extra);
        EXPECT_EQ(list(Selection::Factory).rowCount(), 1 + extra);
        EXPECT_EQ(list(Selection::Cloud).rowCount(), 1 + extra);
        EXPECT_EQ(selector.getLoadedPresetInfo(), c.next);
    }
}

TEST_F(PresetListSelectorTest, TheLoadedPresetsScenesGoToTheListsOfItsTab)
{
    selector.onUserPresetListUpdated(deviceList({"A", "B"}));
    selector.onFavoritePresetListUpdated({0, 2});
    selector.onFactoryPresetsListUpdated(deviceList({"F1", "F2"}));
    selector.onCloudPresetListUpdated(deviceList({"C1", "C2"}));

    selector.onPresetLoaded(loaded(zorv::TabType::FactoryPresets, 2));
    sceneListArrives({"Verse"});
    EXPECT_EQ(shape(list(Selection::Factory)), (Shape{"F1 0/1", "F2 1/2", "  Verse 0 2"}));
    // The user list has a slot 2 as well. Going by the slot alone, without the tab, would store
    // the factory scenes there.
    EXPECT_TRUE(list(Selection::My).rows()[1].scenes.empty());

    selector.onPresetLoaded(loaded(zorv::TabType::CloudPresets, 2));
    sceneListArrives({"Solo"});
    // Cloud scenes are stored but not shown: two presets, two rows.
    EXPECT_EQ(list(Selection::Cloud).rowCount(), 2);
    EXPECT_EQ(list(Selection::Cloud).rows()[1].scenes, (std::vector<QString>{"Solo"}));

    // A preset loaded from the Songs tab is a user preset for this purpose, so its scenes go to
    // the user list and to the favourite that points to slot 2.
    selector.onPresetLoaded(loaded(zorv::TabType::Songs, 2));
    sceneListArrives({"Intro", "Outro"});
    EXPECT_EQ(shape(list(Selection::My)), (Shape{"A 0/1", "B 1/2", "  Intro 0 2", "  Outro 1 2"}));
    EXPECT_EQ(shape(list(Selection::Favorite)), (Shape{"B 0/2", "  Intro 0 2", "  Outro 1 2"}));

    // The views may turn revealing off: the names are still kept.
    EXPECT_TRUE(selector.setProperty("revealScenesOnPresetLoad", false));
    selector.onPresetLoaded(loaded(zorv::TabType::UserPresets, 1));
    sceneListArrives({"Verse"});
    // Two rows also mean that the scene rows of slot 2, shown since the Songs load, have gone.
    EXPECT_EQ(list(Selection::My).rowCount(), 2);
    EXPECT_EQ(list(Selection::My).rows()[0].scenes, (std::vector<QString>{"Verse"}));
}

TEST_F(PresetListSelectorTest, SceneEventsEditTheLoadedPresetsScenes)
{
    selector.onUserPresetListUpdated(deviceList({"A", "B"}));
    selector.onFavoritePresetListUpdated({0, 2});
    // The 2 is the user slot even on the Favorites tab: the only favourite is at position 1, and
    // it is the one that gets the scenes.
    selector.onPresetLoaded(loaded(zorv::TabType::FavoritePresets, 2));
    sceneListArrives({"Verse", "Chorus"});

    // Three edits on Verse and Chorus: Solo is added as scene 3, scene 1 becomes Intro, and
    // deleting scene 2 removes Chorus. Solo then closes up to position 1.
    emit scenes.created(zorv::SceneSlot::scene3, QStringLiteral("Solo"));
    emit scenes.renamed(zorv::SceneSlot::scene1, QStringLiteral("Intro"));
    emit scenes.deleted(zorv::SceneSlot::scene2);
    deliverPosted();

    const Shape shown{"B 0/2", "  Intro 0 2", "  Solo 1 2"};
    EXPECT_EQ(shape(list(Selection::Favorite)), shown);
    EXPECT_EQ(shape(list(Selection::My)), (Shape{"A 0/1", "B 1/2", "  Intro 0 2", "  Solo 1 2"}));
    // The selector must not subscribe to the loaded signal of the scenes; it works from the list
    // and from the three edits above.
    EXPECT_EQ(scenes.subscribers(SIGNAL(loaded(zorv::SceneSlot, QString))), 0);
}

TEST_F(PresetListSelectorTest, AnswersForOtherPartsOfTheApplication)
{
    selector.onUserPresetListUpdated(deviceList({"A", "B"}));
    selector.onPresetLoaded(loaded(zorv::TabType::UserPresets, 2));
    sceneListArrives({"Verse"});

    const auto mine = selector.getPresetsList(Selection::My);
    ASSERT_EQ(mine.size(), 2);
    EXPECT_EQ(mine[1].name, QStringLiteral("B"));
    // Called through the base class, as other parts of the application that know just
    // PresetsProvider do.
    PresetsProvider& provider = selector;
    EXPECT_EQ(provider.getPresetsList(Selection::My).size(), 2);
    // Choices without a list give an empty result and a null model, so a caller has to test the
    // pointer.
    for (auto other : {Selection::Undefined, Selection::Songs, Selection::Setlists, Selection::IRManager,
                       Selection::Empty}) {
        EXPECT_TRUE(selector.getPresetsList(other).isEmpty());
        EXPECT_EQ(selector.getPresetsModel(other), nullptr);
    }
    EXPECT_TRUE(selector.containsDisplayIndex(Selection::My, 2));
    EXPECT_FALSE(selector.containsDisplayIndex(Selection::My, 3));
    EXPECT_FALSE(selector.containsDisplayIndex(Selection::Factory, 1));

    for (auto choice : {Selection::My, Selection::Favorite, Selection::Factory, Selection::Cloud}) {
        // The QML engine may take over and delete an object without a parent that a method returns
        // to it. These models belong to the selector and must be marked as owned by C++.
        EXPECT_EQ(QQmlEngine::objectOwnership(selector.getPresetsModel(choice)), QQmlEngine::CppOwnership);
    }
}

TEST_F(PresetListSelectorTest, NextEmptySlotIsAskedOfTheDeviceAndAnswered)
{
    QSignalSpy answered(&selector, &PresetListSelector::nextEmptySlotReceived);
    // Calling by name without an argument shows that the method can be reached through the
    // meta-object and that its default start is 0.
    QMetaObject::invokeMethod(&selector, "getNextEmptySlot");
    selector.getNextEmptySlot(4);
    EXPECT_EQ(presets.take(), (Names{"next empty after 0", "next empty after 4"}));

    presets.nextEmptySlot.report(12);
    // The report alone must not emit anything; the answer is posted and reaches the signal when
    // the event is delivered.
    EXPECT_EQ(answered.count(), 0);
    deliverPosted();
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered.at(0).at(0).toInt(), 12);
}

// Each refusal goes to the signal of its own command, so that only the control that asked says it.
TEST_F(PresetListSelectorTest, EachRefusalReachesTheSignalOfItsCommand)
{
    using Refusal = void (PresetListSelector::*)();
    const std::vector<std::pair<zorv::PresetError, Refusal>> table = {
        {zorv::PresetError::SaveCurrentPresetFailed, &PresetListSelector::saveRefused},
        {zorv::PresetError::RenameCurrentPresetFailed, &PresetListSelector::renameRefused},
        {zorv::PresetError::ClearUserPresetFailed, &PresetListSelector::clearRefused},
        {zorv::PresetError::MoveUserPresetFailed, &PresetListSelector::moveRefused},
        {zorv::PresetError::MoveFavoritePresetFailed, &PresetListSelector::favoriteMoveRefused},
        {zorv::PresetError::AddFavoritePresetFailed, &PresetListSelector::favoriteAddRefused},
        {zorv::PresetError::RemoveFavoritePresetFailed, &PresetListSelector::favoriteRemoveRefused},
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& row : table) {
        // The spies exist before the first refusal, so their counts start from zero.
        spies.push_back(std::make_unique<QSignalSpy>(&selector, row.second));
    }
    for (size_t i = 0; i < table.size(); ++i) {
        presets.refused.report(table[i].first);
        deliverPosted();
        for (size_t j = 0; j < table.size(); ++j) {
            // Refusals come in table order, so after number i the signals 0 to i have fired once
            // and the rest not at all. After i = 2 the first three counts are 1 and the other four
            // 0.
            EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0) << "after refusal " << i << ", signal " << j;
        }
    }
    // A refusal of another command stays with its own subscribers.
    presets.refused.report(zorv::PresetError::LoadPresetFailed);
    deliverPosted();
    for (const auto& spy : spies) {
        EXPECT_EQ(spy->count(), 1);
    }
}

TEST_F(PresetListSelectorTest, APresetNameIsMeasuredInTheBytesTheDeviceCounts)
{
    // The limit is in UTF-8 bytes, not characters: 255 ASCII letters just reach it, while a
    // three-letter word with two accented letters already counts 5.
    EXPECT_EQ(selector.presetNameLimit(), 255);
    EXPECT_EQ(selector.presetNameBytes(QString(255, QLatin1Char('a'))), 255);
    // Two bytes each in UTF-8.
    EXPECT_EQ(selector.presetNameBytes(QStringLiteral("\u00e9t\u00e9")), 5);
    EXPECT_EQ(selector.presetNameBytes(QString()), 0);
}

} // namespace
