#pragma once

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/FakeClock.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "log/testing/LogCapture.h"
#include "trace/Whistleblower.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The SDK's connection manager over the simulated device (with a tap through which a test speaks as the
// device), the trace logger attached to it, and the application log captured. The clock stands still, so
// no heartbeat or timeout gets in between.
class TraceRig
{
public:
    TraceRig()
    {
        zorv::ConnectionManager::Options options;
        options.clock = clock;
        options.demoDeviceRunner = tap.runner();
        sdk = std::make_unique<zorv::ConnectionManager>(std::move(options));
        whistleblower = std::make_unique<Whistleblower>(*sdk);
    }

    ~TraceRig()
    {
        whistleblower.reset();
        sdk.reset();
    }

    TraceRig(const TraceRig&) = delete;
    TraceRig& operator=(const TraceRig&) = delete;

    // Connects and waits until everything the connection set off has been handled; the lines written so
    // far are dropped.
    zorv::CalvexVexa* connect()
    {
        device = SimulatedDeviceTap::connectSdk(*sdk);
        if (device) {
            device->mTestInterface.LoopbackReceived.connect([this](const std::string& text) {
                std::lock_guard<std::mutex> lock(mMutex);
                mMarkers.insert(text);
            });
            settle();
            log.take();
        }
        return device;
    }

    // Sends the messages as the device, then a marker; returns once the SDK has handled them all (it
    // handles messages in arrival order).
    void report(std::vector<std::unique_ptr<QuarneMessageZQV>> messages)
    {
        for (auto& message : messages) {
            tap.sendToSdk(std::move(message));
        }
        settle();
    }

    // Lets everything the SDK already has in hand run through: a loopback that the simulated device
    // answers, and one that the test itself sends as the device, both seen on the worker.
    void settle()
    {
        const std::string roundTrip = "marker-" + std::to_string(++mMarkerCount);
        const std::string fromDevice = "marker-" + std::to_string(++mMarkerCount);
        device->mTestInterface.loopback(roundTrip);
        tap.sendToSdk(zorv::TestMessageHelper::getLoopbackTest(fromDevice));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard<std::mutex> lock(mMutex);
                return mMarkers.count(roundTrip) == 1 && mMarkers.count(fromDevice) == 1;
            },
            30000))
            << "the SDK never handled " << fromDevice;
    }

    // The trace lines written since the last call.
    std::vector<std::string> traceLines()
    {
        std::vector<std::string> lines;
        for (const LogCapture::Line& line : log.take()) {
            if (line.logger == "Generic") {
                EXPECT_EQ(line.level, spdlog::level::debug) << line.text;
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    LogCapture log;
    std::shared_ptr<zorv::test::FakeClock> clock = std::make_shared<zorv::test::FakeClock>();
    SimulatedDeviceTap tap;
    std::unique_ptr<zorv::ConnectionManager> sdk;
    std::unique_ptr<Whistleblower> whistleblower;
    zorv::CalvexVexa* device = nullptr;

private:
    std::mutex mMutex;
    std::set<std::string> mMarkers;
    int mMarkerCount = 0;
};
