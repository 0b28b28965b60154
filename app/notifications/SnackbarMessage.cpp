/*
 * Keeps the dismissal action of a notice and hands it out for a single run.
 */
#include "notifications/SnackbarMessage.h"

#include <utility>

SnackbarMessage::SnackbarMessage(const QString& text, EventSeverity::Severity severity)
    : mText(text), mSeverity(severity)
{
}

void SnackbarMessage::setOnDiscard(std::function<void()> onDiscard)
{
    mOnDiscard = std::move(onDiscard);
}

void SnackbarMessage::discard()
{
    if (!mOnDiscard) {
        return;
    }
    // The local keeps the action alive even if running it destroys this message.
    const std::function<void()> onDiscard = std::move(mOnDiscard);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    mOnDiscard = nullptr;
    onDiscard();
}
