#include "dsp4-core/CddAcdTranslator/CddControlCab.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

CabDisplayData refused()
{
    ZQ_ERROR("CddControlCab can not handle this wire value variant. Check CDD/ACD data");
    return CabDisplayData{};
}

} // namespace

CabDisplayData CddControlCab::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                              WireValueVariant wireValue)
{
    return std::visit(
        Overloaded{[&](const std::string& value) { return getDisplayValue(element, parameter, value); },
                   [](const auto&) { return refused(); }},
        wireValue);
}

CabDisplayData CddControlCab::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                              const std::string& wireValue)
{
    if (element.cabIds.empty() || element.displayListItems.empty()) {
        ZQ_ERROR("Display list is empty. controlId: %s", element.controlId.c_str());
        return CabDisplayData{};
    }
    int index = DisplayValueTranslator::getCabIdIndex(element, parameter, wireValue);
    if (index < 0 || static_cast<size_t>(index) >= element.cabIds.size() ||
        static_cast<size_t>(index) >= element.displayListItems.size()) {
        logIndexOutOfBounds(element, index);
        index = 0;
    }
    CabDisplayData data;
    data.displayValue = element.displayListItems[static_cast<size_t>(index)];
    data.cabId = element.cabIds[static_cast<size_t>(index)];
    ZQ_INFO("CddControlCab", "Ui Element display found. Display: %s %s, CabId: %s",
                      data.displayValue.name8.c_str(), data.displayValue.name32.c_str(), data.cabId.c_str());
    return data;
}

WireValueVariant CddControlCab::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                             CabDisplayData displayData)
{
    return WireValueTranslator::getWireValue(element, parameter, displayData.cabId);
}

} // namespace zorv
