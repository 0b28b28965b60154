#pragma once

#include "shell/NodeId.h"

// The two effects loops as nodes of the first guitar group; the node id is the loop's unit id.
inline const NodeId kFxLoop1NodeId{"ACD_FxLoop1", GuitarGroupId{0}};
inline const NodeId kFxLoop2NodeId{"ACD_FxLoop2", GuitarGroupId{0}};
