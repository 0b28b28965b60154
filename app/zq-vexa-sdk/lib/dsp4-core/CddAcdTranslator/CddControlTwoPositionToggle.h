#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A two-position switch ("2PositionToggle"), bypass included: the first display entry is the state false,
// the second true. A value that no entry stands for shows the first entry; an empty display list is
// logged and shows "?".
class CddControlTwoPositionToggle
{
public:
    static TwoPositionSwitchDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, WireValueVariant wireValue);
    static TwoPositionSwitchDisplayData getDisplayValue(const UiElement& element,
                                                        const AcdParameter& parameter, int wireValue);
    static TwoPositionSwitchDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, const std::string& wireValue);
    // Texts are passed as std::string: a string literal would bind to an unexpected overload.
    static TwoPositionSwitchDisplayData
    getDisplayValue(const UiElement& element, const AcdParameter& parameter, const char* wireValue) = delete;
    static TwoPositionSwitchDisplayData getDisplayValue(const UiElement& element, bool wireValue);
    // A "continuous" parameter shown as a switch: the upper half of its range is the second entry (the
    // first when the element has a list map, which inverts the switch).
    static TwoPositionSwitchDisplayData getDisplayValue(const UiElement& element, float wireValue);

    // The wire value of the switch state.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         TwoPositionSwitchDisplayData displayData);
};

} // namespace zorv
