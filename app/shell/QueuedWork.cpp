#include "shell/QueuedWork.h"

#include "shell/HandOver.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

const QEvent::Type kWorkEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class WorkEvent final : public QEvent
{
public:
    explicit WorkEvent(std::function<void()> work) : QEvent(kWorkEventType), mWork(std::move(work)) {}
    // Work dropped unrun (its receiver went first) is destroyed on the receiving side too.
    ~WorkEvent() override { hand_over::accept(this); }

    void run() { mWork(); }

private:
    std::function<void()> mWork;
};

} // namespace

QueuedWork::QueuedWork(QObject* parent) : QObject(parent) {}

void QueuedWork::post(std::function<void()> work)
{
    // The event is complete before it is announced; Qt only links it into the receiver's queue.
    auto* event = new WorkEvent(std::move(work));
    hand_over::announce(event);
    QCoreApplication::postEvent(this, event);
}

bool QueuedWork::event(QEvent* event)
{
    // Accepted before the event is read at all: even its type was written by the posting thread.
    hand_over::accept(event);
    if (event->type() != kWorkEventType) {
        return QObject::event(event);
    }
    static_cast<WorkEvent*>(event)->run();
    return true;
}
