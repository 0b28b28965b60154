/*
 * Checks the list of impulse responses, its selection, moves and removals, and the import of files
 * by a worker thread, all against a recording device. A test plays the device: it sends reports,
 * runs the posted events and compares the commands recorded since. Rows count from 0 while the
 * device's slots count from 1, so most expected values shift by one between the two. During an
 * import the test must answer each file, because the worker waits for that answer before it sends
 * the next.
 */
#include "library/UserIRCategoryModel.h"
#include "library/UserIRs.h"
#include "library/tests/RecordingUserIRsManager.h"
#include "notifications/testing/HeldNotices.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// A limit for failures alone: the waits return as soon as their condition holds, so a generous
// value costs a passing test nothing.
constexpr int kTimeoutMs = 20000;
const std::string kIRLimit = "IR Limit Reached";
const std::string kIRFailed = "Unsupported IR Files Not Imported. See Owner's Manual for IR Specifications";

// The position decides the slot: the first name becomes row 0 and slot 1.
std::vector<zorv::UserIRListEntry> entries(const Strings& names)
{
    std::vector<zorv::UserIRListEntry> list;
    for (const std::string& name : names) {
        list.push_back({name, true});
    }
    return list;
}

Strings names(const UserIRListModel& model)
{
    Strings all;
    for (int row = 0; row < model.rowCount(); ++row) {
        all.push_back(model.getListItemName(row).toStdString());
    }
    return all;
}

// Keeps the order in which rows were selected, not the order of the list. {4, 0} and {0, 4} are
// different results, and the first is the row selected first.
std::vector<int> selection(const UserIRs& irs)
{
    const QVector<int>& rows = irs.indicesOfSelectedIRs();
    return std::vector<int>(rows.begin(), rows.end());
}

class UserIRsTest : public ::testing::Test
{
protected:
    UserIRsTest() { clearNotices(); }
    // Destroying the model ends its import worker, so the notices are cleared after that and none
    // raised on the way out remains.
    ~UserIRsTest() override
    {
        irs.reset();
        clearNotices();
    }

    static void clearNotices()
    {
        for (auto type : {MailboxEventType::IRLimitReached, MailboxEventType::IRImportFailed,
                          MailboxEventType::ConnectionUnsuccessful}) {
            mailbox().dispose(type);
        }
    }

    // The default timeout is too long to be reached, so a test has to pass a short one to see the
    // worker give up. The tester is attached after the model exists and watches the model made
    // last.
    void make(std::chrono::milliseconds timeout = std::chrono::milliseconds(kTimeoutMs))
    {
        irs = std::make_unique<UserIRs>(&device, timeout);
        tester = std::make_unique<QAbstractItemModelTester>(irs->model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    // Reports are queued, so the model holds the list only after the posted events have run.
    void listArrives(const Strings& list)
    {
        device.listReceived.report(entries(list));
        deliverPosted();
    }

    // Pending reports are delivered first, because the model may answer them with further
    // commands. Taking empties the device's record. The result is not added to `sent`.
    Strings take()
    {
        deliverPosted();
        return device.take();
    }

    // Waits until the device received `command`; the commands so far are kept in `sent`.
    void waitFor(const std::string& command)
    {
        // The event loop runs during the wait, so queued reports and the worker's progress are
        // handled meanwhile. `sent` keeps growing through a test, so a command that already
        // occurred would be found at once; the tests wait for each command no more than once.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (std::string& taken : device.take()) {
                    sent.push_back(std::move(taken));
                }
                return std::find(sent.begin(), sent.end(), command) != sent.end();
            },
            kTimeoutMs))
            << command << "; sent: " << ::testing::PrintToString(sent);
    }

    // The default content of 100 bytes is what makes a command read "add a 100 bytes". The bytes
    // are not audio, as nothing here converts them.
    QUrl file(const QString& name, const QByteArray& content = QByteArray(100, 'x'))
    {
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return QUrl::fromLocalFile(path);
    }

    // Gives the URL of a file that is not created, for an import that fails on opening.
    QUrl missing(const QString& name) { return QUrl::fromLocalFile(folder.filePath(name)); }

    // The model keeps a pointer to the device, which is declared first and so outlives it.
    RecordingUserIRsManager device;
    QTemporaryDir folder;
    Strings sent;
    std::unique_ptr<UserIRs> irs;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(UserIRsTest, TheListFollowsTheDeviceAndAnnouncesItsChanges)
{
    make();
    UserIRListModel& model = *irs->model();
    listArrives({"A", "B", "C"});
    EXPECT_EQ(irs->currentIndex(), 0);
    EXPECT_EQ(selection(*irs), std::vector<int>{0});

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Slot 1 is row 0, so A goes. C moves from slot 3 to slot 2 while its name stays, which is why
    // one change with the slot role alone is announced.
    device.removed.report(1);
    deliverPosted();
    EXPECT_EQ(names(model), (Strings{"B", "C"}));
    EXPECT_EQ(model.data(model.index(1), UserIRListModel::Slot), QVariant(2));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{UserIRListModel::Slot});

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    bool flagged = false;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { flagged = model.isResetActive(); });
    // B, C becomes B, C, ir, IR with the two additions. Moving slot 1 to slot 4 then takes B to
    // the end. The single reset belongs to the move, and the flag has to be set while the reset is
    // announced.
    device.added.report("ir");
    device.added.report("IR");
    device.moved.report(1, 4);
    deliverPosted();
    EXPECT_EQ(names(model), (Strings{"C", "ir", "IR", "B"}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_TRUE(flagged);
    // The search respects case: "ir" is row 1 and "IR" row 2. An unknown name gives -1, and rows
    // outside the list give an empty name.
    EXPECT_EQ(model.getFileIndex(QStringLiteral("IR")), 2);
    EXPECT_EQ(model.getFileIndex(QStringLiteral("D")), -1);
    EXPECT_EQ(model.getListItemName(-1), QString());
    EXPECT_EQ(model.getFileName(model.rowCount()), QString());
}

// An empty list is a fact only once the connected device has sent it.
TEST_F(UserIRsTest, TheListIsKnownFromTheDevicesListToItsDisconnection)
{
    make();
    UserIRListModel& model = *irs->model();
    QSignalSpy received(&model, &UserIRListModel::listReceivedChanged);
    EXPECT_FALSE(model.listReceived());
    device.added.report("Cave");
    deliverPosted();
    EXPECT_FALSE(model.listReceived()) << "one added entry says nothing of the rest";

    listArrives({});
    EXPECT_TRUE(model.listReceived());
    listArrives({"A"});
    // The second list changes the content but not the fact that a list is known, so the signal
    // came once.
    EXPECT_EQ(received.count(), 1);

    irs->onIsDeviceConnectedChanged(true);
    EXPECT_TRUE(model.listReceived());
    // The disconnection makes the list unknown again, which is the second change.
    irs->onIsDeviceConnectedChanged(false);
    EXPECT_FALSE(model.listReceived());
    EXPECT_EQ(received.count(), 2);
}

TEST_F(UserIRsTest, TheCategoryModelShowsEveryIRAsABlockOfTheIRUnit)
{
    make();
    listArrives({"Room", "Hall", "Plate", "Spring"});
    UserIRCategoryModel category;
    QAbstractItemModelTester categoryTester(&category, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy sourceChanged(&category, &UserIRCategoryModel::sourceChanged);
    category.setSource(irs->model());
    // Setting the same source again must not announce a change.
    category.setSource(irs->model());
    EXPECT_EQ(sourceChanged.count(), 1);
    ASSERT_EQ(category.rowCount(), 4);
    const QHash<int, QByteArray> roles = category.roleNames();
    // Looks a role up by the name a view uses, so the test does not depend on the role numbers.
    const auto role = [&](const QByteArray& name) { return roles.key(name); };
    EXPECT_EQ(category.data(category.index(1), role("quarneId")).toString(), QStringLiteral("ACD_UserIRZQV"));
    EXPECT_EQ(category.data(category.index(1), role("nodeName")).toString(), QStringLiteral("Hall"));
    EXPECT_EQ(category.data(category.index(1), role("thumbnail")).toString(),
              QStringLiteral("qrc:/vexaapp-assets/speaker_cab_settings"));
    const QVariant cabinet = category.data(category.index(1), role("cabinet"));
    EXPECT_TRUE(cabinet.isValid());
    EXPECT_EQ(cabinet.toString(), QString());
    // Row 4 is past the end of four rows and gives no value; after the addition below the same row
    // exists.
    EXPECT_FALSE(category.data(category.index(4), role("nodeName")).isValid());

    QSignalSpy inserted(&category, &QAbstractItemModel::rowsInserted);
    device.added.report("Cave");
    deliverPosted();
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of the signal is the first inserted row, so the new entry was appended as row 4.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 4);
    EXPECT_EQ(category.data(category.index(4), role("nodeName")).toString(), QStringLiteral("Cave"));
}

TEST_F(UserIRsTest, ImportHandsOverAudioFilesOneAtATimeAndNoticesTheOthersOnce)
{
    make();
    listArrives({});
    UserIRListModel& model = *irs->model();
    // Four of the six qualify by their endings, whatever the case: a.WAV, b.aif, gone.wav and
    // room.mix.wav. The endings .aiff and .txt do not. That gone.wav is missing shows when the
    // worker opens it, so it is part of the count of 4.
    irs->import({file(QStringLiteral("a.WAV")), file(QStringLiteral("b.aif")), file(QStringLiteral("c.aiff")),
                 file(QStringLiteral("d.txt")), missing(QStringLiteral("gone.wav")),
                 file(QStringLiteral("room.mix.wav"))});
    EXPECT_TRUE(model.getIsLoading());
    EXPECT_EQ(model.getItemsCountToLoad(), 4);
    waitFor("add a 100 bytes");
    QTest::qWait(20);
    EXPECT_EQ(device.take().size(), 0u) << "a second file went out before the first was answered";
    device.added.report("a");
    waitFor("add b 100 bytes");
    // A refusal by the device is an answer too: the import goes on, but b does not enter the list.
    device.addFailed.report("b");
    // Just the last ending is cut off, so the name keeps its inner dot.
    waitFor("add room.mix 100 bytes");
    device.added.report("room.mix");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.getIsLoading(); }, kTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heldNotices().empty(); }, kTimeoutMs));

    EXPECT_EQ(sent, (Strings{"add a 100 bytes", "add b 100 bytes", "add room.mix 100 bytes"}));
    // All four count as dealt with: two added, one refused and one that could not be opened.
    EXPECT_EQ(model.getLoadedItemsCount(), 4);
    EXPECT_EQ(names(model), (Strings{"a", "room.mix"}));
    EXPECT_EQ(irs->currentIndex(), 0);
    EXPECT_EQ(heldNotices(), Strings{kIRFailed});
    EXPECT_TRUE(irs->problem().startsWith(QStringLiteral("gone.wav could not be opened."))) << irs->problem().toStdString();

    // Nothing qualifies: no loading, the notice at once.
    clearNotices();
    QSignalSpy loading(&model, &UserIRListModel::isLoadingChanged);
    irs->import({file(QStringLiteral("c.aiff"))});
    // No worker is involved here, so the notice is there when the call returns.
    EXPECT_EQ(heldNotices(), Strings{kIRFailed});
    EXPECT_EQ(loading.count(), 0);
}

// THREADED: a file that cannot be read is counted without an answer from the device, so the wait for the
// file after it is not cut short and two files are never in flight together.
TEST_F(UserIRsTest, AnUnreadableFileDoesNotLetTheNextTwoGoOutTogether)
{
    make();
    listArrives({});
    UserIRListModel& model = *irs->model();
    // The second file is one byte above the size limit and the third does not exist. Both drop out
    // between a and b without a word from the device.
    irs->import({file(QStringLiteral("a.wav")),
                 file(QStringLiteral("big.wav"), QByteArray(static_cast<int>(UserIRs::kMaxIRFileBytes) + 1, 'x')),
                 missing(QStringLiteral("gone.wav")), file(QStringLiteral("b.wav")), file(QStringLiteral("c.wav"))});
    waitFor("add a 100 bytes");
    device.added.report("a");
    waitFor("add b 100 bytes");
    // The three are a, the file that is too large and the missing one. b has been sent but not
    // answered, so it does not count yet.
    EXPECT_EQ(model.getLoadedItemsCount(), 3);
    // The device has not dealt with b: c must wait for it.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !device.take().empty(); }, 200))
        << "c went out before the device answered b";
    device.added.report("b");
    waitFor("add c 100 bytes");
    device.added.report("c");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.getIsLoading(); }, kTimeoutMs));
    EXPECT_EQ(sent, (Strings{"add a 100 bytes", "add b 100 bytes", "add c 100 bytes"}));
    EXPECT_EQ(model.getLoadedItemsCount(), 5);
    // The file too large to import is reported once the import ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heldNotices().empty(); }, kTimeoutMs));
    EXPECT_EQ(heldNotices(), Strings{kIRFailed});
}

TEST_F(UserIRsTest, AFullDeviceEndsTheImportAndAFullListStartsNone)
{
    make();
    // One entry below the limit of 256, so the check for empty slots raises no notice and the
    // first file still fits.
    Strings full(255, "ir");
    listArrives(full);
    UserIRListModel& model = *irs->model();
    model.requestEmptySlotsCheck();
    EXPECT_TRUE(heldNotices().empty());

    irs->import({file(QStringLiteral("1.wav")), file(QStringLiteral("2.wav")), file(QStringLiteral("3.wav"))});
    waitFor("add 1 100 bytes");
    device.added.report("1");
    waitFor("add 2 100 bytes");
    // The device answers the second file with its limit. The import ends there: that file is not
    // counted, and the third is not sent.
    device.limitReached.report();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.getIsLoading(); }, kTimeoutMs));
    QTest::qWait(20);
    EXPECT_TRUE(device.take().empty());
    EXPECT_EQ(model.getLoadedItemsCount(), 1);
    EXPECT_EQ(heldNotices(), Strings{kIRLimit});

    clearNotices();
    EXPECT_EQ(model.rowCount(), 256);
    QSignalSpy loading(&model, &UserIRListModel::isLoadingChanged);
    // With 256 rows the list itself shows that nothing fits, so no loading starts and the notice
    // comes at once.
    irs->import({file(QStringLiteral("4.wav"))});
    EXPECT_EQ(heldNotices(), Strings{kIRLimit});
    EXPECT_EQ(loading.count(), 0);
}

// THREADED: the import worker waits for answers that never come or that a disconnection replaces.
TEST_F(UserIRsTest, ASilentOrDisconnectedDeviceEndsTheImportAndTheWorkerIsJoined)
{
    // A tenth of a second is enough here, because the device is meant to stay silent.
    make(100ms);
    listArrives({});
    UserIRListModel& model = *irs->model();
    irs->import({file(QStringLiteral("1.wav")), file(QStringLiteral("2.wav"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.getIsLoading(); }, kTimeoutMs));
    EXPECT_TRUE(heldNotices().empty()) << "the connection may be fine: the page says what happened";
    EXPECT_TRUE(irs->problem().startsWith(QStringLiteral("The device did not answer, so the import stopped.")));
    // The second file stays behind after the timeout. take() leaves `sent` empty, so the wait for
    // the same command further down cannot be met by this one.
    EXPECT_EQ(take(), Strings{"add 1 100 bytes"});

    // With a patient worker, a disconnection ends the import at once; then the owner goes mid-import.
    irs.reset();
    // Ten times the longest wait of the test, so an import that ends here was ended by the
    // disconnection and not by the timeout.
    make(std::chrono::milliseconds(kTimeoutMs * 10));
    irs->import({file(QStringLiteral("1.wav")), file(QStringLiteral("2.wav"))});
    waitFor("add 1 100 bytes");
    // The loading flag falls within this call, without the event loop.
    irs->onIsDeviceConnectedChanged(false);
    EXPECT_FALSE(irs->model()->getIsLoading());
    // Files offered at once, while the woken worker may still be on its way out, are imported all the same.
    irs->import({file(QStringLiteral("3.wav"))});
    EXPECT_TRUE(irs->model()->getIsLoading());
    waitFor("add 3 100 bytes");
    // The import of the third file is still unanswered. The record is read after the model is
    // gone, when its worker can add nothing more.
    irs.reset();
    EXPECT_EQ(take(), Strings{});
    EXPECT_EQ(sent, (Strings{"add 1 100 bytes", "add 3 100 bytes"}));
}

TEST_F(UserIRsTest, SeveralSelectedIRsMoveAsOneBlockAndStaySelected)
{
    make();
    listArrives({"A", "B", "C", "D", "E"});
    irs->selectIR(1);
    irs->addIRToSelection(3);
    irs->move(2, 0);
    // B and D are to stand before row 0. B goes from slot 2 to 1, which gives B, A, C, D, E. Only
    // after the device reports that is D sent from slot 4 to 2, giving B, D, A, C, E. The next
    // slots are worked out on the list as the device has it, so the moves go one at a time.
    EXPECT_EQ(take(), Strings{"move 2 1"});
    device.moved.report(2, 1);
    EXPECT_EQ(take(), Strings{"move 4 2"});
    device.moved.report(4, 2);
    EXPECT_EQ(take(), Strings{});
    EXPECT_EQ(names(*irs->model()), (Strings{"B", "D", "A", "C", "E"}));
    EXPECT_EQ(selection(*irs), (std::vector<int>{0, 1}));
    EXPECT_EQ(irs->currentIndex(), 0);

    // A single unselected IR: dropped before row 1, or where it already is.
    irs->move(5, 1);
    // E sits in row 4. Dropped before row 4 or before row 5 it would stay where it is, so these
    // two calls send nothing. Before row 1 means slot 2.
    irs->move(5, 4);
    irs->move(5, 5);
    EXPECT_EQ(take(), Strings{"move 5 2"});
    // The current IR follows the device's move even when it is not among the selected.
    irs->selectIR(4);
    irs->addIRToSelection(0);
    // E was selected first, so adding it again does not take it out.
    irs->addIRToSelection(4);
    EXPECT_EQ(selection(*irs), (std::vector<int>{4, 0}));
    // B moves from row 0 to row 2 and its selection goes with it; E in row 4 is not touched.
    device.moved.report(1, 3);
    deliverPosted();
    EXPECT_EQ(selection(*irs), (std::vector<int>{4, 2}));
    device.moved.report(5, 1);
    deliverPosted();
    EXPECT_EQ(irs->currentIndex(), 0);
}

TEST_F(UserIRsTest, RemovingSeveralSelectedIRsRemovesExactlyThose)
{
    make();
    listArrives({"A", "B", "C", "D", "E", "F"});
    irs->selectIR(1);
    irs->addIRToSelection(4);
    irs->addIRToSelection(2);
    irs->removeSelected();
    const Strings removals = take();
    // The rows were chosen in the order 1, 4, 2, but the highest slot goes first. Removing slot 2
    // first would shift the others up, and slot 3 would then name another IR.
    EXPECT_EQ(removals, (Strings{"remove 5", "remove 3", "remove 2"}));
    for (unsigned slot : {5u, 3u, 2u}) {
        device.removed.report(slot);
    }
    deliverPosted();
    EXPECT_EQ(names(*irs->model()), (Strings{"A", "D", "F"}));
    EXPECT_EQ(selection(*irs), std::vector<int>{1});
    EXPECT_EQ(irs->currentIndex(), 1);

    // The device removes one on its own: the selection below it moves up with its IRs.
    irs->selectIR(2);
    // F was in row 2; with A gone from slot 1 it is in row 1.
    device.removed.report(1);
    deliverPosted();
    EXPECT_EQ(names(*irs->model()), (Strings{"D", "F"}));
    EXPECT_EQ(selection(*irs), std::vector<int>{1});
    EXPECT_EQ(irs->currentIndex(), 1);
    EXPECT_EQ(irs->model()->getListItemName(irs->currentIndex()), QStringLiteral("F"));
}

TEST_F(UserIRsTest, SelectionTogglesAndRangesKeepTheCurrentIR)
{
    make();
    listArrives({"A", "B", "C", "D", "E", "F", "G", "H"});
    irs->selectIR(2);
    irs->addIRToSelection(7);
    // The first selected row, the current IR, cannot be toggled off.
    irs->addIRToSelection(2);
    EXPECT_EQ(selection(*irs), (std::vector<int>{2, 7}));
    // Row 7 was not selected first, so a second call takes it out.
    irs->addIRToSelection(7);
    EXPECT_EQ(selection(*irs), std::vector<int>{2});
    // A range from the anchor replaces the run of selected rows next to it; other selections stay.
    irs->addManyIRsToSelection(4);
    EXPECT_EQ(selection(*irs), (std::vector<int>{2, 3, 4}));
    irs->addIRToSelection(7);
    irs->addManyIRsToSelection(5);
    // Row 7 was the last one picked singly, so the range now runs from there to row 5. It adds 5
    // and 6 in rising order, and 2, 3 and 4 stay.
    EXPECT_EQ(selection(*irs), (std::vector<int>{2, 3, 4, 7, 5, 6}));
    irs->selectIR(2);
    irs->addManyIRsToSelection(4);
    // Row 2 is the anchor of both ranges. The first selects 3 and 4; the second runs the other
    // way, drops these and adds 0 and 1.
    irs->addManyIRsToSelection(0);
    EXPECT_EQ(selection(*irs), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(irs->currentIndex(), 2);
}

TEST(UserIRListModelTest, LoadingProgressAnnouncesOnlyWhatChanged)
{
    UserIRListModel model;
    QSignalSpy toLoad(&model, &UserIRListModel::itemsCountToLoadChanged);
    QSignalSpy loaded(&model, &UserIRListModel::loadedItemsCountChanged);
    QSignalSpy loading(&model, &UserIRListModel::isLoadingChanged);
    // Leaves a total of 3 with 2 loaded. Starting again with 3 then keeps the total, which is not
    // announced, and sets the loaded count back to 0, which is.
    model.initiateItemsLoading(3);
    model.incrementLoadedItemsCount();
    model.incrementLoadedItemsCount();
    toLoad.clear();
    loaded.clear();
    loading.clear();
    model.initiateItemsLoading(3);
    EXPECT_EQ(toLoad.count(), 0);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toInt(), 0);
    EXPECT_EQ(loading.count(), 1);
    model.completeItemsLoading();
    model.completeItemsLoading();
    // The loading signal comes with each of these calls: one start and two completions make 3. The
    // total stays at 3 after completion.
    EXPECT_EQ(loading.count(), 3);
    EXPECT_EQ(model.getItemsCountToLoad(), 3);
}

} // namespace
