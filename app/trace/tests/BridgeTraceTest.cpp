#include "Connection/tests/FakeClock.h"
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "log/testing/LogCapture.h"
#include "log/testing/QtWarnings.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application's bridge holds the trace logger: a connection it makes is traced, and the logger's
// last line comes when the bridge goes.
TEST(BridgeTraceTest, TheBridgeTracesItsDevice)
{
    LogCapture log;
    SimulatedDeviceTap tap;
    {
        zorv::ConnectionManager::Options options;
        options.clock = std::make_shared<zorv::test::FakeClock>();
        options.demoDeviceRunner = tap.runner();
        ConnectionManager bridge(std::move(options));
        bridge.tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return log.linesContaining("DeviceConnectionEstablished called") == 1; }, 30000));
    }
    EXPECT_EQ(
        log.linesContaining("[Generic] [debug] Whistleblower::Whistleblower(ConnectionManager &) called"), 1);
    EXPECT_EQ(log.linesContaining("[Generic] [debug] Whistleblower::~Whistleblower() called"), 1);
}

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_trace_bridge_tests"));
    failTestsOnQtWarnings();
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
