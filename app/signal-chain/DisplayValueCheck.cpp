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

// A value as the knob shows it: fixed decimals, and never "-0".
QString shownText(float value, int decimals)
{
    const int places = std::max(decimals, 0);
    const double scale = std::pow(10.0, places);
    double shown = std::round(static_cast<double>(value) * scale) / scale;
    if (shown == 0.0) {
        shown = 0.0;
    }
    return QLocale::c().toString(shown, 'f', places);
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

// Whether `typed` reads as `bound` on a knob that shows `decimals` decimals.
bool readsAs(float typed, float bound, int decimals)
{
    const double scale = std::pow(10.0, std::max(decimals, 0));
    const double a = static_cast<double>(typed) * scale;
    const double b = static_cast<double>(bound) * scale;
    if (std::fabs(a) > 1e15 || std::fabs(b) > 1e15) {
        return false;
    }
    return std::llround(a) == std::llround(b);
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

QString DisplayValueCheck::rangeText(float low, float high, const QString& units, int decimals)
{
    const float from = std::min(low, high);
    const float to = std::max(low, high);
    return withUnits(shownText(from, decimals) + QStringLiteral(" to ") + shownText(to, decimals), units);
}

int DisplayValueCheck::decimalsShown(const QString& valueText)
{
    const QString text = valueText.trimmed();
    int at = 0;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+'))) {
        ++at;
    }
    while (at < text.size() && text.at(at).isDigit()) {
        ++at;
    }
    if (at >= text.size() || text.at(at) != QLatin1Char('.')) {
        return 0;
    }
    int decimals = 0;
    for (++at; at < text.size() && text.at(at).isDigit(); ++at) {
        ++decimals;
    }
    return decimals;
}

DisplayValueCheck DisplayValueCheck::check(const QString& typed, float low, float high, const QString& units,
                                           int decimals)
{
    DisplayValueCheck result;
    const float from = std::min(low, high);
    const float to = std::max(low, high);
    const QString range = rangeText(from, to, units, decimals);
    const QString text = withoutUnits(typed.trimmed(), units);
    bool isNumber = false;
    const float value = text.isEmpty() ? 0.0f : QLocale::c().toFloat(text, &isNumber);
    if (!isNumber || !std::isfinite(value)) {
        result.problem = QStringLiteral("Enter a number from %1.").arg(range);
        return result;
    }
    if (!withinBounds(value, from, to) && !readsAs(value, from, decimals) && !readsAs(value, to, decimals)) {
        result.problem =
            QStringLiteral("%1 is outside the parameter's range, %2.").arg(withUnits(numberText(value), units), range);
        return result;
    }
    result.accepted = true;
    result.value = std::clamp(value, from, to);
    return result;
}
