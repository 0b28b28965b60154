/*
 * Runs the export and import of PresetsManager against a recording device, with real files in a
 * temporary folder. The manager's worker sends one request and waits for its answer before the
 * next, so a test waits with waitFor() until a request has arrived and then reports the answer as
 * the device would. Each test first calls make() to choose how long the manager waits for an
 * answer. Results are read from the folder, the progress counters, the held notices and the text
 * of problem().
 */
#include "library/PresetsManager.h"
#include "library/PresetsProvider.h"
#include "library/tests/PresetListFixtures.h"
#include "library/tests/RecordingPresetsManager.h"
#include "log/testing/LogCapture.h"
#include "notifications/testing/HeldNotices.h"

#include <QDir>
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

// Upper bound in milliseconds for every wait that must succeed. The waits end as soon as their
// condition holds, so only a failing test takes this long.
constexpr int kTimeoutMs = 20000;
const std::string kExportFailed = "Export Failed. Please Try Again.";
const std::string kImportFailed = "Preset Not Imported. Please Check The File And Try Again.";

// Supplies the names that exported files are called after. Only the user list has rows; for
// another choice the list is empty.
class FixedPresets : public PresetsProvider
{
public:
    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override
    {
        return choice == Selection::My ? user : QList<PresetListExchangeInfo>{};
    }
    PresetsModel* getMyDownloadsList() override { return nullptr; }

    QList<PresetListExchangeInfo> user;
};

// Returns the raw bytes, with their size given so that zero bytes survive. A file that cannot be
// opened gives a marker text, so it cannot be mistaken for an empty file.
std::string readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Compares whole commands, so "export 1 1" is not found in "export 1 12".
bool holds(const Strings& all, const std::string& one)
{
    return std::find(all.begin(), all.end(), one) != all.end();
}

// The preset import and export over a recording device: the test answers each request as the device
// would, once the worker has handed it over.
class PresetsManagerTest : public ::testing::Test
{
protected:
    PresetsManagerTest()
    {
        // Notices are held in a mailbox outside the fixture, so those of an earlier test are
        // removed before this one starts, and its own when it ends.
        clearNotices();
        // Names chosen for the file naming: two that are equal, one with characters a file name
        // cannot hold, and one of dots and a slash alone.
        provider.user = {presetRow(QStringLiteral("Lead"), 1), presetRow(QStringLiteral("Lead"), 2),
                         presetRow(QStringLiteral("C/O:N."), 3), presetRow(QStringLiteral("../.."), 4)};
    }
    ~PresetsManagerTest() override { clearNotices(); }

    static void clearNotices()
    {
        for (auto type : {MailboxEventType::PresetsExportFailed, MailboxEventType::PresetsImportFailed,
                          MailboxEventType::UserPresetsFull}) {
            mailbox().dispose(type);
        }
    }

    void make(std::chrono::milliseconds timeout)
    {
        manager = std::make_unique<PresetsManager>(&device, &provider, timeout);
    }

    // Waits until the device has received `command`, then returns every command received so far.
    Strings waitFor(const std::string& command)
    {
        // qWaitFor() runs the event loop between tries, so posted work goes on while the test
        // waits.
        const bool arrived = QTest::qWaitFor(
            [&] {
                // take() empties the recorder, so the commands are gathered in `sent`. Nothing is
                // lost, but a second wait for an equal command returns at once on the first one.
                for (std::string& taken : device.take()) {
                    sent.push_back(std::move(taken));
                }
                return holds(sent, command);
            },
            kTimeoutMs);
        EXPECT_TRUE(arrived) << command << " never came; sent: " << ::testing::PrintToString(sent);
        return sent;
    }

    QString file(const QString& name, const QByteArray& content)
    {
        // Replaces a file of the same name. The content is on disk when this returns, because
        // `out` is closed as it leaves scope.
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }

    // Only builds the address; the file need not exist, which the import of a missing file relies
    // on.
    QUrl url(const QString& name) { return QUrl::fromLocalFile(folder.filePath(name)); }

    RecordingPresetsManager device;
    FixedPresets provider;
    QTemporaryDir folder;
    Strings sent;
    // Declared last and so destroyed first, while the device, the provider and the folder it works
    // with still exist.
    std::unique_ptr<PresetsManager> manager;
};

TEST_F(PresetsManagerTest, ExportWritesTheDevicesBytesIntoNewFilesNamedAfterThePresets)
{
    make(std::chrono::milliseconds(kTimeoutMs));
    // A file of the first name is there already and must survive.
    file(QStringLiteral("Lead.preset"), "keep me");
    QSignalSpy running(manager.get(), &PresetsManager::exportInProgressChanged);
    // Bytes outside UTF-8 would be changed by any text codec on the way.
    const std::vector<std::string> documents = {"{\"name\":\"Lead\",\"t\":\"\xc3\xa9\"}",
                                                "{\"name\":\"Lead\",\"raw\":\"\xff\xfe\"}\r\n",
                                                "{\"name\":\"C/O:N.\"}", "{}"};

    manager->exportPresets(Selection::My, {1, 2, 3, 4}, QUrl::fromLocalFile(folder.path()));
    // The running state and the number to process are set before exportPresets() returns, not
    // later by the worker.
    EXPECT_TRUE(manager->isExportInProgress());
    EXPECT_EQ(manager->getPresetsToProcess(), 4);
    for (unsigned slot = 1; slot <= 4; ++slot) {
        // The answer is given only after the request was seen, and it names the same list and
        // slot. The next request follows once this one is answered.
        waitFor("export 1 " + std::to_string(slot));
        device.exported.report(documents[slot - 1], zorv::PresetListType::UserPresets, slot);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->isExportInProgress(); }, kTimeoutMs));

    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("Lead.preset"))), "keep me");
    // "Lead" is taken by the file that was there, so the first preset gets (1) and the second, of
    // the same name, gets (2).
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("Lead (1).preset"))), documents[0]);
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("Lead (2).preset"))), documents[1]);
    // Without the slash, the colon and the last dot "C/O:N." becomes CON, a name Windows reserves,
    // so an ending is added. "../.." has nothing left and falls back to "file", which also keeps
    // it inside the folder.
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("CON_file.preset"))), documents[2]);
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("file.preset"))), documents[3]);
    // Four exported files and the one that was there before.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(manager->getPresetsProcessed(), 4);
    // One signal for the start and one for the end.
    EXPECT_EQ(running.count(), 2);
    EXPECT_TRUE(heldNotices().empty());
}

TEST_F(PresetsManagerTest, ExportFailuresAreNoticedAndTheExportGoesOn)
{
    make(std::chrono::milliseconds(kTimeoutMs));
    LogCapture log;
    // A folder that does not exist, and a slot the list does not show.
    manager->exportPresets(Selection::My, {1, 9}, QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone"))));
    waitFor("export 1 1");
    device.exported.report("{}", zorv::PresetListType::UserPresets, 1);
    waitFor("export 1 9");
    device.exported.report("{}", zorv::PresetListType::UserPresets, 9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->isExportInProgress(); }, kTimeoutMs));
    // A preset that could not be written still counts as processed, so the progress reaches its
    // total.
    EXPECT_EQ(manager->getPresetsProcessed(), 2);
    // Two failures, one notice: the user is told once for the whole export, while the log names
    // each slot.
    EXPECT_EQ(heldNotices(), Strings{kExportFailed});
    EXPECT_EQ(log.linesContaining("Failed to export preset: 1"), 1);
    EXPECT_EQ(log.linesContaining("Failed to export preset: 9"), 1);
    // The page says what to do about it, naming the folder.
    EXPECT_TRUE(manager->problem().startsWith(QStringLiteral("A preset could not be written into ")));
    EXPECT_TRUE(manager->problem().contains(QStringLiteral("gone"))) << manager->problem().toStdString();
}

TEST_F(PresetsManagerTest, ExportsOfOtherListsOrOfNothingStartNothing)
{
    make(std::chrono::milliseconds(kTimeoutMs));
    LogCapture log;
    QSignalSpy running(manager.get(), &PresetsManager::exportInProgressChanged);
    QSignalSpy toProcess(manager.get(), &PresetsManager::presetsToProcessChanged);
    manager->exportPresets(Selection::Cloud, {1}, QUrl::fromLocalFile(folder.path()));
    manager->exportPresets(Selection::My, {}, QUrl::fromLocalFile(folder.path()));
    // The refused list is logged once; the empty selection after it starts nothing either.
    EXPECT_EQ(log.linesContaining("Unsupported preset type received for exporting: 4"), 1);
    EXPECT_EQ(running.count(), 0);
    EXPECT_EQ(toProcess.count(), 0);
    // That nothing happens cannot be waited for, so a wrongly started worker gets a moment to send
    // something before the check.
    QTest::qWait(20);
    EXPECT_TRUE(device.take().empty());
}

TEST_F(PresetsManagerTest, ImportSendsCheckedDocumentsAndLoadsTheLastOneStored)
{
    make(std::chrono::milliseconds(kTimeoutMs));
    LogCapture log;
    const QByteArray first = "{\"name\":\"First\"}";
    const QByteArray last = "{\"name\":\"Last\",\"t\":\"\xc3\xa9\"}";
    file(QStringLiteral("a.preset"), first);
    file(QStringLiteral("b.txt"), first);
    file(QStringLiteral("c.PRESET"), first);
    file(QStringLiteral("d.preset"), "not a preset");
    // One byte over the limit, to test the size check at its edge.
    file(QStringLiteral("e.preset"), QByteArray(static_cast<int>(PresetsManager::kMaxPresetFileBytes) + 1, ' '));
    // Brackets that match, nested 600 deep, yet the file must be turned down as no preset
    // document.
    file(QStringLiteral("f.preset"), QByteArray(600, '[') + QByteArray(600, ']'));
    file(QStringLiteral("g.preset"), last);

    manager->importPresets({url(QStringLiteral("a.preset")), url(QStringLiteral("b.txt")),
                            url(QStringLiteral("c.PRESET")), url(QStringLiteral("d.preset")),
                            url(QStringLiteral("e.preset")), url(QStringLiteral("missing.preset")),
                            url(QStringLiteral("f.preset")), url(QStringLiteral("g.preset"))});
    EXPECT_TRUE(manager->isImportInProgress());
    // Eight addresses, but "b.txt" and "c.PRESET" fall out by their ending, which is compared with
    // case. The broken, oversized and missing files still count here, since they are found out
    // later.
    EXPECT_EQ(manager->getPresetsToProcess(), 6);
    waitFor("import " + first.toStdString());
    // The device stores the first preset in slot 12 and the last in slot 13. Only 13 is loaded,
    // and only after the whole import.
    device.imported.report(first.toStdString(), zorv::PresetListType::UserPresets, 12);
    waitFor("import " + last.toStdString());
    device.imported.report(last.toStdString(), zorv::PresetListType::UserPresets, 13);
    waitFor("load 2 13 full");

    EXPECT_EQ(sent, (Strings{"import " + first.toStdString(), "import " + last.toStdString(), "load 2 13 full"}));
    EXPECT_FALSE(manager->isImportInProgress());
    // Just the two presets the device stored are counted; the four files left out are not.
    EXPECT_EQ(manager->getPresetsProcessed(), 2);
    EXPECT_EQ(heldNotices(), Strings{kImportFailed});
    EXPECT_EQ(log.linesContaining("Failed to open file: "), 1);
    EXPECT_EQ(log.linesContaining("Preset file is too large to import"), 1);
    // The plain text in "d.preset" and the nested brackets in "f.preset".
    EXPECT_EQ(log.linesContaining("is not a preset document"), 2);
    // The page names the last file that was left out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->problem().contains(QStringLiteral("f.preset")); }, kTimeoutMs))
        << manager->problem().toStdString();

    // Files that are no presets at all start nothing, and say so.
    manager->importPresets({url(QStringLiteral("b.txt"))});
    EXPECT_FALSE(manager->isImportInProgress());
    EXPECT_TRUE(manager->problem().startsWith(QStringLiteral("Only .preset files can be imported.")));
}

TEST_F(PresetsManagerTest, AFullDeviceEndsTheImportAndTheLastStoredPresetIsLoaded)
{
    make(std::chrono::milliseconds(kTimeoutMs));
    for (const char* name : {"a.preset", "b.preset", "c.preset"}) {
        // Each file holds its own name, so the requests can be told apart.
        file(QString::fromLatin1(name), QByteArray("{\"n\":\"") + name + "\"}");
    }
    manager->importPresets({url(QStringLiteral("a.preset")), url(QStringLiteral("b.preset")),
                            url(QStringLiteral("c.preset"))});
    waitFor("import {\"n\":\"a.preset\"}");
    device.imported.report("{}", zorv::PresetListType::UserPresets, 5);
    waitFor("import {\"n\":\"b.preset\"}");
    // The device answers the second import with its limit instead of a slot, so slot 5 from the
    // first answer is the last one stored.
    device.limitReached.report();
    waitFor("load 2 5 full");
    // Two imports and one load: "c.preset" must not be sent once the device is full.
    EXPECT_EQ(sent.size(), 3u) << ::testing::PrintToString(sent);
    EXPECT_FALSE(manager->isImportInProgress());
    // The preset that met the limit counts as processed, beside the one that was stored.
    EXPECT_EQ(manager->getPresetsProcessed(), 2);
    EXPECT_EQ(heldNotices(), Strings{"Preset Limit Reached"});
    EXPECT_TRUE(manager->problem().startsWith(QStringLiteral("The device has no free user slot")))
        << manager->problem().toStdString();
}

// THREADED: the workers wait for answers that never come.
TEST_F(PresetsManagerTest, ASilentDeviceEndsEachOperationWithinItsTimeOutAndItsNotice)
{
    // Short, because this test lets the time run out twice.
    make(100ms);
    file(QStringLiteral("a.preset"), "{}");
    file(QStringLiteral("b.preset"), "{}");

    QSignalSpy exporting(manager.get(), &PresetsManager::exportInProgressChanged);
    manager->exportPresets(Selection::My, {1, 2}, QUrl::fromLocalFile(folder.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->isExportInProgress(); }, kTimeoutMs));
    EXPECT_EQ(heldNotices(), Strings{kExportFailed});
    EXPECT_EQ(manager->problem(), QStringLiteral("The device did not answer, so the export stopped. Check that it "
                                                 "is switched on and connected, then export again."));
    // Removes the export's notice, so the check after the import sees the import's alone.
    clearNotices();

    // The export's worker has left and is joined by the next start, which is accepted.
    manager->importPresets({url(QStringLiteral("a.preset")), url(QStringLiteral("b.preset"))});
    EXPECT_TRUE(manager->isImportInProgress());
    EXPECT_TRUE(manager->problem().isEmpty()) << "a new start clears the last problem";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->isImportInProgress(); }, kTimeoutMs));
    EXPECT_EQ(heldNotices(), Strings{kImportFailed});
    EXPECT_TRUE(manager->problem().startsWith(QStringLiteral("The device did not answer, so the import stopped.")));
    // Leaves time for a second request that should not come, before the commands are collected.
    QTest::qWait(50);
    for (std::string& taken : device.take()) {
        sent.push_back(std::move(taken));
    }
    // One request each: nothing went out after the silence.
    EXPECT_EQ(sent, (Strings{"export 1 1", "import {}"}));
    // Start and end of the one export; the import does not touch this signal.
    EXPECT_EQ(exporting.count(), 2);
    // A request without an answer is not counted, unlike a failed write or a full device.
    EXPECT_EQ(manager->getPresetsProcessed(), 0);

    // A late answer changes nothing.
    device.exported.report("{}", zorv::PresetListType::UserPresets, 1);
    device.imported.report("{}", zorv::PresetListType::UserPresets, 3);
    deliverPosted();
    EXPECT_EQ(manager->getPresetsProcessed(), 0);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("Lead*")}, QDir::Files).isEmpty());
}

TEST_F(PresetsManagerTest, ADisconnectionOrTheOwnersEndStopsARunningTransferAtOnce)
{
    // Ten times as long as the test itself waits, so a stop seen here cannot come from the
    // time-out.
    make(std::chrono::milliseconds(kTimeoutMs * 10));
    manager->exportPresets(Selection::My, {1, 2, 3}, QUrl::fromLocalFile(folder.path()));
    waitFor("export 1 1");
    // Made after the export has started, so it counts only the signal for the end.
    QSignalSpy exporting(manager.get(), &PresetsManager::exportInProgressChanged);
    manager->onDeviceConnectedChanged(false);
    // Checked with no wait in between: the state must change within the call, although the worker
    // may still be leaving.
    EXPECT_FALSE(manager->isExportInProgress());
    EXPECT_EQ(exporting.count(), 1);

    // The next operation starts once the worker has left; the one after that is the owner's end.
    file(QStringLiteral("a.preset"), "{}");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // A start is refused while the old worker is on its way out, so it is tried again
            // until the import is running.
            manager->importPresets({url(QStringLiteral("a.preset"))});
            return manager->isImportInProgress();
        },
        kTimeoutMs));
    waitFor("import {}");
    // Destroys the manager while its worker waits for an answer that does not come. This has to
    // end the wait, or the test would hang here for the whole time-out.
    manager.reset();
    QTest::qWait(20);
    EXPECT_TRUE(device.take().empty());
    // Three presets were to be exported, but after the disconnection neither slot 2 nor 3 was
    // asked for, and the ended import asked for no load.
    EXPECT_EQ(sent, (Strings{"export 1 1", "import {}"}));
}

} // namespace
