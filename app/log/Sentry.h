#pragma once

#include <functional>
#include <string>

// Crash and event reporting for the application: configured once at start-up, then used to name the user,
// tag reports with the device's firmware and send plain message events. Reports go into the crash-report
// database folder under the application's data folder, each with a copy of the five log files as they were
// when it was made. When the build sets a crash-report address (ZQ_CRASHREPORT_DSN), the reports are then
// delivered to it over HTTPS in the background, and those that cannot go yet stay for a later start; without
// one, nothing leaves the machine. GUI thread.
namespace Sentry {

struct AppVersionData
{
    std::string version;
    std::string build;
};

struct UserData
{
    std::string id; // empty: the installation's own id
    std::string username;
    std::string email;
};

// Release "sarvit@<version>+<build>"; the reporter's own diagnostics go to the log under Infrastructure,
// at debug level, and are detailed only when the environment is "development". The result is logged; a
// failed start leaves the application running without crash reports.
void init(AppVersionData const& version, std::string const& environment);
// The same with the crash-report address given (empty: none), in place of the build's.
void init(AppVersionData const& version, std::string const& environment, std::string const& uploadAddress);

// Empty username and email are left out.
void setUser(UserData user);

// Tags every later report with "firmware_version".
void setFirmwareVersion(std::string const& version);

// Message events with the logger name "manual", at level info and warning.
void captureSimpleEvent(std::string const& message);
void captureWarningEvent(std::string const& message);

// What became of a report made on request.
enum class ReportOutcome
{
    Stored,     // in the crash-report folder on this computer; no crash-report address is set
    Sending,    // stored, and queued or on its way to the crash-report address
    Sent,       // the crash-report service took it
    Kept,       // it could not go now: stored for a later start
    Refused,    // the service (or the envelope) refused it for good: removed unsent
    NotWritten, // the reporter is off or the report could not be written
};

// A message event at level info with the logger "manual", like captureSimpleEvent, written on the
// reporter's thread (the logs are copied and the report written there, not on the GUI thread), whose fate
// is told: `outcome` is called on the GUI thread with Stored, Sending or NotWritten once the report is
// written, and after Sending once more with Sent, Kept or Refused (not after close). Reports made this way
// are written in the order asked for; close writes those still waiting.
void captureReport(std::string const& message, std::function<void(ReportOutcome)> outcome);

// The folder on this computer that holds the reports waiting to be sent or kept.
std::string reportsFolder();

// Whether a report is queued or on its way to the crash-report address.
bool isDelivering();

// Ends the release-health session, then stops reporting; a report still on its way stays for the next start.
void close();

} // namespace Sentry
