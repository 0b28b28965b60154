#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Small controls and parameters in the shape of the catalogue's, and readable test output for the
// display records.

namespace zorv {
namespace fixtures {

inline DisplayMap displayMap(float min, float max, float step, std::string taper = "t50",
                             std::string units = "", int precision = 0)
{
    return DisplayMap{min, max, step, std::move(taper), std::move(units), precision};
}

// A knob, slider or meter; the default display map (0 to 100 "%") unless one is given.
inline UiElement numericControl(std::string displayType, DisplayMap map = {},
                                std::optional<float> acdMin = {}, std::optional<float> acdMax = {})
{
    UiElement element;
    element.controlId = "value";
    element.displayNames = {"Value", "Val"};
    element.displayType = std::move(displayType);
    element.displayMap = std::move(map);
    element.acdMap.min = acdMin;
    element.acdMap.max = acdMax;
    return element;
}

// A list-like control with the given choices (full texts; short texts empty) and list map.
inline UiElement listControl(std::string displayType, const std::vector<std::string>& choices,
                             std::vector<int32_t> acdListMap = {})
{
    UiElement element;
    element.controlId = "value";
    element.displayNames = {"Value", "Val"};
    element.displayType = std::move(displayType);
    for (const std::string& choice : choices) {
        element.displayListItems.push_back({choice, ""});
    }
    element.acdListMap = std::move(acdListMap);
    return element;
}

// A cabinet selector over the given cabinet ids, each shown as "Long <id>" / "<id>".
inline UiElement cabControl(const std::vector<std::string>& cabIds, std::string controlId = "cabsimid")
{
    UiElement element;
    element.controlId = std::move(controlId);
    element.displayNames = {"Cabinet", "Cabinet"};
    element.displayType = "cab";
    element.cabIds = cabIds;
    for (const std::string& id : cabIds) {
        element.displayListItems.push_back({"Long " + id, id});
    }
    return element;
}

inline AcdParameter parameter(std::string controlType, std::optional<float> min = {},
                              std::optional<float> max = {}, std::vector<std::string> listItems = {},
                              std::string controlId = "value")
{
    return AcdParameter{std::move(controlId), std::move(controlType), min, max, std::move(listItems)};
}

inline AcdParameter continuous(float min, float max)
{
    return parameter("continuous", min, max);
}
inline AcdParameter discrete(float min, float max)
{
    return parameter("discrete", min, max);
}
inline AcdParameter boolean()
{
    return parameter("bool");
}
inline AcdParameter list(std::vector<std::string> items, std::string controlId = "value")
{
    return parameter("list", std::nullopt, std::nullopt, std::move(items), std::move(controlId));
}

inline KnobDisplayData knob(std::string text, float position, std::string units)
{
    return KnobDisplayData{{std::move(text), ""}, position, std::move(units)};
}
inline SliderDisplayData slider(std::string text, float position, std::string units)
{
    return SliderDisplayData{{std::move(text), ""}, position, std::move(units)};
}
inline MeterDisplayData meter(std::string text, float position, std::string units)
{
    return MeterDisplayData{{std::move(text), ""}, position, std::move(units)};
}
inline MultiDisplayData multi(std::string text, int index, std::string shortText = "")
{
    return MultiDisplayData{{std::move(text), std::move(shortText)}, index};
}
inline MultiPositionKnobDisplayData stepped(std::string text, int index)
{
    return MultiPositionKnobDisplayData{{std::move(text), ""}, index};
}
inline TwoPositionSwitchDisplayData toggle(std::string text, bool state)
{
    return TwoPositionSwitchDisplayData{{std::move(text), ""}, state};
}
inline ThreePositionSwitchDisplayData threeWay(std::string text, int index)
{
    return ThreePositionSwitchDisplayData{{std::move(text), ""}, index};
}
inline CabDisplayData cabinet(std::string text, std::string shortText, std::string cabId)
{
    return CabDisplayData{{std::move(text), std::move(shortText)}, std::move(cabId)};
}

} // namespace fixtures

// Test output: gtest finds these through the records' namespace.
inline std::ostream& operator<<(std::ostream& out, const DisplayNames& names)
{
    return out << '"' << names.name32 << "\"/\"" << names.name8 << '"';
}
inline void PrintTo(const KnobDisplayData& data, std::ostream* out)
{
    *out << "Knob{" << data.displayValue << ", " << data.position << ", \"" << data.units << "\"}";
}
inline void PrintTo(const SliderDisplayData& data, std::ostream* out)
{
    *out << "Slider{" << data.displayValue << ", " << data.position << ", \"" << data.units << "\"}";
}
inline void PrintTo(const MeterDisplayData& data, std::ostream* out)
{
    *out << "Meter{" << data.displayValue << ", " << data.position << ", \"" << data.units << "\"}";
}
inline void PrintTo(const MultiDisplayData& data, std::ostream* out)
{
    *out << "Multi{" << data.displayValue << ", " << data.index << "}";
}
inline void PrintTo(const MultiPositionKnobDisplayData& data, std::ostream* out)
{
    *out << "MultiPositionKnob{" << data.displayValue << ", " << data.index << "}";
}
inline void PrintTo(const TwoPositionSwitchDisplayData& data, std::ostream* out)
{
    *out << "TwoPosition{" << data.displayValue << ", " << std::boolalpha << data.state << "}";
}
inline void PrintTo(const ThreePositionSwitchDisplayData& data, std::ostream* out)
{
    *out << "ThreePosition{" << data.displayValue << ", " << data.index << "}";
}
inline void PrintTo(const CabDisplayData& data, std::ostream* out)
{
    *out << "Cab{" << data.displayValue << ", \"" << data.cabId << "\"}";
}

} // namespace zorv
