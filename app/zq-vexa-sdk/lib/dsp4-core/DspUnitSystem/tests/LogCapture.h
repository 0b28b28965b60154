#pragma once

#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <string>

// Collects what the SDK log prints while it lives: warnings and errors always, info lines of the
// categories that the test enables. Nothing goes to the debug file.
class LogCapture
{
public:
    LogCapture()
    {
        DEBUG_FILE_OUTPUT = "";
        QuarneDebug::disableAllInfoCategories();
        QuarneDebug::enableStandardInfoCategories();
        testing::internal::CaptureStdout();
    }

    ~LogCapture()
    {
        if (!mStopped) {
            testing::internal::GetCapturedStdout();
        }
        QuarneDebug::disableAllInfoCategories();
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

private:
    bool mStopped = false;
    std::string mText;
};
