#pragma once

#include <QString>

// A value the user typed for a parameter, read in the parameter's display unit and checked against its
// display range (the knob's travel, for example 20 to 500 Hz). The unit may be typed after the number, as
// the knob spells it ("2.5 s", "50 %", "90°") or as the control's definition does ("Sec"), or left out;
// another unit, anything that is not a number and a number outside the range are refused with the line the
// view shows, which spells the unit and the range's ends as the knob does. `decimals` is the knob's shown
// precision: a number beyond a range end is that end when it reads as the end at that precision, however
// it is written (8.747 Hz shown as "8.75 Hz" takes "8.75" and "8.754", 0.1 ms shown as "0 ms" takes "0",
// "0.0" and "-2e-1").
struct DisplayValueCheck
{
    bool accepted = false;
    float value = 0.0f;
    // Empty when accepted.
    QString problem;

    // `low` and `high` may come in either order; the bounds themselves are inside.
    static DisplayValueCheck check(const QString& typed, float low, float high, const QString& units, int decimals);
    // "20 to 500 Hz", "-36 to 0 dB", "0 to 10", "0.26 to 8.75 Hz": the range as the problem lines give it,
    // each end as the knob shows it with `decimals` decimals.
    static QString rangeText(float low, float high, const QString& units, int decimals);
    // The decimals of the number a value text begins with ("8.75 Hz" has 2, "-36 dB" none).
    static int decimalsShown(const QString& valueText);
};
