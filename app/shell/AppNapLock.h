#pragma once

// Keeps the system from throttling the process (macOS App Nap) while it lives, so that the work for the
// connected device keeps its pace when the window is hidden. Elsewhere only its two log lines remain.
class AppNapLock
{
public:
    AppNapLock();
    ~AppNapLock();
    AppNapLock(const AppNapLock&) = delete;
    AppNapLock& operator=(const AppNapLock&) = delete;
};
