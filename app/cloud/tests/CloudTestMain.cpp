#include "log/testing/QtWarnings.h"
#include "shell/Application.h"

#include "shell/tests/OffscreenSanitizerOptions.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    // The log of each test executable is its own file under the tests' data folder.
    QCoreApplication::setApplicationName(QStringLiteral(ZQ_CLOUD_TEST_APP_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
