/*
 * Writes one log line for each mouse-button press and each key press without printable text, then
 * passes the event on to the base filter. The text test runs before anything about a key is
 * written.
 */
#include "shell/KeyLogger.h"

#include "log/Logger.h"

#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>

#include <algorithm>

namespace {

void writeLine(const char* name, int code)
{
    // The lookup gives a null name for a value that is no single enumerator; the line then has an
    // empty name and the code alone identifies the input.
    const QString line = QStringLiteral("KeyLogger - Name: ") + QString::fromLatin1(name ? name : "") +
                         QStringLiteral(", Code: ") + QString::number(code);
    Logger::get().write(LogCategory::Input, spdlog::level::info, line.toStdString());
}

// Return, Tab, Backspace and Escape come with a control character as their text; only printable text is
// what the user types.
bool carriesTypedText(const QKeyEvent& event)
{
    // One printable character is enough to keep the key out of the log, and a space counts as
    // printable.
    const QString text = event.text();
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace

bool KeyLogger::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!carriesTypedText(key)) {
            writeLine(QMetaEnum::fromType<Qt::Key>().valueToKey(key.key()), key.key());
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        const int button = static_cast<int>(mouse.button());
        writeLine(QMetaEnum::fromType<Qt::MouseButtons>().valueToKey(button), button);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
