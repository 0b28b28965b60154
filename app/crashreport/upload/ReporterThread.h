#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The crash reporter's own thread: the file work of reports (copying the logs, the synchronised write of a
// report, reading one back into an envelope) runs here, one job at a time in the order posted, so that the
// GUI thread never waits for the disk and reports keep their order. Owned and joined: the destructor runs
// what is still queued, then joins. A job that throws is dropped with a line on standard error.
class ReporterThread
{
public:
    ReporterThread();
    ~ReporterThread();
    ReporterThread(ReporterThread const&) = delete;
    ReporterThread& operator=(ReporterThread const&) = delete;

    // Any thread.
    void post(std::function<void()> job);
    // Returns once every job posted before the call has run. Never from a job.
    void drain();

private:
    void run();

    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mDone;
    std::deque<std::function<void()>> mJobs;
    bool mBusy = false;
    bool mStopping = false;
    std::thread mThread;
};
