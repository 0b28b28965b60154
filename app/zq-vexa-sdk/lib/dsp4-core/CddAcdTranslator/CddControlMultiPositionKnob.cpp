#include "dsp4-core/CddAcdTranslator/CddControlMultiPositionKnob.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

using Data = MultiPositionKnobDisplayData;

bool emptyDisplayList(const UiElement& element)
{
    if (element.displayListItems.empty()) {
        ZQ_ERROR("Display list is empty. controlId: %s", element.controlId.c_str());
        return true;
    }
    return false;
}

Data shown(const UiElement& element, int index)
{
    const std::optional<size_t> bounded = boundDisplayIndex(element, index);
    return bounded ? listRecord<Data>(element, *bounded) : Data{};
}

Data refused()
{
    ZQ_ERROR("CddControlMultiPositionKnob can not handle this wire value variant. Check CDD/ACD data");
    return Data{};
}

} // namespace

Data CddControlMultiPositionKnob::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  WireValueVariant wireValue)
{
    return std::visit(
        Overloaded{[&](int value) { return getDisplayValue(element, parameter, value); },
                   [](float) { return refused(); },
                   [&](const std::string& value) { return getDisplayValue(element, parameter, value); },
                   [&](bool value) { return getDisplayValue(element, value); }},
        wireValue);
}

Data CddControlMultiPositionKnob::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  int wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    return shown(element, DisplayValueTranslator::getIndex(element, parameter, wireValue));
}

Data CddControlMultiPositionKnob::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  const std::string& wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    Data data = shown(element, DisplayValueTranslator::getDisplayIndex(element, parameter, wireValue));
    ZQ_INFO("CddControlMultiPositionKnob", "Ui Element display found. Display: %s, index: %d",
                      data.displayValue.name32.c_str(), data.index);
    return data;
}

Data CddControlMultiPositionKnob::getDisplayValue(const UiElement& element, bool wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    return shown(element, booleanDisplayIndex(element, wireValue));
}

WireValueVariant CddControlMultiPositionKnob::getWireValue(const UiElement& element,
                                                           const AcdParameter& parameter, Data displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.index);
}

} // namespace zorv
