#include "notifications/SnackbarMessageMailboxBackend.h"

#include "notifications/NotificationMetaTypes.h"
#include "notifications/SnackbarMessage.h"
#include "shell/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

namespace {

// A piece of work handed to the thread the back end lives on, through a hand-over the thread sanitizer
// sees.
class TaskEvent : public QEvent
{
public:
    explicit TaskEvent(std::function<void()> task) : QEvent(type()), mTask(std::move(task)) {}
    // A task dropped unrun is destroyed on the receiving side too.
    ~TaskEvent() override { hand_over::accept(this); }

    static QEvent::Type type()
    {
        static const auto kType = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kType;
    }

    void run() { mTask(); }

private:
    std::function<void()> mTask;
};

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

bool SnackbarMessageMailboxBackend::event(QEvent* event)
{
    // Accepted before the event is read at all: even its type was written by the posting thread.
    hand_over::accept(event);
    if (event->type() == TaskEvent::type()) {
        static_cast<TaskEvent*>(event)->run();
        return true;
    }
    return QObject::event(event);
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
    auto* event = new TaskEvent(std::move(task));
    hand_over::announce(event);
    QCoreApplication::postEvent(this, event, Qt::HighEventPriority);
}

void SnackbarMessageMailboxBackend::emitEnvelopesChanged()
{
    const std::vector<std::shared_ptr<Envelope>> snapshot = mMailbox.all();
    emit envelopesChanged(snapshot);
}
