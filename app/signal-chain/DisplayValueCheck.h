#pragma once

#include <QString>

// A value the user typed for a parameter, read in the parameter's display unit and checked against its
// display range (the knob's travel, for example 20 to 500 Hz). The unit may be typed after the number, as
// the knob spells it ("2.5 s", "50 %", "90°") or as the control's definition does ("Sec"), or left out;
// another unit, anything that is not a number and a number outside the range are refused with the line the
// view shows, which spells the unit as the knob does. A range end that the knob shows rounded (8.747 Hz
// shown as "8.75 Hz", 0.1 ms as "0 ms") is taken when typed back as shown.
struct DisplayValueCheck
{
    bool accepted = false;
    float value = 0.0f;
    // Empty when accepted.
    QString problem;

    // `low` and `high` may come in either order; the bounds themselves are inside.
    static DisplayValueCheck check(const QString& typed, float low, float high, const QString& units);
    // "20 to 500 Hz", "-36 to 0 dB", "0 to 10", "0 to 90°": the range as the problem lines give it.
    static QString rangeText(float low, float high, const QString& units);
};
