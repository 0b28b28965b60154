#pragma once

#include "Connection/ConnectionManager.h"
#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"
#include "dsp4-core/Messaging/MessageManager.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include "Interfaces/PresetInterface.h"
#include "QuarneMessageZQV.pb.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The SDK's simulated device, with a tap on the link that records every message the SDK sends to it and
// lets a test speak as the device. The device itself runs unchanged on a thread of its own; the tap passes
// the frames both ways.
class SimulatedDeviceTap
{
public:
    using Matcher = std::function<bool(const QuarneMessageZQV&)>;

    // An SDK connection manager whose simulated device runs behind this tap. The tap must outlive it.
    std::unique_ptr<zorv::ConnectionManager> makeSdk()
    {
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = runner();
        return std::make_unique<zorv::ConnectionManager>(std::move(options));
    }

    // Connects `sdk` to its simulated device: the SDK's device object, or null when it did not connect in
    // time (a generous bound: only a hang fails). An attempt that fails, as one that a busy machine keeps
    // from answering within the SDK's quarter second, is followed by another.
    static zorv::CalvexVexa* connectSdk(zorv::ConnectionManager& sdk)
    {
        struct Outcome
        {
            std::mutex mutex;
            std::condition_variable changed;
            zorv::CalvexVexa* device = nullptr;
            uint64_t failedAttempt = 0;
        };
        auto outcome = std::make_shared<Outcome>();
        sdk.DeviceConnectionEstablished.connect([outcome](zorv::CalvexVexa* connected, uint64_t) {
            std::lock_guard<std::mutex> lock(outcome->mutex);
            // Only the first connection counts.
            if (!outcome->device) {
                outcome->device = connected;
            }
            outcome->changed.notify_all();
        });
        sdk.DeviceConnectionFailed.connect([outcome](uint64_t attempt, zorv::ConnectionFailure) {
            std::lock_guard<std::mutex> lock(outcome->mutex);
            outcome->failedAttempt = attempt;
            outcome->changed.notify_all();
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::unique_lock<std::mutex> lock(outcome->mutex);
        while (!outcome->device && std::chrono::steady_clock::now() < deadline) {
            lock.unlock();
            const uint64_t attempt =
                sdk.initiateDeviceConnection(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
            lock.lock();
            outcome->changed.wait_until(lock, deadline,
                                        [&] { return outcome->device || outcome->failedAttempt == attempt; });
        }
        return outcome->device;
    }

    // The runner for the SDK connection manager's options. The tap must outlive the manager.
    zorv::ConnectionManager::DemoDeviceRunner runner()
    {
        return [this](zorv::FrameQueue& fromSdk, zorv::FrameQueue& toSdk, std::atomic<bool>& stop,
                      const std::function<void()>& ready) { run(fromSdk, toSdk, stop, ready); };
    }

    // Sends `message` to the SDK as if the device had sent it, after the device's frames already passed on.
    // Callable from any one thread at a time.
    void sendToSdk(std::unique_ptr<QuarneMessageZQV> message)
    {
        std::lock_guard<std::mutex> lock(mInjectorMutex);
        if (!mInjector) {
            mInjector = std::make_unique<zorv::MessageManager<QuarneMessageZQV>>(
                std::make_unique<zorv::DemoDeviceSender>(mInjectedFrames, 65535),
                std::make_unique<zorv::DemoDeviceReceiver>(mNothingReceived, 65535),
                std::make_unique<zorv::PbEncoder<QuarneMessageZQV>>(),
                std::make_unique<zorv::PbDecoder<QuarneMessageZQV>>(), 65535, 1000, 1000,
                zorv::MessageComposer::CompositionMode::Streaming);
        }
        mInjector->encodeAndSend(std::move(message));
        while (mInjector->sendNextFrame() == zorv::TransportStatus::Success) {
        }
    }

    size_t count(const Matcher& matches) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        size_t found = 0;
        for (const auto& message : mReceived) {
            found += matches(*message) ? 1 : 0;
        }
        return found;
    }

    // The texts of the messages in the order they arrived; those `describe` gives no text are left out.
    std::vector<std::string>
    described(const std::function<std::string(const QuarneMessageZQV&)>& describe) const
    {
        std::vector<std::string> all;
        count([&all, &describe](const QuarneMessageZQV& m) {
            std::string line = describe(m);
            if (!line.empty()) {
                all.push_back(std::move(line));
            }
            return false;
        });
        return all;
    }

    // The matching messages in the order they arrived, each given by the index of its matcher.
    std::vector<size_t> order(const std::vector<Matcher>& matchers) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<size_t> indices;
        for (const auto& message : mReceived) {
            for (size_t i = 0; i < matchers.size(); ++i) {
                if (matchers[i](*message)) {
                    indices.push_back(i);
                    break;
                }
            }
        }
        return indices;
    }

    // Unanswered connection requests: a device that does not answer in time.
    // The next `count` connection requests reach no device: each attempt they start times out.
    void leaveConnectionRequestsUnanswered(int count) { mUnansweredConnectionRequests.store(count); }
    // The next current-preset data request reaches no device: the test answers it as the device, with the
    // preset of its own making that the device then holds.
    void leaveNextPresetDataRequestToTheTest() { mPresetDataRequestsForTheTest.fetch_add(1); }
    // The next parameter change reaches no device, which neither takes nor echoes it: the test answers it as
    // the device, a refusal for one.
    void leaveNextParameterChangeToTheTest() { mParameterChangesForTheTest.fetch_add(1); }
    // While on, every parameter change reaches no device, as leaveNextParameterChangeToTheTest: a change
    // recorded while it was on stays unheard, whenever it is turned off.
    void leaveParameterChangesToTheTest(bool leave) { mLeavesParameterChanges.store(leave); }
    // The requests left to the test that have not arrived yet reach the device after all: a test that ends
    // before them leaves the next one nothing to miss.
    void leaveNothingToTheTest()
    {
        mPresetDataRequestsForTheTest.store(0);
        mParameterChangesForTheTest.store(0);
        mLeavesParameterChanges.store(false);
    }

private:
    void run(zorv::FrameQueue& fromSdk, zorv::FrameQueue& toSdk, std::atomic<bool>& stop,
             const std::function<void()>& ready)
    {
        zorv::FrameQueue toDevice;
        zorv::FrameQueue fromDevice;
        // The device makes and fills its store before it answers; the SDK's time to answer starts after.
        std::promise<void> built;
        std::thread device([&] {
            bool builtSet = false;
            try {
                zorv::DemoDevice demo(toDevice, fromDevice, stop);
                built.set_value();
                builtSet = true;
                demo.run();
            } catch (const std::exception&) {
                // The count of recorded messages shows the test what went missing.
            }
            if (!builtSet) {
                built.set_value();
            }
        });
        built.get_future().wait();
        while (mStartHeld.load() && !stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ready();

        std::deque<std::unique_ptr<std::vector<uint8_t>>> heldFrames;
        zorv::FrameQueue copies;
        zorv::FrameQueue unused;
        zorv::MessageManager<QuarneMessageZQV> decoder(
            std::make_unique<zorv::DemoDeviceSender>(unused, 65535),
            std::make_unique<zorv::DemoDeviceReceiver>(copies, 65535),
            std::make_unique<zorv::PbEncoder<QuarneMessageZQV>>(),
            std::make_unique<zorv::PbDecoder<QuarneMessageZQV>>(), 65535, 1000, 1000,
            zorv::MessageComposer::CompositionMode::Streaming);

        // Records what has arrived; says whether a connection request, a current-preset data request or a
        // parameter change was among it.
        struct Arrived
        {
            bool connectionRequest = false;
            bool presetDataRequest = false;
            bool parameterChange = false;
        };
        const auto record = [&] {
            Arrived arrived;
            while (decoder.pollAndQueueFrame() == zorv::TransportStatus::Success) {
                decoder.retrieveNextFrame();
            }
            while (decoder.isMsgWaiting()) {
                if (auto message = decoder.retrieveDecodedMessage()) {
                    arrived.connectionRequest =
                        arrived.connectionRequest ||
                        (message->has_connectionmessage() && message->connectionmessage().has_connectionrequest());
                    arrived.presetDataRequest =
                        arrived.presetDataRequest ||
                        (message->has_presetmessage() && message->presetmessage().has_currentpresetdatarequest());
                    arrived.parameterChange =
                        arrived.parameterChange ||
                        (message->has_presetmessage() && message->presetmessage().has_changeparameter());
                    std::lock_guard<std::mutex> lock(mMutex);
                    mReceived.push_back(std::move(message));
                }
            }
            return arrived;
        };

        while (!stop.load()) {
            bool moved = false;
            std::unique_ptr<std::vector<uint8_t>> frame;
            while (fromSdk.try_dequeue(frame)) {
                copies.enqueue(std::make_unique<std::vector<uint8_t>>(*frame));
                // A whole message per frame: a request the device is not to hear is recorded, never passed on.
                // The mode is read before the change is recorded, so that a test that saw it recorded knows
                // which way it went.
                const bool leavesChanges = mLeavesParameterChanges.load();
                const Arrived arrived = record();
                const bool unheard = (arrived.connectionRequest && takeOne(mUnansweredConnectionRequests)) ||
                                     (arrived.presetDataRequest && takeOne(mPresetDataRequestsForTheTest)) ||
                                     (arrived.parameterChange &&
                                      (leavesChanges || takeOne(mParameterChangesForTheTest)));
                if (!unheard) {
                    toDevice.enqueue(std::move(frame));
                }
                moved = true;
            }
            while (fromDevice.try_dequeue(frame)) {
                heldFrames.push_back(std::move(frame));
                moved = true;
            }
            if (!mHoldsDeviceFrames.load()) {
                for (auto& held : heldFrames) {
                    toSdk.enqueue(std::move(held));
                }
                heldFrames.clear();
            }
            while (mInjectedFrames.try_dequeue(frame)) {
                toSdk.enqueue(std::move(frame));
                moved = true;
            }
            record();
            if (!moved) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        device.join();
    }

    mutable std::mutex mMutex;
    std::vector<std::unique_ptr<QuarneMessageZQV>> mReceived;

    // Counts down one of the requests the device is not to hear; false when none is left.
    static bool takeOne(std::atomic<int>& count)
    {
        int left = count.load();
        while (left > 0 && !count.compare_exchange_weak(left, left - 1)) {
        }
        return left > 0;
    }
    // Unanswered connection requests (see leaveConnectionRequestsUnanswered).
    std::atomic<int> mUnansweredConnectionRequests{0};
    // Current-preset data requests the test answers (see leaveNextPresetDataRequestToTheTest).
    std::atomic<int> mPresetDataRequestsForTheTest{0};
    // Parameter changes the test answers (see leaveNextParameterChangeToTheTest).
    std::atomic<int> mParameterChangesForTheTest{0};
    std::atomic<bool> mLeavesParameterChanges{false};

    // Whole frames from the test's thread to the tap's.
    zorv::FrameQueue mInjectedFrames;
    zorv::FrameQueue mNothingReceived;
    std::mutex mInjectorMutex;
    std::unique_ptr<zorv::MessageManager<QuarneMessageZQV>> mInjector;

public:
    // While on, the device's own frames wait in the tap, in order, and pass on once it is off again; what
    // the test sends as the device still passes. A test sees a request waiting for its answer this way.
    void holdDeviceFrames(bool hold) { mHoldsDeviceFrames.store(hold); }
    // Set before the first connection: the device is not ready to answer until releaseStart(), and the SDK's
    // time to answer starts only then, so that the first attempt stays under way for as long as a test needs
    // (a manager that goes meanwhile ends the wait).
    void holdStart() { mStartHeld.store(true); }
    void releaseStart() { mStartHeld.store(false); }

private:
    std::atomic<bool> mHoldsDeviceFrames{false};
    std::atomic<bool> mStartHeld{false};
};

// The SDK's requests that reached the device, read in order: a marker request sent last through the device's
// one command queue has arrived only once every request sent before it has.
class RequestLog
{
public:
    // The text of a request; empty for the requests a test does not look at.
    using Describe = std::function<std::string(const QuarneMessageZQV&)>;

    RequestLog(SimulatedDeviceTap& tap, Describe describe) : mTap(tap), mDescribe(std::move(describe)) {}

    // The described requests sent since the last call, once the marker request `sendMarker` sends (which
    // `isMarker` tells apart) has arrived.
    std::vector<std::string> take(const std::function<void()>& sendMarker,
                                  const SimulatedDeviceTap::Matcher& isMarker, int timeoutMs)
    {
        sendMarker();
        ++mMarkers;
        EXPECT_TRUE(QTest::qWaitFor([&] { return mTap.count(isMarker) == mMarkers; }, timeoutMs));
        const std::vector<std::string> all = mTap.described(mDescribe);
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(mSeen), all.end());
        mSeen = all.size();
        return fresh;
    }

    // The same behind a node request of the facade, with group "G7".
    std::vector<std::string> take(zorv::PresetInterface& facade, int timeoutMs)
    {
        return take([&facade] { facade.getNodeJson(zorv::GroupId::G7, "marker"); },
                    [](const QuarneMessageZQV& m) {
                        return m.has_presetmessage() && m.presetmessage().has_nodejsonrequest();
                    },
                    timeoutMs);
    }

private:
    SimulatedDeviceTap& mTap;
    Describe mDescribe;
    size_t mMarkers = 0;
    size_t mSeen = 0;
};
