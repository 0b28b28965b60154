#include "crashreport/CrashReport.h"

#include "crashreport/tests/ReportFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

// Breadcrumbs arrive from every thread that logs; events, tags and sessions come from the GUI thread at the
// same time. Every report must stay whole, and every thread's breadcrumbs must keep their order.
TEST(CrashReportThreaded, BreadcrumbsFromManyThreads)
{
    reportfiles::TemporaryFolder folder;
    crashreport::Options options;
    options.release = "editor@1+1";
    options.environment = "production";
    options.databasePath = folder.path();
    options.maxBreadcrumbs = 1000;
    ASSERT_EQ(crashreport::init(options), crashreport::kInitOk);
    crashreport::startSession();

    constexpr int kThreads = 4;
    constexpr int kCrumbsPerThread = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kCrumbsPerThread; ++i) {
                crashreport::addBreadcrumb(
                    {"default", "thread" + std::to_string(t), "warning", std::to_string(i)});
            }
        });
    }
    std::vector<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        crashreport::setTag("round", std::to_string(i));
        ids.push_back(crashreport::captureMessage(crashreport::Level::Info, "manual", "during"));
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::string const last = crashreport::captureMessage(crashreport::Level::Info, "manual", "after");
    crashreport::close();

    for (std::string const& id : ids) {
        json const event = reportfiles::event(folder.path(), id);
        EXPECT_EQ(event["message"], "during");
        EXPECT_LE(event["breadcrumbs"].size(), 1000u);
    }

    json const crumbs = reportfiles::event(folder.path(), last)["breadcrumbs"];
    ASSERT_EQ(crumbs.size(), 1000u); // 1200 were added
    std::map<std::string, int> previous;
    for (json const& crumb : crumbs) {
        int const index = std::stoi(crumb["message"].get<std::string>());
        auto const [it, inserted] = previous.emplace(crumb["category"].get<std::string>(), index);
        if (!inserted) {
            EXPECT_GT(index, it->second);
            it->second = index;
        }
    }
    for (auto const& [thread, lastIndex] : previous) {
        EXPECT_EQ(lastIndex, kCrumbsPerThread - 1) << thread; // every thread's newest crumb survives
    }
}

} // namespace
