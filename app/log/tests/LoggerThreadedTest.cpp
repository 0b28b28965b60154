#include "log/Logger.h"

#include "log/testing/LogCapture.h"
#include "log/tests/LogTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

logtest::Environment* gEnvironment = nullptr;

std::filesystem::path database()
{
    return gEnvironment->folder().toStdString() + "/reports";
}

void startReporter()
{
    crashreport::Options options;
    options.databasePath = database();
    options.maxBreadcrumbs = 1000;
    ASSERT_EQ(crashreport::init(options), crashreport::kInitOk);
}

::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(gEnvironment = new logtest::Environment(&startReporter));

// The GUI thread, the device worker and the cloud client's threads all log at once: every line arrives
// whole and once, and the warnings of every logger but Infrastructure become breadcrumbs.
TEST(LoggerThreaded, ConcurrentWritersLoseNothing)
{
    constexpr int kLinesPerThread = 100;
    LogCategory const categories[] = {LogCategory::Backend, LogCategory::Cloud, LogCategory::QML,
                                      LogCategory::Infrastructure};
    std::string const text = logtest::marker("threads");
    std::vector<std::thread> threads;
    for (LogCategory category : categories) {
        threads.emplace_back([category, &text] {
            for (int i = 0; i < kLinesPerThread; ++i) {
                Logger::get().write(category, spdlog::level::warn,
                                    text + " " + std::to_string(static_cast<int>(category)) + " " +
                                        std::to_string(i));
            }
        });
    }
    threads.emplace_back([] {
        for (int i = 0; i < 20; ++i) {
            Timer timer("threaded");
        }
    });
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::vector<std::string> const lines = logtest::logLinesWith(text);
    EXPECT_EQ(lines.size(), std::size(categories) * kLinesPerThread);
    for (std::string const& line : lines) {
        EXPECT_EQ(line.find(text), line.rfind(text)) << "interleaved line: " << line;
    }

    std::map<std::string, int> crumbsByLogger;
    for (nlohmann::json const& crumb : logtest::breadcrumbsWith(database(), text)) {
        ++crumbsByLogger[crumb["category"].get<std::string>()];
    }
    EXPECT_EQ(crumbsByLogger,
              (std::map<std::string, int>{
                  {"Backend", kLinesPerThread}, {"Cloud", kLinesPerThread}, {"QML", kLinesPerThread}}));
}

// Tests capture the log while a device worker keeps writing to it: captures come and go safely under a
// writing thread, and a capture sees the lines written while it lives.
TEST(LoggerThreaded, CapturesComeAndGoWhileAnotherThreadWrites)
{
    std::string const text = logtest::marker("capture");
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        while (!stop) {
            Logger::get().write(LogCategory::Generic, spdlog::level::info, text);
            ++written;
        }
    });
    for (int i = 0; i < 200; ++i) {
        LogCapture capture;
        int const before = written;
        while (written < before + 2) {
            std::this_thread::yield();
        }
        EXPECT_GE(capture.linesContaining(text), 1);
    }
    stop = true;
    writer.join();
}

} // namespace
