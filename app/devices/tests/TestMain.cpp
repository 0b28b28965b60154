#include "device-bridge/DeviceInfoMetaTypes.h"
#include "log/testing/QtWarnings.h"
#include "shell/Application.h"
#include "shell/tests/OffscreenSanitizerOptions.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The mailbox and the device bridge hand their work to the GUI thread as tasks that the application
    // object runs. Each test gives the application a data and settings folder of its own (TemporaryHome),
    // so the standard paths' test mode stays off.
    Application application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_devices_tests"));
    failTestsOnQtWarnings();
    // The application registers these at start, before it makes any queued connection.
    qRegisterMetaType<zorv::DeviceInfo>("zorv::DeviceInfo");
    qRegisterMetaType<std::vector<zorv::DeviceInfo>>("std::vector<zorv::DeviceInfo>");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
