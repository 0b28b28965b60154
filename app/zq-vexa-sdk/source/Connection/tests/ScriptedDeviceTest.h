#pragma once

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/ServerComm.h"
#include "Connection/tests/DeviceTestSupport.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/LogCapture.h"
#include "Connection/tests/ScriptedPeer.h"
#include "Interfaces/CommandQueue.h"
#include "Models/CurrentPresetModel.h"
#include "Models/ModelRefs.h"
#include "Models/PresetListModel.h"
#include "Models/TunerModel.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zorv::test {

// Signals raised on the worker, written out with their arguments, in the order raised.
class EventLog
{
public:
    void add(std::string event)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEvents.push_back(std::move(event));
        mChanged.notify_all();
    }

    // Waits for `marker` and returns what was logged before it; the marker and everything before it are
    // forgotten. Empty, with a test failure, when the marker does not come within a generous bound.
    std::vector<std::string> takeUntil(const std::string& marker)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        std::vector<std::string>::iterator found;
        const bool seen = mChanged.wait_for(lock, std::chrono::seconds(30), [&] {
            found = std::find(mEvents.begin(), mEvents.end(), marker);
            return found != mEvents.end();
        });
        if (!seen) {
            ADD_FAILURE() << "never saw " << marker;
            return {};
        }
        std::vector<std::string> before(mEvents.begin(), found);
        mEvents.erase(mEvents.begin(), found + 1);
        return before;
    }

    // Everything logged so far, which is then forgotten; for tests that raise signals on their own thread.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return std::exchange(mEvents, {});
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::string> mEvents;
};

// The info lines a test looks at: enabled for the object's lifetime. Declared as a fixture member, it is
// enabled before the worker starts and disabled after the fixture's teardown has stopped it.
class ScopedInfoCategories
{
public:
    ScopedInfoCategories(std::initializer_list<const char*> categories) : mCategories(categories)
    {
        for (const char* category : mCategories) {
            QuarneDebug::enableInfoCategory(category);
        }
    }
    ~ScopedInfoCategories()
    {
        for (const char* category : mCategories) {
            QuarneDebug::disableInfoCategory(category);
        }
    }
    ScopedInfoCategories(const ScopedInfoCategories&) = delete;
    ScopedInfoCategories& operator=(const ScopedInfoCategories&) = delete;

private:
    std::vector<const char*> mCategories;
};

// A real device object over the in-process frame queues, with a scripted peer playing the device at the
// other end. The clock stands still unless a test moves it, so no heartbeat gets in between.
//
// A test fixture builds the device with startDevice(), connects the signals it records, then calls
// connect() or connectAndSync().
class ScriptedDeviceTest : public ::testing::Test
{
protected:
    explicit ScriptedDeviceTest(std::shared_ptr<FakeClock> fakeClock = std::make_shared<FakeClock>())
        : clock(std::move(fakeClock))
    {
    }

    void TearDown() override
    {
        releaseWorker();
        device.reset();
    }

    void startDevice()
    {
        peer.attach(toDevice, fromDevice);
        device = std::make_unique<CalvexVexa>(manager, makeDemoPipeline(toDevice, fromDevice));
    }

    void connect()
    {
        ASSERT_TRUE(pumpUntil(peer, received, [this] { return device->getIsConnected(); }));
    }

    // Connects, runs the data sync and forgets what the SDK sent for them.
    void connectAndSync()
    {
        peer.clientId = 0;
        ASSERT_TRUE(pumpUntil(peer, received, [this] { return device->getIsSynced(); }));
        received.clear();
    }

    // Parks the worker inside a command of its own, so that the facade calls the test makes next are
    // certain not to have run before releaseWorker().
    void holdWorker()
    {
        // Shared, since the worker may still be inside set_value() when the wait below returns.
        auto entered = std::make_shared<std::promise<void>>();
        auto enteredFuture = entered->get_future();
        mRelease = std::promise<void>();
        device->getCommandQueue().enqueue([entered, release = mRelease.get_future().share()] {
            entered->set_value();
            release.wait();
        });
        enteredFuture.wait();
        mHeld = true;
    }

    void releaseWorker()
    {
        if (mHeld) {
            mHeld = false;
            mRelease.set_value();
        }
    }

    // Waits until `count` messages that `select` picks have left the SDK and returns them; whatever else
    // arrived in the meantime is dropped.
    std::vector<std::unique_ptr<QuarneMessageZQV>>
    takeSent(size_t count, const std::function<bool(const QuarneMessageZQV&)>& select)
    {
        std::vector<std::unique_ptr<QuarneMessageZQV>> picked;
        const bool arrived = pumpUntil(peer, received, [&] {
            for (auto& message : received) {
                if (message && select(*message)) {
                    picked.push_back(std::move(message));
                }
            }
            received.clear();
            return picked.size() >= count;
        });
        EXPECT_TRUE(arrived) << "only " << picked.size() << " of " << count << " messages arrived";
        return picked;
    }

    // Writes every loopback the device object receives into `events`, for report() to wait on.
    void recordLoopbacks()
    {
        device->mTestInterface.LoopbackReceived.connect(
            [this](const std::string& text) { events.add("Loopback(" + text + ")"); });
    }

    // The device sends `messages`; returns the events they raised. Messages are handled in arrival order,
    // so once a loopback sent after them has come through, they have all been handled. Needs
    // recordLoopbacks().
    std::vector<std::string> report(std::vector<std::unique_ptr<QuarneMessageZQV>> messages)
    {
        const std::string marker = zorv::format("report-%d", ++mMarkers);
        for (auto& message : messages) {
            peer.send(std::move(message));
        }
        peer.send(TestMessageHelper::getLoopbackTest(marker));
        return events.takeUntil("Loopback(" + marker + ")");
    }

    std::vector<std::string> report(std::unique_ptr<QuarneMessageZQV> message)
    {
        std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
        messages.push_back(std::move(message));
        return report(std::move(messages));
    }

    // Runs `issue` on the test thread and returns what the device received from it. Commands run in queue
    // order, so once a loopback queued after them arrives, everything they sent has arrived before it.
    std::vector<std::unique_ptr<QuarneMessageZQV>> commands(const std::function<void()>& issue)
    {
        const std::string marker = zorv::format("commands-%d", ++mMarkers);
        issue();
        device->mTestInterface.loopback(marker);
        std::vector<std::unique_ptr<QuarneMessageZQV>> got;
        // A heartbeat may leave the worker right behind the marker, in the same pass: the marker is looked
        // for among everything received, and it and what came after it are dropped.
        const auto isMarker = [&marker](const std::unique_ptr<QuarneMessageZQV>& message) {
            return message->has_testmessage() && message->testmessage().loopbacktest().data() == marker;
        };
        EXPECT_TRUE(pumpUntil(
            peer, got, [&] { return std::any_of(got.begin(), got.end(), isMarker); }, false));
        got.erase(std::find_if(got.begin(), got.end(), isMarker), got.end());
        return got;
    }

    LogCapture log;
    std::shared_ptr<FakeClock> clock;
    ConnectionManager manager{ConnectionManager::Options{clock, {}, {}}};
    FrameQueue toDevice;
    FrameQueue fromDevice;
    ScriptedPeer peer;
    std::unique_ptr<CalvexVexa> device;
    std::vector<std::unique_ptr<QuarneMessageZQV>> received;
    EventLog events;

private:
    std::promise<void> mRelease;
    bool mHeld = false;
    int mMarkers = 0;
};

// What a handler of a test's own needs, beside a device object that is never connected: a server link over
// queues of its own (the link names its device object) and the models. The test thread plays the worker,
// so a test may set the originator id or move the clock between calls.
class HandlerBesideDeviceTest : public ::testing::Test
{
protected:
    ModelRefs models() { return ModelRefs{presetListModel, currentPresetModel, tunerModel}; }

    // Built before the device object starts its worker.
    LogCapture log;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ConnectionManager manager{ConnectionManager::Options{clock, {}, {}}};
    FrameQueue deviceOut, deviceIn, linkOut, linkIn;
    CalvexVexa device{manager, makeDemoPipeline(deviceOut, deviceIn)};
    ServerComm serverComm{makeDemoPipeline(linkOut, linkIn), manager, device};
    CommandQueue commandQueue;
    CddAcdTranslator translator{CddList, AcdList};
    PresetListModel presetListModel;
    CurrentPresetModel currentPresetModel{translator};
    TunerModel tunerModel;
};

} // namespace zorv::test
