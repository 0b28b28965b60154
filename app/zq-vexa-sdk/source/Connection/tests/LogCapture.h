#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zorv::test {

// Sends the SDK's warning and error lines to a file of the test's own, so that a test can look for them.
// Built before any thread of the test starts.
class LogCapture
{
public:
    LogCapture()
    {
        char path[] = "/tmp/zqv-device-log-XXXXXX";
        const int fd = ::mkstemp(path);
        if (fd >= 0) {
            ::close(fd);
            mPath = path;
        }
        DEBUG_FILE_OUTPUT = mPath.c_str();
        QuarneDebug::enableStandardInfoCategories();
    }

    ~LogCapture()
    {
        DEBUG_FILE_OUTPUT = "";
        if (!mPath.empty()) {
            std::remove(mPath.c_str());
        }
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const
    {
        std::ifstream file(mPath);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    bool contains(const std::string& needle) const { return text().find(needle) != std::string::npos; }

    size_t count(const std::string& needle) const
    {
        const std::string all = text();
        size_t found = 0;
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) {
            ++found;
        }
        return found;
    }

private:
    std::string mPath;
};

} // namespace zorv::test
