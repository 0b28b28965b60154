#include "log/testing/QtWarnings.h"
#include "shell/Application.h"
#include "shell/tests/OffscreenSanitizerOptions.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The back end hands its time-outs to the GUI thread as tasks that the application object runs, so
    // every test runs inside one.
    Application application(argc, argv);
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
