#include "device-bridge/DeviceInfoMetaTypes.h"
#include "log/testing/QtWarnings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The mailbox hands its notice time-outs to the application's thread. Each test gives the application
    // a data and settings folder of its own (TemporaryHome), so the standard paths' test mode stays off.
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_devices_tests"));
    failTestsOnQtWarnings();
    // The application registers these at start, before it makes any queued connection.
    qRegisterMetaType<zorv::DeviceInfo>("zorv::DeviceInfo");
    qRegisterMetaType<std::vector<zorv::DeviceInfo>>("std::vector<zorv::DeviceInfo>");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
