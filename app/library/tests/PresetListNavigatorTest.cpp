/*
 * Drives a PresetListNavigator with loads, clicks and moves, and compares what it announces with
 * lists of short texts. The fixture writes the signals into one vector, so an expectation checks
 * their order across signals as well as their values. Requests to the device end up in a recording
 * manager; the device's side is played by calling onPresetLoaded and onPresetMoved directly. Both
 * records are emptied when taken, so each check sees only what happened since the last one.
 */
#include "library/PresetListNavigator.h"
#include "library/tests/PresetListFixtures.h"
#include "library/tests/RecordingPresetsManager.h"
#include "log/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Indices = std::vector<int>;
using Names = std::vector<std::string>;

class PresetListNavigatorTest : public ::testing::Test
{
protected:
    PresetListNavigatorTest()
    {
        // Each connection below keeps its own copy of this lambda, which holds only the fixture
        // pointer, so they all append to the same vector.
        const auto record = [this](std::string text) { emitted.push_back(std::move(text)); };
        QObject::connect(&navigator, &PresetListNavigator::presetLoaded, [record](bool sync, bool partially) {
            record(std::string("loaded") + (sync ? " sync" : "") + (partially ? " partially" : ""));
        });
        QObject::connect(&navigator, &PresetListNavigator::presetPartiallyLoadedChanged,
                         [record](bool partially) { record(partially ? "partial" : "not partial"); });
        QObject::connect(&navigator, &PresetListNavigator::currentDisplayIndexChanged,
                         [record](int index) { record("current " + std::to_string(index)); });
        QObject::connect(&navigator, &PresetListNavigator::selectedDisplayIndicesChanged,
                         [record](const std::vector<int>& indices) {
                             std::string text = "selection";
                             for (int index : indices) {
                                 text += " " + std::to_string(index);
                             }
                             record(text);
                         });
        // Lists are recorded by enum value. The expectations below use 1 for factory, 3 for
        // favourites, 4 for cloud and 6 for setlists.
        QObject::connect(&navigator, &PresetListNavigator::currentPresetTypeChanged,
                         [record](Selection::Choice type) { record("type " + std::to_string(type)); });
        QObject::connect(&navigator, &PresetListNavigator::songSlotChanged,
                         [record](uint slot) { record("song " + std::to_string(slot)); });
        QObject::connect(&navigator, &PresetListNavigator::songPresetSlotChanged,
                         [record](uint slot) { record("song preset " + std::to_string(slot)); });
        QObject::connect(&navigator, &PresetListNavigator::setlistSlotChanged,
                         [record](uint slot) { record("setlist " + std::to_string(slot)); });
        QObject::connect(&navigator, &PresetListNavigator::setlistSongSlotChanged,
                         [record](uint slot) { record("setlist song " + std::to_string(slot)); });
    }

    // The device reports a load of the user preset, and the test starts from there.
    void loadedFromMyPresets(uint32_t slot)
    {
        navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, slot));
        // The signals of this load are dropped, so that a test's first expectation starts with its
        // own actions.
        takeEmitted();
    }

    std::vector<std::string> takeEmitted()
    {
        // The swap leaves the record empty for the next step.
        std::vector<std::string> taken;
        taken.swap(emitted);
        return taken;
    }

    // Declared before the navigator, which is constructed with it and is destroyed first.
    RecordingPresetsManager presets;
    PresetListNavigator navigator{presets};
    std::vector<std::string> emitted;
};

TEST_F(PresetListNavigatorTest, BeforeAnyLoadNothingIsCurrent)
{
    // Read by name through the meta-object, as QML does, so a property that is renamed or no
    // longer registered fails here too.
    EXPECT_EQ(navigator.property("currentPresetType").value<Selection::Choice>(), Selection::Undefined);
    EXPECT_EQ(navigator.property("currentDisplayIndex").toInt(), -1);
    EXPECT_EQ(navigator.property("songSlot").toUInt(), 0u);
    EXPECT_EQ(navigator.property("setlistSongSlot").toUInt(), 0u);
    EXPECT_FALSE(navigator.property("presetPartiallyLoaded").toBool());
    EXPECT_TRUE(navigator.property("selectedDisplayIndices").value<std::vector<int>>().empty());

    navigator.resetPresetSelection();
    // A reset makes the current index the single entry. With nothing loaded that index is -1, so
    // the selection is {-1} and not empty.
    EXPECT_EQ(navigator.selectedDisplayIndices(), Indices{-1});
}

TEST_F(PresetListNavigatorTest, LoadsGoToTheDeviceAndComeBackAsReports)
{
    navigator.loadPreset(Selection::Factory, 5, true);
    // Called by name and without the third argument: this works only while the method is invokable
    // with its default, which the manager records as "full".
    QMetaObject::invokeMethod(&navigator, "loadPreset", Q_ARG(Selection::Choice, Selection::Cloud),
                              Q_ARG(int, 2));
    EXPECT_EQ(presets.take(), (Names{"load 1 5 partially", "load 4 2 full"}));
    EXPECT_TRUE(takeEmitted().empty());
    // Asking for a load changes nothing here. The index stays -1 until the device reports the
    // load.
    EXPECT_EQ(navigator.currentDisplayIndex(), -1);
}

TEST_F(PresetListNavigatorTest, AReportedLoadMovesToThePresetAndReplacesTheSelection)
{
    LoadedPresetInfo info = loaded(zorv::TabType::Setlists, 4);
    info.songSlot = 2;
    info.songPresetSlot = 3;
    info.setlistSlot = 1;
    info.setlistSongSlot = 5;
    navigator.onPresetLoaded(info);
    // The order matters to listeners: "loaded" comes last, so its handlers run after the type,
    // selection and slot changes were announced.
    EXPECT_EQ(takeEmitted(), (Names{"type 6", "selection 4", "current 4", "song 2", "song preset 3",
                                    "setlist 1", "setlist song 5", "loaded sync"}));
    EXPECT_EQ(navigator.setlistSongSlot(), 5u);

    // Only what changed is announced.
    info.songPresetSlot = 4;
    navigator.onPresetLoaded(info);
    EXPECT_EQ(takeEmitted(), (Names{"song preset 4", "loaded sync"}));
}

TEST_F(PresetListNavigatorTest, APresetAboutToBeMovedKeepsTheSelectionOnce)
{
    loadedFromMyPresets(3);
    navigator.addPresetToSelection(Selection::My, 5);
    takeEmitted();

    navigator.presetsAboutToBeMoved();
    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 6));
    // No "selection" entry: the load moves the current index to 6, while the chosen 3 and 5 stay
    // although 6 is not among them.
    EXPECT_EQ(takeEmitted(), (Names{"current 6", "loaded sync"}));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{3, 5}));

    // The announcement covered one load only, so this one replaces {3, 5} with {2} as usual.
    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 2));
    EXPECT_EQ(takeEmitted(), (Names{"selection 2", "current 2", "loaded sync"}));

    // A load asked for in between ends the wait as well.
    navigator.presetsAboutToBeMoved();
    navigator.loadPreset(Selection::My, 4);
    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 4));
    EXPECT_EQ(navigator.selectedDisplayIndices(), Indices{4});

    // So does the device's refusal of the move: the load after it is any other load.
    for (const auto refusal :
         {zorv::PresetError::MoveUserPresetFailed, zorv::PresetError::MoveFavoritePresetFailed}) {
        navigator.addPresetToSelection(Selection::My, 5);
        ASSERT_EQ(navigator.selectedDisplayIndices(), (Indices{4, 5}));
        navigator.presetsAboutToBeMoved();
        presets.refused.report(refusal);
        deliverPosted();
        navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 7));
        EXPECT_EQ(navigator.selectedDisplayIndices(), Indices{7});
        // Brings the selection back to {4}, which the next refusal in the loop starts from.
        navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 4));
    }
}

TEST_F(PresetListNavigatorTest, ASelectionNeverCrossesIntoAnotherList)
{
    loadedFromMyPresets(3);
    navigator.addPresetToSelection(Selection::My, 5);
    takeEmitted();

    // The slot is 3 in both lists, so no "current" is announced. The selection still shrinks from
    // {3, 5} to {3}, because 5 was chosen in the user list.
    navigator.onPresetLoaded(loaded(zorv::TabType::FactoryPresets, 3));
    EXPECT_EQ(takeEmitted(), (Names{"type 1", "selection 3", "loaded sync"}));
}

TEST_F(PresetListNavigatorTest, APartialLoadIsShownUntilTheDeviceReportsALoad)
{
    loadedFromMyPresets(1);
    // Starts as true so that the false expected below also proves that the handler ran.
    bool partialSeenByHandler = true;
    QObject::connect(&navigator, &PresetListNavigator::presetLoaded, [this, &partialSeenByHandler] {
        partialSeenByHandler = navigator.presetPartiallyLoaded();
    });

    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 2, true));
    // "partial" follows "loaded partially": the flag changes only after the handlers of
    // presetLoaded have run, and these still read the old value.
    EXPECT_EQ(takeEmitted(), (Names{"selection 2", "current 2", "loaded partially", "partial"}));
    EXPECT_FALSE(partialSeenByHandler);
    EXPECT_TRUE(navigator.presetPartiallyLoaded());

    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 2));
    // Slot 2 is already current and selected, so the device's report only ends the partial state,
    // again after "loaded".
    EXPECT_EQ(takeEmitted(), (Names{"loaded sync", "not partial"}));
}

TEST_F(PresetListNavigatorTest, TabsMapToTheirLists)
{
    struct Case
    {
        zorv::TabType tab;
        Selection::Choice choice;
    };
    const std::vector<Case> cases = {
        {zorv::TabType::UserPresets, Selection::My},
        {zorv::TabType::FavoritePresets, Selection::Favorite},
        {zorv::TabType::CloudPresets, Selection::Cloud},
        {zorv::TabType::FactoryPresets, Selection::Factory},
        {zorv::TabType::Songs, Selection::Songs},
        {zorv::TabType::Setlists, Selection::Setlists},
    };
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(PresetListNavigator::tabTypeToSelection(c.tab), c.choice);
    }
    // The mapped tabs must log nothing. The fallback is told from a real user-presets tab by its
    // log line alone, since both give My.
    EXPECT_TRUE(log.take().empty());

    navigator.onPresetLoaded(loaded(zorv::TabType::NotSet, 1));
    EXPECT_EQ(navigator.currentPresetType(), Selection::My);
    EXPECT_EQ(PresetListNavigator::tabTypeToSelection(static_cast<zorv::TabType>(7)), Selection::My);
    const LogCapture::Line line{spdlog::level::info,
                                "Selection::fromTabType given unhandled enum value. Defaulting to "
                                "Selection::Choice::My",
                                "Backend"};
    // One line for the reported load and one for the direct call, so a load converts its tab once.
    EXPECT_EQ(log.take(), (std::vector<LogCapture::Line>{line, line}));
}

TEST_F(PresetListNavigatorTest, TogglingAddsAndRemovesAllButTheFirstEntry)
{
    loadedFromMyPresets(3);
    navigator.addPresetToSelection(Selection::My, 5);
    navigator.addPresetToSelection(Selection::My, 7);
    EXPECT_EQ(takeEmitted(), (Names{"selection 3 5", "selection 3 5 7"}));

    // 5 is already chosen, so the click takes it out: {3, 5, 7} becomes {3, 7}.
    navigator.addPresetToSelection(Selection::My, 5);
    EXPECT_EQ(takeEmitted(), (Names{"selection 3 7"}));
    // 3 is the first entry, the loaded preset. Clicking it neither removes it nor emits a signal.
    navigator.addPresetToSelection(Selection::My, 3);
    EXPECT_TRUE(takeEmitted().empty());
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{3, 7}));

    // The anchor is the last entry: a range click from it.
    navigator.addManyPresetsToSelection(Selection::My, 9, numberedPresets(10));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{3, 7, 8, 9}));
    takeEmitted();

    // In another list a click loads instead.
    navigator.addPresetToSelection(Selection::Favorite, 4);
    // Only the request goes out. The selection in the user list stays until the device reports the
    // favourite as loaded.
    EXPECT_EQ(presets.take(), Names{"load 3 4 full"});
    EXPECT_TRUE(takeEmitted().empty());
}

TEST_F(PresetListNavigatorTest, SelectionsHoldFiftyPresetsAtMost)
{
    loadedFromMyPresets(1);
    // The loaded preset 1 takes one of the 50 places and the clicks on 2 to 50 fill the other 49.
    // The click on 51 is ignored without a signal, hence 49 announcements for 50 clicks.
    for (int index = 2; index <= 51; ++index) {
        navigator.addPresetToSelection(Selection::My, index);
    }
    EXPECT_EQ(navigator.selectedDisplayIndices().size(), 50u);
    EXPECT_EQ(navigator.selectedDisplayIndices().back(), 50);
    EXPECT_EQ(takeEmitted().size(), 49u);

    navigator.resetPresetSelection();
    // The range from 1 to 100 is cut at the same limit and keeps the part nearest the anchor, 1 to
    // 50.
    navigator.addManyPresetsToSelection(Selection::My, 100, numberedPresets(100));
    EXPECT_EQ(navigator.selectedDisplayIndices().size(), 50u);
    EXPECT_EQ(navigator.selectedDisplayIndices().back(), 50);
}

TEST_F(PresetListNavigatorTest, RangeClicksPivotOnTheAnchor)
{
    loadedFromMyPresets(4);
    navigator.resetPresetSelection();
    takeEmitted();

    navigator.addManyPresetsToSelection(Selection::My, 7, numberedPresets(10));
    EXPECT_EQ(takeEmitted(), Names{"selection 4 5 6 7"});
    // The anchor is still 4, so the second click first drops 5 to 7 and then walks down. Entries
    // are kept in the order walked, 4 3 2, not sorted.
    navigator.addManyPresetsToSelection(Selection::My, 2, numberedPresets(10));
    EXPECT_EQ(takeEmitted(), Names{"selection 4 3 2"});

    // Undoing a range keeps the loaded preset, and stops at the first gap.
    loadedFromMyPresets(5);
    navigator.addPresetToSelection(Selection::My, 3);
    // The anchor is 3, the last toggled entry. Walking up to 7 adds 4, 6 and 7; 5 is already there
    // as the first entry and is not added twice.
    navigator.addManyPresetsToSelection(Selection::My, 7, numberedPresets(10));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{5, 3, 4, 6, 7}));
    // Undoing upwards from 3 takes out 4, 6 and 7 but passes over the loaded 5; then 2 and 1 are
    // added.
    navigator.addManyPresetsToSelection(Selection::My, 1, numberedPresets(10));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{5, 3, 2, 1}));
    navigator.addPresetToSelection(Selection::My, 9);
    // The toggle made 9 the anchor. Its neighbours 8 and 10 are not chosen, so there is no range
    // to undo and 3, 2 and 1 survive.
    navigator.addManyPresetsToSelection(Selection::My, 10, numberedPresets(10));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{5, 3, 2, 1, 9, 10}));
    EXPECT_TRUE(presets.take().empty());
}

TEST_F(PresetListNavigatorTest, RangeClicksThatCannotBePlacedLoadThePreset)
{
    struct Case
    {
        const char* name;
        Selection::Choice type;
        int target;
        int listSize;
    };
    // The anchor is the loaded preset 4. A list of three presets does not contain it, and a list
    // of ten does not contain target 12, so neither gives a range to walk.
    const std::vector<Case> cases = {
        {"target not in the list", Selection::My, 12, 10},
        {"anchor not in the list", Selection::My, 2, 3},
        {"empty list", Selection::My, 2, 0},
        {"another list", Selection::Factory, 2, 10},
    };
    // One load serves all the cases: each click only sends a request that no report answers, so
    // the selection is still {4} for the next.
    loadedFromMyPresets(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.addManyPresetsToSelection(c.type, c.target, numberedPresets(c.listSize));
        EXPECT_EQ(presets.take(),
                  Names{"load " + std::to_string(c.type) + " " + std::to_string(c.target) + " full"});
        EXPECT_EQ(navigator.selectedDisplayIndices(), Indices{4});
    }
    EXPECT_TRUE(takeEmitted().empty());
}

TEST_F(PresetListNavigatorTest, MovesRenumberTheSelectedPresetsBetween)
{
    struct Case
    {
        int from;
        int to;
        Indices before;
        Indices after;
    };
    // Moving 2 to 5 shifts 3, 4 and 5 down by one, so {3, 5, 6, 1} becomes {2, 4, 6, 1}; moving 5
    // to 2 shifts 2, 3 and 4 up. An entry equal to the moved index is left alone, which is why {2,
    // 3} gives {2, 2}: updateSelectedIndex rewrites that one.
    const std::vector<Case> cases = {
        {2, 5, {3, 5, 6, 1}, {2, 4, 6, 1}},
        {5, 2, {2, 4, 6}, {3, 5, 6}},
        {2, 5, {2, 3}, {2, 2}},
        {2, 5, {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh navigator for each case, so that no selection or anchor carries over. The
        // starting selection is built as a user would: the first entry is loaded, the others are
        // toggled in.
        PresetListNavigator local{presets};
        if (!c.before.empty()) {
            local.onPresetLoaded(loaded(zorv::TabType::UserPresets, static_cast<uint32_t>(c.before[0])));
            for (std::size_t i = 1; i < c.before.size(); ++i) {
                local.addPresetToSelection(Selection::My, c.before[i]);
            }
        }
        ASSERT_EQ(local.selectedDisplayIndices(), c.before);
        QSignalSpy changed(&local, &PresetListNavigator::selectedDisplayIndicesChanged);
        local.updateSelectedIndicesAfterMovement(c.from, c.to);
        EXPECT_EQ(local.selectedDisplayIndices(), c.after);
        // Announced exactly once per call, even when the selection is empty.
        EXPECT_EQ(changed.count(), 1);
    }

    loadedFromMyPresets(3);
    // 8 is not selected, so there is nothing to rewrite and nothing to announce.
    navigator.updateSelectedIndex(8, 9);
    EXPECT_TRUE(takeEmitted().empty());
    navigator.updateSelectedIndex(3, 8);
    EXPECT_EQ(takeEmitted(), Names{"selection 8"});
    // The anchor moved along: a range click starts from 8.
    navigator.addManyPresetsToSelection(Selection::My, 10, numberedPresets(10));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{8, 9, 10}));
}

TEST_F(PresetListNavigatorTest, ADeviceMoveCarriesTheSelectionWithThePresetsItNames)
{
    // The loaded preset 2 moved to 5 as the device reports it: the move, then the load in its new slot.
    // Nothing stays lit in slot 2, and the presets chosen beside it follow their presets.
    loadedFromMyPresets(2);
    navigator.addPresetToSelection(Selection::My, 4);
    navigator.addPresetToSelection(Selection::My, 7);
    takeEmitted();
    navigator.presetsAboutToBeMoved();
    // The loaded preset goes from 2 to 5, 4 closes up to 3, and 7 lies outside the moved span.
    // Unlike updateSelectedIndicesAfterMovement, this one call also carries the moved preset's own
    // entry.
    navigator.onPresetMoved(2, 5);
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{5, 3, 7}));
    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 5));
    // The selection is announced once, by the move. The load that follows finds it right and only
    // brings the current index to 5.
    EXPECT_EQ(takeEmitted(), (Names{"selection 5 3 7", "current 5", "loaded sync"}));
    EXPECT_TRUE(navigator.isLoaded(Selection::My, 5));
    EXPECT_FALSE(navigator.isLoaded(Selection::My, 2));
    // The anchor went along: a range from it starts at 7's preset, still in slot 7.
    navigator.addManyPresetsToSelection(Selection::My, 9, numberedPresets(10));
    EXPECT_EQ(navigator.selectedDisplayIndices(), (Indices{5, 3, 7, 8, 9}));

    // Moves that leave the chosen presets where they were announce nothing.
    takeEmitted();
    navigator.onPresetMoved(10, 10);
    // Only slots 1 and 2 change places, and neither is in {5, 3, 7, 8, 9}.
    navigator.onPresetMoved(1, 2);
    EXPECT_TRUE(takeEmitted().empty());
    // A factory preset's selection has nothing to do with the user slots.
    navigator.onPresetLoaded(loaded(zorv::TabType::FactoryPresets, 3));
    takeEmitted();
    navigator.onPresetMoved(3, 6);
    EXPECT_EQ(navigator.selectedDisplayIndices(), Indices{3});
    EXPECT_TRUE(takeEmitted().empty());
}

TEST_F(PresetListNavigatorTest, AFavouriteLoadedIsTheUserPresetItPointsTo)
{
    QSignalSpy userSlots(&navigator, &PresetListNavigator::loadedUserSlotChanged);
    EXPECT_EQ(navigator.loadedUserSlot(), -1);
    navigator.onPresetLoaded(loaded(zorv::TabType::FavoritePresets, 6));
    // A favourite is reported with the slot of its user preset, so slot 6 counts as loaded in both
    // lists, but not in the factory list.
    EXPECT_EQ(navigator.loadedUserSlot(), 6);
    EXPECT_TRUE(navigator.isLoaded(Selection::Favorite, 6));
    EXPECT_TRUE(navigator.isLoaded(Selection::My, 6));
    EXPECT_FALSE(navigator.isLoaded(Selection::Factory, 6));
    EXPECT_FALSE(navigator.isLoaded(Selection::My, 5));

    // The same slot from the user list: still slot 6, nothing to announce.
    navigator.onPresetLoaded(loaded(zorv::TabType::UserPresets, 6));
    EXPECT_EQ(userSlots.count(), 1);
    EXPECT_TRUE(navigator.isLoaded(Selection::Favorite, 6));
    // A factory preset in slot 6 is no user preset.
    navigator.onPresetLoaded(loaded(zorv::TabType::FactoryPresets, 6));
    // -1 stands for no user preset loaded, the same value as before the first load.
    EXPECT_EQ(navigator.loadedUserSlot(), -1);
    EXPECT_FALSE(navigator.isLoaded(Selection::My, 6));
    EXPECT_TRUE(navigator.isLoaded(Selection::Factory, 6));
    EXPECT_FALSE(navigator.isLoaded(Selection::Factory, 0));
    // Three loads but two announcements, 6 and then -1. The size is asserted first because the
    // reads below index into the spy.
    ASSERT_EQ(userSlots.count(), 2);
    EXPECT_EQ(userSlots.at(0).at(0).toInt(), 6);
    EXPECT_EQ(userSlots.at(1).at(0).toInt(), -1);
}

} // namespace
