#include "log/testing/QtWarnings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The back end hands its time-outs to the application's thread, so every test runs with one.
    QCoreApplication application(argc, argv);
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
