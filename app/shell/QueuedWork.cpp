#include "shell/QueuedWork.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

#if defined(__SANITIZE_THREAD__)
extern "C" void AnnotateHappensBefore(const char*, int, void*);
extern "C" void AnnotateHappensAfter(const char*, int, void*);
#endif

namespace {

const QEvent::Type kWorkEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

void announceHandOver([[maybe_unused]] QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateHappensBefore(__FILE__, __LINE__, event);
#endif
}

void acceptHandOver([[maybe_unused]] QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateHappensAfter(__FILE__, __LINE__, event);
#endif
}

class WorkEvent final : public QEvent
{
public:
    explicit WorkEvent(std::function<void()> work) : QEvent(kWorkEventType), mWork(std::move(work)) {}
    // Work dropped unrun (its receiver went first) is destroyed on the receiving side too.
    ~WorkEvent() override { acceptHandOver(this); }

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
    announceHandOver(event);
    QCoreApplication::postEvent(this, event);
}

bool QueuedWork::event(QEvent* event)
{
    // Accepted before the event is read at all: even its type was written by the posting thread.
    acceptHandOver(event);
    if (event->type() != kWorkEventType) {
        return QObject::event(event);
    }
    static_cast<WorkEvent*>(event)->run();
    return true;
}
