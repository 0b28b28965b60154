#pragma once

// A connected and synced device object over the in-process frame queues, with a scripted peer playing the
// device, for the fuzz targets that drive outside input through the device object. Built once per fuzzing
// session and never destroyed: its worker runs for the whole session.

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/ScriptedPeer.h"
#include "DemoDevice/FrameQueue.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

namespace zorv::fuzz {

class DeviceRig
{
public:
    static DeviceRig& instance()
    {
        static auto* rig = new DeviceRig();
        return *rig;
    }

    CalvexVexa& device() { return *mDevice; }

    // The peer sends `envelope` as the device would; returns once the worker has handled it.
    void deliver(std::unique_ptr<QuarneMessageZQV> envelope)
    {
        const std::string marker = nextMarker();
        mPeer.send(std::move(envelope));
        mPeer.send(TestMessageHelper::getLoopbackTest(marker));
        awaitLoopback(marker);
    }

    // Returns once every command queued on the device object so far has run and what it sent has reached
    // the peer (which answers like the device): commands run in queue order, and the loopback queued
    // after them comes back only then.
    void settle()
    {
        const std::string marker = nextMarker();
        mDevice->mTestInterface.loopback(marker);
        awaitLoopback(marker);
    }

private:
    DeviceRig()
    {
        mPeer.attach(mToDevice, mFromDevice);
        mDevice = std::make_unique<CalvexVexa>(
            mManager, std::make_unique<MessageManager<QuarneMessageZQV>>(
                          std::make_unique<DemoDeviceSender>(mToDevice, 65535),
                          std::make_unique<DemoDeviceReceiver>(mFromDevice, 65535),
                          std::make_unique<PbEncoder<QuarneMessageZQV>>(),
                          std::make_unique<PbDecoder<QuarneMessageZQV>>(), 65535, 1000, 1000,
                          MessageComposer::CompositionMode::Streaming));
        mDevice->mTestInterface.LoopbackReceived.connect([this](const std::string& text) {
            std::lock_guard<std::mutex> lock(mMutex);
            mLastLoopback = text;
            mArrived.notify_all();
        });
        if (!pumpUntil([this] { return mDevice->getIsSynced(); })) {
            std::fprintf(stderr, "fuzz: the device object never synced\n");
            std::abort();
        }
    }

    std::string nextMarker() { return "fuzz-" + std::to_string(++mMarkers); }

    void awaitLoopback(const std::string& marker)
    {
        const bool handled = pumpUntil([&] {
            std::lock_guard<std::mutex> lock(mMutex);
            return mLastLoopback == marker;
        });
        if (!handled) {
            // The worker hangs or has stopped handling messages: a finding in itself.
            std::fprintf(stderr, "fuzz: the device object's worker handled nothing more\n");
            std::abort();
        }
    }

    // Answers the SDK's requests like the device until `done` holds, for at most ten seconds.
    template <typename Done>
    bool pumpUntil(Done done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            for (auto& message : mPeer.receive()) {
                mPeer.answerLikeDevice(*message);
            }
            if (done()) {
                return true;
            }
            std::unique_lock<std::mutex> lock(mMutex);
            mArrived.wait_for(lock, std::chrono::microseconds(100));
        }
        return false;
    }

    ConnectionManager mManager;
    FrameQueue mToDevice;
    FrameQueue mFromDevice;
    test::ScriptedPeer mPeer;
    std::unique_ptr<CalvexVexa> mDevice;
    std::mutex mMutex;
    std::condition_variable mArrived;
    std::string mLastLoopback;
    unsigned mMarkers = 0;
};

} // namespace zorv::fuzz
