/*
 * Checks how songs keep their numbers when a list changes: rows follow the name, while slots count
 * from 1 in the order the device gives. The tests drive the models directly, filling a list
 * through reset, applying an addition, removal or rename, then comparing rows and signals. The
 * selections hold plain numbers, so the tests tell them of each removed or moved item and check
 * that the numbers still name the same items. The limits test reads its result from a mailbox
 * outside the models, which has to be emptied between cases.
 */
#include "library/SetlistSongListModel.h"
#include "library/SongsListModel.h"
#include "library/SongsSelection.h"
#include "notifications/testing/HeldNotices.h"
#include "shell/IndicesSelection.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The entry carries no slot: reset numbers the songs by their position in the vector.
zorv::SongListEntry song(const std::string& name, const std::string& notes = {})
{
    zorv::SongListEntry entry;
    entry.songName = name;
    entry.songNotes = notes;
    return entry;
}

// "name:slot" of every row, in row order.
Rows rows(const SongsListModel& model)
{
    Rows all;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        all.push_back(model.data(index, SongsListModel::NameRole).toString().toStdString() + ":" +
                      std::to_string(model.data(index, SongsListModel::SlotRole).toUInt()));
    }
    return all;
}

class SongsListModelTest : public ::testing::Test
{
protected:
    SongsListModel model;
    // Declared after the model so that it is built on a finished one and destroyed before it. It
    // follows the model's signals and logs broken row or index rules as warnings, which do not
    // fail a test by themselves.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(SongsListModelTest, TheDevicesListIsSortedByNameWithSlotsFromItsOrder)
{
    QSignalSpy updated(&model, &SongsListModel::updated);
    model.reset(std::vector<zorv::SongListEntry>{song("Intro"), song("ballad", "slow"), song("Closer")});
    // Capitals sort before small letters, so "ballad" is the last row although the device holds it
    // in slot 2.
    EXPECT_EQ(rows(model), (Rows{"Closer:3", "Intro:1", "ballad:2"}));
    EXPECT_EQ(model.getSongNotes(2), QStringLiteral("slow"));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(model.roleNames().value(SongsListModel::SlotRole), QByteArray("songSlot"));

    // Neighbours are found by row, not by slot number. Slot 2 is the last row and slot 3 the
    // first, so they have nothing after and before them; the row after slot 3 is "Intro", slot 1.
    EXPECT_EQ(model.getSongSlotAfter(2), -1);
    EXPECT_EQ(model.getSongSlotBefore(3), -1);
    EXPECT_EQ(model.getSongSlotAfter(3), 1);
    EXPECT_EQ(model.getSongSlotForListIndex(-1), -1);
    EXPECT_EQ(model.getListIndexForSlot(9), -1);
    // The argument is a row: 3 is one past the last row, whereas slot 3 would be "Closer".
    EXPECT_EQ(model.getListItemName(3), QString());
}

TEST_F(SongsListModelTest, AdditionsAndRemovalsRenumberTheSlots)
{
    model.reset(std::vector<zorv::SongListEntry>{song("Alpha"), song("Gamma")});
    QSignalSpy slotsChanged(&model, &SongsListModel::dataChanged);

    model.addSong(QStringLiteral("Beta"));
    // The new song takes slot 1 and pushes the others up by one: Alpha goes from 1 to 2, Gamma
    // from 2 to 3.
    EXPECT_EQ(rows(model), (Rows{"Alpha:2", "Beta:1", "Gamma:3"}));
    ASSERT_EQ(slotsChanged.count(), 1);
    // The third argument of dataChanged lists the changed roles, so views are told to reread just
    // the slots.
    EXPECT_EQ(slotsChanged.at(0).at(2).value<QVector<int>>(), QVector<int>{SongsListModel::SlotRole});

    // A new song goes before an existing one of the same name.
    model.addSong(QStringLiteral("Beta"));
    EXPECT_EQ(rows(model), (Rows{"Alpha:3", "Beta:1", "Beta:2", "Gamma:4"}));

    model.removeSong(2);
    // Slots above the removed one close the gap: Alpha goes from 3 to 2 and Gamma from 4 to 3,
    // while the Beta in slot 1 stays.
    EXPECT_EQ(rows(model), (Rows{"Alpha:2", "Beta:1", "Gamma:3"}));

    // A slot no row holds still renumbers and announces.
    QSignalSpy updated(&model, &SongsListModel::updated);
    QSignalSpy empty(&model, &SongsListModel::isEmptyChanged);
    model.removeSong(7);
    EXPECT_EQ(rows(model), (Rows{"Alpha:2", "Beta:1", "Gamma:3"}));
    EXPECT_EQ(updated.count(), 1);
    ASSERT_EQ(empty.count(), 1);
    EXPECT_FALSE(empty.at(0).at(0).toBool());
}

TEST_F(SongsListModelTest, ChangedSongsAreResortedAndUnknownSlotsIgnored)
{
    model.reset(std::vector<zorv::SongListEntry>{song("A"), song("B"), song("C"), song("D")});
    zorv::SongChangedListEntry renamed;
    renamed.songSlot = 4;
    renamed.songName = "0 First";
    zorv::SongChangedListEntry absent;
    absent.songSlot = 9;
    absent.songName = "Nobody";
    model.updateSongs({renamed, absent});
    // A rename moves the row but keeps the slot: digits sort before letters, so slot 4 becomes the
    // first row.
    EXPECT_EQ(rows(model), (Rows{"0 First:4", "A:1", "B:2", "C:3"}));
}

TEST_F(SongsListModelTest, TheFilterNeedsEveryPartInAnyCase)
{
    model.reset(std::vector<zorv::SongListEntry>{song("Rock Song"), song("Crocked"), song("Ballad")});
    const auto names = [](const QList<SongDisplayInfo>& found) {
        Rows all;
        for (const SongDisplayInfo& info : found) {
            all.push_back(info.name.toStdString());
            EXPECT_FALSE(info.bpmActive);
        }
        return all;
    };
    // The text is split at runs of spaces into "ro" and "CK", and each may occur anywhere in the
    // name. The hits keep the list's order.
    EXPECT_EQ(names(model.getSongsForFilter(QStringLiteral("  ro   CK "))), (Rows{"Crocked", "Rock Song"}));
    // A blank filter has no parts to miss, so the whole list matches.
    EXPECT_EQ(names(model.getSongsForFilter(QStringLiteral("   "))), (Rows{"Ballad", "Crocked", "Rock Song"}));
    EXPECT_EQ(names(model.getSongsForFilter(QStringLiteral("lad ro"))), Rows{});
}

// The song library holds 200 songs, a setlist 99: one short of the limit there is room and no notice, at the
// limit the list's own notice is posted.
TEST(SongListLimitsTest, AFullListPostsItsNotice)
{
    SongsListModel library;
    SetlistSongListModel setlistSongs;
    const struct
    {
        const char* name;
        VexaListModel* model;
        // The two lists take different entry types, so each case fills its own; the checks then go
        // through the shared base class.
        std::function<void(std::size_t)> fill;
        std::size_t limit;
        MailboxEventType::Value notice;
        const char* text;
    } cases[] = {
        {"song library", &library,
         [&](std::size_t count) { library.reset(std::vector<zorv::SongListEntry>(count, song("Song"))); }, 200,
         MailboxEventType::SongsFull, "Song Limit Reached"},
        {"songs in a setlist", &setlistSongs,
         [&](std::size_t count) {
             // The same song slot is repeated on purpose: duplicates count towards the setlist's
             // limit.
             setlistSongs.reset(std::vector<SetlistSongListModel::SongInfo>(count, {1, QStringLiteral("Song"), {}}));
         },
         99, MailboxEventType::SongsInSetlistFull, "Song Limit Reached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mailbox().dispose(c.notice);
        c.fill(c.limit - 1);
        EXPECT_TRUE(c.model->hasEmptySlots());
        c.model->requestEmptySlotsCheck();
        EXPECT_EQ(heldNotices(), std::vector<std::string>{});

        c.fill(c.limit);
        EXPECT_EQ(c.model->rowCount(), static_cast<int>(c.limit));
        EXPECT_FALSE(c.model->hasEmptySlots());
        c.model->requestEmptySlotsCheck();
        EXPECT_EQ(heldNotices(), std::vector<std::string>{c.text});
        // The check one short of the limit expects no notice of any kind, so the library's notice,
        // if kept, would fail the setlist case.
        mailbox().dispose(c.notice);
    }
}

TEST(SongsSelectionTest, RangesToggleAndRemovalsKeepNamingTheChosenSongs)
{
    SongsListModel model;
    model.reset(std::vector<zorv::SongListEntry>{song("A"), song("B"), song("C"), song("D"), song("E")});
    SongsSelection selection;
    using Slots = std::vector<uint>;

    selection.setActiveSongSlot(2);
    selection.addManySongsToSelection(5, &model);
    EXPECT_EQ(selection.selectedSongSlots(), (Slots{2, 3, 4, 5}));
    selection.addManySongsToSelection(1, &model);
    // A range starts at the active song and replaces the previous range, so 3, 4 and 5 are
    // dropped.
    EXPECT_EQ(selection.selectedSongSlots(), (Slots{2, 1}));

    // The first selected song cannot be toggled off.
    QSignalSpy changed(&selection, &SongsSelection::selectedSongSlotsChanged);
    selection.addSongToSelection(2);
    EXPECT_EQ(changed.count(), 0);
    selection.addSongToSelection(4);
    EXPECT_EQ(selection.selectedSongSlots(), (Slots{2, 1, 4}));

    // A removed song that was not selected still moves the songs above it down a slot.
    selection.removeSongFromSelection(3);
    EXPECT_EQ(selection.selectedSongSlots(), (Slots{2, 1, 3}));
    EXPECT_EQ(selection.activeSongSlot(), 2u);
    selection.removeSongFromSelection(2);
    // Slot 2 itself leaves the selection and 3 becomes 2, so the active slot 2 now names the song
    // that was in slot 3.
    EXPECT_EQ(selection.selectedSongSlots(), (Slots{1, 2}));
    EXPECT_EQ(selection.activeSongSlot(), 2u);
}

TEST(IndicesSelectionRenumberingTest, RemovedAndMovedRowsKeepTheSelectionOnItsItems)
{
    IndicesSelection selection;
    selection.setCurrentIndex(3);
    selection.addIndexToSelection(1);
    selection.addIndexToSelection(5);

    // Row 2 was not selected: the rows after it move up all the same.
    selection.rowRemoved(2);
    // The selection was 3, 1, 5 in the order chosen: 3 and 5 lose one, and 1 lies before the
    // removed row.
    EXPECT_EQ(selection.selectedIndices(), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(selection.currentIndex(), 2);

    // The moved row and those it passed.
    selection.rowMoved(1, 4);
    // Row 1 lands on 4, and rows 2 to 4 each move up one, so 2, 1, 4 becomes 1, 4, 3.
    EXPECT_EQ(selection.selectedIndices(), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(selection.currentIndex(), 1);

    selection.rowRemoved(1);
    // The current row is removed this time: 4 and 3 become 3 and 2, and the current index passes
    // to 2, a row still selected.
    EXPECT_EQ(selection.selectedIndices(), (std::vector<int>{3, 2}));
    EXPECT_EQ(selection.currentIndex(), 2);
}

} // namespace
