#pragma once

#include <string>

// Collects what the application log writes to standard output from construction until text() is called.
// One capture at a time. The test executable's log file goes under Qt's test locations.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Ends the capture (on the first call) and returns everything captured.
    const std::string& text();
    // How many captured lines contain the fragment.
    int linesContaining(const std::string& fragment);

private:
    bool mCapturing = true;
    std::string mText;
};
