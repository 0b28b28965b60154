#include "crashreport/CrashReport.h"

#include "crashreport/tests/ReportFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

using nlohmann::json;
using reportfiles::TemporaryFolder;

// The crashing code runs in a child process forked by the death test, which sees the parent's folder; the
// parent then reads what the child's crash handler left there.
class CrashHandlerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, "fast"); }

    void startReporter() const
    {
        crashreport::Options options;
        options.release = "editor@2.0.0+7";
        options.environment = "production";
        options.databasePath = database();
        options.attachments = {(mFolder.path() / "app.log").string(), "/logs/missing.log"};
        options.maxBreadcrumbs = 10;
        if (crashreport::init(options) != crashreport::kInitOk) {
            _exit(99);
        }
        crashreport::setUser({"installation-7", "", ""});
        crashreport::setTag("firmware_version", "3.1.4");
        crashreport::addBreadcrumb({"default", "Backend", "error", "last words"});
        crashreport::startSession();
    }

    std::filesystem::path database() const { return mFolder.path() / "db"; }

    TemporaryFolder mFolder;
};

// Below the lowest address the kernel lets a process map, and not null (which the undefined-behaviour
// sanitizer would catch before the fault).
constexpr std::uintptr_t kUnmappedAddress = 0x1000;

[[gnu::noipa]] void store(std::uintptr_t address)
{
    *reinterpret_cast<int volatile*>(address) = 1;
}

TEST_F(CrashHandlerTest, AbortWritesACrashReportWithTheScope)
{
    EXPECT_EXIT(
        {
            std::ofstream(mFolder.path() / "app.log") << "log at the crash\n";
            startReporter();
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");

    std::vector<json> const crashes = reportfiles::reports(database(), "crash");
    ASSERT_EQ(crashes.size(), 1u);
    json const& crash = crashes[0];
    EXPECT_EQ(crash["level"], "fatal");
    EXPECT_EQ(crash["signal"]["number"], SIGABRT);
    EXPECT_EQ(crash["signal"]["name"], "SIGABRT");
    EXPECT_EQ(crash["release"], "editor@2.0.0+7");
    EXPECT_EQ(crash["environment"], "production");
    EXPECT_EQ(crash["user"]["id"], "installation-7");
    EXPECT_EQ(crash["tags"]["firmware_version"], "3.1.4");
    // The log as it was at the crash, copied beside the report; a missing file is left out.
    auto const copies = database() / crashreport::kReportsFolder /
                        (crash["event_id"].get<std::string>() + crashreport::kAttachmentsSuffix);
    std::ifstream copy(copies / "app.log");
    std::string const copied((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
    EXPECT_EQ(copied, "log at the crash\n");
    EXPECT_FALSE(std::filesystem::exists(copies / "missing.log"));
    EXPECT_FALSE(crash.contains("attachments"));
    ASSERT_EQ(crash["breadcrumbs"].size(), 1u);
    EXPECT_EQ(crash["breadcrumbs"][0]["message"], "last words");

    ASSERT_FALSE(crash["backtrace"].empty());
    bool symbolised = false;
    for (json const& frame : crash["backtrace"]) {
        EXPECT_EQ(frame["address"].get<std::string>().rfind("0x", 0), 0u);
        symbolised = symbolised || !frame["symbol"].get<std::string>().empty();
    }
    EXPECT_TRUE(symbolised);

    std::vector<json> const sessions = reportfiles::sessions(database());
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["status"], "crashed");
    EXPECT_EQ(sessions[0]["sid"], crash["session"]);
    EXPECT_EQ(sessions[0]["did"], "installation-7");
    EXPECT_GE(sessions[0]["duration_ms"].get<long long>(), 0);
}

TEST_F(CrashHandlerTest, FaultIsReportedWithItsSignal)
{
    // Under AddressSanitizer its own report follows ours, so only "the process died" is certain.
    EXPECT_DEATH(
        {
            startReporter();
            store(kUnmappedAddress);
        },
        "");
    std::vector<json> const crashes = reportfiles::reports(database(), "crash");
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0]["signal"]["number"], SIGSEGV);
    EXPECT_EQ(crashes[0]["signal"]["name"], "SIGSEGV");
    EXPECT_EQ(crashes[0]["signal"]["address"], "0x1000");
}

TEST_F(CrashHandlerTest, PreviousHandlerRunsAfterTheReport)
{
    EXPECT_EXIT(
        {
            std::signal(SIGFPE, [](int) { _exit(42); });
            startReporter();
            std::raise(SIGFPE);
        },
        ::testing::ExitedWithCode(42), "");
    std::vector<json> const crashes = reportfiles::reports(database(), "crash");
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0]["signal"]["name"], "SIGFPE");
}

TEST_F(CrashHandlerTest, ClosedReporterLeavesNoCrashReport)
{
    EXPECT_EXIT(
        {
            startReporter();
            crashreport::close();
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_TRUE(reportfiles::reports(database(), "crash").empty());
    std::vector<json> const sessions = reportfiles::sessions(database());
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["status"], "exited");
}

} // namespace
