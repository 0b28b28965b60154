#include "dsp4-core/CddAcdTranslator/CddControlKnob.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

KnobDisplayData refused()
{
    ZQ_ERROR("CddControlKnob can not handle this wire value variant. Check CDD/ACD data");
    return KnobDisplayData{};
}

} // namespace

KnobDisplayData CddControlKnob::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                WireValueVariant wireValue)
{
    return std::visit(
        Overloaded{[](int) { return refused(); },
                   [&](float value) { return getDisplayValue(element, parameter, value); },
                   [&](const std::string& value) { return getDisplayValue(element, parameter, value); },
                   [&](bool value) { return getDisplayValue(element, parameter, value); }},
        wireValue);
}

KnobDisplayData CddControlKnob::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                float wireValue)
{
    return rangeRecord<KnobDisplayData>(
        numberDisplay("CddControlKnob", NumberStyle::Knob, element, parameter, wireValue));
}

KnobDisplayData CddControlKnob::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                const std::string& wireValue)
{
    return rangeRecord<KnobDisplayData>(listTextDisplay("CddControlKnob", element, parameter, wireValue));
}

KnobDisplayData CddControlKnob::getDisplayValue(const UiElement& element, const AcdParameter& /*parameter*/,
                                                bool wireValue)
{
    return rangeRecord<KnobDisplayData>(booleanDisplay(element, wireValue));
}

WireValueVariant CddControlKnob::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                              KnobDisplayData displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.position);
}

} // namespace zorv
