/*
 * Prepares the process for the bridge tests: it sets up the Qt application, its identity and the
 * types that queued signals carry, then hands over to GoogleTest, whose result becomes the exit
 * code.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/NodesOperationsAdapter.h"
#include "log/testing/QtWarnings.h"
#include "shell/Application.h"
#include "shell/tests/OffscreenSanitizerOptions.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test mode gives QStandardPaths separate test locations. It is set before the application
    // exists, so lookups made during start-up already use them.
    QStandardPaths::setTestModeEnabled(true);
    Application application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_bridge_tests"));
    failTestsOnQtWarnings();
    // The application registers these at start, before it makes any queued connection.
    qRegisterMetaType<zorv::DeviceInfo>("zorv::DeviceInfo");
    qRegisterMetaType<std::vector<zorv::DeviceInfo>>("std::vector<zorv::DeviceInfo>");
    qRegisterMetaType<zorv::SignalChain>("zorv::SignalChain");
    qRegisterMetaType<NodeId>("NodeId");
    qRegisterMetaType<zorv::ParameterId>("zorv::ParameterId");
    qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");
    qRegisterMetaType<zorv::NodeData>("zorv::NodeData");
    qRegisterMetaType<std::string>("std::string");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
