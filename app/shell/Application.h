#pragma once

#include <QEvent>
#include <QGuiApplication>
#include <QUrl>

#include <future>
#include <utility>

// The process's one Qt application object. Besides being the application it is the general way to run
// work on the GUI thread from any other thread (a TaskAsEvent posted to it), it turns the system's
// URL-open requests (sign-in redirects) into urlOpened, traces mouse presses on named objects, and keeps an
// exception thrown during event delivery from ending the process.
class Application : public QGuiApplication
{
    Q_OBJECT

public:
    // The type of the task event, inside Qt's user range.
    static constexpr QEvent::Type kTaskEventType = static_cast<QEvent::Type>(1100);

    // Work carried by an event and run on the thread that delivers it.
    class TaskAsEventBase : public QEvent
    {
    public:
        TaskAsEventBase();
        ~TaskAsEventBase() override;

        virtual void run() = 0;
    };

    // Carries a packaged task: its result, or what it throws, lands in the task's future and nowhere else.
    // Deleted unrun (its receiver went first), the future reports a broken promise.
    template <typename R>
    class TaskAsEvent : public TaskAsEventBase
    {
    public:
        explicit TaskAsEvent(std::packaged_task<R()> task) : mTask(std::move(task)) {}

        void run() override
        {
            // A packaged task can be invoked once; a second delivery must not throw out of the filter.
            if (mTask.valid() && !mRan) {
                mRan = true;
                mTask();
            }
        }

    private:
        std::packaged_task<R()> mTask;
        bool mRan = false;
    };

    Application(int& argc, char** argv);
    ~Application() override;

    // Qt's thread-safe posting with the given priority; Qt owns the event from here. Any thread. A task
    // event runs when posted to any object of the GUI thread, normally the application itself.
    static void postEvent(QObject* receiver, QEvent* event, int priority);

    // Writes "<name> : QEvent::Type::<type>" to the Input log at debug level for a named object (for a
    // mouse press on an unnamed object, its parent's name); nothing for an unnamed one.
    static void logEvent(QObject* watched, QEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void urlOpened(QUrl url);
};
