#include "signal-chain/DisplayValueCheck.h"

#include "dsp4-core/CddAcdTranslator/DisplayText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QString numberText(float value)
{
    // Whole numbers without decimals; others with as many as they need, up to three.
    return QLocale::c().toString(static_cast<double>(value), 'g', 7);
}

// A number followed by the units as every value text spells them ("5 s", "90°").
QString withUnits(const QString& number, const QString& units)
{
    return QString::fromStdString(zorv::displayText(number.toStdString(), units.toStdString()));
}

// Float ranges come from the catalogue's display maps; a bound typed as shown is inside.
bool withinBounds(float value, float low, float high)
{
    const float tolerance = std::max(std::fabs(high - low), 1.0f) * 1e-6f;
    return value >= low - tolerance && value <= high + tolerance;
}

// A number typed with `decimals` decimals stands for every value that rounds to it: a range end shown
// rounded on the knob is that end.
bool roundsTo(float typed, float bound, int decimals)
{
    const double halfStep = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(static_cast<double>(typed) - static_cast<double>(bound)) <= halfStep * (1.0 + 1e-6);
}

int decimalsOf(const QString& number)
{
    const int point = number.indexOf(QLatin1Char('.'));
    if (point < 0 || number.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        return 0;
    }
    return number.size() - point - 1;
}

// The typed text without the units that follow its number, in either spelling; the text unchanged when it
// carries none.
QString withoutUnits(const QString& typed, const QString& definedUnits)
{
    const QString spelt = QString::fromStdString(zorv::unitSpelling(definedUnits.toStdString()));
    for (const QString& units : {definedUnits.trimmed(), spelt}) {
        if (!units.isEmpty() && typed.endsWith(units, Qt::CaseInsensitive)) {
            return typed.chopped(units.size()).trimmed();
        }
    }
    return typed;
}

} // namespace

QString DisplayValueCheck::rangeText(float low, float high, const QString& units)
{
    const float from = std::min(low, high);
    const float to = std::max(low, high);
    return withUnits(numberText(from) + QStringLiteral(" to ") + numberText(to), units);
}

DisplayValueCheck DisplayValueCheck::check(const QString& typed, float low, float high, const QString& units)
{
    DisplayValueCheck result;
    const float from = std::min(low, high);
    const float to = std::max(low, high);
    const QString range = rangeText(from, to, units);
    const QString text = withoutUnits(typed.trimmed(), units);
    bool isNumber = false;
    const float value = text.isEmpty() ? 0.0f : QLocale::c().toFloat(text, &isNumber);
    if (!isNumber || !std::isfinite(value)) {
        result.problem = QStringLiteral("Enter a number from %1.").arg(range);
        return result;
    }
    const int decimals = decimalsOf(text);
    if (!withinBounds(value, from, to) && !roundsTo(value, from, decimals) && !roundsTo(value, to, decimals)) {
        result.problem =
            QStringLiteral("%1 is outside the parameter's range, %2.").arg(withUnits(numberText(value), units), range);
        return result;
    }
    result.accepted = true;
    result.value = std::clamp(value, from, to);
    return result;
}
