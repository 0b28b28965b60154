// Preset import and export and the import of impulse responses from end to end: the models over the
// bridge, the SDK (with its impulse-response conversion) and the simulated device behind a tap. The
// simulated device answers none of these requests, so the test speaks as the device for each answer.

#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "library/PresetListSelector.h"
#include "library/PresetsManager.h"
#include "library/UserIRs.h"
#include "notifications/testing/HeldNotices.h"

#include "DemoDevice/DemoDevice.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "dsp4-utility/UserIRPreProcessor/FloatWavWriter.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;
using zorv::PresetMessageHelper;
using zorv::UserIRMessageHelper;

// The marker text keeps a file that is missing apart from one that is empty. The file is opened
// without text mode, so line ends arrive unchanged and the comparison is one of bytes.
std::string readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The slot is part of the match, so a test can wait for the request of one preset while others are
// already in the log.
bool isExport(const QuarneMessageZQV& m, unsigned slot)
{
    return m.has_presetmessage() && m.presetmessage().has_exportpresetrequest() &&
           m.presetmessage().exportpresetrequest().presetslot() == slot;
}

// A decaying signal of 256 samples with alternating sign, falling by a factor of e every 16
// samples. Sample 0 is 0.5, sample 1 about -0.47 and sample 16 about 0.18, so the peak stays at
// half of full scale.
std::vector<float> decay()
{
    std::vector<float> samples(256, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::exp(-static_cast<float>(i) / 16.0f) * (i % 2 == 0 ? 0.5f : -0.5f);
    }
    return samples;
}

// The base class supplies the manager, the connection and the tap that logs what reaches the
// device. A test creates either the preset model or the impulse response model itself, because one
// test needs its own timeout. It then waits for a request in the tap and sends the answer through
// the same tap.
class TransferBridgeTest : public BridgeSubscriberTest
{
protected:
    TransferBridgeTest()
    {
        zorv::DemoDevice::setStoragePath({});
        // The SDK converts an imported impulse response in the application's data folder.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // Queued connections run the selector's slots from the event loop, whichever thread the
        // manager emits from. A test therefore has to wait with the loop running before it sees a
        // changed list.
        QObject::connect(manager.get(), &ConnectionManager::userPresetListUpdated, &selector,
                         &PresetListSelector::onUserPresetListUpdated, Qt::QueuedConnection);
        QObject::connect(manager.get(), &ConnectionManager::presetListEntriesChanged, &selector,
                         &PresetListSelector::onPresetListEntriesChanged, Qt::QueuedConnection);
        clearNotices();
    }
    // The models go first, while the selector and the manager still exist. The notices are cleared
    // after them, so one raised during the teardown does not reach the next test.
    ~TransferBridgeTest() override
    {
        presets.reset();
        irs.reset();
        clearNotices();
    }

    // The mailbox is shared by the tests of the process. Just the types listed are disposed of, so
    // a test that raises another type needs it added here.
    static void clearNotices()
    {
        for (auto type : {MailboxEventType::PresetsExportFailed, MailboxEventType::PresetsImportFailed,
                          MailboxEventType::IRImportFailed, MailboxEventType::IRLimitReached}) {
            mailbox().dispose(type);
        }
    }

    // Returns once the selector holds the ten user presets of the simulated device. Connecting
    // alone is not enough, because the list reaches the selector later through the event loop.
    void connectWithUserList()
    {
        connectSimulated();
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.getPresetsList(Selection::My).size() == 10; },
                                    kTimeoutMs));
    }

    // The documents the device was asked to import, in order, as the device reads them.
    Strings importedDocuments() const
    {
        // count() serves as a way to visit the log: the lambda returns false for each message and
        // collects on the side. The result is built anew from the whole log, so it grows during a
        // test and its size tells how many imports were requested.
        Strings documents;
        tap.count([&](const QuarneMessageZQV& m) {
            if (m.has_presetmessage() && m.presetmessage().has_importpresetrequest()) {
                documents.push_back(zorv::test::expanded(m.presetmessage().importpresetrequest().presetjson()));
            }
            return false;
        });
        return documents;
    }

    Strings addedIRs() const
    {
        Strings names;
        tap.count([&](const QuarneMessageZQV& m) {
            if (m.has_userirmessage() && m.userirmessage().has_adduserir()) {
                const auto& add = m.userirmessage().adduserir();
                // The suffix shows whether the message carried converted data, so "Room converted"
                // checks the name and the conversion in one comparison.
                names.push_back(add.name() + (add.irdata().empty() ? " empty" : " converted"));
            }
            return false;
        });
        return names;
    }

    // The file closes when the function returns, which puts the bytes on disk before a caller
    // hands the path to an import. A failure is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The folder is declared last and so is removed first among the members, but the destructor's
    // body has reset both models by then. No worker is left that could still read from it.
    PresetListSelector selector{*manager, *manager};
    std::unique_ptr<PresetsManager> presets;
    std::unique_ptr<UserIRs> irs;
    QTemporaryDir folder;
};

// Runs three presets out to files and back in, and compares the documents at each end as text.
TEST_F(TransferBridgeTest, ExportedPresetsAreTheDevicesBytesAndImportBackUnchanged)
{
    presets = std::make_unique<PresetsManager>(manager.get(), &selector);
    connectWithUserList();
    // The device renames three presets: two alike, one with separators that leave a reserved name.
    std::vector<zorv::PresetListEntry> renamed(3);
    const Strings newNames = {"Lead", "Lead", "C:O/N"};
    for (std::size_t i = 0; i < renamed.size(); ++i) {
        // The entries get slots 2, 3 and 4. Slot 4 is row 3 of the list, which is why the wait
        // below looks at row 3.
        renamed[i].slot = static_cast<int>(i) + 2;
        renamed[i].displayName = newNames[i];
        renamed[i].isEmpty = false;
    }
    tap.sendToSdk(PresetMessageHelper::getPresetChanged(zorv::PresetListType::UserPresets, renamed));
    // The file names come from the preset names, so the export must not start before the selector
    // knows the new ones. The three arrive in one message, so the last stands for all.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return selector.getPresetsList(Selection::My).at(3).name == QStringLiteral("C:O/N"); }, kTimeoutMs));

    // The first document has a character outside ASCII and the second ends in a line break, so a
    // change of encoding or line ends on the way would show.
    const Strings documents = {R"({"name":"Lead","t":"é"})", R"({"name":"Lead","n":2})" "\n",
                               R"({"name":"C:O/N"})"};
    const QString exportFolder = folder.filePath(QStringLiteral("export"));
    QDir().mkpath(exportFolder);
    presets->exportPresets(Selection::My, {2, 3, 4}, QUrl::fromLocalFile(exportFolder));
    for (unsigned slot = 2; slot <= 4; ++slot) {
        // Each request is awaited before it is answered, and the count of 1 shows that it was sent
        // once. Slot 2 gets document 0, slot 4 document 2.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count([&](auto& m) { return isExport(m, slot); }) == 1; },
                                    kTimeoutMs))
            << slot;
        tap.sendToSdk(PresetMessageHelper::getExportPresetResponse(zorv::test::compressed(documents[slot - 2]),
                                                                    zorv::PresetListType::UserPresets, slot));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presets->isExportInProgress(); }, kTimeoutMs));
    // The second "Lead" gets a number instead of overwriting the first. "C:O/N" loses its
    // separators and becomes "CON", a device name on Windows, hence the added "_file". In the
    // sorted list "Lead (1)" precedes "Lead." because a space sorts before a dot.
    const QStringList files = QDir(exportFolder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("CON_file.preset"), QStringLiteral("Lead (1).preset"),
                                  QStringLiteral("Lead.preset")}));
    EXPECT_EQ(readAll(QDir(exportFolder).filePath(QStringLiteral("Lead.preset"))), documents[0]);
    EXPECT_EQ(readAll(QDir(exportFolder).filePath(QStringLiteral("Lead (1).preset"))), documents[1]);
    EXPECT_EQ(readAll(QDir(exportFolder).filePath(QStringLiteral("CON_file.preset"))), documents[2]);

    // Back in: the device receives each file's bytes and stores them in empty slots 11 to 13.
    QList<QUrl> urls;
    // The files are named in the order of the documents, not in the sorted order above, so the
    // imported list can be compared with the documents directly.
    for (const QString& name : {QStringLiteral("Lead.preset"), QStringLiteral("Lead (1).preset"),
                                QStringLiteral("CON_file.preset")}) {
        urls.append(QUrl::fromLocalFile(QDir(exportFolder).filePath(name)));
    }
    presets->importPresets(urls);
    for (std::size_t i = 0; i < static_cast<std::size_t>(urls.size()); ++i) {
        // Waiting for exactly i + 1 documents shows that the next file is not sent before the
        // answer to the last one. The answers report slots 11, 12 and 13.
        ASSERT_TRUE(QTest::qWaitFor([&] { return importedDocuments().size() == i + 1; }, kTimeoutMs)) << i;
        tap.sendToSdk(PresetMessageHelper::getImportPresetResponse(
            zorv::test::compressed(importedDocuments().back()), zorv::PresetListType::UserPresets,
            static_cast<unsigned>(11 + i)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presets->isImportInProgress(); }, kTimeoutMs));
    EXPECT_EQ(importedDocuments(), documents);
    // The last stored preset is loaded.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Slot 13 is 11 + 2, the answer to the third file.
            return tap.count([](const QuarneMessageZQV& m) {
                       return m.has_presetmessage() && m.presetmessage().has_loadpreset() &&
                              m.presetmessage().loadpreset().presetslot() == 13;
                   }) == 1;
        },
        kTimeoutMs));
    // The count is 3 and not 6: the import starts a count of its own after the export.
    EXPECT_EQ(presets->getPresetsProcessed(), 3);
    EXPECT_TRUE(heldNotices().empty());
}

// THREADED: the workers wait on answers that never come.
TEST_F(TransferBridgeTest, ADeviceThatStopsAnsweringEndsExportAndImportWithANotice)
{
    // Long enough for the answered request's round trip on a busy machine; the unanswered ones wait it out.
    presets = std::make_unique<PresetsManager>(manager.get(), &selector, 2s);
    connectWithUserList();
    presets->exportPresets(Selection::My, {1, 2, 3}, QUrl::fromLocalFile(folder.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count([](auto& m) { return isExport(m, 1); }) == 1; }, kTimeoutMs));
    tap.sendToSdk(PresetMessageHelper::getExportPresetResponse(zorv::test::compressed("{}"),
                                                                zorv::PresetListType::UserPresets, 1));
    // Slot 1 was answered, slot 2 is not. The worker waits its two seconds for slot 2 and gives
    // up, so one preset is processed and slot 3 is never requested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presets->isExportInProgress(); }, kTimeoutMs));
    EXPECT_EQ(heldNotices(), Strings{"Export Failed. Please Try Again."});
    EXPECT_EQ(presets->getPresetsProcessed(), 1);
    EXPECT_EQ(tap.count([](auto& m) { return isExport(m, 3); }), 0u);
    // Removes the export's notice, so the check after the import sees that of the import alone.
    clearNotices();

    const QString first = writeFile(QStringLiteral("a.preset"), "{\"a\":1}");
    const QString second = writeFile(QStringLiteral("b.preset"), "{\"b\":2}");
    const QString third = writeFile(QStringLiteral("c.preset"), "{\"c\":3}");
    presets->importPresets({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)});
    // The flag is set by the call itself, before the event loop runs, so the wait for its end
    // below cannot succeed too early.
    ASSERT_TRUE(presets->isImportInProgress());
    ASSERT_TRUE(QTest::qWaitFor([&] { return importedDocuments().size() == 1; }, kTimeoutMs));
    tap.sendToSdk(PresetMessageHelper::getImportPresetResponse(zorv::test::compressed("{\"a\":1}"),
                                                                zorv::PresetListType::UserPresets, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presets->isImportInProgress(); }, kTimeoutMs));
    EXPECT_EQ(heldNotices(), Strings{"Preset Not Imported. Please Check The File And Try Again."});
    // The second file was sent and got no answer; the third stayed behind. The list is checked
    // after the import has ended, so it is final.
    EXPECT_EQ(importedDocuments(), (Strings{"{\"a\":1}", "{\"b\":2}"}));
    // The workers have left: the manager goes at once, with nothing in flight.
    presets.reset();
}

TEST_F(TransferBridgeTest, ImpulseResponsesGoThroughTheConverterAndAFullDeviceTakesNone)
{
    // The model is created before the connection, so it is subscribed by the time the first report
    // arrives.
    irs = std::make_unique<UserIRs>(manager.get());
    connectSimulated();
    tap.sendToSdk(UserIRMessageHelper::getUserIRListResponse({}));

    const std::vector<uint8_t> wav = zorv::floatWavFile(48000, 2, decay());
    const QString wavPath = writeFile(QStringLiteral("Room.wav"),
                                      QByteArray(reinterpret_cast<const char*>(wav.data()), static_cast<int>(wav.size())));
    // An ending in capitals and a second format: the file must be accepted by its name and then
    // read by the converter.
    const QString aifPath = folder.filePath(QStringLiteral("Hall.AIF"));
    {
        // libsndfile needs the rate, the channels and the format filled in before it opens a file
        // for writing; the other fields start at zero.
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
        SNDFILE* out = sf_open(aifPath.toLocal8Bit().constData(), SFM_WRITE, &info);
        ASSERT_NE(out, nullptr);
        const std::vector<float> samples = decay();
        // This call counts frames, not samples. With one channel the two are equal, here 256.
        sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
        // Closing completes the header of the file, so it has to happen before the import reads
        // it.
        sf_close(out);
    }
    // The name passes as audio, the content does not, so the refusal has to come from the
    // conversion.
    const QString textPath = writeFile(QStringLiteral("Notes.wav"), "these are words, not samples");

    irs->import({QUrl::fromLocalFile(wavPath), QUrl::fromLocalFile(aifPath), QUrl::fromLocalFile(textPath)});
    for (const std::string name : {"Room", "Hall"}) {
        // rfind() with position 0 tests for a prefix: "Room converted" starts with "Room". The
        // wait ends when the newest request is for this file, and the answer then lets the import
        // go on to the next.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !addedIRs().empty() && addedIRs().back().rfind(name, 0) == 0; },
                                    kTimeoutMs))
            << name;
        tap.sendToSdk(UserIRMessageHelper::getUserIRAdded(name));
    }
    // The SDK refuses the third file itself; the import ends with the unsupported-file notice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !irs->model()->getIsLoading(); }, kTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heldNotices().empty(); }, kTimeoutMs));
    EXPECT_EQ(heldNotices(),
              Strings{"Unsupported IR Files Not Imported. See Owner's Manual for IR Specifications"});
    EXPECT_EQ(addedIRs(), (Strings{"Room converted", "Hall converted"}));
    EXPECT_EQ(irs->model()->rowCount(), 2);
    // The refused file counts as dealt with, so three are loaded although two were sent and two
    // are listed.
    EXPECT_EQ(irs->model()->getLoadedItemsCount(), 3);
    clearNotices();

    // A device holding 256 impulse responses takes no more.
    tap.sendToSdk(UserIRMessageHelper::getUserIRListResponse(std::vector<zorv::UserIRListEntry>(256, {"ir", true})));
    // The limit check works on the model's list, so the 256 entries have to arrive before the
    // import is tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return irs->model()->rowCount() == 256; }, kTimeoutMs));
    irs->import({QUrl::fromLocalFile(wavPath)});
    EXPECT_EQ(heldNotices(), Strings{"IR Limit Reached"});
    EXPECT_FALSE(irs->model()->getIsLoading());
    // Gives a request sent by mistake time to reach the tap; the two are those of the first
    // import.
    QTest::qWait(50);
    EXPECT_EQ(addedIRs().size(), 2u);
}

} // namespace
