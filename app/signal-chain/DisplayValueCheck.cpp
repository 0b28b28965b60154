#include "signal-chain/DisplayValueCheck.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QString numberText(float value)
{
    // Whole numbers without decimals; others with as many as they need, up to three.
    return QLocale::c().toString(static_cast<double>(value), 'g', 7);
}

// Float ranges come from the catalogue's display maps; a bound typed as shown is inside.
bool withinBounds(float value, float low, float high)
{
    const float tolerance = std::max(std::fabs(high - low), 1.0f) * 1e-6f;
    return value >= low - tolerance && value <= high + tolerance;
}

} // namespace

QString DisplayValueCheck::rangeText(float low, float high, const QString& units)
{
    const float from = std::min(low, high);
    const float to = std::max(low, high);
    QString text = numberText(from) + QStringLiteral(" to ") + numberText(to);
    if (!units.isEmpty()) {
        text += QLatin1Char(' ') + units;
    }
    return text;
}

DisplayValueCheck DisplayValueCheck::check(const QString& typed, float low, float high, const QString& units)
{
    DisplayValueCheck result;
    const float from = std::min(low, high);
    const float to = std::max(low, high);
    const QString range = rangeText(from, to, units);
    QString text = typed.trimmed();
    const QString unitsTrimmed = units.trimmed();
    if (!unitsTrimmed.isEmpty() && text.endsWith(unitsTrimmed, Qt::CaseInsensitive)) {
        text.chop(unitsTrimmed.size());
        text = text.trimmed();
    }
    bool isNumber = false;
    const float value = text.isEmpty() ? 0.0f : QLocale::c().toFloat(text, &isNumber);
    if (!isNumber || !std::isfinite(value)) {
        result.problem = QStringLiteral("Enter a number from %1.").arg(range);
        return result;
    }
    if (!withinBounds(value, from, to)) {
        result.problem = QStringLiteral("%1 is outside the parameter's range, %2.")
                             .arg(numberText(value) + (unitsTrimmed.isEmpty() ? QString() : QLatin1Char(' ') + unitsTrimmed),
                                  range);
        return result;
    }
    result.accepted = true;
    result.value = std::clamp(value, from, to);
    return result;
}
