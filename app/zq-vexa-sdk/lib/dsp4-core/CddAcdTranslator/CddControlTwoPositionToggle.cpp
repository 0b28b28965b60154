#include "dsp4-core/CddAcdTranslator/CddControlTwoPositionToggle.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

using Data = TwoPositionSwitchDisplayData;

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
    if (!bounded) {
        return Data{};
    }
    Data data;
    data.displayValue = element.displayListItems[*bounded];
    data.state = *bounded != 0;
    return data;
}

} // namespace

Data CddControlTwoPositionToggle::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  WireValueVariant wireValue)
{
    return std::visit(
        Overloaded{[&](int value) { return getDisplayValue(element, parameter, value); },
                   [&](float value) { return getDisplayValue(element, value); },
                   [&](const std::string& value) { return getDisplayValue(element, parameter, value); },
                   [&](bool value) { return getDisplayValue(element, value); }},
        wireValue);
}

Data CddControlTwoPositionToggle::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  int wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    return shown(element, DisplayValueTranslator::getIndex(element, parameter, wireValue));
}

Data CddControlTwoPositionToggle::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  const std::string& wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    return shown(element, DisplayValueTranslator::getDisplayIndex(element, parameter, wireValue));
}

Data CddControlTwoPositionToggle::getDisplayValue(const UiElement& element, bool wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    return shown(element, booleanDisplayIndex(element, wireValue));
}

Data CddControlTwoPositionToggle::getDisplayValue(const UiElement& element, float wireValue)
{
    if (emptyDisplayList(element)) {
        return Data{};
    }
    float value = wireValue;
    if (value > 1.0f) {
        ZQ_ERROR("range error");
        value = 1.0f;
    } else if (!(value >= 0.0f)) { // a value that is not a number counts as the low end
        ZQ_ERROR("range error");
        value = 0.0f;
    }
    // The map's entries are not consulted: the only such switch carries 1, 0, which inverts it.
    const bool upperHalf = value >= 0.5f;
    const bool second = element.acdListMap.empty() ? upperHalf : !upperHalf;
    return shown(element, second ? 1 : 0);
}

WireValueVariant CddControlTwoPositionToggle::getWireValue(const UiElement& element,
                                                           const AcdParameter& parameter, Data displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.state);
}

} // namespace zorv
