/*
 * Drives the device model from the outside, as the views and the device bridge would. Properties
 * are read by name and commands invoked through Qt's meta-object system, while signal spies and
 * recording lambdas catch what the model emits, the lambdas also keeping the order. The bridge's
 * answers are played by calling the model's slots, by emitting the model's own signals or through
 * StandInBridge. Notices land in a mailbox shared between tests, so a test that posts one relies
 * on it being withdrawn afterwards.
 */
#include "settings/DeviceUiModel.h"

#include "RecordingUpdateManager.h"
#include "log/testing/LogCapture.h"
#include "notifications/testing/HeldNotices.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/tests/FakeNodeInfoProvider.h"
#include "signal-chain/tests/RecordingBlockPresetManager.h"

#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Stands in for the device bridge's event signals, wired to the model the way the composition root does.
class StandInBridge : public QObject
{
    Q_OBJECT

signals:
    // The test connects these signals queued, which stores copies of the arguments until delivery,
    // so each argument type has to be known to Qt's meta-type system.
    void currentPresetInfoChanged(QString presetName, bool isFavorite, bool isDirty);
    void presetMoved(uint oldSlot, uint newSlot);
    void presetLoaded(LoadedPresetInfo loadedPresetInfo);
    void restoreSuccess();
    void localRestoreFailed();
};

namespace {

// These must match the wording of the held notices exactly; a changed text in the mailbox has to
// be changed here as well.
const std::string kBackupFailedText = "Backup Failed. Please Try Again.";
const std::string kRestoreFailedText = "Restore Failed. Please Try Again.";
const std::string kRestoreSuccessfulText = "Restore Successful";

// Sets only the tab and the slot. The other fields keep their defaults, so two calls with the same
// arguments give equal values, which the comparisons below rely on.
LoadedPresetInfo loadedFrom(zorv::TabType tab, uint32_t slot = 1)
{
    LoadedPresetInfo info;
    info.tab = tab;
    info.presetSlot = slot;
    return info;
}

class DeviceUiModelTest : public ::testing::Test
{
protected:
    DeviceUiModelTest() : model(std::make_unique<DeviceUiModel>(assets, nodeInfo, &blockPresets, &updates)) {}

    ~DeviceUiModelTest() override
    {
        // Every notice of this model shares one tag set: withdraw it for the next test.
        mailbox().dispose(MailboxEventType::BackupFailed);
    }

    AssetsProvider assets{std::nullopt};
    FakeNodeInfoProvider nodeInfo;
    RecordingBlockPresetManager blockPresets;
    RecordingUpdateManager updates;
    // Declared last so that it is built after the fakes it receives and destroyed before them.
    std::unique_ptr<DeviceUiModel> model;
};

TEST_F(DeviceUiModelTest, StartsDisconnectedWithNothingLoadedAndKeepsItsLoaderFromTheViews)
{
    EXPECT_FALSE(model->property("isConnected").toBool());
    EXPECT_TRUE(model->property("firmwareVersion").toString().isEmpty());
    EXPECT_FALSE(model->property("isFirmwareUpdateRequested").toBool());
    EXPECT_FALSE(model->property("isAuditioning").toBool());
    EXPECT_FALSE(model->property("isFactoryPresetLoaded").toBool());
    EXPECT_FALSE(model->property("isSongPresetLoaded").toBool());
    EXPECT_FALSE(model->property("screenshotsEnabled").toBool());
    EXPECT_EQ(model->parent(), nullptr);

    auto* loader = model->property("categoryNodesLoader").value<CategoryNodesLoader*>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader, model->getCategoryNodesLoader());
    EXPECT_EQ(loader->parent(), model.get());
    // The views can reach the loader through a property, so besides having the model as its parent
    // it is marked as belonging to C++, which keeps the QML engine from deleting it.
    EXPECT_EQ(QQmlEngine::objectOwnership(loader), QQmlEngine::CppOwnership);
}

TEST_F(DeviceUiModelTest, ConnectionStateAndConnectCommandsFollowOnlyRealChanges)
{
    QSignalSpy connectedChanged(model.get(), &DeviceUiModel::isConnectedChanged);
    QSignalSpy connectCommand(model.get(), &DeviceUiModel::connect);
    QSignalSpy disconnectCommand(model.get(), &DeviceUiModel::disconnect);

    // The model starts out disconnected, so this report is no change and is not announced, and a
    // disconnect command has nothing to end.
    model->onDeviceConnectedChanged(false);
    model->onDisconnect();
    EXPECT_EQ(connectedChanged.count(), 0);
    EXPECT_EQ(disconnectCommand.count(), 0);
    model->onConnect();
    EXPECT_EQ(connectCommand.count(), 1);

    model->onDeviceConnectedChanged(true);
    // The repeated report must be swallowed: after two reports of true the spy holds one emission.
    model->onDeviceConnectedChanged(true);
    ASSERT_EQ(connectedChanged.count(), 1);
    EXPECT_TRUE(connectedChanged.at(0).at(0).toBool());
    EXPECT_TRUE(model->property("isConnected").toBool());
    // Once connected, a further connect command is not passed on, so the count stays at 1, while a
    // disconnect command now goes through.
    model->onConnect();
    EXPECT_EQ(connectCommand.count(), 1);
    model->onDisconnect();
    EXPECT_EQ(disconnectCommand.count(), 1);

    model->onDeviceConnectedChanged(false);
    ASSERT_EQ(connectedChanged.count(), 2);
    EXPECT_FALSE(connectedChanged.at(1).at(0).toBool());
}

TEST_F(DeviceUiModelTest, FirmwareVersionIsAnnouncedForEveryReportAndReadAsUtf8)
{
    QSignalSpy changed(model.get(), &DeviceUiModel::currentFirmwareVersionChanged);

    model->onSystemFirmwareVersionReceived("1.8.2");
    // The same version twice still gives two announcements, in contrast to the connection state,
    // where a repeated report is silent.
    model->onSystemFirmwareVersionReceived("1.8.2");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(model->property("firmwareVersion").toString(), QStringLiteral("1.8.2"));

    // The two escaped bytes form one Greek letter in UTF-8. Read as Latin-1 they would become two
    // characters, and the comparison would fail.
    model->onSystemFirmwareVersionReceived("2.0 \xce\xb2");
    EXPECT_EQ(model->firmwareVersion(), QString::fromUtf8("2.0 \xce\xb2"));
}

TEST_F(DeviceUiModelTest, EveryDeviceUpdateRequestIsAnnouncedAndTheFlagStaysSet)
{
    // Constructing the model is enough to subscribe it, once and with itself as the receiver.
    ASSERT_EQ(updates.subscribers().size(), 1U);
    EXPECT_EQ(updates.subscribers().front().first, model.get());
    QSignalSpy requested(model.get(), &DeviceUiModel::isFirmwareUpdateRequestedChanged);

    updates.deviceRequestsUpdate();
    // Delivered queued, as from the bridge.
    EXPECT_EQ(requested.count(), 0);
    // The signal arrives only when the event loop runs, which wait() does. It returns true only if
    // the signal comes before the timeout, so the second wait below also proves that a repeated
    // request is announced although the flag is already set.
    ASSERT_TRUE(requested.wait());
    EXPECT_TRUE(model->property("isFirmwareUpdateRequested").toBool());

    updates.deviceRequestsUpdate();
    ASSERT_TRUE(requested.wait());
    EXPECT_EQ(requested.count(), 2);
    EXPECT_TRUE(model->isFirmwareUpdateRequested());
}

TEST_F(DeviceUiModelTest, FirmwareUpdateCommandsReachTheBridgeAndItsFailuresStayInside)
{
    // invokeMethod returns true only when the method is known to the meta-object system, so this
    // also checks that QML can call it.
    EXPECT_TRUE(QMetaObject::invokeMethod(model.get(), "requestFirmwareUpdate"));
    EXPECT_TRUE(QMetaObject::invokeMethod(model.get(), "notifyReadyForFirmwareUpdate"));
    EXPECT_EQ(updates.requests, QStringList({QStringLiteral("requestFirmwareUpdate()"),
                                             QStringLiteral("notifyReadyForFirmwareUpdate()")}));

    // From here on the update manager fails each request. The model has to catch that and log it,
    // since Qt does not support exceptions passing through its signal and slot machinery; two
    // commands give two lines.
    updates.failRequests = true;
    LogCapture log;
    EXPECT_NO_THROW(QMetaObject::invokeMethod(model.get(), "requestFirmwareUpdate"));
    EXPECT_NO_THROW(QMetaObject::invokeMethod(model.get(), "notifyReadyForFirmwareUpdate"));
    EXPECT_EQ(log.linesContaining("device gone"), 2);
}

TEST_F(DeviceUiModelTest, ScreenshotWithoutAWindowIsOnlyLogged)
{
    LogCapture log;
    // No window exists in this test, so the capture cannot succeed; the command has to end in one
    // log line and not in an exception.
    EXPECT_NO_THROW(QMetaObject::invokeMethod(model.get(), "tryCaptureScreenshot"));
    EXPECT_EQ(log.linesContaining("Screenshot capturing failed"), 1);
}

TEST_F(DeviceUiModelTest, ProductProfileRebuildsTheBlockLibrary)
{
    // A repeated profile is not treated as old news: each one asks for the presets of all blocks
    // again.
    model->onProductProfileReceived();
    model->onProductProfileReceived();
    EXPECT_EQ(blockPresets.requests, QStringList({QStringLiteral("requestPresetsForAllBlocks()"),
                                                  QStringLiteral("requestPresetsForAllBlocks()")}));
}

TEST(DeviceUiModelPresetKind, ChangesOfKindAreAnnouncedBeforeEveryLoad)
{
    using Tab = zorv::TabType;
    // One load after another: the tab loaded first, the tab loaded next, the signals expected from
    // the second load in their order, and the three flags as they stand afterwards.
    struct Case
    {
        const char* name;
        Tab from;
        Tab to;
        std::vector<std::string> emitted;
        bool factory;
        bool auditioning;
        bool song;
    };
    // In the two rows that pass from one kind to another, the kind being left is announced first:
    // factory to audition gives factory(false), auditioning(true), then presetLoaded. Setlists and
    // FavoritePresets belong to none of the three kinds, so a setlist song clears the song flag
    // and sets no other.
    const std::vector<Case> cases = {
        {"user to factory",
         Tab::UserPresets,
         Tab::FactoryPresets,
         {"factory(true)", "presetLoaded"},
         true,
         false,
         false},
        {"factory to factory",
         Tab::FactoryPresets,
         Tab::FactoryPresets,
         {"presetLoaded"},
         true,
         false,
         false},
        {"audition to song",
         Tab::CloudPresets,
         Tab::Songs,
         {"auditioning(false)", "song(true)", "presetLoaded"},
         false,
         false,
         true},
        {"factory to audition",
         Tab::FactoryPresets,
         Tab::CloudPresets,
         {"factory(false)", "auditioning(true)", "presetLoaded"},
         false,
         true,
         false},
        {"song to setlist song",
         Tab::Songs,
         Tab::Setlists,
         {"song(false)", "presetLoaded"},
         false,
         false,
         false},
        {"nothing to favourite", Tab::NotSet, Tab::FavoritePresets, {"presetLoaded"}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetsProvider assets{std::nullopt};
        FakeNodeInfoProvider nodeInfo;
        RecordingUpdateManager updates;
        // A new model for each row, so no flag carries over. It also shows that the model takes
        // presets without a block preset manager.
        DeviceUiModel model(assets, nodeInfo, nullptr, &updates);
        // NotSet stands for no earlier load, which leaves the model in its initial state.
        if (c.from != Tab::NotSet) {
            model.onPresetLoaded(loadedFrom(c.from));
        }
        // The recorders are connected after the first load, so the list holds only what the second
        // load emits.
        std::vector<std::string> emitted;
        QObject::connect(&model, &DeviceUiModel::isFactoryPresetLoadedChanged,
                         [&](bool on) { emitted.push_back(on ? "factory(true)" : "factory(false)"); });
        QObject::connect(&model, &DeviceUiModel::isAuditioningChanged, [&](bool on) {
            emitted.push_back(on ? "auditioning(true)" : "auditioning(false)");
        });
        QObject::connect(&model, &DeviceUiModel::isSongPresetLoadedChanged,
                         [&](bool on) { emitted.push_back(on ? "song(true)" : "song(false)"); });
        std::vector<LoadedPresetInfo> loads;
        QObject::connect(&model, &DeviceUiModel::presetLoaded, [&](const LoadedPresetInfo& info) {
            emitted.push_back("presetLoaded");
            loads.push_back(info);
        });

        // Slot 7 differs from the default slot 1 of the first load, so passing on the wrong load
        // would show in the comparison.
        const LoadedPresetInfo info = loadedFrom(c.to, 7);
        model.onPresetLoaded(info);

        EXPECT_EQ(emitted, c.emitted);
        ASSERT_EQ(loads.size(), 1U);
        EXPECT_EQ(loads.front(), info);
        EXPECT_EQ(model.property("isFactoryPresetLoaded").toBool(), c.factory);
        EXPECT_EQ(model.property("isAuditioning").toBool(), c.auditioning);
        EXPECT_EQ(model.property("isSongPresetLoaded").toBool(), c.song);
    }
}

TEST(DeviceUiModelFirmwareRequirement, BuiltInRequirementIsOneDotEight)
{
    AssetsProvider assets{std::nullopt};
    FakeNodeInfoProvider nodeInfo;
    DeviceUiModel model(assets, nodeInfo, nullptr, nullptr);
    EXPECT_EQ(model.property("requiredFirmwareVersion").toString(), QStringLiteral("1.8"));
    // Reading the built-in document directly must agree with the property, which ties the path
    // constant to the value the views see.
    EXPECT_EQ(DeviceUiModel::readFirmwareRequirement(DeviceUiModel::kFirmwareRequirementPath),
              QStringLiteral("1.8"));
}

TEST(DeviceUiModelFirmwareRequirement, DocumentsWithoutTheNumbersReadAsZero)
{
    struct Case
    {
        const char* content;
        const char* version;
    };
    // Each number falls back to 0 by itself: a document with only "major" set to 2 reads as 2.0.
    // Values of another type are not converted, so the text "1" and true both count as 0, as does
    // anything that is not a JSON object.
    const std::vector<Case> cases = {
        {R"({"major": 2, "minor": 11})", "2.11"},
        {R"({"major": 2})", "2.0"},
        {R"({"major": "1", "minor": true})", "0.0"},
        {R"([1, 8])", "0.0"},
        {"not json", "0.0"},
        {"", "0.0"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("requirement.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        QFile file(path);
        // All rows share one path, so the file is cut to nothing first; otherwise the tail of a
        // longer earlier document would remain behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closing flushes the content to disk before the model opens the same path.
        file.close();
        EXPECT_EQ(DeviceUiModel::readFirmwareRequirement(path), QString::fromLatin1(c.version));
    }
}

TEST(DeviceUiModelFirmwareRequirement, UnreadableDocumentIsLoggedAndReadsEmpty)
{
    LogCapture log;
    // A document that cannot be opened gives an empty text, which keeps it apart from a readable
    // one without usable numbers, which gives 0.0.
    EXPECT_TRUE(
        DeviceUiModel::readFirmwareRequirement(QStringLiteral(":/no_such_requirement.json")).isEmpty());
    const std::vector<LogCapture::Line> lines = log.take();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front(),
              (LogCapture::Line{spdlog::level::critical,
                                "Cannot read the file with firmware version requirements", "Generic"}));
}

TEST_F(DeviceUiModelTest, BridgeEventsAreReEmittedWithTheirArguments)
{
    StandInBridge bridge;
    QObject::connect(&bridge, &StandInBridge::currentPresetInfoChanged, model.get(),
                     &DeviceUiModel::currentPresetInfoChanged, Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::presetMoved, model.get(), &DeviceUiModel::presetMoved,
                     Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::presetLoaded, model.get(), &DeviceUiModel::onPresetLoaded,
                     Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::restoreSuccess, model.get(), &DeviceUiModel::restoreFinished,
                     Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::localRestoreFailed, model.get(), &DeviceUiModel::restoreFailed,
                     Qt::QueuedConnection);
    QSignalSpy info(model.get(), &DeviceUiModel::currentPresetInfoChanged);
    QSignalSpy moved(model.get(), &DeviceUiModel::presetMoved);
    QSignalSpy finished(model.get(), &DeviceUiModel::restoreFinished);
    QSignalSpy failed(model.get(), &DeviceUiModel::restoreFailed);
    std::vector<LoadedPresetInfo> loads;
    QObject::connect(model.get(), &DeviceUiModel::presetLoaded,
                     [&loads](const LoadedPresetInfo& info) { loads.push_back(info); });

    emit bridge.currentPresetInfoChanged(QStringLiteral("Clean"), true, false);
    emit bridge.presetMoved(3, 9);
    emit bridge.presetLoaded(loadedFrom(zorv::TabType::Songs, 4));
    emit bridge.restoreSuccess();
    emit bridge.localRestoreFailed();

    // Queued events for one receiver are delivered in the order they were posted. The failure was
    // emitted last, so once it arrives the four others have arrived too, and a single wait is
    // enough.
    ASSERT_TRUE(failed.wait());
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0), (QList<QVariant>{QStringLiteral("Clean"), true, false}));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0), (QList<QVariant>{3U, 9U}));
    EXPECT_EQ(loads, std::vector<LoadedPresetInfo>{loadedFrom(zorv::TabType::Songs, 4)});
    // The load passes through the onPresetLoaded slot and not straight from signal to signal, so
    // it also has to set the flag for its tab.
    EXPECT_TRUE(model->isSongPresetLoaded());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(DeviceUiModelTest, BackupRequestsAskTheDeviceAndTakeItsFirstAnswer)
{
    std::vector<std::string> emitted;
    QObject::connect(model.get(), &DeviceUiModel::backupStarted,
                     [&emitted] { emitted.push_back("backupStarted"); });
    QObject::connect(model.get(), &DeviceUiModel::requestBackup,
                     [&emitted] { emitted.push_back("requestBackup"); });
    CloudBackupRequest first(QStringLiteral("one"));
    CloudBackupRequest second(QStringLiteral("two"));
    QSignalSpy firstFilled(&first, &CloudBackupRestoreRequest::dataChanged);
    QSignalSpy secondFilled(&second, &CloudBackupRestoreRequest::dataChanged);

    EXPECT_TRUE(
        QMetaObject::invokeMethod(model.get(), "executeBackupRequest", Q_ARG(CloudBackupRequest*, &first)));
    // The first request is still waiting here. The second one is neither held back nor merged, so
    // the device is asked again, as the doubled sequence below shows.
    model->executeBackupRequest(&second);
    EXPECT_EQ(emitted,
              (std::vector<std::string>{"backupStarted", "requestBackup", "backupStarted", "requestBackup"}));

    // The length is given because the data contains a zero byte: built from the bare literal, the
    // string would end after one byte instead of eight.
    const std::string backup("\x01\0backup", 8);
    // One answer fills both waiting requests, after which none is left waiting. That is why the
    // later failure posts no notice.
    emit model->backupRequestSuccess(backup);
    // A later answer, or a later failure, belongs to no waiting request.
    emit model->backupRequestSuccess("later");
    emit model->backupFailed();

    ASSERT_EQ(firstFilled.count(), 1);
    ASSERT_EQ(secondFilled.count(), 1);
    EXPECT_EQ(first.data(), QByteArray(backup.data(), 8));
    EXPECT_EQ(second.data(), QByteArray(backup.data(), 8));
    EXPECT_TRUE(heldNotices().empty());
}

TEST_F(DeviceUiModelTest, FailedBackupPostsItsNoticeAndLeavesTheRequestEmpty)
{
    CloudBackupRequest request(QStringLiteral("one"));
    QSignalSpy filled(&request, &CloudBackupRestoreRequest::dataChanged);
    model->executeBackupRequest(&request);

    emit model->backupFailed();
    // The failure has already ended the wait, so a success that follows must not fill the request
    // any more.
    emit model->backupRequestSuccess("too late");

    EXPECT_EQ(filled.count(), 0);
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kBackupFailedText});
}

TEST_F(DeviceUiModelTest, BackupRequestGoneBeforeTheAnswerOrMissingIsHarmless)
{
    QSignalSpy asked(model.get(), &DeviceUiModel::requestBackup);
    auto request = std::make_unique<CloudBackupRequest>(QStringLiteral("dropped by the views"));
    model->executeBackupRequest(request.get());
    // The views may drop a request while the device is still working. The answer then finds no
    // request and must not touch the destroyed one.
    request.reset();
    EXPECT_NO_THROW(emit model->backupRequestSuccess("data"));

    EXPECT_NO_THROW(
        QMetaObject::invokeMethod(model.get(), "executeBackupRequest", Q_ARG(CloudBackupRequest*, nullptr)));
    // The count covers both calls: the dropped request asked the device once, and the null request
    // did not ask at all.
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(DeviceUiModelTest, RestoreRequestRestoresTheDeviceFromEachFillingAndPostsTheOutcome)
{
    std::vector<std::string> restored;
    QObject::connect(model.get(), &DeviceUiModel::requestRestore,
                     [&restored](const std::string& data) { restored.push_back(data); });

    CloudRestoreRequest* made = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(model.get(), "makeRestoreRequest",
                                          Q_RETURN_ARG(CloudRestoreRequest*, made), Q_ARG(int, 1700000000)));
    // The request comes without a parent, so whoever asked for it owns it; the pointer here
    // deletes it at the end of the test.
    const std::unique_ptr<CloudRestoreRequest> request(made);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->parent(), nullptr);
    EXPECT_EQ(request->timestamp(), 1700000000);
    EXPECT_TRUE(request->data().isEmpty());
    // Making the request sends nothing yet. It is the filling with data that starts the restore.
    EXPECT_TRUE(restored.empty());

    const QByteArray backup("\x02\0cloud", 7);
    request->setData(backup);
    EXPECT_EQ(restored, std::vector<std::string>{std::string(backup.constData(), 7)});
    emit model->restoreFinished();
    // The one restore under way was answered by the line before, so this failure belongs to
    // nothing and must not replace the success notice.
    emit model->restoreFailed();
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kRestoreSuccessfulText});
    mailbox().dispose(MailboxEventType::RestoreSuccessful);

    // The same bytes a second time still start a second restore: what counts is the filling, not a
    // change of content.
    request->setData(backup);
    EXPECT_EQ(restored.size(), 2U);
    emit model->restoreFailed();
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kRestoreFailedText});
}

TEST_F(DeviceUiModelTest, RestoreRequestOutlivingTheModelRestoresNothing)
{
    const std::unique_ptr<CloudRestoreRequest> request(model->makeRestoreRequest(5));
    // The request has no parent and so survives the model. Filling it afterwards must neither
    // reach the destroyed model nor post a notice.
    model.reset();
    EXPECT_NO_THROW(request->setData("late"));
    EXPECT_TRUE(heldNotices().empty());
}


TEST_F(DeviceUiModelTest, MissingCloudBackupNeverRestoresTheDevice)
{
    std::vector<std::string> restored;
    QObject::connect(model.get(), &DeviceUiModel::requestRestore,
                     [&restored](const std::string& data) { restored.push_back(data); });
    const std::unique_ptr<CloudRestoreRequest> request(model->makeRestoreRequest(7));

    LogCapture log;
    // Empty data stands for a backup that could not be had. It must not go to the device as a
    // restore; the user gets the failure notice and the log gets one line.
    request->setData(QByteArray());

    EXPECT_TRUE(restored.empty());
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kRestoreFailedText});
    EXPECT_EQ(log.linesContaining("Cloud restore without backup data"), 1);
}

TEST_F(DeviceUiModelTest, EachRestoreAnswerGoesToTheRestoreThatAskedAndTheNewestOutcomeIsShown)
{
    const std::unique_ptr<CloudRestoreRequest> first(model->makeRestoreRequest(1));
    const std::unique_ptr<CloudRestoreRequest> second(model->makeRestoreRequest(2));
    // Both restores are under way before the first answer comes. The answers carry nothing that
    // names their restore, so they are counted off: two fillings take two answers.
    first->setData("one");
    second->setData("two");

    // The first answer belongs to the first restore only: the second still waits for its own.
    emit model->restoreFailed();
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kRestoreFailedText});

    // A success after a failure is shown, not refused because the failure is still held.
    emit model->restoreFinished();
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kRestoreSuccessfulText});

    // Both restores have their answer; a further one answers nothing.
    mailbox().dispose(MailboxEventType::RestoreSuccessful);
    emit model->restoreFailed();
    EXPECT_TRUE(heldNotices().empty());
}

} // namespace

#include "DeviceUiModelTest.moc"
