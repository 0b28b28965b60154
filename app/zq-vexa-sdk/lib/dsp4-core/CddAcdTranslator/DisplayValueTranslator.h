#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"

#include <string>

namespace zorv {

// The display-list index that a wire value stands for, shared by the list-like controls. A value that no
// entry stands for is logged and gives 0, so that the control still shows its first entry.
class DisplayValueTranslator
{
public:
    // An integer ("discrete") wire value: the value itself, or its position in the element's list map.
    static int getIndex(const UiElement& element, const AcdParameter& parameter, const int& wireValue);
    // A list wire value: its position among the parameter's list items, through the list map if any.
    static int getDisplayIndex(const UiElement& element, const AcdParameter& parameter,
                               const std::string& wireValue);
    // A cabinet id: its position among the element's cabinet ids.
    static int getCabIdIndex(const UiElement& element, const AcdParameter& parameter,
                             const std::string& wireValue);
};

} // namespace zorv
