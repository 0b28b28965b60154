#include "log/testing/QtWarnings.h"

#include "shell/Application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Qt 5.15's offscreen platform never frees its screen and cursor. Those blocks are allocated only inside
// the platform plugin, which the full stacks show (the fast unwinder stops at Qt's frames).
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}
#endif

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
