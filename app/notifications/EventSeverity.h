#pragma once

#include <QObject>

// How a snackbar is drawn.
class EventSeverity
{
    Q_GADGET

public:
    enum Severity : int
    {
        Critical = 0,
        Confirmation = 1,
        Info = 2,
        Status = 3,
    };
    Q_ENUM(Severity)

    EventSeverity() = delete;
};
