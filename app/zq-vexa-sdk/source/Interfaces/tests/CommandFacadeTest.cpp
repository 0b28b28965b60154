/*
 * Tests the promises the facades rely on: a call only queues, commands run later in order, and
 * each one owns its arguments. RecordingFacade turns its calls into queued calls of
 * RecordingHandler, which writes them down as text, and runAll() plays the device worker by
 * draining the queue. Handler and queue are declared before the facades that refer to them, so
 * they are destroyed after them.
 */
#include "Interfaces/CommandFacade.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zorv {
namespace {

// A handler that writes down each call it gets, standing in for a group's handler.
struct RecordingHandler
{
    void setLevel(int level) { calls.push_back("setLevel(" + std::to_string(level) + ")"); }
    void rename(unsigned int slot, const std::string& name)
    {
        calls.push_back("rename(" + std::to_string(slot) + "," + name + ")");
    }
    void reset() { calls.push_back("reset"); }

    std::vector<std::string> calls;
};

class RecordingFacade : public CommandFacade<RecordingHandler>
{
public:
    RecordingFacade(RecordingHandler& handler, CommandQueue& queue) : CommandFacade(handler, queue) {}

    void setLevel(int level) { queue(&RecordingHandler::setLevel, level); }
    void rename(unsigned int slot, const std::string& name) { queue(&RecordingHandler::rename, slot, name); }
    void renameFromBuffer(unsigned int slot, const char* name)
    {
        queue(&RecordingHandler::rename, slot, name);
    }
    void renameFromView(unsigned int slot, std::string_view name)
    {
        // A string_view does not convert to std::string implicitly, so this compiles only if
        // queue() builds the string the handler method takes.
        queue(&RecordingHandler::rename, slot, name);
    }
    void reset()
    {
        // queue() also accepts a callable, which is given the handler as its first argument when
        // it runs.
        queue([](RecordingHandler& handler) { handler.reset(); });
    }
    void resetAtOnce() { handler().reset(); }
    void resetHolding(const std::shared_ptr<int>& data)
    {
        // The callable ignores the pointer; it is passed only so that each queued command holds a
        // copy that use_count() can reveal.
        queue([](RecordingHandler& handler, const std::shared_ptr<int>&) { handler.reset(); }, data);
    }
};

// Runs what is queued, as the device worker would.
size_t runAll(CommandQueue& queue)
{
    size_t ran = 0;
    CommandQueue::Command command;
    // Ends once the queue reports nothing left, so commands added by another thread after that
    // wait for the next call.
    while (queue.tryDequeue(command)) {
        command();
        ++ran;
    }
    return ran;
}

TEST(CommandFacadeTest, OperationsOnlyQueueAndRunLaterInTheOrderIssued)
{
    RecordingHandler handler;
    CommandQueue queue;
    RecordingFacade first(handler, queue);
    RecordingFacade second(handler, queue);

    // Far more than one block of the queue, before anything runs, across two facades.
    std::vector<std::string> expected;
    for (int i = 0; i < 700; ++i) {
        // Every third command goes through the second facade, so the expected list holds only if
        // both share one order: n0 from the second, levels 1 and 2 from the first, then n3.
        if (i % 3 == 0) {
            second.rename(static_cast<unsigned>(i), "n" + std::to_string(i));
            expected.push_back("rename(" + std::to_string(i) + ",n" + std::to_string(i) + ")");
        } else {
            first.setLevel(i);
            expected.push_back("setLevel(" + std::to_string(i) + ")");
        }
    }
    // Repeats are not merged: each call is a command of its own.
    first.reset();
    first.reset();
    expected.insert(expected.end(), {"reset", "reset"});

    EXPECT_TRUE(handler.calls.empty()) << "nothing runs on the caller's thread";
    EXPECT_EQ(runAll(queue), expected.size());
    EXPECT_EQ(handler.calls, expected);

    first.resetAtOnce();
    EXPECT_EQ(handler.calls.back(), "reset");
    EXPECT_EQ(runAll(queue), 0u) << "the direct path queues nothing";
}

TEST(CommandFacadeTest, CommandsKeepTheirOwnCopyOfText)
{
    RecordingHandler handler;
    CommandQueue queue;
    RecordingFacade facade(handler, queue);

    std::string name = "Verse";
    facade.rename(1, name);
    name = "changed after the call";

    {
        std::string temporary(100, 'x'); // beyond any small-string buffer
        facade.rename(2, temporary);
    }

    char buffer[] = "Chorus";
    facade.renameFromBuffer(3, buffer);
    // Had the command kept the pointer, the handler would now see "?horus".
    buffer[0] = '?';

    std::string backing = "Bridge";
    facade.renameFromView(4, backing);
    backing.assign("gone");

    runAll(queue);
    EXPECT_EQ(handler.calls,
              (std::vector<std::string>{"rename(1,Verse)", "rename(2," + std::string(100, 'x') + ")",
                                        "rename(3,Chorus)", "rename(4,Bridge)"}));
}

TEST(CommandFacadeTest, CommandsStillQueuedAtTeardownAreDroppedWithTheirCopies)
{
    RecordingHandler handler;
    auto shared = std::make_shared<int>(0);
    {
        CommandQueue queue;
        RecordingFacade facade(handler, queue);
        for (int i = 0; i < 600; ++i) {
            facade.resetHolding(shared);
        }
        // 600 queued commands hold one copy each, and the test's own pointer makes 601.
        EXPECT_EQ(shared.use_count(), 601);
    }
    EXPECT_TRUE(handler.calls.empty()) << "a dropped command never runs";
    EXPECT_EQ(shared.use_count(), 1) << "every copy a command held is freed with the queue";
}

TEST(CommandFacadeTest, CallersOnSeveralThreadsLoseNothingAndKeepTheirOwnOrder)
{
    // Each producer thread has a facade of its own over one handler; the handler sees the level as
    // producer * kPerProducer + sequence number.
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 2000;
    RecordingHandler handler;
    CommandQueue queue;
    std::vector<std::unique_ptr<RecordingFacade>> facades;
    for (int p = 0; p < kProducers; ++p) {
        facades.push_back(std::make_unique<RecordingFacade>(handler, queue));
    }

    // Counts the producers that have queued everything; the worker may stop polling only once it
    // reaches kProducers.
    std::atomic<int> finished{0};
    std::thread worker([&] {
        // The only consumer, like the device worker.
        while (finished.load() < kProducers) {
            runAll(queue);
            std::this_thread::yield();
        }
        // A producer may queue its last commands after the worker's latest drain and then raise
        // the counter, which ends the loop. This final drain picks those up.
        runAll(queue);
    });
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                // The level carries both producer and position: producer 2 at step 5 sends 2 *
                // 2000 + 5 = 4005.
                facades[p]->setLevel(p * kPerProducer + i);
            }
            finished.fetch_add(1);
        });
    }
    for (auto& producer : producers) {
        producer.join();
    }
    // Only the worker writes to handler.calls, without a lock, so the list may be read here only
    // after this join.
    worker.join();

    ASSERT_EQ(handler.calls.size(), static_cast<size_t>(kProducers * kPerProducer));
    // Commands of different producers may interleave freely, so each producer has its own next
    // expected number.
    std::vector<int> next(kProducers, 0);
    for (const std::string& call : handler.calls) {
        // Cuts off the "setLevel(" prefix; stoi then stops at the closing bracket, so "4005)"
        // gives 4005, which splits into producer 2 and step 5.
        const int level = std::stoi(call.substr(std::string("setLevel(").size()));
        const int producer = level / kPerProducer;
        ASSERT_EQ(level % kPerProducer, next[producer]) << "producer " << producer << " out of order";
        ++next[producer];
    }
}

} // namespace
} // namespace zorv
