#include "Connection/CalvexVexa.h"

#include "Connection/ConnectionManager.h"
#include "Connection/UnitCatalogue.h"
#include "Handlers/HandlerLog.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "Shared/PresetTypes.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/QuarneLogger.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

namespace zorv {

namespace {

// A transport that cannot notify arrivals (USB) is polled at its frame period.
constexpr std::chrono::milliseconds kPollInterval{1};
// The longest an idle worker waits before it looks again when nothing else bounds the wait.
constexpr std::chrono::milliseconds kLongestIdleWait{100};
// Heartbeats keep the link alive once the device has gone this long without a message from us.
constexpr double kHeartbeatIdleSeconds = 0.25;
// The device that assigns client id 3 takes at most one frame per 30 ms.
constexpr int kPacedClientId = 3;
constexpr float kPacedFrameSeconds = 0.03f;

} // namespace

CalvexVexa::CalvexVexa(ConnectionManager& manager,
                       std::unique_ptr<MessageManager<QuarneMessageZQV>> messageManager, uint64_t attempt)
    : mMixerInterface(mMixerHandler, mCommandQueue),
      mPresetInterface(mPresetHandler, mCommandQueue, mModelRefs),
      mSettingsInterface(mSettingsHandler, mCommandQueue), mTestInterface(mTestHandler, mCommandQueue),
      mWifiInterface(mWifiHandler, mCommandQueue), mTunerInterface(mTunerHandler, mCommandQueue),
      mBackupInterface(mBackupHandler, mCommandQueue), mSetlistsInterface(mSetlistsHandler, mCommandQueue),
      mSongsInterface(mSongsHandler, mCommandQueue), mUserIRInterface(mUserIRHandler, mCommandQueue),
      mMidiInterface(mMidiHandler, mCommandQueue), mLooperInterface(mLooperHandler, mCommandQueue),
      mUpdateInterface(mBackupHandler, mCommandQueue), mClock(manager.clock()), mLastFrameTime(mClock->now()),
      mManager(manager), mServerComm(std::move(messageManager), manager, *this),
      mTranslator(sharedUnitCatalogue()),
      mCurrentPresetModel(mTranslator), mModelRefs{mPresetListModel, mCurrentPresetModel, mTunerModel},
      mMixerHandler(mServerComm, mMixerInterface, mModelRefs),
      mPresetHandler(mServerComm, mPresetInterface, mModelRefs),
      mSettingsHandler(mServerComm, mSettingsInterface, mModelRefs, mClock),
      mTestHandler(mServerComm, mTestInterface, mModelRefs),
      mTunerHandler(mServerComm, mTunerInterface, mModelRefs),
      mBackupHandler(mServerComm, mBackupInterface, mUpdateInterface, mModelRefs, mClock),
      mWifiHandler(mServerComm, mWifiInterface, mModelRefs),
      mSetlistsHandler(mServerComm, mSetlistsInterface, mModelRefs),
      mSongsHandler(mServerComm, mSongsInterface, mModelRefs),
      mUserIRHandler(mServerComm, mTranslator, mUserIRInterface, mModelRefs),
      mMidiHandler(mServerComm, mMidiInterface), mLooperHandler(mServerComm, mLooperInterface, mModelRefs),
      mAttempt(attempt)
{
    mArrivalsNotified = mServerComm.notifyOnArrival(mWakeup);
    mCommandQueue.notifyOnEnqueue(mWakeup);
    mServerComm.notifyOnSend(mWakeup);
    // Started last: every member the worker touches is complete by now, the translator's units included.
    mWorker = std::thread(&CalvexVexa::workerThread, this);
}

CalvexVexa::~CalvexVexa()
{
    mStop.store(true);
    mWakeup->notify();
    if (mWorker.joinable()) {
        mWorker.join();
    }
    // The backup thread may still queue work; it goes before the queues it could reach.
    mBackupHandler.stop();
}

bool CalvexVexa::getIsConnected() const
{
    return mIsConnected.load();
}

bool CalvexVexa::getIsSynced() const
{
    return mIsSynced.load();
}

void CalvexVexa::onConnectionError()
{
    mManager.reportConnectionError(*this);
    mStateWakeup->notify();
}

void CalvexVexa::workerThread()
{
    log::info(TAG, "%s", "CalvexVexa worker thread started.");
    try {
        sendConnectionRequest();
    } catch (const std::exception& e) {
        ZQ_ERROR("Failed to send the connection request: %s", e.what());
    } catch (...) {
        ZQ_ERROR("Failed to send the connection request: unknown exception.");
    }
    if (mStop.load()) {
        return;
    }
    do {
        bool busy = false;
        try {
            busy = runPass();
        } catch (const std::exception& e) {
            ZQ_ERROR("Device worker pass failed: %s", e.what());
        } catch (...) {
            ZQ_ERROR("Device worker pass failed with an unknown exception.");
        }
        // A pass that did something is followed at once by the next; an idle worker waits for work.
        if (!busy && !mStop.load()) {
            mClock->waitFor(*mWakeup, idleWait());
        }
    } while (!mStop.load());
    mServerComm.notifyOnArrival(nullptr);
    mStateWakeup->notify();
}

bool CalvexVexa::runPass()
{
    checkIfSynced();
    bool busy = runQueuedFunction();
    sendHeartbeatIfNecessary();
    busy = processWaitingFrames() || busy;
    busy = dispatchWaitingMessages() || busy;
    checkIfSynced();
    return busy;
}

std::chrono::nanoseconds CalvexVexa::idleWait() const
{
    using std::chrono::nanoseconds;
    nanoseconds wait = mArrivalsNotified ? nanoseconds(kLongestIdleWait) : nanoseconds(kPollInterval);
    if (mServerComm.getIsConnected()) {
        // Just past the moment the heartbeat falls due, so that the pass that follows sends it.
        const double untilHeartbeat = kHeartbeatIdleSeconds - mServerComm.getTimeSinceLastSend();
        const auto due = nanoseconds(static_cast<int64_t>(untilHeartbeat * 1e9)) + nanoseconds(100000);
        wait = std::min(wait, std::max(due, nanoseconds(0)));
    }
    if (mServerComm.getClientId() == kPacedClientId && mServerComm.hasOutgoing()) {
        const double untilFrame = kPacedFrameSeconds - secondsBetween(mLastFrameTime, mClock->now());
        wait = std::min(wait, std::max(nanoseconds(static_cast<int64_t>(untilFrame * 1e9)), nanoseconds(0)));
    }
    return wait;
}

void CalvexVexa::sendConnectionRequest()
{
    if (!mServerComm.encodeAndSend(ConnectionMessageHelper::getConnectionRequest())) {
        ZQ_ERROR("Failed to send message.");
        mManager.reportCommunicationFailure(*this);
    }
}

void CalvexVexa::checkIfSynced()
{
    if (!mIsSynced.load() && mPresetListModel.isFullyInitialized() &&
        mCurrentPresetModel.isFullyInitialized()) {
        mIsSynced.store(true);
        mStateWakeup->notify();
    }
}

bool CalvexVexa::runQueuedFunction()
{
    CommandQueue::Command command;
    if (!mCommandQueue.tryDequeue(command)) {
        return false;
    }
    if (!command) {
        return true;
    }
    try {
        command();
    } catch (const std::exception& e) {
        ZQ_ERROR("Queued command failed: %s", e.what());
    } catch (...) {
        ZQ_ERROR("Queued command failed with an unknown exception.");
    }
    return true;
}

void CalvexVexa::sendHeartbeatIfNecessary()
{
    if (mServerComm.getIsConnected() && mServerComm.getTimeSinceLastSend() > kHeartbeatIdleSeconds) {
        mServerComm.encodeAndSend(ConnectionMessageHelper::getConnectionHeartbeat());
    }
}

bool CalvexVexa::processWaitingFrames()
{
    bool busy = false;
    TransportStatus status = TransportStatus::Success;
    if (mServerComm.getClientId() == kPacedClientId) {
        const Clock::TimePoint now = mClock->now();
        if (static_cast<float>(secondsBetween(mLastFrameTime, now)) >= kPacedFrameSeconds) {
            status = mServerComm.sendNextFrame();
            mLastFrameTime = now;
        }
    } else {
        status = mServerComm.sendNextFrame();
        // More frames of this message or of the next may follow at once.
        busy = status == TransportStatus::Success && mServerComm.hasOutgoing();
    }

    if (status == TransportStatus::Success || status == TransportStatus::NoData) {
        status = mServerComm.pollForNewFrames();
        // The stop check keeps a peer that never pauses from holding up a teardown.
        while (status == TransportStatus::Success && !mStop.load()) {
            mServerComm.retrieveNextFrame();
            busy = true;
            status = mServerComm.pollForNewFrames();
        }
    }

    if (status == TransportStatus::Error) {
        ZQ_ERROR("Failed to poll for frames.");
    } else if (status == TransportStatus::CommunicationProblem) {
        ZQ_WARN("Transport communication problem.");
    } else {
        return busy;
    }
    mServerComm.clearOldMessages();
    mManager.reportCommunicationFailure(*this);
    // Nothing is left to send; a transport that keeps failing is tried again after the idle wait.
    return false;
}

bool CalvexVexa::dispatchWaitingMessages()
{
    bool busy = false;
    while (mServerComm.isMsgWaiting()) {
        busy = true;
        std::unique_ptr<QuarneMessageZQV> message = mServerComm.retrieveDecodedMessage();
        if (!message) {
            ZQ_ERROR("Received a nullptr message.");
            continue;
        }
        switch (message->batchstatus()) {
        case BatchHold::kSingleMessage:
            handleMessage(std::move(message));
            break;
        case BatchHold::kBatchStart:
        case BatchHold::kBatchContinue:
        case BatchHold::kBatchEnd:
            handleBatchedMessage(std::move(message));
            break;
        default:
            // Not a batch status of this protocol: dropped.
            break;
        }
    }
    return busy;
}

void CalvexVexa::handleMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    logReceived(TAG, *message);
    try {
        dispatch(*message);
    } catch (const std::exception& e) {
        ZQ_ERROR("Failed to handle a received message: %s", e.what());
    } catch (...) {
        ZQ_ERROR("Failed to handle a received message: unknown exception.");
    }
}

void CalvexVexa::handleBatchedMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    for (std::unique_ptr<QuarneMessageZQV>& held : mBatchHold.take(std::move(message))) {
        handleMessage(std::move(held));
    }
}

void CalvexVexa::dispatch(const QuarneMessageZQV& message)
{
    switch (message.type_case()) {
    case QuarneMessageZQV::kTestMessage:
        mTestHandler.handleTestMessage(message.testmessage());
        break;
    case QuarneMessageZQV::kPresetMessage:
        mPresetHandler.handlePresetMessage(message.presetmessage());
        break;
    case QuarneMessageZQV::kSettingsMessage:
        mSettingsHandler.handleSettingsMessage(message.settingsmessage());
        break;
    case QuarneMessageZQV::kConnectionMessage:
        mServerComm.handleConnectionMessage(message.connectionmessage());
        break;
    case QuarneMessageZQV::kMixerMessage:
        mMixerHandler.handleMixerMessage(message.mixermessage());
        break;
    case QuarneMessageZQV::kTunerMessage:
        mTunerHandler.handleTunerMessage(message.tunermessage());
        break;
    case QuarneMessageZQV::kLooperMessage:
        mLooperHandler.handleLooperMessage(message.loopermessage());
        break;
    case QuarneMessageZQV::kBackupMessage:
        mBackupHandler.handleBackupMessage(message.backupmessage());
        break;
    case QuarneMessageZQV::kWifiMessage:
        mWifiHandler.handleWifiMessage(message.wifimessage());
        break;
    case QuarneMessageZQV::kSongMessage:
        mSongsHandler.handleSongMessage(message.songmessage());
        break;
    case QuarneMessageZQV::kSetlistMessage:
        mSetlistsHandler.handleSetlistMessage(message.setlistmessage());
        break;
    case QuarneMessageZQV::kUserIRMessage:
        mUserIRHandler.handleUserIRMessage(message.userirmessage());
        break;
    case QuarneMessageZQV::kMidiMessage:
        mMidiHandler.handleMidiMessage(message.midimessage());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 static_cast<unsigned int>(message.type_case()));
        break;
    }
}

void CalvexVexa::startDataSync()
{
    mIsConnected.store(true);
    mStateWakeup->notify();
    mCommandQueue.enqueue([this] { sendDataSyncRequests(); });
}

void CalvexVexa::sendDataSyncRequests()
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> requests;
    requests.push_back(PresetMessageHelper::getPresetListRequest(PresetListType::UserPresets));
    requests.push_back(PresetMessageHelper::getFavoriteListRequest());
    requests.push_back(PresetMessageHelper::getPresetListRequest(PresetListType::FactoryPresets));
    requests.push_back(PresetMessageHelper::getPresetListRequest(PresetListType::CloudPresets));
    requests.push_back(PresetMessageHelper::getProductProfileRequest());
    requests.push_back(PresetMessageHelper::getCurrentPresetInfoRequest());
    requests.push_back(SettingsMessageHelper::getCurrentBPMRequest());
    requests.push_back(UserIRMessageHelper::getUserIRListRequest());
    requests.push_back(PresetMessageHelper::getCurrentPresetDataRequest());

    for (size_t i = 0; i < requests.size(); ++i) {
        const int32_t status = i == 0                     ? BatchHold::kBatchStart
                               : i + 1 == requests.size() ? BatchHold::kBatchEnd
                                                          : BatchHold::kBatchContinue;
        requests[i]->set_batchstatus(status);
        mServerComm.encodeAndSend(std::move(requests[i]));
    }
}

} // namespace zorv
