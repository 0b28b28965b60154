#pragma once

#include "shell/TaskAsEvent.h"

#include <QEvent>
#include <QGuiApplication>
#include <QUrl>

// The process's one Qt application object. Besides being the application it is the general way to run
// work on the GUI thread from any other thread (a TaskAsEvent posted to it), it turns the system's
// URL-open requests (sign-in redirects) into urlOpened, traces mouse presses on named objects, and keeps an
// exception thrown during event delivery from ending the process.
class Application : public QGuiApplication
{
    Q_OBJECT

public:
    // The task event (shell/TaskAsEvent.h): the work of any thread that must run on the GUI thread is posted
    // to this object as one, and this object's filter runs it.
    static constexpr QEvent::Type kTaskEventType = gui_thread::kTaskEventType;
    using TaskAsEventBase = gui_thread::TaskAsEventBase;
    template <typename R>
    using TaskAsEvent = gui_thread::TaskAsEvent<R>;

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
