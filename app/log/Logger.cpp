/*
 * Builds one named logger per category over shared sinks and routes each line to its logger
 * through a table indexed by category. The first call of get() constructs everything; write and
 * flush then go through the table and skip categories that have no logger. Timer feeds its
 * measurement into the same path when its scope ends.
 */
#include "log/Logger.h"

#include "log/BreadcrumbSink.h"
#include "log/internal/TimerText.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDebug>
#include <QStandardPaths>

#include <exception>
#include <mutex>
#include <vector>

namespace {

// With the current file and four rotated ones, the log takes about 5 MiB at most.
constexpr std::size_t kMaxLogFileBytes = 1024 * 1024;
// The array in logPaths has this count plus one for the current file, so the two must change
// together.
constexpr std::size_t kRotatedLogFiles = 4;

} // namespace

namespace logdetail {

// Whole milliseconds, rounded down: 1,999,999 ns gives 1ms and 999,999 ns gives 0ms.
std::string timerText(std::string const& name, std::chrono::nanoseconds elapsed)
{
    return name + " finsihed execution in " + std::to_string(elapsed.count() / 1'000'000) + "ms";
}

} // namespace logdetail

Logger& Logger::get()
{
    // Built on first use, even when several threads arrive at once. The application name should be
    // set before that, as it becomes part of the file's path.
    static Logger instance;
    return instance;
}

Logger::Logger()
{
    try {
        // These settings are stored globally and handed to each logger by initialize_logger below.
        // Trace lines are dropped at this level.
        spdlog::set_level(spdlog::level::debug);
        spdlog::flush_every(std::chrono::seconds(1));
        spdlog::flush_on(spdlog::level::err);

        // Several loggers write to the same sinks, and each distributor locks only for itself, so
        // the shared sinks need their own mutex, hence the _mt kinds.
        auto const console = std::make_shared<spdlog::sinks::stdout_sink_mt>();
        // Rotating on open gives every run a fresh current file; the previous run's becomes file 1.
        auto const file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            baseLogPath().toStdString(), kMaxLogFileBytes, kRotatedLogFiles, true);
        auto const breadcrumbs = std::make_shared<Sentry::breadcrumb_sink<std::mutex>>();

        auto const makeLogger = [&](char const* name, std::vector<spdlog::sink_ptr> sinks) {
            auto const distributor = std::make_shared<spdlog::sinks::dist_sink_mt>(std::move(sinks));
            auto logger = std::make_shared<spdlog::logger>(name, distributor);
            // Applies the global level and flush settings and registers the logger, which the
            // once-a-second flush relies on. A name already registered throws.
            spdlog::initialize_logger(logger);
            return logger;
        };
        // Each logger is filed in the category table as soon as it exists, so a failure part-way keeps the
        // loggers made so far usable.
        auto const add = [&](std::shared_ptr<spdlog::logger>& member, LogCategory category, char const* name,
                             std::vector<spdlog::sink_ptr> sinks) {
            // The member owns the logger and the table holds a plain pointer to it, so the member
            // must not be replaced without updating the table.
            member = makeLogger(name, std::move(sinks));
            mByCategory[static_cast<std::size_t>(category)] = member.get();
        };
        add(mBackend, LogCategory::Backend, "Backend", {console, file, breadcrumbs});
        add(mCloud, LogCategory::Cloud, "Cloud", {console, file, breadcrumbs});
        add(mQml, LogCategory::QML, "QML", {console, file, breadcrumbs});
        add(mServer, LogCategory::Server, "Server", {console, file, breadcrumbs});
        add(mGeneric, LogCategory::Generic, "Generic", {console, file, breadcrumbs});
        add(mInput, LogCategory::Input, "Input", {console, file, breadcrumbs});
        // The crash reporter's own diagnostics: they must never come back to it as breadcrumbs.
        add(mInfrastructure, LogCategory::Infrastructure, "Infrastructure", {console, file});
    } catch (std::exception const& error) {
        // Nothing escapes the constructor, so a log that cannot be opened does not stop the
        // application. Categories left without a logger stay null, and their lines are dropped.
        qCritical() << "Failed to initialize loggers: " << error.what();
    } catch (...) {
        qCritical() << "Failed to initialize loggers.";
    }
}

Logger::~Logger()
{
    // Stops the periodic flush thread and empties the registry before the members release their
    // loggers.
    spdlog::shutdown();
}

void Logger::flush()
{
    for (spdlog::logger* const logger : mByCategory) {
        if (logger) {
            logger->flush();
        }
    }
}

void Logger::write(LogCategory category, spdlog::level::level_enum level, std::string const& text)
{
    // The unsigned cast turns a negative category into a huge number, so one comparison rejects
    // both ends.
    auto const index = static_cast<unsigned>(category);
    // Out-of-range levels would index past the library's table of level names.
    if (index >= mByCategory.size() || level < spdlog::level::trace || level > spdlog::level::off) {
        return;
    }
    if (spdlog::logger* const logger = mByCategory[index]) {
        // Passing a string view picks the overload that does no formatting, so "{}" in the text is
        // written as it is.
        logger->log(level, spdlog::string_view_t(text.data(), text.size()));
    }
}

std::array<std::string, 5> Logger::logPaths()
{
    std::string const base = baseLogPath().toStdString();
    std::array<std::string, 5> paths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Index 0 is the base name itself; the others go before the extension, so "app.log" is
        // followed by "app.1.log" up to "app.4.log".
        paths[i] = spdlog::sinks::rotating_file_sink_mt::calc_filename(base, i);
    }
    return paths;
}

QString Logger::baseLogPath()
{
    // Worked out on each call, whereas the file sink keeps the path it was opened with. Renaming
    // the application later would make logPaths name other files.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral(".log");
}

Timer::Timer(std::string const& name) : mStart(std::chrono::steady_clock::now()), mName(name) {}

// Runs on every way out of the scope, including an exception. The steady clock keeps changes of
// the system time out of the result.
Timer::~Timer()
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug,
                        logdetail::timerText(mName, std::chrono::steady_clock::now() - mStart));
}
