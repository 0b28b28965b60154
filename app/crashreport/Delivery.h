#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What delivering the reports of a database folder takes, without any networking: the upload address, the
// list of reports waiting, the envelope that the crash-report service's ingest endpoint accepts for one of
// them, and its removal once delivered. The files of the folder are read as outside input: nothing here
// throws on what they hold. The sending itself is crashreport/upload's.
namespace crashreport {

// "<scheme>://<public key>[:<secret>]@<host>[:<port>]/[<path>/]<project>". The secret is never kept.
struct Dsn
{
    std::string scheme; // "https" or "http"
    std::string publicKey;
    std::string host; // an IPv6 address keeps its brackets
    std::string port; // empty: the scheme's default
    std::string path; // between the host and the project, without slashes at either end; mostly empty
    std::string project;

    // "<scheme>://<host>[:<port>]/[<path>/]api/<project>/envelope/"
    std::string envelopeUrl() const;
    // The value of the "X-Sentry-Auth" header: protocol version, client and public key.
    std::string authHeader() const;
    // The address as it may be written down: without the secret.
    std::string text() const;
    // Reports go out encrypted: https, or plain http only to this machine's own loopback interface.
    bool isSafeTransport() const;
};

// Empty for an address that is not of the form above, or whose project is not a number.
std::optional<Dsn> parseDsn(std::string const& address);

// Report files of the folder's "reports" subfolder, oldest first; nothing for a folder that does not exist.
std::vector<std::filesystem::path> pendingReports(std::filesystem::path const& databasePath);

// Release-health session files of the "sessions" subfolder, oldest first, except the one still open.
std::vector<std::filesystem::path> pendingSessions(std::filesystem::path const& databasePath,
                                                   std::string const& openSessionId);

// A report whose file is larger than this is not sent (it cannot have been written by the reporter).
constexpr std::size_t kMaxReportFileBytes = 16 * 1024 * 1024;
// The ingest endpoint refuses larger events: the oldest breadcrumbs are left out until the event fits.
constexpr std::size_t kMaxEventBytes = 1000 * 1000;

struct Envelope
{
    std::string eventId;
    std::string body;
};

// The envelope of one report file: a header naming the event and the address, the event in the service's
// event format, then each copied attachment as text. Empty, with the reason in `error`, for a report that
// cannot be read or is no report: too large, not JSON, nested deeper than zorv::kMaxJsonDepth, or with a
// field of another type than the reporter writes.
std::optional<Envelope> buildEnvelope(Dsn const& dsn, std::filesystem::path const& reportFile,
                                      std::string& error);

// The envelope of one session file, in the service's session format. A session left "ok" belongs to a run
// that ended without closing it (killed, or the power went) and is sent as "abnormal".
std::optional<Envelope> buildSessionEnvelope(Dsn const& dsn, std::filesystem::path const& sessionFile,
                                             std::string& error);

// Removes the report file and its attachments.
void removeReport(std::filesystem::path const& reportFile);

} // namespace crashreport
