#pragma once

#include <QString>

// A value the user typed for a parameter, read in the parameter's display unit and checked against its
// display range (the knob's travel, for example 20 to 500 Hz). The unit may be typed after the number or
// left out; another unit, anything that is not a number and a number outside the range are refused with
// the line the view shows.
struct DisplayValueCheck
{
    bool accepted = false;
    float value = 0.0f;
    // Empty when accepted.
    QString problem;

    // `low` and `high` may come in either order; the bounds themselves are inside.
    static DisplayValueCheck check(const QString& typed, float low, float high, const QString& units);
    // "20 to 500 Hz", "-36 to 0 dB", "0 to 10": the range as the problem lines give it.
    static QString rangeText(float low, float high, const QString& units);
};
