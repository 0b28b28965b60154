#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace crashreport::internal {

// Everything the crash handler writes besides the signal and the backtrace, rendered ahead of time because a
// signal handler may neither allocate nor lock.
struct CrashContext
{
    std::string reportPath; // the crash report to create
    std::string eventId;
    std::string scope;       // a JSON object holding the scope's members (at least one)
    std::string sessionPath; // empty without an open session
    std::string sessionHead; // the session's JSON object without its closing brace, ending in a comma
    std::int64_t sessionStartedMs = 0;
    std::string attachmentsFolder;              // made for the crash report's copies of the attachments
    std::vector<std::string> attachmentSources; // the attached files
    std::vector<std::string> attachmentTargets; // their copies, one for each source
};

// Prepares what the handler needs (alternate signal stack for the calling thread, the unwinder, a pipe for
// symbol names) and installs it for SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT and SIGTRAP, keeping the
// previous actions, which run after the report is written. Returns false when the handler could not be set.
bool installCrashHandler();
void uninstallCrashHandler();

// One caller at a time (the reporter's lock). The handler reads the last published context; publishing goes
// into the other of two buffers, so the handler never sees a half-written one.
void publishCrashContext(CrashContext const& context);
void clearCrashContext();

// "SIGSEGV" and so on; "unknown" for other numbers.
char const* signalName(int signalNumber);

} // namespace crashreport::internal
