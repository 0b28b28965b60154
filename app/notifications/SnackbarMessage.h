#pragma once

#include "notifications/EventSeverity.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

// What one snackbar shows. A value type: the views get copies. It is discardable exactly when it carries
// an onDiscard action; the action is not part of equality, so two copies of one notice compare equal
// even after one of them has been discarded.
class SnackbarMessage
{
    Q_GADGET
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(EventSeverity::Severity severity READ severity CONSTANT)
    Q_PROPERTY(bool discardable READ discardable CONSTANT)

public:
    SnackbarMessage() = default;
    SnackbarMessage(const QString& text, EventSeverity::Severity severity);

    const QString& text() const { return mText; }
    EventSeverity::Severity severity() const { return mSeverity; }
    bool discardable() const { return static_cast<bool>(mOnDiscard); }

    void setOnDiscard(std::function<void()> onDiscard);

    // Runs onDiscard at most once: it is cleared before it runs, so a discard that re-enters (or a second
    // one) does nothing.
    Q_INVOKABLE void discard();

    friend bool operator==(const SnackbarMessage& left, const SnackbarMessage& right)
    {
        return left.mText == right.mText && left.mSeverity == right.mSeverity;
    }
    friend bool operator!=(const SnackbarMessage& left, const SnackbarMessage& right)
    {
        return !(left == right);
    }

private:
    QString mText;
    EventSeverity::Severity mSeverity = EventSeverity::Critical;
    std::function<void()> mOnDiscard;
};

Q_DECLARE_METATYPE(SnackbarMessage)
