/*
 * Tests two helpers behind list views. The first half drives a selection of row numbers with a
 * current row and an anchor for ranges, through clicks and through rows being removed or moved,
 * and compares the resulting order and signals. The second half puts a word filter over a source
 * model and compares the rows left, while Qt's model tester watches the filter for broken model
 * behaviour.
 */
#include "log/testing/LogCapture.h"

#include "shell/IndicesSelection.h"
#include "shell/ListFilterModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Indices = std::vector<int>;

// The caller owns the returned model; the fixture hands it straight to a unique_ptr.
QStringListModel* listOf(int rows)
{
    QStringList texts;
    for (int i = 0; i < rows; ++i) {
        texts << QString::number(i);
    }
    return new QStringListModel(texts);
}

// The selection is declared before the spy, so it exists when the spy connects and outlives it.
class IndicesSelectionTest : public testing::Test
{
protected:
    IndicesSelectionTest() : mSpy(&mSelection, &IndicesSelection::selectedIndicesChanged) {}

    // Needs at least one recorded signal, as taking the last entry of an empty spy is invalid.
    Indices lastSignalled() const { return mSpy.constLast().at(0).value<Indices>(); }

    IndicesSelection mSelection;
    QSignalSpy mSpy;
    std::unique_ptr<QStringListModel> mTenRows{listOf(10)};
};

// Indices are kept in the order they were added, with the current row first here. Clicking a
// selected row again removes it, except for the current row, which stays without a signal.
TEST_F(IndicesSelectionTest, ControlClickTogglesAllButTheCurrentRow)
{
    mSelection.setCurrentIndex(5);
    mSelection.addIndexToSelection(7);
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 7}));
    EXPECT_EQ(lastSignalled(), (Indices{5, 7}));
    ASSERT_EQ(mSpy.count(), 2);

    // The anchor follows the last added row: a range now starts at 7.
    mSelection.addManyIndicesToSelection(8, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 7, 8}));
    // The second click on 8 removes it, the reset leaves only the current row 5, and adding 7
    // brings back {5, 7} for the checks below.
    mSelection.addIndexToSelection(8);
    mSelection.resetSelection();
    mSelection.addIndexToSelection(7);
    mSpy.clear();

    mSelection.addIndexToSelection(5); // the current row stays
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 7}));
    EXPECT_EQ(mSpy.count(), 0);

    mSelection.addIndexToSelection(7);
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5}));
    EXPECT_EQ(lastSignalled(), (Indices{5}));
    // The anchor went back to 5.
    mSelection.addManyIndicesToSelection(6, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 6}));
    EXPECT_TRUE(mSelection.isSelected(6));
    EXPECT_FALSE(mSelection.isSelected(7));
    EXPECT_EQ(mSelection.currentIndex(), 5);
}

TEST_F(IndicesSelectionTest, ShiftClickReplacesThePreviousRange)
{
    mSelection.setCurrentIndex(5);
    mSelection.addManyIndicesToSelection(8, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 6, 7, 8}));
    // The range is rebuilt from the anchor 5 towards the clicked row: 6 to 8 are dropped, and the
    // new rows are listed in walking order, 4 before 3.
    mSelection.addManyIndicesToSelection(3, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 4, 3}));
    mSelection.addManyIndicesToSelection(9, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 6, 7, 8, 9}));
    EXPECT_EQ(lastSignalled(), (Indices{5, 6, 7, 8, 9}));
    EXPECT_EQ(mSelection.currentIndex(), 5);
}

TEST_F(IndicesSelectionTest, ShiftClickOutsideTheListChangesNothingButStillSignals)
{
    mSelection.setCurrentIndex(5);
    mSelection.addManyIndicesToSelection(7, mTenRows.get());
    const int before = mSpy.count();

    // With ten rows the valid range is 0 to 9, so 10 and -1 are just outside at either end.
    mSelection.addManyIndicesToSelection(10, mTenRows.get());
    mSelection.addManyIndicesToSelection(-1, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{5, 6, 7}));
    EXPECT_EQ(mSpy.count(), before + 2);

    // No current row is stored as a selected -1, and a range cannot start from it.
    mSelection.setCurrentIndex(-1);
    mSelection.addManyIndicesToSelection(3, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{-1}));
    EXPECT_EQ(lastSignalled(), (Indices{-1}));

    LogCapture log;
    mSelection.setCurrentIndex(2);
    // Without a list there is no row count to check against, so the request is logged and the
    // selection stays as it was.
    mSelection.addManyIndicesToSelection(3, nullptr);
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{2}));
    EXPECT_EQ(log.linesContaining("[QML] [warning] Range selection requested without the list"), 1);
}

TEST_F(IndicesSelectionTest, RemovedRowsShiftTheRowsAfterThem)
{
    // Rows 2, 5 and 7 selected, 5 the current row.
    IndicesSelection selection;
    selection.setCurrentIndex(5);
    selection.addIndexToSelection(2);
    selection.addIndexToSelection(7);
    QSignalSpy spy(&selection, &IndicesSelection::selectedIndicesChanged);

    // The selection was {5, 2, 7}. Row 5 goes, 2 lies before it and stays, and 7 becomes 6. The
    // current row becomes that 6, not the first entry.
    selection.removeIndexFromSelection(5);
    EXPECT_EQ(selection.selectedIndices(), (Indices{2, 6}));
    EXPECT_EQ(selection.currentIndex(), 6);
    EXPECT_EQ(spy.count(), 1);

    selection.removeIndexFromSelection(4); // not selected
    EXPECT_EQ(spy.count(), 1);

    IndicesSelection single;
    single.setCurrentIndex(4);
    single.removeIndexFromSelection(4);
    EXPECT_EQ(single.selectedIndices(), Indices{});
    EXPECT_EQ(single.currentIndex(), -1);
    // The anchor went too: a range has nothing to start from.
    single.addManyIndicesToSelection(2, mTenRows.get());
    EXPECT_EQ(single.selectedIndices(), Indices{});
}

// Moving 2 to 6 pulls rows 3 to 6 up by one, so {1, 3, 6} becomes {1, 2, 5}. Moving 6 to 2 pushes
// rows 2 to 5 down by one, so {1, 3, 5} becomes {1, 4, 6}. One signal follows in each case, even
// for an empty selection.
TEST_F(IndicesSelectionTest, MovedRowsShiftTheRowsInBetween)
{
    const struct
    {
        Indices before;
        int from;
        int to;
        Indices after;
    } cases[] = {
        {{1, 3, 6}, 2, 6, {1, 2, 5}},
        {{1, 3, 5}, 6, 2, {1, 4, 6}},
        {{2, 4}, 2, 5, {2, 3}}, // the moved row itself is the owner's to update
        {{}, 1, 3, {}},
    };
    for (const auto& c : cases) {
        IndicesSelection selection;
        // An empty selection is reached by selecting row 0 and then removing it below.
        selection.setCurrentIndex(c.before.empty() ? 0 : c.before.front());
        for (std::size_t i = 1; i < c.before.size(); ++i) {
            selection.addIndexToSelection(c.before[i]);
        }
        if (c.before.empty()) {
            selection.removeIndexFromSelection(0);
        }
        QSignalSpy spy(&selection, &IndicesSelection::selectedIndicesChanged);
        selection.updateSelectedIndicesAfterMovement(c.from, c.to);
        EXPECT_EQ(selection.selectedIndices(), c.after) << c.from << "->" << c.to;
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(IndicesSelectionTest, UpdatingOneSelectedRowMovesTheAnchorWithIt)
{
    mSelection.setCurrentIndex(2);
    mSelection.addIndexToSelection(5);
    mSpy.clear();

    mSelection.updateSelectedIndex(4, 9); // not selected: nothing
    EXPECT_EQ(mSpy.count(), 0);

    mSelection.updateSelectedIndex(5, 8);
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{2, 8}));
    EXPECT_EQ(mSpy.count(), 1);
    // Had the anchor stayed at 5, this range would have brought in 6 and 7 as well.
    mSelection.addManyIndicesToSelection(9, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{2, 8, 9}));
}

// A range is cut off when the limit is reached: 1 to 6 stops at {1, 2, 3}. A further click is
// ignored without a signal.
TEST_F(IndicesSelectionTest, AMaximumSizeStopsAdditions)
{
    mSelection.setMaxSelectionSize(3);
    mSelection.setCurrentIndex(1);
    mSelection.addManyIndicesToSelection(6, mTenRows.get());
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{1, 2, 3}));
    mSpy.clear();
    mSelection.addIndexToSelection(9);
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{1, 2, 3}));
    EXPECT_EQ(mSpy.count(), 0);
}

TEST_F(IndicesSelectionTest, TheViewsReadTheSelectionAsAProperty)
{
    mSelection.setCurrentIndex(3);
    mSelection.addIndexToSelection(0);
    EXPECT_EQ(mSelection.property("selectedIndices").value<Indices>(), (Indices{3, 0}));
    EXPECT_TRUE(QMetaObject::invokeMethod(&mSelection, "resetSelection"));
    EXPECT_EQ(mSelection.selectedIndices(), (Indices{3}));
}

// The tester is attached before the source model is set, so it also observes that change. The
// declaration order makes it go first and the source last on destruction.
class ListFilterModelTest : public testing::Test
{
protected:
    ListFilterModelTest()
        : mSource({"Live at Rock Hall", "Rock Hall", "live rock", "Blues"}), mTester(&mFilter)
    {
        mFilter.setSourceModel(&mSource);
    }

    // Collects the visible rows through the filter's own accessor, which takes filtered row
    // numbers, not source ones.
    QStringList shown() const
    {
        QStringList rows;
        for (int row = 0; row < mFilter.rowCount(); ++row) {
            rows << mFilter.getListItemName(row);
        }
        return rows;
    }

    QStringListModel mSource;
    ListFilterModel mFilter;
    QAbstractItemModelTester mTester;
};

// The filter is split at white space and every word must occur somewhere in the row, in any order:
// "rock live" finds "Live at Rock Hall".
TEST_F(ListFilterModelTest, KeepsRowsContainingEveryWord)
{
    mFilter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    mFilter.setCustomFilter(" \t rock   live  ");
    EXPECT_EQ(shown(), (QStringList{"Live at Rock Hall", "live rock"}));

    mFilter.setFilterCaseSensitivity(Qt::CaseSensitive);
    mFilter.setCustomFilter("Rock Hall");
    EXPECT_EQ(shown(), (QStringList{"Live at Rock Hall", "Rock Hall"}));
    mFilter.setCustomFilter("rock");
    EXPECT_EQ(shown(), (QStringList{"live rock"}));
    // Only one row is left, so 5 is out of range and gives an empty string.
    EXPECT_EQ(mFilter.getListItemName(5), QString());
}

TEST_F(ListFilterModelTest, AnEmptyOrBlankFilterKeepsEveryRow)
{
    QSignalSpy spy(&mFilter, &ListFilterModel::customFilterChanged);
    mFilter.setCustomFilter("Blues");
    EXPECT_EQ(mFilter.rowCount(), 1);
    mFilter.setCustomFilter("   ");
    EXPECT_EQ(mFilter.rowCount(), 4);
    mFilter.setCustomFilter("   ");
    mFilter.setCustomFilter("");
    EXPECT_EQ(mFilter.rowCount(), 4);
    // The signal follows the text, not the visible rows: "Blues", the blanks and the empty text
    // count, while repeating the blanks does not.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(mFilter.property("customFilter").toString(), QString());
}

// Both items display the same "row", so only the text under the custom role can tell them apart.
// The name accessor has to read that role too.
TEST(ListFilterModel, MatchesUnderTheFilterRole)
{
    constexpr int kNameRole = Qt::UserRole + 1;
    QStandardItemModel source;
    for (const char* name : {"Clean Twin", "Crunch Plexi"}) {
        auto* item = new QStandardItem(QStringLiteral("row"));
        item->setData(QString::fromLatin1(name), kNameRole);
        // The model takes ownership of the item here.
        source.appendRow(item);
    }
    ListFilterModel filter;
    QAbstractItemModelTester tester(&filter);
    filter.setSourceModel(&source);
    filter.setFilterRole(kNameRole);
    filter.setCustomFilter("Plexi");
    ASSERT_EQ(filter.rowCount(), 1);
    EXPECT_EQ(filter.getListItemName(0), QStringLiteral("Crunch Plexi"));
}

} // namespace
