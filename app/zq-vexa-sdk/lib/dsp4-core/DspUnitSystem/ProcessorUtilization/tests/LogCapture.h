#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <string>

// Collects what the SDK log prints while it is alive, with every category switched on and the debug file
// pointed at a path that cannot be opened.
class LogCapture
{
public:
    LogCapture()
    {
        mSavedFile = DEBUG_FILE_OUTPUT;
        DEBUG_FILE_OUTPUT = "/nonexistent-dir/zq-test.log";
        QuarneDebug::enableAllInfoCategories();
        testing::internal::CaptureStdout();
    }
    ~LogCapture() { finish(); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string finish()
    {
        if (mOpen) {
            mText = testing::internal::GetCapturedStdout();
            QuarneDebug::disableAllInfoCategories();
            DEBUG_FILE_OUTPUT = mSavedFile;
            mOpen = false;
        }
        return mText;
    }

private:
    const char* mSavedFile;
    bool mOpen = true;
    std::string mText;
};

inline bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
