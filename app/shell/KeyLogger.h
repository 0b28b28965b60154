#pragma once

#include <QObject>

// A diagnostic input trace: installed as an event filter, it writes key presses that carry no typed text
// (navigation, function, modifier and control keys) and mouse-button presses to the Input log. Typed text
// never reaches the log. It never handles an event.
class KeyLogger : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
