#include "crashreport/Delivery.h"

#include "crashreport/CrashReport.h"
#include "crashreport/internal/Timestamp.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/LoopbackHost.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace crashreport {

namespace {

using nlohmann::json;

constexpr char kClient[] = "zq-crashreport/1.0.0";
constexpr int kProtocolVersion = 7;
constexpr std::size_t kMaxMessageBytes = 8192;

std::string dump(json const& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool allDigits(std::string const& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Reads at most `limit` bytes; empty when the file is larger or cannot be read.
std::optional<std::string> readCapped(std::filesystem::path const& file, std::size_t limit)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) {
        return std::nullopt;
    }
    std::uintmax_t const size = std::filesystem::file_size(file, error);
    if (error || size > limit) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string content(static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(size));
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content;
}

// The report's text as a document; a discarded value (not JSON) for text that is not JSON or nests deeper
// than any report of ours: the serialiser recurses once per level, so such a file would overflow the stack.
json parseReport(std::string const& text, std::string& error)
{
    try {
        zorv::checkJsonText(text, zorv::kMaxJsonDepth, kMaxReportFileBytes);
    } catch (json::exception const&) {
        error = "the file nests deeper than a report can";
        return json(json::value_t::discarded);
    }
    return json::parse(text, nullptr, false);
}

// Text of a field, or the fallback when the field is missing or of another type.
std::string textOf(json const& object, char const* key, std::string const& fallback)
{
    if (!object.is_object()) {
        return fallback;
    }
    auto const found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// A crash report's signal and backtrace, as the service's exception with its stack trace (oldest frame
// first, the order the service reads).
json exceptionOfCrash(json const& report)
{
    json const& signal = report.value("signal", json::object());
    std::string const name = signal.value("name", "unknown");
    json frames = json::array();
    for (json const& frame : report.value("backtrace", json::array())) {
        json entry = {{"instruction_addr", frame.value("address", "0x0")}};
        if (frame.contains("symbol") && frame["symbol"].is_string()) {
            entry["function"] = frame["symbol"];
        }
        frames.push_back(std::move(entry));
    }
    std::reverse(frames.begin(), frames.end());
    json mechanism = {{"type", "signalhandler"}, {"handled", false}};
    if (signal.contains("number")) {
        mechanism["meta"] = {{"signal", {{"number", signal["number"]}, {"name", name}}}};
    }
    json exception = {{"type", name}, {"value", "Fatal signal " + name}, {"mechanism", std::move(mechanism)}};
    if (!frames.empty()) {
        exception["stacktrace"] = {{"frames", std::move(frames)}};
    }
    return json{{"values", json::array({std::move(exception)})}};
}

// The report in the service's event format: our own bookkeeping fields left out, breadcrumbs as a list of
// values, a crash as an exception.
json eventOf(json report)
{
    bool const crash = report.value("type", "") == "crash";
    if (crash) {
        report["exception"] = exceptionOfCrash(report);
        report.erase("signal");
        report.erase("backtrace");
    }
    report.erase("type");
    report.erase("dsn");
    report.erase("session");
    report.erase("attachments");
    json breadcrumbs = report.value("breadcrumbs", json::array());
    report.erase("breadcrumbs");
    if (report.contains("message") && report["message"].is_string() &&
        report["message"].get_ref<std::string const&>().size() > kMaxMessageBytes) {
        report["message"] = report["message"].get<std::string>().substr(0, kMaxMessageBytes);
    }
    std::size_t const withoutCrumbs = dump(report).size() + 32;
    std::size_t size = withoutCrumbs;
    std::vector<std::string> kept;
    // The newest breadcrumbs matter most: they are kept first.
    for (auto crumb = breadcrumbs.rbegin(); crumb != breadcrumbs.rend(); ++crumb) {
        std::string text = dump(*crumb);
        if (size + text.size() + 1 > kMaxEventBytes) {
            break;
        }
        size += text.size() + 1;
        kept.push_back(std::move(text));
    }
    json values = json::array();
    for (auto crumb = kept.rbegin(); crumb != kept.rend(); ++crumb) {
        values.push_back(json::parse(*crumb));
    }
    report["breadcrumbs"] = {{"values", std::move(values)}};
    return report;
}

void appendItem(std::string& body, json header, std::string const& payload)
{
    header["length"] = payload.size();
    body += dump(header);
    body += '\n';
    body += payload;
    body += '\n';
}

} // namespace

std::string Dsn::envelopeUrl() const
{
    std::string url = scheme + "://" + host;
    if (!port.empty()) {
        url += ":" + port;
    }
    url += "/";
    if (!path.empty()) {
        url += path + "/";
    }
    return url + "api/" + project + "/envelope/";
}

std::string Dsn::authHeader() const
{
    return "Sentry sentry_version=" + std::to_string(kProtocolVersion) + ", sentry_client=" + kClient +
           ", sentry_key=" + publicKey;
}

std::string Dsn::text() const
{
    std::string address = scheme + "://" + publicKey + "@" + host;
    if (!port.empty()) {
        address += ":" + port;
    }
    address += "/";
    if (!path.empty()) {
        address += path + "/";
    }
    return address + project;
}

bool Dsn::isSafeTransport() const
{
    return scheme == "https" || (scheme == "http" && zorv::isLoopbackHost(host));
}

std::optional<Dsn> parseDsn(std::string const& address)
{
    Dsn dsn;
    std::size_t const schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) {
        return std::nullopt;
    }
    dsn.scheme = address.substr(0, schemeEnd);
    std::transform(dsn.scheme.begin(), dsn.scheme.end(), dsn.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (dsn.scheme != "https" && dsn.scheme != "http") {
        return std::nullopt;
    }
    std::size_t const authorityStart = schemeEnd + 3;
    std::size_t const pathStart = address.find('/', authorityStart);
    if (pathStart == std::string::npos) {
        return std::nullopt;
    }
    std::string const authority = address.substr(authorityStart, pathStart - authorityStart);
    std::size_t const at = authority.rfind('@');
    if (at == std::string::npos || at == 0) {
        return std::nullopt;
    }
    std::string const credentials = authority.substr(0, at);
    dsn.publicKey = credentials.substr(0, credentials.find(':'));
    std::string const hostPort = authority.substr(at + 1);
    std::size_t const portColon = hostPort.rfind(':');
    bool const hasPort = portColon != std::string::npos && hostPort.find(']', portColon) == std::string::npos;
    dsn.host = hasPort ? hostPort.substr(0, portColon) : hostPort;
    dsn.port = hasPort ? hostPort.substr(portColon + 1) : std::string();
    if (dsn.publicKey.empty() || dsn.host.empty() || (hasPort && !allDigits(dsn.port))) {
        return std::nullopt;
    }
    std::string rest = address.substr(pathStart + 1);
    while (!rest.empty() && rest.back() == '/') {
        rest.pop_back();
    }
    std::size_t const lastSlash = rest.rfind('/');
    dsn.project = lastSlash == std::string::npos ? rest : rest.substr(lastSlash + 1);
    dsn.path = lastSlash == std::string::npos ? std::string() : rest.substr(0, lastSlash);
    if (!allDigits(dsn.project)) {
        return std::nullopt;
    }
    auto const unsafe = [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '"' || c == '\\'; };
    for (std::string const* part : {&dsn.publicKey, &dsn.host, &dsn.path}) {
        if (std::any_of(part->begin(), part->end(), unsafe)) {
            return std::nullopt;
        }
    }
    return dsn;
}

namespace {

std::vector<std::filesystem::path> jsonFilesIn(std::filesystem::path const& folder, std::string const& except)
{
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::filesystem::path const& path = entry->path();
        std::string const name = path.filename().string();
        // Temporary files of a report being written start with a dot.
        if (path.extension() != ".json" || name.front() == '.' || !entry->is_regular_file(error) ||
            (!except.empty() && path.stem() == except)) {
            continue;
        }
        found.emplace_back(entry->last_write_time(error), path);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> files;
    for (auto& file : found) {
        files.push_back(std::move(file.second));
    }
    return files;
}

} // namespace

std::vector<std::filesystem::path> pendingReports(std::filesystem::path const& databasePath)
{
    return jsonFilesIn(databasePath / kReportsFolder, {});
}

std::vector<std::filesystem::path> pendingSessions(std::filesystem::path const& databasePath,
                                                   std::string const& openSessionId)
{
    return jsonFilesIn(databasePath / kSessionsFolder, openSessionId);
}

namespace {

std::optional<Envelope> sessionEnvelopeOf(Dsn const& dsn, std::filesystem::path const& sessionFile,
                                          std::string& error)
{
    std::optional<std::string> const text = readCapped(sessionFile, kMaxReportFileBytes);
    if (!text) {
        error = "the session cannot be read or is too large";
        return std::nullopt;
    }
    json session = parseReport(*text, error);
    if (!error.empty()) {
        return std::nullopt;
    }
    if (!session.is_object() || !session.contains("sid") || !session["sid"].is_string()) {
        error = "the file is no session";
        return std::nullopt;
    }
    if (session.contains("status") && !session["status"].is_string()) {
        error = "the session's status is no text";
        return std::nullopt;
    }
    if (textOf(session, "status", "") == "ok") {
        session["status"] = "abnormal";
    }
    if (session.contains("duration_ms") && session["duration_ms"].is_number()) {
        session["duration"] = session["duration_ms"].get<double>() / 1000.0;
        session.erase("duration_ms");
    }
    Envelope envelope;
    envelope.eventId = session["sid"].get<std::string>();
    envelope.body = dump(json{{"dsn", dsn.text()}, {"sent_at", internal::timestampNow()}});
    envelope.body += '\n';
    appendItem(envelope.body, json{{"type", "session"}}, dump(session));
    return envelope;
}

std::optional<Envelope> reportEnvelopeOf(Dsn const& dsn, std::filesystem::path const& reportFile,
                                         std::string& error)
{
    std::optional<std::string> const text = readCapped(reportFile, kMaxReportFileBytes);
    if (!text) {
        error = "the report cannot be read or is too large";
        return std::nullopt;
    }
    json report = parseReport(*text, error);
    if (!error.empty()) {
        return std::nullopt;
    }
    if (!report.is_object() || !report.contains("event_id") || !report["event_id"].is_string()) {
        error = "the file is no report";
        return std::nullopt;
    }
    Envelope envelope;
    envelope.eventId = report["event_id"].get<std::string>();
    envelope.body = dump(
        json{{"event_id", envelope.eventId}, {"dsn", dsn.text()}, {"sent_at", internal::timestampNow()}});
    envelope.body += '\n';
    appendItem(envelope.body, json{{"type", "event"}, {"content_type", "application/json"}},
               dump(eventOf(std::move(report))));

    std::vector<std::filesystem::path> attachments;
    std::error_code ignored;
    for (std::filesystem::directory_iterator entry(attachmentsFolderOf(reportFile), ignored), end;
         !ignored && entry != end; entry.increment(ignored)) {
        attachments.push_back(entry->path());
    }
    std::sort(attachments.begin(), attachments.end());
    for (std::filesystem::path const& attachment : attachments) {
        std::optional<std::string> const content = readCapped(attachment, kMaxAttachmentBytes);
        if (!content) {
            continue;
        }
        appendItem(envelope.body,
                   json{{"type", "attachment"},
                        {"filename", attachment.filename().string()},
                        {"content_type", "text/plain"},
                        {"attachment_type", "event.attachment"}},
                   *content);
    }
    return envelope;
}

// A file in the folder is outside input: a field of another type than a report of ours has (a null
// "type", a "signal" that is a number) makes the JSON library throw, and a report that cannot be read is
// refused like any other, never an exception for the uploader to meet.
template <typename Build>
std::optional<Envelope> refusingOddShapes(Build build, std::string& error)
{
    error.clear();
    try {
        return build();
    } catch (json::exception const& e) {
        error = std::string("a field of the file has an unexpected type: ") + e.what();
    } catch (std::exception const& e) {
        error = std::string("the file cannot be made into an envelope: ") + e.what();
    }
    return std::nullopt;
}

} // namespace

std::optional<Envelope> buildSessionEnvelope(Dsn const& dsn, std::filesystem::path const& sessionFile,
                                             std::string& error)
{
    return refusingOddShapes([&] { return sessionEnvelopeOf(dsn, sessionFile, error); }, error);
}

std::optional<Envelope> buildEnvelope(Dsn const& dsn, std::filesystem::path const& reportFile,
                                      std::string& error)
{
    return refusingOddShapes([&] { return reportEnvelopeOf(dsn, reportFile, error); }, error);
}

void removeReport(std::filesystem::path const& reportFile)
{
    std::error_code ignored;
    std::filesystem::remove(reportFile, ignored);
    std::filesystem::remove_all(attachmentsFolderOf(reportFile), ignored);
}

} // namespace crashreport
