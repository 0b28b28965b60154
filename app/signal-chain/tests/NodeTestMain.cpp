#include "log/testing/QtWarnings.h"
#include "shell/Application.h"
#include "shell/tests/OffscreenSanitizerOptions.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The mailbox and the device bridge hand their work to the GUI thread as tasks that the application
    // object runs, so every test runs inside one.
    Application application(argc, argv);
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
