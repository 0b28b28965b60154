#pragma once

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/RequestText.h"
#include "shell/ScopedConnection.h"

#include "Shared/MessageHelpers/TunerMessageHelper.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <vector>

// A bridge test that speaks as the device where the simulated device does not answer: it settles the
// connection before it speaks, reads what the subscribers heard up to a last report, and takes, in order,
// the commands of its own kind that the device received.
class SpokenReportsBridgeTest : public BridgeSubscriberTest
{
protected:
    using Strings = std::vector<std::string>;
    using CommandFilter = bool (*)(const QuarneMessageZQV&);

    explicit SpokenReportsBridgeTest(CommandFilter isOwnCommand) : mIsOwnCommand(isOwnCommand) {}

    // Connects and waits until the requests the connection makes are out and their (absent) answers can no
    // longer mix with what the test speaks as the device.
    void connectAndSettle()
    {
        int chains = 0;
        const ScopedConnection chainReported(QObject::connect(
            manager.get(), &ConnectionManager::currSignalChainChanged, &context,
            [&chains](const zorv::SignalChain&, bool) { ++chains; }, Qt::QueuedConnection));
        connectSimulated();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chains > 0; }, kTimeoutMs));
        hear(zorv::TunerMessageHelper::getUpdateTunerDisplay(false));
        heard.clear();
    }

    // What the subscribers heard before a last report spoken as the device: every report reaches them by
    // one queued hop, in the order the worker emitted it, so nothing emitted earlier can still be on its way.
    Strings heardUntilSettled()
    {
        const std::string last = "tunerDisplay 1";
        tap.sendToSdk(zorv::TunerMessageHelper::getUpdateTunerDisplay(true));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.empty() && heard.back() == last; }, kTimeoutMs));
        Strings result(heard.begin(), heard.empty() ? heard.end() : heard.end() - 1);
        heard.clear();
        return result;
    }

    // Speaks as the device and returns once the bridge has emitted `signal` for it on the device worker,
    // without running any event here: the calls queued for the subscribers are posted and none has run yet.
    template <typename Signal>
    void speakUntilEmitted(Signal signal, Report report)
    {
        // Shared with the worker, which may still be returning from the callback when this returns.
        struct Emitted
        {
            std::atomic<bool> once{false};
            std::promise<void> done;
        };
        auto emitted = std::make_shared<Emitted>();
        std::future<void> done = emitted->done.get_future();
        const ScopedConnection onWorker(QObject::connect(
            manager.get(), signal, &context,
            [emitted](auto&&...) {
                if (!emitted->once.exchange(true)) {
                    emitted->done.set_value();
                }
            },
            Qt::DirectConnection));
        tap.sendToSdk(std::move(report));
        ASSERT_EQ(done.wait_for(std::chrono::milliseconds(kTimeoutMs)), std::future_status::ready);
    }

    Strings commands() const
    {
        Strings sent;
        tap.count([this, &sent](const QuarneMessageZQV& m) {
            if (mIsOwnCommand(m)) {
                sent.push_back(describeRequest(m));
            }
            return false;
        });
        return sent;
    }

    // The commands sent since the last call, once `count` of them are in.
    Strings takeCommands(size_t count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return commands().size() >= mTaken + count; }, kTimeoutMs));
        const Strings all = commands();
        Strings fresh(all.begin() + static_cast<std::ptrdiff_t>(mTaken), all.end());
        mTaken = all.size();
        return fresh;
    }

private:
    CommandFilter mIsOwnCommand;
    size_t mTaken = 0;
};
