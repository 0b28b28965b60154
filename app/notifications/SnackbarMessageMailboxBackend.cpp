#include "notifications/SnackbarMessageMailboxBackend.h"

#include "notifications/NotificationMetaTypes.h"
#include "notifications/SnackbarMessage.h"
#include "shell/TaskAsEvent.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Timers of two seconds and more may fire a little early or late; shorter ones are kept precise.
constexpr std::chrono::milliseconds kCoarseTimerFrom{2000};

} // namespace

SnackbarMessageMailboxBackend::SnackbarMessageMailboxBackend()
{
    registerNotificationMetaTypes();
    // Whichever thread happens to be first, time-outs must run on the GUI thread.
    if (auto* application = QCoreApplication::instance(); application && thread() != application->thread()) {
        moveToThread(application->thread());
    }
}

SnackbarMessageMailboxBackend::~SnackbarMessageMailboxBackend() = default;

std::vector<std::shared_ptr<Envelope>> SnackbarMessageMailboxBackend::envelopes() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mMailbox.all();
}

void SnackbarMessageMailboxBackend::notify(MailboxEventType::Value type)
{
    notify(Event(type));
}

void SnackbarMessageMailboxBackend::notify(Event event)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);

    SnackbarMessage message(QString::fromStdString(event.text()), event.severity());
    if (event.discardable()) {
        message.setOnDiscard([this, event] { dispose(event); });
    }
    auto envelope = std::make_shared<Envelope>(std::move(message), event.priority(), event.tags());
    if (!mMailbox.post(envelope)) {
        return;
    }
    if (event.ttl().count() > 0) {
        scheduleTimeout(envelope, event.ttl());
    }
    emitEnvelopesChanged();
}

void SnackbarMessageMailboxBackend::dispose(MailboxEventType::Value type)
{
    dispose(Event(type));
}

void SnackbarMessageMailboxBackend::dispose(Event event)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    const std::set<std::string> tags = event.tags();
    mMailbox.removeIf(
        [&tags](const std::shared_ptr<Envelope>& held) { return held && held->tags() == tags; });
    emitEnvelopesChanged();
}

void SnackbarMessageMailboxBackend::dispose(std::weak_ptr<Envelope> envelope)
{
    const std::shared_ptr<Envelope> target = envelope.lock();
    if (!target) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mMailbox.removeIf([&target](const std::shared_ptr<Envelope>& held) { return held == target; });
    emitEnvelopesChanged();
}

void SnackbarMessageMailboxBackend::scheduleTimeout(const std::shared_ptr<Envelope>& envelope,
                                                    std::chrono::milliseconds ttl)
{
    const int milliseconds = static_cast<int>(std::min<std::chrono::milliseconds::rep>(ttl.count(), INT_MAX));
    const Qt::TimerType timerType = ttl >= kCoarseTimerFrom ? Qt::CoarseTimer : Qt::PreciseTimer;
    // Only a weak reference waits for the timer: a notice withdrawn earlier is not kept alive by it, and
    // a timer never withdraws a newer notice of the same tag set.
    std::weak_ptr<Envelope> weak = envelope;
    auto task = [this, weak, milliseconds, timerType] {
        QTimer::singleShot(milliseconds, timerType, this, [this, weak] { dispose(weak); });
    };
    gui_thread::post(this, std::move(task));
}

void SnackbarMessageMailboxBackend::emitEnvelopesChanged()
{
    const std::vector<std::shared_ptr<Envelope>> snapshot = mMailbox.all();
    emit envelopesChanged(snapshot);
}
