/*
 * Exercises a whole device object, worker thread included, against a scripted peer over in-memory
 * frame queues. A test sends as the peer or calls the device's interfaces, waits with pump() or an
 * Inbox until the worker has reacted, then checks the messages that left, the signals raised and
 * the log. Time stands still unless a test advances the fake clock, so heartbeats and frame pacing
 * come out exact. Checks that something did not happen first let the worker go idle with settle(),
 * or they could pass merely because it had not got that far.
 */
#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/DeviceTestSupport.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/LogCapture.h"
#include "Connection/tests/ScriptedPeer.h"
#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <gtest/gtest.h>

#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {
namespace {

using namespace std::chrono_literals;

// The device's sender over the frame queue, which a test can make fail.
class FailableSender : public ISender
{
public:
    // The two atomics belong to the fixture and are held by reference, so a test can switch the
    // failure on and off while the worker is sending.
    FailableSender(FrameQueue& queue, std::atomic<bool>& failing, std::atomic<TransportStatus>& failure)
        : mInner(queue, 65535), mFailing(failing), mFailure(failure)
    {
    }

    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) override
    {
        // A frame passed in while failing is destroyed on return and never reaches the queue.
        return mFailing.load() ? mFailure.load() : mInner.send(std::move(frame));
    }
    uint16_t getMaxFrameSize() override { return mInner.getMaxFrameSize(); }

private:
    DemoDeviceSender mInner;
    std::atomic<bool>& mFailing;
    std::atomic<TransportStatus>& mFailure;
};

// A device object built directly over two frame queues, with a scripted peer on the other end and a
// clock that moves only when the test moves it.
class CalvexVexaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The peer is attached first, because the device sends its connection request without
        // being asked.
        peer.attach(toDevice, fromDevice);
        auto pipeline = std::make_unique<MessageManager<QuarneMessageZQV>>(
            std::make_unique<FailableSender>(toDevice, sendFailing, sendFailure),
            std::make_unique<DemoDeviceReceiver>(fromDevice, 65535),
            std::make_unique<PbEncoder<QuarneMessageZQV>>(), std::make_unique<PbDecoder<QuarneMessageZQV>>(),
            65535, 1000, 1000, MessageComposer::CompositionMode::Streaming);
        device = std::make_unique<CalvexVexa>(manager, std::move(pipeline));
        device->mTestInterface.LoopbackReceived.connect([this](std::string text) { loopbacks.push(text); });
        manager.DeviceConnectionFailed.connect(
            [this](uint64_t, ConnectionFailure) { connectionFailures.push(1); });
        manager.DeviceCommunicationFailed.connect([this](uint64_t) { communicationFailures.push(1); });
    }

    // The inboxes and failure flags are declared after `device` and would be destroyed before it,
    // while its worker could still use them. Resetting the device here ends that use first.
    void TearDown() override { device.reset(); }

    // Lets the worker come round idle `passes` more times: it waits only when a pass found nothing to do.
    void settle(size_t passes = 3) { ASSERT_TRUE(clock->waitForSleepers(FakeClock::kWaited, 1, passes)); }

    // Messages from the device collect in `received`. With `answer` false the connection request
    // stays unanswered, and the test plays the peer's part itself.
    bool pump(const std::function<bool()>& done, bool answer = true)
    {
        return pumpUntil(peer, received, done, answer);
    }

    void connectAndSync(int clientId = 0)
    {
        peer.clientId = clientId;
        ASSERT_TRUE(pump([this] { return device->getIsSynced(); }));
        // Drops the handshake and the sync requests, so a test's counts start from zero.
        received.clear();
    }

    std::vector<std::unique_ptr<QuarneMessageZQV>> drain()
    {
        // Idle passes show that the worker has sent all it can at the present clock time, so an
        // empty result means nothing was due.
        settle();
        return peer.receive();
    }

    LogCapture log;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ConnectionManager manager{ConnectionManager::Options{clock, {}, {}}};
    FrameQueue toDevice;
    FrameQueue fromDevice;
    ScriptedPeer peer;
    std::unique_ptr<CalvexVexa> device;
    std::vector<std::unique_ptr<QuarneMessageZQV>> received;
    Inbox<std::string> loopbacks;
    Inbox<int> connectionFailures;
    Inbox<int> communicationFailures;
    std::atomic<bool> sendFailing{false};
    std::atomic<TransportStatus> sendFailure{TransportStatus::Error};
};

TEST_F(CalvexVexaTest, OnlyTheConnectionRequestLeavesBeforeAClientId)
{
    // Left unanswered, so the client id stays at -1 for the rest of the test.
    ASSERT_TRUE(pump([this] { return !received.empty(); }, false));
    EXPECT_TRUE(isConnectionRequest(*received.front()));

    device->mTestInterface.loopback("too early");
    // Four times the heartbeat interval, so a heartbeat would be due if the missing id did not
    // hold it back.
    clock->advance(1s);
    settle(5);
    EXPECT_TRUE(peer.receive().empty()) << "no heartbeat and no command without a client id";
    EXPECT_TRUE(log.contains("Tried to send message while connection was down."));
    EXPECT_FALSE(device->getIsConnected());
}

TEST_F(CalvexVexaTest, SyncedOnlyOnceAllFourListsAndTheCurrentPresetArrived)
{
    // Keeps the peer from supplying the lists, so the test can hand them over one by one.
    peer.answerSync = false;
    peer.clientId = 0;
    size_t syncRequests = 0;
    ASSERT_TRUE(pump([&] {
        // The sync requests are the messages sent with a non-zero batch status; there are nine of
        // them.
        syncRequests = countIf(received, [](const QuarneMessageZQV& m) { return m.batchstatus() != 0; });
        return syncRequests == 9;
    }));
    EXPECT_TRUE(device->getIsConnected());

    // Everything but the cloud list.
    peer.send(PresetMessageHelper::getPresetListResponse(PresetListType::UserPresets, {}));
    peer.send(PresetMessageHelper::getPresetListResponse(PresetListType::FactoryPresets, {}));
    // Favourites count through this message of their own, not through a preset list of type
    // FavoritePresets.
    peer.send(PresetMessageHelper::getFavoriteListResponse({}));
    peer.send(PresetMessageHelper::getCurrentPresetInfoChanged("Lead", false, false));
    peer.send(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    // A list type the handler does not keep changes nothing.
    peer.send(PresetMessageHelper::getPresetListResponse(PresetListType::FavoritePresets, {}));
    // Lets the worker handle all of the above; otherwise the flag could be false only because
    // messages were still queued.
    settle(5);
    EXPECT_FALSE(device->getIsSynced());
    EXPECT_TRUE(log.contains("Received unexpected PresetListType: 2"));

    peer.send(PresetMessageHelper::getPresetListResponse(PresetListType::CloudPresets, {}));
    ASSERT_TRUE(pump([this] { return device->getIsSynced(); }));
}

TEST_F(CalvexVexaTest, HeartbeatOnlyAfterMoreThanAQuarterSecondWithoutASend)
{
    connectAndSync();

    // The clock has not moved since the last send, so the idle time is exactly 250 ms, which is
    // not yet more than the limit.
    clock->advance(250ms);
    EXPECT_EQ(countIf(drain(), [](const QuarneMessageZQV& m) { return isHeartbeat(m); }), 0u);

    // 251 ms idle: the first moment at which a heartbeat is due.
    clock->advance(1ms);
    auto messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(isHeartbeat(*messages.front()));
    EXPECT_EQ(messages.front()->batchstatus(), 0);

    // The heartbeat itself restarts the idle time.
    EXPECT_TRUE(drain().empty());
    // Counted from the heartbeat just sent, which passed through encodeAndSend() and stamped the
    // send time there.
    clock->advance(251ms);
    messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(isHeartbeat(*messages.front()));
}

TEST_F(CalvexVexaTest, ClientIdThreeGetsOneFrameEvery30Milliseconds)
{
    ASSERT_TRUE(pump([this] { return !received.empty(); }, false));
    // Answered by hand, as the pump above left the request open; the id 3 is what brings in the
    // pacing.
    peer.send(ConnectionMessageHelper::getConnectionResponse(3));

    // Time is frozen at the construction time: nothing may leave until 30 ms have passed.
    settle(5);
    EXPECT_TRUE(peer.receive().empty());

    std::vector<int> arrivalSteps;
    // Nine sync requests at one per 30 ms need 27 steps of 10 ms, so 30 steps leave a little room
    // without letting the loop run on for ever.
    for (int step = 1; step <= 30 && arrivalSteps.size() < 9; ++step) {
        clock->advance(10ms);
        for (size_t i = 0; i < drain().size(); ++i) {
            arrivalSteps.push_back(step);
        }
    }
    ASSERT_EQ(arrivalSteps.size(), 9u);
    // Step 3 is 30 ms after construction, the earliest moment a frame may leave.
    EXPECT_EQ(arrivalSteps.front(), 3);
    for (size_t i = 1; i < arrivalSteps.size(); ++i) {
        // Three steps of 10 ms are the 30 ms that must lie between two frames.
        EXPECT_GE(arrivalSteps[i] - arrivalSteps[i - 1], 3) << "frames " << i - 1 << " and " << i;
    }
}

TEST_F(CalvexVexaTest, LoopbackRoundTrips)
{
    connectAndSync();
    device->mTestInterface.loopback("abc");
    ASSERT_TRUE(pump([this] { return loopbacks.size() == 1; }));
    EXPECT_EQ(loopbacks.values(), std::vector<std::string>{"abc"});
    // Exact because the clock stands still: no heartbeat can slip in beside the loopback.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.front()->testmessage().loopbacktest().data(), "abc");
}

TEST_F(CalvexVexaTest, AfterAConnectionErrorCommandsWaitForANewClientId)
{
    connectAndSync();
    peer.send(ConnectionMessageHelper::getConnectionError(ConnectionErrorType::ProtocolError));
    // Waiting for the signal ensures that the client id is already gone when the next command is
    // issued.
    ASSERT_TRUE(connectionFailures.waitForSize(1));

    device->mTestInterface.loopback("refused");
    // Long past the heartbeat limit, so the silence checked below comes from the missing id and
    // not from too short a wait.
    clock->advance(1s);
    EXPECT_TRUE(drain().empty()) << "no command and no heartbeat while the link is down";
    EXPECT_TRUE(device->getIsSynced()) << "the models and flags stay";

    // A new client id links again and asks for everything once more.
    peer.send(ConnectionMessageHelper::getConnectionResponse(5));
    // Status 3 closes the batch, so once it has arrived all nine requests are in `received`.
    ASSERT_TRUE(pump([this] {
        return countIf(received, [](const QuarneMessageZQV& m) { return m.batchstatus() == 3; }) == 1;
    }));
    EXPECT_EQ(countIf(received, [](const QuarneMessageZQV& m) { return m.batchstatus() != 0; }), 9u);

    device->mTestInterface.loopback("accepted");
    ASSERT_TRUE(pump([this] { return loopbacks.size() == 1; }));
    // "refused" is missing here: a command turned down while the link was down is dropped, not
    // kept for the next connection.
    EXPECT_EQ(loopbacks.values(), std::vector<std::string>{"accepted"});
}

// Status 1 opens a batch, 2 continues it, 3 ends it and 0 stands alone. "single" overtakes the
// open batch, "last" releases "first" and "second" ahead of itself, and "lone end", with nothing
// held, is handled by itself. The statuses 4 and -1 are not delivered, which leaves five of the
// seven messages.
TEST_F(CalvexVexaTest, BatchedMessagesAreHeldUntilTheBatchEnds)
{
    connectAndSync();
    peer.send(loopbackWithBatchStatus("first", 1));
    peer.send(loopbackWithBatchStatus("second", 2));
    peer.send(loopbackWithBatchStatus("single", 0));
    peer.send(loopbackWithBatchStatus("four", 4));
    peer.send(loopbackWithBatchStatus("negative", -1));
    peer.send(loopbackWithBatchStatus("last", 3));
    peer.send(loopbackWithBatchStatus("lone end", 3));
    ASSERT_TRUE(loopbacks.waitForSize(5));
    // Gives a sixth delivery the chance to show up before the exact comparison.
    settle();
    EXPECT_EQ(loopbacks.values(),
              (std::vector<std::string>{"single", "first", "second", "last", "lone end"}));
}

TEST_F(CalvexVexaTest, HeldBatchIsDroppedUnhandledWithTheDevice)
{
    connectAndSync();
    peer.send(loopbackWithBatchStatus("held", 1));
    // Queued behind "held", so its arrival proves that the worker had already taken "held" and put
    // it aside.
    peer.send(loopbackWithBatchStatus("marker", 0));
    ASSERT_TRUE(loopbacks.waitForSize(1));
    device.reset();
    EXPECT_EQ(loopbacks.values(), std::vector<std::string>{"marker"});
}

TEST_F(CalvexVexaTest, ExceptionsAreLoggedAndTheWorkerGoesOn)
{
    connectAndSync();
    // Covers the two places where foreign code runs on the worker: a queued command, and a slot
    // called while a message is handled.
    device->getCommandQueue().enqueue([] { throw std::runtime_error("command broke"); });
    device->mTestInterface.LoopbackReceived.connect([](const std::string& text) {
        if (text == "explode") {
            throw std::runtime_error("slot broke");
        }
    });
    peer.send(TestMessageHelper::getLoopbackTest("explode"));
    // The fixture's own slot records "explode" as well, so this shows that the message reached the
    // signal.
    ASSERT_TRUE(loopbacks.waitForSize(1));

    device->mTestInterface.loopback("still alive");
    ASSERT_TRUE(pump([this] { return loopbacks.size() == 2; }));
    EXPECT_TRUE(log.contains("Queued command failed: command broke"));
    EXPECT_TRUE(log.contains("Failed to handle a received message: slot broke"));
}

TEST_F(CalvexVexaTest, UnexpectedMessagesAreLoggedAndDropped)
{
    connectAndSync();
    // A member this schema does not know arrives with no member set.
    auto unknown = std::make_unique<QuarneMessageZQV>();
    // Unknown fields are kept when the message is serialised, so field 15 travels to the device
    // while type_case() stays 0, the type in the first log line below.
    unknown->GetReflection()->MutableUnknownFields(unknown.get())->AddVarint(15, 1);
    peer.send(std::move(unknown));
    // A connection message, but neither a response nor an error, so it ends in the default branch
    // of ServerComm::handleConnectionMessage(), which leaves the client id alone.
    peer.send(ConnectionMessageHelper::getConnectionHeartbeat());
    peer.send(TestMessageHelper::getBrightnessRequest());
    // Sent last, so once it comes back out the three messages before it have been dealt with.
    peer.send(TestMessageHelper::getLoopbackTest("after"));
    ASSERT_TRUE(loopbacks.waitForSize(1));
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 0"));
    EXPECT_TRUE(
        log.contains("Received unexpected message type while waiting for connection message. Type: 4"));
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 48"));
    EXPECT_TRUE(device->getIsConnected());
}

// A failing transport resets the pipeline and reports on every failed pass; the device object carries on
// once the transport recovers.
TEST_F(CalvexVexaTest, FailedFramePassesAreReportedAndThePipelineReset)
{
    connectAndSync();
    for (const TransportStatus failure : {TransportStatus::Error, TransportStatus::CommunicationProblem}) {
        const size_t before = communicationFailures.size();
        // The kind of failure is set before the switch is thrown, so the worker never fails with
        // the previous round's status.
        sendFailure.store(failure);
        sendFailing.store(true);
        device->mTestInterface.loopback("lost");
        // More than one pass may fail before the switch goes back, so the wait is for one more
        // report than before rather than for an exact total.
        ASSERT_TRUE(communicationFailures.waitForSize(before + 1));
        sendFailing.store(false);
        // Lets the worker come to rest after recovery, so the next round's `before` is not
        // overtaken by a late report from this one.
        settle();
    }
    EXPECT_TRUE(log.contains("Failed to poll for frames."));
    EXPECT_TRUE(log.contains("Transport communication problem."));

    device->mTestInterface.loopback("after");
    ASSERT_TRUE(pump([this] { return loopbacks.size() == 1; }));
    EXPECT_EQ(loopbacks.values(), std::vector<std::string>{"after"});
    // A surviving "lost" would still be in the queue and would be collected by the pump above,
    // making the count more than 1.
    EXPECT_EQ(countIf(received, [](const QuarneMessageZQV& m) { return m.has_testmessage(); }), 1u)
        << "the failed passes dropped what was in flight";
}

// The link fails while the device is half-way through a message: the half that arrived is dropped with the
// pipeline, so its tail (still on its way when the link comes back) never completes a message.
TEST_F(CalvexVexaTest, HalfAMessageBeforeALinkFailureIsDroppedWithItsTail)
{
    connectAndSync();
    // Builds a frame by hand so that it can be cut: one fixed byte, the payload length in two
    // bytes with the high one first, then the payload. A length of 300 becomes 0x01 0x2C.
    const auto frameOf = [](const std::string& text) {
        const std::string payload = TestMessageHelper::getLoopbackTest(text)->SerializeAsString();
        std::vector<uint8_t> frame(3 + payload.size());
        frame[0] = 0x35;
        frame[1] = static_cast<uint8_t>(payload.size() >> 8);
        frame[2] = static_cast<uint8_t>(payload.size() & 0xFF);
        std::copy(payload.begin(), payload.end(), frame.begin() + 3);
        return frame;
    };
    const std::vector<uint8_t> broken = frameOf(std::string(40, 'x'));
    // The cut falls inside the payload, so the first half carries a full header that announces
    // more bytes than arrive.
    const auto half = broken.begin() + static_cast<std::ptrdiff_t>(broken.size() / 2);
    fromDevice.enqueue(std::make_unique<std::vector<uint8_t>>(broken.begin(), half));
    // The worker must have read the half before the link fails; otherwise there would be no
    // partial message to drop.
    settle();

    sendFailing.store(true);
    // Only a send can fail in this fixture, so a command is needed to bring the failure about.
    device->mTestInterface.loopback("lost");
    ASSERT_TRUE(communicationFailures.waitForSize(1));
    sendFailing.store(false);

    // The tail has no header of its own. Were the first half still held, these bytes would
    // complete it and the 40 x's would be delivered ahead of "whole".
    fromDevice.enqueue(std::make_unique<std::vector<uint8_t>>(half, broken.end()));
    fromDevice.enqueue(std::make_unique<std::vector<uint8_t>>(frameOf("whole")));
    ASSERT_TRUE(loopbacks.waitForSize(1));
    settle();
    EXPECT_EQ(loopbacks.values(), std::vector<std::string>{"whole"});
}

// The handshake has three steps: the application asks for an update, the device announces that it
// wants to start, and the application confirms that it is ready.
TEST_F(CalvexVexaTest, FirmwareUpdateHandshake)
{
    connectAndSync();
    Inbox<int> updateRequests;
    device->mUpdateInterface.FirmwareUpdateRequested.connect([&updateRequests] { updateRequests.push(1); });

    device->mUpdateInterface.requestFirmwareUpdate();
    ASSERT_TRUE(pump([this] { return !received.empty(); }));
    ASSERT_TRUE(received.front()->backupmessage().has_requestfirmwareupdate());
    // The has_ check above matters: reading an absent protobuf submessage yields its default
    // values instead of failing.
    EXPECT_TRUE(received.front()->backupmessage().requestfirmwareupdate().request());

    peer.send(BackupMessageHelper::getFirmwareUpdateRequested());
    ASSERT_TRUE(updateRequests.waitForSize(1));

    device->mUpdateInterface.notifyReadyForFirmwareUpdate();
    ASSERT_TRUE(pump([this] { return received.size() == 2; }));
    ASSERT_TRUE(received.back()->backupmessage().has_firmwareupdaterequestedresponse());
    EXPECT_TRUE(received.back()->backupmessage().firmwareupdaterequestedresponse().readyforupdate());
    // `updateRequests` is local and captured by reference, so the device must be gone before the
    // test body ends; TearDown() would come too late.
    device.reset();
}

// Several threads queue commands at once while the worker takes them; every command runs exactly once.
TEST_F(CalvexVexaTest, CommandsFromManyThreadsAllRunOnce)
{
    connectAndSync();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 50;
    Inbox<int> ran;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([this, &ran, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each command gets its own number: thread 2, command 7 gives 2 * 50 + 7 = 107,
                // and together they cover 0 to 199.
                device->getCommandQueue().enqueue([&ran, t, i] { ran.push(t * kPerThread + i); });
            }
        });
    }
    for (auto& producer : producers) {
        producer.join();
    }
    ASSERT_TRUE(ran.waitForSize(kThreads * kPerThread));
    auto values = ran.values();
    // The order between threads is open, so only the set is checked. After sorting, a command that
    // was lost or ran twice puts some value out of step with its index.
    std::sort(values.begin(), values.end());
    for (int i = 0; i < kThreads * kPerThread; ++i) {
        ASSERT_EQ(values[static_cast<size_t>(i)], i);
    }
    // Ends the worker while `ran`, which the commands capture by reference, still exists.
    device.reset();
}

// A device can send a document nested far too deep for the JSON library's recursive writer and copier (a
// preset a hundred thousand levels deep is a kilobyte compressed). Each is refused with its error, before
// anything recursive sees it, and the worker goes on answering.
TEST_F(CalvexVexaTest, DocumentsNestedTooDeepAreRefusedAndTheConnectionGoesOn)
{
    // deep(2) gives "[[]]": valid JSON, so the depth is the only thing to object to.
    const auto deep = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    const auto preset = [](const std::string& splitParameters, const std::string& nodeParameters) {
        return R"({"audioGraph": {"presetLevel": 1, "template": "gtrMicSeries", "spillover": true,
                  "splitMix": {"splitPoints": [{"nodeId": "split1", "parameters": )" +
               splitParameters + R"(}], "mixPoints": []},
                  "guitarNodes": {"G1": [{"nodeId": "ACD_Fuzz", "nodeType": "dspUnit", "QuarneId": "ACD_Fuzz",
                                          "dspUnitParameters": )" +
               nodeParameters + R"(}]}, "micNodes": {}}})";
    };
    // As deep as the preset buffer of 300,000 bytes allows.
    const std::string tooDeep = deep(140000);
    struct Case
    {
        const char* name;
        std::unique_ptr<QuarneMessageZQV> message;
        const char* error;
    };
    Case cases[] = {
        {"split parameters of a preset change",
         PresetMessageHelper::getCurrentPresetDataChanged(compressed(preset(tooDeep, "{}")), false),
         "Invalid preset received: "},
        {"a node appended with its data",
         PresetMessageHelper::getCurrentPresetDataChanged(compressed(preset("{}", tooDeep)), false),
         "Invalid preset received: "},
        {"a preset to pass on as text",
         PresetMessageHelper::getCurrentPresetDataJsonResponse(compressed(preset(tooDeep, "{}"))),
         "Invalid preset received: "},
        {"a product profile", PresetMessageHelper::getProductProfileResponse(deep(30000)),
         "Failed to handle ProductProfileResponse message "},
    };
    // Shows that a small message is enough: the hundreds of thousands of brackets shrink to under
    // 2 KB when compressed.
    ASSERT_LT(cases[0].message->ByteSizeLong(), 2048u) << "about a kilobyte on the wire";
    connectAndSync();
    size_t refused = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.send(std::move(c.message));
        // The peer's echo joins the queue behind the document, so its return shows both that the
        // document has been dealt with and that the worker still answers.
        device->mTestInterface.loopback(c.name);
        ++refused;
        ASSERT_TRUE(pump([&] { return loopbacks.size() == refused; }));
        EXPECT_EQ(loopbacks.values().back(), c.name);
        // The first three cases share one error text, so its count rises 1, 2, 3 with the rounds,
        // while the product profile has a text of its own that appears once.
        EXPECT_EQ(log.count(std::string(c.error) + "[json.exception.parse_error.101] parse error at byte "),
                  std::string(c.error) == cases[0].error ? refused : 1u)
            << log.text();
        // The log is not cleared between rounds, so this total covers all cases so far, whatever
        // their own error text.
        EXPECT_EQ(log.count("document nested deeper than 512 levels"), refused);
    }
}

// A batch that never ends may not grow without bound: past the caps it is dropped with an error line, the
// rest of it is dropped up to its end, and what follows is handled as before.
TEST_F(CalvexVexaTest, ABatchPastItsCapsIsDroppedAndTheConnectionStaysUsable)
{
    struct Case
    {
        const char* name;
        size_t messages;
        size_t textBytes;
    };
    const size_t bigText = 60000;
    connectAndSync();
    size_t dropped = 0;
    // Each case exceeds just one cap. The first sends 257 messages of one character. The second
    // sends 2097152 / 60000 + 1 = 35 messages, 2,100,000 characters in all, where 34 would make
    // only 2,040,000.
    for (const Case& c : {Case{"count", BatchHold::kMaxMessages + 1, 1},
                          Case{"bytes", BatchHold::kMaxBytes / bigText + 1, bigText}}) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.messages; ++i) {
            // The first message opens the batch and the others continue it; none ends it, so only
            // a cap can stop its growth.
            peer.send(loopbackWithBatchStatus(std::string(c.textBytes, 'x'), i == 0 ? 1 : 2));
        }
        // These two belong to the batch already dropped. The device must pass over them up to the
        // end mark, and not take the end for a batch of its own as it does with a lone one.
        peer.send(loopbackWithBatchStatus("rest of the dropped batch", 2));
        peer.send(loopbackWithBatchStatus("end of the dropped batch", 3));
        peer.send(loopbackWithBatchStatus(std::string("single after ") + c.name, 0));
        // A fresh batch straight afterwards shows that dropping has stopped and that holding works
        // again.
        peer.send(loopbackWithBatchStatus("next batch", 1));
        peer.send(loopbackWithBatchStatus("its end", 3));
        dropped += 1;
        // Each round delivers three messages: the single one and the two of the next batch.
        ASSERT_TRUE(loopbacks.waitForSize(3 * dropped));
        settle();
        const std::vector<std::string> values = loopbacks.values();
        EXPECT_EQ(std::vector<std::string>(values.end() - 3, values.end()),
                  (std::vector<std::string>{std::string("single after ") + c.name, "next batch", "its end"}));
        // The exact total shows that nothing of the dropped batch was delivered, not even the part
        // held before the cap was reached.
        EXPECT_EQ(values.size(), 3 * dropped);
        // One line for each dropped batch, not for each message passed over afterwards.
        EXPECT_EQ(log.count("Dropped a batch that grew beyond 256 messages or 2097152 bytes before its end."),
                  dropped)
            << log.text();
    }
}

} // namespace
} // namespace zorv::test
