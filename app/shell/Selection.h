#pragma once

#include <QObject>

// Carries, for the views, which preset list a load or a selection refers to.
class Selection : public QObject
{
    Q_OBJECT

public:
    enum Choice
    {
        Undefined = 0,
        Factory = 1,
        My = 2,
        Favorite = 3,
        // The cloud presets downloaded to the device.
        Cloud = 4,
        Songs = 5,
        Setlists = 6,
        IRManager = 7,
        Empty = 8,
    };
    Q_ENUM(Choice)
};
