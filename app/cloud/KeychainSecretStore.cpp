/*
 * Keeps named secrets in the system's secure store behind a copy in memory. The constructor fills
 * the copy; write and remove change it at once and hand enqueue a function that builds the
 * matching qtkeychain job. startNext builds and starts one job, and that job's finished signal
 * calls startNext again, so the queue empties itself through the event loop. flush waits for that
 * chain, which tells it through mOnIdle that nothing is left.
 */
#include "cloud/KeychainSecretStore.h"

#include "log/Logger.h"

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

void logFailure(const char* what, QKeychain::Job* job)
{
    // The job's error text names the store's problem, never the secret.
    Logger::get().write(LogCategory::Cloud, spdlog::level::warn,
                        std::string(what) + ": " + job->errorString().toStdString());
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, const QStringList& names, QObject* parent)
    : QObject(parent), mService(std::move(service))
{
    for (const QString& name : names) {
        auto* job = new QKeychain::ReadPasswordJob(mService);
        // The job is still read after it has finished and is deleted by hand below, so it must not
        // delete itself.
        job->setAutoDelete(false);
        job->setKey(name);
        QEventLoop loop;
        connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        const QKeychain::Error error = job->error();
        if (error == QKeychain::NoError)
            mItems.insert(name, job->binaryData());
        else if (error != QKeychain::EntryNotFound) {
            // Every further item would fail the same way: one line says it for all of them.
            logFailure("Secure store unreachable, sign-ins are not remembered", job);
            mUnreachable = true;
        }
        delete job;
        if (mUnreachable)
            break;
    }
}

KeychainSecretStore::~KeychainSecretStore()
{
    flush();
}

void KeychainSecretStore::flush()
{
    if (!mRunning)
        return;
    // Without an application object no event loop can run, so the jobs could not finish. The count
    // adds the running job, which has already left mPending: two queued and one running give 3.
    if (!QCoreApplication::instance()) {
        Logger::get().write(LogCategory::Cloud, spdlog::level::warn,
                            "Secure store updates dropped at shutdown: " + std::to_string(mPending.size() + 1));
        return;
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    mOnIdle = [&loop] { loop.quit(); };
    limit.start(kShutdownWaitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The callback refers to the local loop and must not outlive this call.
    mOnIdle = nullptr;
    if (mRunning)
        Logger::get().write(LogCategory::Cloud, spdlog::level::warn,
                            "Secure store updates not finished in time: " + std::to_string(mPending.size() + 1));
}

bool KeychainSecretStore::remembersItems() const { return !mUnreachable; }

std::optional<QByteArray> KeychainSecretStore::read(const QString& name)
{
    const auto found = mItems.constFind(name);
    if (found == mItems.constEnd())
        return std::nullopt;
    return *found;
}

void KeychainSecretStore::write(const QString& name, const QByteArray& value)
{
    // Memory changes even when the store is unreachable, so read gives the new value for the rest
    // of this run.
    mItems.insert(name, value);
    enqueue([this, name, value] {
        auto* job = new QKeychain::WritePasswordJob(mService);
        job->setKey(name);
        job->setBinaryData(value);
        return job;
    });
}

void KeychainSecretStore::remove(const QString& name)
{
    mItems.remove(name);
    enqueue([this, name] {
        auto* job = new QKeychain::DeletePasswordJob(mService);
        job->setKey(name);
        return job;
    });
}

void KeychainSecretStore::enqueue(std::function<QKeychain::Job*()> makeJob)
{
    // The items stay in memory for this run; the store that was not there at the start is not asked again.
    if (mUnreachable)
        return;
    mPending.push_back(std::move(makeJob));
    if (!mRunning)
        startNext();
}

void KeychainSecretStore::startNext()
{
    if (mPending.empty()) {
        mRunning = false;
        if (mOnIdle)
            mOnIdle();
        return;
    }
    mRunning = true;
    QKeychain::Job* job = mPending.front()();
    mPending.pop_front();
    job->setAutoDelete(true);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* done) {
        // Removing an item that is not there has reached its aim, so EntryNotFound is no failure.
        if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
            logFailure("Secure store update failed", done);
        startNext();
    });
    job->start();
}
