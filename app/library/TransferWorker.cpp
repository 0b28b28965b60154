/*
 * Runs a transfer on its own thread and lets it pause for answers from another: a flag under a
 * mutex releases the waiting worker, and a separate busy flag decides whether the next thread may
 * start.
 */
#include "library/TransferWorker.h"

#include "log/Logger.h"

#include <exception>
#include <string>

void AnswerHandshake::expectAnswer()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswered = false;
}

AnswerHandshake::Outcome AnswerHandshake::wait(const std::function<bool()>& ended)
{
    std::unique_lock<std::mutex> lock(mMutex);
    const bool released = mCondition.wait_for(lock, mTimeout, [&] { return mAnswered || ended(); });
    if (!released) {
        return Outcome::TimedOut;
    }
    // An answer wins when the operation has ended as well.
    return mAnswered ? Outcome::Answered : Outcome::Ended;
}

void AnswerHandshake::answer()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswered = true;
    mCondition.notify_all();
}

void AnswerHandshake::wake()
{
    // Locked although nothing is written: otherwise the notification could fall between the
    // worker's check of `ended` and its sleep, and be lost.
    std::lock_guard<std::mutex> lock(mMutex);
    mCondition.notify_all();
}

bool TransferThread::start(std::function<void()> body, const char* what)
{
    if (mBusy.load()) {
        return false;
    }
    // A finished thread stays joinable, and assigning over a joinable std::thread terminates the
    // program.
    join();
    mBusy.store(true);
    mThread = std::thread([this, body = std::move(body), what] {
        try {
            body();
        } catch (const std::exception& error) {
            Logger::get().write(LogCategory::Generic, spdlog::level::err,
                                std::string(what) + " stopped: " + error.what());
        } catch (...) {
            Logger::get().write(LogCategory::Generic, spdlog::level::err, std::string(what) + " stopped");
        }
        mBusy.store(false);
    });
    return true;
}

void TransferThread::join()
{
    if (mThread.joinable()) {
        mThread.join();
    }
}
