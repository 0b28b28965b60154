#include "log/Sentry.h"

#include "log/Logger.h"
#include "log/tests/LogTestSupport.h"

#include <gtest/gtest.h>

namespace {

::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new logtest::Environment);

// In development the reporter explains itself on the Infrastructure logger, at debug level and without
// breadcrumbs. The choice is made by the first start of the process and kept.
TEST(SentryDevelopment, ReporterDiagnosticsGoToTheInfrastructureLog)
{
    std::string const first = logtest::marker("dev");
    std::string const later = logtest::marker("later");
    std::string const result = "[Generic] [info] Sentry init result: 0 for environment: development";
    std::size_t const resultsBefore = logtest::logLinesWith(result).size();

    Sentry::init({first, "1"}, "development");
    Sentry::captureSimpleEvent("hello");
    std::vector<std::string> const lines =
        logtest::logLinesWith("crash reporter started for release sarvit@" + first + "+1, reports in ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(logtest::withoutTimestamp(lines[0]).rfind("[Infrastructure] [debug] crash reporter started", 0),
              0u)
        << lines[0];
    EXPECT_EQ(logtest::logLinesWith(result).size(), resultsBefore + 1);
    Sentry::close();

    Sentry::init({later, "2"}, "production");
    EXPECT_EQ(logtest::logLinesWith("crash reporter started for release sarvit@" + later + "+2").size(), 1u);
    Sentry::close();
}

} // namespace
