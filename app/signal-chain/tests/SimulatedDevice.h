#pragma once

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// One bridge connected to the SDK's simulated device, shared by a test suite: connecting takes a while,
// and the conversions under test only read the device's unit catalogue.
class SimulatedDevice
{
public:
    // The unit and controls the simulated device's catalogue is known to describe.
    inline static const std::string kAmp = "ACD_KV30Brilliant";

    SimulatedDevice()
    {
        // The application registers these at start, before the bridge queues any of its signals.
        qRegisterMetaType<zorv::SignalChain>("zorv::SignalChain");
        qRegisterMetaType<NodeId>("NodeId");
        qRegisterMetaType<zorv::ParameterId>("zorv::ParameterId");
        qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = mTap.runner();
        mManager = std::make_unique<ConnectionManager>(std::move(options));
        QSignalSpy established(mManager.get(), &ConnectionManager::deviceConnectionEstablished);
        mManager->tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
        EXPECT_TRUE(established.wait(20000));
        EXPECT_TRUE(mManager->isDeviceConnected());
    }

    ConnectionManager& manager() { return *mManager; }

private:
    SimulatedDeviceTap mTap; // outlives the manager
    std::unique_ptr<ConnectionManager> mManager;
};

// A test suite that shares one connected simulated device: connecting takes a while, and the device's
// state between the tests does not matter to them.
class SimulatedDeviceSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sDevice = new SimulatedDevice(); }
    static void TearDownTestSuite()
    {
        delete sDevice;
        sDevice = nullptr;
    }

    inline static SimulatedDevice* sDevice = nullptr;
};
