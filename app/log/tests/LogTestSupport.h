#pragma once

#include "crashreport/CrashReport.h"
#include "crashreport/tests/ReportFiles.h"
#include "log/Logger.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The log is one object per process, placed by the application name and the data folder when it is first
// used. Each log test executable therefore registers this environment, which points the data and settings
// folders at a temporary folder and names the application before any test runs.
namespace logtest {

class Environment : public ::testing::Environment
{
public:
    // beforeLogger runs once the folders are set and before anything touches the log.
    explicit Environment(std::function<void()> beforeLogger = {}) : mBeforeLogger(std::move(beforeLogger)) {}

    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(mFolder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mFolder.filePath(QStringLiteral("config"))));
        QCoreApplication::setOrganizationName(QStringLiteral("ZqTests"));
        QCoreApplication::setApplicationName(QStringLiteral("zq-log-tests"));
        mApplication = std::make_unique<QCoreApplication>(mArgc, mArgv);
        ASSERT_TRUE(QDir().mkpath(appDataFolder()));
        if (mBeforeLogger) {
            mBeforeLogger();
        }
    }

    // The application goes once the tests have run, while Qt's own objects are still there: left to the
    // test framework's end at exit, its destructor could meet them already destroyed.
    void TearDown() override { mApplication.reset(); }

    static QString appDataFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString folder() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
    int mArgc = 1;
    char mName[16] = "zq-log-tests";
    char* mArgv[2] = {mName, nullptr};
    std::unique_ptr<QCoreApplication> mApplication;
    std::function<void()> mBeforeLogger;
};

// A text no other line of the run contains.
inline std::string marker(std::string const& label)
{
    static std::atomic<int> counter{0};
    return label + "-" + std::to_string(counter++) + "-" + std::to_string(QCoreApplication::applicationPid());
}

inline std::string fileText(std::string const& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines of the current log file that contain the text, after flushing every logger.
inline std::vector<std::string> logLinesWith(std::string const& text)
{
    spdlog::apply_all([](std::shared_ptr<spdlog::logger> const& logger) { logger->flush(); });
    std::vector<std::string> lines;
    std::istringstream in(fileText(Logger::logPaths()[0]));
    for (std::string line; std::getline(in, line);) {
        if (line.find(text) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A log line without its time stamp ("[logger] [level] text"), or "" when it does not start with one in the
// form "[YYYY-MM-DD HH:MM:SS.mmm] ".
inline std::string withoutTimestamp(std::string const& line)
{
    static std::string const shape = "[dddd-dd-dd dd:dd:dd.ddd] ";
    if (line.size() < shape.size() || !reportfiles::matchesShape(line.substr(0, shape.size()), shape)) {
        return {};
    }
    return line.substr(shape.size());
}

// The crash reporter's breadcrumb trail as an event written now would carry it.
inline nlohmann::json breadcrumbTrail(std::filesystem::path const& database)
{
    std::string const id = crashreport::captureMessage(crashreport::Level::Info, "test", "probe");
    EXPECT_FALSE(id.empty());
    std::ifstream in(database / crashreport::kReportsFolder / (id + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str())["breadcrumbs"];
}

inline std::vector<nlohmann::json> breadcrumbsWith(std::filesystem::path const& database,
                                                   std::string const& text)
{
    std::vector<nlohmann::json> found;
    for (nlohmann::json const& crumb : breadcrumbTrail(database)) {
        if (crumb["message"].get<std::string>().find(text) != std::string::npos) {
            found.push_back(crumb);
        }
    }
    return found;
}

} // namespace logtest
