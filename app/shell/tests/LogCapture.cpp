#include "LogCapture.h"

#include "log/Logger.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Every test process writes its log file under Qt's test locations, whichever test logs first.
class TestLogLocation : public testing::Environment
{
public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        if (QCoreApplication::applicationName().isEmpty()) {
            QCoreApplication::setApplicationName(QStringLiteral("zq_shell_tests"));
        }
    }
};

[[maybe_unused]] testing::Environment* const kTestLogLocation =
    testing::AddGlobalTestEnvironment(new TestLogLocation);

} // namespace

LogCapture::LogCapture()
{
    // Built before the capture starts, so that its set-up output is not captured.
    Logger::get();
    testing::internal::CaptureStdout();
}

LogCapture::~LogCapture()
{
    text();
}

const std::string& LogCapture::text()
{
    if (mCapturing) {
        mCapturing = false;
        mText = testing::internal::GetCapturedStdout();
    }
    return mText;
}

int LogCapture::linesContaining(const std::string& fragment)
{
    std::istringstream lines(text());
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}
