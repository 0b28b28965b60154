#include "log/testing/QtWarnings.h"
#include "shell/tests/OffscreenSanitizerOptions.h"

#include "shell/Application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

// The tests run inside the application object itself, as the editor does.
int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_shell_application_tests"));
    Application application(argc, argv);
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
