// The composition root as the editor builds it, over the simulated device that discovery falls back to
// when no USB device is attached: what it posts at start, the notices that follow the internet, the error
// reports and the order in which a loaded preset reaches the models.
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/Backend.h"
#include "composition/Startup.h"
#include "LoopbackServer.h"
#include "log/Sentry.h"
#include "log/testing/LogCapture.h"
#include "notifications/Envelope.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Application.h"
#include "shell/Singleton.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "zq_composition_backend_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        auto* created = new Application(argc, argv);
        // Tests run side by side, each in a process of its own: each keeps its own settings and data folder,
        // where the simulated device keeps its store and crash reporting its database.
        QCoreApplication::setOrganizationName(QStringLiteral("Quarne Musical Instruments Corporation"));
        QCoreApplication::setApplicationName(
            QStringLiteral("zq_composition_backend_tests-%1").arg(QCoreApplication::applicationPid()));
        return created;
    }();
    return *app;
}

template <typename Condition>
bool waitFor(Condition condition, int milliseconds = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// How many held notices belong to the event.
int heldNotices(MailboxEventType::Value type)
{
    auto const tags = SnackbarMessageMailboxBackend::Event(type).tags();
    int count = 0;
    for (auto const& envelope : Singleton<SnackbarMessageMailboxBackend>::getInstance().envelopes()) {
        if (envelope->tags() == tags)
            ++count;
    }
    return count;
}

class BackendTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        application();
        cloudtesting::writeSettings(cloudtesting::unreachableConfig());
        registerMetaTypes();
    }

    void SetUp() override { mBackend = std::make_unique<Backend>(std::nullopt); }

    void TearDown() override { mBackend.reset(); }

    bool waitForSyncedPresets()
    {
        auto* device = mBackend->getDeviceUiModel();
        auto* selector = mBackend->getPresetListSelector();
        return waitFor([&] {
            return device->property("isConnected").toBool() && selector->getPresetsList(Selection::My).size() > 1;
        });
    }

    std::unique_ptr<Backend> mBackend;
};

TEST_F(BackendTest, PostsTheStartNoticesAndTheNoInternetNoticeFollowsConnectivity)
{
    for (auto type : {MailboxEventType::NewUploads, MailboxEventType::FootswitchPresetsModeInfo,
                      MailboxEventType::FootswitchEffectsModeInfo, MailboxEventType::IRImportFiles}) {
        EXPECT_EQ(heldNotices(type), 1) << type;
    }
    // The client reports no connectivity until its first check has answered (here it never answers).
    ASSERT_FALSE(mBackend->getCloudClient()->isInternetConnected());
    EXPECT_EQ(heldNotices(MailboxEventType::NoInternet), 1);

    auto* cloud = mBackend->getCloudClient();
    emit cloud->isInternetConnectedChanged(true);
    EXPECT_EQ(heldNotices(MailboxEventType::NoInternet), 0);
    emit cloud->isInternetConnectedChanged(false);
    EXPECT_EQ(heldNotices(MailboxEventType::NoInternet), 1);
    emit cloud->isInternetConnectedChanged(true);
    EXPECT_EQ(heldNotices(MailboxEventType::NoInternet), 0);
}

TEST_F(BackendTest, ErrorReportsHaveTwoDifferentShortIdentifiersAndAreSent)
{
    Sentry::init(Sentry::AppVersionData{"0.0.0", "1"}, "production");
    auto const first = mBackend->generateErrorReport();
    auto const second = mBackend->generateErrorReport();
    Sentry::close();

    QRegularExpression const shortId(QStringLiteral("^[0-9a-f]{8}$"));
    EXPECT_TRUE(shortId.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(shortId.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);

    // Each report reaches the local report database with its text.
    auto const database = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                          QStringLiteral("/sentry-database");
    QByteArray stored;
    for (QDirIterator files(database, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    for (auto const& id : {first, second})
        EXPECT_TRUE(stored.contains(("Error report " + id).toUtf8())) << id.toStdString();
}

// "Report a problem" says what became of the report, never "sent" for a report that went nowhere: stored
// on this computer without a crash-report address; with one (the loopback service the crash-report tests
// use), sent once the service took it, kept when it could not take it now, and refused when it never will.
TEST_F(BackendTest, TheProblemReportSaysWhatBecameOfTheReport)
{
    auto const reportsFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                               QStringLiteral("/sentry-database/reports");
    auto const reportsWithText = [&](QString const& id) {
        int found = 0;
        for (QDirIterator files(reportsFolder, {QStringLiteral("*.json")}, QDir::Files); files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(("Error report " + id).toUtf8()))
                ++found;
        }
        return found;
    };
    ProblemReport* report = mBackend->getProblemReport();
    EXPECT_EQ(report->state(), QString());

    Sentry::init(Sentry::AppVersionData{"0.0.0", "1"}, "production", "");
    QString id = mBackend->generateErrorReport();
    // Written on the crash reporter's thread: the window is told once it is.
    EXPECT_EQ(report->state(), QStringLiteral("storing"));
    QTRY_COMPARE_WITH_TIMEOUT(report->state(), QStringLiteral("stored"), 20000);
    EXPECT_EQ(report->reportId(), id);
    EXPECT_EQ(report->folder(), reportsFolder);
    EXPECT_EQ(reportsWithText(id), 1);
    Sentry::close();

    struct Case
    {
        char const* what;
        int status;
        char const* state;
        int left; // reports of the case still in the folder afterwards
    };
    Case const cases[] = {
        {"taken", 200, "sent", 0},
        {"down for now", 503, "kept", 1},
        {"refused for good", 400, "refused", 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer ingest;
        int const status = c.status;
        ingest.route("POST", "/api/3/envelope/", [status](LoopbackServer::Request const&) {
            return LoopbackServer::json("{}", status);
        });
        std::string const address = "http://0123456789abcdef@" + ingest.baseUrl().mid(7).toStdString() + "/3";
        Sentry::init(Sentry::AppVersionData{"0.0.0", "1"}, "production", address);
        // What earlier starts left goes first; this case is about its own report only.
        QTRY_VERIFY_WITH_TIMEOUT(!Sentry::isDelivering(), 20000);
        id = mBackend->generateErrorReport();
        EXPECT_EQ(report->state(), QStringLiteral("storing"));
        QTRY_COMPARE_WITH_TIMEOUT(report->state(), QString::fromLatin1(c.state), 20000);
        EXPECT_EQ(reportsWithText(id), c.left);
        bool reached = false;
        for (auto const& request : ingest.requests())
            reached = reached || request.body.contains(("Error report " + id).toUtf8());
        EXPECT_TRUE(reached);
        Sentry::close();
    }
}

// The device connected last time is looked for at start; being the one the start-up connection is already
// under way to, it is connected once, and the device list does not stay "connecting".
TEST_F(BackendTest, TheLastConnectedDeviceIsReconnectedAtStartWithOneAttempt)
{
    mBackend.reset();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("lastConnectedDevice"), true);
        settings.setValue(QStringLiteral("lastConnectedDevice/transportType"), 3);
        settings.setValue(QStringLiteral("lastConnectedDevice/id"), 0);
        settings.setValue(QStringLiteral("lastConnectedDevice/address"), QString());
        settings.setValue(QStringLiteral("lastConnectedDevice/deviceName"), QStringLiteral("Simulated Vexa"));
    }
    LogCapture log;
    mBackend = std::make_unique<Backend>(std::nullopt);
    auto* devices = mBackend->getDeviceManager();
    EXPECT_TRUE(devices->autoconnectionInProgress());
    ASSERT_TRUE(waitFor([&] {
        return mBackend->getDeviceUiModel()->property("isConnected").toBool() && !devices->connectionInProgress() &&
               !devices->autoconnectionInProgress();
    }));
    EXPECT_TRUE(devices->isLastConnectedDeviceConnected());
    EXPECT_EQ(log.linesContaining("Trying to establish connection with the device: "), 1);
    EXPECT_EQ(heldNotices(MailboxEventType::ConnectionUnsuccessful), 0);
    QSettings().remove(QStringLiteral("lastConnectedDevice"));
}

// A loaded preset reaches the chain model, then the list navigator, then everything the views connect
// later.
TEST_F(BackendTest, ALoadedPresetReachesTheChainBeforeTheNavigator)
{
    ASSERT_TRUE(waitForSyncedPresets());
    auto* device = mBackend->getDeviceUiModel();
    auto* chain = mBackend->getSignalChainUiModel();
    auto* navigator = mBackend->getPresetNavigator();
    // A user preset other than the current one, with a name of its own.
    auto const presets = mBackend->getPresetListSelector()->getPresetsList(Selection::My);
    auto const current = chain->property("presetName").toString();
    auto const other = std::find_if(presets.begin(), presets.end(), [&](PresetListExchangeInfo const& entry) {
        return entry.displayIndex != navigator->currentDisplayIndex() && entry.name != current;
    });
    ASSERT_NE(other, presets.end());

    std::vector<std::string> reached;
    QObject context;
    QObject::connect(chain, &SignalChainUiModel::presetNameChanged, &context, [&] { reached.push_back("chain"); });
    QObject::connect(navigator, &PresetListNavigator::currentDisplayIndexChanged, &context,
                     [&] { reached.push_back("navigator"); });
    QObject::connect(device, &DeviceUiModel::presetLoaded, &context, [&] { reached.push_back("view"); });

    emit device->presetLoaded(
        LoadedPresetInfo::simple(zorv::TabType::UserPresets, static_cast<unsigned int>(other->displayIndex)));

    EXPECT_EQ(reached, (std::vector<std::string>{"chain", "navigator", "view"}));
    EXPECT_EQ(chain->property("presetName").toString(), other->name);
    EXPECT_EQ(navigator->currentDisplayIndex(), other->displayIndex);
}

// Counts the queued calls delivered to the object it watches.
class QueuedCallCounter : public QObject
{
public:
    explicit QueuedCallCounter(QObject* watched) : mWatched(watched) { watched->installEventFilter(this); }
    ~QueuedCallCounter() override { mWatched->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }

private:
    QObject* mWatched;
};

// The output mixer hears of the connection state only from the next pass of the event loop, unlike the
// other receivers of that signal.
TEST_F(BackendTest, TheMixerHearsOfTheConnectionOnePassLater)
{
    auto* device = mBackend->getDeviceUiModel();
    auto* mixer = mBackend->getGlobalSettingsUiModel()->outputMixerSettings();
    QCoreApplication::sendPostedEvents(mixer, QEvent::MetaCall);
    QueuedCallCounter calls(mixer);
    emit device->isConnectedChanged(true);
    EXPECT_EQ(calls.count, 0);
    QCoreApplication::sendPostedEvents(mixer, QEvent::MetaCall);
    EXPECT_GE(calls.count, 1);
}

} // namespace
