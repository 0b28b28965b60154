#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

namespace zorv {

// A slider ("slider"): a number carried onto the control's display range after its taper. Unlike a knob it
// shows the value itself on a 0 to 100 display range too, not its travel.
class CddControlSlider
{
public:
    // Only numbers; the other alternatives are refused (logged, "?" data).
    static SliderDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                             WireValueVariant wireValue);
    static SliderDisplayData getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                             float wireValue);

    // The wire value at the slider's position.
    static WireValueVariant getWireValue(const UiElement& element, const AcdParameter& parameter,
                                         SliderDisplayData displayData);
};

} // namespace zorv
