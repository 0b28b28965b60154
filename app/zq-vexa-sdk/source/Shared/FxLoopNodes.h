#pragma once

#include "Shared/CurrentPresetStructs.h"

#include <vector>

// The two effects loops as nodes of the signal chain. Their only control is the bypass switch, which
// starts "Off".

namespace zorv {

inline const TwoPositionSwitchControlData kFxLoopBypassDisplayData{
    {DisplayNames{"Off", ""}, DisplayNames{"On", ""}}, // the switch's two positions
    TwoPositionSwitchDisplayData{DisplayNames{"Off", ""}, false},
    DisplayNames{"", ""}};

inline const std::vector<ParameterData> kFxLoopParameters{ParameterData{"bypass", kFxLoopBypassDisplayData}};

inline const NodeData kFxLoop1NodeData{"ACD_FxLoop1", "ACD_FxLoop1", kFxLoopParameters};
inline const NodeData kFxLoop2NodeData{"ACD_FxLoop2", "ACD_FxLoop2", kFxLoopParameters};

} // namespace zorv
