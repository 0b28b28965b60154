#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A knob ("knob"): a number shown on the control's display range after its taper. A list or switch
// parameter shown by a knob shows its display entry, with the list position as the knob's position.
class CddControlKnob
{
public:
    // Integers are refused (logged, "?" data).
    static KnobDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                           WireValueVariant wireValue);
    static KnobDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                           float wireValue);
    static KnobDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                           const std::string& wireValue);
    static KnobDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                           bool wireValue);
    // A string literal would otherwise be taken as a switch state.
    static KnobDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                           const char* wireValue) = delete;

    // The wire value at the knob's position.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         KnobDisplayData displayData);
};

} // namespace zorv
