/*
 * Watches the application's events and keeps one flag, set by key presses and Tab focus moves and
 * cleared by pointer presses, releases and touches. Listeners hear only of a flip, not of each
 * event.
 */
#include "shell/InputOrigin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>

InputOrigin::InputOrigin(QObject* parent) : QObject(parent)
{
    if (auto* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool InputOrigin::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        setKeyboard(true);
        break;
    // Focus also arrives through clicks and code, so only the two Tab reasons count as keyboard
    // input.
    case QEvent::FocusIn: {
        auto const reason = static_cast<QFocusEvent const*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            setKeyboard(true);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        setKeyboard(false);
        break;
    // Pointer movement and wheel events leave the flag as it is.
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void InputOrigin::setKeyboard(bool keyboard)
{
    if (mKeyboard == keyboard)
        return;
    mKeyboard = keyboard;
    emit keyboardChanged();
}
