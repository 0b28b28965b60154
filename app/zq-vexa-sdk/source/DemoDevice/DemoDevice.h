#pragma once

#include "DemoDevice/DemoDeviceMessageHandler.h"
#include "DemoDevice/DemoDeviceStorage.h"
#include "DemoDevice/FrameQueue.h"
#include "Shared/MessageHelpers/BatchHold.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include "QuarneMessageZQV.pb.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>

namespace zorv {

// A device that runs inside the SDK's own process: it speaks the device protocol over two in-process
// frame queues, answers from its message handler and keeps its presets in SQLite. It sends nothing of its
// own accord: every frame it sends belongs to a reply.
//
// Built, run and destroyed on one thread of its own; the frame queues and the stop flag are the only
// things it shares with other threads.
class DemoDevice : public MessageManager<QuarneMessageZQV>
{
public:
    // The database file of every simulated device built from now on; empty (the default) gives each one a
    // private temporary database.
    static void setStoragePath(const std::filesystem::path& path);

    // Throws zorv::Exception when the storage cannot be opened or prepared.
    DemoDevice(FrameQueue& framesToDevice, FrameQueue& framesFromDevice, std::atomic<bool>& stop);
    ~DemoDevice() override;

    // Passes of one frame exchange and the handling of every decoded message until the stop flag is set;
    // an idle device waits for the next frame. A storage failure leaves as zorv::Exception.
    void run();

    // Sends at most one frame and takes every waiting one; a failure resets the pipeline.
    void processWaitingFrames();
    // Handles the oldest decoded message, or holds it when it belongs to an unfinished batch. A connection
    // request starts afresh: a batch that an earlier connection left unfinished is dropped unanswered.
    void processMessage();
    void handleMessage(std::unique_ptr<QuarneMessageZQV> message);
    void handleBatchedMessage(std::unique_ptr<QuarneMessageZQV> message);

private:
    DemoDeviceStorage mStorage;
    DemoDeviceMessageHandler mMessageHandler;
    BatchHold mBatchHold;
    std::atomic<bool>& mStop;
    std::shared_ptr<Wakeup> mWakeup = std::make_shared<Wakeup>();
};

} // namespace zorv
