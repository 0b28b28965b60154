#pragma once

#include "shell/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <future>
#include <utility>

// The one hop of work onto the GUI thread. The work travels as a task event posted to the application
// object, whose event filter runs it there (Application); events posted at one priority run in the order
// posted. Header-only and Qt Core only, so that the libraries beneath the application object (the
// notification back end among them) post through the same event.
namespace gui_thread {

// The type of the task event, inside Qt's user range.
constexpr QEvent::Type kTaskEventType = static_cast<QEvent::Type>(1100);

// Every caller posts its work at high priority.
constexpr int kTaskPriority = Qt::HighEventPriority;

// Work carried by an event and run on the thread that delivers it.
class TaskAsEventBase : public QEvent
{
public:
    TaskAsEventBase() : QEvent(kTaskEventType) {}
    // An event dropped unrun is destroyed on the GUI thread too.
    ~TaskAsEventBase() override { hand_over::accept(this); }

    virtual void run() = 0;
};

// Carries a packaged task: its result, or what it throws, lands in the task's future and nowhere else.
// Deleted unrun, the future reports a broken promise.
//
// Work that belongs to an object is bound to it: the event keeps a guarded pointer to that receiver and
// drops the work unrun when the receiver has gone by the time the event is delivered (the event itself is
// addressed to the application object, which outlives every receiver). The receiver must live on the GUI
// thread, where it is destroyed and where the check is made.
template <typename R>
class TaskAsEvent : public TaskAsEventBase
{
public:
    explicit TaskAsEvent(std::packaged_task<R()> task) : mTask(std::move(task)) {}
    TaskAsEvent(std::packaged_task<R()> task, QObject* receiver)
        : mTask(std::move(task)), mReceiver(receiver), mBound(true)
    {
    }

    void run() override
    {
        // A packaged task can be invoked once; a second delivery must not throw out of the filter.
        if (!mTask.valid() || mRan) {
            return;
        }
        mRan = true;
        if (mBound && mReceiver.isNull()) {
            return;
        }
        mTask();
    }

private:
    std::packaged_task<R()> mTask;
    QPointer<QObject> mReceiver;
    bool mBound = false;
    bool mRan = false;
};

// Qt's thread-safe posting with the given priority; Qt owns the event from here. Any thread. The complete
// event is announced to the thread sanitizer before Qt links it into the receiving thread's queue.
inline void postEvent(QObject* receiver, QEvent* event, int priority)
{
    hand_over::announce(event);
    QCoreApplication::postEvent(receiver, event, priority);
}

// Runs `work` on the GUI thread, after the tasks already posted, unless `receiver` (an object of the GUI
// thread that the work belongs to) has gone by then. Any thread; nothing waits for the work.
template <typename Work>
void post(QObject* receiver, Work&& work)
{
    std::packaged_task<void()> task(std::forward<Work>(work));
    postEvent(QCoreApplication::instance(), new TaskAsEvent<void>(std::move(task), receiver), kTaskPriority);
}

} // namespace gui_thread
