/*
 * Tests the contract between a Signal, its connection handles and the code that emits it. The
 * first tests run on one thread and cover call order, the lifetime of scoped and plain
 * connections, and changes made by a slot during an emit. The last two put emitting threads
 * against threads that connect and disconnect, and check that a slot is no longer called once its
 * connection has ended and running emits have returned.
 */
#include "Shared/Signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using zorv::ScopedSignalConnection;
using zorv::Signal;
using zorv::SignalConnection;

namespace {

TEST(SignalTest, SlotsRunInConnectionOrderWithTheArguments)
{
    Signal<void(int, const std::string&)> signal;
    std::vector<std::string> calls;
    signal.connect([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    auto second =
        signal.connect([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    signal(1, "x");
    second.disconnect();
    EXPECT_FALSE(second.connected());
    signal(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "a2y"}));
}

TEST(SignalTest, ScopedConnectionEndsWithItsScope)
{
    Signal<void()> signal;
    int calls = 0;
    {
        ScopedSignalConnection scoped = signal.connect([&] { ++calls; });
        signal();
        // The move hands the connection over, so the slot stays connected and is not doubled:
        // slotCount is still 1. The emits before and after the move make two calls, and the third,
        // outside the block, adds none.
        ScopedSignalConnection moved = std::move(scoped);
        signal();
        EXPECT_EQ(signal.slotCount(), 1u);
    }
    signal();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(signal.empty());
}

TEST(SignalTest, SlotMayDisconnectItselfAndConnectOthersWhileEmitting)
{
    Signal<void()> signal;
    SignalConnection self;
    int selfCalls = 0;
    int lateCalls = 0;
    // The handle exists only once connect has returned, so it is declared beforehand and captured
    // by reference for the slot to use during the emit.
    self = signal.connect([&] {
        ++selfCalls;
        self.disconnect();
        signal.connect([&] { ++lateCalls; });
    });
    signal(); // the slot connected during this emit is not called by it
    signal();
    // The first emit gives selfCalls 1 and lateCalls 0. The second finds only the late slot and
    // gives 1 and 1.
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST(SignalTest, ConnectionOutlivingItsSignalIsHarmless)
{
    SignalConnection connection;
    {
        Signal<void()> signal;
        connection = signal.connect([] {});
    }
    EXPECT_FALSE(connection.connected());
    connection.disconnect();
}

// Several threads connect and disconnect while others emit. Run under ThreadSanitizer in CI.
TEST(SignalTest, ConcurrentConnectDisconnectAndEmit)
{
    Signal<void(int)> signal;
    std::atomic<long> total{0};
    std::atomic<bool> stop{false};

    std::vector<std::thread> emitters;
    for (int i = 0; i < 3; ++i) {
        emitters.emplace_back([&] {
            while (!stop.load()) {
                signal(1);
            }
        });
    }
    std::vector<std::thread> subscribers;
    for (int i = 0; i < 3; ++i) {
        subscribers.emplace_back([&] {
            for (int round = 0; round < 500; ++round) {
                ScopedSignalConnection scoped = signal.connect([&](int n) { total += n; });
                std::this_thread::yield();
            }
        });
    }
    // The subscribers are joined while the emitters still run, so that connects and disconnects
    // really overlap with emits. Stopping the emitters first would take the contention away.
    for (auto& t : subscribers) {
        t.join();
    }
    stop = true;
    for (auto& t : emitters) {
        t.join();
    }
    EXPECT_TRUE(signal.empty());
    const long settled = total.load();
    signal(1);
    EXPECT_EQ(total.load(), settled) << "no slot runs once every connection is gone";
}

// Once a scoped connection is gone and the emit that was running has returned, the slot's state may be
// destroyed: no later emit reaches it.
TEST(SignalTest, NoCallAfterDisconnectAndRunningEmitReturned)
{
    Signal<void()> signal;
    std::atomic<bool> stop{false};
    std::thread emitter([&] {
        while (!stop.load()) {
            signal();
        }
    });
    for (int round = 0; round < 200; ++round) {
        auto counter = std::make_unique<std::atomic<int>>(0);
        std::atomic<int>* raw = counter.get();
        {
            ScopedSignalConnection scoped = signal.connect([raw] { raw->fetch_add(1); });
            // Makes sure the slot has been called at least once before it is disconnected, so the
            // round tests a slot that was in use.
            while (raw->load() == 0) {
                std::this_thread::yield();
            }
        }
        // Wait for at least one emit that started after the disconnect to finish.
        auto seen = std::make_shared<std::atomic<bool>>(false);
        // A slot connected during an emit is not called by that emit, and a single thread emits
        // here. Once the marker has run, any emit from before the disconnect has therefore
        // returned. The flag is shared with the slot, so it stays alive if an emit is still
        // holding the slot at the end of the round.
        ScopedSignalConnection marker = signal.connect([seen] { seen->store(true); });
        while (!seen->load()) {
            std::this_thread::yield();
        }
        marker.disconnect();
        const int settled = raw->load();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        EXPECT_EQ(raw->load(), settled);
    }
    stop = true;
    emitter.join();
}

} // namespace
