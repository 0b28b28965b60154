#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// A list ("multi"): one entry of the control's display list. The speaker-impedance-curve selector
// ("sicid") is a list whose entries are the cabinet table followed by "User" and "None", chosen by id.
//
// A value that no entry stands for shows the first entry; an empty display list shows "?".
class CddControlMulti
{
public:
    // Floats are refused (logged, "?" data).
    static MultiDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            WireValueVariant wireValue);
    static MultiDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            int wireValue);
    static MultiDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            const std::string& wireValue);
    // Texts are passed as std::string: a string literal would bind to an unexpected overload.
    static MultiDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                            const char* wireValue) = delete;
    static MultiDisplayData getDisplayValue(const UiElement& element, bool wireValue);
    // The speaker-impedance selector: the entry of the curve's id among the element's cabinet ids.
    static MultiDisplayData getSICDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                               const std::string& wireValue);

    // The wire value of the chosen entry; for the speaker-impedance selector the id at that entry. An
    // index outside the selector's ids throws zorv::Exception.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         MultiDisplayData displayData);
};

} // namespace zorv
