#include "crashreport/Delivery.h"

#include "crashreport/CrashReport.h"
#include "crashreport/tests/ReportFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using nlohmann::json;
using reportfiles::TemporaryFolder;

TEST(Dsn, AddressesAndTheirTransport)
{
    struct Case
    {
        char const* address;
        bool valid;
        char const* envelopeUrl;
        char const* text;
        bool safe;
    };
    Case const cases[] = {
        {"https://abc@ingest.example.org/42", true, "https://ingest.example.org/api/42/envelope/",
         "https://abc@ingest.example.org/42", true},
        {"https://abc:secret@ingest.example.org:8443/base/7", true,
         "https://ingest.example.org:8443/base/api/7/envelope/", "https://abc@ingest.example.org:8443/base/7",
         true},
        {"http://abc@127.0.0.1:9000/1", true, "http://127.0.0.1:9000/api/1/envelope/",
         "http://abc@127.0.0.1:9000/1", true},
        {"http://abc@[::1]:9000/1", true, "http://[::1]:9000/api/1/envelope/", "http://abc@[::1]:9000/1",
         true},
        {"http://abc@ingest.example.org/1", true, "http://ingest.example.org/api/1/envelope/",
         "http://abc@ingest.example.org/1", false}, // plain http past the machine
        {"http://abc@127.example.org/1", true, "http://127.example.org/api/1/envelope/",
         "http://abc@127.example.org/1", false}, // a name, not a loopback address
        {"", false, "", "", false},
        {"ftp://abc@ingest.example.org/1", false, "", "", false},
        {"https://ingest.example.org/1", false, "", "", false},      // no public key
        {"https://abc@ingest.example.org/x1", false, "", "", false}, // project is no number
        {"https://abc@ingest.example.org:port/1", false, "", "", false},
        {"https://a\"b@ingest.example.org/1", false, "", "", false},
    };
    for (Case const& c : cases) {
        auto const dsn = crashreport::parseDsn(c.address);
        ASSERT_EQ(dsn.has_value(), c.valid) << c.address;
        if (!dsn) {
            continue;
        }
        EXPECT_EQ(dsn->envelopeUrl(), c.envelopeUrl);
        EXPECT_EQ(dsn->text(), c.text);
        EXPECT_EQ(dsn->isSafeTransport(), c.safe) << c.address;
        EXPECT_EQ(dsn->authHeader().find("secret"), std::string::npos);
    }
}

// A crash report of the handler becomes an exception with its frames oldest first; an oversized trail of
// breadcrumbs loses its oldest ones.
TEST(Envelope, CrashReportBecomesAnExceptionAndFitsTheEventLimit)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / crashreport::kReportsFolder);
    auto const report = folder.path() / crashreport::kReportsFolder / "c0ffee.json";
    json crash = {{"type", "crash"},
                  {"event_id", "c0ffee"},
                  {"level", "fatal"},
                  {"dsn", "https://abc@ingest.example.org/42"},
                  {"signal", {{"number", 11}, {"name", "SIGSEGV"}}},
                  {"backtrace", json::array({{{"address", "0x1"}, {"symbol", "crashing()"}},
                                             {{"address", "0x2"}, {"symbol", nullptr}}})}};
    json crumbs = json::array();
    for (int i = 0; i < 400; ++i) {
        crumbs.push_back({{"message", std::to_string(i) + std::string(8000, 'x')}});
    }
    crash["breadcrumbs"] = crumbs;
    std::ofstream(report) << crash.dump();

    auto const dsn = crashreport::parseDsn("https://abc@ingest.example.org/42");
    std::string error;
    auto const envelope = crashreport::buildEnvelope(*dsn, report, error);
    ASSERT_TRUE(envelope) << error;
    EXPECT_EQ(envelope->eventId, "c0ffee");
    std::size_t const headerEnd = envelope->body.find('\n');
    std::size_t const itemEnd = envelope->body.find('\n', headerEnd + 1);
    json const item = json::parse(envelope->body.substr(headerEnd + 1, itemEnd - headerEnd - 1));
    std::string const payload = envelope->body.substr(itemEnd + 1, item["length"].get<std::size_t>());
    EXPECT_LE(payload.size(), crashreport::kMaxEventBytes);
    json const event = json::parse(payload);
    EXPECT_FALSE(event.contains("type"));
    EXPECT_FALSE(event.contains("dsn"));
    json const& exception = event["exception"]["values"][0];
    EXPECT_EQ(exception["type"], "SIGSEGV");
    EXPECT_EQ(exception["mechanism"]["handled"], false);
    EXPECT_EQ(exception["stacktrace"]["frames"][0]["instruction_addr"], "0x2");
    EXPECT_EQ(exception["stacktrace"]["frames"][1]["function"], "crashing()");
    json const& kept = event["breadcrumbs"]["values"];
    ASSERT_GT(kept.size(), 0u);
    ASSERT_LT(kept.size(), 400u);
    EXPECT_EQ(kept.back()["message"].get<std::string>().substr(0, 3), "399");
}

TEST(Envelope, UnreadableReportsAreRefused)
{
    TemporaryFolder folder;
    auto const dsn = crashreport::parseDsn("https://abc@ingest.example.org/42");
    std::string error;
    EXPECT_FALSE(crashreport::buildEnvelope(*dsn, folder.path() / "missing.json", error));
    auto const notReport = folder.path() / "array.json";
    std::ofstream(notReport) << "[1,2]";
    EXPECT_FALSE(crashreport::buildEnvelope(*dsn, notReport, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
