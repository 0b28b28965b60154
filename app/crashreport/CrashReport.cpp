#include "crashreport/CrashReport.h"

#include "crashreport/internal/AttachmentCopy.h"
#include "crashreport/internal/CrashHandler.h"
#include "crashreport/internal/Timestamp.h"
#include "dsp4-utility/DurableFile.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace crashreport {

namespace {

using nlohmann::json;

constexpr char kSdkName[] = "zq-crashreport";
constexpr char kSdkVersion[] = "1.0.0";

struct Session
{
    std::string id;
    std::string distinctId;
    std::string started;
    std::int64_t startedMs = 0;
    int errors = 0;
};

struct Hub
{
    std::mutex mutex;
    bool initialised = false;
    Options options;
    std::string recordedDsn;
    std::filesystem::path reportsFolder;
    std::filesystem::path sessionsFolder;
    User user;
    std::map<std::string, std::string> tags;
    std::deque<std::string> breadcrumbs; // each one already serialised
    std::optional<Session> session;
    std::string crashEventId; // the id a crash report would get
};

// Never destroyed: the application log adds breadcrumbs until the very end of the process.
Hub& hub()
{
    static Hub* instance = new Hub;
    return *instance;
}

// Text from logs and devices may be any bytes: invalid UTF-8 becomes U+FFFD instead of an exception.
std::string dump(json const& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

__attribute__((format(printf, 3, 4))) void logLine(Options const& options, Level level, char const* format,
                                                   ...)
{
    if (!options.debug && level < Level::Warning) {
        return;
    }
    va_list args;
    va_start(args, format);
    if (options.logger != nullptr) {
        options.logger(level, format, args, options.loggerData);
    } else {
        std::string_view const name = levelName(level);
        std::fprintf(stderr, "[crashreport] [%.*s] ", static_cast<int>(name.size()), name.data());
        std::vfprintf(stderr, format, args);
        std::fputc('\n', stderr);
    }
    va_end(args);
}

// A secret key in the address ("https://public:secret@host/1") is dropped; the rest is kept.
std::string withoutSecret(std::string const& dsn)
{
    std::size_t const schemeEnd = dsn.find("://");
    std::size_t const userStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    std::size_t const hostStart = dsn.find('@', userStart);
    if (hostStart == std::string::npos || dsn.find('/', userStart) < hostStart) {
        return dsn;
    }
    std::size_t const colon = dsn.find(':', userStart);
    if (colon == std::string::npos || colon > hostStart) {
        return dsn;
    }
    return dsn.substr(0, colon) + dsn.substr(hostStart);
}

std::string renderScope(Hub const& h)
{
    json scope = json::object();
    scope["platform"] = "native";
    scope["sdk"] = {{"name", kSdkName}, {"version", kSdkVersion}};
    scope["release"] = h.options.release;
    scope["environment"] = h.options.environment;
    if (!h.recordedDsn.empty()) {
        scope["dsn"] = h.recordedDsn;
    }
    json user = json::object();
    if (!h.user.id.empty()) {
        user["id"] = h.user.id;
    }
    if (!h.user.username.empty()) {
        user["username"] = h.user.username;
    }
    if (!h.user.email.empty()) {
        user["email"] = h.user.email;
    }
    if (!user.empty()) {
        scope["user"] = std::move(user);
    }
    scope["tags"] = h.tags;
    if (h.session) {
        scope["session"] = h.session->id;
    }

    std::size_t size = 0;
    for (auto const& crumb : h.breadcrumbs) {
        size += crumb.size() + 1;
    }
    std::string text = dump(scope);
    text.pop_back();
    text.reserve(text.size() + size + 20);
    text += ",\"breadcrumbs\":[";
    for (std::size_t i = 0; i < h.breadcrumbs.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += h.breadcrumbs[i];
    }
    text += "]}";
    return text;
}

// The session object without its status, timestamp and duration, and without its closing brace.
std::string renderSessionHead(Hub const& h)
{
    json head = {{"sid", h.session->id},
                 {"did", h.session->distinctId},
                 {"init", true},
                 {"started", h.session->started},
                 {"errors", h.session->errors},
                 {"attrs", {{"release", h.options.release}, {"environment", h.options.environment}}}};
    std::string text = dump(head);
    text.back() = ',';
    return text;
}

// Each attachment is copied under its own file name; a second file of the same name gets a number.
std::vector<std::string> attachmentTargetNames(std::vector<std::string> const& sources)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::string name = std::filesystem::path(sources[i]).filename().string();
        if (name.empty() || name == "." || name == "..") {
            name = "attachment";
        }
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            name = std::to_string(i) + "-" + name;
        }
        names.push_back(std::move(name));
    }
    return names;
}

void publishCrashContext(Hub const& h)
{
    internal::CrashContext context;
    context.eventId = h.crashEventId;
    std::filesystem::path const reportPath = h.reportsFolder / (h.crashEventId + ".json");
    context.reportPath = reportPath.string();
    std::filesystem::path const attachments = attachmentsFolderOf(reportPath);
    context.attachmentsFolder = attachments.string();
    context.attachmentSources = h.options.attachments;
    for (std::string const& name : attachmentTargetNames(h.options.attachments)) {
        context.attachmentTargets.push_back((attachments / name).string());
    }
    context.scope = renderScope(h);
    if (h.session) {
        context.sessionPath = (h.sessionsFolder / (h.session->id + ".json")).string();
        context.sessionHead = renderSessionHead(h);
        context.sessionStartedMs = h.session->startedMs;
    }
    internal::publishCrashContext(context);
}

// Written under a random temporary name, created exclusively, flushed, then renamed into place and the
// folder flushed, so that a reader (or an uploader) never sees half a report and a power cut right after a
// crash does not leave an empty one.
bool writeFileAtomically(Hub const& h, std::filesystem::path const& path, std::string const& content)
{
    std::string error;
    if (zorv::replaceFileDurably(path.string(), content, error)) {
        return true;
    }
    logLine(h.options, Level::Warning, "cannot write the report file %s: %s", path.string().c_str(),
            error.c_str());
    return false;
}

// Copies what exists of the attached files; a missing file (a log not yet rotated) is left out.
void copyAttachments(Hub const& h, std::filesystem::path const& reportPath)
{
    if (h.options.attachments.empty()) {
        return;
    }
    std::filesystem::path const folder = attachmentsFolderOf(reportPath);
    bool made = false;
    std::vector<std::string> const names = attachmentTargetNames(h.options.attachments);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (access(h.options.attachments[i].c_str(), R_OK) != 0) {
            continue;
        }
        if (!made && mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            logLine(h.options, Level::Warning, "cannot make the attachments folder %s: %s",
                    folder.string().c_str(), std::strerror(errno));
            return;
        }
        made = true;
        std::string const target = (folder / names[i]).string();
        if (!internal::copyFileTail(h.options.attachments[i].c_str(), target.c_str(), kMaxAttachmentBytes)) {
            logLine(h.options, Level::Warning, "cannot copy the attachment %s",
                    h.options.attachments[i].c_str());
        }
    }
}

void writeSession(Hub const& h, char const* status)
{
    std::int64_t const now = internal::nowMs();
    std::string text = renderSessionHead(h);
    text += dump(json{{"status", status},
                      {"timestamp", internal::timestampNow()},
                      {"duration_ms", std::max<std::int64_t>(0, now - h.session->startedMs)}})
                .substr(1);
    text += '\n';
    writeFileAtomically(h, h.sessionsFolder / (h.session->id + ".json"), text);
}

void endSessionLocked(Hub& h)
{
    if (!h.session) {
        return;
    }
    writeSession(h, "exited");
    logLine(h.options, Level::Debug, "session %s ended", h.session->id.c_str());
    h.session.reset();
}

void closeLocked(Hub& h)
{
    if (!h.initialised) {
        return;
    }
    endSessionLocked(h);
    internal::uninstallCrashHandler();
    internal::clearCrashContext();
    logLine(h.options, Level::Debug, "crash reporter closed");
    h.initialised = false;
    h.options = Options{};
    h.recordedDsn.clear();
    h.user = User{};
    h.tags.clear();
    h.breadcrumbs.clear();
}

} // namespace

std::filesystem::path attachmentsFolderOf(std::filesystem::path const& reportFile)
{
    std::filesystem::path folder = reportFile;
    folder.replace_extension(kAttachmentsSuffix);
    return folder;
}

std::string_view levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    case Level::Fatal:
        return "fatal";
    }
    return "info";
}

int init(Options options)
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    closeLocked(h);

    if (options.databasePath.empty()) {
        logLine(options, Level::Error, "no crash-report database folder given");
        return kInitNoDatabasePath;
    }
    std::filesystem::path const reports = options.databasePath / kReportsFolder;
    std::filesystem::path const sessions = options.databasePath / kSessionsFolder;
    std::error_code error;
    std::filesystem::create_directories(reports, error);
    if (!error) {
        std::filesystem::create_directories(sessions, error);
    }
    if (error || access(reports.c_str(), W_OK) != 0 || access(sessions.c_str(), W_OK) != 0) {
        std::string const reason = error ? error.message() : std::strerror(errno);
        logLine(options, Level::Error, "cannot use the crash-report database %s: %s",
                options.databasePath.string().c_str(), reason.c_str());
        return kInitDatabaseUnusable;
    }

    h.options = std::move(options);
    h.recordedDsn = withoutSecret(h.options.dsn);
    h.reportsFolder = reports;
    h.sessionsFolder = sessions;
    h.crashEventId = internal::newUuid();
    h.initialised = true;
    if (!internal::installCrashHandler()) {
        logLine(h.options, Level::Warning, "the crash handler could not be installed: %s",
                std::strerror(errno));
    }
    publishCrashContext(h);
    logLine(h.options, Level::Debug, "crash reporter started for release %s, reports in %s",
            h.options.release.c_str(), h.options.databasePath.string().c_str());
    return kInitOk;
}

bool isInitialised()
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    return h.initialised;
}

void close()
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    closeLocked(h);
}

void setUser(User user)
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised) {
        return;
    }
    h.user = std::move(user);
    publishCrashContext(h);
}

void setTag(std::string const& key, std::string const& value)
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised) {
        return;
    }
    h.tags[key] = value;
    publishCrashContext(h);
}

void removeTag(std::string const& key)
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised || h.tags.erase(key) == 0) {
        return;
    }
    publishCrashContext(h);
}

void addBreadcrumb(Breadcrumb breadcrumb)
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised || h.options.maxBreadcrumbs == 0) {
        return;
    }
    if (breadcrumb.message.size() > kMaxBreadcrumbMessageBytes) {
        breadcrumb.message.resize(kMaxBreadcrumbMessageBytes); // a cut character is replaced when written
    }
    json crumb = {{"timestamp", internal::timestampNow()},
                  {"type", std::move(breadcrumb.type)},
                  {"level", std::move(breadcrumb.level)},
                  {"message", std::move(breadcrumb.message)}};
    if (!breadcrumb.category.empty()) {
        crumb["category"] = std::move(breadcrumb.category);
    }
    h.breadcrumbs.push_back(dump(crumb));
    while (h.breadcrumbs.size() > h.options.maxBreadcrumbs) {
        h.breadcrumbs.pop_front();
    }
    publishCrashContext(h);
}

std::string captureMessage(Level level, std::string_view logger, std::string_view message)
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised) {
        return {};
    }
    std::string const id = internal::newUuid();
    std::string text = renderScope(h);
    text.pop_back();
    text += ',';
    text += dump(json{{"type", "event"},
                      {"event_id", id},
                      {"timestamp", internal::timestampNow()},
                      {"level", levelName(level)},
                      {"logger", logger},
                      {"message", message}})
                .substr(1);
    text += '\n';
    std::filesystem::path const reportPath = h.reportsFolder / (id + ".json");
    copyAttachments(h, reportPath);
    if (!writeFileAtomically(h, reportPath, text)) {
        std::error_code ignored;
        std::filesystem::remove_all(attachmentsFolderOf(reportPath), ignored);
        return {};
    }
    logLine(h.options, Level::Debug, "event %s written", id.c_str());
    if (level >= Level::Error && h.session) {
        ++h.session->errors;
        publishCrashContext(h);
    }
    return id;
}

void startSession()
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised) {
        return;
    }
    endSessionLocked(h);
    Session session;
    session.id = internal::newUuid();
    session.distinctId = h.user.id;
    session.startedMs = internal::nowMs();
    char started[internal::kTimestampLength + 1];
    internal::formatUtcTimestamp(session.startedMs, started);
    session.started = started;
    h.session = std::move(session);
    writeSession(h, "ok");
    publishCrashContext(h);
    logLine(h.options, Level::Debug, "session %s started", h.session->id.c_str());
}

std::string openSessionId()
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    return h.initialised && h.session ? h.session->id : std::string();
}

void endSession()
{
    Hub& h = hub();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.initialised || !h.session) {
        return;
    }
    endSessionLocked(h);
    publishCrashContext(h);
}

} // namespace crashreport
