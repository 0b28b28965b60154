#include "shell/Application.h"

#include "log/Logger.h"
#include "shell/HandOver.h"

#include <QFileOpenEvent>
#include <QMetaEnum>

#include <exception>

namespace {

void writeLog(LogCategory category, spdlog::level::level_enum level, const QString& text)
{
    Logger::get().write(category, level, text.toStdString());
}

} // namespace

Application::Application(int& argc, char** argv) : QGuiApplication(argc, argv)
{
    setObjectName(QStringLiteral("SarvitApplication"));
    // A filter on the application sees every event for every object of the GUI thread first.
    installEventFilter(this);
}

Application::~Application() = default;

void Application::postEvent(QObject* receiver, QEvent* event, int priority)
{
    gui_thread::postEvent(receiver, event, priority);
}

void Application::logEvent(QObject* watched, QEvent* event)
{
    if (!watched || !event) {
        return;
    }
    QString name = watched->objectName();
    if (name.isEmpty() && watched->parent() && event->type() == QEvent::MouseButtonPress) {
        name = watched->parent()->objectName();
    }
    if (name.isEmpty()) {
        return;
    }
    const QMetaObject& metaObject = QEvent::staticMetaObject;
    const QMetaEnum types = metaObject.enumerator(metaObject.indexOfEnumerator("Type"));
    const QString type =
        QStringLiteral("%1::%2::%3")
            .arg(QString::fromLatin1(metaObject.className()), QString::fromLatin1(types.name()),
                 QString::fromLatin1(types.valueToKey(event->type())));
    writeLog(LogCategory::Input, spdlog::level::debug, name + QStringLiteral(" : ") + type);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // Accepted before the event is read at all: a posted event was written by another thread.
    hand_over::accept(event);
    // As an int: the task event's type is outside Qt's enumeration.
    switch (static_cast<int>(event->type())) {
    case QEvent::MouseButtonPress:
        logEvent(watched, event);
        break;
    case kTaskEventType:
        // Another event of the same number is not ours to run.
        if (auto* task = dynamic_cast<TaskAsEventBase*>(event)) {
            task->run();
            return true;
        }
        break;
    case QEvent::FileOpen: {
        const QUrl url = static_cast<QFileOpenEvent*>(event)->url();
        if (url.isEmpty()) {
            break;
        }
        // The query of a sign-in redirect carries the authorisation code: it stays out of the log.
        writeLog(LogCategory::Input, spdlog::level::debug,
                 QStringLiteral("URL opened: ") +
                     url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
        emit urlOpened(url);
        return true;
    }
    default:
        break;
    }
    return QGuiApplication::eventFilter(watched, event);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        writeLog(LogCategory::Generic, spdlog::level::err,
                 QStringLiteral("Error: ") + QString::fromStdString(error.what()));
    } catch (...) {
        writeLog(LogCategory::Generic, spdlog::level::err, QStringLiteral("Unknown error"));
    }
    return false;
}
