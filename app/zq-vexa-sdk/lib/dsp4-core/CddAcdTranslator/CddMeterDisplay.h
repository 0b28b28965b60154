#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A read-only meter ("meter"), such as a gain-reduction display: converts as a knob does. A list or switch
// parameter shows its display entry, with the list position as the meter's position.
class CddMeterDisplay
{
public:
    // Integers are refused (logged, "?" data).
    static MeterDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            WireValueVariant wireValue);
    static MeterDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            float wireValue);
    static MeterDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            const std::string& wireValue);
    static MeterDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            bool wireValue);
    // A string literal would otherwise be taken as a switch state.
    static MeterDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            const char* wireValue) = delete;

    // The wire value at the meter's position.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         MeterDisplayData displayData);
};

} // namespace zorv
