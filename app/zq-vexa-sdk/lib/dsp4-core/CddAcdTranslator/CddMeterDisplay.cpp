#include "dsp4-core/CddAcdTranslator/CddMeterDisplay.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

MeterDisplayData refused()
{
    ZQ_ERROR("CddMeterDisplay can not handle this wire value variant. Check CDD/ACD data");
    return MeterDisplayData{};
}

} // namespace

MeterDisplayData CddMeterDisplay::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  WireValueVariant wireValue)
{
    return std::visit(
        Overloaded{[](int) { return refused(); },
                   [&](float value) { return getDisplayValue(element, parameter, value); },
                   [&](const std::string& value) { return getDisplayValue(element, parameter, value); },
                   [&](bool value) { return getDisplayValue(element, parameter, value); }},
        wireValue);
}

MeterDisplayData CddMeterDisplay::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  float wireValue)
{
    return rangeRecord<MeterDisplayData>(
        numberDisplay("CddMeterDisplay", NumberStyle::Knob, element, parameter, wireValue));
}

MeterDisplayData CddMeterDisplay::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  const std::string& wireValue)
{
    return rangeRecord<MeterDisplayData>(listTextDisplay("CddMeterDisplay", element, parameter, wireValue));
}

MeterDisplayData CddMeterDisplay::getDisplayValue(const UiElement& element, const AcdParameter& /*parameter*/,
                                                  bool wireValue)
{
    return rangeRecord<MeterDisplayData>(booleanDisplay(element, wireValue));
}

WireValueVariant CddMeterDisplay::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                               MeterDisplayData displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.position);
}

} // namespace zorv
