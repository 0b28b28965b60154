#pragma once

#include <QObject>

// The expression inputs as the views name them. The numbers are the device's own input numbers
// (zorv::ExpPedalType) and pass between the two unchanged; Count names no input.
class ExpPedalAssignmentType : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        Exp1 = 0,
        Exp2 = 1,
        MidiExp1 = 2,
        MidiExp2 = 3,
        ToeSwitch = 4,
        Count = 5,
    };
    Q_ENUM(Type)
};
