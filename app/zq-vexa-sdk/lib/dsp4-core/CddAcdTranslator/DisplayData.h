#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"

#include <string>
#include <variant>
#include <vector>

// The two forms of a unit parameter's value. The wire value is what the device stores, sends and accepts;
// the display data is what a control shows. Callers switch on the alternative index of both variants, so
// the order of their alternatives must never change.
//
// Every display record starts as what a conversion returns when it cannot place a value: "?" texts and
// zero for the rest (a cabinet selector also gets the id "?").

namespace zorv {

// int for "discrete", float for "continuous", text for "list" and "string", bool for "bool" parameters.
using WireValueVariant = std::variant<int, float, std::string, bool>;

inline DisplayNames unknownDisplayNames()
{
    return DisplayNames{"?", "?"};
}

struct KnobDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    float position = 0.0f; // travel 0..1 after the taper, or a list index when the value came from a list
    std::string units;
};

struct MultiDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    int index = 0;
};

struct MultiPositionKnobDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    int index = 0;
};

struct TwoPositionSwitchDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    bool state = false; // false for the first entry of the switch's list, true for the second
};

struct ThreePositionSwitchDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    int index = 0;
};

struct SliderDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    float position = 0.0f;
    std::string units;
};

struct CabDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    std::string cabId = "?";
};

struct MeterDisplayData
{
    DisplayNames displayValue = unknownDisplayNames();
    float position = 0.0f;
    std::string units;
};

// Records compare field by field (positions exactly), so that a view can tell whether an update changes
// what it shows.
inline bool operator==(const KnobDisplayData& left, const KnobDisplayData& right)
{
    return left.displayValue == right.displayValue && left.position == right.position &&
           left.units == right.units;
}
inline bool operator==(const MultiDisplayData& left, const MultiDisplayData& right)
{
    return left.displayValue == right.displayValue && left.index == right.index;
}
inline bool operator==(const MultiPositionKnobDisplayData& left, const MultiPositionKnobDisplayData& right)
{
    return left.displayValue == right.displayValue && left.index == right.index;
}
inline bool operator==(const TwoPositionSwitchDisplayData& left, const TwoPositionSwitchDisplayData& right)
{
    return left.displayValue == right.displayValue && left.state == right.state;
}
inline bool operator==(const ThreePositionSwitchDisplayData& left,
                       const ThreePositionSwitchDisplayData& right)
{
    return left.displayValue == right.displayValue && left.index == right.index;
}
inline bool operator==(const SliderDisplayData& left, const SliderDisplayData& right)
{
    return left.displayValue == right.displayValue && left.position == right.position &&
           left.units == right.units;
}
inline bool operator==(const CabDisplayData& left, const CabDisplayData& right)
{
    return left.displayValue == right.displayValue && left.cabId == right.cabId;
}
inline bool operator==(const MeterDisplayData& left, const MeterDisplayData& right)
{
    return left.displayValue == right.displayValue && left.position == right.position &&
           left.units == right.units;
}
inline bool operator!=(const KnobDisplayData& left, const KnobDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const MultiDisplayData& left, const MultiDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const MultiPositionKnobDisplayData& left, const MultiPositionKnobDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const TwoPositionSwitchDisplayData& left, const TwoPositionSwitchDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const ThreePositionSwitchDisplayData& left,
                       const ThreePositionSwitchDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const SliderDisplayData& left, const SliderDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const CabDisplayData& left, const CabDisplayData& right)
{
    return !(left == right);
}
inline bool operator!=(const MeterDisplayData& left, const MeterDisplayData& right)
{
    return !(left == right);
}

using DisplayDataVariant = std::variant<KnobDisplayData, MultiDisplayData, MultiPositionKnobDisplayData,
                                        TwoPositionSwitchDisplayData, ThreePositionSwitchDisplayData,
                                        SliderDisplayData, CabDisplayData, MeterDisplayData>;

// The numeric range of a control, copied from its display map.
struct ControlMap
{
    float min = 0.0f;
    float max = 0.0f;
    float step = 0.0f;
};

// Everything a view needs for one control: its range, choices or cabinet ids, the current display data and
// the control's own label. One record per display type, in the order of DisplayDataVariant.
template <typename Display>
struct RangeControlData
{
    ControlMap controlMap;
    Display displayData;
    DisplayNames displayStrings;
};

template <typename Display>
struct ListControlData
{
    std::vector<DisplayNames> controlList; // the control's choices
    Display displayData;
    DisplayNames displayStrings;
};

using KnobControlData = RangeControlData<KnobDisplayData>;
using MultiControlData = ListControlData<MultiDisplayData>;
using MultiPositionKnobControlData = ListControlData<MultiPositionKnobDisplayData>;
using TwoPositionSwitchControlData = ListControlData<TwoPositionSwitchDisplayData>;
using ThreePositionSwitchControlData = ListControlData<ThreePositionSwitchDisplayData>;
using SliderControlData = RangeControlData<SliderDisplayData>;
using MeterControlData = RangeControlData<MeterDisplayData>;

struct CabControlData
{
    std::vector<std::string> cabList; // the control's cabinet ids
    CabDisplayData displayData;
    DisplayNames displayStrings;
};

using ControlDataVariant = std::variant<KnobControlData, MultiControlData, MultiPositionKnobControlData,
                                        TwoPositionSwitchControlData, ThreePositionSwitchControlData,
                                        SliderControlData, CabControlData, MeterControlData>;

} // namespace zorv
