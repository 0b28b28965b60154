#include "dsp4-core/CddAcdTranslator/CddControlMulti.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using namespace conversion;

namespace {

constexpr const char* kCategory = "CddControlMulti";
constexpr const char* kSpeakerImpedanceId = "sicid";

MultiDisplayData shownWithDebugLine(const UiElement& element, int index)
{
    const std::optional<size_t> bounded = boundDisplayIndex(element, index);
    if (!bounded) {
        return MultiDisplayData{};
    }
    MultiDisplayData data = listRecord<MultiDisplayData>(element, *bounded);
    ZQ_INFO(kCategory, "Ui Element display found. Display: %s, index: %d",
                      data.displayValue.name32.c_str(), data.index);
    return data;
}

MultiDisplayData refused()
{
    ZQ_ERROR("CddControlMulti can not handle this wire value variant. Check CDD/ACD data");
    return MultiDisplayData{};
}

} // namespace

MultiDisplayData CddControlMulti::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  WireValueVariant wireValue)
{
    return std::visit(Overloaded{[&](int value) { return getDisplayValue(element, parameter, value); },
                                 [](float) { return refused(); },
                                 [&](const std::string& value) {
                                     if (parameter.controlId == kSpeakerImpedanceId) {
                                         return getSICDisplayValue(element, parameter, value);
                                     }
                                     return getDisplayValue(element, parameter, value);
                                 },
                                 [&](bool value) { return getDisplayValue(element, value); }},
                      wireValue);
}

MultiDisplayData CddControlMulti::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  int wireValue)
{
    if (element.displayListItems.empty()) {
        return MultiDisplayData{};
    }
    return shownWithDebugLine(element, DisplayValueTranslator::getIndex(element, parameter, wireValue));
}

MultiDisplayData CddControlMulti::getDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                  const std::string& wireValue)
{
    if (element.displayListItems.empty()) {
        return MultiDisplayData{};
    }
    return shownWithDebugLine(element,
                              DisplayValueTranslator::getDisplayIndex(element, parameter, wireValue));
}

MultiDisplayData CddControlMulti::getDisplayValue(const UiElement& element, bool wireValue)
{
    if (element.displayListItems.empty()) {
        return MultiDisplayData{};
    }
    const std::optional<size_t> index = boundDisplayIndex(element, booleanDisplayIndex(element, wireValue));
    return index ? listRecord<MultiDisplayData>(element, *index) : MultiDisplayData{};
}

MultiDisplayData CddControlMulti::getSICDisplayValue(const UiElement& element, const AcdParameter& parameter,
                                                     const std::string& wireValue)
{
    if (element.cabIds.empty() || element.displayListItems.empty()) {
        ZQ_ERROR("Display list is empty. controlId: %s", element.controlId.c_str());
        return MultiDisplayData{};
    }
    int index = DisplayValueTranslator::getCabIdIndex(element, parameter, wireValue);
    if (index < 0 || static_cast<size_t>(index) >= element.cabIds.size() ||
        static_cast<size_t>(index) >= element.displayListItems.size()) {
        logIndexOutOfBounds(element, index);
        index = 0;
    }
    MultiDisplayData data = listRecord<MultiDisplayData>(element, static_cast<size_t>(index));
    ZQ_INFO("CddControlCab", "Ui Element display found. Display: %s %s, listIndex: %d",
                      data.displayValue.name8.c_str(), data.displayValue.name32.c_str(), data.index);
    return data;
}

WireValueVariant CddControlMulti::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                               MultiDisplayData displayData)
{
    if (parameter.controlId != kSpeakerImpedanceId) {
        return WireValueTranslator::getWireValue(element, parameter, displayData.index);
    }
    if (displayData.index < 0 || static_cast<size_t>(displayData.index) >= element.cabIds.size()) {
        ZQ_THROW("Speaker impedance curve index out of range: %d, size: %u", displayData.index,
                 static_cast<unsigned>(element.cabIds.size()));
    }
    return WireValueTranslator::getWireValue(element, parameter,
                                             element.cabIds[static_cast<size_t>(displayData.index)]);
}

} // namespace zorv
