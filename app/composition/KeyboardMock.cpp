/*
 * Holds two flags whose setters emit the change signal after storing a new value and return early
 * on an unchanged one, so bindings settle.
 */
#include "composition/KeyboardMock.h"

KeyboardMock::KeyboardMock(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void KeyboardMock::setActive(bool active)
{
    if (mActive == active)
        return;
    mActive = active;
    emit activeChanged(active);
}

void KeyboardMock::setExternalLanguageSwitchEnabled(bool enabled)
{
    if (mExternalLanguageSwitchEnabled == enabled)
        return;
    mExternalLanguageSwitchEnabled = enabled;
    emit langSwitchEnabledChanged(enabled);
}
