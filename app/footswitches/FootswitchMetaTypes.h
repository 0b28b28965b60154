#pragma once

#include "device-bridge/AssignmentSlot.h"
// Declares std::string (parameter ids) to Qt.
#include "device-bridge/NodesOperationsAdapter.h"
#include "device-bridge/PresetSettingsMetaTypes.h"
// The device's footswitch values travel in the footswitch models' signals too; the bridge declares them,
// since its reports carry them first. Lists of them (the MIDI messages of a scene included) are covered by
// Qt's own container declarations.
#include "device-bridge/FootswitchAssignmentMetaTypes.h"
