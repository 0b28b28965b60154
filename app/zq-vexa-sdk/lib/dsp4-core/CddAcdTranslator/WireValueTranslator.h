#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <string>

namespace zorv {

// Turns what a control produces (a position, a display text, a list index, a switch state) into the wire
// value of the parameter it shows. The kind of the result follows the parameter's control type, not the
// control's display type.
//
// A value that does not fit a list is logged and falls back (index 0, zero, false or the empty text). A
// control type that cannot take the given kind, or a broken list map for an integer or a switch state,
// throws zorv::Exception.
class WireValueTranslator
{
public:
    // A position 0..1 (a list index for a "list" parameter).
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         float value);
    // A display text (the full text of a choice), or a cabinet id for a cabinet control.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         const std::string& displayText);
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter, bool value);
    // A display-list index (a value of its own for a "discrete" parameter without a list map).
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter, int value);
    // A string literal would otherwise be taken as a switch state.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         const char* displayText) = delete;

    // The index into the parameter's list items that a display text stands for; 0 when none does.
    static int findWireValueIndex(const UiElement& element, const AcdParameter& parameter,
                                  const std::string& displayText);
    // The cabinet id equal to the text, or the empty text when the element does not offer it.
    static std::string findCabIdWireValue(const UiElement& element, const AcdParameter& parameter,
                                          const std::string& displayText);
};

} // namespace zorv
