#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-math/Taper.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cmath>
#include <utility>

namespace zorv {

namespace {

using conversion::indexOf;
using conversion::indexOfName32;

// The alternative is spelled out: a plain conversion into the variant would pick it from the C++ type of
// the expression, which is easy to get wrong (a comparison is a bool, a list entry a text).
WireValueVariant wireInt(int value)
{
    return WireValueVariant(std::in_place_index<0>, value);
}
WireValueVariant wireFloat(float value)
{
    return WireValueVariant(std::in_place_index<1>, value);
}
WireValueVariant wireText(std::string value)
{
    return WireValueVariant(std::in_place_index<2>, std::move(value));
}
WireValueVariant wireBool(bool value)
{
    return WireValueVariant(std::in_place_index<3>, value);
}

// A parameter without a range (outside the catalogue's data) accepts every mapped value.
bool inParameterRange(const AcdParameter& parameter, float value)
{
    return (!parameter.min || value >= *parameter.min) && (!parameter.max || value <= *parameter.max);
}

bool validListIndex(const AcdParameter& parameter, int index)
{
    return index >= 0 && static_cast<size_t>(index) < parameter.listItems.size();
}

bool validMapIndex(const UiElement& element, int index)
{
    return index >= 0 && static_cast<size_t>(index) < element.acdListMap.size();
}

} // namespace

WireValueVariant WireValueTranslator::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                                   float value)
{
    const std::string& type = parameter.controlType;
    if (type == "continuous") {
        const std::optional<conversion::WireRange> range = conversion::wireRange(element, parameter);
        if (!range) {
            ZQ_THROW("No wire range for controlType: %s, controlId: %s", type.c_str(),
                     parameter.controlId.c_str());
        }
        StandardTaper taper(element.displayMap.taper.c_str());
        const float position = conversion::clampPosition(value);
        return wireFloat((range->hi - range->lo) * taper.calc(position) + range->lo);
    }
    if (type == "bool") {
        return wireBool(value != 0.0f);
    }
    if (type == "list") {
        if (parameter.listItems.empty()) {
            return wireText("?");
        }
        const float whole = std::trunc(value);
        size_t index = 0;
        if (whole >= 0.0f && whole < static_cast<float>(parameter.listItems.size())) {
            index = static_cast<size_t>(whole);
        } else {
            ZQ_WARN("float out of range for list control type");
        }
        return wireText(parameter.listItems[index]);
    }
    ZQ_THROW("Cant set float for controlType: %s, controlId: %s", type.c_str(), parameter.controlId.c_str());
}

WireValueVariant WireValueTranslator::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                                   const std::string& displayText)
{
    const std::string& type = parameter.controlType;
    const bool isBool = type == "bool";
    const bool isDiscrete = type == "discrete";
    if (isBool || isDiscrete || type == "continuous") {
        auto zero = [&] { return isBool ? wireBool(false) : isDiscrete ? wireInt(0) : wireFloat(0.0f); };
        const int index = indexOfName32(element.displayListItems, displayText);
        if (index < 0) {
            ZQ_WARN("Can not find matching control ID to display Value");
            return zero();
        }
        if (element.acdListMap.empty()) {
            return isBool       ? wireBool(index != 0)
                   : isDiscrete ? wireInt(index)
                                : wireFloat(static_cast<float>(index));
        }
        if (!validMapIndex(element, index)) {
            ZQ_ERROR("acdListMap index is out of range.");
            return zero();
        }
        const int mapped = element.acdListMap[static_cast<size_t>(index)];
        const bool valid =
            isBool ? (mapped == 0 || mapped == 1) : inParameterRange(parameter, static_cast<float>(mapped));
        if (!valid) {
            ZQ_ERROR("acdListMap contains invalid element value. Check CDD data.");
            return zero();
        }
        return isBool       ? wireBool(mapped != 0)
               : isDiscrete ? wireInt(mapped)
                            : wireFloat(static_cast<float>(mapped));
    }
    if (type == "list") {
        if (!element.cabIds.empty()) {
            return wireText(findCabIdWireValue(element, parameter, displayText));
        }
        const int index = findWireValueIndex(element, parameter, displayText);
        if (!validListIndex(parameter, index)) {
            ZQ_ERROR("listItems index is out of range.");
            return wireInt(0);
        }
        return wireText(parameter.listItems[static_cast<size_t>(index)]);
    }
    ZQ_THROW("Cant set string for controlType");
}

WireValueVariant WireValueTranslator::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                                   bool value)
{
    const std::string& type = parameter.controlType;
    const int index = value ? 1 : 0;
    if (type == "bool") {
        // The switches that carry a list map carry 1, 0: the map only says that the sense is inverted.
        return wireBool(element.acdListMap.empty() ? value : !value);
    }
    if (type == "continuous" || type == "discrete") {
        const bool isDiscrete = type == "discrete";
        if (element.acdListMap.empty()) {
            if (isDiscrete) {
                return wireInt(index);
            }
            if (!parameter.min || !parameter.max) {
                ZQ_THROW("No wire range for controlType: %s, controlId: %s", type.c_str(),
                         parameter.controlId.c_str());
            }
            return wireFloat(value ? *parameter.max : *parameter.min);
        }
        if (!validMapIndex(element, index)) {
            ZQ_ERROR("acdListMap index is out of range.");
            ZQ_THROW("Cant set bool for controlType");
        }
        const int mapped = element.acdListMap[static_cast<size_t>(index)];
        if (!inParameterRange(parameter, static_cast<float>(mapped))) {
            ZQ_ERROR("acdListMap contains invalid int value. Check CDD data.");
            ZQ_THROW("Cant set bool for controlType");
        }
        return isDiscrete ? wireInt(mapped) : wireFloat(static_cast<float>(mapped));
    }
    if (type == "list") {
        if (element.acdListMap.empty()) {
            if (!validListIndex(parameter, index)) {
                ZQ_WARN("Invalid wireValue: %d. Sending empty string.", index);
                return wireText("");
            }
            return wireText(parameter.listItems[static_cast<size_t>(index)]);
        }
        if (!validMapIndex(element, index)) {
            ZQ_ERROR("acdListMap index is out of range.");
            ZQ_THROW("Cant set bool for controlType");
        }
        const int mapped = element.acdListMap[static_cast<size_t>(index)];
        if (!validListIndex(parameter, mapped)) {
            ZQ_ERROR("acdListMap contains invalid int value. Check CDD data.");
            ZQ_THROW("Cant set bool for controlType");
        }
        return wireText(parameter.listItems[static_cast<size_t>(mapped)]);
    }
    ZQ_THROW("Cant set bool for controlType");
}

WireValueVariant WireValueTranslator::getWireValue(const UiElement& element, const AcdParameter& parameter,
                                                   int value)
{
    const std::string& type = parameter.controlType;
    if (type == "bool") {
        return wireBool(element.acdListMap.empty() ? value != 0 : value == 0);
    }
    if (type == "list") {
        if (element.acdListMap.empty()) {
            if (!validListIndex(parameter, value)) {
                ZQ_WARN("Invalid wireValue: %d. Sending empty string.", value);
                return wireText("");
            }
            return wireText(parameter.listItems[static_cast<size_t>(value)]);
        }
        if (!validMapIndex(element, value)) {
            ZQ_ERROR("acdListMap index is out of range.");
            ZQ_THROW("Cant set int for controlType: %s", type.c_str());
        }
        const int mapped = element.acdListMap[static_cast<size_t>(value)];
        if (!validListIndex(parameter, mapped)) {
            ZQ_ERROR("acdListMap contains invalid int value. Check CDD data.");
            ZQ_THROW("Cant set int for controlType: %s", type.c_str());
        }
        return wireText(parameter.listItems[static_cast<size_t>(mapped)]);
    }
    if (type == "discrete") {
        if (element.acdListMap.empty()) {
            return wireInt(value);
        }
        if (!validMapIndex(element, value)) {
            ZQ_ERROR("acdListMap index is out of range.");
            ZQ_THROW("Cant set int for controlType: %s", type.c_str());
        }
        const int mapped = element.acdListMap[static_cast<size_t>(value)];
        if (!inParameterRange(parameter, static_cast<float>(mapped))) {
            ZQ_ERROR("acdListMap contains invalid value. Check CDD data.");
            ZQ_THROW("Cant set int for controlType: %s", type.c_str());
        }
        return wireInt(mapped);
    }
    ZQ_THROW("Cant set int for controlType: %s", type.c_str());
}

int WireValueTranslator::findWireValueIndex(const UiElement& element, const AcdParameter& parameter,
                                            const std::string& displayText)
{
    const int index = indexOfName32(element.displayListItems, displayText);
    if (index < 0) {
        ZQ_WARN("Can not find matching control ID to display Value");
        return 0;
    }
    if (element.acdListMap.empty()) {
        ZQ_INFO("CddControlMulti", " WireValue found. DisplayValue: %s, index: %d",
                          displayText.c_str(), index);
        return index;
    }
    if (!validMapIndex(element, index)) {
        ZQ_ERROR("acdListMap index is out of range.");
        return 0;
    }
    const int mapped = element.acdListMap[static_cast<size_t>(index)];
    if (!validListIndex(parameter, mapped)) {
        ZQ_ERROR("acdListMap contains invalid element value. Check CDD data.");
        return 0;
    }
    return mapped;
}

std::string WireValueTranslator::findCabIdWireValue(const UiElement& element,
                                                    const AcdParameter& /*parameter*/,
                                                    const std::string& displayText)
{
    if (indexOf(element.cabIds, displayText) < 0) {
        ZQ_WARN("Can not find matching control ID to display Value");
        return "";
    }
    return displayText;
}

} // namespace zorv
