#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"

#include "dsp4-math/Taper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <cmath>

namespace zorv::conversion {

namespace {

// More digits than a float carries only make longer texts.
constexpr int kMaxPrecision = 9;

std::string formatFixed(float value, int precision)
{
    // A value that rounds to zero from below would otherwise show as "-0".
    if (value == 0.0f) {
        value = 0.0f;
    }
    return zorv::format("%.*f", std::clamp(precision, 0, kMaxPrecision), static_cast<double>(value));
}

} // namespace

int indexOf(const std::vector<std::string>& items, const std::string& value)
{
    const auto found = std::find(items.begin(), items.end(), value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int indexOf(const std::vector<int32_t>& items, int value)
{
    const auto found = std::find(items.begin(), items.end(), value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int indexOfName32(const std::vector<DisplayNames>& items, const std::string& name32)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const DisplayNames& item) { return item.name32 == name32; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::optional<size_t> boundDisplayIndex(const UiElement& element, int64_t index)
{
    const size_t size = element.displayListItems.size();
    if (index >= 0 && static_cast<uint64_t>(index) < size) {
        return static_cast<size_t>(index);
    }
    logIndexOutOfBounds(element, index);
    if (size == 0) {
        return std::nullopt;
    }
    return 0;
}

void logIndexOutOfBounds(const UiElement& element, int64_t index)
{
    ZQ_ERROR("List index out of bounds. Defaulting to 0. controlId: %s, listIndex: %u, size: %u",
             element.controlId.c_str(), static_cast<unsigned>(index),
             static_cast<unsigned>(element.displayListItems.size()));
}

float clampPosition(float position)
{
    if (!(position >= 0.0f)) {
        return 0.0f;
    }
    return position > 1.0f ? 1.0f : position;
}

std::optional<WireRange> wireRange(const UiElement& element, const AcdParameter& parameter)
{
    if (element.acdMap.min && element.acdMap.max) {
        return WireRange{*element.acdMap.min, *element.acdMap.max};
    }
    if (parameter.min && parameter.max) {
        return WireRange{*parameter.min, *parameter.max};
    }
    return std::nullopt;
}

std::optional<NumberDisplay> numberDisplay(const char* category, NumberStyle style, const UiElement& element,
                                           const AcdParameter& parameter, float wireValue)
{
    const std::optional<WireRange> range = wireRange(element, parameter);
    if (!range) {
        ZQ_ERROR("No wire range for controlId: %s. Populating default Values", element.controlId.c_str());
        return std::nullopt;
    }
    // A reversed wire range (lo above hi) reverses the control; the value is held between its two ends
    // either way.
    const float lower = std::min(range->lo, range->hi);
    const float upper = std::max(range->lo, range->hi);
    float value = wireValue;
    if (value < lower) {
        value = lower;
    } else if (value > upper) {
        value = upper;
    }
    const float span = range->hi - range->lo;
    const float fraction = span != 0.0f ? (value - range->lo) / span : 0.0f;

    StandardTaper taper(element.displayMap.taper.c_str());
    const float position = clampPosition(taper.invert(fraction));

    const DisplayMap& map = element.displayMap;
    float shown = 0.0f;
    if (style == NumberStyle::Knob && map.min == 0.0f && map.max == 100.0f) {
        shown = 100.0f * position;
    } else {
        shown = map.min + (map.max - map.min) * taper.calc(position);
    }
    if (map.step != 0.0f) {
        shown = std::round(shown / map.step) * map.step;
    }
    ZQ_INFO(category, "update called, value = %f, position = %f", static_cast<double>(shown),
                      static_cast<double>(position));
    return NumberDisplay{DisplayNames{formatFixed(shown, map.precision), ""}, position, map.units};
}

std::optional<NumberDisplay> listTextDisplay(const char* className, const UiElement& element,
                                             const AcdParameter& parameter, const std::string& wireValue)
{
    int index = indexOf(parameter.listItems, wireValue);
    if (index < 0) {
        ZQ_ERROR("%s WireValue not found", className);
        index = 0;
    }
    if (static_cast<size_t>(index) >= element.displayListItems.size()) {
        ZQ_ERROR("Ui element displayListItems out of range. Populating default Values");
        return std::nullopt;
    }
    return NumberDisplay{element.displayListItems[static_cast<size_t>(index)], static_cast<float>(index), ""};
}

std::optional<NumberDisplay> booleanDisplay(const UiElement& element, bool wireValue)
{
    const size_t index = wireValue ? 1 : 0;
    if (index >= element.displayListItems.size()) {
        ZQ_ERROR("Ui element displayListItems out of range");
        return std::nullopt;
    }
    return NumberDisplay{element.displayListItems[index], static_cast<float>(index), ""};
}

int booleanDisplayIndex(const UiElement& element, bool wireValue)
{
    const int index = wireValue ? 1 : 0;
    if (element.acdListMap.empty()) {
        return index;
    }
    const int remapped = indexOf(element.acdListMap, index);
    if (remapped < 0) {
        ZQ_WARN("Remapping from wireValue for %s doesn't exist", element.controlId.c_str());
        return 0;
    }
    return remapped;
}

} // namespace zorv::conversion
