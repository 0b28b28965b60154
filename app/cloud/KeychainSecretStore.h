#pragma once

#include "cloud/SecretStore.h"

#include <QHash>
#include <QObject>

#include <deque>
#include <functional>

namespace QKeychain {
class Job;
}

// The desktop's secret store (through qtkeychain). Every item is read once when the store opens, so that
// later reads answer from memory; writes and removals run one job at a time, in the order asked. Flushing,
// and at the latest destruction, waits a bounded time for the updates still queued (a sign-out's removals
// just before the editor quits). A store that cannot be reached is said so once and leaves the session to
// this run only; nothing is written anywhere else.
class KeychainSecretStore : public QObject, public ISecretStore
{
    Q_OBJECT

public:
    // Reads the named items (the session's items) before it returns.
    KeychainSecretStore(QString service, const QStringList& names, QObject* parent = nullptr);
    ~KeychainSecretStore() override;

    std::optional<QByteArray> read(const QString& name) override;
    void write(const QString& name, const QByteArray& value) override;
    void remove(const QString& name) override;
    // Runs the queue in a loop of its own until it is empty or kShutdownWaitMs have passed.
    void flush() override;
    bool remembersItems() const override;

private:
    void enqueue(std::function<QKeychain::Job*()> makeJob);
    void startNext();

    // How long destruction waits for the queued updates.
    static constexpr int kShutdownWaitMs = 10000;

    const QString mService;
    QHash<QString, QByteArray> mItems;
    std::deque<std::function<QKeychain::Job*()>> mPending;
    bool mRunning = false;
    bool mUnreachable = false;
    // Called when the queue runs empty while the destructor waits.
    std::function<void()> mOnIdle;
};
