#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Pieces that the conversions of several control classes share. Internal to the translator library.

namespace zorv::conversion {

// Position of the first equal entry, or -1.
int indexOf(const std::vector<std::string>& items, const std::string& value);
int indexOf(const std::vector<int32_t>& items, int value);
int indexOfName32(const std::vector<DisplayNames>& items, const std::string& name32);

// The index into the element's display list that a list-like conversion ends with: an index outside the
// list logs and becomes 0. An empty list leaves nothing to show: logged the same way, and no index.
std::optional<size_t> boundDisplayIndex(const UiElement& element, int64_t index);
void logIndexOutOfBounds(const UiElement& element, int64_t index);

// A control position clamped to 0..1; a position that is not a number counts as 0.
float clampPosition(float position);

// The wire range of a numeric control: the element's own map when it has both ends, otherwise the
// parameter's range. Nothing when the parameter has no range either.
struct WireRange
{
    float lo;
    float hi;
};
std::optional<WireRange> wireRange(const UiElement& element, const AcdParameter& parameter);

// What a knob, slider or meter shows for a number wire value.
struct NumberDisplay
{
    DisplayNames displayValue;
    float position;
    std::string units;
};

enum class NumberStyle
{
    Knob,   // knobs and meters: a 0 to 100 display map shows the travel in percent
    Slider, // always carries the wire value's fraction onto the display range
};

// Nothing (after an error line) when the parameter has no range to place the value in.
std::optional<NumberDisplay> numberDisplay(const char* category, NumberStyle style, const UiElement& element,
                                           const AcdParameter& parameter, float wireValue);

// What a knob or meter shows when its parameter is a list or a switch: the display entry at the list
// position, with the position as a plain number. Nothing when there is no such entry (after the error
// line).
std::optional<NumberDisplay> listTextDisplay(const char* className, const UiElement& element,
                                             const AcdParameter& parameter, const std::string& wireValue);
std::optional<NumberDisplay> booleanDisplay(const UiElement& element, bool wireValue);

// A switch state as a display index: 0 or 1, looked up in the element's list map when it has one.
int booleanDisplayIndex(const UiElement& element, bool wireValue);

// A knob, slider or meter record from what it shows; the record's "?" defaults when nothing can be shown.
template <typename Record>
Record rangeRecord(const std::optional<NumberDisplay>& shown)
{
    Record record;
    if (shown) {
        record.displayValue = shown->displayValue;
        record.position = shown->position;
        record.units = shown->units;
    }
    return record;
}

// A list-like record showing display entry `index` of the element.
template <typename Record>
Record listRecord(const UiElement& element, size_t index)
{
    Record record;
    record.displayValue = element.displayListItems[index];
    record.index = static_cast<int>(index);
    return record;
}

// Visitor over the alternatives of a wire value, one lambda each.
template <typename... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace zorv::conversion
