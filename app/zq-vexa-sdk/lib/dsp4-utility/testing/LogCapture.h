#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <string>

// Collects what the SDK log prints on standard output while it lives. Warnings and errors are printed
// unless Lines::WithoutExtendedLogs asks for what a run without "--extended-logs" prints (notices only);
// with Lines::All every info category is switched on too. Nothing goes to the debug file.
// For single-threaded tests: standard output is captured for the whole process.
class LogCapture
{
public:
    enum class Lines
    {
        WarningsAndErrors,
        All,
        WithoutExtendedLogs,
    };

    explicit LogCapture(Lines lines = Lines::WarningsAndErrors) : mSavedFile(DEBUG_FILE_OUTPUT)
    {
        DEBUG_FILE_OUTPUT = "";
        QuarneDebug::disableAllInfoCategories();
        if (lines == Lines::All) {
            QuarneDebug::enableAllInfoCategories();
        } else if (lines == Lines::WarningsAndErrors) {
            QuarneDebug::enableStandardInfoCategories();
        }
        testing::internal::CaptureStdout();
    }

    ~LogCapture()
    {
        text();
        QuarneDebug::disableAllInfoCategories();
        DEBUG_FILE_OUTPUT = mSavedFile;
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Stops capturing and returns everything printed so far.
    std::string text()
    {
        if (!mStopped) {
            mText = testing::internal::GetCapturedStdout();
            mStopped = true;
        }
        return mText;
    }
    std::string finish() { return text(); }

    bool has(const std::string& needle) { return text().find(needle) != std::string::npos; }
    size_t count(const std::string& needle)
    {
        const std::string& all = text();
        size_t found = 0;
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) {
            ++found;
        }
        return found;
    }

private:
    const char* mSavedFile;
    bool mStopped = false;
    std::string mText;
};

inline bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
