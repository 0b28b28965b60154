#include "crashreport/Delivery.h"

#include "crashreport/CrashReport.h"
#include "crashreport/tests/ReportFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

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
        // Loopback only by address: names the resolver would look up are not loopback.
        {"http://s@127./0", true, "http://127./api/0/envelope/", "http://s@127./0", false},
        {"http://s@127.0.0.1./0", true, "http://127.0.0.1./api/0/envelope/", "http://s@127.0.0.1./0", false},
        {"http://s@127.1/0", true, "http://127.1/api/0/envelope/", "http://s@127.1/0", false},
        {"http://s@127.255.0.9/0", true, "http://127.255.0.9/api/0/envelope/", "http://s@127.255.0.9/0",
         true},
        {"http://s@localhost:1/0", true, "http://localhost:1/api/0/envelope/", "http://s@localhost:1/0",
         true},
        // The same rule as the cloud's: host names are case-insensitive.
        {"http://s@LOCALHOST:1/0", true, "http://LOCALHOST:1/api/0/envelope/", "http://s@LOCALHOST:1/0",
         true},
        {"http://s@LocalHost/0", true, "http://LocalHost/api/0/envelope/", "http://s@LocalHost/0", true},
        {"http://s@localhost.example.org/0", true, "http://localhost.example.org/api/0/envelope/",
         "http://s@localhost.example.org/0", false},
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

// Files of the folder are outside input: each of these made the JSON library throw (or, nested deeply
// enough, the serialiser overflow its stack). Each is refused with a reason, and a sound file beside them is
// still made into an envelope.
TEST(Envelope, ReportsAndSessionsOfAnOddShapeAreRefusedWithTheirReason)
{
    TemporaryFolder folder;
    auto const dsn = crashreport::parseDsn("https://abc@ingest.example.org/42");
    std::string const deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case
    {
        char const* what;
        bool session;
        std::string text;
    };
    Case const cases[] = {
        {"type null", false, R"({"event_id":"c0ffee","type":null})"},
        {"signal a number", false, R"({"event_id":"c0ffee","type":"crash","signal":11})"},
        {"signal name a number", false, R"({"event_id":"c0ffee","type":"crash","signal":{"name":11}})"},
        {"backtrace entry a text", false, R"({"event_id":"c0ffee","type":"crash","backtrace":["0x1"]})"},
        {"backtrace an object", false, R"({"event_id":"c0ffee","type":"crash","backtrace":{"a":1}})"},
        {"frame address a number", false,
         R"({"event_id":"c0ffee","type":"crash","backtrace":[{"address":1}]})"},
        {"deeply nested report", false, R"({"event_id":"c0ffee","extra":)" + deep + "}"},
        {"deeply nested bare", false, deep},
        {"session status a number", true, R"({"sid":"5e55","status":1})"},
        {"session status null", true, R"({"sid":"5e55","status":null})"},
        {"deeply nested session", true, R"({"sid":"5e55","attrs":)" + deep + "}"},
    };
    auto const file = folder.path() / "odd.json";
    for (Case const& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.text;
        std::string error;
        std::optional<crashreport::Envelope> envelope;
        ASSERT_NO_THROW(envelope = c.session ? crashreport::buildSessionEnvelope(*dsn, file, error)
                                             : crashreport::buildEnvelope(*dsn, file, error))
            << c.what;
        EXPECT_FALSE(envelope) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // The depth bound leaves room for any report the reporter writes.
    std::string const nested = std::string(100, '[') + std::string(100, ']');
    std::ofstream(file, std::ios::trunc) << R"({"event_id":"c0ffee","type":"crash","extra":)" << nested << "}";
    std::string error;
    EXPECT_TRUE(crashreport::buildEnvelope(*dsn, file, error)) << error;
    EXPECT_TRUE(error.empty());
    std::ofstream(file, std::ios::trunc) << R"({"sid":"5e55","status":"exited"})";
    EXPECT_TRUE(crashreport::buildSessionEnvelope(*dsn, file, error)) << error;
}

} // namespace
