#pragma once

#include "Shared/AssignmentTypes.h"
#include "Shared/BlockPresetData.h"
#include "Shared/ColorTypes.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <QMetaType>

// The device's values that the current preset's settings reports carry to queued subscribers. Qt's own
// container declarations then also cover the block-preset lists and the map of them by unit id.
Q_DECLARE_METATYPE(zorv::FootswitchAddress)
Q_DECLARE_METATYPE(zorv::LinkGroup)
Q_DECLARE_METATYPE(zorv::RgbColor)
Q_DECLARE_METATYPE(zorv::OnLoadMidiMessageFunction)
Q_DECLARE_METATYPE(zorv::OnLoadMidiMsgAssignments)
Q_DECLARE_METATYPE(zorv::BlockPresetData)
