#pragma once

#include "Connection/CalvexVexa.h"
#include "Connection/tests/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {

inline std::unique_ptr<MessageManager<QuarneMessageZQV>> makeDemoPipeline(FrameQueue& toDevice,
                                                                          FrameQueue& fromDevice)
{
    return std::make_unique<MessageManager<QuarneMessageZQV>>(
        std::make_unique<DemoDeviceSender>(toDevice, 65535),
        std::make_unique<DemoDeviceReceiver>(fromDevice, 65535),
        std::make_unique<PbEncoder<QuarneMessageZQV>>(), std::make_unique<PbDecoder<QuarneMessageZQV>>(),
        65535, 1000, 1000, MessageComposer::CompositionMode::Streaming);
}

// Collects what arrives through signals on other threads and lets the test wait for it.
template <typename T>
class Inbox
{
public:
    void push(T value)
    {
        // Notified under the lock, so that a waiter that goes on to destroy the inbox cannot do so while
        // this call still touches it.
        std::lock_guard<std::mutex> lock(mMutex);
        mValues.push_back(std::move(value));
        mChanged.notify_all();
    }

    std::vector<T> values() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mValues;
    }

    size_t size() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mValues.size();
    }

    // Generous real-time bound: only a hang makes it fail.
    bool waitForSize(size_t size)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, std::chrono::seconds(30), [&] { return mValues.size() >= size; });
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<T> mValues;
};

// Drives a scripted peer from the test thread until `done` holds, answering like the device when asked.
// Everything received is appended to `received`. False when `done` did not come within a generous bound.
inline bool pumpUntil(ScriptedPeer& peer, std::vector<std::unique_ptr<QuarneMessageZQV>>& received,
                      const std::function<bool()>& done, bool answer = true)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        for (auto& message : peer.receive()) {
            if (answer) {
                peer.answerLikeDevice(*message);
            }
            received.push_back(std::move(message));
        }
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

inline size_t countIf(const std::vector<std::unique_ptr<QuarneMessageZQV>>& messages,
                      const std::function<bool(const QuarneMessageZQV&)>& predicate)
{
    size_t count = 0;
    for (const auto& message : messages) {
        count += predicate(*message) ? 1 : 0;
    }
    return count;
}

inline std::unique_ptr<QuarneMessageZQV> loopbackWithBatchStatus(const std::string& text, int32_t batchStatus)
{
    auto message = TestMessageHelper::getLoopbackTest(text);
    message->set_batchstatus(batchStatus);
    return message;
}

} // namespace zorv::test
