/*
 * Checks crash reporting from end to end: each test starts the reporter, causes events, log
 * warnings or sessions, and reads the resulting JSON files, log lines or HTTP requests back. The
 * fixture starts production reporting before the body and closes it afterwards; a body that needs
 * another start closes the reporter and starts it again itself. Events are found by a marker text,
 * because the database folder may also hold reports from other captures. The folder and the stored
 * user id are shared by the tests, so a test that spoils one of them for the rest clears it at its
 * end.
 */
#include "log/Sentry.h"

#include "LoopbackServer.h"
#include "crashreport/CrashReport.h"
#include "crashreport/tests/ReportFiles.h"
#include "log/Logger.h"
#include "log/tests/LogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>

#include <fstream>
#include <iterator>

namespace {

using nlohmann::json;

::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new logtest::Environment);

// Must name the folder the reporter itself uses. The failed-start test depends on this too, as it
// blocks the start by putting a plain file at this path.
std::filesystem::path sentryDatabase()
{
    return (logtest::Environment::appDataFolder() + QStringLiteral("/sentry-database")).toStdString();
}

std::string storedUserId()
{
    return QSettings().value(QStringLiteral("userId")).toString().toStdString();
}

// The event whose message is the text; exactly one must exist.
json eventWith(std::string const& message)
{
    std::vector<json> found;
    for (json& event : reportfiles::reports(sentryDatabase(), "event")) {
        if (event["message"] == message) {
            found.push_back(std::move(event));
        }
    }
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns
    // json. The count is checked with EXPECT instead, and an empty object stands in when nothing
    // matched.
    EXPECT_EQ(found.size(), 1u) << message;
    return found.empty() ? json::object() : found[0];
}

// Relies on the marker being different on every call: several tests call this more than once, and
// eventWith accepts exactly one match.
json sendEvent()
{
    std::string const text = logtest::marker("event");
    Sentry::captureSimpleEvent(text);
    return eventWith(text);
}

// TearDown also runs after bodies that have already closed the reporter or whose start failed, so
// close() has to accept being called again.
class SentryTest : public ::testing::Test
{
protected:
    void SetUp() override { Sentry::init({"1.2.3", "45"}, "production"); }
    void TearDown() override { Sentry::close(); }
};

TEST_F(SentryTest, InitConfiguresTheReportsAndLogsItsResult)
{
    std::string const text = logtest::marker("simple");
    Sentry::captureSimpleEvent(text);
    json const event = eventWith(text);
    EXPECT_EQ(event["level"], "info");
    EXPECT_EQ(event["logger"], "manual");
    EXPECT_EQ(event["release"], "sarvit@1.2.3+45");
    EXPECT_EQ(event["environment"], "production");
    // The build's upload address is only recorded (an empty one is left out).
    EXPECT_EQ(event.value("dsn", ""), ZQ_CRASHREPORT_DSN);
    // The current log file is copied beside the report as it was when the report was made.
    std::filesystem::path const current = Logger::logPaths()[0];
    // The attachment folder is named after the event id, which ties the copied log to this one
    // report.
    auto const copy = sentryDatabase() / crashreport::kReportsFolder /
                      (event["event_id"].get<std::string>() + crashreport::kAttachmentsSuffix) /
                      current.filename();
    std::ifstream copied(copy);
    std::string const log((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Sentry init result: 0"), std::string::npos) << copy;
    // Comparing the whole object also proves that no username or email is present before setUser
    // is called.
    EXPECT_EQ(event["user"], json({{"id", storedUserId()}}));
    EXPECT_TRUE(reportfiles::matchesShape(storedUserId(), reportfiles::kUuidShape)) << storedUserId();

    EXPECT_FALSE(
        logtest::logLinesWith("[Generic] [info] Sentry init result: 0 for environment: production").empty());
    // Production: the reporter keeps its explanations to itself.
    EXPECT_TRUE(logtest::logLinesWith("crash reporter started").empty());
}

// The build sets no address: the report stays in the database and nothing is sent.
TEST_F(SentryTest, WithoutAnAddressNothingLeavesTheMachine)
{
    json const event = sendEvent();
    EXPECT_FALSE(Sentry::isDelivering());
    EXPECT_TRUE(std::filesystem::exists(sentryDatabase() / crashreport::kReportsFolder /
                                        (event["event_id"].get<std::string>() + ".json")));
    EXPECT_FALSE(
        logtest::logLinesWith("No crash-report address is set: reports stay on this machine").empty());
}

// Does not use the fixture, because the reporter has to be started with an address here.
TEST(SentryDelivery, EventsGoToTheAddressAndLeaveTheDatabase)
{
    LoopbackServer ingest;
    ingest.route("POST", "/api/3/envelope/", [](LoopbackServer::Request const&) {
        return LoopbackServer::json("{\"id\":\"accepted\"}");
    });
    // mid(7) cuts the scheme prefix off the server's base URL so that the key can be placed before
    // the host. The closing 3 is the number that the route above has in its path.
    std::string const address = "http://0123456789abcdef@" + ingest.baseUrl().mid(7).toStdString() + "/3";
    Sentry::init({"1.2.3", "45"}, "production", address);
    std::string const text = logtest::marker("delivered");
    Sentry::captureSimpleEvent(text);
    // Delivery goes on after the capture call returns, so this polls for up to 20 seconds while Qt
    // processes events. The requests and the database are looked at only after that.
    QTRY_VERIFY_WITH_TIMEOUT(!Sentry::isDelivering(), 20000);
    bool found = false;
    for (auto const& request : ingest.requests()) {
        // One request holding the text is enough; the reporter may send others that do not carry
        // this event.
        found = found || request.body.contains(QByteArray::fromStdString(text));
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(reportfiles::reports(sentryDatabase(), "event").empty());
    Sentry::close();

    // An address that would send the reports in clear past the machine is not used.
    Sentry::init({"1.2.3", "45"}, "production", "http://0123456789abcdef@ingest.example.org/3");
    EXPECT_FALSE(logtest::logLinesWith(
                     "The crash-report address is not a usable HTTPS address: reports stay on this machine")
                     .empty());
    // sendEvent finds its event in the database, which shows that the report was kept there.
    sendEvent();
    EXPECT_FALSE(Sentry::isDelivering());
    Sentry::close();
}

TEST_F(SentryTest, InstallationUserIdIsMadeOnceAndKept)
{
    // The fixture's start has already ensured an id, so it is removed while the reporter is closed
    // and the next start has to make a new one.
    Sentry::close();
    QSettings().remove(QStringLiteral("userId"));
    Sentry::init({"1.2.3", "45"}, "production");
    std::string const made = storedUserId();
    // A UUID written with hyphens has 32 digits and 4 hyphens, 36 characters. ASSERT stops here
    // because the comparisons below would mean little with an empty id.
    ASSERT_EQ(made.size(), 36u);
    EXPECT_EQ(sendEvent()["user"]["id"], made);

    Sentry::close();
    Sentry::init({"1.2.3", "45"}, "production");
    EXPECT_EQ(storedUserId(), made);
    EXPECT_EQ(sendEvent()["user"]["id"], made);

    // Whatever the setting holds is used as it stands.
    QSettings().setValue(QStringLiteral("userId"), 12345);
    Sentry::close();
    Sentry::init({"1.2.3", "45"}, "production");
    // The setting was stored as a number, but the report carries it as a string.
    EXPECT_EQ(sendEvent()["user"]["id"], "12345");
    QSettings().remove(QStringLiteral("userId")); // the other tests expect an id made by the reporter
}

TEST_F(SentryTest, SetUserFillsOnlyTheGivenFields)
{
    struct Case
    {
        Sentry::UserData user;
        json expected;
    };
    std::string const installation = storedUserId();
    // The order matters: each call replaces the whole user. The last case expects no username
    // although the one before it set "ada", and an empty id falls back to the installation's id.
    Case const cases[] = {
        {{"", "", ""}, {{"id", installation}}},
        {{"", "ada", ""}, {{"id", installation}, {"username", "ada"}}},
        {{"given", "ada", "ada@example.org"},
         {{"id", "given"}, {"username", "ada"}, {"email", "ada@example.org"}}},
        {{"given", "", "ada@example.org"}, {{"id", "given"}, {"email", "ada@example.org"}}},
    };
    for (Case const& c : cases) {
        Sentry::setUser(c.user);
        EXPECT_EQ(sendEvent()["user"], c.expected);
    }
}

TEST_F(SentryTest, FirmwareVersionTagsLaterReports)
{
    // The fixture's new start must come without a tag, whatever version was set before it.
    EXPECT_FALSE(sendEvent()["tags"].contains("firmware_version"));
    Sentry::setFirmwareVersion("1.4.0");
    EXPECT_EQ(sendEvent()["tags"]["firmware_version"], "1.4.0");
    Sentry::setFirmwareVersion("1.5.2");
    EXPECT_EQ(sendEvent()["tags"]["firmware_version"], "1.5.2");
}

TEST_F(SentryTest, WarningEventsCarryTheirLevel)
{
    std::string const text = logtest::marker("warning");
    Sentry::captureWarningEvent(text);
    json const event = eventWith(text);
    EXPECT_EQ(event["level"], "warning");
    EXPECT_EQ(event["logger"], "manual");
}

TEST_F(SentryTest, LogWarningsBecomeTheLast1000Breadcrumbs)
{
    std::string const text = logtest::marker("crumb");
    // Writes the numbers 0 to 1004. With room for 1000 breadcrumbs the oldest five, 0 to 4, drop
    // out, so the first one left is 5.
    for (int i = 0; i < 1005; ++i) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn, text + " " + std::to_string(i));
    }
    // Written last on purpose: if this logger made breadcrumbs, this line would be at the back and
    // 5 would have been pushed out.
    Logger::get().write(LogCategory::Infrastructure, spdlog::level::warn, text + " infrastructure");
    json const crumbs = sendEvent()["breadcrumbs"];
    ASSERT_EQ(crumbs.size(), 1000u);
    EXPECT_EQ(crumbs.front()["message"], text + " 5");
    EXPECT_EQ(crumbs.back()["message"], text + " 1004");
    EXPECT_EQ(crumbs.back()["category"], "Backend");
    EXPECT_EQ(crumbs.back()["level"], "warning");
}

TEST_F(SentryTest, CloseEndsTheSessionAndTheReports)
{
    std::string open;
    // The folder can also hold sessions of earlier starts, so the current one is recognised by its
    // "ok" status, and there may be only one such.
    for (json const& session : reportfiles::sessions(sentryDatabase())) {
        if (session["status"] == "ok") {
            EXPECT_TRUE(open.empty()) << "more than one open session";
            open = session["sid"];
            EXPECT_EQ(session["did"], storedUserId());
            EXPECT_EQ(session["attrs"]["release"], "sarvit@1.2.3+45");
        }
    }
    ASSERT_FALSE(open.empty());

    Sentry::close();
    // Closing updates the file of the same session, so it is read again by the id noted while it
    // was open.
    json const ended =
        reportfiles::readJson(sentryDatabase() / crashreport::kSessionsFolder / (open + ".json"));
    EXPECT_EQ(ended["status"], "exited");

    std::string const text = logtest::marker("closed");
    Sentry::captureSimpleEvent(text);
    // eventWith cannot be used here, since it fails when no event matches.
    for (json const& event : reportfiles::reports(sentryDatabase(), "event")) {
        EXPECT_NE(event["message"], text);
    }
}

TEST_F(SentryTest, FailedStartIsLoggedAsAWarningAndTheRestDoesNothing)
{
    Sentry::close();
    // A plain file in place of the database folder makes the start fail. The temporary stream is
    // closed at the end of its statement, so the file is complete before init runs.
    std::filesystem::remove_all(sentryDatabase());
    std::ofstream(sentryDatabase()) << "not a folder";

    std::string const failure = "[Generic] [warning] Sentry init result: 2 for environment: production";
    // Counted before and after, because the log may already hold the same line.
    std::size_t const before = logtest::logLinesWith(failure).size();
    Sentry::init({"1.2.3", "45"}, "production");
    EXPECT_EQ(logtest::logLinesWith(failure).size(), before + 1);
    Sentry::setFirmwareVersion("1.0");
    Sentry::captureSimpleEvent("nowhere");
    Sentry::close();

    // Without this the file would make later starts fail as well.
    std::filesystem::remove(sentryDatabase());
}

} // namespace
