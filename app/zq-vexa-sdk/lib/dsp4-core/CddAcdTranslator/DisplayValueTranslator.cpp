#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"

#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

using conversion::indexOf;

int DisplayValueTranslator::getIndex(const UiElement& element, const AcdParameter& parameter,
                                     const int& wireValue)
{
    // A parameter without a range (a list or switch parameter given an integer) is not range-checked: the
    // display list bounds the index anyway.
    const float value = static_cast<float>(wireValue);
    if ((parameter.min && value < *parameter.min) || (parameter.max && value > *parameter.max)) {
        ZQ_ERROR("Bad int sign conversion for control type ");
        return 0;
    }
    if (element.acdListMap.empty()) {
        return wireValue;
    }
    const int index = indexOf(element.acdListMap, wireValue);
    if (index < 0) {
        ZQ_WARN("Remapping from wireValue for %s doesn't exist", element.controlId.c_str());
        return 0;
    }
    return index;
}

int DisplayValueTranslator::getDisplayIndex(const UiElement& element, const AcdParameter& parameter,
                                            const std::string& wireValue)
{
    const int position = indexOf(parameter.listItems, wireValue);
    if (element.acdListMap.empty()) {
        if (position < 0) {
            ZQ_WARN("Can not find matching wire value for: %s", wireValue.c_str());
            return 0;
        }
        return position;
    }
    if (position < 0) {
        ZQ_ERROR("Can not find matching wire value for: %s", wireValue.c_str());
        return 0;
    }
    const int index = indexOf(element.acdListMap, position);
    return index < 0 ? 0 : index;
}

int DisplayValueTranslator::getCabIdIndex(const UiElement& element, const AcdParameter& parameter,
                                          const std::string& wireValue)
{
    const int position = indexOf(parameter.listItems, wireValue);
    if (position < 0) {
        ZQ_ERROR("Can not find matching wire value for: %s", wireValue.c_str());
        return 0;
    }
    if (element.cabIds.empty()) {
        return position;
    }
    const int index = indexOf(element.cabIds, wireValue);
    if (index < 0) {
        ZQ_WARN("Remapping does not exist for this wire value");
        return 0;
    }
    return index;
}

} // namespace zorv
