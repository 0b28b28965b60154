#include "dsp4-core/CddAcdTranslator/CddControlThreePositionToggle.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

using Data = ThreePositionSwitchDisplayData;

constexpr const char* kTranslatorCategory = "CddAcdTranslator";

Data refused()
{
    ZQ_ERROR("CddControlThreePositionToggle can not handle this wire value variant. Check CDD/ACD data");
    return Data{};
}

} // namespace

Data CddControlThreePositionToggle::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                    WireValueVariant wireValue)
{
    return std::visit(
        Overloaded{[&](int value) { return getDisplayValue(element, parameter, value); },
                   [&](const std::string& value) { return getDisplayValue(element, parameter, value); },
                   [](const auto&) { return refused(); }},
        wireValue);
}

Data CddControlThreePositionToggle::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                    int wireValue)
{
    ZQ_INFO(kTranslatorCategory, "getParameterDisplayValue called, wireValue: %d", wireValue);
    if (element.displayListItems.empty()) {
        ZQ_ERROR("Display list is empty. controlId: %s", element.controlId.c_str());
        return Data{};
    }
    const std::optional<size_t> index =
        boundDisplayIndex(element, DisplayValueTranslator::getIndex(element, parameter, wireValue));
    return index ? listRecord<Data>(element, *index) : Data{};
}

Data CddControlThreePositionToggle::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                    const std::string& wireValue)
{
    ZQ_INFO(kTranslatorCategory, "getParameterDisplayValue called, wireValue: %s",
                      wireValue.c_str());
    const std::optional<size_t> index =
        boundDisplayIndex(element, DisplayValueTranslator::getDisplayIndex(element, parameter, wireValue));
    if (!index) {
        return Data{};
    }
    Data data = listRecord<Data>(element, *index);
    ZQ_INFO("CddControlThreePositionToggle", "Ui Element display found. Display: %s, index: %d",
                      data.displayValue.name32.c_str(), data.index);
    return data;
}

WireValueVariant CddControlThreePositionToggle::getWireValue(const UiElement& element,
                                                             const AcdParameter& parameter, Data displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.index);
}

} // namespace zorv
