#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A three-position switch ("3PositionToggle"): one entry of the control's display list. A value that no
// entry stands for shows the first entry; an empty display list is logged and shows "?".
class CddControlThreePositionToggle
{
public:
    // Floats and switch states are refused (logged, "?" data).
    static ThreePositionSwitchDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, WireValueVariant wireValue);
    static ThreePositionSwitchDisplayData getDisplayValue(const UiElement& element,
                                                          const AcdParameter& parameter, int wireValue);
    static ThreePositionSwitchDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, const std::string& wireValue);
    // Texts are passed as std::string: a string literal would bind to an unexpected overload.
    static ThreePositionSwitchDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, const char* wireValue) = delete;

    // The wire value of the chosen position.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         ThreePositionSwitchDisplayData displayData);
};

} // namespace zorv
