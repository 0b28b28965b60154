/*
 * Checks the list model that shows every notice passing its filter, where a Mailbox shows just
 * one. Events are posted to the process-wide back end, the list follows its announcements, and the
 * tests compare the rows with what the back end holds. Rows keep the mailbox's storage order,
 * while newestRow points to the latest post wherever it stands. Dismissing a row goes back through
 * the back end, and the row disappears with the notice.
 */
#include "BackendFixture.h"

#include "notifications/NoticeList.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

namespace {

using Type = MailboxEventType;

class NoticeListTest : public BackendTest
{
protected:
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts << list.data(list.index(row), NoticeList::TextRole).toString();
        return texts;
    }

    QStringList held() const
    {
        QStringList texts;
        for (const auto& text : heldTexts())
            texts << QString::fromStdString(text);
        return texts;
    }

    NoticeList list;
    // Aborts the test run as soon as the model breaks the item model rules, for example by
    // changing rows without announcing it. Declared after the list because it takes its address,
    // and so it is destroyed first.
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NoticeListTest, ListsEveryPassingNoticeInTheMailboxOrder)
{
    list.filter()->setInclude({"cloud", "presets", "IR"});
    list.filter()->setExclude({"uploads"});
    QSignalSpy newest(&list, &NoticeList::newestRowChanged);

    backend().notify(Type::NoInternet); // stays for the whole session
    backend().notify(Type::UserPresetsFull);
    backend().notify(Type::NewUploads); // excluded
    backend().notify(Type::SongsFull);  // not included
    backend().notify(Type::IRImportFailed);

    // Five were posted and two filtered out.
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().first(), QStringLiteral("No Internet Connection Detected")) << "the top notice first";
    // The expected rows are the held texts without the two that don't pass. Sorting by priority
    // would not do, as the storage order is only a heap.
    QStringList passing = held();
    passing.removeAll(QStringLiteral("New uploads may take several minutes to appear in My Uploads"));
    passing.removeAll(QStringLiteral("Song Limit Reached"));
    EXPECT_EQ(rows(), passing) << "the mailbox's own order";
    EXPECT_EQ(list.data(list.index(list.newestRow()), NoticeList::TextRole).toString(),
              QStringLiteral("Unsupported IR Files Not Imported. See Owner's Manual for IR Specifications"));
    // Only a lower bound: how often the newest row moves depends on how rows are inserted.
    EXPECT_GE(newest.count(), 1);

    backend().dispose(Type::NoInternet);
    // Read again, because a withdrawal rebuilds the mailbox and may re-order the rest.
    passing = held();
    passing.removeAll(QStringLiteral("New uploads may take several minutes to appear in My Uploads"));
    passing.removeAll(QStringLiteral("Song Limit Reached"));
    EXPECT_EQ(rows(), passing) << "the rows follow the mailbox as it re-orders";
    EXPECT_EQ(list.count(), 2);
}

TEST_F(NoticeListTest, DismissesOnlyWhatMayBeDismissed)
{
    list.filter()->setInclude({"cloud", "edit_drawer"});
    backend().notify(Type::NoInternet);
    backend().notify(Type::MyDownloadsLimitReached);
    backend().notify(Type::CannotAddSecondMicSecondCab);
    ASSERT_EQ(list.count(), 3);

    // Looks the row up each time, as rows shift after a dismissal. A text that isn't listed gives
    // -1, which discard() ignores.
    auto rowOf = [this](const QString& text) { return rows().indexOf(text); };
    EXPECT_FALSE(
        list.get(rowOf(QStringLiteral("No Internet Connection Detected"))).value("discardable").toBool());
    list.discard(rowOf(QStringLiteral("No Internet Connection Detected")));
    // With three rows, -1 and 7 lie on either side of the valid range 0 to 2.
    list.discard(-1);
    list.discard(7);
    EXPECT_EQ(list.count(), 3) << "a lasting notice that may not be dismissed stays";

    list.discard(rowOf(QStringLiteral("Downloaded Presets Limit Reached")));
    list.discard(rowOf(QStringLiteral("Presets are limited to two impulse responses")));
    EXPECT_EQ(rows(), QStringList{"No Internet Connection Detected"});
    EXPECT_EQ(list.newestRow(), 0);
    // A row past the end reads as an empty map.
    EXPECT_TRUE(list.get(3).isEmpty());
}

TEST_F(NoticeListTest, AFilterChangeChoosesAgain)
{
    backend().notify(Type::SongsFull);
    EXPECT_EQ(list.count(), 0) << "an empty include set passes nothing";
    EXPECT_EQ(list.newestRow(), -1);
    QSignalSpy count(&list, &NoticeList::countChanged);
    list.filter()->setInclude({"songs"});
    EXPECT_EQ(rows(), QStringList{"Song Limit Reached"});
    // The row appears through the filter change alone, and the count is announced once.
    EXPECT_EQ(count.count(), 1);
}

} // namespace
