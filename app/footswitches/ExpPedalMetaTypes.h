#pragma once

// Declares std::string (parameter ids, text heel and toe values) to Qt.
#include "device-bridge/NodesOperationsAdapter.h"
// The device's expression-function values travel in the models' signals; registerExpPedalQmlTypes
// registers them by name. The bridge declares them, since its reports carry them first.
#include "device-bridge/ExpPedalAssignmentMetaTypes.h"
