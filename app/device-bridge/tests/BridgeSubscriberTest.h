#pragma once

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A bridge connection manager whose simulated device runs behind a tap, and a record, in order, of what
// the test's subscribers (bound to `context`) heard. A subscriber that runs off the GUI thread is noted.
class BridgeSubscriberTest : public ::testing::Test
{
public:
    using Report = std::unique_ptr<QuarneMessageZQV>;

protected:
    static constexpr int kTimeoutMs = 20000;

    BridgeSubscriberTest()
    {
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        manager = std::make_unique<ConnectionManager>(std::move(options));
    }

    // The manager goes first: its SDK threads stop before the tap they run behind.
    ~BridgeSubscriberTest() override { manager.reset(); }

    void note(const std::string& event)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            offGuiThread = true;
        }
        heard.push_back(event);
    }

    void connectSimulated()
    {
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
        ASSERT_TRUE(established.wait(kTimeoutMs));
    }

    void waitUntilHeard(size_t count)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() >= count; }, kTimeoutMs)) << heard.size();
    }

    // Speaks as the device and waits until the subscribers have heard one more event: what a subscriber
    // reads when it hears a report is then what that report left, not what a later one did.
    void hear(Report report)
    {
        const size_t count = heard.size() + 1;
        tap.sendToSdk(std::move(report));
        waitUntilHeard(count);
    }

    SimulatedDeviceTap tap;
    std::unique_ptr<ConnectionManager> manager;
    QObject context;
    std::vector<std::string> heard;
    bool offGuiThread = false;
};
