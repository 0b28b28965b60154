#pragma once

#include <cstdarg>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A small in-process crash and event reporter. It keeps one process-wide scope (user, tags, breadcrumbs,
// release-health session) and writes every report as a JSON file into a database folder:
//
//   <database>/reports/<event id>.json          message events ("type": "event") and crash reports ("type":
//                                                "crash")
//   <database>/reports/<event id>.attachments/  a copy of each attached file as it was when the report was
//                                                made (its last kMaxAttachmentBytes), under its own name
//   <database>/sessions/<session id>.json       release-health sessions ("status": "ok", "exited" or
//                                                "crashed")
//
// Reports carry the release, environment, user, tags and breadcrumbs; the attachments are copied before the
// report itself is written, so a report that can be read has all of its attachments. The reporter itself
// sends nothing: the upload address (DSN) is recorded in the reports without any secret part, and a report
// stays in the folder until an uploader (crashreport/upload) has delivered and removed it.
//
// Every operation may be called from any thread. Before init (and after close) they do nothing.
namespace crashreport {

enum class Level
{
    Debug,
    Info,
    Warning,
    Error,
    Fatal
};

// "debug", "info", "warning", "error", "fatal".
std::string_view levelName(Level level);

// Receives the reporter's own diagnostics as a printf-style format and its arguments. It must not call back
// into the reporter (it may be called while the reporter holds its lock), and may run on any thread.
using LogCallback = void (*)(Level level, const char* format, std::va_list args, void* userData);

struct Options
{
    std::string dsn; // upload address; recorded in the reports without its secret
    std::string release;
    std::string environment;
    std::filesystem::path databasePath; // created when missing
    std::size_t maxBreadcrumbs = 100;   // the oldest breadcrumbs are dropped beyond this
    std::vector<std::string> attachments;
    // Off: only warnings and errors reach the log callback. On: the reporter also explains what it does.
    bool debug = false;
    LogCallback logger = nullptr; // null: diagnostics go to standard error
    void* loggerData = nullptr;
};

// init results.
constexpr int kInitOk = 0;
constexpr int kInitNoDatabasePath = 1;
constexpr int kInitDatabaseUnusable = 2;

// Empty fields are left out of the reports.
struct User
{
    std::string id;
    std::string username;
    std::string email;
};

struct Breadcrumb
{
    std::string type = "default";
    std::string category; // left out when empty
    std::string level = "info";
    std::string message; // cut to kMaxBreadcrumbMessageBytes
};

// Keeps the scope (and its copy prepared for the crash handler) small enough to rebuild on every breadcrumb.
constexpr std::size_t kMaxBreadcrumbMessageBytes = 8192;

// The newest part of each attached file that a report keeps (a log file holds its newest lines last).
constexpr std::size_t kMaxAttachmentBytes = 1024 * 1024;

// Starts reporting: creates the database folders, installs the crash handler (fatal signals) and prepares
// everything it needs. Returns kInitOk or one of the failures above; a failed init leaves the reporter off.
// Calling init again first closes the running reporter (its scope is dropped).
int init(Options options);
bool isInitialised();

// Ends an open session, removes the crash handler and drops the scope.
void close();

// A user with every field empty removes the user.
void setUser(User user);
void setTag(std::string const& key, std::string const& value);
void removeTag(std::string const& key);
void addBreadcrumb(Breadcrumb breadcrumb);

// Writes a message event; returns its id, or an empty string when the reporter is off or the report could
// not be written. Events of level error and fatal count as errors of the open session.
std::string captureMessage(Level level, std::string_view logger, std::string_view message);

// Release health: one session at a time; starting a new one ends the open one as "exited". A crash marks the
// open session "crashed".
void startSession();
void endSession();
// The id of the open session; empty without one.
std::string openSessionId();

// Folder names inside the database folder.
inline constexpr char kReportsFolder[] = "reports";
inline constexpr char kSessionsFolder[] = "sessions";
inline constexpr char kAttachmentsSuffix[] = ".attachments";

// Where the attachments of a report file "<id>.json" are kept: "<id>.attachments" beside it.
std::filesystem::path attachmentsFolderOf(std::filesystem::path const& reportFile);

} // namespace crashreport
