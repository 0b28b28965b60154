#pragma once

#include "Interfaces/LooperInterface.h"
#include "Shared/LooperTypes.h"
#include "Shared/PresetTypes.h"
#include "Shared/SetlistTypes.h"
#include "Shared/SongTypes.h"
#include "Shared/UserIRTypes.h"

#include <QMetaType>

// The device's outputs, looper, user impulse responses, songs and setlists as the bridge's reports carry
// them to queued subscribers. Each list travels whole.
Q_DECLARE_METATYPE(zorv::OutputType)
Q_DECLARE_METATYPE(zorv::OutputAssign)
Q_DECLARE_METATYPE(zorv::ZQVLooperPosition)
Q_DECLARE_METATYPE(zorv::LooperInterface::LooperData)
Q_DECLARE_METATYPE(zorv::UserIRList)
Q_DECLARE_METATYPE(zorv::SongList)
Q_DECLARE_METATYPE(zorv::SongChangedList)
Q_DECLARE_METATYPE(zorv::SongPresetList)
Q_DECLARE_METATYPE(zorv::SongPresetChangedList)
Q_DECLARE_METATYPE(zorv::SetlistList)
Q_DECLARE_METATYPE(zorv::SetlistChangedList)
Q_DECLARE_METATYPE(zorv::SetlistSongList)
Q_DECLARE_METATYPE(zorv::SetlistSongChangedList)
Q_DECLARE_METATYPE(zorv::SetlistSongRemovedList)
