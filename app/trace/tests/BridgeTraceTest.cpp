#include "Connection/tests/FakeClock.h"
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "log/testing/LogCapture.h"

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
