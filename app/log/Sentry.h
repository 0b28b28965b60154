#pragma once

#include <string>

// Crash and event reporting for the application: configured once at start-up, then used to name the user,
// tag reports with the device's firmware and send plain message events. Reports go into the crash-report
// database folder under the application's data folder, with the five log files attached. GUI thread.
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

// Empty username and email are left out.
void setUser(UserData user);

// Tags every later report with "firmware_version".
void setFirmwareVersion(std::string const& version);

// Message events with the logger name "manual", at level info and warning.
void captureSimpleEvent(std::string const& message);
void captureWarningEvent(std::string const& message);

// Ends the release-health session, then stops reporting.
void close();

} // namespace Sentry
