#include "crashreport/CrashReport.h"

#include "crashreport/internal/Timestamp.h"
#include "crashreport/tests/ReportFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using reportfiles::TemporaryFolder;

struct LoggedLine
{
    crashreport::Level level;
    std::string text;
};

std::mutex gLoggedMutex;
std::vector<LoggedLine> gLogged;

__attribute__((format(printf, 2, 0))) void collectLog(crashreport::Level level, char const* format,
                                                      std::va_list args, void* userData)
{
    char text[1024];
    std::vsnprintf(text, sizeof(text), format, args);
    std::lock_guard<std::mutex> lock(gLoggedMutex);
    gLogged.push_back({level, text});
    ++*static_cast<int*>(userData);
}

class CrashReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::lock_guard<std::mutex> lock(gLoggedMutex);
        gLogged.clear();
    }
    void TearDown() override { crashreport::close(); }

    crashreport::Options options()
    {
        crashreport::Options options;
        options.release = "editor@1.2.3+45";
        options.environment = "production";
        options.databasePath = mFolder.path() / "db";
        options.maxBreadcrumbs = 1000;
        options.attachments = {"/logs/app.log", "/logs/app.1.log"};
        options.logger = &collectLog;
        options.loggerData = &mLogCalls;
        return options;
    }

    std::filesystem::path database() const { return mFolder.path() / "db"; }

    std::vector<LoggedLine> logged()
    {
        std::lock_guard<std::mutex> lock(gLoggedMutex);
        return gLogged;
    }

    TemporaryFolder mFolder;
    int mLogCalls = 0;
};

TEST_F(CrashReportTest, EventCarriesTheWholeScope)
{
    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    EXPECT_TRUE(crashreport::isInitialised());
    crashreport::setUser({"4f1c", "", "player@example.org"});
    crashreport::setTag("firmware_version", "1.0.0");
    crashreport::setTag("firmware_version", "1.0.1"); // replaces
    crashreport::setTag("layout", "desktop");
    crashreport::removeTag("layout");
    crashreport::addBreadcrumb({"default", "Backend", "warning", "preset not found"});
    crashreport::addBreadcrumb({"default", "", "error", "no category"});

    std::string const id = crashreport::captureMessage(crashreport::Level::Warning, "manual", "hello");
    ASSERT_FALSE(id.empty());
    json const event = reportfiles::event(database(), id);

    EXPECT_EQ(event["type"], "event");
    EXPECT_EQ(event["event_id"], id);
    EXPECT_EQ(event["level"], "warning");
    EXPECT_EQ(event["logger"], "manual");
    EXPECT_EQ(event["message"], "hello");
    EXPECT_EQ(event["release"], "editor@1.2.3+45");
    EXPECT_EQ(event["environment"], "production");
    EXPECT_EQ(event["user"], json({{"id", "4f1c"}, {"email", "player@example.org"}}));
    EXPECT_EQ(event["tags"], json({{"firmware_version", "1.0.1"}}));
    EXPECT_FALSE(event.contains("attachments")); // no attached file exists: nothing is copied
    EXPECT_FALSE(event.contains("dsn"));
    EXPECT_TRUE(
        reportfiles::matchesShape(event["timestamp"].get<std::string>(), reportfiles::kTimestampShape))
        << event["timestamp"];

    ASSERT_EQ(event["breadcrumbs"].size(), 2u);
    json const& first = event["breadcrumbs"][0];
    EXPECT_EQ(first["type"], "default");
    EXPECT_EQ(first["category"], "Backend");
    EXPECT_EQ(first["level"], "warning");
    EXPECT_EQ(first["message"], "preset not found");
    EXPECT_TRUE(first.contains("timestamp"));
    EXPECT_FALSE(event["breadcrumbs"][1].contains("category"));

    // The report is the only file: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(database() / crashreport::kReportsFolder),
                            std::filesystem::directory_iterator{}),
              1);
}

// Each report keeps the newest part of every attached file as it was when the report was made, under the
// file's own name; the files themselves may rotate away afterwards.
TEST_F(CrashReportTest, AttachmentsAreCopiedWhenTheReportIsMade)
{
    std::filesystem::create_directories(mFolder.path() / "logs" / "old");
    auto const current = mFolder.path() / "logs" / "app.log";
    auto const sameName = mFolder.path() / "logs" / "old" / "app.log";
    std::string const large(crashreport::kMaxAttachmentBytes + 10, 'a');
    std::ofstream(current) << "head" << large;
    std::ofstream(sameName) << "older log\n";
    crashreport::Options withFiles = options();
    withFiles.attachments = {current.string(), sameName.string(), (mFolder.path() / "absent.log").string()};
    ASSERT_EQ(crashreport::init(withFiles), crashreport::kInitOk);

    std::string const id = crashreport::captureMessage(crashreport::Level::Info, "manual", "with logs");
    std::ofstream(current, std::ios::trunc) << "rotated\n";

    auto const folder = database() / crashreport::kReportsFolder / (id + crashreport::kAttachmentsSuffix);
    auto const read = [](std::filesystem::path const& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::string const copied = read(folder / "app.log");
    EXPECT_EQ(copied.size(), crashreport::kMaxAttachmentBytes);
    EXPECT_EQ(copied, large.substr(10));
    EXPECT_EQ(read(folder / "1-app.log"), "older log\n");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}), 2);
    EXPECT_EQ(crashreport::attachmentsFolderOf(database() / crashreport::kReportsFolder / (id + ".json")),
              folder);
}

TEST_F(CrashReportTest, UploadAddressIsRecordedWithoutItsSecret)
{
    struct Case
    {
        char const* dsn;
        char const* recorded;
    };
    Case const cases[] = {
        {"https://0123456789abcdef0123456789abcdef@ingest.example.org/42",
         "https://0123456789abcdef0123456789abcdef@ingest.example.org/42"},
        {"https://public:secret@ingest.example.org:8443/42", "https://public@ingest.example.org:8443/42"},
        {"https://ingest.example.org:8443/42", "https://ingest.example.org:8443/42"},
        {"https://ingest.example.org/path@odd", "https://ingest.example.org/path@odd"},
    };
    for (Case const& c : cases) {
        crashreport::Options withDsn = options();
        withDsn.dsn = c.dsn;
        ASSERT_EQ(crashreport::init(withDsn), crashreport::kInitOk);
        json const event =
            reportfiles::event(database(), crashreport::captureMessage(crashreport::Level::Info, "m", "x"));
        EXPECT_EQ(event.value("dsn", ""), c.recorded) << c.dsn;
        EXPECT_EQ(event.dump().find("secret"), std::string::npos);
    }
}

TEST_F(CrashReportTest, BreadcrumbTrailKeepsTheNewestUpToTheLimit)
{
    crashreport::Options limited = options();
    limited.maxBreadcrumbs = 3;
    ASSERT_EQ(crashreport::init(limited), crashreport::kInitOk);
    for (int i = 0; i < 5; ++i) {
        crashreport::addBreadcrumb({"default", "c", "warning", "crumb " + std::to_string(i)});
    }
    crashreport::addBreadcrumb(
        {"default", "c", "warning", std::string(crashreport::kMaxBreadcrumbMessageBytes + 10, 'x')});
    json const crumbs = reportfiles::event(
        database(), crashreport::captureMessage(crashreport::Level::Info, "m", "x"))["breadcrumbs"];
    ASSERT_EQ(crumbs.size(), 3u);
    EXPECT_EQ(crumbs[0]["message"], "crumb 3");
    EXPECT_EQ(crumbs[1]["message"], "crumb 4");
    EXPECT_EQ(crumbs[2]["message"].get<std::string>().size(), crashreport::kMaxBreadcrumbMessageBytes);

    limited.maxBreadcrumbs = 0;
    ASSERT_EQ(crashreport::init(limited), crashreport::kInitOk);
    crashreport::addBreadcrumb({"default", "c", "warning", "dropped"});
    EXPECT_TRUE(reportfiles::event(database(), crashreport::captureMessage(crashreport::Level::Info, "m",
                                                                           "x"))["breadcrumbs"]
                    .empty());
}

TEST_F(CrashReportTest, TextThatIsNotUtf8StillMakesAValidReport)
{
    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    crashreport::addBreadcrumb({"default", "Backend", "error", "name \xff\xfe from the device"});
    // A message cut inside a multi-byte character.
    crashreport::addBreadcrumb({"default", "Backend", "error",
                                std::string(crashreport::kMaxBreadcrumbMessageBytes - 1, 'a') + "\xc3\xa9"});
    std::string const id =
        crashreport::captureMessage(crashreport::Level::Info, "manual", "quote \" backslash \\ \x01 \xc0");
    ASSERT_FALSE(id.empty());
    json const event = reportfiles::event(database(), id);
    EXPECT_EQ(event["message"], "quote \" backslash \\ \x01 \xef\xbf\xbd");
    EXPECT_EQ(event["breadcrumbs"][0]["message"], "name \xef\xbf\xbd\xef\xbf\xbd from the device");
    EXPECT_EQ(event["breadcrumbs"].size(), 2u);
}

TEST_F(CrashReportTest, UserWithoutFieldsIsRemovedAndReinitDropsTheScope)
{
    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    crashreport::setUser({"id-1", "name", ""});
    crashreport::setTag("a", "b");
    crashreport::addBreadcrumb({"default", "c", "warning", "old"});
    json event =
        reportfiles::event(database(), crashreport::captureMessage(crashreport::Level::Info, "m", "x"));
    EXPECT_EQ(event["user"], json({{"id", "id-1"}, {"username", "name"}}));

    crashreport::setUser({});
    event = reportfiles::event(database(), crashreport::captureMessage(crashreport::Level::Info, "m", "x"));
    EXPECT_FALSE(event.contains("user"));

    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    event = reportfiles::event(database(), crashreport::captureMessage(crashreport::Level::Info, "m", "x"));
    EXPECT_TRUE(event["tags"].empty());
    EXPECT_TRUE(event["breadcrumbs"].empty());
}

TEST_F(CrashReportTest, SessionLifecycle)
{
    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    crashreport::setUser({"installation-1", "", ""});
    crashreport::startSession();
    std::vector<json> sessions = reportfiles::sessions(database());
    ASSERT_EQ(sessions.size(), 1u);
    std::string const sid = sessions[0]["sid"];
    EXPECT_EQ(sessions[0]["status"], "ok");
    EXPECT_EQ(sessions[0]["did"], "installation-1");
    EXPECT_EQ(sessions[0]["attrs"]["release"], "editor@1.2.3+45");
    EXPECT_EQ(sessions[0]["attrs"]["environment"], "production");

    std::string const id = crashreport::captureMessage(crashreport::Level::Error, "manual", "broken");
    EXPECT_EQ(reportfiles::event(database(), id)["session"], sid);
    crashreport::captureMessage(crashreport::Level::Info, "manual", "fine");

    // Starting another session ends the first; close ends the second.
    crashreport::startSession();
    crashreport::close();
    sessions = reportfiles::sessions(database());
    ASSERT_EQ(sessions.size(), 2u);
    for (json const& session : sessions) {
        EXPECT_EQ(session["status"], "exited");
        EXPECT_GE(session["duration_ms"].get<long long>(), 0);
        EXPECT_EQ(session["errors"], session["sid"] == sid ? 1 : 0);
    }
}

TEST_F(CrashReportTest, NothingHappensWhileOff)
{
    crashreport::setUser({"x", "", ""});
    crashreport::addBreadcrumb({"default", "c", "warning", "w"});
    crashreport::startSession();
    EXPECT_EQ(crashreport::captureMessage(crashreport::Level::Info, "manual", "x"), "");
    EXPECT_FALSE(crashreport::isInitialised());
    EXPECT_FALSE(std::filesystem::exists(database()));

    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    crashreport::close();
    EXPECT_EQ(crashreport::captureMessage(crashreport::Level::Info, "manual", "x"), "");
    EXPECT_TRUE(reportfiles::reports(database(), "event").empty());
}

TEST_F(CrashReportTest, UnusableDatabaseFailsInit)
{
    crashreport::Options noPath = options();
    noPath.databasePath.clear();
    EXPECT_EQ(crashreport::init(noPath), crashreport::kInitNoDatabasePath);
    EXPECT_FALSE(crashreport::isInitialised());

    std::ofstream(mFolder.path() / "file") << "in the way";
    crashreport::Options blocked = options();
    blocked.databasePath = mFolder.path() / "file" / "db";
    EXPECT_EQ(crashreport::init(blocked), crashreport::kInitDatabaseUnusable);
    EXPECT_FALSE(crashreport::isInitialised());
    EXPECT_EQ(crashreport::captureMessage(crashreport::Level::Info, "manual", "x"), "");

    std::vector<LoggedLine> const lines = logged();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, crashreport::Level::Error);
    EXPECT_THAT(lines[1].text, ::testing::HasSubstr((mFolder.path() / "file" / "db").string()));
    EXPECT_EQ(mLogCalls, 2); // the callback gets its user data
}

TEST_F(CrashReportTest, DebugFlagDecidesWhetherTheReporterExplainsItself)
{
    ASSERT_EQ(crashreport::init(options()), crashreport::kInitOk);
    crashreport::captureMessage(crashreport::Level::Info, "manual", "x");
    crashreport::close();
    EXPECT_TRUE(logged().empty());

    crashreport::Options debug = options();
    debug.debug = true;
    ASSERT_EQ(crashreport::init(debug), crashreport::kInitOk);
    std::string const id = crashreport::captureMessage(crashreport::Level::Info, "manual", "x");
    std::vector<LoggedLine> const lines = logged();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].level, crashreport::Level::Debug);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](LoggedLine const& line) { return line.text.find(id) != std::string::npos; }));
}

TEST(CrashReportIds, UuidsAreVersion4AndDistinct)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string const id = crashreport::internal::newUuid();
        EXPECT_TRUE(reportfiles::matchesShape(id, reportfiles::kUuidShape)) << id;
        EXPECT_EQ(id[14], '4') << id;                                         // version 4
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id; // RFC 4122 variant
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(CrashReportTimestamps, CalendarArithmetic)
{
    struct Case
    {
        std::int64_t ms;
        char const* text;
    };
    Case const cases[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
        {951'782'400'000, "2000-02-29T00:00:00.000Z"},
        {1'709'251'199'999, "2024-02-29T23:59:59.999Z"},
        {1'709'251'200'000, "2024-03-01T00:00:00.000Z"},
        {4'102'444'800'123, "2100-01-01T00:00:00.123Z"},
    };
    for (Case const& c : cases) {
        char text[crashreport::internal::kTimestampLength + 1];
        crashreport::internal::formatUtcTimestamp(c.ms, text);
        EXPECT_STREQ(text, c.text) << c.ms;
    }
}

} // namespace
