#pragma once

#include "Shared/ExpAutoOnState.h"

#include <QObject>

#include <string>

// How an expression function's output follows the pedal, as the views name it. The device stores it as a
// taper code ("t10", "t30", "t50", "t30r", "t10r"); a code outside that set reads as Unknown.
class Taper : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        Slower = 0,
        Slow = 1,
        Normal = 2,
        Fast = 3,
        Faster = 4,
        Unknown = 5,
    };
    Q_ENUM(Type)

    static Type fromSdkValue(const std::string& code);
    // Throws std::invalid_argument for Unknown or any number without a code.
    static std::string toSdkValue(Type type);
};

// Whether a parameter function switches its unit on when the pedal moves, as the views name it.
class ExpAutoOn : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        Off = 0,
        Heel = 1,
        Toe = 2,
        Unknown = 3,
    };
    Q_ENUM(Type)

    static Type fromSdkValue(zorv::ExpAutoOnState state);
    // Throws std::invalid_argument for Unknown or any number without a state.
    static zorv::ExpAutoOnState toSdkValue(Type type);
};
