/*
 * A single worker loop takes jobs off a queue that post() fills. mMutex guards the queue and both
 * flags, mWork wakes the worker and mDone wakes callers of drain().
 */
#include "crashreport/upload/ReporterThread.h"

#include <cstdio>
#include <exception>
#include <utility>

// The thread may enter run() at once, so mThread must stay the last member declared: the mutex,
// queue and flags are then ready.
ReporterThread::ReporterThread() : mThread([this] { run(); }) {}

ReporterThread::~ReporterThread()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mWork.notify_all();
    mThread.join();
}

void ReporterThread::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mJobs.push_back(std::move(job));
    }
    mWork.notify_one();
}

void ReporterThread::drain()
{
    std::unique_lock<std::mutex> lock(mMutex);
    mDone.wait(lock, [this] { return mJobs.empty() && !mBusy; });
}

void ReporterThread::run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mWork.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mJobs.empty()) {
            return; // stopping, and nothing left to do
        }
        std::function<void()> job = std::move(mJobs.front());
        mJobs.pop_front();
        mBusy = true;
        // Unlocked, so that post() never waits for a running job.
        lock.unlock();
        try {
            job();
        } catch (std::exception const& e) {
            std::fprintf(stderr, "crash reporter: a job failed: %s\n", e.what());
        } catch (...) {
            std::fputs("crash reporter: a job failed\n", stderr);
        }
        // Destroys what the job captured before mBusy clears, so nothing of it is left when
        // drain() returns.
        job = nullptr;
        lock.lock();
        mBusy = false;
        if (mJobs.empty()) {
            mDone.notify_all();
        }
    }
}
