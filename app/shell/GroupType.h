#pragma once

#include <QObject>

// Carries the kind of a signal-chain line for the views.
class GroupType : public QObject
{
    Q_OBJECT
public:
    enum Type
    {
        Guitar = 0,
        Mic = 1,
        Split = 2,
        Mix = 3,
    };
    Q_ENUM(Type)
};
