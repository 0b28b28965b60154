/*
 * Drives the process-wide log against real files in a temporary folder and checks what reaches the
 * log file, the console and the crash reporter's breadcrumbs. The environment registered below
 * runs prepare before the tests, so the files of an earlier run and the running reporter are in
 * place when the log is first used. The tests share that one log and its file, so those that write
 * to it search for a marker text of their own instead of counting lines.
 */
#include "log/Logger.h"

#include "log/internal/TimerText.h"
#include "log/tests/LogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using nlohmann::json;

// Assigned while the environment is being registered, before any test runs. GoogleTest owns the
// object and deletes it, so nothing here may.
logtest::Environment* gEnvironment = nullptr;

std::filesystem::path database()
{
    return gEnvironment->folder().toStdString() + "/reports";
}

// A previous run left a full set of files; the crash reporter is running so that breadcrumbs can be read.
void prepare()
{
    // Each file gets different content, so that the rotation test can tell which file moved where.
    std::array<std::string, 5> const paths = Logger::logPaths();
    std::ofstream(paths[0]) << "previous run\n";
    for (std::size_t i = 1; i < paths.size(); ++i) {
        std::ofstream(paths[i]) << "rotated " << i << "\n";
    }
    crashreport::Options options;
    options.databasePath = database();
    options.maxBreadcrumbs = 1000;
    // A fatal failure during a global environment's set-up makes GoogleTest skip the tests, so
    // none runs without the reporter.
    ASSERT_EQ(crashreport::init(options), crashreport::kInitOk);
}

::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(gEnvironment = new logtest::Environment(&prepare));

TEST(Logger, EachCategoryWritesUnderItsLoggerName)
{
    std::pair<LogCategory, char const*> const cases[] = {
        {LogCategory::Cloud, "Cloud"},
        {LogCategory::Backend, "Backend"},
        {LogCategory::QML, "QML"},
        {LogCategory::Server, "Server"},
        {LogCategory::Generic, "Generic"},
        {LogCategory::Input, "Input"},
        {LogCategory::Infrastructure, "Infrastructure"},
    };
    for (auto const& [category, name] : cases) {
        std::string const text = logtest::marker("category");
        Logger::get().write(category, spdlog::level::info, text);
        std::vector<std::string> const lines = logtest::logLinesWith(text);
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(logtest::withoutTimestamp(lines[0]), std::string("[") + name + "] [info] " + text)
            << lines[0];
    }
}

TEST(Logger, UnknownCategoriesAndLevelsWriteNothing)
{
    std::string const text = logtest::marker("unknown");
    for (int category : {7, 8, -1, 1000}) {
        // A valid, high level leaves the category as the only reason for the line to be missing.
        // The loop below does the reverse, with a valid category and bad levels.
        Logger::get().write(static_cast<LogCategory>(category), spdlog::level::critical, text);
    }
    // 7 is spdlog's n_levels, one past off (6), so it is the first value that is no level at all.
    for (int level : {7, -1, 100}) {
        Logger::get().write(LogCategory::Backend, static_cast<spdlog::level::level_enum>(level), text);
    }
    EXPECT_TRUE(logtest::logLinesWith(text).empty());
    EXPECT_TRUE(logtest::breadcrumbsWith(database(), text).empty());
}

TEST(Logger, LevelsDecideWhatReachesTheFileAndTheBreadcrumbs)
{
    struct Case
    {
        LogCategory category;
        spdlog::level::level_enum level;
        char const* printed; // null: the level writes nothing
        bool breadcrumb;
    };
    // The rows pin two thresholds: the file takes debug and above, breadcrumbs start at warning.
    // Trace is the row that leaves no line anywhere.
    Case const cases[] = {
        {LogCategory::Backend, spdlog::level::trace, nullptr, false},
        {LogCategory::Backend, spdlog::level::debug, "debug", false},
        {LogCategory::Backend, spdlog::level::info, "info", false},
        {LogCategory::Backend, spdlog::level::warn, "warning", true},
        {LogCategory::Cloud, spdlog::level::err, "error", true},
        {LogCategory::Input, spdlog::level::critical, "critical", true},
        // The crash reporter's own lines never come back to it.
        {LogCategory::Infrastructure, spdlog::level::warn, "warning", false},
        {LogCategory::Infrastructure, spdlog::level::err, "error", false},
    };
    for (Case const& c : cases) {
        std::string const text = logtest::marker("level");
        Logger::get().write(c.category, c.level, text);
        // Added to the failure messages of this pass, since the assertions below do not say which
        // row they belong to.
        SCOPED_TRACE(text);

        std::vector<std::string> const lines = logtest::logLinesWith(text);
        ASSERT_EQ(lines.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_THAT(lines[0], ::testing::HasSubstr(std::string("[") + c.printed + "] "));
        }

        // Reading the trail makes the reporter write a probe report, because the breadcrumbs are
        // read out of a stored event.
        std::vector<json> const crumbs = logtest::breadcrumbsWith(database(), text);
        ASSERT_EQ(crumbs.size(), c.breadcrumb ? 1u : 0u);
        if (c.breadcrumb) {
            // Covers just the categories whose rows expect a breadcrumb; a new such row with
            // another category would be taken for Input unless it is added here.
            char const* const loggerName = c.category == LogCategory::Backend ? "Backend"
                                           : c.category == LogCategory::Cloud ? "Cloud"
                                                                              : "Input";
            EXPECT_EQ(crumbs[0]["type"], "default");
            EXPECT_EQ(crumbs[0]["category"], loggerName);
            EXPECT_EQ(crumbs[0]["level"], c.printed);
            EXPECT_EQ(crumbs[0]["message"], text); // the raw text, not the formatted line
        }
    }
}

TEST(Logger, TextIsWrittenAsItStands)
{
    // Placeholders of both fmt and printf style: if the text were used as a format string it would
    // change or fail, and the search for the exact text would find no line.
    std::string const text = logtest::marker("verbatim") + " {} {0} %s %d {:>10}";
    Logger::get().write(LogCategory::QML, spdlog::level::warn, text);
    std::vector<std::string> const lines = logtest::logLinesWith(text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::EndsWith("[QML] [warning] " + text));
    std::vector<json> const crumbs = logtest::breadcrumbsWith(database(), text);
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0]["message"], text);
}

TEST(Logger, ConsoleGetsTheSameLine)
{
    std::string const text = logtest::marker("console");
    ::testing::internal::CaptureStdout();
    Logger::get().write(LogCategory::Server, spdlog::level::info, text);
    // The flush has to come before the capture ends, or buffered output could miss it.
    logtest::logLinesWith(text); // flushes
    std::string const console = ::testing::internal::GetCapturedStdout();
    // Steps back from the text to the start of its line. If the text is missing, find gives npos,
    // rfind takes the last newline and the comparison below fails on what is left.
    std::size_t const start = console.rfind('\n', console.find(text)) + 1; // npos + 1 == 0
    EXPECT_EQ(logtest::withoutTimestamp(console.substr(start)), "[Server] [info] " + text + "\n") << console;
}

TEST(Logger, PreviousRunIsRotatedAwayAtStart)
{
    // Makes sure the log has been opened, and the files rotated, even when this test runs alone.
    Logger::get();
    std::array<std::string, 5> const paths = Logger::logPaths();
    EXPECT_EQ(logtest::fileText(paths[1]), "previous run\n");
    EXPECT_EQ(logtest::fileText(paths[2]), "rotated 1\n");
    EXPECT_EQ(logtest::fileText(paths[3]), "rotated 2\n");
    EXPECT_EQ(logtest::fileText(paths[4]), "rotated 3\n"); // the oldest file is gone
    EXPECT_TRUE(logtest::logLinesWith("previous run").empty());
    // Index 5 would be a sixth file; the current one and four rotated ones are the limit.
    EXPECT_FALSE(std::filesystem::exists(spdlog::sinks::rotating_file_sink_mt::calc_filename(paths[0], 5)));
}

TEST(Logger, LogPathsNameTheCurrentFileThenTheRotatedOnes)
{
    QString const folder = logtest::Environment::appDataFolder();
    EXPECT_EQ(Logger::baseLogPath(), folder + QStringLiteral("/zq-log-tests.log"));
    std::array<std::string, 5> const paths = Logger::logPaths();
    EXPECT_EQ(paths[0], Logger::baseLogPath().toStdString());
    for (std::size_t i = 1; i < paths.size(); ++i) {
        EXPECT_EQ(paths[i], (folder + QStringLiteral("/zq-log-tests.%1.log").arg(i)).toStdString());
    }
}

TEST(Timer, TextCutsToWholeMilliseconds)
{
    using std::chrono::nanoseconds;
    // The first case is 1.9999 ms, which rounding would turn into 2ms.
    std::pair<nanoseconds, char const*> const cases[] = {
        {nanoseconds(1'999'900), "load finsihed execution in 1ms"},
        {nanoseconds(500'000), "load finsihed execution in 0ms"},
        {nanoseconds(0), "load finsihed execution in 0ms"},
        {nanoseconds(2'000'000), "load finsihed execution in 2ms"},
        {nanoseconds(1'234'567'890), "load finsihed execution in 1234ms"},
    };
    for (auto const& [elapsed, text] : cases) {
        EXPECT_EQ(logdetail::timerText("load", elapsed), text);
    }
}

TEST(Timer, WritesToTheBackendLogAtDebugLevel)
{
    std::string const name = logtest::marker("timer");
    {
        Timer timer(name);
        // The duration is not compared with a number, since a sleep may last longer than asked.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::vector<std::string> const lines = logtest::logLinesWith(name);
    ASSERT_EQ(lines.size(), 1u);
    std::string const prefix = "[Backend] [debug] " + name + " finsihed execution in ";
    std::string const body = logtest::withoutTimestamp(lines[0]);
    // Searching backwards from position 0 can match only there, so this tests for a prefix.
    ASSERT_EQ(body.rfind(prefix, 0), 0u) << lines[0];
    std::string const duration = body.substr(prefix.size());
    // One digit and "ms" make three characters. The check keeps the arithmetic below in range and
    // demands a digit, as all_of is true for an empty range.
    ASSERT_GE(duration.size(), 3u) << lines[0];
    EXPECT_EQ(duration.substr(duration.size() - 2), "ms");
    EXPECT_TRUE(
        std::all_of(duration.begin(), duration.end() - 2, [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace
