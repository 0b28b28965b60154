/*
 * Runs the simulated device as a loop on its own thread. A pass of run() sends at most one reply
 * frame, takes in the waiting frames, and then hands the decoded messages to the message handler,
 * either directly or through the batch hold. The handler answers through the same pipeline, so a
 * reply is queued during one pass and leaves in a later one. The storage path is process-wide
 * state behind a mutex and is read once, when a device is constructed.
 */
#include "DemoDevice/DemoDevice.h"

#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "dsp4-core/Messaging/PbCodec.h"
#include "dsp4-utility/QuarneDebug.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace zorv {

namespace {

constexpr uint16_t kMaxFrameSize = 0xFFFF;
constexpr uint16_t kMaxMessageSize = 0xFFFF;
constexpr uint16_t kSendQueueSize = 1000;
constexpr uint16_t kReceiveQueueSize = 1000;
// The longest an idle device waits for a frame before it looks at the stop flag again.
constexpr std::chrono::milliseconds kLongestIdleWait{20};


// Set by the SDK's caller, read on the device's own thread when a device is built.
std::mutex& storagePathMutex()
{
    // A function-local static is built on first use, so the path can be set even while other
    // static objects are still being initialised.
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& storagePath()
{
    static std::filesystem::path path;
    return path;
}

std::filesystem::path currentStoragePath()
{
    // Returns a copy made under the lock, so no reference to the shared path escapes it.
    std::lock_guard<std::mutex> lock(storagePathMutex());
    return storagePath();
}

} // namespace

void DemoDevice::setStoragePath(const std::filesystem::path& path)
{
    std::lock_guard<std::mutex> lock(storagePathMutex());
    storagePath() = path;
}

DemoDevice::DemoDevice(FrameQueue& framesToDevice, FrameQueue& framesFromDevice, std::atomic<bool>& stop)
    : MessageManager<QuarneMessageZQV>(
          std::make_unique<DemoDeviceSender>(framesFromDevice, kMaxFrameSize),
          std::make_unique<DemoDeviceReceiver>(framesToDevice, kMaxFrameSize),
          std::make_unique<PbEncoder<QuarneMessageZQV>>(), std::make_unique<PbDecoder<QuarneMessageZQV>>(),
          kMaxMessageSize, kSendQueueSize, kReceiveQueueSize, MessageComposer::CompositionMode::Streaming),
      mStorage(currentStoragePath()), mMessageHandler(*this, mStorage), mStop(stop)
{
    // Done in the body because mWakeup is built after the base class. Without it, a frame reaching
    // an idle device could wait out the idle timeout of up to 20 ms.
    getReceiver().notifyOnArrival(mWakeup);
}

DemoDevice::~DemoDevice()
{
    // The receiver belongs to the base class, which is destroyed after this body, so it can still
    // be reached here.
    getReceiver().notifyOnArrival(nullptr);
}

void DemoDevice::run()
{
    if (mStop.load()) {
        return;
    }
    while (true) {
        processWaitingFrames();
        // Sampled before the loop below empties the queue; afterwards it would be false on every
        // pass.
        const bool handled = isMsgWaiting();
        while (isMsgWaiting()) {
            processMessage();
        }
        if (mStop.load()) {
            return;
        }
        // Answers still going out, or messages just handled, mean another pass at once; otherwise the
        // device waits until a frame arrives.
        if (!handled && !hasOutgoing()) {
            mWakeup->waitFor(kLongestIdleWait);
        }
    }
}

void DemoDevice::processWaitingFrames()
{
    TransportStatus status = sendNextFrame();
    if (status == TransportStatus::Success || status == TransportStatus::NoData) {
        // The loop leaves in status whatever ended it, so the checks below cover a failed send and
        // a failed poll alike.
        while ((status = pollAndQueueFrame()) == TransportStatus::Success) {
            retrieveNextFrame();
        }
    }
    if (status == TransportStatus::Error) {
        ZQ_ERROR("Failed to poll for frames.");
        clearOldMessages();
    } else if (status == TransportStatus::CommunicationProblem) {
        ZQ_WARN("Transport communication problem.");
        clearOldMessages();
    }
}

void DemoDevice::processMessage()
{
    auto message = retrieveDecodedMessage();
    if (!message) {
        return;
    }
    switch (message->batchstatus()) {
    case BatchHold::kBatchStart:
    case BatchHold::kBatchContinue:
    case BatchHold::kBatchEnd:
        handleBatchedMessage(std::move(message));
        break;
    case BatchHold::kSingleMessage:
        if (message->has_connectionmessage() && message->connectionmessage().has_connectionrequest()) {
            if (const size_t dropped = mBatchHold.clear()) {
                ZQ_WARN("Dropped the unfinished batch of %zu messages of an earlier connection.", dropped);
            }
        }
        mMessageHandler.handleMessage(*message);
        break;
    default:
        // Not a status the protocol knows: dropped like a message that did not decode.
        break;
    }
}

void DemoDevice::handleMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        mMessageHandler.handleMessage(*message);
    }
}

void DemoDevice::handleBatchedMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    for (const std::unique_ptr<QuarneMessageZQV>& held : mBatchHold.take(std::move(message))) {
        mMessageHandler.handleMessage(*held);
    }
}

} // namespace zorv
