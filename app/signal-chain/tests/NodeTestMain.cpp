#include "log/testing/QtWarnings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The mailbox hands its notice time-outs to the application's thread.
    QCoreApplication application(argc, argv);
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
