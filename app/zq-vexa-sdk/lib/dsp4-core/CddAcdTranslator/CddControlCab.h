#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A cabinet selector ("cab"): the wire value is a cabinet id, shown as the display entry at that id's
// position among the element's cabinet ids. An unknown id shows the first cabinet; a selector without
// cabinets is logged and shows "?".
class CddControlCab
{
public:
    // Only texts; the other alternatives are refused (logged, "?" data).
    static CabDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                          WireValueVariant wireValue);
    static CabDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                          const std::string& wireValue);
    // Texts are passed as std::string: a string literal would bind to an unexpected overload.
    static CabDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                          const char* wireValue) = delete;

    // The chosen cabinet id, when the selector offers it; the empty text otherwise.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         CabDisplayData displayData);
};

} // namespace zorv
