#pragma once

#include <QObject>

#include <string>

// The input impedance modes of a preset, with the device's text for each.
class InputImpedance : public QObject
{
    Q_OBJECT

public:
    enum Value : int
    {
        Auto = 0,
        Fixed22k = 1,
        Fixed22kPlusCap = 2,
        Fixed330k = 3,
        Fixed330kPlusCap = 4,
        Fixed1m = 5,
        Fixed1mPlusCap = 6,
        // A text the application does not know; there is no text for it.
        Unknown = 7,
    };
    Q_ENUM(Value)

    explicit InputImpedance(QObject* parent = nullptr) : QObject(parent) {}

    // Compared exactly, case included; any other text, the empty one too, is Unknown.
    static Value fromSDKValue(const std::string& text);
    // Throws std::invalid_argument ("Cannot retrieve map key ...") for Unknown or a number outside the modes.
    static std::string toSDKValue(Value value);
};
