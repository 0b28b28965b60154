#pragma once

#include "Shared/MessageHelpers/BatchHold.h"

#include "Connection/Clock.h"
#include "Connection/ServerComm.h"
#include "Handlers/BackupHandler.h"
#include "Handlers/LooperHandler.h"
#include "Handlers/MidiHandler.h"
#include "Handlers/MixerHandler.h"
#include "Handlers/PresetHandler.h"
#include "Handlers/SetlistsHandler.h"
#include "Handlers/SettingsHandler.h"
#include "Handlers/SongsHandler.h"
#include "Handlers/TestHandler.h"
#include "Handlers/TunerHandler.h"
#include "Handlers/UserIRHandler.h"
#include "Handlers/WifiHandler.h"
#include "Interfaces/BackupInterface.h"
#include "Interfaces/CommandQueue.h"
#include "Interfaces/LooperInterface.h"
#include "Interfaces/MidiInterface.h"
#include "Interfaces/MixerInterface.h"
#include "Interfaces/PresetInterface.h"
#include "Interfaces/SetlistsInterface.h"
#include "Interfaces/SettingsInterface.h"
#include "Interfaces/SongsInterface.h"
#include "Interfaces/TestInterface.h"
#include "Interfaces/TunerInterface.h"
#include "Interfaces/UpdateInterface.h"
#include "Interfaces/UserIRInterface.h"
#include "Interfaces/WifiInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Models/ModelRefs.h"
#include "Models/PresetListModel.h"
#include "Models/TunerModel.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include "QuarneMessageZQV.pb.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <thread>

namespace zorv {

class ConnectionManager;

// The SDK's handle on one connected device (a USB device or the simulated device).
//
// It owns the command facades through which the application gives commands, the handler of each message
// group, the server link with its message pipeline, the control translator, the models of the device state
// and one worker thread.
// The worker runs the queued commands one per pass, pumps frames, keeps the link alive with heartbeats and
// hands each received message to the handler of its group. Built by the connection manager only.
class CalvexVexa
{
public:
    static constexpr const char* TAG = "CalvexVexa";

    // `attempt` is the manager's number of the connection attempt that builds the device object, which the
    // object's reports carry; 0 for one built outside an attempt.
    CalvexVexa(ConnectionManager& manager, std::unique_ptr<MessageManager<QuarneMessageZQV>> messageManager,
               uint64_t attempt = 0);
    // Stops and joins the worker: queued commands and held batch messages are dropped unhandled.
    ~CalvexVexa();
    CalvexVexa(const CalvexVexa&) = delete;
    CalvexVexa& operator=(const CalvexVexa&) = delete;

    bool getIsConnected() const;
    bool getIsSynced() const;
    uint64_t attempt() const { return mAttempt; }
    // The device answered with a connection error: the attempt that waits for this object fails.
    bool connectionRefused() const { return mConnectionRefused.load(); }
    // Worker thread, on the device's connection error: marks the refusal and lets the manager report it.
    void onConnectionError();
    // The manager's part of onConnectionError(), under its own lock so that an attempt sees it or has
    // handed the device over already.
    void markConnectionRefused() { mConnectionRefused.store(true); }
    // The link failed before the device object was handed over; its attempt reports that after its own
    // report.
    bool linkFailedBeforeHandOver() const { return mLinkFailedBeforeHandOver.load(); }
    void markLinkFailedBeforeHandOver() { mLinkFailedBeforeHandOver.store(true); }

    // Notified whenever the device object becomes connected or synced, and when its worker stops.
    Wakeup& stateWakeup() { return *mStateWakeup; }

    // Worker thread, on the device's connection response: asks for everything the models need.
    void startDataSync();

    // Work for the worker thread, run one command per pass; every facade queues its commands here.
    CommandQueue& getCommandQueue() { return mCommandQueue; }

    // The command facades; their signals carry the device's events, emitted on the worker thread.
    MixerInterface mMixerInterface;
    PresetInterface mPresetInterface;
    SettingsInterface mSettingsInterface;
    TestInterface mTestInterface;
    WifiInterface mWifiInterface;
    TunerInterface mTunerInterface;
    BackupInterface mBackupInterface;
    SetlistsInterface mSetlistsInterface;
    SongsInterface mSongsInterface;
    UserIRInterface mUserIRInterface;
    MidiInterface mMidiInterface;
    LooperInterface mLooperInterface;
    UpdateInterface mUpdateInterface;

private:
    void workerThread();
    // True when the pass found something to do.
    bool runPass();
    // How long the worker may wait for work before it must look again (a heartbeat or a paced frame due).
    std::chrono::nanoseconds idleWait() const;
    void sendConnectionRequest();
    void checkIfSynced();
    bool runQueuedFunction();
    void sendHeartbeatIfNecessary();
    bool processWaitingFrames();
    bool dispatchWaitingMessages();
    void handleMessage(std::unique_ptr<QuarneMessageZQV> message);
    void handleBatchedMessage(std::unique_ptr<QuarneMessageZQV> message);
    void dispatch(const QuarneMessageZQV& message);
    void sendDataSyncRequests();

    std::shared_ptr<Clock> mClock;
    // The worker waits on this for work: commands, arriving frames, the stop request.
    std::shared_ptr<Wakeup> mWakeup = std::make_shared<Wakeup>();
    std::shared_ptr<Wakeup> mStateWakeup = std::make_shared<Wakeup>();
    // Whether the transport notifies mWakeup of arriving frames; otherwise it is polled every millisecond.
    bool mArrivalsNotified = false;
    Clock::TimePoint mLastFrameTime;
    ConnectionManager& mManager;
    ServerComm mServerComm;
    // Reads the shared catalogue (the built-in lists with the split, mix and effects-loop units).
    CddAcdTranslator mTranslator;
    PresetListModel mPresetListModel;
    CurrentPresetModel mCurrentPresetModel;
    TunerModel mTunerModel;
    ModelRefs mModelRefs;

    MixerHandler mMixerHandler;
    PresetHandler mPresetHandler;
    SettingsHandler mSettingsHandler;
    TestHandler mTestHandler;
    TunerHandler mTunerHandler;
    BackupHandler mBackupHandler;
    WifiHandler mWifiHandler;
    SetlistsHandler mSetlistsHandler;
    SongsHandler mSongsHandler;
    UserIRHandler mUserIRHandler;
    MidiHandler mMidiHandler;
    LooperHandler mLooperHandler;

    std::thread mWorker;
    std::atomic<bool> mStop{false};
    CommandQueue mCommandQueue;
    BatchHold mBatchHold;
    std::atomic<bool> mIsConnected{false};
    std::atomic<bool> mIsSynced{false};
    const uint64_t mAttempt;
    std::atomic<bool> mConnectionRefused{false};
    std::atomic<bool> mLinkFailedBeforeHandOver{false};
};

} // namespace zorv
