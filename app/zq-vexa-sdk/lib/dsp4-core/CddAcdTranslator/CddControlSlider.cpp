#include "dsp4-core/CddAcdTranslator/CddControlSlider.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

SliderDisplayData refused()
{
    ZQ_ERROR("CddControlSlider can not handle this wire value variant. Check CDD/ACD data");
    return SliderDisplayData{};
}

} // namespace

SliderDisplayData CddControlSlider::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                    WireValueVariant wireValue)
{
    return std::visit(Overloaded{[&](float value) { return getDisplayValue(element, parameter, value); },
                                 [](const auto&) { return refused(); }},
                      wireValue);
}

SliderDisplayData CddControlSlider::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                    float wireValue)
{
    return rangeRecord<SliderDisplayData>(
        numberDisplay("CddControlSlider", NumberStyle::Slider, element, parameter, wireValue));
}

WireValueVariant CddControlSlider::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                                SliderDisplayData displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.position);
}

} // namespace zorv
