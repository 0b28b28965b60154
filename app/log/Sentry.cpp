#include "log/Sentry.h"

#include "crashreport/CrashReport.h"
#include "crashreport/Delivery.h"
#include "crashreport/upload/ReportUploader.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <cstdarg>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#ifndef ZQ_CRASHREPORT_DSN
#define ZQ_CRASHREPORT_DSN ""
#endif

namespace Sentry {

namespace {

constexpr char kReleasePrefix[] = "sarvit";
constexpr char kDatabaseFolder[] = "sentry-database";
constexpr std::size_t kMaxBreadcrumbs = 1000;
constexpr char kUserIdKey[] = "userId";
constexpr char kManualLogger[] = "manual";

// The reporter's level is not used: all of its lines are debug lines of the Infrastructure logger, the one
// logger whose warnings do not turn into breadcrumbs (which would feed the reporter its own diagnostics).
__attribute__((format(printf, 2, 0))) void sentryLogCallback(crashreport::Level, char const* message,
                                                             std::va_list arguments, void*)
{
    Logger::get().write(LogCategory::Infrastructure, spdlog::level::debug,
                        QString::vasprintf(message, arguments).toStdString());
}

// Made once per installation and never regenerated; a stored value is used whatever it holds.
std::string installationUserId()
{
    QSettings settings;
    QVariant const stored = settings.value(QLatin1String(kUserIdKey));
    if (stored.isNull()) {
        QString const id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        settings.setValue(QLatin1String(kUserIdKey), id);
        return id.toStdString();
    }
    return stored.toString().toStdString();
}

// The reporter's own thread, for its file work; made by init, ended by close. Declared ahead of the
// uploader, which builds on it, so that it outlives the uploader to the very end of the process.
std::unique_ptr<ReporterThread> gThread;
// Sends the database's reports when the build names a crash-report address; none: nothing leaves the machine.
std::unique_ptr<ReportUploader> gUploader;
std::filesystem::path gDatabase;
// Reports made on request whose delivery someone waits to hear of, by event id. GUI thread.
std::map<std::string, std::function<void(ReportOutcome)>> gAwaited;

void tellAwaited(QString const& id, ReportOutcome outcome)
{
    auto const found = gAwaited.find(id.toStdString());
    if (found == gAwaited.end()) {
        return;
    }
    auto const delivery = std::move(found->second);
    gAwaited.erase(found);
    if (delivery) {
        delivery(outcome);
    }
}

// Back on the GUI thread once a report made on request is written.
void onCaptured(std::string const& id, std::function<void(ReportOutcome)> outcome)
{
    if (id.empty()) {
        outcome(ReportOutcome::NotWritten);
    } else if (!gUploader) {
        outcome(ReportOutcome::Stored);
    } else {
        outcome(ReportOutcome::Sending);
        gAwaited[id] = std::move(outcome);
        gUploader->sendPending();
    }
}

void logInfrastructure(spdlog::level::level_enum level, QString const& text)
{
    Logger::get().write(LogCategory::Infrastructure, level, text.toStdString());
}

void startUploader(std::string const& address, std::filesystem::path const& database)
{
    gUploader.reset();
    if (address.empty()) {
        logInfrastructure(spdlog::level::debug,
                          QStringLiteral("No crash-report address is set: reports stay on this machine"));
        return;
    }
    std::optional<crashreport::Dsn> const dsn = crashreport::parseDsn(address);
    if (!dsn || !dsn->isSafeTransport()) {
        // Said once, at start, so that a wrong build setting is found; the address itself is not repeated.
        logInfrastructure(
            spdlog::level::warn,
            QStringLiteral("The crash-report address is not a usable HTTPS address: reports stay "
                           "on this machine"));
        return;
    }
    gUploader = std::make_unique<ReportUploader>(*dsn, database, ReportUploader::Limits{}, nullptr, gThread.get());
    QObject::connect(gUploader.get(), &ReportUploader::delivered, [](QString const& id) {
        logInfrastructure(spdlog::level::debug, QStringLiteral("Crash report %1 delivered").arg(id));
        tellAwaited(id, ReportOutcome::Sent);
    });
    QObject::connect(
        gUploader.get(), &ReportUploader::deferred, [](QString const& id, QString const& reason) {
            logInfrastructure(spdlog::level::debug,
                              QStringLiteral("Crash report %1 kept for a later start: %2").arg(id, reason));
            tellAwaited(id, ReportOutcome::Kept);
        });
    QObject::connect(
        gUploader.get(), &ReportUploader::discarded, [](QString const& id, QString const& reason) {
            logInfrastructure(spdlog::level::debug,
                              QStringLiteral("Crash report %1 removed unsent: %2").arg(id, reason));
            tellAwaited(id, ReportOutcome::Refused);
        });
    // Reports left by an earlier run (a crash among them) go first.
    gUploader->sendPending();
}

void sendReports()
{
    if (gUploader) {
        gUploader->sendPending();
    }
}

} // namespace

void init(AppVersionData const& version, std::string const& environment)
{
    init(version, environment, ZQ_CRASHREPORT_DSN);
}

void init(AppVersionData const& version, std::string const& environment, std::string const& uploadAddress)
{
    crashreport::Options options;
    options.logger = &sentryLogCallback;
    options.dsn = uploadAddress;
    options.release = std::string(kReleasePrefix) + "@" + version.version + "+" + version.build;
    options.environment = environment;
    options.databasePath = (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QLatin1Char('/') + QLatin1String(kDatabaseFolder))
                               .toStdString();
    options.maxBreadcrumbs = kMaxBreadcrumbs;
    auto const logFiles = Logger::logPaths();
    options.attachments.assign(logFiles.begin(), logFiles.end());
    // Decided by the first start of the process and kept.
    static bool const debugOutput = environment == "development";
    options.debug = debugOutput;

    std::filesystem::path const database = options.databasePath;
    gDatabase = database;
    int const result = crashreport::init(std::move(options));

    setUser(UserData{installationUserId(), {}, {}});
    crashreport::startSession();

    QString const line = QStringLiteral("Sentry init result: %1 for environment: %2")
                             .arg(QString::number(result), QString::fromStdString(environment));
    Logger::get().write(LogCategory::Generic, result == 0 ? spdlog::level::info : spdlog::level::warn,
                        line.toStdString());
    if (result == crashreport::kInitOk) {
        if (!gThread) {
            gThread = std::make_unique<ReporterThread>();
        }
        startUploader(uploadAddress, database);
    }
}

void setUser(UserData user)
{
    crashreport::User reported;
    reported.id = user.id.empty() ? installationUserId() : std::move(user.id);
    reported.username = std::move(user.username);
    reported.email = std::move(user.email);
    crashreport::setUser(std::move(reported));
}

void setFirmwareVersion(std::string const& version)
{
    crashreport::setTag("firmware_version", version);
}

void captureSimpleEvent(std::string const& message)
{
    // The report's copy of the log ends with the lines written just before it.
    Logger::get().flush();
    crashreport::captureMessage(crashreport::Level::Info, kManualLogger, message);
    sendReports();
}

void captureWarningEvent(std::string const& message)
{
    Logger::get().flush();
    crashreport::captureMessage(crashreport::Level::Warning, kManualLogger, message);
    sendReports();
}

void captureReport(std::string const& message, std::function<void(ReportOutcome)> outcome)
{
    if (!gThread) {
        outcome(ReportOutcome::NotWritten);
        return;
    }
    gThread->post([message, outcome = std::move(outcome)]() mutable {
        // The report's copy of the log ends with the lines written just before it.
        Logger::get().flush();
        std::string const id = crashreport::captureMessage(crashreport::Level::Info, kManualLogger, message);
        // Without an application object (its very end) there is nobody left to tell.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application, [id, outcome = std::move(outcome)]() mutable { onCaptured(id, std::move(outcome)); },
                Qt::QueuedConnection);
        }
    });
}

std::string reportsFolder()
{
    return (gDatabase / crashreport::kReportsFolder).string();
}

bool isDelivering()
{
    return gUploader && !gUploader->isIdle();
}

void close()
{
    // A report still on its way stays in the database for the next start.
    gUploader.reset();
    gAwaited.clear();
    // Reports asked for are written before the reporter closes.
    gThread.reset();
    crashreport::endSession();
    crashreport::close();
}

} // namespace Sentry
