#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The hand-over between a transfer worker (preset import or export, impulse-response import) and the GUI
// thread that talks to the device for it: the worker hands one request over, then waits here until the GUI
// thread reports the device's answer, the operation ends, or the device has been silent for the time-out.
// The worker clears the flag before each hand-over, so an answer that comes back quickly is not lost.
class AnswerHandshake
{
public:
    enum class Outcome
    {
        Answered,
        Ended,
        TimedOut,
    };

    explicit AnswerHandshake(std::chrono::milliseconds timeout) : mTimeout(timeout) {}

    // Worker, before each request is handed over.
    void expectAnswer();
    // Worker. `ended` is read under the lock: whoever ends the operation changes what it reads before
    // calling wake().
    Outcome wait(const std::function<bool()>& ended);
    // GUI thread: the device answered the request in flight.
    void answer();
    // Any thread: the operation ended without an answer; the worker re-reads `ended`.
    void wake();

    std::chrono::milliseconds timeout() const { return mTimeout; }

private:
    const std::chrono::milliseconds mTimeout;
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mAnswered = false;
};

// One worker thread at a time, owned and joined: a new one starts only once the previous one has left its
// body, and the owner joins the last one before its own state goes.
class TransferThread
{
public:
    TransferThread() = default;
    ~TransferThread() { join(); }
    TransferThread(const TransferThread&) = delete;
    TransferThread& operator=(const TransferThread&) = delete;

    // Whether a worker is still inside its body.
    bool isBusy() const { return mBusy.load(); }
    // False, and nothing started, while the previous worker is busy. No exception leaves `body`: the
    // worker catches and logs it.
    bool start(std::function<void()> body, const char* what);
    void join();

private:
    std::thread mThread;
    std::atomic<bool> mBusy{false};
};
