#pragma once

#include "Models/PresetDisplayData.h"
#include "Shared/PresetListSlots.h"
#include "Shared/PresetTypes.h"

#include <QMetaType>

// The preset lists' entries as the bridge's reports carry them to queued subscribers; each list travels
// whole.
Q_DECLARE_METATYPE(zorv::PresetDisplayData)
Q_DECLARE_METATYPE(zorv::PresetSlot)
Q_DECLARE_METATYPE(zorv::FavoriteSlot)
Q_DECLARE_METATYPE(zorv::PresetListType)
