/*
 * Checks a list-model base class through a small concrete model whose rows the tests replace at
 * will. The tests set a limit and rows, then look at what the base class derives from them:
 * whether slots are left, which notice lands in the mailbox, and what the reset flag says while a
 * reset runs. The mailbox is shared between tests, so the fixture empties it before and after each
 * one.
 */
#include "library/VexaListModel.h"
#include "notifications/testing/HeldNotices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

// A list of plain names whose rows the test sets.
class NamesModel : public VexaListModel
{
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The list is flat, so a valid parent, meaning one of the rows, reports no children.
        return parent.isValid() ? 0 : static_cast<int>(names.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(getListItemName(index.row()))
                                                          : QVariant();
    }
    QString getListItemName(int row) const override
    {
        // The range check comes before the cast, since row -1 would turn into a huge index. Rows
        // outside the list give an empty string.
        return row >= 0 && row < rowCount() ? names[static_cast<std::size_t>(row)] : QString();
    }

    void reset(std::vector<QString> rows)
    {
        // The rows may change only between these two calls, which announce the reset to the model
        // tester and to the signal handlers in the tests.
        beginResetModel();
        names = std::move(rows);
        endResetModel();
    }

    std::vector<QString> names;
};

class VexaListModelTest : public ::testing::Test
{
protected:
    void SetUp() override { disposeNotices(); }
    void TearDown() override { disposeNotices(); }

    static void disposeNotices()
    {
        // heldNotices() is compared as a whole list, so a notice left by another test would break
        // the comparison.
        for (auto type : {MailboxEventType::ConnectionUnsuccessful, MailboxEventType::UserPresetsFull,
                          MailboxEventType::SongsFull}) {
            mailbox().dispose(type);
        }
    }

    NamesModel model;
    // Declared after the model, so it is built after it and destroyed before it. In Warning mode a
    // broken model rule is logged and does not fail the test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(VexaListModelTest, HasEmptySlotsWhileTheRowsStayBelowTheLimit)
{
    struct Case
    {
        const char* name;
        unsigned long limit;
        int rows;
        bool hasEmptySlots;
        int maximum;
    };
    // A slot is free while rows < limit: 2 < 3 holds, 3 < 3 and 0 < 0 do not. The value with bit
    // 32 set keeps only its 5, so four rows still leave room.
    const std::vector<Case> cases = {
        {"never set", 0, 0, false, 0},
        {"room for one more", 3, 2, true, 3},
        {"full", 3, 3, false, 3},
        {"beyond the limit", 3, 4, false, 3},
        // Only the low 32 bits count; all ones reads as -1, which no row count is below.
        {"low 32 bits", (1ul << 32) + 5, 4, true, 5},
        {"all ones", 0xFFFFFFFFul, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case keeps the limit and rows of the case before from leaking in.
        NamesModel limited;
        limited.setListLimit(c.limit);
        limited.reset(std::vector<QString>(static_cast<std::size_t>(c.rows), QStringLiteral("x")));
        EXPECT_EQ(limited.hasEmptySlots(), c.hasEmptySlots);
        EXPECT_EQ(limited.property("hasEmptySlots").toBool(), c.hasEmptySlots);
        EXPECT_EQ(limited.property("maximumListSize").toInt(), c.maximum);
    }
}

TEST_F(VexaListModelTest, EmptySlotsCheckPostsTheModelsNoticeOnlyWhenFull)
{
    // Created after SetUp has disposed of old notices, so the count covers this test alone.
    QSignalSpy posted(&mailbox(), &SnackbarMessageMailboxBackend::envelopesChanged);
    model.setListLimit(3);
    model.setNoEmptySlotsMessage(MailboxEventType::SongsFull);
    model.reset({QStringLiteral("a"), QStringLiteral("b")});

    model.requestEmptySlotsCheck();
    EXPECT_EQ(posted.count(), 0);

    model.reset({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    for (int call = 0; call < 2; ++call) {
        // Calling by name also proves that the method is reachable through the meta-object. The
        // dispose at the end of each pass lets the next one find exactly one notice again.
        QMetaObject::invokeMethod(&model, "requestEmptySlotsCheck");
        EXPECT_EQ(heldNotices(), std::vector<std::string>{"Song Limit Reached"});
        mailbox().dispose(MailboxEventType::SongsFull);
    }
    // Each call posted once, and each dispose announced once.
    EXPECT_EQ(posted.count(), 4);
}

TEST_F(VexaListModelTest, WithoutItsOwnNoticeAFullListPostsTheConnectionNotice)
{
    // No limit, rows or notice were set. Zero rows are not below the initial limit, so the check
    // treats the list as full and falls back to the connection notice.
    model.requestEmptySlotsCheck();
    EXPECT_EQ(heldNotices(), std::vector<std::string>{"Connection Unsuccessful. Please Try Again."});
}

TEST_F(VexaListModelTest, ResetFlagCoversBothResetAnnouncements)
{
    std::vector<bool> seen;
    // Both handlers run directly inside the reset, the first reading the flag as a property and
    // the second through the getter. They hold a reference to the local list, so the model must
    // not be reset after this test body ends.
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset,
                     [this, &seen] { seen.push_back(model.property("isResetActive").toBool()); });
    QObject::connect(&model, &QAbstractItemModel::modelReset,
                     [this, &seen] { seen.push_back(model.isResetActive()); });

    EXPECT_FALSE(model.isResetActive());
    model.reset({QStringLiteral("a")});
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(model.isResetActive());
}

TEST_F(VexaListModelTest, UpdatedWithoutArgumentMeansMoreThanScenes)
{
    QSignalSpy updated(&model, &VexaListModel::updated);
    emit model.updated();
    // A call by name with no argument works because the meta-object also registers the signal
    // without its defaulted parameter.
    QMetaObject::invokeMethod(&model, "updated");
    emit model.updated(true);
    // Asserted, not just expected, because the lines below index into the recorded signals.
    ASSERT_EQ(updated.count(), 3);
    EXPECT_FALSE(updated.at(0).at(0).toBool());
    EXPECT_FALSE(updated.at(1).at(0).toBool());
    EXPECT_TRUE(updated.at(2).at(0).toBool());
}

} // namespace
