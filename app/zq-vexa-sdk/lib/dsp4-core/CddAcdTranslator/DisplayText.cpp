#include "dsp4-core/CddAcdTranslator/DisplayText.h"

#include <array>
#include <utility>

namespace zorv {

std::string unitSpelling(const std::string& units)
{
    // A filter's Q is a plain number; its control's label already says what it is.
    static const std::array<std::pair<const char*, const char*>, 5> kSpellings = {{
        {"Q", ""},
        {"db", "dB"},
        {"Sec", "s"},
        {"Percent", "%"},
        {"degrees", "\xC2\xB0"},
    }};
    for (const auto& [written, spelt] : kSpellings) {
        if (units == written) {
            return spelt;
        }
    }
    return units;
}

std::string displayText(const std::string& valueText, const std::string& units)
{
    // A value not placed ("?") or not reported has no unit to carry; an empty unit leaves the number alone.
    if (units.empty() || valueText.empty() || valueText == "?") {
        return valueText;
    }
    const std::string unit = unitSpelling(units);
    if (unit.empty()) {
        return valueText;
    }
    // Degrees sit on the number, as they are written.
    if (unit == "\xC2\xB0") {
        return valueText + unit;
    }
    return valueText + " " + unit;
}

std::string displayText(const DisplayDataVariant& data)
{
    return std::visit(
        [](const auto& record) -> std::string {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, KnobDisplayData> || std::is_same_v<Record, SliderDisplayData> ||
                          std::is_same_v<Record, MeterDisplayData>) {
                return displayText(record.displayValue.name32, record.units);
            } else {
                return record.displayValue.name32;
            }
        },
        data);
}

} // namespace zorv
