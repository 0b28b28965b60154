#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A stepped knob ("multiPositionKnob"): one entry of the control's display list, as a list control shows
// it. A value that no entry stands for shows the first entry; an empty display list is logged and shows
// "?".
class CddControlMultiPositionKnob
{
public:
    // Floats are refused (logged, "?" data).
    static MultiPositionKnobDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, WireValueVariant wireValue);
    static MultiPositionKnobDisplayData getDisplayValue(const UiElement& element,
                                                        const AcdParameter& parameter, int wireValue);
    static MultiPositionKnobDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, const std::string& wireValue);
    // Texts are passed as std::string: a string literal would bind to an unexpected overload.
    static MultiPositionKnobDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, const char* wireValue) = delete;
    static MultiPositionKnobDisplayData getDisplayValue(const UiElement& element, bool wireValue);

    // The wire value of the chosen entry.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         MultiPositionKnobDisplayData displayData);
};

} // namespace zorv
