#include "log/Sentry.h"

#include "crashreport/CrashReport.h"
#include "log/Logger.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <cstdarg>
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

} // namespace

void init(AppVersionData const& version, std::string const& environment)
{
    crashreport::Options options;
    options.logger = &sentryLogCallback;
    options.dsn = ZQ_CRASHREPORT_DSN;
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

    int const result = crashreport::init(std::move(options));

    setUser(UserData{installationUserId(), {}, {}});
    crashreport::startSession();

    QString const line = QStringLiteral("Sentry init result: %1 for environment: %2")
                             .arg(QString::number(result), QString::fromStdString(environment));
    Logger::get().write(LogCategory::Generic, result == 0 ? spdlog::level::info : spdlog::level::warn,
                        line.toStdString());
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
    crashreport::captureMessage(crashreport::Level::Info, kManualLogger, message);
}

void captureWarningEvent(std::string const& message)
{
    crashreport::captureMessage(crashreport::Level::Warning, kManualLogger, message);
}

void close()
{
    crashreport::endSession();
    crashreport::close();
}

} // namespace Sentry
